/*
 * Lifts one game object out of the masked screen, as a copy of its looks or through an opening in
 * a mask, and places the click area. Both ways of showing first release the earlier target and
 * then record the new one. Follow runs on every late frame, and also right after each change so
 * that nothing waits a frame in the wrong place. The click area has its own model and can follow a
 * different object than the highlight.
 */
#include "guide/overlay/GuideHighlight.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/HitArea.h"
#include "engine/canvas/RectMask.h"
#include "engine/fields/Fields.h"
#include "engine/scene/Cloning.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/scene/World.h"
#include "ui/geometry/TransformExtensions.h"
#include "ui/geometry/UGUIMathf.h"

namespace Velmora {
namespace {

using Engine::Object;
using Engine::RectTransform;
using Engine::Vec2;

const Engine::Registered<GuideHighlight> registered;

constexpr Vec2 Zero{0, 0};
constexpr Vec2 Centre{0.5F, 0.5F};
constexpr float ClickAreaScale = 1.2F;
constexpr Vec2 OpeningOffset{0, 4};

bool IsPartOfTheLook(const Engine::Component& component) {
    // Hit areas are refused before the other tests, so that one which is also a graphic cannot get
    // into the copy and take taps.
    if (dynamic_cast<const Engine::HitArea*>(&component)) return false;
    return dynamic_cast<const Engine::Graphic*>(&component) || dynamic_cast<const Engine::RectMask*>(&component) ||
           dynamic_cast<const Engine::CanvasGroup*>(&component);
}

}  // namespace

void GuideHighlight::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Required("cloneUiContainer", _cloneUiContainer);
    fields.Required("clickAreaRect", _clickAreaRect);
}

void GuideHighlight::ShowCopyOf(Object& target) {
    // This lets go of an earlier copy but does not destroy it. Clear does that.
    Release();
    _originGuideGo = target;
    _cloneUiContainer->SetActive(true);
    _cloneTrans = _cloneUiContainer->Adopt(Engine::CloneTree(target, IsPartOfTheLook));
    // With both anchors on one point the size delta is the full size, so the copy keeps the
    // target's size even if the original stretches with its parent.
    _cloneTrans->Transform().SetAnchors(Centre, Centre);
    _cloneTrans->Transform().SetSizeDelta(target.Transform().Size());
    Follow();
}

void GuideHighlight::ShowThrough(Object& mask, Object& target) {
    Release();
    _originGuideGo = target;
    _cloneUiContainer->SetActive(false);
    _opening = mask;
    mask.SetActive(true);
    Follow();
}

void GuideHighlight::Clear() {
    Release();
    TransformExtensions::DestroyAllChild(*_cloneUiContainer);
}

void GuideHighlight::Release() {
    // The target must be restored while its handle is still set, as afterwards nothing could
    // switch it on again.
    RestoreTarget();
    _originGuideGo = nullptr;
    _cloneTrans = nullptr;
    _opening = nullptr;
}

void GuideHighlight::HideTarget() {
    _hidesOrigin = true;
    _originGuideGo->SetActive(false);
}

void GuideHighlight::RestoreTarget() {
    // The flag is reset in the same step, so a second call does not activate an object that the
    // game has hidden since.
    if (std::exchange(_hidesOrigin, false) && _originGuideGo) _originGuideGo->SetActive(true);
}

Object* GuideHighlight::HiddenTargetAt(std::string_view path) const {
    Object* object = _hidesOrigin && _originGuideGo ? Engine::World::Current().Find(path) : nullptr;
    // The target itself or something inside it qualifies, as hiding the target hides both.
    return object && object->IsWithin(*_originGuideGo) ? object : nullptr;
}

void GuideHighlight::FitClickArea(Object& model, Vec2 size) {
    // CoverScreen may have stretched the area. Centring the anchors again makes the size delta
    // work as a plain size.
    ClearClickArea();
    _clickAreaModel = model;
    _clickAreaSize = size;
    Follow();
}

void GuideHighlight::CoverScreen() {
    _clickAreaModel = nullptr;
    _clickAreaRect->Transform().Stretch();
}

void GuideHighlight::ClearClickArea() {
    _clickAreaModel = nullptr;
    RectTransform& area = _clickAreaRect->Transform();
    area.SetAnchors(Centre, Centre);
    area.SetAnchoredPosition(Zero);
    area.SetSizeDelta(Zero);
}

void GuideHighlight::Follow() {
    if (_originGuideGo && _cloneTrans) {
        _cloneTrans->Transform().SetWorldPosition(_originGuideGo->Transform().WorldPosition());
    }
    if (_originGuideGo && _opening) {
        RectTransform& opening = _opening->Transform();
        opening.SetWorldPosition(_originGuideGo->Transform().WorldPosition());
        // The position is taken afresh from the target each time, so the offset does not add up
        // over the frames.
        opening.SetLocalPosition(opening.LocalPosition() + OpeningOffset);
    }
    if (!_clickAreaModel) return;

    RectTransform& area = _clickAreaRect->Transform();
    // A zero size means that the model is measured. Bounds of 100 by 50 give an area of 120 by 60,
    // and a size passed in grows by the same factor.
    if (_clickAreaSize == Zero) {
        const Engine::Rect bounds = UGUIMathf::calculateRelativeBounds(_clickAreaRect->Parent(), *_clickAreaModel);
        area.SetLocalPosition(bounds.Center());
        area.SetSizeDelta(bounds.size * ClickAreaScale);
    } else {
        area.SetWorldPosition(_clickAreaModel->Transform().WorldPosition());
        area.SetSizeDelta(_clickAreaSize * ClickAreaScale);
    }
}

}  // namespace Velmora
