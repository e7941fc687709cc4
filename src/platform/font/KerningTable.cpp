/*
 * Finds the kerning between two glyphs by walking the raw bytes of a GPOS table. The constructor
 * notes where the pair-adjustment subtables lie; Between then asks them through Adjustment, which
 * decodes the two layouts a subtable can have. Nothing is unpacked beforehand: positions are
 * offsets into the stored bytes, and reads go through Read, which gives 0 past the end, so a
 * truncated table yields zeros rather than a bad access.
 */
#include "platform/font/KerningTable.h"

#include <bit>

namespace Platform {

namespace {

// The byte offsets of fields, as the OpenType standard lays its tables out.
constexpr std::size_t Word = 2;
constexpr std::size_t HeaderLookupList = 8;
constexpr std::size_t LookupSubtableCount = 4;
constexpr std::size_t LookupSubtables = 6;
constexpr std::size_t PairCoverage = 2;
constexpr std::size_t PairLeftFormat = 4;
constexpr std::size_t PairRightFormat = 6;
// For the listed format only. The next four belong to the class format, which is why offset 10
// appears twice.
constexpr std::size_t PairSets = 10;
constexpr std::size_t PairLeftClasses = 8;
constexpr std::size_t PairRightClasses = 10;
constexpr std::size_t PairRightClassCount = 14;
constexpr std::size_t PairClassRecords = 16;
constexpr std::size_t ListCount = 2;
constexpr std::size_t ListItems = 4;
constexpr std::size_t RangeSize = 3 * Word;  // First glyph, last glyph, value.

constexpr unsigned PairAdjustmentLookup = 2;
constexpr unsigned ListedFormat = 1;  // Names glyphs one by one; the other format has ranges or classes.
// The two lower bits stand for the x and y placement, which are stored ahead of the advance.
constexpr unsigned HasAdvance = 0x4;

// Each set bit stands for one 16-bit field: format 0x5 takes 4 bytes.
std::size_t SizeOfValues(unsigned format) {
    return Word * std::popcount(format);
}

}  // namespace

// Lookups are chosen by type alone. Without bytes the count reads as 0 and no lookup is kept.
KerningTable::KerningTable(std::vector<std::uint8_t> gpos) : _bytes(std::move(gpos)) {
    const Offset list = Follow(0, HeaderLookupList);
    for (unsigned i = 0; i < Read(list); ++i) {
        const Offset lookup = Follow(list, Word + i * Word);
        if (Read(lookup) != PairAdjustmentLookup) continue;
        std::vector<Offset>& subtables = _lookups.emplace_back();
        for (unsigned k = 0; k < Read(lookup + LookupSubtableCount); ++k) {
            subtables.push_back(Follow(lookup, LookupSubtables + k * Word));
        }
    }
}

// Within a lookup the first subtable with an answer ends the search, even if the answer is 0; the
// results of separate lookups add up.
int KerningTable::Between(unsigned left, unsigned right) const {
    int total = 0;
    for (const std::vector<Offset>& subtables : _lookups) {
        for (const Offset subtable : subtables) {
            if (const std::optional<int> adjustment = Adjustment(subtable, left, right)) {
                total += *adjustment;
                break;
            }
        }
    }
    return total;
}

unsigned KerningTable::Read(Offset at) const {
    return at + 1 < _bytes.size() ? (_bytes[at] << 8) | _bytes[at + 1] : 0;
}

std::optional<unsigned> KerningTable::CoverageIndex(Offset coverage, unsigned glyph) const {
    const bool listed = Read(coverage) == ListedFormat;
    const unsigned count = Read(coverage + ListCount);
    for (unsigned i = 0; i < count; ++i) {
        const Offset item = coverage + ListItems + i * (listed ? Word : RangeSize);
        const unsigned first = Read(item);
        // Entries are sorted by glyph, so no later one can match.
        if (first > glyph) break;
        if (listed && first == glyph) return i;
        // A range from 40 to 50 whose first index is 7 gives glyph 43 the index 7 + 43 - 40 = 10.
        if (!listed && glyph <= Read(item + Word)) return Read(item + 2 * Word) + glyph - first;
    }
    return std::nullopt;
}

unsigned KerningTable::ClassOf(Offset classes, unsigned glyph) const {
    if (Read(classes) == ListedFormat) {
        // A glyph below the first one wraps round to a huge index, fails the test below and lands
        // in class 0, like any glyph not listed.
        const unsigned index = glyph - Read(classes + Word);
        return index < Read(classes + 2 * Word) ? Read(classes + 3 * Word + index * Word) : 0;
    }
    const unsigned count = Read(classes + ListCount);
    for (unsigned i = 0; i < count; ++i) {
        const Offset range = classes + ListItems + i * RangeSize;
        if (Read(range) > glyph) break;
        if (glyph <= Read(range + Word)) return Read(range + 2 * Word);
    }
    return 0;
}

// No value means that the subtable does not decide the pair, and Between tries the next one. The
// class format decides every pair whose left glyph is covered, often with 0.
std::optional<int> KerningTable::Adjustment(Offset subtable, unsigned left, unsigned right) const {
    const std::optional<unsigned> covered = CoverageIndex(Follow(subtable, PairCoverage), left);
    const unsigned format = Read(subtable + PairLeftFormat);
    if (!covered || (format & HasAdvance) == 0) return std::nullopt;
    // Skips the fields stored before the advance: format 0x5 has one, so 2 bytes.
    const Offset advance = SizeOfValues(format & (HasAdvance - 1));
    const Offset valuesSize = SizeOfValues(format) + SizeOfValues(Read(subtable + PairRightFormat));

    if (Read(subtable) == ListedFormat) {
        const Offset pairs = Follow(subtable, PairSets + *covered * Word);
        for (unsigned i = 0; i < Read(pairs); ++i) {
            const Offset pair = pairs + Word + i * (Word + valuesSize);
            // Read is unsigned; the cast brings back the sign, so 65516 becomes -20.
            if (Read(pair) == right) return static_cast<std::int16_t>(Read(pair + Word + advance));
        }
        return std::nullopt;
    }

    const Offset row = ClassOf(Follow(subtable, PairLeftClasses), left);
    const Offset column = ClassOf(Follow(subtable, PairRightClasses), right);
    // The records form a table by rows: with 5 right classes, row 2 and column 3 give record 2 * 5
    // + 3 = 13.
    const Offset record = row * Read(subtable + PairRightClassCount) + column;
    return static_cast<std::int16_t>(Read(subtable + PairClassRecords + record * valuesSize + advance));
}

}  // namespace Platform
