#pragma once

// The contents of a bank file, audio/banks/NAME.xml:
//
//   <SoundBank>
//     <buses><Bus path="bus:/Music" volume="1" control="vca:/Music"/></buses>
//     <events>
//       <Event path="event:/UI/Click" bus="bus:/Effects" clips="ui/click"/>
//       <Event path="event:/Engine" bus="bus:/Ambience" range="3 40" fadeOut="0.5">
//         <layers><Layer clips="places/engine" loop="true">
//           <pitchBy><Parameter key="Speed" value="0 1, 1 2"/></pitchBy>
//         </Layer></layers>
//       </Event>
//       <Event path="snapshot:/Speaking"><mix><Bus path="bus:/Music" volume="0.3" lowPass="2000"/></mix></Event>
//     </events>
//   </SoundBank>

#include "engine/Engine.h"
#include "engine/audio/Audio.h"

namespace Velquor {

class AudioClip;

void ReadField(AudioBus& bus, const FieldSource& source);

/// One strand of an event. All of an event's layers start together.
struct SoundLayer {
    /// Curves by parameter name. Their values are multiplied; a parameter that was never set is 0.
    using Curves = std::map<std::string, Curve>;

    /// One of them is drawn for each start.
    std::vector<std::shared_ptr<AudioClip>> clips;
    bool loop = false;
    float volume = 1;
    Curves volumeBy;
    Curves pitchBy;

    void Describe(Fields& fields);
};

/// What a mix state does to one bus at full strength.
struct BusChange {
    AudioBus path;
    float volume = 1;
    /// In Hz.
    std::optional<float> lowPass;

    void Describe(Fields& fields);
};

/// An event ends with the last of its layers. One with a mix is a mix state, and runs until it is stopped.
struct SoundEventDefinition {
    std::string path;
    AudioBus bus;
    float volume = 1;
    /// In seconds.
    float fadeIn = 0;
    float fadeOut = 0;
    /// See `PlayOptions::range`. An event without one ignores its position.
    std::optional<Vec2> range;
    /// Each start is up to this share higher or lower.
    float pitchVariation = 0;
    /// Loops begin at a random place, so that two of a kind are not in step.
    bool randomStart = false;
    /// Shorthand for a first layer.
    std::vector<std::shared_ptr<AudioClip>> clips;
    bool loop = false;
    std::vector<SoundLayer> layers;
    std::vector<BusChange> mix;

    void Describe(Fields& fields);
};

struct BusDefinition {
    AudioBus path;
    float volume = 1;
    /// The path of a volume control that also sets this bus, or empty.
    std::string control;

    void Describe(Fields& fields);
};

struct SoundBank {
    /// Reads a bank and its clips, which stay compressed. Throws an `AssetError` that names the faulty file.
    static std::shared_ptr<const SoundBank> LoadAsset(std::string_view name);

    std::string name;
    std::vector<BusDefinition> buses;
    std::vector<SoundEventDefinition> events;

    void Describe(Fields& fields);
};

}  // namespace Velquor
