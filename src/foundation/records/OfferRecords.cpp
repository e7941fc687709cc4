/*
 * Names the fields under which the offer schedules and the check-in week are kept in the save.
 */
#include "foundation/records/OfferRecords.h"

#include "foundation/save/SaveCodecs.h"

namespace Velmora {

void CreatorData::Describe(Engine::Fields& fields) {
    fields.Optional("LastObtainTime", LastObtainTime);
    fields.Optional("ObtainTimesOfDay", ObtainTimesOfDay);
}

void QuestionData::Describe(Engine::Fields& fields) {
    // The shared schedule fields go into the same record, beside the quiz's own two.
    CreatorData::Describe(fields);
    fields.Optional("QuestionIndex", QuestionIndex);
    fields.Optional("HasPreviewedTheQuestion", HasPreviewedTheQuestion);
}

void CheckInData::Describe(Engine::Fields& fields) {
    fields.Optional("CheckInDays", CheckInDays);
    fields.Optional("FirstCheckInTime", FirstCheckInTime);
}

}  // namespace Velmora
