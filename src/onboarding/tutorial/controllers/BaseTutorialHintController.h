#pragma once

#include "onboarding/tutorial/TutorialHintsManager.h"

namespace Velquor {

class ConversationController;

/// Decides when one kind of hint is up, and shows or hides whatever visuals are registered for it.
class BaseTutorialHintController : public Owner {
public:
    using TutorialHintType = TutorialHintsManager::TutorialHintType;

    explicit BaseTutorialHintController(Ref<TutorialHintsManager> manager) : tutorialHintsManager(manager) {}

    virtual void OnAwake() {}
    virtual void OnStart() {}
    virtual void OnUpdate() {}
    /// What a controller listens to ends with it in any case.
    virtual void OnDestroy() {}
    virtual TutorialHintType GetTutorialType() const = 0;

    virtual std::vector<Ref<TutorialHintUI>> GetTutorialUIs() const;
    virtual void Show(bool playSound);
    virtual void Hide();
    /// What this controller last decided, whether or not it has any visuals.
    bool IsShown() const { return isShown; }

protected:
    /// Counts real time, so a hint also comes while the game is slowed down.
    class Timer {
    public:
        void Start() { _startedAt = Clock::RealTime(); }
        void Clear() { _startedAt.reset(); }
        bool IsRunning() const { return _startedAt.has_value(); }
        bool HasReached(float seconds) const { return _startedAt && Clock::RealTime() - *_startedAt >= seconds; }

    private:
        std::optional<double> _startedAt;
    };

    /// From now on each new conversation leads to `Reset` and `Bind`, and its end to `Reset`.
    void WatchConversations();
    /// Like `Listen`, but only until the conversation ends.
    template <class Source, class Handler>
    void Follow(Source& event, Handler handler) {
        _followed.push_back(Listen(event, std::move(handler)));
    }

    bool isShown = false;

private:
    virtual void Bind(ConversationController& conversation) {}
    virtual void Reset() {}

    void LeaveConversation();

    Ref<TutorialHintsManager> tutorialHintsManager;
    std::vector<Subscription> _followed;
};

}  // namespace Velquor
