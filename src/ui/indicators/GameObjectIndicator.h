#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace Velmora {

/// Lets its object be found by a key, wherever it is.
class GameObjectIndicator : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// The first such object, active or not.
    static Engine::Object* FindGameObjectWithKey(std::string_view key);

private:
    std::string _key;
};

}  // namespace Velmora
