/*
 * Carries an offer from its creator to its video and reports the stages on the way. OpenPage gives
 * the page two callbacks: one starts the video, whose reward closes the page and runs the caller's
 * claim, and the other tells the creator that the offer was skipped. Both can outlive the call, so
 * they capture copies or guarded references.
 */
#include "hud/side/offers/VideoOffer.h"

#include "ads/AdsMediationService.h"
#include "backend/config/VoskConfigCache.h"
#include "backend/tracking/KorbEventTrackHelper.h"
#include "backend/tracking/TrackService.h"
#include "economy/BusinessService.h"
#include "economy/GameTime.h"
#include "ui/dialog/UIManager.h"
#include "ui/services/DialogUtils.h"

namespace Velmora {
namespace {

void LogEventIfNamed(std::string_view name) {
    if (!name.empty()) TrackService::Instance().LogEvent(name);
}

}  // namespace

BaseCreator* FindEnabledCreator(CreatorType type) {
    // The configuration is read at each call, so a switched-off kind gives null even if the
    // service has its creator.
    if (!VoskClient::VoskConfigCache::Instance().RemoteConfig().bonus_config.IsCreatorEnable(type)) return nullptr;
    return BusinessService::Instance().FindCreatorByType(type);
}

bool VideoOffer::IsUp() const {
    const BaseCreator* creator = FindCreator();
    return creator && creator->IsAvailable();
}

void VideoOffer::ReportShown() const {
    LogEventIfNamed(shownEvent);
}

void VideoOffer::ReportAppeared() const {
    KorbEventTrackHelper::Get(appearedBehavior).Send();
}

void VideoOffer::OpenPage(const UIAdBonusDialog::Reward& reward, DateTime showupTime,
                          std::function<void()> claim) const {
    auto& page = UIManager::Instance().ShowDialogSync<UIAdBonusDialog>(DialogID::DialogID_UIAdBonusDialog);
    const auto onGetReward = [close = WhileAlive(page, [&page] { page.Close(); }), claim = std::move(claim)] {
        // The page closes before the claim, which may open a popup or banner of its own.
        close();
        claim();
    };
    const auto watch = [offer = *this, onGetReward] {
        DialogUtils::ShowAdsOrLoading(offer.adPlace, onGetReward);
        // Logged once the video has been asked for, whether or not it pays.
        LogEventIfNamed(offer.claimEvent);
    };
    const auto skip = [creator = Engine::Handle<BaseCreator>(FindCreator())] {
        // The page can be closed in the moment before its video appears, and that video still has to pay.
        if (creator && !AdsMediationService::Instance().IsShowingAd()) creator->Skip();
    };
    page.Setup(type, reward, watch, skip);

    LogEventIfNamed(tapEvent);
    // An offer that appeared at 10:00:00 and is tapped at 10:00:12 sends 12 seconds.
    KorbEventTrackHelper::Get(tapBehavior).UseTime(GameTime::Now() - showupTime).Send();
}

}  // namespace Velmora
