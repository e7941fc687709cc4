/*
 * Copies an object tree in two passes. The first builds the objects and components and records
 * which copy belongs to which original; the second copies the described fields and redirects the
 * handles in them. They cannot be merged, since a field may refer to something later in the tree
 * whose copy does not exist yet.
 */
#include "engine/scene/Cloning.h"

#include <unordered_map>
#include <vector>

#include "engine/core/TypeName.h"
#include "engine/fields/Fields.h"
#include "engine/scene/ComponentTypes.h"

namespace Engine {
namespace {

using Copies = std::unordered_map<const Tracked*, Tracked*>;

/// Notes where the fields of one component are.
class FieldCollector final : public Fields {
public:
    FieldCollector() : Fields(Purpose::Inspect) {}

    // The result is overwritten by the next call, which is why the cloner has one collector for
    // the originals and another for the copies.
    const std::vector<Field>& Collect(Component& component) {
        _fields.clear();
        component.Describe(*this);
        return _fields;
    }

    void Member(std::string_view /*name*/, const Field& field, Presence /*presence*/) override {
        _fields.push_back(field);
    }

private:
    std::vector<Field> _fields;
};

/// Turns the handles in a value, however deep, from originals to their copies.
class Relinker final : public Fields {
public:
    explicit Relinker(const Copies& copies) : Fields(Purpose::Inspect), _copies(copies) {}

    Tracked* Link(Tracked* target, const LinkType& /*type*/) override {
        const auto copy = _copies.find(target);
        // A target without a copy, such as one outside the tree or a null, is kept as it is.
        return copy == _copies.end() ? target : copy->second;
    }

private:
    const Copies& _copies;
};

// Good for a single `Clone`, as the map and the list of pairs are not cleared afterwards.
class TreeCloner {
public:
    explicit TreeCloner(bool (*keep)(const Component&)) : _keep(keep) {}

    std::unique_ptr<Object> Clone(const Object& source) {
        std::unique_ptr<Object> copy = CopyShape(source);
        for (const auto& [from, to] : _components) CopyFields(*from, *to);
        return copy;
    }

private:
    std::unique_ptr<Object> CopyShape(const Object& source) {
        auto copy = std::make_unique<Object>(source.Name());
        copy->Transform().CopyFrom(source.Transform());
        copy->SetActive(source.ActiveSelf());
        _copies[&source] = copy.get();
        for (const auto& component : source.Components()) {
            Component& original = *component;
            if (!_keep(original)) continue;
            // `typeid` on the reference gives the component's actual class, not `Component`.
            Component& added = copy->AddComponent(ComponentTypes::Create(typeid(original)));
            _copies[&original] = &added;
            _components.emplace_back(&original, &added);
        }
        for (const auto& child : source.Children()) {
            // A doomed child is left out of a living parent. If the parent is itself being
            // destroyed, its children are copied regardless, or cloning such an object would lose
            // them.
            if (!child->IsBeingDestroyed() || source.IsBeingDestroyed()) copy->Adopt(CopyShape(*child));
        }
        return copy;
    }

    void CopyFields(Component& from, Component& to) {
        const std::vector<Field>& sources = _sourceFields.Collect(from);
        const std::vector<Field>& targets = _targetFields.Collect(to);
        Relinker relinker(_copies);
        // Fields are paired by position, so `Describe` has to report the same fields in the same
        // order for both components. If the original reports fewer, `at` throws.
        for (size_t i = 0; i < targets.size(); ++i) {
            if (!targets[i].CopyFrom(sources.at(i))) {
                throw FieldError(TypeName(typeid(from)) + " has a field that cannot be copied");
            }
            // Relinking follows the copying, because only then does the field hold the original's
            // handles, which are the keys of the map.
            targets[i].Transfer(relinker);
        }
    }

    bool (*_keep)(const Component&);
    Copies _copies;
    std::vector<std::pair<Component*, Component*>> _components;
    FieldCollector _sourceFields;
    FieldCollector _targetFields;
};

}  // namespace

std::unique_ptr<Object> CloneTree(const Object& source) {
    return CloneTree(source, [](const Component&) { return true; });
}

std::unique_ptr<Object> CloneTree(const Object& source, bool (*keep)(const Component&)) {
    return TreeCloner(keep).Clone(source);
}

}  // namespace Engine
