/*
 * Defines the events that can prompt a tutorial check, a small struct for each, and the variant
 * that carries one of them. Whoever reports an event builds its struct, and GuideService passes it
 * on as a GuideContext. The type alone says what happened, so a struct stays empty unless an id or
 * a kind is needed to tell like events apart. The members are plain values and not pointers to
 * game objects, so a context does not depend on how long those live.
 */
#pragma once

#include <variant>

#include "economy/notices/EventBus.h"
#include "foundation/tables/BusinessConfigs.h"
#include "ui/dialog/DialogID.h"

namespace Velmora {

// A new tab needs a value here before GuideService::CheckDialogTabOpen can report it.
enum class DialogTabEnum { GildTab = 0 };

/// The second check after a business was built.
struct NoGuideContext {};

// Sent by GuideService::OnEnterScreen.
struct GuideTriggerEnterGameContextData {};
struct GuideTriggerBusinessBuildContextData {
    // Like the other members here it has no initializer, so the sender must supply it. Empty
    // braces would quietly give 0.
    int BusinessId;
};
struct GuideTriggerBusinessCustomerCountContextData {
    int BusinessId;
};
struct GuideTriggerBusinessProductionCompletedContextData {
    int BusinessId;
};
struct GuideTriggerBusinessCanBuyCustomerContextData {
    int BusinessId;
};
struct GuideTriggerCanBuyBusinessManagerContextData {};
struct GuideTriggerCanBuyUpgradeContextData {};
struct GuideTriggerBuyBusinessManagerContextData {
    // The type is qualified because the member has the same name. Without that, the name would
    // change its meaning inside the struct, which C++ does not allow.
    Velmora::InfluenceType InfluenceType;
    int InfluenceBusinessId;
    Velmora::ManagerType ManagerType;
};
struct GuideTriggerDialogOpenedContextData {
    DialogID DialogId;
};
struct GuideTriggerDialogClosedContextData {
    DialogID DialogId;
};
struct GuideTriggerEventUnlockedContextData {
    EventType UnlockEventType;
};
// Sent at each call of OnGoldTicketChanged, whatever the number. The amount is not carried, so
// whether there are enough tickets has to be found out by the receiver.
struct GuideTriggerGoldTicketsEnoughContextData {};
struct GuideTriggerClaimUnlockedContextData {};
struct GuideTriggerOpenTabDialogContextData {
    // Qualified for the same reason as InfluenceType above.
    Velmora::DialogTabEnum DialogTabEnum;
};
struct GuideTriggerCashExpressRewardAnimationFinishedContextData {};
// Names the tutorial that ended, so that another can be made to follow that one alone.
struct GuideTriggerGuideFinishedContextData {
    int GuideId;
};

// No screen reports the following.
struct GuideTriggerBreakpointContextData {};
struct GuideTriggerEndSeasonAnimFinishedContextData {
    int CurSeasonIndex;
};
struct GuideTriggerBusinessBuildEffectPlayFinishedContextData {
    int BusinessId;
};
struct GuideTriggerCharacterUpgradeAnimFinishedContextData {
    int CharacterId;
};
struct GuideTriggerEventCashRequirementContextData {
    int ReachedCount;
};
struct GuideTriggerGoalActiveContextData {
    int GoalId;
};
struct GuideTriggerGoalCompletedDialogClosedContextData {
    int GoalId;
};
struct GuideTriggerGuideTriggerGoalReadyContextData {
    int GoalId;
};
struct GuideTriggerNewGoalDialogClosedContextData {
    int GoalId;
};
// An event struct must also be listed in the variant below, or it cannot be passed as a
// GuideContext. NoGuideContext stands first there, so it is what a default-constructed context
// holds.
struct GuideTriggerScreenBuildCompletedContextData {
    int SeasonIndex;
};

/// The game event about which the triggers are asked.
using GuideContext =
    std::variant<NoGuideContext, GuideTriggerEnterGameContextData, GuideTriggerBusinessBuildContextData,
                 GuideTriggerBusinessCustomerCountContextData, GuideTriggerBusinessProductionCompletedContextData,
                 GuideTriggerBusinessCanBuyCustomerContextData, GuideTriggerCanBuyBusinessManagerContextData,
                 GuideTriggerCanBuyUpgradeContextData, GuideTriggerBuyBusinessManagerContextData,
                 GuideTriggerDialogOpenedContextData, GuideTriggerDialogClosedContextData,
                 GuideTriggerEventUnlockedContextData, GuideTriggerGoldTicketsEnoughContextData,
                 GuideTriggerClaimUnlockedContextData, GuideTriggerOpenTabDialogContextData,
                 GuideTriggerCashExpressRewardAnimationFinishedContextData, GuideTriggerGuideFinishedContextData,
                 GuideTriggerBreakpointContextData, GuideTriggerEndSeasonAnimFinishedContextData,
                 GuideTriggerBusinessBuildEffectPlayFinishedContextData,
                 GuideTriggerCharacterUpgradeAnimFinishedContextData, GuideTriggerEventCashRequirementContextData,
                 GuideTriggerGoalActiveContextData, GuideTriggerGoalCompletedDialogClosedContextData,
                 GuideTriggerGuideTriggerGoalReadyContextData, GuideTriggerNewGoalDialogClosedContextData,
                 GuideTriggerScreenBuildCompletedContextData>;

}  // namespace Velmora
