#pragma once

#include <functional>
#include <optional>
#include <string>

#include "foundation/save/ActionException.h"

namespace Velmora {

/// Where the text of the save is kept. Its calls block, and call back before they return, so the game makes them on
/// the save worker.
class IStoreService {
public:
    using LoadCallback = std::function<void(const std::optional<ActionException>& error, const std::string& text)>;
    using SaveCallback = std::function<void(const std::optional<ActionException>& error)>;

    virtual ~IStoreService() = default;

    virtual void Load(const LoadCallback& onComplete) = 0;
    /// Whatever happens, the old text or the new one is kept whole.
    virtual void Save(const std::string& text, const SaveCallback& onComplete) = 0;
    /// Moves a save that cannot be read to where no later save overwrites it, and says where that is. Throws when it
    /// cannot.
    virtual std::string SetAside() = 0;
};

}  // namespace Velmora
