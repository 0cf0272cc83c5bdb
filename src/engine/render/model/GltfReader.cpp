/*
 * Turns the bytes of a binary glTF file into a `Model`, mirrored along x to suit the engine's
 * handedness. Materials are read first because nodes refer to them, then nodes with their meshes,
 * and clips last because the width of a weight track depends on its node's blend shapes. Accessors
 * pass through a table of floats, where offsets, counts and values are checked before other code
 * uses them. A fault is thrown as an exception from wherever it is found and leaves as an
 * `AssetError` that names the model.
 */
#include "engine/render/model/GltfReader.h"

#include <meshoptimizer.h>
#include <tiny_gltf.h>

#include <cstring>
#include <glm/gtc/color_space.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <glm/gtx/matrix_decompose.hpp>
#include <numeric>

#include "engine/core/AssetFiles.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Texture.h"

namespace Velquor {
namespace {

// Positions, normals and translations are multiplied by this. Rotations and bind poses need their
// own treatment to match, so a change here must be carried into `ReadPose` as well.
constexpr Vec3 MIRROR(-1, 1, 1);
// The file gives blend shape weights as 0..1, the engine takes 0..100.
constexpr float FULL_WEIGHT = 100;
// Besides bounding memory, this keeps indices exact: they travel as floats, which hold whole
// numbers exactly up to 2^24, and this limit is 2^22.
constexpr size_t MAX_ACCESSOR_COUNT = 1 << 22;
/// Exporters leave rounding noise on vertices that a blend shape does not move.
constexpr float MIN_POSITION_OFFSET = 1e-5f;
constexpr float MIN_NORMAL_OFFSET = 5e-3f;

void Require(bool condition, const char* fault) {
    if (!condition) throw std::runtime_error(fault);
}

// The parser marks an absent reference with -1, which is refused here too, so optional references
// must be tested before the call. Some callers drop the result and use only the check.
template <class Items>
auto& Item(Items& items, int index) {
    Require(index >= 0 && static_cast<size_t>(index) < items.size(), "an index points outside its list");
    return items[index];
}

template <class T>
double LoadNumber(const unsigned char* bytes, bool normalized) {
    T value;
    // Copied, not cast, because the bytes need not be aligned for `T`.
    std::memcpy(&value, bytes, sizeof value);
    if (!normalized || std::is_floating_point_v<T>) return value;
    // Signed types reach one step further below zero than above: -128 / 127 is about -1.008 and is
    // raised to -1. An unsigned byte of 255 gives 1.
    return std::max(static_cast<double>(value) / std::numeric_limits<T>::max(), -1.0);
}

double LoadNumber(const unsigned char* bytes, int type, bool normalized) {
    switch (type) {
        case TINYGLTF_COMPONENT_TYPE_BYTE: return LoadNumber<int8_t>(bytes, normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return LoadNumber<uint8_t>(bytes, normalized);
        case TINYGLTF_COMPONENT_TYPE_SHORT: return LoadNumber<int16_t>(bytes, normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return LoadNumber<uint16_t>(bytes, normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return LoadNumber<uint32_t>(bytes, normalized);
        case TINYGLTF_COMPONENT_TYPE_FLOAT: return LoadNumber<float>(bytes, normalized);
        default: throw std::runtime_error("an accessor has an unknown component type");
    }
}

/// An accessor's numbers, `width` to a row.
struct Table {
    size_t width = 1;
    std::vector<float> numbers;

    size_t Rows() const { return numbers.size() / width; }

    /// Missing columns read as 1, which is what a colour without alpha needs.
    Vec4 Row(size_t row) const {
        // Attributes are read by the row of a vertex, so a list shorter than the positions fails
        // here. Surplus rows are ignored.
        Require(row < Rows(), "an attribute is too short");
        Vec4 value(1);
        std::copy_n(&numbers[row * width], std::min<size_t>(width, 4), &value.x);
        return value;
    }
};

uint32_t ToIndex(float number) {
    // Written so that NaN fails as well. A fraction that passes is cut off by the cast.
    Require(number >= 0 && number < MAX_ACCESSOR_COUNT, "an index is out of range");
    return static_cast<uint32_t>(number);
}

Color FromLinear(const std::vector<double>& channels) {
    Vec4 linear(0, 0, 0, 1);
    // Three channels, as in an emissive colour, leave alpha at 1. Alpha is not a light level, so
    // it skips the conversion to sRGB below.
    std::copy_n(channels.begin(), std::min<size_t>(channels.size(), 4), &linear.x);
    const Vec3 display = glm::convertLinearToSRGB(Vec3(linear));
    return {display.r, display.g, display.b, linear.a};
}

void ComputeNormals(MeshData& mesh, size_t firstVertex, std::span<const uint32_t> triangles) {
    // The triangles must already count from the start of the mesh, and none may use a vertex
    // before `firstVertex`, or the subtraction below would wrap around.
    std::vector<Vec3> sums(mesh.vertices.size() - firstVertex, Vec3(0));
    for (size_t i = 0; i < triangles.size(); i += 3) {
        const auto corner = [&](int n) { return mesh.vertices[triangles[i + n]].position; };
        // The length of the cross product is twice the triangle's area, so large triangles weigh
        // more in the normal of a shared vertex.
        const Vec3 normal = glm::cross(corner(1) - corner(0), corner(2) - corner(0));
        for (uint32_t vertex : triangles.subspan(i, 3)) sums[vertex - firstVertex] += normal;
    }
    for (size_t i = 0; i < sums.size(); ++i) {
        // Vertices without a triangle, or with only flat ones, have a zero sum. Normalising that
        // would give NaN, so they keep the normal they had.
        if (sums[i] != Vec3(0)) mesh.vertices[firstVertex + i].normal = glm::normalize(sums[i]);
    }
}

void ReadPose(const tinygltf::Node& source, ModelNode& node) {
    // A matrix is split into position, rotation and scale; skew and perspective are dropped.
    // Separate values, where given, override its parts.
    if (source.matrix.size() == 16) {
        Vec3 skew;
        Vec4 perspective;
        const Mat4 matrix(glm::make_mat4(source.matrix.data()));
        glm::decompose(matrix, node.scale, node.rotation, node.position, skew, perspective);
    }
    if (source.translation.size() == 3) node.position = glm::make_vec3(source.translation.data());
    if (source.scale.size() == 3) node.scale = glm::make_vec3(source.scale.data());
    // The file stores x, y, z, w, while the constructor takes w first.
    if (const auto& q = source.rotation; q.size() == 4) node.rotation = glm::dquat(q[3], q[0], q[1], q[2]);
    node.position *= MIRROR;
    // Mirroring along x keeps the part of a turn about x and reverses the other two: 90 degrees
    // about Y become -90. Scale has no direction and stays as it is.
    node.rotation = Quat(node.rotation.w, node.rotation.x, -node.rotation.y, -node.rotation.z);
}

/// The factors that take the numbers of a track into the engine's space and units.
Vec4 TrackFactors(ModelTrack::Property property) {
    switch (property) {
        case ModelTrack::Property::Position: return {MIRROR, 1};
        // Gives (1, -1, -1, 1) for x, y, z, w in the file's order, the same change of signs as in
        // `ReadPose`. The two must agree, or animated nodes would turn differently from resting
        // ones.
        case ModelTrack::Property::Rotation: return {-MIRROR, 1};
        case ModelTrack::Property::Scale: return Vec4(1);
        case ModelTrack::Property::BlendShapeWeights: return Vec4(FULL_WEIGHT);
    }
    return Vec4(1);
}

/// Keeps an image's file bytes, for `Bitmap` to decode.
bool KeepImageBytes(tinygltf::Image* image, int, std::string*, std::string*, int, int, const unsigned char* bytes,
                    int size, void*) {
    // An image inside a buffer view is read from there later, so only others need a copy.
    // Returning true lets parsing go on without decoding; a broken picture shows up only when a
    // material asks for it.
    if (image->bufferView < 0) image->image.assign(bytes, bytes + size);
    return true;
}

tinygltf::Model Parse(std::string_view bytes) {
    tinygltf::TinyGLTF parser;
    parser.SetImageLoader(KeepImageBytes, nullptr);
    // Each request for a file is answered as if it did not exist, so a model must carry its
    // buffers and images in its own bytes.
    parser.SetFsCallbacks({.FileExists = [](const std::string&, void*) { return false; },
                           .ExpandFilePath = [](const std::string& path, void*) { return path; },
                           .ReadWholeFile = [](auto*, auto*, const auto&, void*) { return false; }});
    tinygltf::Model file;
    std::string error;
    std::string warning;
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    if (!parser.LoadBinaryFromMemory(&file, &error, &warning, data, bytes.size())) throw std::runtime_error(error);
    return file;
}

/// A model's pictures, made for it alone.
struct OwnedTextures {
    std::vector<Ref<Texture>> textures;

    OwnedTextures() = default;
    // A copy would destroy the same textures a second time.
    OwnedTextures(const OwnedTextures&) = delete;
    OwnedTextures& operator=(const OwnedTextures&) = delete;
    // Runs when the last holder lets go: each material read from the file holds this object, and
    // so does the reader while it works. If reading fails halfway, the textures made so far are
    // destroyed as well.
    ~OwnedTextures() {
        for (const Ref<Texture>& texture : textures) {
            if (texture) texture->Destroy();
        }
    }
};

class Reader {
public:
    explicit Reader(std::string_view bytes) : _file(Parse(bytes)) {}

    Model Read() {
        for (const auto& material : _file.materials) _model.materials.push_back(ReadMaterial(material));
        for (const auto& node : _file.nodes) _model.nodes.push_back(ReadNode(node));
        FindRoots();
        for (const auto& animation : _file.animations) _model.clips.push_back(ReadClip(animation));
        // The model is moved out, so a reader can be used only once.
        return std::move(_model);
    }

private:
    std::span<const unsigned char> ViewBytes(int index) const {
        const auto& view = Item(_file.bufferViews, index);
        const auto& buffer = Item(_file.buffers, view.buffer).data;
        // Compared by subtraction because the sum of offset and length could overflow. With 100
        // bytes and an offset of 60, up to 40 pass.
        Require(view.byteOffset <= buffer.size() && view.byteLength <= buffer.size() - view.byteOffset,
                "a view lies outside its buffer");
        return std::span(buffer).subspan(view.byteOffset, view.byteLength);
    }

    Table ReadView(int view, size_t offset, size_t rows, size_t width, int type, bool normalized) const {
        const auto bytes = ViewBytes(view);
        const int size = tinygltf::GetComponentSizeInBytes(type);
        Require(size > 0 && rows <= MAX_ACCESSOR_COUNT && offset <= bytes.size(), "an accessor is malformed");
        // A stride of 0 means tightly packed rows, so the size of a row takes its place: 12 bytes
        // for three floats.
        const size_t stride = std::max(_file.bufferViews[view].byteStride, size * width);
        // The last row needs only its own bytes, not a full stride: three rows of 12 bytes at
        // stride 32 end at 76, not 96. Testing for no rows first keeps `rows - 1` from wrapping.
        Require(rows == 0 || offset + (rows - 1) * stride + size * width <= bytes.size(),
                "an accessor lies outside its view");

        Table table{width, std::vector<float>(rows * width)};
        for (size_t i = 0; i < table.numbers.size(); ++i) {
            // `i / width` is the row and `i % width` the column. With width 3, stride 32 and
            // floats, number 7 is row 2, column 1, and lies 68 bytes after the offset.
            table.numbers[i] = LoadNumber(&bytes[offset + i / width * stride + i % width * size], type, normalized);
            // Refused once here, so that code further on need not expect NaN or infinity in
            // positions, times or weights.
            Require(std::isfinite(table.numbers[i]), "a number is not finite");
        }
        return table;
    }

    Table ReadAccessor(int index) const {
        const auto& accessor = Item(_file.accessors, index);
        const int width = tinygltf::GetNumComponentsInType(accessor.type);
        Require(width > 0 && accessor.count <= MAX_ACCESSOR_COUNT, "an accessor is malformed");
        const auto read = [&](int view, size_t offset, size_t rows) {
            return ReadView(view, offset, rows, width, accessor.componentType, accessor.normalized);
        };
        // Without a view the accessor is all zeros, which sparse rows may then overwrite.
        Table table = accessor.bufferView >= 0
                          ? read(accessor.bufferView, accessor.byteOffset, accessor.count)
                          : Table{static_cast<size_t>(width), std::vector<float>(accessor.count * width)};
        if (!accessor.sparse.isSparse) return table;

        const auto& sparse = accessor.sparse;
        const Table rows = ReadView(sparse.indices.bufferView, sparse.indices.byteOffset, sparse.count, 1,
                                    sparse.indices.componentType, false);
        // The values share the accessor's own type and width, while the row numbers above are
        // plain integers. If a row is named twice, the later value stays.
        const Table values = read(sparse.values.bufferView, sparse.values.byteOffset, sparse.count);
        for (size_t i = 0; i < rows.Rows(); ++i) {
            const size_t row = ToIndex(rows.numbers[i]);
            Require(row < table.Rows(), "a sparse accessor points outside itself");
            std::copy_n(&values.numbers[i * width], width, &table.numbers[row * width]);
        }
        return table;
    }

    // Empty only when the attribute is not listed. One that is listed but faulty throws.
    std::optional<Table> ReadAttribute(const std::map<std::string, int>& attributes, const std::string& name) const {
        const auto found = attributes.find(name);
        return found == attributes.end() ? std::nullopt : std::optional(ReadAccessor(found->second));
    }

    Ref<Texture> ReadTexture(int index) {
        const int source = Item(_file.textures, index).source;
        // Keyed by image, not by texture, so that a picture used in several places is decoded and
        // uploaded once.
        if (const auto found = _textures.find(source); found != _textures.end()) return found->second;
        const auto& image = Item(_file.images, source);
        const auto bytes = image.bufferView >= 0 ? ViewBytes(image.bufferView) : std::span(image.image);
        Bitmap pixels = Bitmap::Decode({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
        const int sampler = _file.textures[index].sampler;
        // Without a sampler, glTF asks for repetition. Mirrored repetition counts as plain
        // repetition, and only the horizontal setting is looked at.
        const bool repeat = sampler < 0 || Item(_file.samplers, sampler).wrapS != TINYGLTF_TEXTURE_WRAP_CLAMP_TO_EDGE;
        const Ref<Texture> texture = Texture::Create(std::move(pixels), {.repeat = repeat});
        // Handed over before anything else can fail, so that the texture is destroyed along with
        // the others.
        _owned->textures.push_back(texture);
        return _textures[source] = texture;
    }

    MaterialPtr ReadMaterial(const tinygltf::Material& source) {
        const std::string replacement = "materials/" + source.name;
        // An asset of the same name takes the place of the whole material: for "Wood" that is
        // materials/Wood.xml. Nothing else of the source is read, so its pictures are not loaded
        // on its account.
        if (AssetFiles::Find(replacement + ".xml")) return Material::LoadAsset(replacement);

        const auto& surface = source.pbrMetallicRoughness;
        auto material = std::make_shared<Material>(source.name);
        // Ties the textures to the material, which may outlive both the reader and the model.
        material->keptAlong.held = _owned;
        material->SetMainColor(FromLinear(surface.baseColorFactor));
        material->SetColor("_EmissionColor", FromLinear(source.emissiveFactor));
        // The file gives roughness, the opposite of glossiness: 0.25 becomes 0.75.
        material->SetFloat("_Glossiness", 1 - surface.roughnessFactor);
        if (surface.baseColorTexture.index >= 0) material->SetMainTexture(ReadTexture(surface.baseColorTexture.index));
        if (source.emissiveTexture.index >= 0) {
            material->SetTexture("_EmissionMap", ReadTexture(source.emissiveTexture.index));
        }
        if (const auto found = source.extensions.find("KHR_materials_emissive_strength");
            found != source.extensions.end() && found->second.Has("emissiveStrength")) {
            material->SetFloat("_EmissionStrength", found->second.Get("emissiveStrength").GetNumberAsDouble());
        }
        if (source.extensions.contains("KHR_materials_unlit")) material->shader = Shader::Unlit;
        if (source.alphaMode == "BLEND") material->blend = BlendMode::Transparent;
        // The cutoff has a meaning only in this mode. An opaque material keeps the blend mode it
        // was created with.
        if (source.alphaMode == "MASK") {
            material->blend = BlendMode::Cutout;
            material->SetFloat("_Cutoff", source.alphaCutoff);
        }
        material->doubleSided = source.doubleSided;
        return material;
    }

    void ReadVertices(const tinygltf::Primitive& primitive, MeshData& mesh) const {
        const auto positions = ReadAttribute(primitive.attributes, "POSITION");
        const auto normals = ReadAttribute(primitive.attributes, "NORMAL");
        const auto uvs = ReadAttribute(primitive.attributes, "TEXCOORD_0");
        const auto colors = ReadAttribute(primitive.attributes, "COLOR_0");
        Require(positions.has_value(), "a mesh has no positions");
        mesh.vertices.reserve(mesh.vertices.size() + positions->Rows());
        // The positions decide how many vertices there are; the other attributes follow row by
        // row. One that is absent leaves the default of `MeshVertex`.
        for (size_t i = 0; i < positions->Rows(); ++i) {
            MeshVertex& vertex = mesh.vertices.emplace_back(MeshVertex{Vec3(positions->Row(i)) * MIRROR});
            if (normals) vertex.normal = Vec3(normals->Row(i)) * MIRROR;
            if (uvs) vertex.uv = uvs->Row(i);
            if (colors) vertex.color = colors->Row(i);
        }
    }

    void ReadTriangles(const tinygltf::Primitive& primitive, uint32_t firstVertex, MeshData& mesh) const {
        const size_t vertexCount = mesh.vertices.size() - firstVertex;
        std::vector<uint32_t> triangles;
        if (primitive.indices >= 0) {
            // These numbers still count from the primitive's own first vertex, as do those made
            // below for a primitive without indices, where each three vertices in turn form a
            // triangle.
            for (float index : ReadAccessor(primitive.indices).numbers) triangles.push_back(ToIndex(index));
        } else {
            triangles.resize(vertexCount);
            std::iota(triangles.begin(), triangles.end(), 0);
        }
        Require(triangles.size() % 3 == 0, "a mesh has an incomplete triangle");
        // Checked against this primitive's vertices alone, before the numbers are shifted to their
        // place in the mesh.
        for (uint32_t index : triangles) Require(index < vertexCount, "a triangle points outside its vertices");

        // Each primitive gets a slot, even an empty one, because `ReadNode` lists one material for
        // each primitive in the same order.
        mesh.subMeshes.push_back({static_cast<uint32_t>(mesh.indices.size()), static_cast<uint32_t>(triangles.size())});
        mesh.AppendTriangles(triangles, firstVertex, true);
        // Taken after the triangles are appended, since growing the list may move it. The
        // optimiser may work in place; it reorders triangles but renumbers no vertices, so weights
        // and blend shapes read afterwards still match by row.
        uint32_t* added = mesh.indices.data() + mesh.subMeshes.back().firstIndex;
        meshopt_optimizeVertexCache(added, added, triangles.size(), mesh.vertices.size());
        if (!primitive.attributes.contains("NORMAL")) {
            // Comes last because it needs mirrored positions and the final triangles. Vertices
            // shared between triangles come out smooth.
            ComputeNormals(mesh, firstVertex, mesh.IndicesOf(mesh.subMeshes.size() - 1));
        }
    }

    void ReadJointWeights(const tinygltf::Primitive& primitive, MeshData& mesh) const {
        const auto joints = ReadAttribute(primitive.attributes, "JOINTS_0");
        const auto weights = ReadAttribute(primitive.attributes, "WEIGHTS_0");
        Require(joints && weights, "a skinned mesh has no weights");
        // Fills the skin up to the number of vertices, so it must run after `ReadVertices` and
        // once for each primitive. Rows start at 0 each time because attributes belong to the
        // primitive.
        for (size_t row = 0; mesh.skin.size() < mesh.vertices.size(); ++row) {
            JointWeights& vertex = mesh.skin.emplace_back();
            for (int i = 0; i < 4; ++i) {
                const uint32_t joint = ToIndex(joints->Row(row)[i]);
                // Bind poses number one to a joint, so they serve as the count. Joints with no
                // weight are checked too.
                Require(joint < mesh.bindPoses.size(), "a vertex names a joint that its skin lacks");
                vertex.joints[i] = static_cast<uint8_t>(joint);
            }
            const float total = glm::dot(weights->Row(row), Vec4(1));
            // Scaled to a sum of 1: weights of 0.5, 0.25, 0.25 and 0.25 add up to 1.25 and become
            // 0.4, 0.2, 0.2 and 0.2. A sum of zero would divide by zero, so the default weights
            // stay.
            if (total > 0) vertex.weights = weights->Row(row) / total;
        }
    }

    void ReadBlendShapes(const tinygltf::Primitive& primitive, uint32_t firstVertex, MeshData& mesh) const {
        // Primitives share shapes by position in the list. The list grows to the longest one seen
        // and never shrinks, so that offsets from earlier primitives are kept.
        mesh.blendShapes.resize(std::max(mesh.blendShapes.size(), primitive.targets.size()));
        for (size_t shape = 0; shape < primitive.targets.size(); ++shape) {
            const auto positions = ReadAttribute(primitive.targets[shape], "POSITION");
            const auto normals = ReadAttribute(primitive.targets[shape], "NORMAL");
            for (uint32_t vertex = firstVertex; vertex < mesh.vertices.size(); ++vertex) {
                const Vec3 position = positions ? Vec3(positions->Row(vertex - firstVertex)) * MIRROR : Vec3(0);
                const Vec3 normal = normals ? Vec3(normals->Row(vertex - firstVertex)) * MIRROR : Vec3(0);
                // Dropped only when both are tiny: a vertex that stays in place but turns its
                // normal is kept. This keeps the list down to the vertices a shape really changes.
                if (glm::length(position) < MIN_POSITION_OFFSET && glm::length(normal) < MIN_NORMAL_OFFSET) continue;
                mesh.blendShapes[shape].offsets.push_back({vertex, position, normal});
            }
        }
    }

    std::vector<Mat4> ReadBindPoses(const tinygltf::Skin& skin) const {
        std::vector<Mat4> poses(skin.joints.size(), Mat4(1));
        // Without matrices, glTF takes each bind pose to be the identity.
        if (skin.inverseBindMatrices < 0) return poses;
        const Table matrices = ReadAccessor(skin.inverseBindMatrices);
        Require(matrices.width == 16 && matrices.Rows() >= poses.size(), "a skin lacks bind poses");
        // Mirroring on both sides makes the pose take a mirrored vertex to the mirror image of its
        // old result. The mirror is its own inverse, so the same matrix serves on both sides.
        const Mat4 mirror = glm::scale(Mat4(1), MIRROR);
        for (size_t i = 0; i < poses.size(); ++i)
            poses[i] = mirror * glm::make_mat4(&matrices.numbers[i * 16]) * mirror;
        return poses;
    }

    MeshPtr ReadMesh(const tinygltf::Mesh& source, int skin) const {
        MeshData mesh{.name = source.name};
        // Must come before the primitives, since `ReadJointWeights` checks joints against the
        // number of poses.
        if (skin >= 0) mesh.bindPoses = ReadBindPoses(Item(_file.skins, skin));
        for (const auto& primitive : source.primitives) {
            Require(primitive.mode == TINYGLTF_MODE_TRIANGLES, "a mesh is not made of triangles");
            const auto firstVertex = static_cast<uint32_t>(mesh.vertices.size());
            ReadVertices(primitive, mesh);
            ReadTriangles(primitive, firstVertex, mesh);
            if (skin >= 0) ReadJointWeights(primitive, mesh);
            ReadBlendShapes(primitive, firstVertex, mesh);
        }
        if (source.extras.Has("targetNames")) {
            const auto& names = source.extras.Get("targetNames");
            // The names are an optional extra. A shorter list leaves the remaining shapes unnamed,
            // and surplus names are ignored.
            for (size_t i = 0; i < std::min(names.ArrayLen(), mesh.blendShapes.size()); ++i) {
                mesh.blendShapes[i].name = names.Get(i).Get<std::string>();
            }
        }
        return Mesh::Create(std::move(mesh));
    }

    ModelNode ReadNode(const tinygltf::Node& source) {
        ModelNode node{.name = source.name, .children = source.children};
        ReadPose(source, node);
        if (source.mesh < 0) return node;

        const auto& mesh = Item(_file.meshes, source.mesh);
        // The skin is part of the key because its bind poses are stored in the mesh. Nodes with
        // the same pair share one mesh; the same mesh under another skin is read again.
        MeshPtr& shared = _meshes[{source.mesh, source.skin}];
        if (!shared) shared = ReadMesh(mesh, source.skin);
        node.mesh = shared;
        for (const auto& primitive : mesh.primitives) {
            // `Item` looks into the materials already converted, which is why `Read` handles those
            // first.
            node.materials.push_back(primitive.material < 0 ? Material::Default()
                                                            : Item(_model.materials, primitive.material));
        }
        // Needs no check of its own: `ReadMesh` has refused a skin out of range when this pair was
        // first read.
        if (source.skin >= 0) node.joints = _file.skins[source.skin].joints;
        // Called only for its check, so that a joint always names an existing node.
        for (int joint : node.joints) Item(_file.nodes, joint);
        // Weights on the node take precedence over those of its mesh.
        for (double weight : source.weights.empty() ? mesh.weights : source.weights) {
            node.blendShapeWeights.push_back(weight * FULL_WEIGHT);
        }
        // Pads with zeros or trims to one weight for each shape, a count that `TrackWidth` relies
        // on.
        node.blendShapeWeights.resize(node.mesh->Data().blendShapes.size());
        return node;
    }

    /// With one parent at most to a node, no loop can be reached from a root.
    void FindRoots() {
        std::vector<int> parentCounts(_model.nodes.size());
        for (const ModelNode& node : _model.nodes) {
            // A node listed twice by the same parent is refused as well. Counting all children
            // first lets a parent come after its child in the file.
            for (int child : node.children) Require(++Item(parentCounts, child) == 1, "a node has two parents");
        }
        for (size_t node = 0; node < parentCounts.size(); ++node) {
            if (parentCounts[node] == 0) _model.roots.push_back(static_cast<int>(node));
        }
    }

    // How many numbers one key holds. A node without blend shapes gives 0 for a weight track,
    // which `ReadKeys` refuses.
    size_t TrackWidth(const ModelTrack& track) const {
        if (track.property == ModelTrack::Property::Rotation) return 4;
        if (track.property != ModelTrack::Property::BlendShapeWeights) return 3;
        return _model.nodes[track.node].blendShapeWeights.size();
    }

    /// A spline keeps its keys and loses its tangents.
    void ReadKeys(const tinygltf::AnimationSampler& sampler, ModelTrack& track) const {
        // Linear and spline tracks are both treated as not stepped.
        track.stepped = sampler.interpolation == "STEP";
        track.times = ReadAccessor(sampler.input).numbers;
        // Equal neighbouring times are allowed. `ReadClip` takes the last time as the end of the
        // track, so the list must be sorted and not empty.
        Require(!track.times.empty() && std::ranges::is_sorted(track.times), "a clip's times are out of order");

        const size_t width = TrackWidth(track);
        const size_t rowsPerKey = sampler.interpolation == "CUBICSPLINE" ? 3 : 1;
        // Taken as a flat list, because weights come one to a row while rotations come four to a
        // row. Only the total has to match.
        const std::vector<float> numbers = ReadAccessor(sampler.output).numbers;
        Require(width > 0 && numbers.size() == track.times.size() * rowsPerKey * width, "a clip lacks values");
        const Vec4 factors = TrackFactors(track.property);
        for (size_t key = 0; key < track.times.size(); ++key) {
            // A spline stores an incoming tangent, the value and an outgoing tangent for each key,
            // so the middle row is taken. For key 2 of a rotation that is (2 * 3 + 1) * 4 = 28;
            // without tangents it is 2 * 4 = 8.
            const size_t first = (key * rowsPerKey + rowsPerKey / 2) * width;
            // A weight track may be wider than four, so the factors repeat; they are all equal in
            // that case.
            for (size_t i = 0; i < width; ++i) track.values.push_back(numbers[first + i] * factors[i % 4]);
        }
    }

    ModelClip ReadClip(const tinygltf::Animation& animation) const {
        static const std::map<std::string, ModelTrack::Property> PROPERTIES = {
            {"translation", ModelTrack::Property::Position},
            {"rotation", ModelTrack::Property::Rotation},
            {"scale", ModelTrack::Property::Scale},
            {"weights", ModelTrack::Property::BlendShapeWeights}};

        ModelClip clip{.name = animation.name};
        for (const auto& channel : animation.channels) {
            const auto property = PROPERTIES.find(channel.target_path);
            // Channels that animate something else are skipped before their node is checked, since
            // they need not name one.
            if (property == PROPERTIES.end()) continue;
            // Must precede `ReadKeys`, where `TrackWidth` uses the node's number unchecked.
            Item(_model.nodes, channel.target_node);
            ModelTrack track{.node = channel.target_node, .property = property->second};
            ReadKeys(Item(animation.samplers, channel.sampler), track);
            // A clip lasts until the latest key of its tracks.
            clip.duration = std::max(clip.duration, track.times.back());
            clip.tracks.push_back(std::move(track));
        }
        return clip;
    }

    const tinygltf::Model _file;
    Model _model;
    std::map<std::pair<int, int>, MeshPtr> _meshes;
    std::map<int, Ref<Texture>> _textures;
    // Shared with the materials, which keep it alive after the reader is gone.
    std::shared_ptr<OwnedTextures> _owned = std::make_shared<OwnedTextures>();
};

}  // namespace

Model ReadGltf(std::string_view name, std::string_view bytes) {
    try {
        // Parsing happens in the constructor, so it has to stay inside the `try` for its errors to
        // carry the model's name.
        Model model = Reader(bytes).Read();
        model.name = name;
        return model;
    } catch (const std::exception& error) {
        throw AssetError(fmt::format("{}.glb: {}", name, error.what()));
    }
}

}  // namespace Velquor
