/*
 * Reads and writes the animated properties of an object, each as a pair of numbers, so that one
 * field can hold the old value of whichever is driven. Remember must come before Show, and Restore
 * after it, or the value put back is not the one that was found. Without a target the three do
 * nothing.
 */
#include "engine/tween/AnimationTrack.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Graphic.h"

namespace Engine {
namespace {

using Property = AnimationTrack::Property;

// A canvas group comes before a graphic, here and in SetAlphaOf, so the value is put back where it
// was read.
float AlphaOf(const Object& object) {
    if (const auto* group = object.GetComponent<CanvasGroup>()) return group->Alpha();
    return object.RequireComponent<Graphic>().Alpha();
}

void SetAlphaOf(const Object& object, float alpha) {
    if (auto* group = object.GetComponent<CanvasGroup>()) return group->SetAlpha(alpha);
    // A curve may leave the range from 0 to 1, as one with a key at 1.1 does.
    object.RequireComponent<Graphic>().SetAlpha(Clamp01(alpha));
}

Vec2 Read(const Object& object, Property property) {
    switch (property) {
        case Property::X:
        case Property::Y:
            // Both coordinates are noted; Write takes back only the one that the property names.
            return object.Transform().AnchoredPosition();
        case Property::Rotation:
            return Vec2(object.Transform().LocalRotation());
        case Property::Alpha:
            return Vec2(AlphaOf(object));
        default:
            return object.Transform().LocalScale();
    }
}

void Write(Object& object, Property property, Vec2 value) {
    RectTransform& transform = object.Transform();
    switch (property) {
        case Property::X:
            // The other coordinate is read afresh, so that an X and a Y track can drive one object
            // together.
            return transform.SetAnchoredPosition({value.x, transform.AnchoredPosition().y});
        case Property::Y:
            return transform.SetAnchoredPosition({transform.AnchoredPosition().x, value.y});
        case Property::Scale:
            return transform.SetLocalScale(value);
        case Property::ScaleX:
            return transform.SetLocalScale({value.x, transform.LocalScale().y});
        case Property::ScaleY:
            return transform.SetLocalScale({transform.LocalScale().x, value.y});
        case Property::Rotation:
            return transform.SetLocalRotation(value.x);
        case Property::Alpha:
            return SetAlphaOf(object, value.x);
    }
}

}  // namespace

std::span<const EnumName> EnumNames(Property) {
    static constexpr EnumName Names[] = {{"x", Property::X},           {"y", Property::Y},
                                         {"scale", Property::Scale},   {"scaleX", Property::ScaleX},
                                         {"scaleY", Property::ScaleY}, {"rotation", Property::Rotation},
                                         {"alpha", Property::Alpha}};
    return Names;
}

void AnimationTrack::Describe(Fields& fields) {
    fields.Required("target", target);
    fields.Required("property", property);
    fields.Required("curve", curve);
    // The other properties live in the transform, so only fading needs a further component.
    if (!fields.Reading() || property != Property::Alpha) return;
    if (!target->GetComponent<CanvasGroup>() && !target->GetComponent<Graphic>()) {
        fields.Fail("the target has neither a CanvasGroup nor a graphic to fade");
    }
}

void AnimationTrack::Remember() {
    if (target) remembered = Read(*target, property);
}

void AnimationTrack::Show(float seconds) const {
    // The number goes into both halves, so Write finds it in x or y, and Scale stays uniform.
    if (target) Write(*target, property, Vec2(curve.Evaluate(seconds)));
}

void AnimationTrack::Restore() const {
    if (target) Write(*target, property, remembered);
}

}  // namespace Engine
