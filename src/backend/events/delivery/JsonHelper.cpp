/*
 * Parses a JSON text, drops empty texts from its objects at every depth and prints it again.
 */
#include "backend/events/delivery/JsonHelper.h"

#include <nlohmann/json.hpp>

namespace KorbEventSystem::JsonHelper {
namespace {

bool IsEmptyText(const Engine::JsonValue& value) {
    return value.is_string() && value.get_ref<const std::string&>().empty();
}

void Trim(Engine::JsonValue& json) {
    if (!json.is_structured()) return;
    for (auto member = json.begin(); member != json.end();) {
        // Only objects lose members; an empty text in an array stays, which keeps the positions.
        // In {"a":"","b":""} "a" goes, then "b" is last and stays.
        if (json.is_object() && IsEmptyText(*member) && std::next(member) != json.end()) {
            member = json.erase(member);
        } else {
            Trim(*member++);
        }
    }
}

}  // namespace

std::string TrimEmptyFields(std::string_view json) {
    Engine::JsonValue document = Engine::ParseJson(json);
    Trim(document);
    return Engine::PrintJson(document);
}

}  // namespace KorbEventSystem::JsonHelper
