/*
 * Passes the save text through encryption to one file and back. Load and Save turn a
 * std::exception from the file or the cipher into an ActionException for the callback, whereas
 * SetAside lets it reach the caller.
 */
#include "foundation/save/LocalStoreService.h"

#include <exception>

#include <fmt/core.h>

#include "foundation/save/CryptographyExtension.h"
#include "platform/Log.h"
#include "platform/storage/Files.h"

namespace Velmora {

LocalStoreService::LocalStoreService(const std::string& dataFolder) : _localSavePath(dataFolder + "/local_user_data") {}

void LocalStoreService::Load(const LoadCallback& onComplete) {
    std::optional<ActionException> error;
    std::string text;
    try {
        if (Platform::Files::Exists(_localSavePath)) {
            text = CryptographyExtension::DecryptWithAES(Platform::Files::Read(_localSavePath));
        } else {
            error = {ActionException::LOAD_DATA_ERROR, std::string(ActionException::ErrorMsg_SavePathNotExsit)};
        }
    } catch (const std::exception& failure) {
        error = {ActionException::LOAD_DATA_ERROR, failure.what()};
    }
    // Called outside the try block, so that an exception from the callback is not taken for a
    // failed load.
    if (onComplete) onComplete(error, text);
}

void LocalStoreService::Save(const std::string& text, const SaveCallback& onComplete) {
    std::optional<ActionException> error;
    try {
        Platform::Files::Replace(_localSavePath, CryptographyExtension::EncryptWithAES(text));
    } catch (const std::exception& failure) {
        Platform::Log::Error("The game could not be saved: {}", failure.what());
        error = {ActionException::SAVE_DATA_ERROR, failure.what()};
    }
    if (onComplete) onComplete(error);
}

std::string LocalStoreService::SetAside() {
    std::string aside = _localSavePath + ".unreadable";
    // Takes the first free name: with .unreadable and .unreadable.2 present, it goes on to number
    // 3 and stops there if that is free.
    for (int number = 2; Platform::Files::Exists(aside); ++number) {
        aside = fmt::format("{}.unreadable.{}", _localSavePath, number);
    }
    Platform::Files::Rename(_localSavePath, aside);
    return aside;
}

}  // namespace Velmora
