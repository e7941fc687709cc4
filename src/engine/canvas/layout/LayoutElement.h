#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace Engine {

/// Overrides how layout treats its object.
class LayoutElement : public Component {
public:
    void Describe(Fields& fields) override;

    /// Whether the parent's group leaves the object out.
    bool IgnoreLayout() const { return _ignoreLayout; }
    void SetIgnoreLayout(bool ignore);
    std::optional<float> PreferredSize(Axis axis) const;

private:
    void OnEnable() override;
    void OnDisable() override;

    std::optional<float> _preferredWidth;
    std::optional<float> _preferredHeight;
    bool _ignoreLayout = false;
};

}  // namespace Engine
