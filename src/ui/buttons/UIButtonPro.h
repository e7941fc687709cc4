#pragma once

#include <functional>
#include <vector>

#include "engine/canvas/HitArea.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/input/PointerHandlers.h"
#include "engine/core/Event.h"
#include "engine/media/AudioClip.h"

namespace Velmora {

/// The game's button. It covers its object's rectangle and draws nothing itself.
///
/// While it is held its images darken and its `face` gives way. A face that lies over an image whose sprite has a
/// "-pressed" companion sinks with it; any other face shrinks.
class UIButtonPro : public Engine::HitArea,
                    public Engine::IPointerPressHandler,
                    public Engine::IPointerHoverHandler,
                    public Engine::IPointerClickHandler {
public:
    void Describe(Engine::Fields& fields) override;

    Engine::Event<> onClick;

    /// Makes `handler` the only one, for as long as `owner` lives.
    void Bind(Engine::Tracked& owner, std::function<void()> handler);
    /// Raises `onClick` and plays the click sound, if the button is shown and interactable.
    void Press();

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    /// Interactable in its own colour, or neither.
    void SetAffordable(bool affordable);

    /// These concern the button's image, and do nothing without one. `{}` is the plain material.
    Engine::Material ButtonGraphicMaterial() const;
    void SetButtonGraphicMaterial(const Engine::Material& material);
    Engine::Color GraphicColor() const;
    void SetGraphicColor(const Engine::Color& color);

    const std::vector<Engine::Handle<Engine::Image>>& TweenGraphicImage() const { return _tweenGraphicImage; }
    bool IsOverrideClickAudio() const { return _isOverrideClickAudio; }
    void SetIsOverrideClickAudio(bool overridden) { _isOverrideClickAudio = overridden; }

    void OnPointerDown(const Engine::PointerEventData& event) override;
    void OnPointerUp(const Engine::PointerEventData& event) override;
    void OnPointerEnter(const Engine::PointerEventData& /*event*/) override {}
    void OnPointerExit(const Engine::PointerEventData& event) override;
    void OnPointerClick(const Engine::PointerEventData& event) override;

protected:
    bool AcceptsPress() const { return IsActiveAndEnabled() && _interactable; }
    void PlayClickSound() const;

private:
    /// How the face was before it gave way.
    struct RestingFace {
        Engine::Vec2 position;
        Engine::Vec2 scale;
        Engine::Sprite sprite;
    };

    void FadeImages(const Engine::Color& color);
    void PushFace();
    void ReleaseFace();

    bool _interactable = true;
    Engine::Handle<Engine::Image> _graphicImage;
    std::vector<Engine::Handle<Engine::Image>> _tweenGraphicImage;
    Engine::Handle<Engine::Object> _face;
    bool _isOverrideClickAudio = false;
    Engine::AudioClip _overrideClickAudio;

    std::optional<RestingFace> _restingFace;
};

}  // namespace Velmora
