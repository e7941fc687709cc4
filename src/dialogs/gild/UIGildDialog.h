#pragma once

#include <string>
#include <string_view>

#include "ui/dialog/DialogBase.h"

namespace Velmora {

class UIAdventuresPage;
class UIGildPage;
class UITabGroup;

/// The two pages of the late game: the escape and the gold tickets. Its opener calls one of the three set-ups.
class UIGildDialog : public DialogBase {
public:
    /// Opens it with a load path: `UIGildDialog::Show("map").SetupSelectEventPage();`
    static UIGildDialog& Show(std::string_view loadPath);
    /// What the red dots that lead here announce: gilding is unlocked, and the cash covers a ticket.
    static bool CanBuyGoldTicket();

    void Describe(Engine::Fields& fields) override;

    /// Where the player came from, for the tracking events.
    void SetupLoadPath(std::string_view path) { _loadPath = path; }
    void SetupSelectEventPage();
    void SetupSelectGildPage();
    /// The escape page with no way on but the escape.
    void SetupEscapePage();

    int currentSelectIndex() const;

private:
    void OnInit() override;
    void OnRecycle() override;
    void OnLateFrame() override;

    void SetupPages(int selectIndex);
    void OnTabSelect(int selectIndex);

    Engine::Handle<UITabGroup> _tabGroup;
    Engine::Handle<Engine::Object> _closeBtn;
    Engine::Handle<Engine::Object> _gildTabTrans;
    Engine::Handle<Engine::Object> _gildTabRedPoint;
    Engine::Handle<UIGildPage> _gildPage;
    Engine::Handle<UIAdventuresPage> _mapPage;

    std::string _loadPath;
};

}  // namespace Velmora
