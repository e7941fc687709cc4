#pragma once

#include <string>

#include "engine/fields/Fields.h"
#include "engine/scene/Object.h"

namespace Engine {

/// Names an object template by its resource path, such as "Prefabs/Effects/Star". The template is read on first use.
class Prefab {
public:
    Prefab() = default;
    explicit Prefab(std::string path) : _path(std::move(path)) {}

    const std::string& Path() const { return _path; }
    explicit operator bool() const { return !_path.empty(); }
    auto operator<=>(const Prefab&) const = default;

    /// The dormant tree that instances are copied from. Throws `FieldError` for a missing or broken template.
    const Object& Prototype() const;
    /// A new, living copy as the last child of `parent`.
    Object& Instantiate(Object& parent) const { return parent.Instantiate(Prototype()); }

    /// The same, answering the `T` on the copy's root.
    template <class T>
    T& Instantiate(Object& parent) const {
        return Instantiate(parent).RequireComponent<T>();
    }

private:
    std::string _path;
};

template <>
struct Codec<Prefab> {
    static void Transfer(Fields& fields, Prefab& prefab);
};

}  // namespace Engine
