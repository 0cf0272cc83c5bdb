/*
 * Asks for one interface text in several languages and receives the translations. A single pair of
 * language code and text serves for contexts, references, glossary entries and results alike.
 */
#pragma once

// The editor's machine translation of an interface text.

#include "records/wire/Record.h"

namespace VelquorShared {

struct EditorLocalicationItem {
    std::string LanguageCode;
    std::string Text;

    VQ_MEMBERS(LanguageCode, Text);
};

// One term with its wording in several languages; nothing prevents the same language code from
// appearing twice.
struct EditorLocalizationGlossaryItem {
    std::string Key;
    std::vector<EditorLocalicationItem> Localizations;

    VQ_MEMBERS(Key, Localizations);
};

struct EditorLocalizeUIDto {
    std::string LocalizationTable;
    std::string LocalizationKey;
    std::string Context;
    std::vector<EditorLocalicationItem> TargetLanguageContexts;
    std::vector<EditorLocalicationItem> References;
    std::vector<EditorLocalizationGlossaryItem> Glossary;
    // Bare strings, while `TargetLanguageContexts` pairs a code with a text, so a target language
    // can go without a context.
    std::vector<std::string> TargetLanguages;

    VQ_MEMBERS(LocalizationTable, LocalizationKey, Context, TargetLanguageContexts, References, Glossary,
               TargetLanguages);
};

// Table and key repeat those members of the request, so a reply can be matched to its text without
// other state.
struct EditorLocalizeUIResponseDto {
    std::string LocalizationTable;
    std::string LocalizationKey;
    std::vector<EditorLocalicationItem> Translations;

    VQ_MEMBERS(LocalizationTable, LocalizationKey, Translations);
};

}  // namespace VelquorShared
