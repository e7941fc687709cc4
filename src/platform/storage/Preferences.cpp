/*
 * Keeps typed values in a map and writes them as JSON on a thread of its own. Set and DeleteKey
 * mark a change, Save turns the whole map into text and leaves it in a single waiting place, and
 * Write takes it from there to the disk. One mutex guards all of this, but is let go during the
 * disk work. Flush waits until nothing is waiting or being written.
 */
#include "platform/storage/Preferences.h"

#include <nlohmann/json.hpp>

#include "platform/Log.h"
#include "platform/storage/Files.h"

namespace Platform {

using nlohmann::json;

Preferences::Preferences(std::string path) : _path(std::move(path)) {
    try {
        if (Files::Exists(_path)) Load();
    } catch (const std::exception& error) {
        Log::Warning("The preferences start empty: {}", error.what());
    }
}

void Preferences::Load() {
    // With exceptions off, bad JSON gives a discarded value, which is no object and so ends in the
    // error below, with the path in it.
    const json stored = json::parse(Files::Read(_path), nullptr, false);
    if (!stored.is_object()) throw std::runtime_error(_path + " is damaged");
    for (const auto& [key, value] : stored.items()) {
        // Booleans, nulls, arrays and objects are passed over, so the next file written no longer
        // has them.
        if (value.is_number_integer()) {
            _values[key] = value.get<int>();
        } else if (value.is_number_float()) {
            _values[key] = value.get<float>();
        } else if (value.is_string()) {
            _values[key] = value.get<std::string>();
        }
    }
}

void Preferences::Save() {
    const std::lock_guard lock(_mutex);
    if (!_changed) return;

    json stored = json::object();
    for (const auto& [key, value] : _values) {
        // A float of 2 is written as 2.0, which Load reads back as a float and not as an int.
        stored[key] = std::visit([](const auto& held) { return json(held); }, value);
    }
    // Takes the place of a text that still waits. Strings that are not valid UTF-8 get replacement
    // characters, where the default would throw.
    _unwritten.emplace(stored.dump(1, '\t', false, json::error_handler_t::replace), PendingWork());
    // Cleared now and not after the write, so that a value set in the meantime counts as a new
    // change.
    _changed = false;
    if (!_writer.joinable()) _writer = std::jthread([this](const std::stop_token& stop) { Write(stop); });
    _saved.notify_one();
}

void Preferences::Flush() {
    std::unique_lock lock(_mutex);
    // Both are needed: the writer empties the waiting place before it starts on the disk.
    _written.wait(lock, [this] { return !_unwritten && !_writing; });
}

void Preferences::Write(const std::stop_token& stop) {
    std::unique_lock lock(_mutex);
    // When asked to stop, the wait still gives true if a text is waiting, so that is written
    // before the loop ends.
    while (_saved.wait(lock, stop, [this] { return _unwritten.has_value(); })) {
        const Unwritten taken = std::move(*std::exchange(_unwritten, std::nullopt));
        _writing = true;
        // Getters, setters and Save go on while the disk is busy.
        lock.unlock();
        bool failed = false;
        try {
            Files::Replace(_path, taken.text);
        } catch (const std::exception& error) {
            Log::Error("The preferences were not saved: {}", error.what());
            failed = true;
        }
        lock.lock();
        // The values that failed to reach the disk are saved again next time, unless newer ones already wait.
        _changed = _changed || (failed && !_unwritten);
        _writing = false;
        _written.notify_all();
    }
}

template <class T>
T Preferences::Get(std::string_view key, T fallback) const {
    const std::lock_guard lock(_mutex);
    const auto entry = _values.find(key);
    if (entry == _values.end() || !std::holds_alternative<T>(entry->second)) return fallback;
    return std::get<T>(entry->second);
}

void Preferences::Set(std::string_view key, Value value) {
    const std::lock_guard lock(_mutex);
    const auto entry = _values.find(key);
    // Setting the same value again causes no write. The same number as another type does count as
    // a change.
    if (entry != _values.end() && entry->second == value) return;
    _values.insert_or_assign(std::string(key), std::move(value));
    _changed = true;
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    return Get(key, fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    return Get(key, fallback);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    return Get(key, std::string(fallback));
}

void Preferences::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void Preferences::SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

bool Preferences::HasKey(std::string_view key) const {
    const std::lock_guard lock(_mutex);
    return _values.contains(key);
}

void Preferences::DeleteKey(std::string_view key) {
    const std::lock_guard lock(_mutex);
    if (_values.erase(std::string(key)) > 0) _changed = true;
}

}  // namespace Platform
