/*
 * Holds a flag that can come from the fields and is applied to the two objects on creation.
 */
#pragma once

#include "engine/scene/Component.h"

namespace Velmora {

/// Shows one of two objects.
class Switcher : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    bool IsOn() const { return _isOn; }
    void SetIsOn(bool on);

private:
    // The objects may start in any state, so the flag decides here.
    void OnCreate() override { SetIsOn(_isOn); }

    Engine::Handle<Engine::Object> _on;
    Engine::Handle<Engine::Object> _off;
    bool _isOn = false;
};

}  // namespace Velmora
