#pragma once

#include "hud/buttons/HudBottomButton.h"

namespace Velmora {

/// Opens the gild dialog on its gold tickets. Its dot says that the cash would buy one.
class GildButton : public HudBottomButton {
private:
    void ShowDialog() override;
    void OnLateFrame() override;
};

/// The same button for the dialog's other page, the map.
class EventButton : public GildButton {
public:
    void OnButtonClicked() override;

private:
    void ShowDialog() override;
};

}  // namespace Velmora
