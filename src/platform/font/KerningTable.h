#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace Platform {

/// The pair adjustments in an OpenType font's GPOS table, which FreeType does not read.
class KerningTable {
public:
    KerningTable() = default;
    explicit KerningTable(std::vector<std::uint8_t> gpos);

    /// What to add to the advance of `left`, in font units.
    int Between(unsigned left, unsigned right) const;

private:
    using Offset = std::size_t;

    /// A big-endian 16-bit number; 0 beyond the end of the table.
    unsigned Read(Offset at) const;

    /// Where the offset stored at `base + field` leads.
    Offset Follow(Offset base, Offset field) const { return base + Read(base + field); }

    std::optional<unsigned> CoverageIndex(Offset coverage, unsigned glyph) const;
    unsigned ClassOf(Offset classes, unsigned glyph) const;
    std::optional<int> Adjustment(Offset subtable, unsigned left, unsigned right) const;

    std::vector<std::uint8_t> _bytes;
    std::vector<std::vector<Offset>> _lookups;  ///< The subtables of each pair-adjustment lookup.
};

}  // namespace Platform
