/*
 * Reads an element's attributes into a plain record with defaults, then sets the object's name,
 * active flag and rectangle from it. Describe is the single list of attribute names: reading and
 * IsKnown both go through it, so a name added there is known to both.
 */
#include "engine/assets/ObjectAttributes.h"

#include "engine/fields/Spacing.h"
#include "engine/fields/Xml.h"
#include "engine/scene/Object.h"

namespace Engine {
namespace {

struct Attributes {
    std::string name;
    bool active = true;
    Spot anchor;
    // Optional, so that an absent one can fall back on `anchor`, or on the parent's corners when
    // `stretch` is given.
    std::optional<Spot> anchorMin;
    std::optional<Spot> anchorMax;
    Spot pivot;
    Vec2 position{0, 0};
    Vec2 size{0, 0};
    std::optional<Insets> stretch;
    Vec2 scale{1, 1};
    float rotation = 0;

    void Describe(Fields& fields) {
        fields.Required("name", name);
        fields.Optional("active", active);
        fields.Optional("anchor", anchor);
        fields.Optional("anchorMin", anchorMin);
        fields.Optional("anchorMax", anchorMax);
        fields.Optional("pivot", pivot);
        fields.Optional("position", position);
        fields.Optional("size", size);
        fields.Optional("stretch", stretch);
        fields.Optional("scale", scale);
        fields.Optional("rotation", rotation);
    }
};

// Goes through a description without touching the fields; it just compares names.
class NameFinder final : public Fields {
public:
    explicit NameFinder(std::string_view wanted) : Fields(Purpose::Inspect), _wanted(wanted) {}

    bool Found() const { return _found; }
    void Member(std::string_view name, const Field& /*field*/, Presence /*presence*/) override {
        _found = _found || name == _wanted;
    }

private:
    std::string_view _wanted;
    bool _found = false;
};

void Place(const Attributes& attributes, RectTransform& transform) {
    transform.SetPivot(attributes.pivot.share);
    transform.SetLocalScale(attributes.scale);
    transform.SetLocalRotation(attributes.rotation);
    if (attributes.stretch) {
        // Insets count inwards from each side, so the right and top ones are negated: 10, 20, 30,
        // 40 for left, top, right, bottom gives the offsets (10, 40) and (-30, -20). `anchor`,
        // `position` and `size` have no effect here.
        const auto [left, top, right, bottom] = *attributes.stretch;
        transform.SetAnchors(attributes.anchorMin.value_or(Spot{{0, 0}}).share,
                             attributes.anchorMax.value_or(Spot{{1, 1}}).share);
        transform.SetOffsetMin({left, bottom});
        transform.SetOffsetMax({-right, -top});
    } else {
        transform.SetAnchors(attributes.anchorMin.value_or(attributes.anchor).share,
                             attributes.anchorMax.value_or(attributes.anchor).share);
        transform.SetAnchoredPosition(attributes.position);
        transform.SetSizeDelta(attributes.size);
    }
}

}  // namespace

bool ObjectAttributes::IsKnown(std::string_view attributeName) {
    NameFinder finder(attributeName);
    Attributes().Describe(finder);
    return finder.Found();
}

void ObjectAttributes::Apply(const XmlElement& element, Object& object) {
    Attributes attributes;
    // Text and children are left out, so that the reader does not take the components inside the
    // element for members of the record.
    ReadXml({element.name, {}, element.attributes, {}, element.source}, Field(attributes));
    object.SetName(std::move(attributes.name));
    object.SetActive(attributes.active);
    Place(attributes, object.Transform());
}

}  // namespace Engine
