#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "foundation/numbers/BigNumber.h"
#include "foundation/tasks/TaskManager.h"
#include "hud/play/BusinessItemLogic.h"
#include "ui/layout/IGridRank.h"

namespace Engine {
class Image;
class ParticleSystem;
class Prefab;
class RectMask;
class Text;
}  // namespace Engine

namespace Velmora {

class BusinessBubbleView;
class FlashLight;
class NonDrawingGraphic;
class ProgressBar;
class Switcher;
class UIButtonPro;
class UILPressContinuousClickButton;
class VideoPlayerCtrlComponent;

/// One row of the play screen: a barred cell with a price until the business is built, and then its scene, its bars and
/// the button that buys customers. In gild mode it offers to gild the business instead.
///
/// Buying is in BusinessItemViewBuying.cpp and gilding in BusinessItemViewGild.cpp. A row that was never set up, such
/// as the guide's copy of one, is only a picture.
class BusinessItemView : public Engine::Component, public IGridRank {
public:
    /// The look of the buy button, and of a locked row's unlock button.
    enum class ExpandStatus {
        Empty = 0,
        Normal = 1,
        CantAfford = 2,
        Discount = 3,
        Gild = 4,
        GildCantAfford = 5,
        DiscountCantAfford = 6,
    };

    void Describe(Engine::Fields& fields) override;

    void Setup(std::shared_ptr<Business> business);
    /// Once a frame. It allocates only when a text changes.
    void GameUpdate();
    void OnPause();
    void OnResume();
    void OnRecycle();

    /// -1 until it is set up.
    int BusinessId() const;
    ExpandStatus GetExpandStatus() const { return _expandStatus; }
    int Row() const override { return BusinessId() - 1; }
    int Column() const override { return 0; }

    void PlayBreakpointLightAnim();

private:
    friend BusinessItemLogic;

    template <class T>
    using Handle = Engine::Handle<T>;
    template <class T>
    using Handles = std::vector<Handle<T>>;

    Business& GetBusiness() const { return _logic->GetBusiness(); }
    /// The particles lie in front of the rows, and behind the HUD.
    static void SpawnEffect(const Engine::Prefab& effect, Engine::Object& parent, float seconds);

    // The lock, production and the scene
    void LoadLockView();
    void LoadUnlockView(bool playUnlockAnim);
    void PlayBusinessUnlockAnim();
    void LoadBusinessBubbleView();
    void UpdateBusinessProduction();
    void ShowCountdown(int seconds);
    void MarkRevenueDirty() { _businessRevenueDisplayDirty = true; }
    void RefreshBusinessRevenue();
    void RefreshIndustryCountView();
    void PlayProgressLevelUpAnim();
    void RefreshProductionState();
    void OnStartProductionButtonClicked();
    void InitBusinessItemVideoPlayerView();
    void RefreshVideoState();
    void DelayVideo(float minSeconds, float maxSeconds);

    // Buying
    void DescribeBuying(Engine::Fields& fields);
    void BindBuyButtons();
    void UpdateBuyButton();
    /// Both answer whether the player can afford the price.
    bool RefreshUnlockCost();
    bool RefreshBusinessCost();
    /// By whether the price shown is affordable.
    ExpandStatus ChooseExpandStatus(bool affordable) const;
    /// Answers whether it changed.
    bool RefreshExpandStatus(bool affordable);
    void RefreshExpandBackground();
    void UnlockBusiness();
    void BuyCustomers();
    void OnExpandButtonClicked();
    void OnLongPressContinuousClickEvent();
    void OnExpandStopClicked();
    void CancelExpandLongPress();
    void SpawnDropMoneyEffect();
    void SpawnContinueDropMoneyEffect();
    void UpdateContinueDropMoneyEffect();

    // Gilding
    void DescribeGild(Engine::Fields& fields);
    bool IsGilded() const;
    void SwitchToGildView();
    void SwitchNormalView();
    void ShowGildOffer(bool shown);
    void RefreshGildedFrame();
    void RefreshProductionDisplay(bool inGild);
    void RefreshCustomerDisplay(bool inGild);
    void DisplayGildTip();
    void RefreshGildBonusDisplay();
    void PlayEnterAnimation();
    void RefreshGildBtn();
    void OnClickGild();
    void GildUpgrade();
    Engine::Routine GildUpgradeTask();

