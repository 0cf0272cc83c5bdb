/*
 * Holds the loaded banks, the volume controls and the event instances, and once a frame turns them
 * into a gain and low-pass for each bus. Create finds a definition and adds an instance to the
 * library, which the frame hook then updates until it has stopped and nobody else holds it. Bus
 * levels are worked out after the instances have moved on, so they follow this frame's fades.
 */
#include "engine/audio/events/SoundBanks.h"

#include "engine/audio/events/SoundBank.h"
#include "engine/audio/mixer/AudioSystem.h"

namespace Velquor::SoundBanks {
namespace {

struct Library {
    std::map<std::string, std::shared_ptr<const SoundBank>> banks;
    std::map<std::string, float> controls;
    std::vector<std::shared_ptr<SoundInstance>> instances;
};

Library library;

struct BusLevel {
    float gain = 1;
    float lowPass = Mixer::OPEN_FREQUENCY;

    void Apply(const BusChange& change, float strength) {
        // Gains of several changes multiply. A volume of 0.3 at strength 0.5 gives 0.65, and
        // strength 0 leaves the gain alone.
        gain *= Lerp(1.0f, change.volume, strength);
        if (!change.lowPass) return;
        // The cutoff moves by equal ratios rather than equal steps in Hz, from fully open at
        // strength 0 to the authored value at 1. Where several changes meet, the lowest cutoff
        // wins.
        lowPass =
            std::min(lowPass, Mixer::OPEN_FREQUENCY * std::pow(*change.lowPass / Mixer::OPEN_FREQUENCY, strength));
    }
};

std::shared_ptr<const SoundEventDefinition> FindEvent(const SoundEventReference& path) {
    for (const auto& [name, bank] : library.banks) {
        const auto event = std::ranges::find(bank->events, path, &SoundEventDefinition::path);
        // The pointer leads to the event but shares ownership of the whole bank, so an instance
        // can still fade out after its bank is unloaded. When two banks have the same path, the
        // bank whose name sorts first is used.
        if (event != bank->events.end()) return {bank, &*event};
    }
    return nullptr;
}

float& Control(const std::string& path) {
    const auto control = library.controls.find(path);
    if (control == library.controls.end()) throw AssetError(fmt::format("No loaded bank has the control \"{}\"", path));
    return control->second;
}

void UpdateBusLevels() {
    // Levels are built from nothing each frame, so a mix state that ends needs no undoing. Stopped
    // instances in the list have strength 0 and change nothing.
    std::array<BusLevel, Mixer::MAX_BUSES> levels;
    for (const auto& [name, bank] : library.banks) {
        for (const BusDefinition& bus : bank->buses) {
            levels[bus.path.Index()].gain *= bus.volume * (bus.control.empty() ? 1 : Control(bus.control));
        }
    }
    for (const auto& instance : library.instances) {
        for (const BusChange& change : instance->Definition().mix) {
            levels[change.path.Index()].Apply(change, instance->Strength());
        }
    }
    AudioSystem& system = AudioSystem::Get();
    for (int bus = 0; bus < system.BusCount(); ++bus) system.mixer.SetBus(bus, levels[bus].gain, levels[bus].lowPass);
}

void Update() {
    for (const auto& instance : library.instances) instance->Update(Clock::UnscaledDeltaTime());
    std::erase_if(library.instances, [](const auto& instance) {
        // A count of 1 means that only the library holds it. A stopped instance with another
        // holder stays, since it may be started again.
        return instance.use_count() == 1 && instance->State() == SoundState::Stopped;
    });
    UpdateBusLevels();
}

const FrameHook UPDATE_HOOK(FramePhase::Audio, &Update);
const FrameHook SHUTDOWN_HOOK(FramePhase::Shutdown, [] { library = {}; });

}  // namespace

void Load(std::shared_ptr<const SoundBank> bank) {
    for (const BusDefinition& bus : bank->buses) {
        // A control that exists keeps its volume, so banks that name the same control share one
        // setting.
        if (!bus.control.empty()) library.controls.try_emplace(bus.control, 1.0f);
    }
    library.banks.try_emplace(bank->name, bank);
}

void Unload(const std::string& name) {
    // The bank must be gone before HasEvent is asked, so that only events found in no other bank
    // are stopped.
    if (library.banks.erase(name) == 0) return;
    for (const auto& instance : library.instances) {
        if (!HasEvent(instance->Definition().path)) instance->Stop();
    }
}

bool IsLoaded(const std::string& name) {
    return library.banks.contains(name);
}

bool HasEvent(const SoundEventReference& event) {
    return FindEvent(event) != nullptr;
}

std::shared_ptr<SoundInstance> Create(const SoundEventReference& event) {
    auto definition = FindEvent(event);
    if (!definition) throw AssetError(fmt::format("No loaded bank has the event \"{}\"", event));
    return library.instances.emplace_back(std::make_shared<SoundInstance>(std::move(definition)));
}

void PlayOneShot(const SoundEventReference& event, Vec3 position) {
    // Once this returns, the library is the only holder, and Update drops the instance when it has
    // stopped.
    const auto instance = Create(event);
    instance->SetPosition(position);
    instance->Start();
}

std::vector<SoundEventReference> RunningEvents() {
    std::vector<SoundEventReference> events;
    for (const auto& instance : library.instances) {
        if (instance->State() != SoundState::Stopped) events.push_back(instance->Definition().path);
    }
    return events;
}

void SetControlVolume(const std::string& path, float volume) {
    Control(path) = volume;
}

float ControlVolume(const std::string& path) {
    return Control(path);
}

}  // namespace Velquor::SoundBanks
