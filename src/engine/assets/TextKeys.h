#pragma once

#include <string>
#include <string_view>

namespace Engine {

struct XmlElement;

/// Lets a template write `text="@key"` for a text that the game keeps in a table.
namespace TextKeys {

/// Null for a key without a text.
using LookUp = const std::string* (*)(std::string_view key);

/// One of these in a source file of the game says where the texts are.
struct Source {
    explicit Source(LookUp lookUp);
};

/// Replaces each key in and below `element` by its text. Throws `FieldError` for an unknown one.
void Resolve(XmlElement& element);

}  // namespace TextKeys
}  // namespace Engine
