/*
 * Gives moments of the app their own named triggers, so callers say what happened and the strength
 * is chosen here. The triggers forward a fixed preset to one private method, which keeps the
 * conditions for playing in a single place. `Init` has to run before they have an effect.
 */
#pragma once

#include "engine/Engine.h"
#include "platform/Haptics.h"

namespace Velquor {

/// Turns moments of the app into short vibrations. A trigger plays only on a phone, and while the setting is on.
class HapticsManager : public Component {
public:
    void Init();
    // Tells the setting alone; it can be true on a device where nothing plays.
    bool IsHapticsEnabled() const { return _hapticsOn; }
    void SetHapticsEnabled(bool isOn);

    // Speaking.
    void TriggerPushToTalkStarted() { Trigger(MediumImpact); }
    // Lighter than the start, so the two ends of push-to-talk feel different.
    void TriggerPushToTalkStopped() { Trigger(LightImpact); }
    void TriggerSpeechDetectionFinishedWithResult() { Trigger(Success); }
    void TriggerSpeechDetectionFinishedNoResult() { Trigger(Failure); }
    void TriggerSpeechInputLocked() { Trigger(LightImpact); }
    void TriggerHoverSpeechInputCancel() { Trigger(LightImpact); }
    void TriggerHoverSpeechInputLock() { Trigger(LightImpact); }
    void TriggerSpeechAnalysisHasFeedback() { Trigger(MediumImpact); }

    // Choosing and conversing.
    void TriggerSelection() { Trigger(Selection); }
    void TriggerButtonImportantClicked() { Trigger(MediumImpact); }
    void TriggerMissionCompleted() { Trigger(LightImpact); }
    void TriggerRelationshipStatusChange() { Trigger(MediumImpact); }
    void TriggerVornPointsEarned() { Trigger(LightImpact); }
    void TriggerMissionReRoll() { Trigger(MediumImpact); }

    // The globe and the map.
    void TriggerCitySelection() { Trigger(Selection); }
    void TriggerCityConfirmation() { Trigger(MediumImpact); }
    void TriggerMapMarkerSelection() { Trigger(Selection); }
    void TriggerLevelUnlocked() { Trigger(MediumImpact); }

    // The summary and the profile.
    void TriggerRankPromotion() { Trigger(MediumImpact); }
    void TriggerStarEarned() { Trigger(HeavyImpact); }
    void TriggerCoinEarned() { Trigger(LightImpact); }
    void TriggerMissionLevelUp() { Trigger(MediumImpact); }
    void TriggerStreakIncrease() { Trigger(MediumImpact); }
    void TriggerVornRated() { Trigger(MediumImpact); }
    void TriggerAppRated() { Trigger(MediumImpact); }
    // Passes the same check as the others, so it is felt only when `SetHapticsEnabled(true)` has
    // been called first.
    void TriggerHapticsEnabled() { Trigger(HeavyImpact); }

    // Words.
    void TriggerWordExplorerPhraseSelectStart() { Trigger(LightImpact); }
    void TriggerWordExplorerWordSelected() { Trigger(LightImpact); }
    void TriggerWordExplorerPhraseSelected() { Trigger(LightImpact); }
    void TriggerBookmarkItem() { Trigger(LightImpact); }
    void TriggerWordListReadText() { Trigger(LightImpact); }
    void TriggerVocabularyTierUp() { Trigger(LightImpact); }
    void TriggerVocabularyTierUpMastery() { Trigger(MediumImpact); }

private:
    using enum HapticPreset;

    void Trigger(HapticPreset preset) const;

    // A copy of the stored setting, which spares each trigger a look into the preferences. It is
    // false until `Init` loads it, so earlier triggers stay silent.
    bool _hapticsOn = false;
};

}  // namespace Velquor
