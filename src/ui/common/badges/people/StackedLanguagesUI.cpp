/*
 * Rebuilds a row of flags from language codes and sums up the surplus in a "+N" label. The label
 * lives in the same container as the flags, so clearing and ordering must take it into account.
 */
#include "ui/common/badges/people/StackedLanguagesUI.h"

#include "engine/text/TextField.h"
#include "services/localization/TextLocalizationFixer.h"
#include "ui/common/badges/people/LanguageFlagUI.h"
#include "ui/common/badges/people/LanguageFlagsContainer.h"

namespace Velquor {

VQ_REGISTER(StackedLanguagesUI);

void StackedLanguagesUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, languageFlagsContainer, languageTemplate, languageContainer);
    VQ_FIELDS(fields, maxFlagsToShow, moreLanguagesText);
}

void StackedLanguagesUI::Created() {
    if (!moreLanguagesText->Find<TextLocalizationFixer>())
        throw std::runtime_error("StackedLanguagesUI is missing required components");
}

void StackedLanguagesUI::Initialize(const std::vector<std::string>& languageCodes) {
    const Ref<Object> more = moreLanguagesText->Self();
    // The label is passed along to be spared, as it is used again below.
    languageContainer->DestroyChildren(more);
    const int total = static_cast<int>(languageCodes.size());
    for (int index = 0; index < std::min(total, maxFlagsToShow); ++index) AddFlag(languageCodes[index]);

    // Five codes with a limit of three give three flags and "+2"; three codes or fewer hide the
    // label.
    const int rest = total - maxFlagsToShow;
    more->SetActive(rest > 0);
    if (rest <= 0) return;
    // The flags were added after the label, so it has to move behind them.
    more->SetAsLastSibling();
    moreLanguagesText->SetText(fmt::format("+{}", rest));
}

void StackedLanguagesUI::AddFlag(const std::string& languageCode) {
    const Ref<LanguageFlagUI> item = Instantiate(languageTemplate, languageContainer);
    const Sprite flag = languageFlagsContainer->GetFlagForShortName(languageCode);
    // The item already exists here, so a code without a flag still takes a place in the row, with
    // the template's own picture.
    if (!flag) return Log::Warning("No flag found for language code {}", languageCode);
    item->SetFlag(flag);
}

}  // namespace Velquor
