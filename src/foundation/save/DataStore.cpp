/*
 * Carries the player's record between memory and the store service. Save makes the JSON text on
 * the caller's thread and queues it, and WriteOldestPending hands it to the service on the worker;
 * LoadAsync parses what the service reads into a record or an error. _pendingMutex guards both the
 * queue and the spare texts, while the dirty flag is atomic.
 */
#include "foundation/save/DataStore.h"

#include <stdexcept>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/fields/Json.h"
#include "foundation/records/UserData.h"
#include "foundation/save/BasicBackgroundWorker.h"
#include "foundation/save/LocalStoreService.h"
#include "platform/AppInfo.h"
#include "platform/Log.h"

namespace Velmora {
namespace {

/// More than are ever queued at once, so that the queues do not grow while the game plays.
constexpr size_t ExpectedPendingSaves = 4;

std::unique_ptr<UserData> ReadRecord(const std::string& text) {
    const Engine::JsonValue json = Engine::ParseJson(text);
    if (json.is_null()) throw Engine::FieldError("it holds no record");
    auto record = std::make_unique<UserData>();
    Engine::ReadJson(json, Engine::Field(*record));
    return record;
}

}  // namespace

DataStore::DataStore()
    : _localStoreService(std::make_unique<LocalStoreService>(Platform::Use<Platform::AppInfo>().dataFolder)) {
    _pending.reserve(ExpectedPendingSaves);
    _spareTexts.reserve(ExpectedPendingSaves);
}

void DataStore::Save(const UserData& record, BasicBackgroundWorker& worker, IStoreService::SaveCallback onComplete) {
    if (!IsDirty()) return;
    std::string text = TakeSpareText();
    Engine::ToJson(record, text);
    // Cleared before the worker can have this text, so that a failed write, which sets the flag
    // again, is not undone here.
    SetIsDirty(false);
    {
        const std::lock_guard lock(_pendingMutex);
        _pending.push_back({std::move(text), std::move(onComplete)});
    }
    // There is one task for each entry, and the entry goes in first, so WriteOldestPending finds
    // one at the front.
    worker.EnqueueWork([this] { WriteOldestPending(); });
}

std::string DataStore::TakeSpareText() {
    const std::lock_guard lock(_pendingMutex);
    if (_spareTexts.empty()) return {};
    std::string text = std::move(_spareTexts.back());
    _spareTexts.pop_back();
    return text;
}

void DataStore::WriteOldestPending() {
    PendingSave save;
    {
        const std::lock_guard lock(_pendingMutex);
        save = std::move(_pending.front());
        _pending.erase(_pending.begin());
    }
    // The service calls back before it returns, so the lambda may hold `save` by reference. The
    // mutex is free during the write, so Save does not wait for the disk.
    _localStoreService->Save(save.text, [&](const std::optional<ActionException>& error) {
        if (error) SetIsDirty(true);
        if (save.onComplete) save.onComplete(error);
    });
    const std::lock_guard lock(_pendingMutex);
    _spareTexts.push_back(std::move(save.text));
}

void DataStore::LoadAsync(const LoadCallback& onComplete) {
    _localStoreService->Load([&](std::optional<ActionException> error, const std::string& text) {
        std::unique_ptr<UserData> record;
        try {
            if (!error) record = ReadRecord(text);
        } catch (const std::exception& failure) {
            // A text that was read but does not parse is a load error too. The record is still
            // null then, as the assignment never happened.
            error = {ActionException::LOAD_DATA_ERROR, failure.what()};
        }
        onComplete(std::move(error), std::move(record));
    });
}

void DataStore::SetAsideUnreadableSave(const ActionException& loadError) {
    try {
        const std::string aside = _localStoreService->SetAside();
        Platform::Log::Error("The save cannot be read ({}). It is kept as {}, and a new game starts.",
                             loadError.Message, aside);
    } catch (const std::exception& failure) {
        throw std::runtime_error(
            fmt::format("The save can be neither read ({}) nor moved aside ({})", loadError.Message, failure.what()));
    }
}

}  // namespace Velmora
