#pragma once

#include <memory>
#include <string_view>
#include <typeinfo>

#include "engine/scene/Component.h"

namespace Engine {

/// Makes components by the name of their class, for templates and clones.
namespace ComponentTypes {

using Factory = std::unique_ptr<Component> (*)();

void Register(const std::type_info& type, Factory factory);
/// Empty for a name that no class has.
std::unique_ptr<Component> Create(std::string_view name);
/// Throws for a class that is not registered.
std::unique_ptr<Component> Create(const std::type_info& type);

}  // namespace ComponentTypes

/// One of these in a component's source file makes the class known:
///
///     const Engine::Registered<ProgressBar> registered;
template <class T>
struct Registered {
    Registered() {
        ComponentTypes::Register(typeid(T), []() -> std::unique_ptr<Component> { return std::make_unique<T>(); });
    }
};

}  // namespace Engine
