#pragma once

#include "engine/Engine.h"

namespace Velquor {

class Material;

/// A named font family with an ordered list of fallbacks: a data asset, such as "fonts/Arabic".
///
/// Behind the fallbacks stands a last resort for every script, so any font can show any text. What a font decides is
/// which family comes first, for example whether a Han character takes its Japanese or its Chinese shape.
class Font : public DataAsset {
public:
    /// Some font's fallback list changed.
    static inline Event<> OnFallbacksChanged;

    /// The Latin font.
    static Ref<Font> Default();

    const std::string& Name() const { return name; }
    const std::vector<Ref<Font>>& Fallbacks() const { return fallbacks; }
    void SetFallbacks(std::vector<Ref<Font>> fonts);

    /// Its "_MainTex" is the glyph atlas, which all fonts share.
    const std::shared_ptr<Material>& BaseMaterial();

    /// Searches the fallbacks and the last resort too.
    bool HasCharacter(char32_t character) const;
    /// All families in the order in which they are searched.
    std::vector<std::string> Families() const;

private:
    void Describe(Fields& fields) override;

    std::string name;
    std::string family;
    std::vector<Ref<Font>> fallbacks;
    std::shared_ptr<Material> _material;
};

}  // namespace Velquor
