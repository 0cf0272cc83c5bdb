/*
 * Moves a tween or a sequence to a time of its course and runs the callbacks on the way. MoveTo
 * finds the loop, finishes the loops passed since the last call and hands eased progress to Show.
 * A value passes that to its step, while a sequence turns it back into a time and calls MoveTo or
 * Rewind on its items. Callbacks may end a timeline, so IsActive is asked again between steps.
 */
#include "engine/tween/Timeline.h"

namespace Velquor {
namespace {

// More than the waits allow themselves, so that a tween ends no later than a wait of equal length.
constexpr double TIME_TOLERANCE = 1e-5;

}  // namespace

bool Timeline::IsActive() const {
    return !isKilled && owner.IsAlive() && target.IsAlive() && (!sequence || sequence->IsActive());
}

void Timeline::MoveTo(double time) {
    if (!std::exchange(_hasStarted, true)) Call(onStart);

    const bool isEndless = loops < 0;
    // A timeline without length is over at once, even an endless one, which also keeps the
    // divisions by duration away from zero.
    const bool isOver = duration <= 0 || (!isEndless && time >= Length() - TIME_TOLERANCE);
    const int64_t loop = isOver ? std::max(loops, 1) - 1 : static_cast<int64_t>(time / duration);
    _loop = std::min(_loop, loop);
    // With a duration of 1 and three loops, a move from 0.5 to 2.5 shows the ends of loops 0 and
    // 1, then the middle of loop 2.
    while (_loop < loop && IsActive()) {
        ShowLoopAt(1);
        ++_loop;
        if (loopType == LoopType::Restart && IsActive()) ShowStart();
    }
    ShowLoopAt(isOver ? 1 : time / duration - static_cast<double>(loop));
    Call(onUpdate);

    const bool wasAtEnd = std::exchange(_isAtEnd, isOver);
    if (!isOver || wasAtEnd || !IsActive()) return;
    // Its completion callback already sees a tween that plays by itself as ended.
    if (!sequence) isKilled = true;
    // Runs a copy, since the callback may replace or release onComplete while it runs.
    if (const auto callback = onComplete) Guarded(callback);
}

void Timeline::Rewind() {
    if (_hasStarted && IsActive()) ShowStart();
    _loop = 0;
    _hasStarted = false;
    _isAtEnd = false;
}

void Timeline::Release() {
    isKilled = true;
    onStart = onUpdate = onComplete = nullptr;
}

void Timeline::ShowLoopAt(double fraction) {
    const bool runsBackwards = loopType == LoopType::Yoyo && _loop % 2 == 1;
    if (IsActive()) Show(ApplyEase(ease, static_cast<float>(runsBackwards ? 1 - fraction : fraction)));
}

void Timeline::Call(const std::function<void()>& callback) const {
    if (callback && IsActive()) Guarded(callback);
}

void ValueTimeline::Release() {
    Timeline::Release();
    _begin = nullptr;
    _step = nullptr;
}

void ValueTimeline::Show(float progress) {
    const bool succeeded = Guarded([&] {
        // Taken out before it runs, so the start value is read once and later loops and rewinds
        // reuse the same step.
        if (_begin) _step = std::exchange(_begin, nullptr)();
        if (_step) _step(progress);
    });
    if (!succeeded) isKilled = true;
}

void ValueTimeline::ShowStart() {
    if (_step) Show(0);
}

void SequenceTimeline::Insert(double time, std::shared_ptr<Timeline> item) {
    const double start = time + item->delay;
    // A plain back pointer. Release clears it, because handles may keep the item longer than the
    // sequence lives.
    item->sequence = this;
    duration = std::max(duration, start + item->Length());
    _items.insert(std::ranges::upper_bound(_items, start, {}, &Item::start), {start, std::move(item)});
}

void SequenceTimeline::Release() {
    Timeline::Release();
    for (const Item& item : std::exchange(_items, {})) {
        item.timeline->sequence = nullptr;
        item.timeline->Release();
    }
}

void SequenceTimeline::Show(float progress) {
    const double time = Clamp01(progress) * duration;
    const double previous = std::exchange(_position, time);

    // Indexes, because a callback may add to the sequence.
    if (time >= previous) {
        for (size_t index = 0; index < _items.size() && _items[index].start <= time + TIME_TOLERANCE; ++index) {
            // The copy keeps the timeline alive and stays valid if a callback makes the list
            // reallocate.
            const Item item = _items[index];
            if (!item.timeline->IsAtEnd()) item.timeline->MoveTo(std::max(time - item.start, 0.0));
        }
        return;
    }
    // Last to first, so that where items drive the same value, the earliest one restores its start
    // last.
    for (size_t index = _items.size(); index-- > 0;) {
        const Item item = _items[index];
        if (time < item.start) {
            item.timeline->Rewind();
        } else if (time < item.start + item.timeline->Length()) {
            item.timeline->MoveTo(time - item.start);
        }
    }
}

void SequenceTimeline::ShowStart() {
    _position = 0;
    for (size_t index = _items.size(); index-- > 0;) _items[index].timeline->Rewind();
}

}  // namespace Velquor
