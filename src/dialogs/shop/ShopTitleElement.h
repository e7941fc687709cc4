#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace Engine {
class Text;
}

namespace Velmora {

/// The heading of one section of the shop.
class ShopTitleElement : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    void Setup(std::string_view name);

private:
    Engine::Handle<Engine::Text> _title;
};

}  // namespace Velmora
