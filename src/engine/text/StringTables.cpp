/*
 * Reads the interface's strings from XML assets and looks them up in the selected locale. The
 * shared catalog is built when first asked for and does not change afterwards; only the selected
 * locale does, through SelectLocale, which tells listeners. Get finds an entry, picks its text and
 * fills in the placeholders. FindProblems adds to the errors met while reading by comparing each
 * entry's texts across the locales.
 */
#include "engine/text/StringTables.h"

#include <pugixml.hpp>

#include "engine/ui/layout/Layout.h"

namespace Velquor::StringTables {
namespace {

constexpr std::string_view FOLDER = "strings";
// Compared with the whole code, so codes must come without a region to match.
constexpr std::array<std::string_view, 4> RIGHT_TO_LEFT_LOCALES = {"ar", "fa", "he", "ur"};

// The transparent comparison lets a string_view be looked up without building a string.
template <class Value>
using ByName = std::map<std::string, Value, std::less<>>;

struct Entry {
    // The file that defined the entry, for messages about duplicates and gaps.
    std::string file;
    ByName<std::string> texts;
};

struct Table {
    // Keeps the order of reading, which the sorted map loses.
    std::vector<std::string> keys;
    ByName<Entry> entries;
};

class Catalog {
public:
    Catalog() {
        for (const std::string& file : AssetFiles::List(FOLDER, ".xml")) ReadFile(file);
    }

    const Entry* Find(std::string_view tableName, std::string_view key) const {
        const auto table = tables.find(tableName);
        if (table == tables.end()) return nullptr;
        const auto entry = table->second.entries.find(key);
        return entry == table->second.entries.end() ? nullptr : &entry->second;
    }

    ByName<Table> tables;
    // Starts with the fallback, so it comes first and exists even if no file names it.
    std::vector<std::string> locales{std::string(FALLBACK_LOCALE)};
    std::vector<std::string> problems;

private:
    // A file that cannot be parsed adds a problem and no entries; the other files are still read.
    void ReadFile(const std::string& file) {
        const std::string bytes = AssetFiles::Read(file);
        pugi::xml_document document;
        if (const auto result = document.load_buffer(bytes.data(), bytes.size()); !result) {
            const auto before = std::string_view(bytes).substr(0, result.offset);
            problems.push_back(
                fmt::format("{}:{}: {}", file, std::ranges::count(before, '\n') + 1, result.description()));
            Log::Error("{}", problems.back());
            return;
        }
        // The folder that directly holds the file names the table, so files in one folder add to
        // the same table.
        Table& table = tables[std::filesystem::path(file).parent_path().filename()];
        for (const pugi::xml_node node : document.document_element().children("String")) ReadEntry(node, file, table);
    }

