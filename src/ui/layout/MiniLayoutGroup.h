#pragma once

#include <vector>

#include "engine/fields/Spacing.h"
#include "engine/scene/Component.h"

namespace Velmora {

/// Base of the layout groups that size themselves to their children and place them, but only when asked.
class MiniLayoutGroup : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    const Engine::Insets& Padding() const { return _padding; }
    void SetPadding(const Engine::Insets& padding) { _padding = padding; }

    virtual void ReSize() = 0;
    /// Without `center`, the children of a row or a column keep their places across it.
    virtual void ReLayoutChilds(bool center) = 0;
    void ReComposition(bool center = true);

protected:
    std::vector<Engine::Object*> CountedChildren() const;

private:
    Engine::Insets _padding;
    bool _ignoreDiactiveChild = true;
};

/// What a row and a column share. Each `ReSize` adds the padding across the line once more.
class MiniLinearLayoutGroup : public MiniLayoutGroup {
public:
    void Describe(Engine::Fields& fields) override;

    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing) { _spacing = spacing; }

protected:
    /// The children's sizes added up, with the gaps between them.
    Engine::Vec2 LineLength() const;

private:
    float _spacing = 0;
};

/// From left to right.
class MiniHorizontalLayoutGroup : public MiniLinearLayoutGroup {
public:
    void ReSize() override;
    void ReLayoutChilds(bool center) override;
};

/// From top to bottom. The children start at the very top, so both the top and the bottom padding end up below them.
class MiniVerticalLayoutGroup : public MiniLinearLayoutGroup {
public:
    void ReSize() override;
    void ReLayoutChilds(bool center) override;
};

}  // namespace Velmora
