/*
 * Converts dates and currency amounts between memory and the file, in whichever direction the
 * Fields object is going.
 */
#include "foundation/save/SaveCodecs.h"

#include <nlohmann/json.hpp>

#include "engine/fields/Json.h"

namespace Engine {

void Codec<Velmora::DateTime>::Transfer(Fields& fields, Velmora::DateTime& time) {
    fields.AsText(time, "a date and time", Velmora::TimeUtils::ParseInvariant, Velmora::TimeUtils::ToInvariantText);
}

void Codec<Velmora::CurrencyAmount>::Transfer(Fields& fields, Velmora::CurrencyAmount& amount) {
    if (fields.Reading()) {
        // The JSON decides which alternative `amount` must hold before the visit fills it: 250
        // makes a count, an object makes a BigNumber.
        JsonValue json;
        Field(json).Transfer(fields);
        amount = json.is_object() ? Velmora::CurrencyAmount(Velmora::BigNumber()) : Velmora::CurrencyAmount(0);
    }
    std::visit([&fields](auto& value) { Field(value).Transfer(fields); }, amount);
}

}  // namespace Engine
