/*
 * Keeps the open layers in order of arrival and closes the newest on request. An entry holds only
 * its layer's id, so a layer can leave from the middle of the stack. `CloseTopmost` removes
 * nothing itself: the layer goes when its entry is dropped or overwritten.
 */
#include "engine/input/BackStack.h"

#include "engine/Engine.h"

namespace Velquor::BackStack {
namespace {

struct Layer {
    unsigned long long id = 0;
    std::function<void()> close;
};

std::vector<Layer> layers;
// Raised before use, so the first id is 1 and 0 can mark an empty entry.
unsigned long long lastId = 0;

void Leave(unsigned long long id) {
    std::erase_if(layers, [id](const Layer& layer) { return layer.id == id; });
}

const FrameHook FORGET_LAYERS(FramePhase::Shutdown, [] { layers.clear(); });

}  // namespace

Entry::Entry(Entry&& other) noexcept : _id(std::exchange(other._id, 0)) {}

Entry& Entry::operator=(Entry&& other) noexcept {
    if (this != &other) {
        if (_id != 0) Leave(_id);
        _id = std::exchange(other._id, 0);
    }
    return *this;
}

Entry::~Entry() {
    if (_id != 0) Leave(_id);
}

Entry Push(std::function<void()> close) {
    layers.push_back({++lastId, std::move(close)});
    return Entry(lastId);
}

bool CloseTopmost() {
    if (layers.empty()) return false;
    // Closing drops the entry, and with it the callback.
    const std::function<void()> close = layers.back().close;
    close();
    return true;
}

}  // namespace Velquor::BackStack
