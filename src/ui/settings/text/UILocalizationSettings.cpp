/*
 * Looks up English texts by key and checks the keys that other assets name. Code that can cope
 * with a missing text uses the look-up that returns null, while the throwing one is built on top
 * of it.
 */
#include "ui/settings/text/UILocalizationSettings.h"

#include <stdexcept>

#include "engine/assets/TextKeys.h"
#include "ui/settings/UIConfigService.h"

namespace Velmora {
namespace {

const std::string* FindEnglishText(std::string_view key) {
    return ViewSettings().GetUILocalizationSettings().FindENValue(key);
}

const Engine::TextKeys::Source textsOfTemplates(&FindEnglishText);

}  // namespace

void UILocalizationSettings::Describe(Engine::Fields& fields) {
    fields.Required("texts", texts);
}

const std::string* UILocalizationSettings::FindENValue(std::string_view key) const {
    const auto found = texts.find(key);
    return found == texts.end() ? nullptr : &found->second;
}

const std::string& UILocalizationSettings::GetENValue(std::string_view key) const {
    const std::string* text = FindENValue(key);
    if (!text) throw std::out_of_range("there is no text with the key " + std::string(key));
    return *text;
}

const std::string& EnglishText(std::string_view key) {
    return ViewSettings().GetUILocalizationSettings().GetENValue(key);
}

}  // namespace Velmora

void Engine::Codec<Velmora::TextKey>::Transfer(Fields& fields, Velmora::TextKey& text) {
    Codec<std::string>::Transfer(fields, text.key);
    // Only reading is checked, against the texts in the view settings, so those must be available
    // before an asset with such a field is read.
    if (fields.Reading() && !Velmora::FindEnglishText(text.key)) fields.FailToParse(text.key, "the key of a text");
}
