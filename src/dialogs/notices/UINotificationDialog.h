#pragma once

#include <functional>
#include <string_view>

#include "engine/text/Text.h"
#include "ui/dialog/DialogBase.h"

namespace Velmora {

/// For content of a notification that has something to set up or to let go of.
class IUINotificationContent {
public:
    virtual void OnInit() {}
    virtual void OnRecycle() {}

protected:
    ~IUINotificationContent() = default;
};

/// A frame with one button around content that its opener makes.
class UINotificationDialog : public DialogBase {
public:
    void Describe(Engine::Fields& fields) override;

    /// Takes `content` over and grows to its height; it may be up to 800 wide. An empty title hides the ribbon.
    /// `onConfirm` runs before the button closes the dialog.
    void Setup(Engine::Object& content, std::string_view titleStr, std::string_view btnStr, float btnTextSize,
               std::function<void()> onConfirm = {});

private:
    void OnRecycle() override;
    void OnClickConfirm();

    Engine::Handle<Engine::Object> _dialogRoot;
    Engine::Handle<Engine::Object> _contentRoot;
    Engine::Handle<Engine::Object> _ribbon;
    Engine::Handle<Engine::Text> _titleTMP;
    Engine::Handle<Engine::Text> _btnTMP;
    Engine::Handle<UIButtonPro> _confirmBtn;

    Engine::Handle<Engine::Object> _content;
    std::function<void()> _onConfirm;
};

}  // namespace Velmora
