/*
 * Fills a list row with one bookmark and reads it aloud on a tap. Rows are reused, so filling one
 * with another bookmark also drops its reading, highlight and play count. A tap starts a task that
 * speaks through the shared voice, whose events reach every subscribed row; each row picks out its
 * own by _utterance. A static event tells the other rows to give up their readings, so that one at
 * a time is highlighted.
 */
#include "ui/bookmarks/list/BookmarkWordCellUI.h"

#include "app/GameManager.h"
#include "engine/text/TextField.h"
#include "records/vocabulary/VocabularyInfoHelper.h"
#include "services/HapticsManager.h"
#include "services/localization/TextLocalizationFixer.h"
#include "speech/synthesis/AssistantVoiceController.h"
#include "ui/bookmarks/familiarity/FamiliarityProgressUI.h"
#include "ui/bookmarks/list/OptionsDialogUI.h"
#include "ui/common/buttons/PointerClickEventHandler.h"
#include "ui/conversation/response/SpeechTextVisualizerUI.h"

namespace Velquor {
namespace {

constexpr float REPEAT_RATE = 0.7f;
constexpr float PAUSE_AFTER_STOPPING = 0.05f;

}  // namespace

VQ_REGISTER(BookmarkWordCellUI);

// The first reading gets 1 and later ones 0.7. The count rises only when playback starts, so a tap
// that led to no sound does not slow the next.
float BookmarkWordCellUI::GetPlaybackSpeedModifier(int timesPlayed) {
    return timesPlayed <= 0 ? 1 : REPEAT_RATE;
}

void BookmarkWordCellUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, optionsDialog, categoryBg, categoryText, wordText, phraseText, translationText, definitionText);
    VQ_REQUIRED(fields, familiarityProgressUI, phraseSpeechTextVisualizerUI, sharedClickHandler);
    VQ_FIELDS(fields, wordHighlightColor);
    fields.SetMissingText("BookmarksScrollCellUI is missing required references");
}

void BookmarkWordCellUI::Created() {
    // Initialize dereferences this helper, so it must not run before Created.
    _wordTextAnimationHelper.emplace(wordText->GetText(), wordText->GetText()->GetColor(), wordHighlightColor);
    // The dialog's choices are passed on through static events, so one listener can serve all
    // rows.
    Listen(optionsDialog->OnArchiveButtonClicked,
           [](const BookmarkDto& chosen) { OnArchiveButtonClicked.Raise(chosen); });
    Listen(optionsDialog->OnCopyWordClicked, [](const BookmarkDto& chosen) { OnCopyWordButtonClicked.Raise(chosen); });
    Listen(sharedClickHandler->OnPointerClickEvent, &BookmarkWordCellUI::HandleSharedClicked);
    Log::Info("[BookmarkWordCellUI] Subscribed to sharedClickHandler.OnPointerClickEvent");
    // The row that raises this event hears it as well. It must skip itself, or its play count
    // would return to 0 and its second reading would not be slower.
    Listen(OnAnyCellPlaybackStarted, [this](Ref<BookmarkWordCellUI> cell) {
        if (cell.Get() != this) ForgetReading();
    });
}

void BookmarkWordCellUI::Initialize(const BookmarkDto& bookmark, Ref<Object> scrollView) {
    // A refill with the same bookmark, as after a reload of the list, lets a running reading and
    // its count go on. The test needs the old data, so _bookmarkData is replaced only afterwards.
    if (bookmark.Uuid != _bookmarkData.Uuid) {
        ForgetReading();
        _wordTextAnimationHelper->Dispose();
    }
    _bookmarkData = bookmark;

    categoryBg->Self()->SetActive(IsWord());
    wordText->Self()->SetActive(IsWord());
    phraseText->Self()->SetActive(!IsWord());
    (IsWord() ? wordText : phraseText)->SetText(bookmark.CanonicalForm);
    translationText->SetText(bookmark.Gloss);
    definitionText->Self()->SetActive(false);
    familiarityProgressUI->SetFamiliarity(bookmark.NextTierProgression, bookmark.FamiliarityTier);
    if (IsWord()) SetCategoryIcon(bookmark.TypeWordSpecificInfo);
    optionsDialog->Initialize(bookmark, scrollView);
}

