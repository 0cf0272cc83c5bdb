#include "engine/text/Font.h"

#include "engine/render/Material.h"
#include "engine/text/GlyphAtlas.h"

namespace Velquor {

VQ_REGISTER(Font);

namespace {

constexpr std::array LAST_RESORT = {"Noto Sans",      "Noto Sans Arabic", "Noto Sans Hebrew", "Noto Sans Devanagari",
                                    "Noto Sans Thai", "Noto Sans CJK JP"};
// Never among a text's families: Pango turns to it by itself, and listed there it would take over the digits.
constexpr const char* EMOJI_FAMILY = "Noto Color Emoji";

}  // namespace

Ref<Font> Font::Default() {
    static Ref<Font> latin;
    if (!latin) latin = Load<Font>("fonts/Latin");
    return latin;
}

void Font::Describe(Fields& fields) {
    VQ_REQUIRED(fields, name, family);
    VQ_FIELDS(fields, fallbacks);
}

void Font::SetFallbacks(std::vector<Ref<Font>> fonts) {
    fallbacks = std::move(fonts);
    OnFallbacksChanged.Raise();
}

const std::shared_ptr<Material>& Font::BaseMaterial() {
    if (!_material) {
        _material = std::make_shared<Material>(name);
        _material->SetMainTexture(&GlyphAtlas::Exact().GetTexture());
    }
    return _material;
}

bool Font::HasCharacter(char32_t character) const {
    return Shaper::Covers(Families(), character) || Shaper::Covers({EMOJI_FAMILY}, character);
}

std::vector<std::string> Font::Families() const {
    std::vector<std::string> families;
    const auto add = [&families](const std::string& candidate) {
        if (std::ranges::find(families, candidate) == families.end()) families.push_back(candidate);
    };
    // Latin letters and digits look the same in every language.
    add(Default()->family);
    add(family);
    for (const Ref<Font>& fallback : fallbacks) {
        if (fallback) add(fallback->family);
    }
    std::ranges::for_each(LAST_RESORT, add);
    return families;
}

}  // namespace Velquor
