#pragma once

#include <map>
#include <memory>
#include <string>

#include "ui/dialog/DialogID.h"

namespace Velmora {

class UIDialogLogic;

/// How one dialog is opened.
struct UIResourceDefineData {
    std::string PrefabPath;
    std::unique_ptr<UIDialogLogic> (*LogicType)() = nullptr;
    /// Opening it pauses and hides everything beneath it but the guide.
    bool FullScreen = false;
    Velmora::DialogType DialogType{};
};

/// The registry of dialogs.
namespace UIResourceDefine {

const std::map<DialogID, UIResourceDefineData>& dialogDefineDic();
/// Throws std::out_of_range for an id without a row.
const UIResourceDefineData& Row(DialogID id);

}  // namespace UIResourceDefine
}  // namespace Velmora
