/*
 * Keeps the list of granted purchases as JSON under one preferences key, oldest entry first. There
 * is no copy in memory: each call reads the list afresh, and a change is written back whole and
 * saved at once.
 */
#include "ads/purchases/GrantLedger.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/fields/Json.h"
#include "foundation/records/UserData.h"
#include "foundation/startup/GameManager.h"
#include "platform/Log.h"
#include "platform/storage/Preferences.h"

namespace Velmora::GrantLedger {
namespace {

constexpr std::string_view PreferencesKey = "iap_granted_purchases";
/// Confirmed purchases stay too, because a store may fail to hear a confirmation and never say so.
constexpr size_t MostEntries = 100;

struct Entry {
    std::string transactionId;
    // The stamp of the last save at the moment of recording, when the goods were not yet in any
    // save.
    std::int64_t lastSaveBefore = 0;

    void Describe(Engine::Fields& fields) {
        // These names are part of the stored JSON, so renaming one cuts off the lists already
        // stored.
        fields.Required("transactionId", transactionId);
        fields.Required("lastSaveBefore", lastSaveBefore);
    }
};

std::vector<Entry> Read() {
    try {
        return Engine::FromJson<std::vector<Entry>>(
            Platform::Use<Platform::Preferences>().GetString(PreferencesKey, "[]"));
    } catch (const Engine::FieldError& error) {
        Platform::Log::Warning("The list of granted purchases is unreadable: {}", error.what());
        // An unreadable list counts as empty, so startup goes on; the next Record replaces it.
        return {};
    }
}

void Write(const std::vector<Entry>& entries) {
    auto& preferences = Platform::Use<Platform::Preferences>();
    preferences.SetString(PreferencesKey, Engine::ToJson(entries));
    preferences.Save();
}

}  // namespace

void Reconcile() {
    std::vector<Entry> entries = Read();
    // An entry recorded at stamp 500 is dropped if the loaded save still has 500, since the goods
    // were never saved. With 620 it stays. Equality must count as unsaved.
    const auto isUnsaved = [](const Entry& entry) { return Player().LastStoreTimestamp() <= entry.lastSaveBefore; };
    if (std::erase_if(entries, isUnsaved) > 0) Write(entries);
}

void Record(const std::string& transactionId) {
    // Purchases without an id could not be told apart: one recorded empty id would make all others
    // look granted.
    if (transactionId.empty()) return;
    std::vector<Entry> entries = Read();
    // At 100 entries the oldest goes before the new one is added, so the list stays at 100.
    if (entries.size() >= MostEntries) entries.erase(entries.begin());
    entries.push_back({transactionId, Player().LastStoreTimestamp()});
    Write(entries);
}

bool Contains(const std::string& transactionId) {
    return std::ranges::count(Read(), transactionId, &Entry::transactionId) > 0;
}

}  // namespace Velmora::GrantLedger
