/*
 * Reads a typeface through FreeType and gives out its measures in ems and its glyphs as white
 * pictures. Measures come from loading glyphs unscaled, pictures from loading them at a pixel
 * size; both use the face's single glyph slot, so each load replaces the one before. A picture is
 * sized from the outline, then filled, then widened by painting a stroked band over it. Kerning
 * comes from the GPOS table, handed to KerningTable once at construction.
 */
#include "platform/font/Font.h"

#include <cmath>
#include <span>
#include <stdexcept>

#include <ft2build.h>
#include <glm/common.hpp>

#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H
#include FT_TRUETYPE_TABLES_H
#include FT_TRUETYPE_TAGS_H

namespace Platform {

namespace {

constexpr int Subpixels = 64;  // FreeType's fixed point.
constexpr int Border = 1;

using Shape = std::unique_ptr<FT_GlyphRec, decltype(&FT_Done_Glyph)>;

// The first call, without a buffer, only asks for the length; the second copies. A font without
// the table gives no bytes, which leaves every kerning at 0.
std::vector<std::uint8_t> ReadTable(FT_Face face, FT_ULong tag) {
    FT_ULong length = 0;
    if (FT_Load_Sfnt_Table(face, tag, 0, nullptr, &length) != 0) return {};
    std::vector<std::uint8_t> bytes(length);
    FT_Load_Sfnt_Table(face, tag, 0, bytes.data(), &length);
    return bytes;
}

/// The band that a round pen leaves along the edges of the loaded glyph.
Shape Stroke(FT_GlyphSlot slot, float radius) {
    // Works on a copy of the glyph, so the slot keeps its own outline. The pen reaches `radius` to
    // either side of the edge; a radius of 1.5 pixels is passed as 96.
    FT_Glyph glyph = nullptr;
    FT_Stroker stroker = nullptr;
    if (FT_Get_Glyph(slot, &glyph) == 0 && FT_Stroker_New(slot->library, &stroker) == 0) {
        FT_Stroker_Set(stroker, std::lround(radius * Subpixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND,
                       0);
        // The 1 has FreeType free the copy when the stroked glyph takes its place, which leaves
        // one glyph to own.
        FT_Glyph_Stroke(&glyph, stroker, 1);
        FT_Stroker_Done(stroker);
    }
    return {glyph, FT_Done_Glyph};
}

// The control box may be larger than the glyph but never cuts it. An outline from x = 0 to 640 is
// 10 pixels wide; a spread of 1.5 makes that -1.5 to 11.5, rounded outward -2 to 12, and with the
// border -3 to 13: 16 columns.
GlyphPicture BlankPictureAround(const FT_Outline& outline, float spread) {
    FT_BBox box;
    FT_Outline_Get_CBox(&outline, &box);
    const glm::vec2 low = glm::vec2(box.xMin, box.yMin) / float{Subpixels} - spread;
    const glm::vec2 high = glm::vec2(box.xMax, box.yMax) / float{Subpixels} + spread;
    const glm::ivec2 first = glm::ivec2(glm::floor(low)) - Border;
    const glm::ivec2 last = glm::ivec2(glm::ceil(high)) + Border;

    GlyphPicture picture{.bitmap = {.size = last - first}, .topLeft = {first.x, last.y}};
    picture.bitmap.pixels.resize(static_cast<std::size_t>(picture.bitmap.size.x) * picture.bitmap.size.y);
    return picture;
}

void PaintSpans(int y, int count, const FT_Span* spans, void* user) {
    auto& picture = *static_cast<GlyphPicture*>(user);
    // FreeType counts rows upward and the bitmap downward. With a top at 13, row 12 is the
    // bitmap's row 0.
    Rgba* row = &picture.bitmap.pixels[static_cast<std::size_t>(picture.topLeft.y - 1 - y) * picture.bitmap.size.x];
    for (const FT_Span& span : std::span(spans, count)) {
        const Rgba white{span.coverage, span.coverage, span.coverage, span.coverage};
        Rgba* pixel = row + (span.x - picture.topLeft.x);
        for (const Rgba* end = pixel + span.len; pixel != end; ++pixel) {
            // Keeps the larger coverage, so the band can overlap the fill without dimming it or
            // overflowing.
            if (pixel->a < white.a) *pixel = white;
        }
    }
}

void Paint(FT_Library library, FT_Outline& outline, GlyphPicture& picture) {
    FT_Raster_Params parameters{};
    parameters.flags = FT_RASTER_FLAG_AA | FT_RASTER_FLAG_DIRECT | FT_RASTER_FLAG_CLIP;
    parameters.gray_spans = PaintSpans;
    parameters.user = &picture;
    // The clip box leaves out the border and so lies within the bitmap, which is why PaintSpans
    // needs no bounds checks.
    parameters.clip_box = {.xMin = picture.topLeft.x + Border,
                           .yMin = picture.topLeft.y - picture.bitmap.size.y + Border,
                           .xMax = picture.topLeft.x + picture.bitmap.size.x - Border,
                           .yMax = picture.topLeft.y - Border};
    FT_Outline_Render(library, &outline, &parameters);
}

}  // namespace

// The face is declared after the library and so is released before it, as FreeType requires. Each
// goes to its owner at once, so a later throw still frees it.
Font::Font(const std::string& path) : _library(nullptr, FT_Done_FreeType), _face(nullptr, FT_Done_Face) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("cannot start the font library");
    _library.reset(library);

    FT_Face face = nullptr;
    if (FT_New_Face(library, path.c_str(), 0, &face) != 0) throw std::runtime_error("cannot read the font " + path);
    _face.reset(face);

    _kerningTable = KerningTable(ReadTable(face, TTAG_GPOS));
    if (FT_Load_Char(face, 'H', FT_LOAD_NO_SCALE) == 0) _capHeight = ToEms(face->glyph->metrics.horiBearingY);
}

// Each character is looked up in the font once. A glyph that fails to load is remembered too, with
// an advance of 0.
Font::Glyph Font::Find(char32_t character) {
    const auto [entry, isNew] = _glyphs.try_emplace(character);
    Glyph& glyph = entry->second;
    if (isNew) {
        glyph.index = FT_Get_Char_Index(_face.get(), character);
        if (FT_Load_Glyph(_face.get(), glyph.index, FT_LOAD_NO_SCALE) == 0) {
            glyph.advance = ToEms(_face->glyph->metrics.horiAdvance);
        }
    }
    return glyph;
}

float Font::Kerning(unsigned left, unsigned right) const {
    return ToEms(_kerningTable.Between(left, right));
}

GlyphPicture Font::Rasterize(unsigned glyph, float pixelsPerEm, float spread) {
    // With no resolution given FreeType assumes 72 dpi, where a point is a pixel.
    if (FT_Set_Char_Size(_face.get(), 0, std::lround(pixelsPerEm * Subpixels), 0, 0) != 0) return {};
    if (FT_Load_Glyph(_face.get(), glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};
    FT_Outline& outline = _face->glyph->outline;
    // A glyph without an outline, such as a space, gives an empty picture.
    if (outline.n_points == 0) return {};

    GlyphPicture picture = BlankPictureAround(outline, spread);
    Paint(_library.get(), outline, picture);
    if (spread > 0) {
        const Shape band = Stroke(_face->glyph, spread);
        if (band) Paint(_library.get(), reinterpret_cast<FT_OutlineGlyph>(band.get())->outline, picture);
    }
    return picture;
}

float Font::ToEms(long fontUnits) const {
    return static_cast<float>(fontUnits) / _face->units_per_EM;
}

}  // namespace Platform
