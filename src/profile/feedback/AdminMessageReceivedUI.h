#pragma once

#include "engine/Engine.h"
#include "engine/render/Sprite.h"
#include "records/feedback/AdminMessages.h"

namespace Velquor {

class ButtonUI;
class Image;
class LoadingContentUI;
class PlayerProfileImage;
class PopupUI;
class ScrollView;
class Scrollbar;
class TextField;
class TextLocalizationFixer;
class TextSizer;

/// A message from the team, often an answer to the learner's session feedback: the learner's own words above the
/// reply, sized to the texts, with a reply by e-mail.
class AdminMessageReceivedUI : public Component {
public:
    struct ShowAdminMessageEventArgs {
        std::string AdminMessageUuid;
    };

    static constexpr float FeedbackWrapperDefaultHeight = 120;
    static constexpr float AdminMessageWrapperDefaultHeight = 120;
    static constexpr float ModalHeightMax = 900;
    static constexpr float ModalHeightLoading = 380;
    static constexpr float ModalHeightExtra = 95;
    static constexpr float ModalHeightExtraNotification = 15;
    static constexpr float ActionButtonsHeight = 180;
    static constexpr float HeaderHeight = 80;
    static constexpr float TextDefaultHeight = 44;

    static inline Event<ShowAdminMessageEventArgs> OnShowAdminMessage;

    static void TriggerShowAdminMessage(const ShowAdminMessageEventArgs& args) { OnShowAdminMessage.Raise(args); }
    /// The reply link: the address with only the characters that could end or extend it encoded, subject and body
    /// percent-encoded.
    static std::string BuildReplyLink(const AdminMessageGameDto& message);

    void Show(const ShowAdminMessageEventArgs& args);
    void Hide();
    void SetModalHeight(float targetHeight, bool animate);
    bool ShouldShowEnableNotificationsButton() const;

private:
    void Describe(Fields& fields) override;
    void Created() override;

    Task<> Initialize(ShowAdminMessageEventArgs args);
    /// False when the popup was hidden meanwhile, which drops the load.
    Task<bool> SetupContentForMessage(AdminMessageGameDto message, int load);
    Sprite GetEmojiForRating(std::optional<int> rating) const;
    void OpenEmailApp();
    Task<> EnableNotifications();

    Ref<Object> contentWrapper;
    Ref<LoadingContentUI> loadingContentUI;
    Ref<Object> contentLayoutGroup;
    Ref<ScrollView> contentScrollRect;
    Ref<Scrollbar> contentScrollbar;
    Ref<Object> feedbackWrapper;
    Ref<TextField> feedbackLabel;
    Ref<TextLocalizationFixer> feedbackLabelLocalizationFixer;
    Ref<TextField> feedbackText;
    Ref<TextSizer> feedbackTextSizer;
    Ref<TextLocalizationFixer> feedbackTextLocalizationFixer;
    Ref<Image> feedbackRatingImage;
    Ref<Object> adminMessageWrapper;
    Ref<TextField> adminMessageLabel;
    Ref<TextLocalizationFixer> adminMessageLabelLocalizationFixer;
    Ref<TextField> adminMessageText;
    Ref<TextSizer> adminMessageTextSizer;
    Ref<TextLocalizationFixer> adminMessageTextLocalizationFixer;
    Ref<PlayerProfileImage> adminMessageProfileImage;
    Ref<Object> enableNotificationsWrapper;
    Ref<ButtonUI> enableNotificationsButton;
    Sprite iconRatingNegative;
    Sprite iconRatingNeutral;
    Sprite iconRatingPositive;
    Ref<ButtonUI> closeButton;
    Ref<ButtonUI> confirmButton;
    Ref<ButtonUI> maybeLaterButton;

    Ref<PopupUI> _popupUI;
    bool _isShown = false;
    Tween _animateHeightSequence;
    std::optional<AdminMessageGameDto> _adminMessageDto;
    /// Counts loads and hides, so that a load that a hide overtook stops.
    int _load = 0;
};

}  // namespace Velquor
