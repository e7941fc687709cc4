#pragma once

#include "engine/canvas/Image.h"
#include "foundation/time/TimeUtils.h"

namespace Engine {
class Text;
}

namespace Velmora {

class ProgressBar;

/// A bar of the time that a bonus has left, against the most that it can have. Its icon lies over the bar's left end.
class BonusTimeLeftProgress : public Engine::Component {
public:
    /// Of the bar and the icon together.
    static constexpr float CONST_WIDTH = 676;

    void Describe(Engine::Fields& fields) override;

    void Setup(Engine::Sprite iconSprite, Engine::Color fillColor);
    void SetIconSprite(Engine::Sprite iconSprite);
    void SetProgressColor(Engine::Color fillColor) { _fill->SetColor(fillColor); }
    /// Only a large gain is animated.
    void SetTimeProgress(TimeSpan leftTime, TimeSpan maxTimeSpan, bool needAnimation);

private:
    Engine::Handle<Engine::Text> _countdownTMP;
    Engine::Handle<Engine::Text> _maxTMP;
    Engine::Handle<Engine::Image> _icon;
    Engine::Handle<ProgressBar> _progress;
    Engine::Handle<Engine::Image> _fill;
};

}  // namespace Velmora
