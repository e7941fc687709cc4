#pragma once

#include <map>
#include <string>
#include <vector>

#include "backend/events/KorbEventBaseData.h"
#include "backend/events/delivery/KorbEventsSender.h"
#include "engine/core/Handle.h"

namespace KorbEventSystem {

/// A batch as it is sent and saved.
template <class T>
struct KorbEventBatchedEventsModel : KorbEventBaseData {
    std::vector<T> events;

    void Describe(Engine::Fields& fields);
};

/// Gathers the events of one stream and delivers them at least once. What is undelivered when the app goes to the
/// background is saved in the preferences, and the next start takes it up again. `T` is one of the three event models.
template <class T>
class KorbEventsSendController : public Engine::Tracked {
public:
    /// Restores the saved batch and tries to send it.
    KorbEventsSendController(KorbEventsSender sender, int triggerCount);

    /// Sets how many events make a batch worth sending ahead of the scheduler.
    void ConfigSendingInterval(int triggerCount) { _eventSendingTriggerCount = triggerCount; }
    void AddNewRecord(T record);
    /// Sends what is pending, unless there is no network or a recent failure holds it back.
    void SubmitRecords();
    void AppEnterBackground();

private:
    void Restore();
    void SaveUndelivered();
    void DidCompleteSending(int sendId, bool success);

    KorbEventsSender _eventsSender;
    int _eventSendingTriggerCount;
    std::string _localSavedEventsKey;
    bool _hasSavedBatch = false;

    KorbEventBatchedEventsModel<T> _batch;
    /// By the number of their send.
    std::map<int, std::vector<T>> _eventsInSending;
    int _lastSendId = 0;
    int _lastCustomLocalEventId = 0;
    Platform::DateTime _lastSendTime = Platform::MinDateTime;
};

}  // namespace KorbEventSystem
