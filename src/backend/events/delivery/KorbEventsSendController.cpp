/*
 * Keeps one stream's events in two places: _batch holds what is pending, _eventsInSending what is
 * posted but unanswered. A send moves events from the first to the second; success drops them and
 * failure moves them back. Going to the background writes both to the preferences, and the
 * constructor reads that text into _batch. The three streams share one retry gate, so a result in
 * one decides when the others may send.
 */
#include "backend/events/delivery/KorbEventsSendController.h"

#include "backend/events/KorbEventTracker.h"
#include "backend/events/delivery/KorbEventsSendingFailRetryController.h"
#include "engine/core/TypeName.h"
#include "engine/fields/Json.h"
#include "platform/Log.h"
#include "platform/sdk/Device.h"
#include "platform/storage/Preferences.h"
#include "platform/time/Clock.h"

namespace KorbEventSystem {
namespace {

using Platform::Preferences;
using Platform::Use;
using RetryGate = KorbEventsSendingFailRetryController;

/// The least time between two sends that the number of events sets off.
constexpr std::chrono::seconds Korb_Events_Min_Send_Interval(5);

bool CanSend() {
    return Use<Platform::Device>().Reachability() != Platform::NetworkReachability::NotReachable &&
           RetryGate::Instance().CanSendEvents();
}

}  // namespace

template <class T>
void KorbEventBatchedEventsModel<T>::Describe(Engine::Fields& fields) {
    // The common fields and "events" lie side by side in one object, which is both the posted and
    // the saved form.
    KorbEventBaseData::Describe(fields);
    fields.Optional("events", events);
}

template <class T>
KorbEventsSendController<T>::KorbEventsSendController(KorbEventsSender sender, int triggerCount)
    : _eventsSender(sender),
      _eventSendingTriggerCount(triggerCount),
      _localSavedEventsKey(fmt::format("KorbEventSystem.{}_Local_Saved_Events_Key_V2", Engine::TypeName(typeid(T)))) {
    // Restoring comes first, so that the submit has the last run's events to send.
    Restore();
    SubmitRecords();
}

template <class T>
void KorbEventsSendController<T>::AddNewRecord(T record) {
    const KorbEventTracker& tracker = KorbEventTracker::Instance();
    // The number starts again from 1 with each controller, so restored events can carry the same
    // ids as new ones.
    record.custom_local_event_id = ++_lastCustomLocalEventId;
    record.time = EventTimeNow();
    record.milisecs_in_session = tracker.MiliSecondsSinceSession();
    _batch.events.push_back(std::move(record));
    // Until the tracker has its common data, the batch keeps the fields it was restored with.
    if (tracker.CommonData()) _batch.PopulateData(*tracker.CommonData());

    const Platform::DateTime now = Use<Platform::Clock>().UtcNow();
    if (std::ssize(_batch.events) < _eventSendingTriggerCount) return;
    // An event stopped here stays in the batch and goes with a later event's send or the next
    // submit. With a trigger of 10, the tenth event sends at once unless a send was set off less
    // than 5 seconds ago.
    if (now - _lastSendTime < Korb_Events_Min_Send_Interval) return;
    _lastSendTime = now;
    SubmitRecords();
}

template <class T>
void KorbEventsSendController<T>::SubmitRecords() {
    if (_batch.events.empty() || !CanSend()) return;
    _batch.time = EventTimeNow();
    const std::string json = Engine::ToJson(_batch);
    const int sendId = ++_lastSendId;
    // Only the events leave the batch, after they were printed; the common fields stay for the
    // next one. The entry must exist before the send starts, since the result is matched to it by
    // sendId.
    _eventsInSending[sendId] = std::exchange(_batch.events, {});
    const auto complete = [this, sendId](bool success) { DidCompleteSending(sendId, success); };
    _eventsSender.SendEventsData(json, Engine::WhileAlive(*this, complete));
}

template <class T>
void KorbEventsSendController<T>::AppEnterBackground() {
    // Saving first puts the events on disk before the post starts, in case the app is ended while
    // it runs. If the post succeeds, DidCompleteSending takes them off the disk again; if the app
    // ends before the answer, the next start sends them a second time.
    SaveUndelivered();
    SubmitRecords();
}

template <class T>
void KorbEventsSendController<T>::Restore() {
    Preferences& preferences = Use<Preferences>();
    const std::string saved = preferences.GetString(_localSavedEventsKey);
    if (saved.empty()) return;
    try {
        _batch = Engine::FromJson<KorbEventBatchedEventsModel<T>>(saved);
    } catch (const Engine::FieldError& error) {
        // The batch is still empty here, as the assignment never took place. The saved text is
        // cleared below all the same, so it is not read again at the next start.
        Platform::Log::Warning("Dropped the unreadable events of {}: {}", _localSavedEventsKey, error.what());
    }
    preferences.SetString(_localSavedEventsKey, "");
    preferences.Save();
}

template <class T>
void KorbEventsSendController<T>::SaveUndelivered() {
    // Events in flight count too: the app may be ended before their send has failed.
    KorbEventBatchedEventsModel<T> undelivered = _batch;
    for (const auto& [sendId, events] : _eventsInSending) {
        undelivered.events.insert(undelivered.events.end(), events.begin(), events.end());
    }
    // With nothing undelivered, the preferences are touched only to remove a batch saved earlier
    // in this run.
    if (undelivered.events.empty() && !_hasSavedBatch) return;

    Preferences& preferences = Use<Preferences>();
    _hasSavedBatch = !undelivered.events.empty();
    if (_hasSavedBatch) {
        preferences.SetString(_localSavedEventsKey, Engine::ToJson(undelivered));
    } else {
        preferences.DeleteKey(_localSavedEventsKey);
    }
    preferences.Save();
}

template <class T>
void KorbEventsSendController<T>::DidCompleteSending(int sendId, bool success) {
    RetryGate::Instance().EventsSendingComplete(success);
    // The id must still be in flight: extract gives an empty node for an unknown one, and mapped()
    // may not be called on that. Each send may therefore complete only once.
    std::vector<T> events = std::move(_eventsInSending.extract(sendId).mapped());
    if (!success) {
        // Failed events go behind those recorded meanwhile: with 1 and 2 in flight and 3 pending,
        // the batch becomes 3, 1, 2. The order in a batch is thus not the order of recording.
        std::ranges::move(events, std::back_inserter(_batch.events));
    } else if (_hasSavedBatch) {
        // The saved copy still holds the delivered events; writing it anew keeps the next start
        // from sending them again.
        SaveUndelivered();
    }
}

// The member templates are defined in this source file, so a new event model needs its own line
// here to link.
template class KorbEventsSendController<KorbMonetizationEventModel>;
template class KorbEventsSendController<KorbBehaviorEventModel>;
template class KorbEventsSendController<KorbAdSDKInternalEventModel>;

}  // namespace KorbEventSystem
