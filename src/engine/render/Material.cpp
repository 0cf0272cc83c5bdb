/*
 * Reads materials from XML files and keeps each under its full name, so that later requests share
 * one object until shutdown. A file may build on a base, whose values it inherits and overwrites.
 * Names with a part inside a model are passed on to that model. At drawing time a view lays a
 * slot's property block over the shared material, which stays unchanged.
 */
#include "engine/render/Material.h"

#include "engine/Engine.h"
#include "engine/render/Texture.h"
#include "engine/render/model/Model.h"

namespace Velquor {
namespace {

constexpr std::string_view COPY_SUFFIX = " (Instance)";
// Depths 0 to 8 are read, so a chain of nine files loads and a tenth fails. This is also what ends
// a circle of bases.
constexpr int MAX_BASE_DEPTH = 8;

std::map<std::string, MaterialPtr, std::less<>> loaded;
const FrameHook UNLOAD(FramePhase::Shutdown, [] { loaded.clear(); });

template <class T>
T Parse(std::string_view text, const XmlElement& element) {
    T value{};
    ReadField(value, FieldSource(text, element));
    return value;
}

/// The end of a property's name tells its kind.
void ReadProperty(Material& material, const XmlElement::Attribute& property, const XmlElement& element) {
    const auto& [name, text] = property;
    if (name.ends_with("Color")) {
        material.SetColor(name, Parse<Color>(text, element));
    } else if (name.ends_with("Tex") || name.ends_with("Map")) {
        const auto texture = Parse<Ref<Texture>>(text, element);
        if (texture) texture->SetOptions({.repeat = true});
        material.SetTexture(name, texture);
    } else {
        material.SetFloat(name, Parse<float>(text, element));
    }
}

Material ReadMaterial(std::string_view name, int depth) {
    const XmlElement element = XmlElement::Load(fmt::format("{}.xml", name));
    if (element.name != "Material" || !element.children.empty()) element.Fail("expected one <Material/>");
    if (depth > MAX_BASE_DEPTH) element.Fail("the material is its own base");

    Material material("");
    // The base has to be read first, since this assignment replaces the whole material; the file's
    // own attributes then overwrite what they name.
    if (const std::string* base = element.Find("base")) material = ReadMaterial(*base, depth + 1);
    std::vector<std::string> keywords;
    Fields fields;

    fields.Add("shader, blend, doubleSided, keywords", material.shader, material.blend, material.doubleSided, keywords);
    for (const auto& attribute : element.attributes) {
        if (attribute.name.starts_with('_')) {
            ReadProperty(material, attribute, element);
        } else if (attribute.name != "base") {
            fields.Set(attribute.name, FieldSource(attribute.value, element));
        }
    }
    // Adds to the keywords of the base; a file cannot switch an inherited one off.
    for (const std::string& keyword : keywords) material.SetKeyword(keyword, true);
    return material;
}

uint8_t Darkened(uint8_t base, uint8_t detail, uint8_t alpha) {
    // The detail's alpha sets how far it darkens: base 200 under detail 128 gives 100 at alpha
    // 255, and stays 200 at alpha 0.
    return static_cast<uint8_t>(std::lround(base * Lerp(1.0f, detail / 255.0f, alpha / 255.0f)));
}

}  // namespace

void PropertyBlock::SetTexture(std::string_view name, Ref<Texture> value) {
    Set(name, value);
}

void PropertyBlock::Set(std::string_view name, Value value) {
    // Replaces a value of another kind too: after a float is set over a colour, `GetColor` returns
    // its fallback.
    _values.insert_or_assign(std::string(name), value);
}

MaterialPtr Material::LoadAsset(std::string_view name) {
    if (const auto [file, part] = Model::SplitName(name); !part.empty()) return Model::Load(file)->MaterialNamed(part);

    if (const auto found = loaded.find(name); found != loaded.end()) return found->second;
    auto material = std::make_shared<Material>(ReadMaterial(name, 0));
    // "materials/Glass" becomes "Glass". Without a slash, `rfind` gives `npos`, which wraps to 0
    // when 1 is added, so the whole name is kept.
    material->_name = name.substr(name.rfind('/') + 1);
    // Stored only once reading has succeeded, so a file that failed is read again at the next
    // request.
    return loaded[std::string(name)] = material;
}

const MaterialPtr& Material::Default() {
    static const MaterialPtr material = std::make_shared<Material>("Default");
    return material;
}

MaterialPtr Material::Copy() const {
    auto copy = std::make_shared<Material>(*this);
    // The suffix is added once, so a copy of a copy keeps the same name.
    if (!_name.ends_with(COPY_SUFFIX)) copy->_name += COPY_SUFFIX;
    return copy;
}

void Material::SetKeyword(std::string_view keyword, bool enabled) {
    if (enabled) {
        _keywords.emplace(keyword);
    } else {
        _keywords.erase(std::string(keyword));
    }
}

std::unique_ptr<Texture> Material::Blit() const {
    const Ref<Texture> base = GetTexture("_BaseTex");
    if (shader != Shader::DetailBlend || !base) return nullptr;

    Bitmap result = base->Pixels();
    if (const Ref<Texture> detail = GetTexture("_DetailTex")) {
        // The two pictures are walked pixel by pixel in step, so the detail must first have the
        // size of the base.
        const Bitmap fitted = detail->Pixels().Resized(result.Width(), result.Height());
        std::ranges::transform(result.Pixels(), fitted.Pixels(), result.Pixels().begin(), [](Pixel under, Pixel over) {
            return Pixel{Darkened(under.r, over.r, over.a), Darkened(under.g, over.g, over.a),
                         Darkened(under.b, over.b, over.a), under.a};
        });
    }
    return std::make_unique<Texture>(std::move(result), base->Options());
}

Color MaterialView::GetColor(std::string_view name, Color unset) const {
    // The shared value serves as the block's fallback, so an override that is absent or of another
    // kind lets the material's own value through.
    const Color shared = material->GetColor(name, unset);
    return overrides ? overrides->GetColor(name, shared) : shared;
}

float MaterialView::GetFloat(std::string_view name, float unset) const {
    const float shared = material->GetFloat(name, unset);
    return overrides ? overrides->GetFloat(name, shared) : shared;
}

Ref<Texture> MaterialView::GetTexture(std::string_view name) const {
    const Ref<Texture> shared = material->GetTexture(name);
    return overrides ? overrides->GetTexture(name, shared) : shared;
}

bool MaterialView::IsVisible() const {
    // Alpha counts only for blended materials, and an overridden colour decides it; an opaque one
    // with alpha 0 is still drawn.
    return material && (!material->IsBlended() || GetColor("_Color", Color::White()).a > 0);
}

bool MaterialView::operator==(const MaterialView& other) const {
    if (material != other.material) return false;
    // Two blocks are compared by content. If either is missing, the pointers match only when both
    // are null.
    return overrides && other.overrides ? *overrides == *other.overrides : overrides == other.overrides;
}

}  // namespace Velquor
