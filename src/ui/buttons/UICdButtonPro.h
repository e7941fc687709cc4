#pragma once

#include "ui/buttons/UIButtonPro.h"

namespace Velmora {

/// A button that ignores taps for a while after each one.
class UICdButtonPro : public UIButtonPro {
public:
    void Describe(Engine::Fields& fields) override;
    void OnPointerClick(const Engine::PointerEventData& event) override;

private:
    void OnFrame() override;

    float _cdTime = 0;
    float _curCdTime = 0;
};

}  // namespace Velmora
