/*
 * Turns text into speech with the local server's synthesis and feeds the samples to the
 * microphone, frame by frame on the caller's engine. The other ways to speak end in the same
 * function, adding only where the text comes from or a held talk key. Failures to find a voice, a
 * text or an open microphone are thrown.
 */
#include "support/app/LearnerVoice.h"

#include "engine/audio/capture/Microphone.h"
#include "engine/core/Strings.h"
#include "engine/text/TextField.h"
#include "speech/CloudSpeechService.h"
#include "speech/synthesis/AzureLanguageMapContainer.h"
#include "support/Hand.h"

namespace Velquor::LearnerVoice {
namespace {

constexpr double PAUSE_BEFORE_SPEAKING_SECONDS = 0.2;
// The limit on frames run for one feed, in seconds.
constexpr double LONGEST_SOUND_SECONDS = 300;

}  // namespace

void Say(ManualEngine& engine, std::string_view language, std::string_view text) {
    const auto locale = DataAsset::Load<AzureLanguageMapContainer>()->GetAzureLanguageCodeForShortName(language);
    if (!locale) throw std::runtime_error(fmt::format("there is no voice for {}", language));
    // The ampersand goes first. In the other order "<" would become "&lt;" and then "&amp;lt;",
    // which would be read out wrongly.
    const std::string escaped = Strings::Replace(Strings::Replace(text, "&", "&amp;"), "<", "&lt;");
    const auto synthesis = CloudSpeechService::SpeakSsml(fmt::format(
        "<speak><voice name='{}-Ash'><prosody rate='+0%' pitch='+0%'>{}</prosody></voice></speak>", *locale, escaped));
    // Synthesis has already been requested, so it can proceed during this pause.
    engine.RunFor(PAUSE_BEFORE_SPEAKING_SECONDS);
    engine.RunUntil([&] { return synthesis.IsDone(); });
    if (synthesis.Result().Samples.empty()) throw std::runtime_error("no voice: " + synthesis.Result().ErrorDetails);

    Microphone::Feed(synthesis.Result().Samples, CloudSpeech::SYNTHESIS_SAMPLE_RATE);
    WaitUntilHeard(engine);
}

std::string SayShown(ManualEngine& engine, std::string_view language, const ScreenTarget& target) {
    const std::vector<ScreenTarget::Match> matches = target.Find();
    const Ref<TextField> field = matches.empty() ? nullptr : matches.front().object->FindInChildren<TextField>();
    if (!field) throw std::runtime_error(target.ToString() + " shows no text");
    // A copy, because the field may show something else once the speech has been heard.
    const std::string text = field->Text();
    Say(engine, language, text);
    return text;
}

void SayWithTalkKey(ManualEngine& engine, std::string_view language, std::string_view text) {
    Hand hand(engine);
    hand.SetKey("Space", true);
    Say(engine, language, text);
    // Released only after the whole sound was heard.
    hand.SetKey("Space", false);
}

void WaitUntilHeard(ManualEngine& engine) {
    // Without a listener nobody takes the sound, so this throws at once instead of running frames
    // up to the limit.
    if (!Microphone::OnBlock.HasListeners()) throw std::runtime_error("the microphone is closed");
    if (!engine.RunUntil([] { return !Microphone::IsFeeding(); }, LONGEST_SOUND_SECONDS)) {
        throw std::runtime_error("the microphone was closed before the sound ended");
    }
}

}  // namespace Velquor::LearnerVoice
