#pragma once

#include <functional>
#include <string_view>

#include "dialogs/bonus/UIAdBonusDialog.h"
#include "economy/offers/BaseCreator.h"

namespace Velmora {

/// The creator of that kind; null when there is none, or when the remote configuration has switched it off.
BaseCreator* FindEnabledCreator(CreatorType type);

/// One kind of offer that is taken by watching a video, and the way from its side button to that video.
struct VideoOffer {
    CreatorType type;
    const char* adPlace;

    // The names of its events. One that is empty is not sent.
    std::string_view shownEvent;
    std::string_view appearedBehavior;
    std::string_view tapEvent;
    std::string_view tapBehavior;
    std::string_view claimEvent;
    std::string_view rewardBehavior;

    /// Null like FindEnabledCreator. A creator lasts the whole run.
    template <class Creator = BaseCreator>
    Creator* FindCreator() const {
        return dynamic_cast<Creator*>(FindEnabledCreator(type));
    }

    bool IsUp() const;
    void ReportShown() const;
    void ReportAppeared() const;

    /// Opens the offer's page. `claim` runs when the video has paid, perhaps after page and button are gone.
    void OpenPage(const UIAdBonusDialog::Reward& reward, DateTime showupTime, std::function<void()> claim) const;
};

}  // namespace Velmora
