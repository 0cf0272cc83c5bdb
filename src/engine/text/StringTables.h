#pragma once

// The words of the interface in every locale. Main thread.
//
// A table is a folder, assets/strings/<Table>/, whose files are merged in name order:
//
//   <Strings>
//     <String key="Greeting" en="Hello, {name}" es="Hola, {name}" ar="..." context="On the home screen"/>
//   </Strings>
//
// An entry's `context` is a note for whoever translates it; the app never reads it.
//
// A label takes its words through `LocalizedText`; code asks `StringTables::Get("Home", "Greeting", {{"name", n}})`.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/flow/Event.h"

namespace Velquor {

/// Values for named placeholders.
using StringArguments = std::map<std::string, std::string>;

namespace StringTables {

inline constexpr std::string_view FALLBACK_LOCALE = "en";

/// Codes without region, the fallback first.
const std::vector<std::string>& Locales();
/// The same, read from the files now and kept nowhere, for a program that has not yet added all its asset folders.
std::vector<std::string> ReadLocales();
bool HasLocale(std::string_view code);
const std::string& SelectedLocale();
/// Also turns layouts to the locale's direction. An unknown code changes nothing and gives false.
bool SelectLocale(std::string_view code);

inline Event<> OnLocaleChanged;

bool Has(std::string_view table, std::string_view key);
/// The entry in the selected locale, or else in the fallback. A missing entry is logged as an error and gives its key.
/// A placeholder without a value stays as it is.
std::string Get(std::string_view table, std::string_view key, const StringArguments& arguments = {});
/// In table order.
std::vector<std::string> Keys(std::string_view table);

/// One line for each duplicate key, unreadable file, and entry or placeholder that a locale lacks.
std::vector<std::string> FindProblems();

}  // namespace StringTables
}  // namespace Velquor
