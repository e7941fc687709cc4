#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/fields/Fields.h"

namespace Engine {

/// A line of an asset.
struct SourceLine {
    std::shared_ptr<const std::string> file;
    int line = 0;

    std::string ToString() const;
    [[noreturn]] void Fail(std::string_view problem) const;
};

struct XmlAttribute {
    std::string name;
    std::string value;
    SourceLine source;
};

/// An element that remembers where each of its pieces was written, also after templates have been merged.
struct XmlElement {
    std::string name;
    std::string text;
    std::vector<XmlAttribute> attributes;
    std::vector<XmlElement> children;
    SourceLine source;

    const XmlAttribute* FindAttribute(std::string_view attributeName) const;
    /// Throws when it is missing.
    const XmlAttribute& RequireAttribute(std::string_view attributeName) const;
    /// Replaces the attribute of that name, or adds it.
    void SetAttribute(const XmlAttribute& attribute);
};

/// The root element. Throws `FieldError` with file and line.
XmlElement ParseXml(std::string_view text, std::string file);

/// Reads an element into a value. Handles are paths from `origin`.
///
/// A field of a record is an attribute or a child element of its name. A list is an attribute with commas between its
/// items, or an element with one child each. A map has one child for each entry, with a `key`. A plain value that is
/// an element is that element's text. Anything that no field takes throws `FieldError` with file and line.
void ReadXml(const XmlElement& element, const Field& field, const Object* origin = nullptr);

}  // namespace Engine
