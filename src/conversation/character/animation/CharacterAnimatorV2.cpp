/*
 * Turns speech, waves and idle states into clips on the layers of a `ClipPlayer`. `StartSentence`
 * lays gestures or an emphasis over a talk loop, while the thinking and long-wait flags choose the
 * pool for the idle layer. Nearly every clip passes through `PlayAnimation`, which settles
 * duration, hand and layer, starts the clip and arranges its end: a timed fade for a loop, an
 * event on the playback for a one-shot. `_isIdle` is shared by these paths and decides whether a
 * new idle state changes the clip at once or waits for the next idle.
 */
#include "conversation/character/animation/CharacterAnimatorV2.h"

#include <set>

#include "engine/animation/ClipPlayer.h"
#include "engine/core/Random.h"

namespace Velquor {
namespace {

using AnimationLayer = CharacterAnimatorV2::AnimationLayer;

constexpr int MaxRerollAmount = 10;
constexpr float TALK_CUT_SECONDS = 1;
constexpr float MIN_SELECT_IDLE_SPEED = 0.8f;
constexpr float MAX_SELECT_IDLE_SPEED = 1.2f;

/// None from an empty pool.
template <class T>
const T* PickFrom(const std::vector<T>& pool) {
    // Relies on the integer range leaving out its upper bound: a pool of 3 gives index 0, 1 or 2.
    // The pointer is valid only as long as the pool.
    return pool.empty() ? nullptr : &pool[Random::Range(0, static_cast<int>(pool.size()))];
}

// Mirroring swaps the hand of a one-handed clip and changes nothing for the rest.
HandsUsed HandOf(const AnimationContainer& anim, bool isMirrored) {
    if (!isMirrored || anim.handsUsed == HandsUsed::NoneOrBoth) return anim.handsUsed;
    return anim.handsUsed == HandsUsed::Left ? HandsUsed::Right : HandsUsed::Left;
}

AnimationLayer TargetLayer(AnimationLayer layer, HandsUsed hand) {
    // Only the general gesture layer is split by hand; a clip meant for another layer stays there
    // whichever hand it uses.
    if (layer != AnimationLayer::Gesture || hand == HandsUsed::NoneOrBoth) return layer;
    return hand == HandsUsed::Left ? AnimationLayer::GestureLeft : AnimationLayer::GestureRight;
}

float DurationOf(const AnimationContainer& anim, float playbackDuration) {
    if (playbackDuration <= 0) return anim.GetNormalDuration();
    // A loop can fill any time, but a one-shot is stretched only within its limits. With the
    // default limits, a request for 4 seconds gives 4 for a loop and 3 for a one-shot.
    return anim.loop ? playbackDuration : anim.GetClampedDuration(playbackDuration);
}

float FadeInOf(const AnimationContainer& anim, float duration) {
    // A loop too short for its own fade uses the fraction instead: with the defaults, a loop of
    // 0.8 seconds fades in over 0.2.
    const bool fadeFits = anim.loop && anim.toTransitionDuration < duration;
    return fadeFits ? anim.toTransitionDuration : duration * anim.toTransitionPoint;
}

}  // namespace

VQ_REGISTER(CharacterAnimatorV2);

void CharacterAnimatorV2::Describe(Fields& fields) {
    VQ_REQUIRED(fields, settings);
}

void CharacterAnimatorV2::Created() {
    _player = Find<ClipPlayer>();
    if (!_player) throw std::runtime_error("CharacterAnimatorV2 could not find required components");

    Layer(AnimationLayer::Talking).SetMask(settings->torsoMask);
    Layer(AnimationLayer::Gesture).SetMask(settings->torsoMask);
    Layer(AnimationLayer::GestureLeft).SetMask(settings->leftMask);
    Layer(AnimationLayer::GestureRight).SetMask(settings->rightMask);
}

ClipLayer& CharacterAnimatorV2::Layer(AnimationLayer layer) const {
    // The enum's value is the layer's index in the player, so reordering the enum moves clips to
    // other layers.
    return _player->Layer(static_cast<int>(layer));
}

void CharacterAnimatorV2::PlayRandomCharacterSelectIdle() {
    _isIdle = true;
    const ClipPtr* clip = PickFrom(settings->charSelectIdleClips);
    if (!clip) return;

    const Ref<ClipPlayback> playback = Layer(AnimationLayer::Idle).Play(*clip);
    // A random start and speed keep bodies that are shown together from moving in step.
    playback->SetNormalizedTime(Random::Value());
    playback->speed = Random::Range(MIN_SELECT_IDLE_SPEED, MAX_SELECT_IDLE_SPEED);
}

Task<> CharacterAnimatorV2::PlayRandomIdleAnimation(float transitionDuration, float delay) {
    if (delay > 0) {
        if (_randomIdleTransition) {
            Log::Warning("CANCELLED RANDOM IDLE TRANSITION");
            // A delayed idle replaces an earlier one that is still waiting, so that two do not
            // start one after the other. A call without delay leaves the waiting one alone.
            _randomIdleTransition->Cancel();
        }
        co_await Seconds(delay, _randomIdleTransition.emplace().Token());
    }

    _isIdle = true;
    const AnimationContainer* idle = PickFrom(IdlePool());
    if (!idle) co_return;
    if (transitionDuration > 0) {
        Layer(AnimationLayer::Idle).CrossFadeFromStart(idle->clip, transitionDuration)->fadeEase = idle->easing;
    } else {
        PlayAnimation(*idle, NATURAL_DURATION, AnimationLayer::Idle, 0, false);
    }
}

const CharacterAnimationSettings::Pool& CharacterAnimatorV2::IdlePool() const {
    if (_idleState == IdleState::Thinking) return settings->thinkClips;
    return _idleState == IdleState::LongWait ? settings->waitClips : settings->idleClips;
}

void CharacterAnimatorV2::SetThinking(bool isThinking) {
    if (std::exchange(_isThinking, isThinking) != isThinking) UpdateIdleState();
}

void CharacterAnimatorV2::SetUseLongWaitIdles(bool useLongWaitIdles) {
    if (std::exchange(_useLongWaitIdles, useLongWaitIdles) != useLongWaitIdles) UpdateIdleState();
}

void CharacterAnimatorV2::UpdateIdleState() {
    // Thinking wins over the long wait. Both flags are remembered, so when thinking ends the
    // character returns to whichever waiting state applies by then.
    const IdleState waiting = _useLongWaitIdles ? IdleState::LongWait : IdleState::Normal;
    const IdleState state = _isThinking ? IdleState::Thinking : waiting;
    // The new state is stored even when the character is not idle; the next idle then draws from
    // the right pool.
    if (std::exchange(_idleState, state) != state && _isIdle) PlayRandomIdleAnimation(0, 0);
}

void CharacterAnimatorV2::StartSentence(const TalkingInfo& info) {
    // Gestures are tried first, because the emphasis is only a substitute for them and plays on
    // the same kind of layer.
    const bool hasGesture = PlayGestures(info);
    if (!hasGesture && info.Type == SentenceType::EXCLAMATION) PlayEmphasis(info);
    PlayTalkLoop(info);
}

bool CharacterAnimatorV2::PlayGestures(const TalkingInfo& info) {
    if (!info.TagTimings) {
        Log::Warning("Start sentence received talk info with no timings");
        // Counts as no gesture, so an exclamation can still get its emphasis.
        return false;
    }
    std::set<SpeechTag> usedTags;
    for (const auto& [tag, time] : *info.TagTimings) {
        // Each tag gets at most one gesture in a sentence, at its first usable time.
        if ((_isWaving && time < settings->postWaveGestureTime) || usedTags.contains(tag)) continue;

        // A filtered copy that lives for this pass only. The chosen gesture may start much later,
        // which works because `PlayAnimation` takes its own copy.
        CharacterAnimationSettings::Pool fitting = settings->gestureClips;
        std::erase_if(fitting, [&](const auto& gesture) { return std::ranges::count(gesture.tags, tag) == 0; });
        const AnimationContainer* gesture = PickFrom(fitting);
        if (!gesture) continue;

        // It starts early, so that it has faded in when the word is spoken.
        const float delay = time - gesture->clip->Length() * gesture->toTransitionPoint;
        const auto layer = tag == SpeechTag::Question ? AnimationLayer::QuestionEmphasis : AnimationLayer::Gesture;
        // With a 2 second clip that has faded in at 0.25, a word at 1.2 seconds gives a delay of
        // 0.7. A word at 0.3 gives -0.2, and the gesture starts at once.
        PlayAnimation(*gesture, NATURAL_DURATION, layer, delay, false);
        usedTags.insert(tag);
    }
    return !usedTags.empty();
}

void CharacterAnimatorV2::PlayEmphasis(const TalkingInfo& info) {
    // A rate of 0 leaves the limit as set, and 25 lowers the default of 2 seconds to 1.5, as
    // faster speech makes any sentence shorter.
    const float longest = (1 - info.VoiceRate / 100) * settings->exclamationReplaceWithEmphasisTime;
    if (info.Duration >= longest) return;
    if (const AnimationContainer* emphasis = PickFrom(settings->emphasisClips)) {
        PlayAnimation(*emphasis, info.Duration, AnimationLayer::Gesture, 0, false);
    }
}

const AnimationContainer* CharacterAnimatorV2::PickTalkLoop(const CharacterAnimationSettings::Pool& pool) const {
    const AnimationContainer* loop = PickFrom(pool);
    // Avoids playing the same loop twice running. The limit of ten draws ends the search in a pool
    // with a single clip, which is then repeated.
    for (int draws = 1; loop && loop->clip == _lastTalkPlayed && draws < MaxRerollAmount; ++draws)
        loop = PickFrom(pool);
    return loop;
}

void CharacterAnimatorV2::PlayTalkLoop(const TalkingInfo& info) {
    const bool isQuestion = info.Type == SentenceType::QUESTION;
    const AnimationContainer* loop = PickTalkLoop(isQuestion ? settings->questionClips : settings->talkClips);
    if (!loop) return;
    _lastTalkPlayed = loop->clip;
    _currentTalkState = isQuestion ? TalkState::Question : TalkState::Talk;

    if (info.IsLastSentence) {
        const float duration =
            isQuestion
                ? info.Duration * settings->talkLoopFinalQuestionMultiplier + settings->talkLoopFinalQuestionAddition
                : info.Duration * settings->talkLoopFinalSentenceMultiplier + settings->talkLoopFinalSentenceAddition;
        // The fixed duration makes `PlayAnimation` schedule the fade to nothing. With the
        // defaults, a statement of 4 seconds gets a loop of 4.5, whose fade begins at 3.5.
        PlayAnimation(*loop, duration, AnimationLayer::Talking, 0, true);
        return;
    }

    PlayAnimation(*loop, NATURAL_DURATION, AnimationLayer::Talking, 0, true);
    // The loop is only lowered here, and the next sentence raises it again. With the defaults, a
    // sentence of 4 seconds fades for 1.2 seconds from 2.8 on. One of 1 second waits the full
    // second of the fade-in, then fades for 0.5.
    const float fade = std::max(settings->talkFadeDownMinDuration, info.Duration * settings->talkFadeDownDuration);
    const float delay = std::max(loop->toTransitionDuration, info.Duration * settings->talkFadeDownPoint);
    const float weight = Random::Range(settings->talkFadeDownMinWeight, settings->talkFadeDownMaxWeight);
    FadeOutLayerAfterDelay(AnimationLayer::Talking, fade, delay, weight);
}

void CharacterAnimatorV2::TriggerCancelSpeaking() {
    FadeOutLayer(AnimationLayer::Talking, TALK_CUT_SECONDS, 0);
}

Task<> CharacterAnimatorV2::TriggerStopSpeaking() {
    co_await Seconds(settings->stoppedSpeakingForceFadeOutTime, _stoppedSpeakingForceFadeOut.Restart());
    // The last talk loop has usually faded by itself by now, and then there is nothing to force.
    if (Layer(AnimationLayer::Talking).Weight() <= 0) co_return;
    Log::Warning("Forcing fade out of talking layer");
    FadeOutLayer(AnimationLayer::Talking, TALK_CUT_SECONDS, 0);
}

void CharacterAnimatorV2::StartWaveAnimation(float waveHeight, float waveSpeed, float waveSide) {
    // While this is set, `PlayGestures` skips the early words of a sentence.
    _isWaving = true;
    if (const AnimationContainer* wave = PickFrom(settings->waveClips)) {
        PlayAnimation(*wave, NATURAL_DURATION, AnimationLayer::Gesture, 0, false);
    }
}

// The container is taken by value, since the caller's copy may be gone when the delay ends. A
// playback is returned only for a one-shot that was started; loops give none.
Task<Ref<ClipPlayback>> CharacterAnimatorV2::PlayAnimation(AnimationContainer anim, float playbackDuration,
                                                           AnimationLayer layer, float delay, bool randomStartTime) {
    // Hand, weight and start are chosen after the wait, so they take account of gestures played in
    // the meantime.
    if (delay > 0) co_await Seconds(delay);
    _isIdle = layer == AnimationLayer::Idle;

    const float duration = DurationOf(anim, playbackDuration);
    const float fadeIn = FadeInOf(anim, duration);
    const float startTime = randomStartTime && anim.allowRandomStartTime ? duration * Random::Value() : 0;
    const bool isMirrored = ShouldMirrorClip(anim);
    const HandsUsed hand = HandOf(anim, isMirrored);
    const AnimationLayer target = TargetLayer(layer, hand);
    // Scheduled before the clip starts, because `StartClip` gives none for a talk loop that is
    // already running, and that loop still needs its end.
    if (anim.loop && playbackDuration > 0) ScheduleLoopEnd(anim, target, duration, fadeIn);

    const float weight = Random::Range(anim.minWeight, anim.maxWeight);
    const Ref<ClipPlayback> playback = StartClip(isMirrored ? anim.clipMirrored : anim.clip, target, weight, fadeIn);
    if (!playback) co_return nullptr;
    playback->fadeEase = anim.easing;
    playback->loop = anim.loop;
    playback->time = startTime;
    if (anim.loop) co_return nullptr;

    playback->SetDuration(duration);
    // This is when the one-shot will end, not when it began. The time for keeping the hand
    // therefore runs from the end, and a gesture that comes before it also counts as close.
    _lastGestureTime = Clock::Time() + duration;
    _lastGestureHandsUsed = hand;
    // Comes after `SetDuration`, as the fade-out is worked out from the playback's duration.
    ScheduleOneShotEnd(anim, target, *playback);
    co_return playback;
}

void CharacterAnimatorV2::ScheduleLoopEnd(const AnimationContainer& anim, AnimationLayer layer, float duration,
                                          float fadeIn) {
    const float fadeOut = anim.fromTransitionDuration;
    // With fades of 1 second, a loop of 4.5 starts to fade at 3.5. In one of 1.5 the two fades
    // would overlap, so it starts at the middle, 0.75.
    const float delay = fadeOut < duration - fadeIn ? duration - fadeOut : duration / 2;
    // The idle layer is not faded to nothing: another idle is blended in over the same time, so
    // the body keeps moving.
    if (layer == AnimationLayer::Idle) {
        PlayRandomIdleAnimation(fadeOut, delay);
    } else {
        FadeOutLayerAfterDelay(layer, fadeOut, delay, 0);
    }
}

/// Gives none when an idle or a talk loop is left running because it is that clip already.
Ref<ClipPlayback> CharacterAnimatorV2::StartClip(ClipPtr clip, AnimationLayer layer, float weight, float fadeIn) {
    ClipLayer& clips = Layer(layer);
    const bool isRunning = clips.CurrentClip() == clip;
    if (layer == AnimationLayer::Idle && isRunning) {
        Log::Warning("{} is already playing on layer {}", clip->Name(), layer);
        return nullptr;
    }

    // The first idle has nothing to blend with and plays at the weight its layer already has.
    if (layer != AnimationLayer::Idle || clips.IsPlaying()) FadeLayer(layer, weight, fadeIn);
    if (!clips.IsPlaying()) return clips.Play(clip);
    if (layer != AnimationLayer::Talking) return clips.CrossFadeFromStart(clip, fadeIn);
    // A talk loop that is already running is not restarted; only its weight changes, through the
    // fade above.
    return isRunning ? nullptr : clips.CrossFade(clip, fadeIn);
}

void CharacterAnimatorV2::ScheduleOneShotEnd(const AnimationContainer& anim, AnimationLayer layer,
                                             ClipPlayback& playback) {
    const float remaining = playback.Duration() * (1 - anim.fromTransitionPoint);
    // For a playback of 2 seconds and a point of 0.75, 0.5 seconds remain. A padding of 0.2
    // shortens the fade to 0.4, so it is over before the clip ends.
    const float fadeOut = remaining * (1 - settings->gestureOutTransitionPadding);
    Event<>& nearEnd = playback.At(anim.fromTransitionPoint);
    // Removes an earlier listener first, so that one event does not start two fades.
    StopListening(nearEnd);
    // Everything is captured by value, since the event comes after this method has returned.
    Listen(nearEnd, [this, layer, fadeOut, easing = anim.easing, name = anim.clip->Name()] {
        if (layer != AnimationLayer::Idle && layer != AnimationLayer::Talking) {
            return Layer(layer).FadeWeight(0, fadeOut, easing);
        }
        Log::Error("hit the condition {}", name);
        PlayRandomIdleAnimation(fadeOut, 0);
    });
}

bool CharacterAnimatorV2::ShouldMirrorClip(const AnimationContainer& anim) const {
    if (!anim.clipMirrored) return false;
    const bool followsClosely = Clock::Time() - _lastGestureTime < settings->swapHandTime;
    const bool areOneHanded = _lastGestureHandsUsed != HandsUsed::NoneOrBoth && anim.handsUsed != HandsUsed::NoneOrBoth;
    // The last hand is the one really used, after mirroring. If that was the right and this clip
    // uses the left, mirroring keeps the movement on the right. In other cases it is an even
    // chance.
    return followsClosely && areOneHanded ? anim.handsUsed != _lastGestureHandsUsed : Random::Value() > 0.5f;
}

void CharacterAnimatorV2::FadeLayer(AnimationLayer layer, float weight, float duration) {
    Layer(layer).FadeWeight(weight, duration, Ease::InOutCubic);
}

void CharacterAnimatorV2::FadeOutLayer(AnimationLayer layer, float duration, float weight) {
    // From here a changed idle state may switch the idle clip again, even if the talk loop is only
    // lowered and not gone.
    if (layer == AnimationLayer::Talking) _isIdle = true;
    FadeLayer(layer, weight, duration);
    _currentTalkState = TalkState::None;
}

Task<> CharacterAnimatorV2::FadeOutLayerAfterDelay(AnimationLayer layer, float duration, float delay, float weight) {
    // A delay of zero or less means no fade at all, not an immediate one.
    if (delay <= 0) co_return;
    // One source serves every call, so a new delayed fade takes the place of the one still
    // waiting, as when the next sentence begins.
    co_await Seconds(delay, _fadeOutTalking.Restart());
    FadeOutLayer(layer, duration, weight);
}

}  // namespace Velquor
