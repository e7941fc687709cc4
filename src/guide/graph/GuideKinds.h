#pragma once

#include <memory>
#include <string_view>

#include "engine/core/TypeName.h"

namespace Velmora {

/// A new one of those `Kinds` whose class has that name, or null: a tutorial's file names each node by its class.
template <class Base, class... Kinds>
std::shared_ptr<Base> CreateGuideKind(std::string_view name) {
    std::shared_ptr<Base> made;
    ((Engine::TypeName(typeid(Kinds)) == name && (made = std::make_shared<Kinds>())) || ...);
    return made;
}

}  // namespace Velmora
