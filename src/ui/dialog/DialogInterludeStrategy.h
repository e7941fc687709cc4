#pragma once

#include <vector>

#include "engine/core/Handle.h"

namespace Velmora {

class DialogBase;

/// Oldest first.
using DialogList = std::vector<Engine::Handle<DialogBase>>;

/// Decides what happens to the other open dialogs when one opens or closes. That one is not among them.
class IDialogStrategy {
public:
    virtual void OnDialogOpened(const DialogList& openDialogs, const DialogBase& openedDialog) const = 0;
    virtual void OnDialogClosed(const DialogList& openDialogs, const DialogBase& closedDialog) const = 0;

protected:
    ~IDialogStrategy() = default;
};

/// A full-screen dialog pauses everything but the guide; any other covers the ordinary dialogs. Closing undoes both,
/// down to the nearest full-screen dialog.
class DialogInterludeStrategy final : public IDialogStrategy {
public:
    void OnDialogOpened(const DialogList& openDialogs, const DialogBase& openedDialog) const override;
    void OnDialogClosed(const DialogList& openDialogs, const DialogBase& closedDialog) const override;
};

namespace DialogStrategys {
inline constexpr DialogInterludeStrategy InterludeStrategy;
}

}  // namespace Velmora
