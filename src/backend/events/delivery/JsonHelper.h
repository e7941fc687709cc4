#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/fields/Json.h"

/// Lists of records as JSON arrays.
namespace KorbEventSystem::JsonHelper {

/// Removes every member that holds an empty text, unless it is the last of its object.
std::string TrimEmptyFields(std::string_view json);

template <class T>
std::string ListToJson(const std::vector<T>& list) {
    return Engine::ToJson(list);
}

template <class T>
std::string ListToJsonAndTrimmingEmptyFields(const std::vector<T>& list) {
    return TrimEmptyFields(ListToJson(list));
}

template <class T>
std::vector<T> JsonToList(std::string_view text) {
    return Engine::FromJson<std::vector<T>>(text);
}

}  // namespace KorbEventSystem::JsonHelper
