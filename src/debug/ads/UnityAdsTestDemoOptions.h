#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Text;
}

namespace VoskUnityAdsDemo {

/// The ad test's panel of choices. Each child of its two groups is a button named after the network or format that it
/// toggles.
class UnityAdsTestDemoOptions : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void OnStart() override;
    void udpateStausText();
    void udpateTypesText();

    Engine::Handle<Engine::Object> _platformToggles;
    Engine::Handle<Engine::Object> _typeToggles;
    Engine::Handle<Engine::Text> _platformStatus;
    Engine::Handle<Engine::Text> _typeStatus;
};

}  // namespace VoskUnityAdsDemo
