/*
 * Turns a template with includes into one plain tree. Expand starts ExpandWith, which takes the
 * parameters, fills in their values and then expands the includes; an include runs ExpandWith
 * again on the template it names and lays its own changes over the result with Override. Arguments
 * are thus filled in by the outer template before the inner one sees them. Files once read stay in
 * `_included` from one Expand to the next, while `_underWay` is the stack that finds cycles.
 */
#include "engine/assets/TemplateExpander.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/assets/Assets.h"
#include "engine/assets/ObjectAttributes.h"
#include "engine/assets/TextKeys.h"

namespace Engine {
namespace {

using Parameters = std::map<std::string, XmlAttribute, std::less<>>;

bool IsObject(const XmlElement& element) {
    return element.name == "Object" || element.name == "Include";
}

/// Removes the declarations from `root` and answers each parameter's value.
Parameters TakeParameters(XmlElement& root, const std::vector<XmlAttribute>& arguments) {
    Parameters parameters;
    for (const XmlElement& child : root.children) {
        if (child.name != "Parameter") continue;
        // Of two declarations of one name the first counts, as emplace does not replace.
        parameters.emplace(child.RequireAttribute("name").value, child.RequireAttribute("default"));
    }
    std::erase_if(root.children, [](const XmlElement& child) { return child.name == "Parameter"; });

    for (const XmlAttribute& argument : arguments) {
        const auto parameter = parameters.find(argument.name);
        if (parameter == parameters.end()) argument.source.Fail("the template has no parameter " + argument.name);
        parameter->second = argument;
    }
    return parameters;
}

/// Replaces each $(name). A mistake in the result is then blamed on the line that gave the value.
void Substitute(std::string& text, SourceLine& source, const Parameters& parameters) {
    for (size_t start = text.find("$("); start != std::string::npos; start = text.find("$(", start)) {
        const size_t end = text.find(')', start);
        if (end == std::string::npos) source.Fail("$( is not closed");
        const std::string name = text.substr(start + 2, end - start - 2);
        const auto parameter = parameters.find(name);
        if (parameter == parameters.end()) source.Fail("unknown parameter " + name);
        text.replace(start, end + 1 - start, parameter->second.value);
        // Goes on after the inserted value, so a value that holds $( itself is not expanded again:
        // with "$(b)" as the value of a, "x$(a)y" becomes "x$(b)y" and the search resumes at the
        // y.
        start += parameter->second.value.size();
        source = parameter->second.source;
    }
}

void Substitute(XmlElement& element, const Parameters& parameters) {
    Substitute(element.text, element.source, parameters);
    for (XmlAttribute& attribute : element.attributes) Substitute(attribute.value, attribute.source, parameters);
    for (XmlElement& child : element.children) Substitute(child, parameters);
}

// Each step takes the first child object of that name; an empty path means the root itself.
XmlElement& FindObject(XmlElement& root, const XmlAttribute& path) {
    XmlElement* object = &root;
    for (std::string_view rest = path.value; !rest.empty();) {
        const std::string_view name = rest.substr(0, rest.find('/'));
        // Drops the slash too, if there is one: "Panel/Button" leaves "Button", which then leaves
        // nothing, as min keeps the cut within the text.
        rest.remove_prefix(std::min(name.size() + 1, rest.size()));
        const auto child = std::ranges::find_if(object->children, [name](const XmlElement& candidate) {
            return IsObject(candidate) && candidate.RequireAttribute("name").value == name;
        });
        if (child == object->children.end()) path.source.Fail(fmt::format("there is no object at \"{}\"", path.value));
        object = &*child;
    }
    return *object;
}

/// The fields that `changes` gives replace those of the object's component of that class. Without one, it is added.
void MergeComponent(XmlElement& object, XmlElement changes) {
    const auto component = std::ranges::find(object.children, changes.name, &XmlElement::name);
    if (component == object.children.end()) {
        object.children.push_back(std::move(changes));
        return;
    }
    // A field can stand as an attribute or as a child element. The old one has to go in either
    // form, or the field would be given twice.
    for (const XmlAttribute& attribute : changes.attributes) {
        std::erase_if(component->children, [&](const XmlElement& old) { return old.name == attribute.name; });
        component->SetAttribute(attribute);
    }
    for (XmlElement& field : changes.children) {
        std::erase_if(component->attributes, [&](const XmlAttribute& old) { return old.name == field.name; });
        std::erase_if(component->children, [&](const XmlElement& old) { return old.name == field.name; });
        component->children.push_back(std::move(field));
    }
}

}  // namespace

XmlElement TemplateExpander::Expand(XmlElement root) {
    // An expansion that ended in an exception leaves its names here, and they could make the next
    // one report a cycle.
    _underWay.clear();
    XmlElement expanded = ExpandWith(std::move(root), {});
    TextKeys::Resolve(expanded);
    return expanded;
}

XmlElement TemplateExpander::ExpandWith(XmlElement root, const std::vector<XmlAttribute>& arguments) {
    if (!IsObject(root)) root.source.Fail("a template begins with <Object> or <Include>");
    const Parameters parameters = TakeParameters(root, arguments);
    Substitute(root, parameters);
    ExpandObject(root);
    return root;
}

void TemplateExpander::ExpandObject(XmlElement& element) {
    // The children of an include are changes to the included object, so they are left to Override
    // and not walked here.
    if (element.name == "Include") {
        element = ExpandInclude(std::move(element));
        return;
    }
    for (XmlElement& child : element.children) {
        if (IsObject(child)) ExpandObject(child);
    }
}

XmlElement TemplateExpander::ExpandInclude(XmlElement include) {
    const XmlAttribute path = include.RequireAttribute("template");
    if (std::ranges::find(_underWay, path.value) != _underWay.end()) path.source.Fail(path.value + " includes itself");

    std::vector<XmlAttribute> arguments;
    // Object attributes change the included root, and the rest are arguments: of `name` and
    // `label`, the first renames the root and the second sets the parameter `label`. A parameter
    // therefore needs a name that is not an object attribute.
    for (XmlAttribute& attribute : std::exchange(include.attributes, {})) {
        if (attribute.name == "template") continue;
        (ObjectAttributes::IsKnown(attribute.name) ? include.attributes : arguments).push_back(std::move(attribute));
    }

    // Popped after the expansion, so a template may be included twice side by side, but not within
    // itself.
    _underWay.push_back(path.value);
    XmlElement object = ExpandWith(Included(path), arguments);
    _underWay.pop_back();
    Override(object, std::move(include));
    return object;
}

void TemplateExpander::Override(XmlElement& object, XmlElement changes) {
    for (const XmlAttribute& attribute : changes.attributes) {
        // The path tells which object to change and is not a change itself.
        if (attribute.name != "path") object.SetAttribute(attribute);
    }
    for (XmlElement& change : changes.children) {
        if (change.name == "Override") {
            XmlElement& target = FindObject(object, change.RequireAttribute("path"));
            // Paths of overrides nested in this one start from the target.
            Override(target, std::move(change));
        } else if (IsObject(change)) {
            // Expanded before it is added, so a later override in the same list can reach into it.
            ExpandObject(change);
            object.children.push_back(std::move(change));
        } else {
            MergeComponent(object, std::move(change));
        }
    }
}

// Keeps the tree as read from the file. ExpandWith takes a copy, so each include can fill in its
// own arguments.
const XmlElement& TemplateExpander::Included(const XmlAttribute& path) {
    auto known = _included.find(path.value);
    if (known == _included.end()) {
        const std::string resource = "Prefabs/" + path.value;
        // Checked here so that the error points at the line of the include that names the
        // template.
        if (!Assets::Instance().Exists(resource, ".xml")) path.source.Fail("unknown template " + path.value);
        known = _included.emplace(path.value, Assets::Instance().LoadXml(resource)).first;
    }
    return known->second;
}

}  // namespace Engine
