/*
 * Turns microphone audio into one outcome per listening session by streaming it to a cloud
 * recogniser. The microphone has to be open before a session starts; from then on each fixed step
 * pushes the newest samples, and recognised phrases collect in two lists, split by confidence.
 * When the recogniser reports that its session has stopped, or when it is disposed of, the lists
 * and the `cancelled` flag decide which event is raised. `running` ties these together: it is set
 * at the start, stays set while a stop is pending, and is cleared by the evaluation.
 */
#include "speech/recognition/SpeechDetector.h"

#include "app/GameManager.h"
#include "app/managers/ErrorManager.h"
#include "engine/audio/capture/Microphone.h"
#include "engine/core/NumberFormat.h"
#include "engine/core/Strings.h"
#include "engine/core/TimeSpan.h"
#include "engine/core/Utf16.h"

namespace Velquor {
namespace {

using Candidate = CloudRecognitionResponseDto::Candidate;

// Divides as double, because a float holds whole numbers exactly only up to 16,777,216 and a tick
// count can be far larger.
float ToSeconds(int64_t ticks) {
    return static_cast<float>(static_cast<double>(ticks) / TimeSpan::TICKS_PER_SECOND);
}

// Takes the confidence of the candidate whose text equals the displayed text, which need not be
// the highest one. Empty text or no match gives 0, so the phrase ends up among the doubtful ones.
float ConfidenceOf(const CloudRecognitionResponseDto& details) {
    const auto match = std::ranges::find(details.NBest, details.DisplayText, &Candidate::Display);
    if (details.DisplayText.empty() || match == details.NBest.end()) return 0;
    Log::Info("Confidence for result: {}", match->Confidence);
    return match->Confidence;
}

// Makes "hello there" into "Hello there." and "really?" into "Really?". The prefix check leaves
// the start alone when the one-unit substring is not what the text's bytes begin with.
std::string AsSentence(const std::string& text) {
    if (text.empty()) return text;
    const std::string first = Utf16::Substring(text, 0, 1);
    const std::string sentence = text.starts_with(first) ? Strings::ToUpper(first) + text.substr(first.size()) : text;
    return std::string_view(".!?").find(text.back()) == std::string_view::npos ? sentence + "." : sentence;
}

}  // namespace

// Quality counts the thresholds reached: 0.85 reaches 0.6 and 0.8 but not 0.9, which gives 2.
SpeechDetector::RecognizedResult::RecognizedResult(std::string text, float confidence, float duration, float offset)
    : quality((confidence >= CONFIDENCE_THRESHOLD_NO_RESULT) + (confidence >= CONFIDENCE_THRESHOLD_LOW_QUALITY_RESULT) +
              (confidence >= CONFIDENCE_THRESHOLD_MEDIUM_QUALITY_RESULT)),
      text(std::move(text)),
      confidence(confidence),
      duration(duration),
      offset(offset) {}

SpeechDetector::SpeechDetector(std::string language) : language(std::move(language)) {
    CreateNewSpeechRecognizer();
}

void SpeechDetector::CreateNewSpeechRecognizer() {
    recognizer = std::make_unique<CloudRecognizer>(language);
    recognizer->phrases = phrases;
    Listen(recognizer->OnSessionStarted, [] { Log::Info("Start Speech Recognition Session"); });
    Listen(recognizer->OnRecognizing, [this](const std::string& text) { OnPreliminarySpeechRecognizing.Raise(text); });
    Listen(recognizer->OnRecognized, &SpeechDetector::HandleRecognized);
    Listen(recognizer->OnCanceled, &SpeechDetector::HandleCanceled);
    // Posted, because the evaluation may replace the recogniser that is calling.
    Listen(recognizer->OnSessionStopped, [this] { Post([this] { Evaluate(); }); });
}

void SpeechDetector::DisposeCurrentSpeechRecognizer() {
    recognizer.reset();
    // A session that was still waiting for its result will never get it.
    cancelled = true;
    // Does nothing outside a session. Within one it also clears `running`, without which the next
    // `FixedStep` would push into the recogniser that is gone.
    Evaluate();
}

// The list is kept here as well, so that a recogniser created later starts with the same phrases.
void SpeechDetector::ConfigurePhraseList(std::vector<std::string> newPhrases) {
    phrases = std::move(newPhrases);
    if (recognizer) recognizer->phrases = phrases;
}

void SpeechDetector::StartMicrophone() {
    if (_clip) return;
    for (const std::string& device : Microphone::Devices()) {
        Log::Info("Available MIC: {0}; MinFreq: {1}; MaxFreq: {1};", device, Microphone::SAMPLE_RATE);
    }
    Log::Info("Recording from MIC: {}", Microphone::Name());
    _clip.emplace();
    // The analyser and `lastSample` restart with the new ring, since positions from an earlier one
    // mean nothing in it.
    AudioAnalyzer.Rewind();
    lastSample = 0;
}

Task<> SpeechDetector::StartListening() {
    if (running) co_return Log::Warning("SpeechDetector is already running");
    if (!_clip) throw std::runtime_error("SpeechDetector cannot start listening when mic is not recording");
    if (!recognizer) CreateNewSpeechRecognizer();
    // Skips what the ring already holds, so that the session hears only what is spoken from now
    // on.
    lastSample = _clip->Position();
    recognizedResults.clear();
    recognizedResultsLowConfidence.clear();
    running = true;
    cancelled = false;
    startedAt = Clock::RealTime();
    // Comes last, so that events from the new session find empty lists and `running` set.
    // `Evaluate` would ignore a stop that arrived while it was unset.
    recognizer->Start();
}

Task<> SpeechDetector::StopListening(bool cancel) {
    // Noted before the stop, because `Evaluate` reads it once the session has ended. `running`
    // stays set until then, so audio still flows in the meantime.
    cancelled = cancel;
    return recognizer ? recognizer->Stop(cancel) : Task<>();
}

void SpeechDetector::FixedStep() {
    if (!_clip) return;
    const int position = _clip->Position();
    // Moves on in every step with an open microphone, in a session or not. With `lastSample` at
    // 1600 and the ring at 2400, the step reads from 1600 to 2400 and the next one begins at 2400.
    const int previous = std::exchange(lastSample, position);
    if (running) recognizer->Push(_clip->Read(previous, position));
    AudioAnalyzer.Analyze(position, *_clip);
}

void SpeechDetector::HandleRecognized(const CloudRecognizer::Phrase& phrase) {
    const CloudRecognitionResponseDto& details = phrase.details;
    OnPreliminarySpeechRecognized.Raise(details.DisplayText);
    Log::Info("Recognized latency: {}", phrase.latencyMilliseconds);
    const RecognizedResult result(AsSentence(details.DisplayText), ConfidenceOf(details), ToSeconds(details.Duration),
                                  ToSeconds(details.Offset));
    // Serves the log only; the result keeps the confidence found above.
    if (!details.NBest.empty()) {
        const Candidate best = std::ranges::max(details.NBest, {}, &Candidate::Confidence);
        Log::Info("Item in NBest with highest confidence: {}; C: {}", best.Display, best.Confidence);
    }

    // The comparison is strict: exactly 0.6 has quality 1 but still counts as doubtful.
    if (result.confidence > CONFIDENCE_THRESHOLD_NO_RESULT) {
        recognizedResults.push_back(result);
        Log::Info("Recognized: {}", result.text);
    } else {
        recognizedResultsLowConfidence.push_back(result);
        Log::Info("Not recognized, confidence below threshold ({})", result.confidence);
    }
}

// Reports the error without ending the session. The outcome still comes from `Evaluate`.
void SpeechDetector::HandleCanceled(const std::string& details) {
    GameManager::Instance->ErrorManager->ThrowNewError({}, details, false);
    Log::Info("CanceledHandler: {}", details);
}

void SpeechDetector::Evaluate() {
    // Both a posted stop and a disposal can lead here, and the exchange lets only the first of
    // them report. It also clears the flag before any event, so a subscriber may start the next
    // session at once.
    if (!std::exchange(running, false)) return;
    Log::Info("Stop Speech Recognition Session");
    // Cancelling wins over phrases that were already recognised. After that, a single confident
    // phrase is enough for a detection, however many doubtful ones there are.
    if (cancelled) {
        OnSpeechNoResult.Raise();
        OnSpeechCancelled.Raise();
    } else if (!recognizedResults.empty()) {
        ReportDetection();
    } else if (!recognizedResultsLowConfidence.empty()) {
        OnSpeechNotRecognized.Raise();
    } else {
        Log::Info("Recreating Speech Recognizer");
        // Replaced before the event, so that a session started by a subscriber uses the new
        // recogniser.
        CreateNewSpeechRecognizer();
        OnSpeechNoResult.Raise();
    }
}

// Needs at least one confident phrase and a live recogniser, which the order of the branches in
// `Evaluate` ensures. Text, confidence and durations come from the confident phrases alone.
void SpeechDetector::ReportDetection() {
    std::vector<std::string> texts;
    float confidenceSum = 0;
    for (const RecognizedResult& result : recognizedResults) {
        texts.push_back(result.text);
        confidenceSum += result.confidence;
    }
    const RecognizedResult& first = recognizedResults.front();
    const RecognizedResult& last = recognizedResults.back();
    const auto sessionTime = static_cast<float>(Clock::RealTime() - startedAt);

    // Confidences of 0.8 and 0.9 give 85. Phrase offsets count in stream time, so the silence is
    // found backwards from now: with 6 s of session, 5 s pushed and a first offset of 1 s, speech
    // began 4 s ago, after 2 s of silence.
    DetectionResult detection{
        .text = fmt::format("{}", fmt::join(texts, " ")),
        .confidence = static_cast<float>(NumberFormat::RoundHalfToEven(confidenceSum / texts.size() * 100)),
        .durationSpeech = last.offset + last.duration - first.offset,
        .durationInitialSilence = sessionTime - (recognizer->PushedSeconds() - first.offset),
        .durationRecognitionSessionTotal = sessionTime};
    // The stream and the clock can disagree: 4 s of session, 5 s pushed and an offset of 0.5 s
    // would give -0.5.
    if (detection.durationInitialSilence < 0) {
        Log::Warning("OffsetSinceStartSpeaking is negative, setting to 0");
        detection.durationInitialSilence = 0;
    }
    Log::Info("C: {}; {}", detection.confidence, detection.text);

    std::vector<RecognizedResult> all = recognizedResults;
    all.insert(all.end(), recognizedResultsLowConfidence.begin(), recognizedResultsLowConfidence.end());
    // Puts the doubtful phrases back between the confident ones, in the order in which they were
    // spoken.
    std::ranges::sort(all, {}, &RecognizedResult::offset);
    OnSpeechDetected.Raise(detection, all);
}

}  // namespace Velquor
