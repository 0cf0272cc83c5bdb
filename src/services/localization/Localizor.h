#pragma once

// Where code gets its words, in the origin language. Main thread.
//
//   label->SetText(Localizor::Text("Misc", "Unit.Time.Seconds", {{"number", "12"}}));
//
// A label whose entry never changes needs no code, only `<LocalizedText key="Table/Key"/>`.

#include "engine/Engine.h"
#include "engine/text/StringTables.h"
#include "services/localization/Scripts.h"

namespace Velquor::Localizor {

/// A missing entry is logged as an error and gives its key.
std::string Text(std::string_view table, std::string_view key, const StringArguments& arguments = {});
/// The same as a task, which is already complete.
Task<std::string> GetText(std::string table, std::string key, StringArguments arguments = {});

std::string GetSelectedLocaleCode();
/// The stored code, empty when there is none. Here `Custom` counts as `Target`.
std::string GetLanguageCodeBasedOnTextType(TextType type);

/// Items joined for display as the interface's language writes a list: with "، " in Arabic script, else ", ".
std::string JoinList(const std::vector<std::string>& items);

bool IsArabicScript(std::string_view languageCode);
bool IsHebrewScript(std::string_view languageCode);
bool IsOriginArabicScript();
bool IsOriginHebrewScript();

/// The device's offset from UTC in whole hours: 5 for +5:30, -3 for -3:30.
int GetTimeZoneOffsetHours();

}  // namespace Velquor::Localizor
