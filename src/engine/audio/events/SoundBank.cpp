/*
 * Reads a bank's XML into definitions by way of the Describe methods, then brings the events into
 * the one form that playback relies on. A bank that breaks the rules fails as a whole.
 */
#include "engine/audio/events/SoundBank.h"

#include "engine/audio/AudioClip.h"

namespace Velquor {

void ReadField(AudioBus& bus, const FieldSource& source) {
    if (!source.Text().starts_with("bus:/")) source.FailAs("a bus path");
    bus = AudioBus::Get(source.Text());
}

void SoundLayer::Describe(Fields& fields) {
    VQ_FIELDS(fields, clips, loop, volume, volumeBy, pitchBy);
}

void BusChange::Describe(Fields& fields) {
    VQ_FIELDS(fields, path, volume, lowPass);
}

void SoundEventDefinition::Describe(Fields& fields) {
    VQ_FIELDS(fields, path, bus, volume, fadeIn, fadeOut, range, pitchVariation, randomStart, clips, loop, layers, mix);
}

void BusDefinition::Describe(Fields& fields) {
    VQ_FIELDS(fields, path, volume, control);
}

void SoundBank::Describe(Fields& fields) {
    VQ_FIELDS(fields, buses, events);
}

std::shared_ptr<const SoundBank> SoundBank::LoadAsset(std::string_view name) {
    const XmlElement root = XmlElement::Load(fmt::format("audio/banks/{}.xml", name));
    // The name comes from the request, not from the XML, since Describe does not list it.
    const auto bank = std::make_shared<SoundBank>(SoundBank{.name = std::string(name)});
    ReadField(*bank, FieldSource(root));

    for (SoundEventDefinition& event : bank->events) {
        // Playback looks only at layers, so the shorthand becomes the first of them, with volume 1
        // and no curves.
        if (!event.clips.empty()) event.layers.insert(event.layers.begin(), {.clips = event.clips, .loop = event.loop});
        // SoundInstance draws an index into a layer's clips without checking for none, so an empty
        // layer must not get past here.
        const bool hasEmptyLayer = std::ranges::any_of(event.layers, [](auto& layer) { return layer.clips.empty(); });
        if (event.path.empty() || hasEmptyLayer || (event.layers.empty() && event.mix.empty())) {
            root.Fail(fmt::format("the event \"{}\" needs a path, and clips or a mix", event.path));
        }
    }
    return bank;
}

}  // namespace Velquor
