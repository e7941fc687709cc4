/*
 * Turns XML into trees of objects: an element tree is loaded or parsed, passed through the
 * expander, and handed to a builder that first makes the objects and then reads their components'
 * fields. Scenes and templates given as text are built anew on each call and belong to the caller.
 * Prototypes are built on first use, kept by path and lent out by reference.
 */
#include "engine/assets/Templates.h"

#include <vector>

#include "engine/assets/Assets.h"
#include "engine/assets/ObjectAttributes.h"
#include "engine/scene/ComponentTypes.h"

namespace Engine {
namespace {

/// Makes all objects and components first and reads the fields afterwards, so that a path may lead anywhere.
class TreeBuilder {
public:
    std::unique_ptr<Object> Build(const XmlElement& root) {
        std::unique_ptr<Object> object = BuildObject(root);
        for (const auto& [component, element] : _components) {
            ReadXml(*element, Field(*component), &component->GetObject());
        }
        return object;
    }

private:
    std::unique_ptr<Object> BuildObject(const XmlElement& element) {
        auto object = std::make_unique<Object>("");
        ObjectAttributes::Apply(element, *object);
        for (const XmlElement& child : element.children) {
            if (child.name == "Object") {
                object->Adopt(BuildObject(child));
                continue;
            }
            std::unique_ptr<Component> component = ComponentTypes::Create(child.name);
            if (!component) child.source.Fail("unknown component " + child.name);
            // The list points into the XML, so the expanded tree must live until `Build` returns.
            // Callers hold it in a local or in a temporary that lasts through the whole
            // expression.
            _components.emplace_back(&object->AddComponent(std::move(component)), &child);
        }
        return object;
    }

    std::vector<std::pair<Component*, const XmlElement*>> _components;
};

}  // namespace

const Object& Templates::Prototype(const std::string& path) {
    auto known = _prototypes.find(path);
    if (known == _prototypes.end()) {
        const XmlElement expanded = _expander.Expand(Assets::Instance().LoadXml(path));
        // The build runs before anything is inserted, so one that throws leaves no entry and the
        // next call tries again. Later insertions do not move the object.
        known = _prototypes.emplace(path, TreeBuilder().Build(expanded)).first;
    }
    return *known->second;
}

std::unique_ptr<Object> Templates::BuildScene(const std::string& name) {
    XmlElement scene = Assets::Instance().LoadXml("Scenes/" + name);
    if (scene.name != "Scene") scene.source.Fail("a scene begins with <Scene>");
    scene.name = "Object";
    scene.SetAttribute({"name", name, scene.source});
    return TreeBuilder().Build(_expander.Expand(std::move(scene)));
}

std::unique_ptr<Object> Templates::Build(std::string_view xml, std::string file) {
    return TreeBuilder().Build(_expander.Expand(ParseXml(xml, std::move(file))));
}

}  // namespace Engine
