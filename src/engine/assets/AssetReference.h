#pragma once

// Assets that are named in a file but loaded only when they are needed. Everything ships with the program, so nothing
// is ever downloaded, and what has been loaded once is shared.

#include "engine/assets/Fields.h"
#include "engine/scene/Scenes.h"

namespace Velquor {

/// The bytes of a file, keyed by its path below the assets folder.
struct AssetBytes {
    std::string bytes;

    static std::shared_ptr<const AssetBytes> LoadAsset(std::string_view name);
};

/// One load. `T` is any field type that a name can stand for: `Ref<Object>` for a template, `Ref<Texture>`, ...
template <class T>
class AssetHandle {
public:
    /// False for an empty or released handle.
    bool IsValid() const { return _outcome != nullptr; }
    bool IsDone() const { return _task.IsDone(); }
    float PercentComplete() const { return IsValid() && IsDone() ? 1 : 0; }
    bool Succeeded() const { return IsValid() && IsDone() && _outcome->error.empty(); }
    T Result() const { return IsValid() ? _outcome->value : T{}; }
    std::string ErrorText() const { return IsValid() ? _outcome->error : ""; }
    void Release() { *this = {}; }

    /// Completes whether or not the load succeeds.
    Task<> AsTask() const { return _task; }
    Task<>::Awaiter operator co_await() const { return _task.operator co_await(); }

private:
    friend class AssetReference;

    struct Outcome {
        T value{};
        std::string error;
    };

    std::shared_ptr<Outcome> _outcome;
    Task<> _task;
};

class AssetReference {
public:
    AssetReference() = default;
    explicit AssetReference(std::string key) : _key(std::move(key)) {}

    const std::string& Key() const { return _key; }
    bool IsKeyValid() const { return !_key.empty(); }
    explicit operator bool() const { return IsKeyValid(); }
    std::string ToString() const { return "[" + _key + "]"; }
    int64_t DownloadSize() const { return 0; }

    /// Ends in the next frame, or inside this call for a key that was loaded before.
    template <class T>
    AssetHandle<T> LoadAsync() const {
        AssetHandle<T> handle;
        const auto outcome = handle._outcome = std::make_shared<typename AssetHandle<T>::Outcome>();
        handle._task = Load(
            _key, [outcome](const FieldSource& source) { ReadField(outcome->value, source); },
            [outcome](std::string error) { outcome->error = std::move(error); });
        return handle;
    }

    SceneLoad LoadSceneAsync() const { return Scenes::LoadAsync(_key); }

    auto operator<=>(const AssetReference&) const = default;

private:
    static Task<> Load(std::string key, std::function<void(const FieldSource&)> read,
                       std::function<void(std::string)> fail);

    std::string _key;
};

void ReadField(AssetReference& reference, const FieldSource& source);

}  // namespace Velquor
