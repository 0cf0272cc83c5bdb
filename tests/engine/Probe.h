/*
 * A component for tests that records which callbacks the engine calls on it, in which order, and
 * can run a reaction at a chosen one. Callbacks and actions go through Note, which writes to a
 * journal shared by all probes, so the order between objects shows too. Its public fields cover
 * many kinds of value, so templates can be tested against them.
 */
#pragma once

#include "engine/Engine.h"

namespace Velquor {

/// A component that writes its callbacks into a shared journal, as "Object.Callback".
class Probe : public Component {
public:
    VQ_MEMBER_ENUM(Mood, Calm, WideAwake);

    struct Link {
        std::string key;
        Ref<Object> target;

        void Describe(Fields& fields) { VQ_FIELDS(fields, key, target); }
    };

    // Shared by all probes, and reactions are looked up by name, so a test can prepare one for an
    // object that does not exist yet.
    static inline std::vector<std::string> journal;
    /// What to do besides, by journal entry.
    static inline std::map<std::string, std::function<void(Probe&)>> reactions;

    static Ref<Probe> Make(std::string name, Ref<Object> parent = {}) {
        return Object::Create(std::move(name), parent)->Add<Probe>();
    }
    // Leaves the journal empty, so the next call returns just what happened in between.
    static std::vector<std::string> TakeJournal() { return std::exchange(journal, {}); }

    /// A flow of this component.
    Task<int> AwaitThen(Task<> task, std::function<void()> then, std::function<void()> onLeave = [] {}) {
        // The guard lives in the coroutine's frame, so it goes off when the flow returns, throws,
        // or is destroyed while it waits.
        const ScopeGuard guard(onLeave);
        co_await task;
        then();
        // The result is read a frame after then() ran, so a change to number in that frame still
        // counts.
        co_await NextFrame();
        co_return number;
    }

    bool RunAction(std::string_view action, std::string_view value) override {
        Note(fmt::format("{}({})", action, value));
        return true;
    }

    int number = 0;
    Mood mood = Mood::Calm;
    Color tint;
    Curve curve;
    Ref<Probe> other;
    Ref<Object> object;
    std::vector<Link> links;
    std::map<Mood, std::vector<float>> table;
    ActionList actions;

private:
    // A field must be listed here to be set from a template.
    void Describe(Fields& fields) override {
        VQ_FIELDS(fields, number, mood, tint, curve, other, object, links, table, actions);
    }
    void Created() override { Note("Created"); }
    void Enabled() override { Note("Enabled"); }
    void FirstFrame() override { Note("FirstFrame"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void Disabled() override { Note("Disabled"); }
    void Destroyed() override { Note("Destroyed"); }
    void FocusChanged(bool) override { Note("Focus"); }

    void Note(std::string_view callback) {
        // A copy, not a reference: the reaction may add entries, and the growing vector would move
        // the string. The entry is written first, so whatever the reaction causes comes after it.
        const std::string entry = journal.emplace_back(fmt::format("{}.{}", Self()->Name(), callback));
        if (reactions.contains(entry)) reactions[entry](*this);
    }
};

}  // namespace Velquor
