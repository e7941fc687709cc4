#pragma once

#include <set>
#include <string>

#include "engine/fields/Fields.h"

namespace Velmora {

/// A field that holds the id of another tutorial; 0 names none.
struct GuideLink {
    int id = 0;
    /// The file and line that it was read from.
    std::string where;
};

/// A walk over a tutorial that throws `FieldError` at the first link to none of the given ids.
class GuideLinkCheck final : public Engine::Fields {
public:
    explicit GuideLinkCheck(std::set<int> guideIds) : Fields(Purpose::Inspect), _guideIds(std::move(guideIds)) {}

    void Check(const GuideLink& link) const;

private:
    std::set<int> _guideIds;
};

}  // namespace Velmora

template <>
struct Engine::Codec<Velmora::GuideLink> {
    static void Transfer(Fields& fields, Velmora::GuideLink& link);
};
