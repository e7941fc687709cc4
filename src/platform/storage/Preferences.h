#pragma once

#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <thread>
#include <variant>

#include "platform/PendingWork.h"
#include "platform/Service.h"

namespace Platform {

/// Small values kept outside the save file. A service; any thread may use it. A key holds one value, and reading it as
/// another type gives the fallback. Changes reach the disk with Save, which the application also calls on every pause,
/// and which a thread of the preferences' own carries out: syncing the file and its folder takes a millisecond or two,
/// and the game saves them many times as it starts.
class Preferences {
public:
    /// The file's name inside the data folder.
    static constexpr std::string_view FileName = "preferences.json";

    /// Starts empty when the file is missing or unreadable.
    explicit Preferences(std::string path);

    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = "") const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);

    /// Has the file replaced if anything changed, without waiting for the disk. The latest values win: a save that
    /// comes while another is written is written next, and one that a later save overtakes is never written. A
    /// failure is logged, and the next call tries again.
    void Save();
    /// Returns once all that was saved is on the disk, or failed to get there.
    void Flush();

private:
    using Value = std::variant<int, float, std::string>;

    template <class T>
    T Get(std::string_view key, T fallback) const;
    void Set(std::string_view key, Value value);
    void Load();
    void Write(const std::stop_token& stop);

    std::string _path;
    mutable std::mutex _mutex;
    std::map<std::string, Value, std::less<>> _values;
    bool _changed = false;

    /// The text that the writer is to put in the file next, with the mark of its work.
    struct Unwritten {
        std::string text;
        PendingWork mark;
    };
    std::optional<Unwritten> _unwritten;
    bool _writing = false;
    std::condition_variable_any _saved;
    std::condition_variable _written;
    /// Last, so that it stops, once it has written what was saved, before what it uses goes.
    std::jthread _writer;
};

}  // namespace Platform
