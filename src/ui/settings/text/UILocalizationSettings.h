#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/fields/Fields.h"

namespace Velmora {

/// The English texts, by key.
struct UILocalizationSettings {
    std::map<std::string, std::string, std::less<>> texts;

    /// Throws std::out_of_range for a key without a text.
    const std::string& GetENValue(std::string_view key) const;
    /// Null for a key without a text.
    const std::string* FindENValue(std::string_view key) const;

    void Describe(Engine::Fields& fields);
};

/// Short for `GetENValue` of the game's texts.
const std::string& EnglishText(std::string_view key);

/// A field that names a text. An asset that names an unknown one does not load.
struct TextKey {
    std::string key;

    const std::string& English() const { return EnglishText(key); }
};

}  // namespace Velmora

template <>
struct Engine::Codec<Velmora::TextKey> {
    static void Transfer(Fields& fields, Velmora::TextKey& text);
};
