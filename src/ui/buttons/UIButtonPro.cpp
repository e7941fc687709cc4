/*
 * Turns pointer events into clicks and into the look of a held button. Pointer down darkens the
 * images and moves the face, and pointer up or exit undoes both. A click goes through Press, which
 * checks that the button accepts it. While the face is pushed, _restingFace holds what is needed
 * to put it back; at other times it is empty.
 */
#include "ui/buttons/UIButtonPro.h"

#include <string>

#include "engine/scene/ComponentTypes.h"
#include "ui/audio/AudioService.h"
#include "ui/settings/UIConfigService.h"
#include "ui/settings/look/MaterialSetting.h"
#include "ui/settings/sound/AudioSetting.h"

namespace Velmora {
namespace {

using Engine::Color;
using Engine::Material;
using Engine::PointerEventData;
using Engine::Sprite;

const Engine::Registered<UIButtonPro> registered;

// 212 / 255, so a held image keeps about 83% of its brightness.
constexpr float PressedBrightness = 0xD4 / 255.0F;
constexpr Color PressedColor{PressedBrightness, PressedBrightness, PressedBrightness, 1};
constexpr float FadeSeconds = 0.1F;
constexpr Engine::Vec2 SunkOffset{0, -8};
constexpr float ShrunkScale = 0.93F;

// A sprite named "buy" looks for "buy-pressed"; an empty sprite has no pressed form.
Sprite PressedFormOf(Sprite sprite) {
    return sprite ? Sprite::Find(std::string(sprite.Name()) + "-pressed") : Sprite();
}

}  // namespace

void UIButtonPro::Describe(Engine::Fields& fields) {
    HitArea::Describe(fields);
    fields.Optional("interactable", _interactable);
    fields.Optional("graphicImage", _graphicImage);
    fields.Optional("tweenGraphicImage", _tweenGraphicImage);
    fields.Optional("face", _face);
    fields.Optional("isOverrideClickAudio", _isOverrideClickAudio);
    fields.Optional("overrideClickAudio", _overrideClickAudio);
}

void UIButtonPro::Bind(Engine::Tracked& owner, std::function<void()> handler) {
    onClick.Clear();
    onClick.Subscribe(owner, std::move(handler));
}

void UIButtonPro::Press() {
    if (!AcceptsPress()) return;
    // The handlers run before the sound, and one that disables the button does not silence this
    // click, as the check is already done.
    onClick.Raise();
    PlayClickSound();
}

void UIButtonPro::PlayClickSound() const {
    const auto& clip = _isOverrideClickAudio ? _overrideClickAudio : ViewSettings().GetAudioSetting().ButtonClip;
    AudioService::Instance().PlayOneShot(clip);
}

void UIButtonPro::SetAffordable(bool affordable) {
    SetInteractable(affordable);
    // Either way the image's present material is replaced, so a special one set earlier does not
    // come back.
    SetButtonGraphicMaterial(affordable ? Material() : ViewSettings().GetMaterialSetting().GreyMaterialAsset);
}

Material UIButtonPro::ButtonGraphicMaterial() const {
    return _graphicImage ? _graphicImage->GetMaterial() : Material();
}

void UIButtonPro::SetButtonGraphicMaterial(const Material& material) {
    if (_graphicImage) _graphicImage->SetMaterial(material);
}

Color UIButtonPro::GraphicColor() const {
    return _graphicImage ? _graphicImage->GetColor() : Color::White();
}

void UIButtonPro::SetGraphicColor(const Color& color) {
    if (_graphicImage) _graphicImage->SetColor(color);
}

void UIButtonPro::OnPointerDown(const PointerEventData& /*event*/) {
    // The images darken even when the button is not interactable; only the face stays still then.
    FadeImages(PressedColor);
    if (_interactable) PushFace();
}

void UIButtonPro::OnPointerUp(const PointerEventData& /*event*/) {
    FadeImages(Color::White());
    // This does not depend on _interactable, which may have been turned off during the hold; the
    // face must still come back.
    ReleaseFace();
}

void UIButtonPro::OnPointerExit(const PointerEventData& event) {
    // The qualified name skips virtual dispatch, so an OnPointerUp override in a subclass does not
    // run from here.
    UIButtonPro::OnPointerUp(event);
}

void UIButtonPro::OnPointerClick(const PointerEventData& /*event*/) {
    Press();
}

void UIButtonPro::FadeImages(const Color& color) {
    for (const auto& image : _tweenGraphicImage) {
        if (image) image->CrossFadeColor(color, FadeSeconds);
    }
}

void UIButtonPro::PushFace() {
    // A second push before the release would record the sunk or shrunk face as the resting one.
    if (!_face || _restingFace) return;
    Engine::RectTransform& face = _face->Transform();
    _restingFace = {face.AnchoredPosition(), face.LocalScale(), _graphicImage ? _graphicImage->GetSprite() : Sprite()};

    // A face that carries the image would take it down too.
    const bool canSink = _graphicImage && !_graphicImage->GetObject().IsWithin(*_face);
    // With a pressed sprite, a face at height 20 sinks to 12; without one, a scale of 1 becomes
    // 0.93.
    if (const Sprite pressed = canSink ? PressedFormOf(_restingFace->sprite) : Sprite()) {
        _graphicImage->SetSprite(pressed);
        face.SetAnchoredPosition(_restingFace->position + SunkOffset);
    } else {
        face.SetLocalScale(_restingFace->scale * ShrunkScale);
    }
}

void UIButtonPro::ReleaseFace() {
    // Taking the record out makes a second release harmless, as when the pointer leaves the button
    // and is then lifted.
    const std::optional<RestingFace> resting = std::exchange(_restingFace, std::nullopt);
    if (!resting || !_face) return;
    _face->Transform().SetAnchoredPosition(resting->position);
    _face->Transform().SetLocalScale(resting->scale);

    // Its view may have given the button another sprite while it was held.
    if (_graphicImage && _graphicImage->GetSprite() == PressedFormOf(resting->sprite)) {
        _graphicImage->SetSprite(resting->sprite);
    }
}

}  // namespace Velmora
