/*
 * Loads the value behind a key as a task that hands failures to a callback; a key read once is
 * remembered, so later loads of it skip the wait for the next frame.
 */
#include "engine/assets/AssetReference.h"

#include "engine/core/AssetFiles.h"
#include "engine/flow/Waits.h"

namespace Velquor {
namespace {

std::set<std::string> loadedKeys;

}  // namespace

std::shared_ptr<const AssetBytes> AssetBytes::LoadAsset(std::string_view name) {
    return std::make_shared<AssetBytes>(AssetFiles::Read(name));
}

Task<> AssetReference::Load(std::string key, std::function<void(const FieldSource&)> read,
                            std::function<void(std::string)> fail) {
    if (!loadedKeys.contains(key)) co_await NextFrame();
    try {
        // No XML element holds this text, so one is made up with the key as its location for error
        // messages.
        const XmlElement place{.location = key};
        if (key.empty()) throw AssetError("The asset key is empty");
        read(FieldSource(key, place));
        loadedKeys.insert(key);
    } catch (const std::exception& error) {
        fail(error.what());
    }
}

void ReadField(AssetReference& reference, const FieldSource& source) {
    reference = AssetReference(std::string(source.Text()));
}

}  // namespace Velquor
