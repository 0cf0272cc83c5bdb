/*
 * Fills the text field beside it from a string table, and again whenever the locale, entry or
 * arguments change. While it is not running, changes are only stored, and Enabled catches up.
 */
#include "engine/text/LocalizedText.h"

#include "engine/text/TextField.h"

namespace Velquor {

VQ_REGISTER(LocalizedText);

void LocalizedText::Describe(Fields& fields) {
    VQ_FIELDS(fields, key, arguments);
}

void LocalizedText::Created() {
    _field = Require<TextField>();
    Listen(StringTables::OnLocaleChanged, &LocalizedText::Refresh);
}

void LocalizedText::Enabled() {
    Refresh();
}

void LocalizedText::SetEntry(std::string_view table, std::string_view entryKey, StringArguments values) {
    key = fmt::format("{}/{}", table, entryKey);
    SetArguments(std::move(values));
}

void LocalizedText::SetArguments(StringArguments values) {
    arguments = std::move(values);
    Refresh();
}

void LocalizedText::Refresh() {
    if (key.empty() || !IsRunning()) return;
    // Splits at the first slash: "menu/play/title" is entry "play/title" of table "menu".
    const size_t slash = key.find('/');
    const std::string text = StringTables::Get(key.substr(0, slash), key.substr(slash + 1), arguments);
    _field->SetText(text);
    OnTextUpdated.Raise(text);
}

}  // namespace Velquor
