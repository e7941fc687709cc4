/*
 * Sets the DataStore's dirty flag, or does nothing while no store exists.
 */
#include "foundation/save/GsonObject.h"

#include "foundation/save/DataStore.h"

namespace Velmora {

void GsonObject::MarkDirty() {
    if (DataStore* store = DataStore::Existing()) store->SetIsDirty(true);
}

}  // namespace Velmora
