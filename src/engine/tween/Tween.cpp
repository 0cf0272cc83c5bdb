/*
 * Keeps the list of timelines that play by themselves and implements the handles that set them up.
 * Start puts a new timeline in the list, and AdvanceAll moves each one by the frame's time and
 * retires those that have ended. Adding a tween to a sequence links the two; the next AdvanceAll
 * then drops the tween from the list, and the sequence alone moves it. Copies of a handle share
 * one timeline, so a setting made through one shows in the others.
 */
#include "engine/tween/Tween.h"

#include "engine/flow/Clock.h"
#include "engine/tween/Timeline.h"

namespace Velquor {
namespace {

/// Those that play by themselves, oldest first.
std::vector<std::shared_ptr<Timeline>>& Playing() {
    // Never deleted, so that what the callbacks hold is not destroyed among the statics at exit.
    static auto* playing = new std::vector<std::shared_ptr<Timeline>>;
    return *playing;
}

std::shared_ptr<Timeline> Play(std::shared_ptr<Timeline> timeline, LifeHandle owner, LifeHandle target) {
    timeline->owner = owner;
    timeline->target = target;
    timeline->creationFrame = Clock::Frame();
    return Playing().emplace_back(std::move(timeline));
}

void Advance(Timeline& timeline) {
    const double step = timeline.usesUnscaledTime ? Clock::UnscaledDeltaTime() : Clock::DeltaTime();
    // While time stands still nothing starts or ends, not even a tween without delay or length.
    if (timeline.isPaused || step == 0) return;
    // This frame's time had passed before a new tween was made.
    if (timeline.creationFrame != Clock::Frame()) timeline.elapsed += step;
    constexpr double DELAY_TOLERANCE = 1e-5;
    // Summed frame steps can fall just short of the delay. The tolerance lets the tween start
    // anyway, and the max below keeps its time from going negative.
    if (timeline.elapsed + DELAY_TOLERANCE >= timeline.delay) {
        timeline.MoveTo(std::max(timeline.elapsed - timeline.delay, 0.0));
    }
}

// Releases first, so that a flow resumed by Complete finds the timeline ended and its callbacks
// gone.
void Retire(Timeline& timeline) {
    timeline.Release();
    if (const auto ending = std::exchange(timeline.ending, std::nullopt)) ending->Complete();
}

// The cast holds only for the timeline of a Sequence handle, which Sequence::Start makes. An empty
// or ended sequence gives null, and adding to it does nothing.
SequenceTimeline* Fillable(const std::shared_ptr<Timeline>& timeline) {
    return timeline && timeline->IsActive() ? static_cast<SequenceTimeline*>(timeline.get()) : nullptr;
}

}  // namespace

template <class Self>
Self TweenHandle<Self>::SetEase(Ease ease) const {
    if (_timeline) _timeline->ease = ease;
    return Copy();
}

template <class Self>
Self TweenHandle<Self>::SetDelay(float seconds) const {
    if (_timeline) _timeline->delay = std::max(seconds, 0.f);
    return Copy();
}

// A negative count is endless, and 0 plays once, like 1.
template <class Self>
Self TweenHandle<Self>::SetLoops(int count, LoopType type) const {
    if (_timeline) {
        _timeline->loops = count;
        _timeline->loopType = type;
    }
    return Copy();
}

template <class Self>
Self TweenHandle<Self>::UseUnscaledTime() const {
    if (_timeline) _timeline->usesUnscaledTime = true;
    return Copy();
}

// An ended timeline takes no callback: nothing would call it, and one that captures this handle
// would keep the timeline alive.
template <class Self>
Self TweenHandle<Self>::OnStart(std::function<void()> callback) const {
    if (IsActive()) _timeline->onStart = std::move(callback);
    return Copy();
}

template <class Self>
Self TweenHandle<Self>::OnUpdate(std::function<void()> callback) const {
    if (IsActive()) _timeline->onUpdate = std::move(callback);
    return Copy();
}

template <class Self>
Self TweenHandle<Self>::OnComplete(std::function<void()> callback) const {
    if (IsActive()) _timeline->onComplete = std::move(callback);
    return Copy();
}

// Only Advance heeds the pause, so it does not hold back a tween that a sequence moves.
template <class Self>
void TweenHandle<Self>::Pause() const {
    if (_timeline) _timeline->isPaused = true;
}

template <class Self>
void TweenHandle<Self>::Resume() const {
    if (_timeline) _timeline->isPaused = false;
}

// Only marks the timeline, so a callback of the same tween may call it. AdvanceAll releases it
// later.
template <class Self>
void TweenHandle<Self>::Kill() const {
    if (_timeline) _timeline->isKilled = true;
}

template <class Self>
void TweenHandle<Self>::Complete() const {
    if (!IsActive()) return;
    // A callback may assign to this handle.
    const auto timeline = _timeline;
    // An endless timeline has no end to jump to, so it becomes a single loop and MoveTo shows the
    // end of that.
    timeline->loops = std::max(timeline->loops, 1);
    timeline->MoveTo(timeline->Length());
}

template <class Self>
bool TweenHandle<Self>::IsActive() const {
    return _timeline && _timeline->IsActive();
}

template <class Self>
bool TweenHandle<Self>::IsPlaying() const {
    return IsActive() && !_timeline->isPaused;
}

template <class Self>
float TweenHandle<Self>::Duration() const {
    return _timeline ? static_cast<float>(_timeline->Length()) : 0;
}

template <class Self>
Task<> TweenHandle<Self>::AsTask() const {
    if (!IsActive()) return {};
    // AdvanceAll retires only timelines outside a sequence, so an ending made for an item could
    // wait forever.
    if (_timeline->sequence) throw std::logic_error("Await the sequence, not a tween inside it");
    if (!_timeline->ending) _timeline->ending.emplace();
    return _timeline->ending->GetTask();
}

template class TweenHandle<Tween>;
template class TweenHandle<Sequence>;

// Shares the timeline instead of copying it, which lets a sequence be added to another one as an
// item.
Tween::Tween(const Sequence& sequence) {
    _timeline = sequence._timeline;
}

Tween Tween::Start(LifeHandle owner, LifeHandle target, float duration, std::function<Step()> begin) {
    Tween tween;
    tween._timeline = Play(std::make_shared<ValueTimeline>(std::move(begin)), owner, target);
    // A NaN fails the comparison too, so it becomes 0 like a negative length, and the tween ends
    // on its first move.
    tween._timeline->duration = duration > 0 ? duration : 0;
    return tween;
}

void Tween::AdvanceAll() {
    // Callbacks add to the list, and those tweens begin with the next update.
    auto& playing = Playing();
    const size_t count = playing.size();
    for (size_t index = 0; index < count; ++index) {
        // Refers to the timeline and not to its slot, as a callback that starts a tween may
        // reallocate the list.
        Timeline& timeline = *playing[index];
        if (!timeline.sequence) {
            if (timeline.IsActive()) Advance(timeline);
            // Asked again because Advance may have completed or killed it.
            if (timeline.IsActive()) continue;
            Retire(timeline);
        }
        playing[index].reset();
    }
    // Slots are only emptied during the loop, so indexes hold, and the order stays oldest first,
    // which lets the newest tween write a shared value last.
    std::erase(playing, nullptr);
}

// Unlike Retire, this drops the endings without completing them.
void Tween::KillAll() {
    for (const auto& timeline : std::exchange(Playing(), {})) {
        timeline->Release();
        timeline->ending.reset();
    }
}

Sequence Sequence::Start(LifeHandle owner) {
    Sequence sequence;
    sequence._timeline = Play(std::make_shared<SequenceTimeline>(), owner, owner);
    // Linear keeps the sequence's progress equal to its time, so the items run at their own pace.
    return sequence.SetEase(Ease::Linear);
}

Sequence Sequence::Append(const Tween& tween) const {
    SequenceTimeline* sequence = Fillable(_timeline);
    if (sequence && tween._timeline) {
        // Must come before Insert, which lengthens the sequence. Appending a tween with a delay of
        // 0.5 to a sequence of 2 seconds sets 2.5, and a joined tween starts there plus its own
        // delay.
        sequence->joinTime = sequence->duration + tween._timeline->delay;
        sequence->Insert(sequence->duration, tween._timeline);
    }
    return *this;
}

Sequence Sequence::Join(const Tween& tween) const {
    SequenceTimeline* sequence = Fillable(_timeline);
    if (sequence && tween._timeline) sequence->Insert(sequence->joinTime, tween._timeline);
    return *this;
}

Sequence Sequence::Insert(float time, const Tween& tween) const {
    SequenceTimeline* sequence = Fillable(_timeline);
    if (sequence && tween._timeline) sequence->Insert(std::max(time, 0.f), tween._timeline);
    return *this;
}

// The interval is a tween without a step: it shows nothing and only takes up time.
Sequence Sequence::AppendInterval(float seconds) const {
    if (!IsActive()) return *this;
    return Append(Tween::Start(_timeline->owner, _timeline->owner, seconds, nullptr));
}

// An item without length completes on its first move, so the callback runs once as the sequence
// reaches it, and again after a rewind. A following Join starts at the same time.
Sequence Sequence::AppendCallback(std::function<void()> callback) const {
    if (!IsActive()) return *this;
    return Append(Tween::Start(_timeline->owner, _timeline->owner, 0, nullptr).OnComplete(std::move(callback)));
}

// Leaves joinTime alone, so a later Join still goes with the item appended last. A time past the
// end lengthens the sequence.
Sequence Sequence::InsertCallback(float time, std::function<void()> callback) const {
    if (!IsActive()) return *this;
    return Insert(time, Tween::Start(_timeline->owner, _timeline->owner, 0, nullptr).OnComplete(std::move(callback)));
}

}  // namespace Velquor
