#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Singleton.h"
#include "foundation/save/IStoreService.h"

namespace Velmora {

class BasicBackgroundWorker;
class UserData;

/// Turns the player's records into the text of the save and back, and knows whether they have changed since.
class DataStore : public Engine::Singleton<DataStore> {
public:
    /// Exactly one of the two is given.
    using LoadCallback = std::function<void(std::optional<ActionException> error, std::unique_ptr<UserData> record)>;

    DataStore();

    /// Any thread may read or set it.
    bool IsDirty() const { return _isDirty; }
    void SetIsDirty(bool isDirty) { _isDirty = isDirty; }

    /// Does nothing unless the store is dirty. The text is taken at once, on the main thread, and `worker` writes it
    /// and calls back. A failed write is logged and leaves the store dirty, so the next save tries again. The text is
    /// made in the memory of an earlier one, so that a save allocates nothing once the worker has written one.
    void Save(const UserData& record, BasicBackgroundWorker& worker, IStoreService::SaveCallback onComplete = {});

    /// Blocks until it has called back, so it belongs on the save worker.
    void LoadAsync(const LoadCallback& onComplete);

    /// Keeps a save that failed to load out of the way of the next one, and logs it. Throws when it cannot be moved.
    void SetAsideUnreadableSave(const ActionException& loadError);

private:
    struct PendingSave {
        std::string text;
        IStoreService::SaveCallback onComplete;
    };

    std::string TakeSpareText();
    /// On the worker, once for each save.
    void WriteOldestPending();

    std::unique_ptr<IStoreService> _localStoreService;
    std::atomic<bool> _isDirty = false;
    std::mutex _pendingMutex;
    /// Oldest first.
    std::vector<PendingSave> _pending;
    /// The memory of the texts already written.
    std::vector<std::string> _spareTexts;
};

}  // namespace Velmora