void BookmarkWordCellUI::SetCategoryIcon(const std::optional<BookmarkDto::TypeWordInfo>& typeWordInfo) {
    if (!typeWordInfo) {
        // The badge that the cell has is that of another word.
        categoryBg->Self()->SetActive(false);
        return Log::Error("typeWordInfo is null");
    }
    categoryText->SetText(typeWordInfo->WordCategoryAbbreviation);
    categoryBg->SetColor(Color::FromHtml(VocabularyInfoHelper::GetWordCategoryColorHex(typeWordInfo->WordCategory)));
}

// Fetches the voice on a tap instead of at creation, since it may still be loading then. The early
// return also keeps the row from subscribing to the voice's events twice.
bool BookmarkWordCellUI::TryInitializeAssistantVoice() {
    if (_assistantVoiceController) return true;
    if (_getAssistantVoiceController) _assistantVoiceController = _getAssistantVoiceController();
    if (!_assistantVoiceController) return false;

    SpeechSynthesisController& speaker = *_assistantVoiceController->SpeechController();
    Listen(speaker.OnSpeechPlaybackStarted, &BookmarkWordCellUI::HandleSpeechPlaybackStarted);
    Listen(speaker.OnSpeechSpeakWord, [this](const WordSpeakInfo& info) {
        if (info.Utterance == _utterance) phraseSpeechTextVisualizerUI->HandleSpeechSpeakWord(info);
    });
    return true;
}

void BookmarkWordCellUI::HandleSharedClicked() {
    if (_bookmarkData.CanonicalForm.empty())
        return Log::Info("[BookmarkWordCellUI] HandleSharedClicked: No active text to read");
    Log::Info("[BookmarkWordCellUI] HandleSharedClicked: reading {}: '{}'", IsWord() ? "wordText" : "phraseText",
              _bookmarkData.CanonicalForm);
    // A tap during the row's own reading neither stops nor restarts it.
    if (!_reading.IsDone()) return;
    if (!TryInitializeAssistantVoice())
        return Log::Error("[BookmarkWordCellUI][{}] _assistantVoiceController is null!", Self()->InstanceId());
    GameManager::Instance->HapticsManager->TriggerWordListReadText();
    // Other rows stop their tasks and highlights here, before the new reading begins. The sound
    // itself is stopped in ReadAloud.
    OnAnyCellPlaybackStarted.Raise(this);
    _reading = ReadAloud();
}

Task<> BookmarkWordCellUI::ReadAloud() {
    const Ref<SpeechSynthesisController> speaker = _assistantVoiceController->SpeechController();
    if (speaker->IsSpeaking()) {
        speaker->StopSpeaking();
        co_await Seconds(PAUSE_AFTER_STOPPING);
    }
    // The count is read before this playback raises it: 0 on the first tap gives speed 1, and 1 on
    // the second gives 0.7.
    _utterance =
        _assistantVoiceController->SpeakText(_bookmarkData.CanonicalForm, GetPlaybackSpeedModifier(_timesPlayed));
    co_await speaker->WhenFinished(_utterance);
    EndHighlight();
}

void BookmarkWordCellUI::HandleSpeechPlaybackStarted(const SpeechPlaybackInfo& info) {
    if (info.Utterance != _utterance) return;
    ++_timesPlayed;
    // The play has been counted even if the row is not running; only its highlight is left out.
    if (!IsRunning()) return;
    if (IsWord()) {
        _wordTextAnimationHelper->AnimateText(true, SpeechTextVisualizerUI::HIGHLIGHT_SCALE);
    } else {
        phraseSpeechTextVisualizerUI->HandleSpeechPlaybackStarted(info);
    }
}

void BookmarkWordCellUI::EndHighlight() {
    // Without its id, late events of the reading that has ended no longer match this row.
    _utterance = UtteranceId::None;
    if (_wordTextAnimationHelper->IsInitialized()) _wordTextAnimationHelper->AnimateText(false, 1);
    phraseSpeechTextVisualizerUI->HandleSpeechPlaybackFinished();
}

// Makes the row as if it had never been played, so after another row has been read this one starts
// at full speed again. The count is reset before the early return because a finished reading
// leaves one behind.
void BookmarkWordCellUI::ForgetReading() {
    _timesPlayed = 0;
    if (_reading.IsDone()) return;
    // A stopped task does not reach the EndHighlight at the end of ReadAloud, so it is called
    // here.
    _reading.Stop();
    EndHighlight();
}

}  // namespace Velquor
