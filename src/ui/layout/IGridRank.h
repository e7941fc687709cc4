#pragma once

namespace Velmora {

/// A child of a MiniGridLayoutGroup that knows its own cell.
class IGridRank {
public:
    virtual int Row() const = 0;
    virtual int Column() const = 0;
    /// A child whose cell follows from what it shows ignores this.
    virtual void SetRowColumn(int /*row*/, int /*column*/) {}

    /// Whether the next layout has to move it to its cell.
    bool PosDirty() const { return _posDirty; }
    void SetPosDirty(bool dirty) { _posDirty = dirty; }

protected:
    ~IGridRank() = default;

private:
    bool _posDirty = false;
};

}  // namespace Velmora
