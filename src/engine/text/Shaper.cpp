/*
 * Shapes styled text into lines of positioned glyph clusters with Pango, and draws single glyphs
 * into RGBA images with Cairo. Shape encodes the UTF-16 text as UTF-8, lays it out at one fixed
 * size and multiplies the results down to the size asked for. The glyph ids it returns hold a face
 * number from FontLibrary, which Rasterize turns back into a Pango face, so only ids that came
 * from Shape can be drawn. FontLibrary is the state that both share, and it is created on first
 * use.
 */
#include "engine/text/Shaper.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

#include "engine/text/TextBoundaries.h"

namespace Velquor {
namespace {

// Everything is shaped unhinted at one size and then scaled, so lines break alike in any window and Pango looks each
// family up only once.
constexpr float SHAPING_SIZE = 64;
// Pango counts in 1/1024 of a unit, so an em is 64 * 1024 = 65536 units.
constexpr float SHAPING_UNITS_PER_EM = SHAPING_SIZE * PANGO_SCALE;
// Pango takes the width as an int: 30000 ems * 65536 = 1966080000 still fits in 31 bits. Wider
// limits, infinity among them, set no width at all.
constexpr float MAX_WRAP_EMS = 30000;
constexpr int BOLD_WEIGHT = 700;
constexpr int TAB_EMS = 2;
// In UTF-16 code units.
constexpr int LONGEST_RUN = 256;
constexpr char32_t ZERO_WIDTH_SPACE = 0x200B;
constexpr char32_t REPLACEMENT_CHARACTER = 0xFFFD;

// Makes a C release function the deleter's type, so an Owned pointer stores nothing beside the raw
// pointer.
template <auto Free>
struct FreeWith {
    void operator()(auto* value) const { Free(value); }
};

template <class T, auto Free>
using Owned = std::unique_ptr<T, FreeWith<Free>>;

/// Pango's context, and every face that a glyph was ever taken from.
class FontLibrary {
public:
    static FontLibrary& Get() {
        // Never destroyed: Pango's lookup threads may still run while the program exits.
        static FontLibrary& library = *new FontLibrary;
        return library;
    }

    PangoContext* Context(bool rightToLeft) const { return rightToLeft ? _rightToLeft : _leftToRight; }
    // Expects a number that NumberOf has given.
    PangoFont* Face(uint32_t number) const { return _faces[number]; }

    // A face's number is its position in the list, found by comparing pointers. Nothing is ever
    // removed, so numbers stay valid, and the reference taken here keeps a face's address from
    // being reused for another font.
    uint32_t NumberOf(PangoFont* face) {
        const auto known = std::ranges::find(_faces, face);
        if (known != _faces.end()) return static_cast<uint32_t>(known - _faces.begin());
        _faces.push_back(PANGO_FONT(g_object_ref(face)));
        return static_cast<uint32_t>(_faces.size() - 1);
    }

    uint64_t shapeCount = 0;

private:
    // Hinting and rounding would fit glyphs to the pixel grid of the shaping size, and those
    // errors would show once the results are scaled to another size.
    static PangoContext* MakeContext(PangoDirection direction) {
        PangoContext* context = pango_font_map_create_context(pango_cairo_font_map_get_default());
        const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
        cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
        cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(context, options.get());
        pango_context_set_round_glyph_positions(context, false);
        pango_context_set_language(context, pango_language_from_string("en"));
        pango_context_set_base_dir(context, direction);
        return context;
    }

    PangoContext* _leftToRight = MakeContext(PANGO_DIRECTION_LTR);
    PangoContext* _rightToLeft = MakeContext(PANGO_DIRECTION_RTL);
    std::vector<PangoFont*> _faces;
};

/// The UTF-8 that Pango reads, with the way back from its byte offsets to UTF-16 indexes.
struct EncodedText {
    explicit EncodedText(std::u16string_view characters) {
        for (size_t index = 0; index < characters.size();) {
            const bool pair = (characters[index] & 0xFC00) == 0xD800 && index + 1 < characters.size() &&
                              (characters[index + 1] & 0xFC00) == 0xDC00;
            char32_t code = characters[index];
            if (pair) code = 0x10000 + ((code & 0x3FF) << 10) + (characters[index + 1] & 0x3FF);
            if (code == 0) code = ZERO_WIDTH_SPACE;
            // Catches a surrogate without its partner, which UTF-8 cannot hold.
            if (!g_unichar_validate(code)) code = REPLACEMENT_CHARACTER;

            char buffer[6];
            bytes.append(buffer, g_unichar_to_utf8(code, buffer));
            indexOfByte.resize(bytes.size(), static_cast<int>(index));
            index += pair ? 2 : 1;
        }
        // One entry past the last byte, so that an end offset can be looked up like any other. An
        // empty text has just this entry, 0.
        indexOfByte.push_back(static_cast<int>(characters.size()));
    }

