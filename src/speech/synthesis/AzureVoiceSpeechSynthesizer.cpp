/*
 * Turns text into sound with word timings through the cloud speech service. `Initialize` sets the
 * voice and opens the connection; `Synthesize` then wraps the text in SSML, requests the audio
 * with retries and converts the reply's tick times to milliseconds. A failed attempt is classified
 * by `ReportFailure`, which also decides how long to wait before the next one. When the attempts
 * run out, the caller gets no value instead of an exception.
 */
#include "speech/synthesis/AzureVoiceSpeechSynthesizer.h"

#include "app/GameManager.h"
#include "app/managers/ErrorManager.h"
#include "engine/audio/SampledSound.h"
#include "engine/core/Pattern.h"
#include "engine/core/Strings.h"
#include "engine/core/TimeSpan.h"
#include "platform/ErrorReporting.h"
#include "speech/synthesis/SpeechMetadata.h"

namespace Velquor {
namespace {

using Outcome = CloudSpeechService::SynthesisResult::Outcome;

// Attempts 1 to 3 share the connection that is already open.
constexpr int FIRST_ATTEMPT_WITH_NEW_CONNECTION = 4;
constexpr int NEW_CONNECTION_PAUSE_MS = 250;
constexpr int FIRST_RETRY_PAUSE_MS = 500;
constexpr int MOST_PAUSE_DOUBLINGS = 3;
constexpr int ASIDE_PAUSE_MS = 600;

// These stand for break elements until the text is escaped. XML allows neither, so no text holds them.
constexpr const char* WORD_BREAK = "\x01";
constexpr const char* ASIDE_BREAK = "\x02";

// The placeholders are filled in the order language, voice, rate, pitch and spoken text.
// Attributes stand in single quotes, so their values need quotes escaped as well.
constexpr const char* SSML_DOCUMENT = R"(
            <speak version='1.0' xmlns='http://www.w3.org/2001/10/synthesis' xml:lang='{}'>
                <voice name='{}'>
                    <prosody rate='{}%' pitch='{}%'>
                        {}
                    </prosody>
                </voice>
            </speak>)";

std::string EscapeText(std::string_view text) {
    // The ampersand has to go first. Otherwise the one in a fresh "&lt;" would be escaped again,
    // to "&amp;lt;".
    return Strings::Replace(Strings::Replace(Strings::Replace(text, "&", "&amp;"), "<", "&lt;"), ">", "&gt;");
}

std::string EscapeAttribute(std::string_view value) {
    return Strings::Replace(Strings::Replace(EscapeText(value), "'", "&apos;"), "\"", "&quot;");
}

std::string BreakElement(int milliseconds) {
    return fmt::format("<break time='{}ms' />", milliseconds);
}

// Replaces asides in brackets or asterisks, and emoticons, with a pause instead of having them
// read. "Hi (softly) Tom" without extra pauses becomes "Hi", a 600 ms break and "Tom".
std::string SpokenMarkup(std::string_view text, int extraPausesMs) {
    // Spares tab, line feed and carriage return, which XML allows. It must run before the markers
    // are put in, as it would remove them too.
    static const Pattern FORBIDDEN(R"([\x00-\x08\x0B\x0C\x0E-\x1F])");
    static const Pattern ASIDE(R"(\([^\)]+\)|\*[^\*]+\*)");
    static const Pattern EMOTICON("[:;][-]?[)D(]");

    std::string markup = FORBIDDEN.Replace(text, " ");
    // Each space becomes a pause, and one more follows the last word. Spaces within an aside
    // disappear with it in the next step.
    if (extraPausesMs > 0) markup = Strings::Replace(markup, " ", WORD_BREAK) + WORD_BREAK;
    // The patterns run on the unescaped text: in ">)" the escaped form "&gt;)" would contain ";)"
    // and pass for an emoticon.
    markup = EscapeText(EMOTICON.Replace(ASIDE.Replace(markup, ASIDE_BREAK), ASIDE_BREAK));
    // Real elements go in only after the escaping, which would turn their angle brackets into
    // text.
    markup = Strings::Replace(markup, WORD_BREAK, BreakElement(extraPausesMs));
    return Strings::Replace(markup, ASIDE_BREAK, BreakElement(ASIDE_PAUSE_MS));
}

int TicksToMs(int64_t ticks) {
    return SpeechMetadata::WholeMs(static_cast<double>(ticks) / TimeSpan::TICKS_PER_MILLISECOND);
}

template <class... Args>
void AddBreadcrumb(fmt::format_string<Args...> format, Args&&... args) {
    ErrorReporting::AddBreadcrumb(fmt::format(format, std::forward<Args>(args)...), "Speech");
}

void ShowError(std::string message) {
    GameManager::Instance->ErrorManager->ThrowNewError({}, std::move(message));
}

}  // namespace

std::string AzureVoiceSpeechSynthesizer::GenerateSSML(std::string_view text, std::string_view language,
                                                      std::string_view voiceName, int rate, int pitch,
                                                      int extraPausesMs) {
    // The text is an argument and not part of the format, so braces in it stay plain characters.
    return fmt::format(SSML_DOCUMENT, EscapeAttribute(language), EscapeAttribute(voiceName), rate, pitch,
                       SpokenMarkup(text, extraPausesMs));
}

void AzureVoiceSpeechSynthesizer::Initialize(std::string language, std::string voiceName) {
    _language = std::move(language);
    _voiceName = std::move(voiceName);
    CloudSpeechService::OpenConnection();
}

