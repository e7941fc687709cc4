#pragma once

#include <vector>

#include "engine/assets/Prefab.h"
#include "ui/dialog/DialogBase.h"
#include "ui/indicators/RefreshLoop.h"

namespace Engine {
class Text;
}

namespace Velmora {

class GoalSubItem;

/// The tasks of the day, or, once all are claimed, the wait for the next ones and the offer of more for a video.
/// `GoalService` must have daily goals.
class UITaskDialog : public DialogBase {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void OnInit() override;
    void OnRecycle() override { _countdown.Stop(); }

    /// Shows whichever of the two views fits today's goals.
    void OnGoalItemRefreshed();
    void LoadTaskWaitingView();
    void LoadTaskCompletedView();
    void ShowView(bool allComplete);

    void ClaimGoal(GoalSubItem& goal);

    Engine::Handle<Engine::Text> _countDownTMP;
    Engine::Handle<Engine::Text> _maualRefreshTMP;
    Engine::Handle<Engine::Object> _refreshTipTMP;
    Engine::Handle<UIButtonPro> _refreshBtn;
    Engine::Prefab _itemPrefab;
    Engine::Handle<Engine::Object> _listRoot;
    Engine::Handle<Engine::Object> _allCompleteRoot;
    std::vector<Engine::Handle<Engine::Object>> _allCompleteTrans;
    std::vector<Engine::Handle<Engine::Object>> _normalTrans;

    RefreshLoop _countdown{*this};
};

}  // namespace Velmora
