#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace Velmora {

/// The part of the overlay that lifts one object of the game above the mask and holds the area that takes the tap. Both
/// follow their objects.
class GuideHighlight : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// The copy has only the target's looks: it runs none of its behaviour and takes no taps.
    void ShowCopyOf(Engine::Object& target);
    /// Shows the target itself, through the opening of `mask`.
    void ShowThrough(Engine::Object& mask, Engine::Object& target);
    /// Destroys every copy, and forgets the target.
    void Clear();

    void HideTarget();
    /// Undoes `HideTarget`.
    void RestoreTarget();
    /// The object at that scene path if `HideTarget` is what hides it, or else null.
    Engine::Object* HiddenTargetAt(std::string_view path) const;

    /// A little larger than `size`, or without one than the object and all below it.
    void FitClickArea(Engine::Object& model, Engine::Vec2 size = {0, 0});
    void CoverScreen();
    void ClearClickArea();

private:
    void OnLateFrame() override { Follow(); }
    void Follow();
    void Release();

    Engine::Handle<Engine::Object> _cloneUiContainer;
    Engine::Handle<Engine::Object> _clickAreaRect;

    Engine::Handle<Engine::Object> _originGuideGo;
    bool _hidesOrigin = false;
    // What follows the target: one of these two.
    Engine::Handle<Engine::Object> _cloneTrans;
    Engine::Handle<Engine::Object> _opening;
    Engine::Handle<Engine::Object> _clickAreaModel;
    Engine::Vec2 _clickAreaSize{0, 0};
};

}  // namespace Velmora
