#pragma once

#include <fmt/format.h>

#include <string>
#include <vector>

namespace Velquor {

/// Writes a small binary glTF file by hand.
class GlbFile {
public:
    /// Returns the accessor's index. `type` is "SCALAR", "VEC3" and so on; `width` is its number of components.
    template <class T>
    int Add(const char* type, size_t width, const std::vector<T>& numbers) {
        constexpr int COMPONENT_TYPE = std::is_same_v<T, float> ? 5126 : 5123;
        const size_t size = numbers.size() * sizeof(T);
        _views.push_back(fmt::format(R"({{"buffer":0,"byteOffset":{},"byteLength":{}}})", _binary.size(), size));
        _accessors.push_back(fmt::format(R"({{"bufferView":{},"componentType":{},"count":{},"type":"{}"}})",
                                         _accessors.size(), COMPONENT_TYPE, numbers.size() / width, type));
        _binary.append(reinterpret_cast<const char*>(numbers.data()), size);
        Pad(_binary, '\0');
        return static_cast<int>(_accessors.size()) - 1;
    }

    /// Bytes that no accessor reads, such as a picture, after all accessors. Returns the buffer view's index.
    int AddView(std::string_view bytes) {
        _views.push_back(
            fmt::format(R"({{"buffer":0,"byteOffset":{},"byteLength":{}}})", _binary.size(), bytes.size()));
        _binary.append(bytes);
        Pad(_binary, '\0');
        return static_cast<int>(_views.size()) - 1;
    }

    /// The JSON of a file with these accessors and more top-level members.
    std::string Json(std::string_view members) const {
        return fmt::format(
            R"({{"asset":{{"version":"2.0"}},"buffers":[{{"byteLength":{}}}],"bufferViews":[{}],"accessors":[{}],{}}})",
            _binary.size(), fmt::join(_views, ","), fmt::join(_accessors, ","), members);
    }

    std::string Bytes(std::string json) const {
        Pad(json, ' ');
        const std::string chunks = Word(json.size()) + "JSON" + json + Word(_binary.size()) + "BIN" + '\0' + _binary;
        return "glTF" + Word(2) + Word(12 + chunks.size()) + chunks;
    }

private:
    static void Pad(std::string& bytes, char filler) { bytes.resize((bytes.size() + 3) / 4 * 4, filler); }
    static std::string Word(uint32_t value) { return {reinterpret_cast<const char*>(&value), sizeof value}; }

    std::string _binary;
    std::vector<std::string> _views;
    std::vector<std::string> _accessors;
};

}  // namespace Velquor
