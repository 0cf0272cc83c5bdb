#pragma once

#include <set>

#include "engine/Engine.h"

namespace Velquor {

class ConversationController;
class SpeechDetectionControllerV2;
class SpeechSynthesisController;

/// Merges everything that a spoken turn may wait for into one signal that something is loading.
class ConversationLoadingStateTracker : public Component {
public:
    /// Whether anything is loading, and the keys of what is. Raised for every report, also one that changes nothing.
    Event<bool, std::set<std::string>> OnConversationLoadingChanged;

    bool IsLoading() const { return !_currentLoadingKeys.empty(); }
    void OnLoadingChanged(const std::string& key, bool isLoading);

private:
    void Describe(Fields& fields) override;
    void Created() override;
    void Track(const char* key, Event<bool>& changed);
    template <class Started, class Ended>
    void Track(const char* key, Started& started, Ended& ended);

    Ref<ConversationController> conversationController;
    Ref<SpeechDetectionControllerV2> speechDetectionController;
    Ref<SpeechSynthesisController> speechSynthesisController;

    std::set<std::string> _currentLoadingKeys;
};

}  // namespace Velquor
