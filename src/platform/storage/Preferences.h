#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <variant>

#include "platform/Service.h"

namespace Platform {

/// Small values kept outside the save file. A service; any thread may use it. A key holds one value, and reading it as
/// another type gives the fallback. Changes reach the disk with Save, which the application also calls on every pause.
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

    /// Replaces the file if anything changed. A failure is logged, and the next call tries again.
    void Save();

private:
    using Value = std::variant<int, float, std::string>;

    template <class T>
    T Get(std::string_view key, T fallback) const;
    void Set(std::string_view key, Value value);
    void Load();

    std::string _path;
    mutable std::mutex _mutex;
    std::map<std::string, Value, std::less<>> _values;
    bool _changed = false;
};

}  // namespace Platform
