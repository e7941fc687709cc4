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

std::unique_ptr<UserData> ReadRecord(const std::string& text) {
    const Engine::JsonValue json = Engine::ParseJson(text);
    if (json.is_null()) throw Engine::FieldError("it holds no record");
    auto record = std::make_unique<UserData>();
    Engine::ReadJson(json, Engine::Field(*record));
    return record;
}

}  // namespace

DataStore::DataStore()
    : _localStoreService(std::make_unique<LocalStoreService>(Platform::Use<Platform::AppInfo>().dataFolder)) {}

void DataStore::Save(const UserData& record, BasicBackgroundWorker& worker, IStoreService::SaveCallback onComplete) {
    if (!IsDirty()) return;
    std::string text = Engine::ToJson(record);
    SetIsDirty(false);

    worker.EnqueueWork([this, text = std::move(text), onComplete = std::move(onComplete)] {
        _localStoreService->Save(text, [&](const std::optional<ActionException>& error) {
            if (error) SetIsDirty(true);
            if (onComplete) onComplete(error);
        });
    });
}

void DataStore::LoadAsync(const LoadCallback& onComplete) {
    _localStoreService->Load([&](std::optional<ActionException> error, const std::string& text) {
        std::unique_ptr<UserData> record;
        try {
            if (!error) record = ReadRecord(text);
        } catch (const std::exception& failure) {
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
