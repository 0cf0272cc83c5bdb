#pragma once

#include "engine/Engine.h"

namespace Velquor {

class AudioClip;

/// A recorded line with its words, for demonstrations.
class DemoSpokenAudio : public DataAsset {
public:
    std::string Text;
    std::shared_ptr<AudioClip> Audio;

private:
    void Describe(Fields& fields) override;
};

}  // namespace Velquor