    std::string bytes;
    // Never decreases. For "aé" it holds 0, 1, 1, 2.
    std::vector<int> indexOfByte;
};

Owned<PangoFontDescription, pango_font_description_free> Describe(const std::string& families, int weight) {
    Owned<PangoFontDescription, pango_font_description_free> description(pango_font_description_new());
    pango_font_description_set_family(description.get(), families.c_str());
    pango_font_description_set_weight(description.get(), static_cast<PangoWeight>(weight));
    // An absolute size does not depend on the resolution set for the font map.
    pango_font_description_set_absolute_size(description.get(), SHAPING_UNITS_PER_EM);
    return description;
}

/// For each line that it breaks off, Pango shapes the whole rest of a run again. So a long text is cut into several
/// runs, at a space where there is one, by an attribute that only repeats the default.
void CutIntoRuns(PangoAttrList* attributes, std::u16string_view characters, const EncodedText& encoded) {
    // The indexes are sorted, so the lower bound is the first byte of the character. The text's
    // length finds the closing entry, which is the end of the bytes.
    const auto byteOf = [&](int index) {
        return std::ranges::lower_bound(encoded.indexOfByte, index) - encoded.indexOfByte.begin();
    };
    // Cuts just after the last space within reach, else at the boundary that TextBoundaries gives,
    // else takes the whole rest. Each case lies beyond start, without which the loop below would
    // not end.
    const auto endOfRun = [&](int start) {
        const std::u16string_view rest = characters.substr(start);
        const int length = TextBoundaries::StopAtOrBefore(rest, LONGEST_RUN);
        const size_t space = rest.substr(0, length).rfind(u' ');
        if (space != rest.npos) return start + static_cast<int>(space) + 1;
        return length > 0 ? start + length : static_cast<int>(characters.size());
    };
    // With 600 characters and spaces at 250 and 500, the runs are 0 to 251 and 251 to 501. The
    // last 99 need no attribute, since they are no longer than a run may be.
    for (int start = 0; start + LONGEST_RUN < std::ssize(characters);) {
        PangoAttribute* run = pango_attr_fallback_new(true);
        run->start_index = byteOf(start);
        start = endOfRun(start);
        run->end_index = byteOf(start);
        // The list takes over the attribute. Inserting does not merge equal neighbours as
        // pango_attr_list_change does, and merging would undo the cuts.
        pango_attr_list_insert(attributes, run);
    }
}

void SetAttributes(PangoLayout* layout, const StyledText& text, const EncodedText& encoded) {
    const Owned<PangoAttrList, pango_attr_list_unref> attributes(pango_attr_list_new());
    // Pango would otherwise show a hyphen where it breaks inside a word, a glyph that stands for
    // no character of the text.
    pango_attr_list_insert(attributes.get(), pango_attr_insert_hyphens_new(false));
    CutIntoRuns(attributes.get(), text.characters, encoded);
    // Past the end counts as not bold, which stops the inner loop below at the last byte.
    const auto isBold = [&](size_t byte) {
        return byte < encoded.bytes.size() && text.StyleAt(encoded.indexOfByte[byte]).bold;
    };
    // One attribute covers each unbroken bold stretch: in "abcd" with "bc" bold it runs from byte
    // 1 to 3. The byte that ends a stretch is not bold, so the outer loop may step over it.
    for (size_t byte = 0; byte < encoded.bytes.size(); ++byte) {
        if (!isBold(byte)) continue;
        PangoAttribute* bold = pango_attr_weight_new(static_cast<PangoWeight>(BOLD_WEIGHT));
        bold->start_index = byte;
        while (isBold(byte)) ++byte;
        bold->end_index = byte;
        pango_attr_list_insert(attributes.get(), bold);
    }
    // The layout takes its own reference, so the list may be released here.
    pango_layout_set_attributes(layout, attributes.get());
}

void SetTabs(PangoLayout* layout) {
    const Owned<PangoTabArray, pango_tab_array_free> tabs(pango_tab_array_new(1, false));
    // Positions are in Pango units, as the false above says, not in pixels.
    pango_tab_array_set_tab(tabs.get(), 0, PANGO_TAB_LEFT, TAB_EMS * static_cast<int>(SHAPING_UNITS_PER_EM));
    pango_layout_set_tabs(layout, tabs.get());
}

/// Appends a run's clusters from left to right.
void AppendClusters(PangoGlyphItem* run, const EncodedText& text, float scale, std::vector<ShapedCluster>& clusters) {
    // Odd embedding levels run from right to left.
    const bool rightToLeft = run->item->analysis.level % 2 != 0;
    PangoFont* face = run->item->analysis.font;
    const size_t first = clusters.size();

    PangoGlyphItemIter step;
    // Steps through the clusters in text order, whichever way the run reads.
    for (bool more = pango_glyph_item_iter_init_start(&step, run, text.bytes.c_str()); more;
         more = pango_glyph_item_iter_next_cluster(&step)) {
        ShapedCluster& cluster = clusters.emplace_back();
        cluster.firstCharacterIndex = text.indexOfByte[step.start_index];
        cluster.characterCount = text.indexOfByte[step.end_index] - cluster.firstCharacterIndex;
        cluster.rightToLeft = rightToLeft;

        // In a right-to-left run the iterator goes down through the glyphs and its end is still
        // exclusive: start 5 and end 3 mean glyphs 4 and 5. Adding one to both turns that into an
        // ascending range.
        const int begin = rightToLeft ? step.end_glyph + 1 : step.start_glyph;
        const int end = rightToLeft ? step.start_glyph + 1 : step.end_glyph;
        for (int index = begin; index < end; ++index) {
            const PangoGlyphInfo& glyph = run->glyphs->glyphs[index];
            // An empty glyph draws nothing but still adds its width below, so blank characters
            // keep their room.
            if (face && glyph.glyph != PANGO_GLYPH_EMPTY) {
                // The width summed so far is the pen's position within the cluster. Pango's y
                // points down, hence the minus.
                cluster.glyphs.push_back({.id = {FontLibrary::Get().NumberOf(face), glyph.glyph},
                                          .x = cluster.width + static_cast<float>(glyph.geometry.x_offset) * scale,
                                          .y = static_cast<float>(-glyph.geometry.y_offset) * scale});
            }
            cluster.width += static_cast<float>(glyph.geometry.width) * scale;
        }
    }
    // Turns text order into left to right. Only this run's clusters are reversed, as those of
    // earlier runs are already in place.
    if (rightToLeft) std::reverse(clusters.begin() + static_cast<ptrdiff_t>(first), clusters.end());
}

/// Fills the outline itself where there is one, because Cairo's glyph cache knows no positions between pixels.
/// Returns false for a glyph that is a picture.
bool FillOutline(cairo_t* cairo, PangoFont* face, PangoGlyphString* glyphs) {
    // The flag marks a character that no font holds. Pango draws a box for it, and there is no
    // outline to fill.
    if (glyphs->glyphs[0].glyph & PANGO_GLYPH_UNKNOWN_FLAG) return false;
    hb_face_t* tables = hb_font_get_face(pango_font_get_hb_font(face));
    // The table with colour bitmaps. A face without it gives an empty blob, which must be released
    // all the same.
    const Owned<hb_blob_t, hb_blob_destroy> pictures(hb_face_reference_table(tables, HB_TAG('C', 'B', 'D', 'T')));
    if (hb_blob_get_length(pictures.get()) > 0) return false;
    pango_cairo_glyph_string_path(cairo, face, glyphs);
    cairo_fill(cairo);
    return true;
}

// Cairo's pixels are native 32-bit words with alpha on top and colours multiplied by it, so each
// colour is divided by alpha again: red 64 at alpha 128 gives 64 * 255 / 128 = 127. Fully clear
// pixels become white, so that blending with a white neighbour does not darken a glyph's edge.
void ReadPixels(cairo_surface_t* surface, GlyphImage& image) {
    cairo_surface_flush(surface);
    image.pixels.reserve(static_cast<size_t>(image.width) * image.height * 4);
    const uint8_t* rows = cairo_image_surface_get_data(surface);
    for (ptrdiff_t y = 0; y < image.height; ++y) {
        // The stride is in bytes and may be longer than the row's pixels.
        const auto* row = reinterpret_cast<const uint32_t*>(rows + y * cairo_image_surface_get_stride(surface));
        for (int x = 0; x < image.width; ++x) {
            const uint32_t alpha = row[x] >> 24;
            for (const int shift : {16, 8, 0}) {
                image.pixels.push_back(alpha == 0 ? 255 : std::min(255u, (row[x] >> shift & 0xFF) * 255 / alpha));
            }
            image.pixels.push_back(alpha);
        }
    }
}

}  // namespace

std::vector<ShapedLine> Shaper::Shape(const StyledText& text, const ShapingOptions& options) {
    FontLibrary& library = FontLibrary::Get();
    ++library.shapeCount;

    const EncodedText encoded(text.characters);
    // At size 32, a glyph 65536 units wide comes out 32 wide.
    const float scale = options.size / SHAPING_UNITS_PER_EM;
    const Owned<PangoLayout, g_object_unref> layout(pango_layout_new(library.Context(options.rightToLeft)));
    // Otherwise Pango would take the direction from the text itself instead of from the context
    // chosen above.
    pango_layout_set_auto_dir(layout.get(), false);
    pango_layout_set_font_description(layout.get(), Describe(options.families, options.weight).get());
    pango_layout_set_text(layout.get(), encoded.bytes.data(), static_cast<int>(encoded.bytes.size()));
    SetAttributes(layout.get(), text, encoded);
    SetTabs(layout.get());
    if (options.wrapWidth < options.size * MAX_WRAP_EMS) {
        pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
        // Rounding up keeps a line that just fits from wrapping. A negative width is raised to 0,
        // because Pango reads -1 as no limit.
        pango_layout_set_width(layout.get(), static_cast<int>(std::ceil(std::max(options.wrapWidth, 0.0f) / scale)));
    }

    std::vector<ShapedLine> lines;
    // The lines belong to the layout, so everything needed is copied out while it lives.
    for (GSList* node = pango_layout_get_lines_readonly(layout.get()); node; node = node->next) {
        const auto* source = static_cast<PangoLayoutLine*>(node->data);
        ShapedLine& line = lines.emplace_back();
        line.firstCharacterIndex = encoded.indexOfByte[source->start_index];
        for (GSList* run = source->runs; run; run = run->next) {
            AppendClusters(static_cast<PangoGlyphItem*>(run->data), encoded, scale, line.clusters);
        }
    }
    return lines;
}

GlyphImage Shaper::Rasterize(GlyphId glyph, float pixelSize, float shift) {
    PangoFont* face = FontLibrary::Get().Face(glyph.face);
    PangoRectangle ink;
    pango_font_get_glyph_extents(face, glyph.index, &ink, nullptr);
    // A glyph without ink, such as a space, gives an image of size zero.
    if (ink.width <= 0 || ink.height <= 0) return {};

    // One clear pixel all round keeps neighbours in the atlas from bleeding in.
    const float scale = pixelSize / SHAPING_UNITS_PER_EM;
    const auto toPixels = [scale](int units) { return static_cast<float>(units) * scale; };
    GlyphImage image;
    // Ink is measured from the origin on the baseline, with y down. At 32 pixels a pixel is 2048
    // units, so ink from x 2048 to 22528 with a shift of 0.5 covers 1.5 to 11.5: left is 1 - 1 = 0
    // and width is 12 + 1 - 0 = 13.
    image.left = static_cast<int>(std::floor(toPixels(ink.x) + shift)) - 1;
    image.top = static_cast<int>(std::ceil(toPixels(-ink.y))) + 1;
    image.width = static_cast<int>(std::ceil(toPixels(ink.x + ink.width) + shift)) + 1 - image.left;
    image.height = static_cast<int>(std::ceil(toPixels(ink.y + ink.height))) + 1 + image.top;

    const Owned<cairo_surface_t, cairo_surface_destroy> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.width, image.height));
    const Owned<cairo_t, cairo_destroy> cairo(cairo_create(surface.get()));
    // A failed surface also puts the context made from it into an error state, so this one check
    // covers both.
    if (cairo_status(cairo.get()) != CAIRO_STATUS_SUCCESS) return {};
    // Comes before the scaling, so that the offset is in image pixels. It puts the glyph's origin
    // `top` rows down.
    cairo_translate(cairo.get(), static_cast<double>(shift) - image.left, image.top);
    // The face is loaded at SHAPING_SIZE: for 32 pixels everything is drawn at half size.
    cairo_scale(cairo.get(), pixelSize / SHAPING_SIZE, pixelSize / SHAPING_SIZE);
    cairo_set_source_rgb(cairo.get(), 1, 1, 1);

    PangoGlyphInfo info{.glyph = glyph.index, .geometry = {.width = ink.x + ink.width}};
    int cluster = 0;
    PangoGlyphString glyphs{.num_glyphs = 1, .glyphs = &info, .log_clusters = &cluster};
    if (!FillOutline(cairo.get(), face, &glyphs)) {
        pango_cairo_show_glyph_string(cairo.get(), face, &glyphs);
        // The box for a missing character is drawn in the white set above, so only pictures count
        // as coloured.
        image.colored = !(glyph.index & PANGO_GLYPH_UNKNOWN_FLAG);
    }
    ReadPixels(surface.get(), image);
    return image;
}

// Loads each family once and keeps its face for the life of the program. A failed load leaves null
// in the map, so the next call tries again.
bool Shaper::Covers(const std::vector<std::string>& families, char32_t character) {
    static auto& faces = *new std::map<std::string, PangoFont*>;
    return std::ranges::any_of(families, [character](const std::string& family) {
        PangoFont*& face = faces[family];
        if (!face) {
            face =
                pango_context_load_font(FontLibrary::Get().Context(false), Describe(family, PANGO_WEIGHT_NORMAL).get());
        }
        return face && pango_font_has_char(face, character);
    });
}

uint64_t Shaper::ShapeCount() {
    return FontLibrary::Get().shapeCount;
}

}  // namespace Velquor
