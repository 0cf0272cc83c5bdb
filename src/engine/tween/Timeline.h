#pragma once

#include "engine/tween/Tween.h"

namespace Velquor {

/// What a `Tween` or `Sequence` handle stands for: something that can be moved to any time of its course.
class Timeline {
public:
    virtual ~Timeline() = default;

    /// False once it, its sequence, its owner or its target has ended.
    bool IsActive() const;
    /// All loops, without the delay. An endless timeline counts one loop.
    double Length() const { return duration * std::max(loops, 1); }
    /// `time` counts from the end of the delay. Runs the callbacks that are passed.
    void MoveTo(double time);
    /// Back to the start values, without callbacks, so that it can play again.
    void Rewind();
    bool HasStarted() const { return _hasStarted; }
    bool IsAtEnd() const { return _isAtEnd; }
    /// Lets go of everything that the callbacks hold.
    virtual void Release();

    LifeHandle owner;
    LifeHandle target;
    /// The sequence that plays this, which holds it and unlinks it when it goes.
    const Timeline* sequence = nullptr;
    double duration = 0;
    double delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    std::function<void()> onStart;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;

    // For a timeline that plays by itself.
    double elapsed = 0;
    int64_t creationFrame = 0;
    bool usesUnscaledTime = false;
    bool isPaused = false;
    bool isKilled = false;
    std::optional<TaskSource<>> ending;

private:
    /// Shows the eased progress of one loop.
    virtual void Show(float progress) = 0;
    virtual void ShowStart() = 0;

    void ShowLoopAt(double fraction);
    void Call(const std::function<void()>& callback) const;

    int64_t _loop = 0;
    bool _hasStarted = false;
    bool _isAtEnd = false;
};

class ValueTimeline final : public Timeline {
public:
    explicit ValueTimeline(std::function<Tween::Step()> begin) : _begin(std::move(begin)) {}

    void Release() override;

private:
    void Show(float progress) override;
    void ShowStart() override;

    std::function<Tween::Step()> _begin;
    Tween::Step _step;
};

class SequenceTimeline final : public Timeline {
public:
    ~SequenceTimeline() override { Release(); }

    /// The item's own delay comes on top of `time`.
    void Insert(double time, std::shared_ptr<Timeline> item);
    void Release() override;

    double joinTime = 0;

private:
    struct Item {
        double start;
        std::shared_ptr<Timeline> timeline;
    };

    void Show(float progress) override;
    void ShowStart() override;

    /// In order of start; equal starts keep the order of insertion.
    std::vector<Item> _items;
    double _position = 0;
};

}  // namespace Velquor
