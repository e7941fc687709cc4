/*
 * Connects the panel's buttons to the stored ad test choices. At the start each button's object
 * name is parsed into the network or format that it stands for, and a tap toggles that choice in
 * TestDemoDebugOptionManager and rewrites the status line of its group. The panel keeps no choices
 * itself, so the text always comes from the manager.
 */
#include "debug/ads/UnityAdsTestDemoOptions.h"

#include "debug/ads/TestDemoDebugOptionManager.h"
#include "engine/canvas/input/Button.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/text/Text.h"

namespace VoskUnityAdsDemo {
namespace {

const Engine::Registered<UnityAdsTestDemoOptions> registered;

TestDemoDebugOptionManager& Options() {
    return TestDemoDebugOptionManager::Instance();
}

}  // namespace

void UnityAdsTestDemoOptions::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Required("platformToggles", _platformToggles);
    fields.Required("typeToggles", _typeToggles);
    fields.Required("platformStatus", _platformStatus);
    fields.Required("typeStatus", _typeStatus);
}

void UnityAdsTestDemoOptions::OnStart() {
    for (auto* toggle : _platformToggles->GetComponentsInChildren<Engine::Button>()) {
        // value() throws for a name that the parser does not know, so the objects in the scene
        // must be named exactly as it expects.
        const AdPlatform platform = VoskUnityAdsHelper::ParseAdPlatform(toggle->GetObject().Name()).value();
        // The network is captured by value, as the loop variable is gone by the time of a tap.
        toggle->OnClick.Subscribe(*this, [this, platform] {
            Options().togglePlatform(platform);
            udpateStausText();
        });
    }
    for (auto* toggle : _typeToggles->GetComponentsInChildren<Engine::Button>()) {
        const AdFormat format = VoskUnityAdsHelper::ParseAdFormat(toggle->GetObject().Name()).value();
        toggle->OnClick.Subscribe(*this, [this, format] {
            Options().toggleAdsFormat(format);
            udpateTypesText();
        });
    }
    // Shows the choices loaded from the preferences before any tap.
    udpateStausText();
    udpateTypesText();
}

void UnityAdsTestDemoOptions::udpateStausText() {
    _platformStatus->SetText("Platforms: " + Options().availablePlatformsString());
}

void UnityAdsTestDemoOptions::udpateTypesText() {
    _typeStatus->SetText("AdsFormat: " + Options().availableTypesString());
}

}  // namespace VoskUnityAdsDemo
