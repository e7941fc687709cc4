/*
 * Points at a game object with either a hand or a text box with an arrow. PointAt clears the
 * earlier pointer, moves the whole component to the target and then swings the chosen part back
 * and forth in local space. Following and swinging thus act on different transforms and do not
 * disturb each other.
 */
#include "guide/overlay/GuidePointer.h"

#include <array>

#include "engine/scene/ComponentTypes.h"
#include "engine/text/Text.h"
#include "engine/tween/Tweens.h"
#include "guide/graph/GuideNodes.h"

namespace Velmora {
namespace {

using Engine::Vec2;

const Engine::Registered<GuidePointer> registered;

constexpr float ARROW_MOVE_TWEEN_TIME = 0.3F;
constexpr float ARROW_MOVE_DISTANCE = 30;

/// How the hand lies to point one way, and the way in which it draws back.
struct Pose {
    float rotation;
    // A negative x mirrors the hand, so right and left share the same rotation.
    Vec2 scale;
    Vec2 back;
};

/// Up, right, down, left.
constexpr std::array<Pose, 4> Poses{{
    {-90, {1, 1}, {0, -1}},
    {0, {-1, 1}, {-1, 0}},
    {90, {1, 1}, {0, 1}},
    {0, {1, 1}, {1, 0}},
}};

}  // namespace

void GuidePointer::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Required("handArrowTrans", _handArrowTrans);
    fields.Required("arrowContentTrans", _arrowContentTrans);
    fields.Required("arrowContentTMP", _arrowContentTMP);
    fields.Required("contentArrows", _contentArrows);
}

void GuidePointer::PointAt(Engine::Object& target, const GuideArrowNode& step) {
    // The old endless tween has to be stopped first, or it would go on moving its part.
    Hide();
    _target = target;
    Follow();

    // Directions count from one in the order of the table, so 2 gives index 1, right. Any value
    // outside one to four makes `at` throw.
    const size_t way = static_cast<size_t>(step.ArrowDirection) - 1;
    const Pose& pose = Poses.at(way);
    const bool hasText = step.GuideArrowType == GuideArrowNode::ArrowType::Content;
    Engine::Object& shown = hasText ? *_arrowContentTrans : *_handArrowTrans;
    if (hasText) {
        // The text box is not turned, which would tilt its text. One of its arrows is shown
        // instead.
        for (size_t i = 0; i < _contentArrows.size(); ++i) _contentArrows[i]->SetActive(i == way);
        _arrowContentTMP->SetText(GuideText(step.ContentKey));
    } else {
        shown.Transform().SetLocalRotation(pose.rotation);
        shown.Transform().SetLocalScale(pose.scale);
    }

    shown.Transform().SetLocalPosition(step.ArrowOffset);
    shown.SetActive(true);
    // For up with an offset of (10, 0) the hand swings between (10, 0) and (10, -30).
    const Vec2 drawnBack = step.ArrowOffset + pose.back * ARROW_MOVE_DISTANCE;
    _arrowMoveTween = Engine::Tweens::LocalMove(shown, drawnBack, ARROW_MOVE_TWEEN_TIME, Engine::Snapping::WholeUnits)
                          .SetLoops(Engine::Tween::Forever, Engine::LoopType::Yoyo);
}

void GuidePointer::Hide() {
    _arrowMoveTween.Kill();
    _handArrowTrans->SetActive(false);
    _arrowContentTrans->SetActive(false);
}

void GuidePointer::Follow() {
    if (_target) Transform().SetWorldPosition(_target->Transform().WorldPosition());
}

}  // namespace Velmora
