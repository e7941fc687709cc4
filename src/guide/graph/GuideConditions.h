#pragma once

#include <memory>
#include <string_view>

namespace Engine {
class Fields;
}

namespace Velmora {

/// A yes-or-no question about the game as it is now. The kinds keep no business or view, as a prestige reset replaces
/// those.
class GuideConditionBase {
public:
    /// Null for an unknown kind.
    static std::shared_ptr<GuideConditionBase> Create(std::string_view kind);

    virtual ~GuideConditionBase() = default;
    virtual void Describe(Engine::Fields& /*fields*/) {}
    virtual bool CanGuide() const = 0;
};

}  // namespace Velmora
