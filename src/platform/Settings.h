#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include <nlohmann/json_fwd.hpp>

#include "platform/Service.h"

namespace Platform {

/// The settings of the build, by dotted key: `Use<Settings>().Text("save.key")`. A service, changed only before the
/// game starts. config/settings.json declares every key and its type; a new key needs only a line there. Every mistake
/// throws std::runtime_error with a one-line message.
class Settings {
public:
    /// Reads config/settings.json.
    Settings();

    /// Lays a JSON file of the same shape over the values so far.
    void MergeFile(const std::string& path);

    const std::string& Text(std::string_view key) const;
    bool Flag(std::string_view key) const;
    double Number(std::string_view key) const;

    /// A text that names a file. A relative one starts from the folder of the settings file that gave it.
    std::string Path(std::string_view key) const;

    void SetText(std::string_view key, std::string value);

private:
    struct Entry {
        std::variant<std::string, bool, double> value;
        std::string folder;
    };
    enum class NewKeys { Declare, Refuse };

    void Merge(std::string_view text, const std::string& source, const std::string& folder, NewKeys newKeys);
    void MergeObject(const nlohmann::json& object, const std::string& prefix, const std::string& folder,
                     NewKeys newKeys);
    bool IsGroup(const std::string& key) const;
    void CheckCipherKeys() const;
    template <class T>
    const T& Get(std::string_view key) const;

    std::map<std::string, Entry, std::less<>> _entries;
};

}  // namespace Platform