    void ReadEntry(pugi::xml_node node, const std::string& file, Table& table) {
        const std::string key = node.attribute("key").value();
        // The first entry with a key wins. A later one is only reported, and none of its texts are
        // merged in.
        const auto [entry, isNew] = table.entries.try_emplace(key, Entry{.file = file});
        if (!isNew) {
            problems.push_back(fmt::format("{}: {} is already in {}", file, key, entry->second.file));
            return;
        }
        table.keys.push_back(key);
        for (const pugi::xml_attribute attribute : node.attributes()) {
            const std::string locale = attribute.name();
            // Every other attribute name counts as a locale. Using a new one in a single entry
            // adds it to the list, and FindProblems then expects it in all entries.
            if (locale == "key" || locale == "context") continue;
            entry->second.texts[locale] = attribute.value();
            if (std::ranges::find(locales, locale) == locales.end()) locales.push_back(locale);
        }
    }
};

// Files added after the first call are not seen here. ReadLocales builds a catalog of its own for
// that reason.
const Catalog& TheCatalog() {
    static const Catalog catalog;
    return catalog;
}

std::string selectedLocale(FALLBACK_LOCALE);

// Sets the locale alone: no event is raised and layouts are not turned.
const FrameHook RESET_LOCALE(FramePhase::Shutdown, [] { selectedLocale = FALLBACK_LOCALE; });

/// Replaces each "{name}" for which `valueOf` gives a text. What is put in is not searched again.
template <class ValueOf>
std::string Fill(std::string_view text, ValueOf valueOf) {
    std::string filled;
    // Pairs each closing brace with the nearest opening one before it. "Hi {name}!" with the value
    // Ann adds "Hi " and "Ann", then goes on with "!", while "{{name}" gives "{Ann".
    for (size_t close = text.find('}'); close != std::string_view::npos; close = text.find('}')) {
        const size_t open = text.rfind('{', close);
        const std::string* value =
            open == std::string_view::npos ? nullptr : valueOf(std::string(text.substr(open + 1, close - open - 1)));
        // Without a value the text is copied up to and including the brace, so the placeholder
        // stays as written.
        filled += text.substr(0, value ? open : close + 1);
        if (value) filled += *value;
        text.remove_prefix(close + 1);
    }
    return filled += text;
}

// Uses Fill as a scanner: the callback notes each name and returns a pointer to it in the set,
// where it stays put. The filled text is dropped.
std::set<std::string> PlaceholdersOf(std::string_view text) {
    std::set<std::string> names;
    Fill(text, [&](const std::string& name) { return &*names.insert(name).first; });
    return names;
}

void CheckEntry(const std::string& key, const Entry& entry, std::vector<std::string>& problems) {
    // The union over all locales, so a set that differs from it can only lack something. With "Hi
    // {name}" in en and "Hola" in es, just es is reported.
    std::set<std::string> placeholders;
    for (const auto& [locale, text] : entry.texts) placeholders.merge(PlaceholdersOf(text));
    for (const std::string& locale : Locales()) {
        const auto text = entry.texts.find(locale);
        if (text == entry.texts.end()) {
            problems.push_back(fmt::format("{}: {} has no text in {}", entry.file, key, locale));
        } else if (PlaceholdersOf(text->second) != placeholders) {
            problems.push_back(fmt::format("{}: {} lacks a placeholder in {}", entry.file, key, locale));
        }
    }
}

}  // namespace

const std::vector<std::string>& Locales() {
    return TheCatalog().locales;
}

std::vector<std::string> ReadLocales() {
    // Parses all files again, and logs their errors again too.
    return Catalog().locales;
}

bool HasLocale(std::string_view code) {
    return std::ranges::find(Locales(), code) != Locales().end();
}

const std::string& SelectedLocale() {
    return selectedLocale;
}

bool SelectLocale(std::string_view code) {
    if (!HasLocale(code)) return false;
    // Selecting the current locale succeeds without raising the event.
    if (code == selectedLocale) return true;
    selectedLocale = code;
    // Comes before the event, so that listeners already find the new direction.
    Layout::SetRightToLeft(std::ranges::count(RIGHT_TO_LEFT_LOCALES, selectedLocale) > 0);
    OnLocaleChanged.Raise();
    return true;
}

bool Has(std::string_view table, std::string_view key) {
    return TheCatalog().Find(table, key) != nullptr;
}

std::string Get(std::string_view table, std::string_view key, const StringArguments& arguments) {
    if (const Entry* entry = TheCatalog().Find(table, key)) {
        auto text = entry->texts.find(selectedLocale);
        // An entry with neither the selected nor the fallback text drops through to the error
        // below, like a missing one.
        if (text == entry->texts.end()) text = entry->texts.find(FALLBACK_LOCALE);
        if (text != entry->texts.end()) {
            return Fill(text->second, [&](const std::string& name) {
                const auto argument = arguments.find(name);
                return argument == arguments.end() ? nullptr : &argument->second;
            });
        }
    }
    Log::Error("Missing string {}/{}", table, key);
    return std::string(key);
}

std::vector<std::string> Keys(std::string_view table) {
    const auto found = TheCatalog().tables.find(table);
    return found == TheCatalog().tables.end() ? std::vector<std::string>() : found->second.keys;
}

std::vector<std::string> FindProblems() {
    // A copy, so repeated calls do not pile up problems in the catalog.
    std::vector<std::string> problems = TheCatalog().problems;
    for (const auto& [name, table] : TheCatalog().tables) {
        for (const auto& [key, entry] : table.entries) CheckEntry(key, entry, problems);
    }
    return problems;
}

}  // namespace Velquor::StringTables
