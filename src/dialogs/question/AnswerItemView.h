#pragma once

#include <functional>
#include <string_view>

#include "engine/core/Handle.h"

namespace Engine {
class Text;
}

namespace Velmora {

class UIButtonPro;
struct AnswerItemConfig;

/// One of a question's two answer buttons.
class AnswerItemView : public Engine::Tracked {
public:
    /// `displayIndex` is 0 for the upper button and 1 for the lower.
    AnswerItemView(Engine::Text& choiceText, UIButtonPro& choice, int displayIndex);

    void LoadAnswerOption(const AnswerItemConfig& answerItem, std::function<void()> action);
    /// Gives both answers the size of the longer one, unless their sizes are far apart.
    void AdjustTextSize(const AnswerItemView& otherChoice) const;

private:
    bool NeedAdjustTextSize(const AnswerItemView& otherChoice) const;

    Engine::Handle<Engine::Text> _choiceText;
    Engine::Handle<UIButtonPro> _choice;
    std::string_view _prefix;
};

}  // namespace Velmora
