#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/fields/Xml.h"

namespace Engine {

/// Resolves the <Include>, <Override> and <Parameter> elements of a template, leaving only objects and components.
class TemplateExpander {
public:
    /// `root` is an <Object> or an <Include>. Its parameters take their defaults.
    XmlElement Expand(XmlElement root);

private:
    XmlElement ExpandWith(XmlElement root, const std::vector<XmlAttribute>& arguments);
    void ExpandObject(XmlElement& element);
    XmlElement ExpandInclude(XmlElement include);
    void Override(XmlElement& object, XmlElement changes);
    const XmlElement& Included(const XmlAttribute& path);

    std::map<std::string, XmlElement> _included;
    /// The includes being expanded, outermost first.
    std::vector<std::string> _underWay;
};

}  // namespace Engine
