/*
 * Resolves links between tutorials in two passes: reading stores the id with its place, and a
 * later walk with GuideLinkCheck throws for an id outside its set.
 */
#include "guide/graph/GuideLink.h"

#include <fmt/core.h>

void Velmora::GuideLinkCheck::Check(const GuideLink& link) const {
    if (link.id == 0 || _guideIds.contains(link.id)) return;
    throw Engine::FieldError(fmt::format("{}: there is no tutorial {}", link.where, link.id));
}

void Engine::Codec<Velmora::GuideLink>::Transfer(Fields& fields, Velmora::GuideLink& link) {
    Codec<int>::Transfer(fields, link.id);
    if (fields.Reading()) link.where = fields.Where();
    // Any other walk gives null here and leaves the id unchecked.
    if (const auto* check = dynamic_cast<const Velmora::GuideLinkCheck*>(&fields)) check->Check(link);
}
