#include "engine/assets/ObjectAttributes.h"

#include <array>

#include "engine/fields/Xml.h"
#include "engine/scene/Object.h"

namespace Engine {
namespace {

/// A point of a rectangle, as shares of its size.
struct Spot {
    Vec2 share{0.5F, 0.5F};
};

/// Distances from the parent's left, top, right and bottom edge.
struct Insets {
    std::array<float, 4> edges{};
};

std::optional<Spot> ParseSpot(std::string_view text) {
    static const std::map<std::string_view, Vec2> Named{
        {"top-left", {0, 1}},    {"top", {0.5F, 1}},       {"top-right", {1, 1}},
        {"left", {0, 0.5F}},     {"center", {0.5F, 0.5F}}, {"right", {1, 0.5F}},
        {"bottom-left", {0, 0}}, {"bottom", {0.5F, 0}},    {"bottom-right", {1, 0}}};
    if (const auto named = Named.find(text); named != Named.end()) return Spot{named->second};
    std::array<float, 2> numbers{};
    if (!ParseNumbers(text, numbers)) return std::nullopt;
    return Spot{{numbers[0], numbers[1]}};
}

}  // namespace

template <>
struct Codec<Spot> {
    static void Transfer(Fields& fields, Spot& spot) {
        std::string text;
        fields.Value(text);
        const std::optional<Spot> parsed = ParseSpot(text);
        if (!parsed) fields.FailToParse(text, "a pair of numbers or a name such as top-left");
        spot = *parsed;
    }
};

template <>
struct Codec<Insets> {
    static void Transfer(Fields& fields, Insets& insets) {
        std::string text;
        fields.Value(text);
        if (ParseNumbers(text, insets.edges)) return;
        if (!ParseNumbers(text, std::span(insets.edges).first(1))) fields.FailToParse(text, "one number or four");
        insets.edges.fill(insets.edges[0]);
    }
};

namespace {

struct Attributes {
    std::string name;
    bool active = true;
    Spot anchor;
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
        const auto [left, top, right, bottom] = attributes.stretch->edges;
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
    ReadXml({element.name, {}, element.attributes, {}, element.source}, Field(attributes));
    object.SetName(std::move(attributes.name));
    object.SetActive(attributes.active);
    Place(attributes, object.Transform());
}

}  // namespace Engine