    Handle<Engine::Object> _industryUnlockTrans;
    Handle<Engine::Object> _industryLockTrans;
    Handle<Engine::Object> _industryLockMoveTrans;
    Handle<Engine::Object> _expandLockTrans;
    Handle<Engine::Object> _lockIconTrans;
    Handle<Engine::RectMask> _lockMask;
    Handles<Engine::Image> _industryIcons;
    Handles<Engine::Text> _industryTitles;

    Handle<ProgressBar> _industryRevenueProgress;
    Handle<Engine::Text> _industryRevenueTMP;
    Handle<Engine::Text> _industryCountdownTMP;
    Handle<Engine::Image> _progressFill;
    Handle<Engine::Image> _progressBg;
    Handle<Engine::Image> _progressFullprogress;
    Handle<NonDrawingGraphic> _clickStartProductionButton;
    Handle<Engine::Object> _autoProductionFlagTrans;
    Handle<ProgressBar> _industryNumberProgress;
    Handle<Engine::Text> _industryNumberTMP;
    Handle<Engine::Image> _customerFill;
    Handle<Engine::Image> _customerBg;
    Handle<FlashLight> _levelUpWhiteLightImage;
    Handle<FlashLight> _progressBarLightImage;
    Handle<FlashLight> _breakPointLightImage;
    Handle<BusinessBubbleView> _businessBubbleView;

    Handle<VideoPlayerCtrlComponent> _videoPlayerCtrl;
    // In seconds: before the first loop of an automatic business, and between its loops.
    float _minDelayStartTime = 0;
    float _maxDelayStartTime = 5;
    float _minIntervalTime = 3;
    float _maxIntervalTime = 6;

    Handle<UILPressContinuousClickButton> _expandBtn;
    Handle<Engine::Image> _buyButtonBg;
    Handle<Engine::Image> _expandCountHead;
    Handle<Engine::Text> _expandCountTMP;
    Handle<Engine::Text> _expandCostTMP;
    Handles<Engine::Text> _gildExpandTMPs;
    Handle<Engine::Object> _expendEffectTrans;
    Handle<UIButtonPro> _unlockBtn;
    Handle<Engine::Image> _unlockButtonBg;
    Handle<Engine::Text> _unlockCostTMP;
    Handle<Engine::Image> _lockedIndustryIconBg;

    Handle<Engine::Object> _gildTip;
    Handle<Engine::Text> _gildTipTMP;
    Handle<Engine::Object> _gildTipUnlockRootTrans;
    Handle<Engine::Object> _gildTiplockedRootTrans;
    Handle<UIButtonPro> _gildBtn;
    Handle<Engine::Image> _gildBtnBackground;
    Handle<Engine::Text> _gildCostTMP;
    Handle<Engine::Text> _gildBonusTMP;
    /// What the offer to gild replaces, and the offer itself.
    Handles<Engine::Object> _gildHideTrans;
    Handles<Engine::Object> _gildShowTrans;
    /// What gild mode hides on every row.
    Handles<Engine::Object> _gildedHideTrans;
    Handles<Engine::Image> _expandIconBg;
    /// On for a gilded business.
    Handles<Switcher> _gildedFrames;

    std::optional<BusinessItemLogic> _logic;
    ExpandStatus _expandStatus = ExpandStatus::Empty;
    // What the texts show now.
    int _quantily = -1;
    BigNumber _buyCost;
    BigNumber _unlockCost;
    int _countdownSeconds = -1;
    bool _businessRevenueDisplayDirty = true;
    bool _inGildState = false;

    bool _hasInitVideoPlayer = false;
    bool _videoHasLooped = false;
    bool _paused = false;
    Handle<Engine::ParticleSystem> _continueDropMoneyEffectPs;
    Task _gildTask;
    Engine::Tween _enterAnim;
};

}  // namespace Velmora
