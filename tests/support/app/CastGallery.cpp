// Stands some of the local server's people side by side for pictures. Journeys direct them through the console.

#include <sstream>

#include "conversation/character/animation/CharacterAnimatorV2.h"
#include "engine/animation/face/Blinker.h"
#include "engine/animation/face/EyeGaze.h"
#include "engine/animation/face/FacialExpressions.h"
#include "engine/animation/face/LipSync.h"
#include "engine/device/Console.h"
#include "support/app/ServerCast.h"

namespace Velquor {
namespace {

// Also places the tagged word, so it must stay above 1.
constexpr float SENTENCE_SECONDS = 3;

}  // namespace

// Creation only registers console commands; nobody stands here until `cast` runs. `cast` replaces
// the whole line-up, and the other commands act on whoever is in it.
class CastGallery : public Component {
private:
    void Describe(Fields& fields) override {
        VQ_REQUIRED(fields, viewer);
        VQ_FIELDS(fields, spacing);
    }

    void Created() override {
        Console::Register(*this, "cast", "Shows these people, counted from 1, or all",
                          [this](const std::string& numbers) { Show(numbers); });
        // The bodies read this value through a callback, so it reaches those on show at once and
        // also those added later. Text that is not a number makes `std::stof` throw.
        Console::Register(*this, "voice", "Holds the voice at a loudness from 0 to 1",
                          [this](const std::string& loudness) { _loudness = std::stof(loudness); });
        Direct("smile", [](Object& body) { body.Find<FacialExpressions>()->Play("Smile", 3, 0.9f); });
        Direct("brows", [](Object& body) { body.Find<FacialExpressions>()->Play("Brows Up", 2, 1); });
        // Stays shut until `open` sets the shape back to 0.
        Direct("shut", [](Object& body) { FaceShape(body, "Blink").Set(1); });
        Direct("open", [](Object& body) { FaceShape(body, "Blink").Set(0); });
        Direct("wave", [](Object& body) { body.Find<CharacterAnimatorV2>()->StartWaveAnimation(0, 1, 1); });
        Direct("think", [](Object& body) { body.Find<CharacterAnimatorV2>()->SetThinking(true); });
        Direct("bored", [](Object& body) { body.Find<CharacterAnimatorV2>()->SetUseLongWaitIdles(true); });
        DirectSentence("tell", SentenceType::DEFAULT, SpeechTag::Me);
        DirectSentence("ask", SentenceType::QUESTION, SpeechTag::Question);
    }

    void Direct(const char* command, std::function<void(Object&)> action) {
        Console::Register(*this, command, "Directs everyone on show", [this, action] {
            // Reads the list when the command runs, not when it is registered, so a later `cast`
            // is directed too.
            for (const Ref<Object>& body : _bodies) action(*body);
        });
    }

    void DirectSentence(const char* command, SentenceType type, SpeechTag lateWord) {
        Direct(command, [=](Object& body) {
            body.Find<CharacterAnimatorV2>()->StartSentence({.Type = type,
                                                             .IsLastSentence = true,
                                                             .Duration = SENTENCE_SECONDS,
                                                             .TagTimings = TagTimes{{lateWord, SENTENCE_SECONDS - 1}}});
        });
    }

    void Show(const std::string& numbers) {
        Self()->DestroyChildren();
        // The list refers to the children just destroyed, so both are emptied together.
        _bodies.clear();

        const auto cast = ServerCast();
        std::istringstream chosen(numbers);
        // "1 3" adds the first and third person. A number outside the cast, 0 included, makes `at`
        // throw.
        for (size_t number = 0; chosen >> number;) Add(cast.at(number - 1));
        if (numbers.empty()) std::ranges::for_each(cast, [this](const auto& person) { Add(person); });

        // Centres the line on this object: three people at 0.72 stand at 0.72, 0 and -0.72, the
        // first at the largest x.
        float x = spacing * static_cast<float>(_bodies.size() - 1) / 2;
        // `std::exchange` hands out the current place and moves `x` on to the next.
        for (const Ref<Object>& body : _bodies) body->SetLocalPosition({std::exchange(x, x - spacing), 0, 0});
    }

    void Add(const VelquorShared::CharacterGameDto& person) {
        // The body joins the list here, which is how later commands and the placing in `Show`
        // reach it.
        const Ref<Object> body = _bodies.emplace_back(GenerateBody(person, Self()));
        body->Find<CharacterAnimatorV2>()->PlayRandomCharacterSelectIdle();
        body->Find<EyeGaze>()->target = viewer;
        body->Find<LipSync>()->SetAmplitudeSource(*this, [this] { return _loudness; });
        // A blink by chance would spoil a picture.
        body->Find<Blinker>()->SetEnabled(false);
    }

    Ref<Object> viewer;
    float spacing = 0.72f;

    std::vector<Ref<Object>> _bodies;
    float _loudness = 0;
};

VQ_REGISTER(CastGallery);

}  // namespace Velquor
