/*
 * Keeps two tables of factories, one by class name and one by type, filled together by `Register`
 * and read by the two `Create` functions. An unknown name gives null; an unknown type throws.
 */
#include "engine/scene/ComponentTypes.h"

#include <map>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <unordered_map>

#include "engine/core/TypeName.h"

namespace Engine::ComponentTypes {
namespace {

struct Registry {
    std::map<std::string, Factory, std::less<>> byName;
    std::unordered_map<std::type_index, Factory> byType;
};

Registry& Known() {
    // Built on first use, so constructors of static objects in other source files can register
    // whatever order they run in.
    static Registry registry;
    return registry;
}

}  // namespace

void Register(const std::type_info& type, Factory factory) {
    if (!Known().byName.emplace(TypeName(type), factory).second) {
        throw std::logic_error("two components are named " + TypeName(type));
    }
    Known().byType.emplace(type, factory);
}

std::unique_ptr<Component> Create(std::string_view name) {
    const auto found = Known().byName.find(name);
    return found == Known().byName.end() ? nullptr : found->second();
}

std::unique_ptr<Component> Create(const std::type_info& type) {
    const auto found = Known().byType.find(type);
    if (found == Known().byType.end()) throw std::logic_error(TypeName(type) + " is not a registered component");
    return found->second();
}

}  // namespace Engine::ComponentTypes
