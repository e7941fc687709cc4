#pragma once

#include <string_view>

#include "dialogs/notices/UINotificationDialog.h"
#include "engine/scene/Component.h"

namespace Velmora {

/// The body of the notification that says why no officers can be claimed.
class AngelClaimNotifyContent : public Engine::Component, public IUINotificationContent {
public:
    void Describe(Engine::Fields& fields) override;

    void Setup(std::string_view descStr);

private:
    Engine::Handle<Engine::Text> _desc;
};

}  // namespace Velmora