Task<std::optional<SynthesizedSpeech>> AzureVoiceSpeechSynthesizer::Synthesize(std::string text, int pitch, int rate,
                                                                               int extraPausesMs) {
    // Without a voice there is nothing to ask for, so this is treated as a mistake of the caller
    // and not as a failed synthesis.
    if (_voiceName.empty()) throw std::logic_error("The speaker has no voice");
    auto result =
        co_await GenerateAudioData(text, GenerateSSML(text, _language, _voiceName, rate, pitch, extraPausesMs));
    if (!result) co_return std::nullopt;

    // The metadata gets the plain text, not the SSML that was sent.
    const auto metadata = std::make_shared<SpeechMetadata>(VoiceProvider::Azure, text, static_cast<float>(rate));
    for (const SpeechBoundaryDto& boundary : result->Boundaries) {
        metadata->AddWordBoundary({TicksToMs(boundary.AudioOffset), boundary.BoundaryType, boundary.Text,
                                   TicksToMs(boundary.Duration), boundary.TextOffset, boundary.WordLength});
    }
    Log::Info("[Speech] Azure samples={}, approxBytes={}", result->Samples.size(), result->Samples.size() * 2);
    // Moves the samples out of the result, so anything that needs them has to come before this.
    const auto sound = std::make_shared<SampledSound>(std::move(result->Samples), CloudSpeech::SYNTHESIS_SAMPLE_RATE);
    co_return SynthesizedSpeech{sound, metadata, static_cast<float>(sound->LengthMs()) / 1000};
}

Task<std::optional<CloudSpeechService::SynthesisResult>> AzureVoiceSpeechSynthesizer::GenerateAudioData(
    std::string text, std::string ssml) {
    for (int attempt = 1; attempt <= MAX_ATTEMPTS; ++attempt) {
        // This pause adds to the one after the failure: if attempt 3 returns no samples, 2000 ms
        // and then 250 ms pass before attempt 4 calls the service.
        if (attempt >= FIRST_ATTEMPT_WITH_NEW_CONNECTION) {
            Log::Warning("[AzureVoiceSpeechSynthesizer] Disposing and recreating synthesizer");
            AddBreadcrumb("AzureVoiceSpeechSynthesizer: Recreating synthesizer before retry {}/{}. {}", attempt,
                          MAX_ATTEMPTS, DescribeCall(text));
            CloudSpeechService::OpenConnection();
            co_await RealMilliseconds(NEW_CONNECTION_PAUSE_MS);
        }

        const Task<SynthesisResult> call = CloudSpeechService::SpeakSsml(ssml);
        call.SetOwner(*this);
        SynthesisResult result = co_await call;
        // Samples alone decide success; the reason is looked at only when there are none.
        if (!result.Samples.empty()) {
            Log::Info("Azure Voice Synthesis succeeded.");
            co_return result;
        }
        // Zero means no wait, and the loop goes straight on to the next attempt.
        if (const int pauseMs = ReportFailure(result, text, attempt)) co_await RealMilliseconds(pauseMs);
    }
    Log::Error("Azure Voice Synthesis finished with no audio data after retries.");
    co_return std::nullopt;
}

// Sorts a result without samples into three cases: completed but empty, an unexpected reason, and
// cancelled. Only an empty completion and a timeout with attempts left return a pause, and those
// two show the user nothing.
int AzureVoiceSpeechSynthesizer::ReportFailure(const SynthesisResult& result, std::string_view text,
                                               int attempt) const {
    // Attempts count from 1, so the pauses are 500, 1000, 2000 and 4000 ms, and the cap keeps
    // later ones at 4000.
    const int pauseMs = FIRST_RETRY_PAUSE_MS << std::min(attempt - 1, MOST_PAUSE_DOUBLINGS);
    if (result.Reason == Outcome::Completed) {
        Log::Error("Azure Voice Synthesis returned 0 samples!");
        AddBreadcrumb("Azure Voice Synthesis returned 0 samples (will retry). {}, Attempt: {}/{}", DescribeCall(text),
                      attempt, MAX_ATTEMPTS);
        return pauseMs;
    }

    const std::string context = fmt::format("(lng={}; voice={}; region={}; attempt={}/{})", _language, _voiceName,
                                            CloudSpeechService::Region(), attempt, MAX_ATTEMPTS);
    if (result.Reason != Outcome::Canceled) {
        AddBreadcrumb("Unexpected Azure Voice Synthesis result: {} {}", result.Reason, context);
        Log::Error("Unexpected Azure Voice Synthesis result: Reason=[{}]", result.Reason);
        ShowError("There was an unexpected error during voice synthesis.");
        return 0;
    }

    Log::Warning("Azure Voice Synthesis canceled: {}", result.CancellationReason);
    // A timeout is recognised by its error text. On the last attempt no retry follows, so it is
    // shown like any other cancellation.
    if (attempt < MAX_ATTEMPTS && Strings::ContainsIgnoreCase(result.ErrorDetails, "timeout")) {
        AddBreadcrumb("Azure Voice Synthesis timeout, retrying attempt {}/{} after {}ms delay", attempt + 1,
                      MAX_ATTEMPTS, pauseMs);
        return pauseMs;
    }
    AddBreadcrumb("Azure Voice Synthesis canceled: {} {}", result.CancellationReason, context);
    Log::Error("CANCELED Azure Voice Synthesis :\nReason=[{}]\nErrorDetails=[{}]", result.CancellationReason,
               result.ErrorDetails);
    ShowError("There was an error during voice synthesis.");
    return 0;
}

std::string AzureVoiceSpeechSynthesizer::DescribeCall(std::string_view text) const {
    return fmt::format("Text: '{}', Language: '{}', Voice: '{}', Region: '{}'", text, _language, _voiceName,
                       CloudSpeechService::Region());
}

}  // namespace Velquor
