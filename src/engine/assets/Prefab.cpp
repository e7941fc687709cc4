/*
 * Looks up the prototype behind a template path, and transfers the path as a text field.
 */
#include "engine/assets/Prefab.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Templates.h"

namespace Engine {

const Object& Prefab::Prototype() const {
    return Templates::Instance().Prototype(_path);
}

void Codec<Prefab>::Transfer(Fields& fields, Prefab& prefab) {
    const auto parse = [](const std::string& path) -> std::optional<Prefab> {
        // An empty path is accepted and names no template. For others just the file's existence is
        // checked, not its content.
        if (!path.empty() && !Assets::Instance().Exists(path, ".xml")) return std::nullopt;
        return Prefab(path);
    };
    fields.AsText(prefab, "a template", parse, [](const Prefab& value) { return value.Path(); });
}

}  // namespace Engine
