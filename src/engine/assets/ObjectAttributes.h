#pragma once

#include <string_view>

namespace Engine {

class Object;
struct XmlElement;

/// The attributes of an <Object> element: its name, whether it is active, and its rectangle.
namespace ObjectAttributes {

bool IsKnown(std::string_view attributeName);
void Apply(const XmlElement& element, Object& object);

}  // namespace ObjectAttributes

}  // namespace Engine
