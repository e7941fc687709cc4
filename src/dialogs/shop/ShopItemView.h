#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Velmora {

class ShopItemViewModel;
class UIButtonPro;

/// The card of one offer. A tap anywhere on it leads to the purchase.
class ShopItemView : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    void Setup(const ShopItemViewModel& viewModel);

private:
    Engine::Handle<Engine::Image> _icon;
    Engine::Handle<Engine::Text> _count;
    Engine::Handle<Engine::Text> _price;
    Engine::Handle<Engine::Text> _extraDesc;
    Engine::Handle<UIButtonPro> _click;
    Engine::Handle<UIButtonPro> _btnClick;
};

}  // namespace Velmora
