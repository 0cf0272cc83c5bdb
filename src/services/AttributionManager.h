#pragma once

#include "engine/Engine.h"
#include "platform/Attribution.h"

namespace Velquor {

class BuildConfig;

/// Ties the installation to the learner's account, reports the moments that count as conversions, and keeps the link
/// through which the app was opened.
class AttributionManager : public Component {
public:
    static constexpr const char* DEEP_LINK_VALUE_PARAM_KEY = "deep_link_value";
    static constexpr const char* DEEP_LINK_VALUE_USER_INVITE = "friend_invite";
    static constexpr const char* DEEP_LINK_SUB_PARAM_KEY_INVITE_UUID = "deep_link_sub1";

    struct DeepLinkInfo {
        bool IsDeferred = false;
        Json Parameters;

        bool IsFriendInvite() const;
        std::optional<std::string> GetInviteUuid() const;
        std::string ToString() const;
    };

    static inline Event<> OnAttributionInitialized;

    void Initialize();
    /// The last link that was found in this run.
    const std::optional<DeepLinkInfo>& GetDeepLinkInfo() const { return _deepLinkInfo; }

    /// An event before `Initialize` is dropped with a warning.
    void TrackEvent(std::string_view eventName, const Attribution::Parameters& eventParams = {}) const;
    void TriggerGetStartedClicked() const;
    void TriggerCitySelected(const std::string& languageCode, const std::string& cityName) const;
    void TriggerVornCompleted(const std::string& languageCode, int durationSeconds) const;

private:
    void Describe(Fields& fields) override;
    void Created() override;

    void SetUser(std::optional<std::string> userUuid);
    void HandleAuthSuccess();
    void HandleAuthLogout();
    void OnDeepLink(const DeepLinkResult& result);

    Ref<BuildConfig> buildConfig;

    bool _isInitialized = false;
    std::optional<std::string> _lastAttributionUserId;
    std::optional<DeepLinkInfo> _deepLinkInfo;
};

}  // namespace Velquor
