/*
 * Chooses the backgrounds and icon colours of the check-in days by their state. The four public
 * look-ups only differ in the members they hand to ByState, which maps the four states to three
 * looks: past, current and incoming. Ordinary days have just two looks and the last day has three,
 * so the ordinary ones pass one member twice.
 */
#include "ui/settings/rewards/CheckInViewSetting.h"

#include "platform/Log.h"

namespace Velmora {
namespace {

// Look is deduced from the three candidates, which must share one type; here it is a sprite or a
// colour. All three are copied in before one is chosen. lookUp serves only to name the caller in
// the log.
template <class Look>
Look ByState(std::string_view lookUp, CheckInViewState viewState, Look past, Look current, Look incoming) {
    switch (viewState) {
        // A day that can be made up for looks the same as one already claimed, so the look alone
        // does not tell them apart.
        case CheckInViewState::Replenishment:
        case CheckInViewState::Claimed:
            return past;
        case CheckInViewState::Current:
            return current;
        case CheckInViewState::Incoming:
            return incoming;
    }
    // Every enumerator returns above, so only a value outside the enum, such as a cast integer,
    // gets here. Without a default case, a compiler can still warn when a new state is left out.
    Platform::Log::Error("{} 没有对应的颜色", lookUp);
    return {};
}

}  // namespace

void CheckInViewSetting::Describe(Engine::Fields& fields) {
    fields.Required("NormalDayCheckinBackground_normal", NormalDayCheckinBackground_normal);
    fields.Required("NormalDayCheckinBackground_current", NormalDayCheckinBackground_current);
    fields.Required("NormalDayCheckinIconBackgroundColor_normal", NormalDayCheckinIconBackgroundColor_normal);
    fields.Required("NormalDayCheckinIconBackgroundColor_current", NormalDayCheckinIconBackgroundColor_current);

    // The last day alone has lock colours, and its background is a colour where the ordinary days
    // have a sprite.
    fields.Required("LastDayCheckinBackgroundColor_normal", LastDayCheckinBackgroundColor_normal);
    fields.Required("LastDayCheckinBackgroundColor_current", LastDayCheckinBackgroundColor_current);
    fields.Required("LastDayCheckinBackgroundColor_lock", LastDayCheckinBackgroundColor_lock);
    fields.Required("LastDayCheckinIconBackgroundColor_normal", LastDayCheckinIconBackgroundColor_normal);
    fields.Required("LastDayCheckinIconBackgroundColor_current", LastDayCheckinIconBackgroundColor_current);
    fields.Required("LastDayCheckinIconBackgroundColor_lock", LastDayCheckinIconBackgroundColor_lock);
}

Engine::Sprite CheckInViewSetting::NormalDayCheckinBackground(CheckInViewState viewState) const {
    // The normal sprite is passed for both past and incoming, so Claimed and Incoming give the
    // same background and only Current stands out.
    return ByState("NormalDayCheckinBackground", viewState, NormalDayCheckinBackground_normal,
                   NormalDayCheckinBackground_current, NormalDayCheckinBackground_normal);
}

Engine::Color CheckInViewSetting::NormalDayCheckinIconColor(CheckInViewState viewState) const {
    return ByState("NormalDayCheckinIconColor", viewState, NormalDayCheckinIconBackgroundColor_normal,
                   NormalDayCheckinIconBackgroundColor_current, NormalDayCheckinIconBackgroundColor_normal);
}

Engine::Color CheckInViewSetting::LastDayCheckinBackgroundColor(CheckInViewState viewState) const {
    // Here incoming has its own colour: Claimed gives normal, Current gives current and Incoming
    // gives lock.
    return ByState("LastDayCheckinBackgroundColor", viewState, LastDayCheckinBackgroundColor_normal,
                   LastDayCheckinBackgroundColor_current, LastDayCheckinBackgroundColor_lock);
}

Engine::Color CheckInViewSetting::LastDayCheckinIconColor(CheckInViewState viewState) const {
    return ByState("LastDayCheckinIconColor", viewState, LastDayCheckinIconBackgroundColor_normal,
                   LastDayCheckinIconBackgroundColor_current, LastDayCheckinIconBackgroundColor_lock);
}

}  // namespace Velmora
