#pragma once

#include <functional>
#include <string_view>

#include "engine/text/Text.h"
#include "ui/dialog/DialogBase.h"

namespace Velmora {

/// A message with one button. It never closes itself: the launch screen, which has one of its own, shows and hides it.
class UIToastDialog : public DialogBase {
public:
    void Describe(Engine::Fields& fields) override;

    void Setup(std::string_view title, std::string_view content, std::string_view clickBtnTxt,
               std::function<void()> clickCallback);

private:
    Engine::Handle<Engine::Text> _title;
    Engine::Handle<Engine::Text> _contentTMP;
    Engine::Handle<Engine::Text> _btnTMP;
    Engine::Handle<UIButtonPro> _confirmButton;
};

}  // namespace Velmora
