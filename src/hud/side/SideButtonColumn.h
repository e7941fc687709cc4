#pragma once

#include "engine/canvas/layout/LayoutGroup.h"

namespace Velmora {

/// Hangs the side buttons on a chain, from the top. They move closer together as more of them show, and the ball at
/// the chain's end gives way to the last.
class SideButtonColumn : public Engine::LayoutGroup {
public:
    void Describe(Engine::Fields& fields) override;

    std::optional<float> PreferredSize(Engine::Axis axis) override;

private:
    void PlaceChildren() override;
    float HeightOfMembers();
    void EndChainAt(float lastButtonEnd);

    float _maxSpacing = 0;
    /// It hangs from the column's top, and is no child of the column.
    Engine::Handle<Engine::Object> _chain;
    Engine::Handle<Engine::Object> _ball;
};

}  // namespace Velmora
