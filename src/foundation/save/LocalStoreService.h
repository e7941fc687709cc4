#pragma once

#include <string>

#include "foundation/save/IStoreService.h"

namespace Velmora {

/// Keeps the save in one encrypted file.
class LocalStoreService : public IStoreService {
public:
    explicit LocalStoreService(const std::string& dataFolder);

    const std::string& Path() const { return _localSavePath; }

    void Load(const LoadCallback& onComplete) override;
    void Save(const std::string& text, const SaveCallback& onComplete) override;
    /// The first goes to local_user_data.unreadable, later ones to local_user_data.unreadable.2 and so on.
    std::string SetAside() override;

private:
    std::string _localSavePath;
};

}  // namespace Velmora
