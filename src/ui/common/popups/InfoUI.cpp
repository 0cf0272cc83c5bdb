/*
 * Queues incoming notices and shows them in order of arrival. `HandleNewInfo` opens a hidden
 * banner at once, and `FixedStep` then decides when the current notice has had its time. A hide
 * event, unlike a dismissal by the user, also drops the notices that wait.
 */
#include "ui/common/popups/InfoUI.h"

#include "app/GameManager.h"
#include "engine/text/TextField.h"
#include "services/audio/AudioManager.h"
#include "services/localization/TextLocalizationFixer.h"

namespace Velquor {

VQ_REGISTER(InfoUI);

void InfoUI::Describe(Fields& fields) {
    BannerUI::Describe(fields);
    VQ_REQUIRED(fields, infoText, textLocalizationFixer);
}

void InfoUI::Subscribe() {
    Listen(InfoManager::OnNewInfo, &InfoUI::HandleNewInfo);
    Listen(InfoManager::OnHideInfo, &InfoUI::HideAndClear);
    for (const auto& info : InfoManager::GetRecentInfos()) HandleNewInfo(info);
}

void InfoUI::FixedStep() {
    const bool isOpenEnded = _currentInfo.Duration == 0;
    if (!IsShown() || (isOpenEnded && _infoQueue.empty())) return;
    // An open-ended notice gives way once another waits, but not before the default display time
    // has passed since it appeared. One that has been up longer is replaced at the next step.
    const float displayTime = isOpenEnded ? InfoManager::DEFAULT_DISPLAY_TIME : _currentInfo.Duration;
    if (Clock::Time() - _lastInfoShownTime < displayTime) return;
    _infoQueue.empty() ? HideUI() : ShowNextInfo();
}

void InfoUI::HandleNewInfo(const InfoManager::InfoWrapper& info) {
    _infoQueue.push_back(info);
    if (IsShown()) return;
    ShowUI();
    ShowNextInfo();
}

void InfoUI::ShowNextInfo() {
    _currentInfo = _infoQueue.front();
    _infoQueue.pop_front();
    _lastInfoShownTime = Clock::Time();
    if (_currentInfo.PlaySound) GameManager::Instance->AudioManager->PlayHint();
    infoText->SetText(_currentInfo.Message);
    if (_currentInfo.IsLocalized) textLocalizationFixer->Fix();
}

void InfoUI::HideAndClear() {
    // Without this the waiting notices would come up before the next new one.
    _infoQueue.clear();
    HideUI();
}

}  // namespace Velquor
