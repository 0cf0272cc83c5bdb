/*
 * Answers the translation and word explorer requests, whose routes the constructor registers. Each
 * handler passes its text and the language of that text through Check before anything else.
 * Exploring starts from a reply that describes an unknown word or a bare phrase, then adds what
 * the glossary and the learner's bookmarks hold. Translating goes through the glossary or the
 * translator, and the machine translator is tried just for a single word that the glossary lacks.
 */
#include "server/text/TranslationEndpoints.h"

#include "engine/core/Strings.h"
#include "engine/core/Utf16.h"
#include "records/vocabulary/VocabularyInfoHelper.h"
#include "server/speech/Espeak.h"

namespace Velquor::Server {
namespace {

// In UTF-16 code units, as Check measures: 2000 passes, 2001 is refused.
constexpr int LONGEST_TEXT = 2000;
// Explain indexes this by person less one, so the order matters: person 3 takes the entry at index
// 2.
constexpr PhraseKind PERSONS[] = {PhraseKind::FirstPerson, PhraseKind::SecondPerson, PhraseKind::ThirdPerson};

// A template because the word and phrase replies are separate types that share these two field
// names.
template <class Reply>
void AddBookmark(Reply& reply, const std::optional<LearnerProgress::SavedBookmark>& bookmark) {
    if (!bookmark) return;
    reply.ExistingBookmark = bookmark->info;
    reply.ExistingFamiliarityTier = bookmark->tier;
}

/// The translator writes a lone word as a sentence, from a capital.
std::string Uncapitalized(const std::string& translation) {
    // Without a space find gives npos, which substr below would refuse with an exception; the size
    // in its place yields an empty rest.
    const size_t end = std::min(translation.find(' '), translation.size());
    const std::string first = translation.substr(0, end);
    // The English pronoun keeps its capital, alone or before other words; "Ice cream" still
    // becomes "ice cream", as its whole first word is compared.
    if (first == "I") return translation;
    return Strings::ToLower(first) + translation.substr(end);
}

}  // namespace

// The routes are bound to this object, so it has to stay in place while the router calls them.
TranslationEndpoints::TranslationEndpoints(Router& router, const Content& content, const Translator& translator,
                                           const Synthesizer& synthesizer, LearnerProgress& progress,
                                           const MachineTranslator& machine, WaitingLine& translations)
    : _content(content), _translator(translator), _machine(machine), _synthesizer(synthesizer), _progress(progress) {
    // A message's uuid adds nothing to its text, so the three requests read as one record.
    for (const char* name : {"translate", "translateConversationMessage", "translateConversationSuggestion"}) {
        router.Post(fmt::format("/translation/{}", name), this, &TranslationEndpoints::Translate);
    }
    router.Post("/wordExplorer/exploreWord", this, &TranslationEndpoints::ExploreWord);
    router.Post("/wordExplorer/explorePhrase", this, &TranslationEndpoints::ExplorePhrase);
    // A word that the glossary lacks may take the machine translator, which is slow beside the rest.
    router.Post("/wordExplorer/translateWord", this, &TranslationEndpoints::TranslateWord,
                {.isConcurrent = true, .line = &translations});
    router.Post("/wordExplorer/translatePhrase", this, &TranslationEndpoints::TranslatePhrase);
}

TranslateTextResponseDto TranslationEndpoints::Translate(const Request&, const TranslateTextDto& body) {
    Check(body.Text, body.LanguageCodeFrom);
    return {_translator.Translate(body.Text, body.LanguageCodeFrom, body.LanguageCodeTo), body.Text,
            body.LanguageCodeFrom, body.LanguageCodeTo};
}

ExploreWordResponseDto TranslationEndpoints::ExploreWord(const Request& request, const ExploreWordDto& body) {
    const std::string& language = body.TargetLanguageShortName;
    Check(body.Word, language);
    // Words folds the text and drops its marks, so the phonetics come from the synthesizer's
    // readings of the bare words, not from the text as sent.
    auto readings = Tokenizer::Words(body.Word);
    for (std::string& reading : readings) reading = _synthesizer.ReadingOf(reading);

    ExploreWordResponseDto reply{.Word = body.Word,
                                 .Phonetics = Espeak::Phonetics(Strings::Join(readings, " "), language),
                                 .WordCategory = WordCategory::Other,
                                 .WordCategoryName = Phrase(PhraseKind::UnknownCategory, language),
                                 .Definition = Phrase(PhraseKind::UnknownWord, language),
                                 // The card opens on the word as tapped; its translation is a press away.
                                 .ShouldAutoTranslate = false};
    // Explained in the language being learned; TranslateWord gives the same fields in the
    // learner's own.
    if (const auto word = _content.glossary.Find(body.Word, language)) Explain(*word, language, reply);
    // Has to follow Explain, which may replace the category; earlier, the abbreviation would stand
    // for Other even for a known noun.
    reply.WordCategoryAbbreviation = VocabularyInfoHelper::GetWordCategoryAbbreviation(language, reply.WordCategory);
    AddBookmark(reply, _progress.FindBookmark(request.accountId, language, BookmarkType::Word, body.Word));
    return reply;
}

// No glossary here: the reply holds just the phrase and its bookmark, if there is one.
ExplorePhraseResponseDto TranslationEndpoints::ExplorePhrase(const Request& request, const ExplorePhraseDto& body) {
    const std::string& language = body.TargetLanguageShortName;
    Check(body.Phrase, language);
    ExplorePhraseResponseDto reply{.Phrase = body.Phrase, .ShouldAutoTranslate = false};
    AddBookmark(reply, _progress.FindBookmark(request.accountId, language, BookmarkType::Phrase, body.Phrase));
    return reply;
}

TranslateWordResponseDto TranslationEndpoints::TranslateWord(const Request&, const TranslateWordDto& body) {
    Check(body.Word, body.TargetLanguageShortName);
    const std::string& origin = body.OriginLanguageShortName;
    const auto word = _content.glossary.Find(body.Word, body.TargetLanguageShortName);
    if (!word) {
        // From the language being learned into the learner's own, the reverse of what the names
        // target and origin may suggest.
        auto translated = _machine.Translate(body.Word, body.TargetLanguageShortName, origin);
        // Lowered only if the request had no capital itself: "casa" answered by "House" gives
        // "house", while "Madrid" keeps its capital.
        if (translated && Strings::ToLower(body.Word) == body.Word) translated = Uncapitalized(*translated);
        // With no machine translation either, the word itself comes back. The definition and
        // category stay those of an unknown word even when the machine did translate it.
        return {translated.value_or(body.Word), Phrase(PhraseKind::UnknownWord, origin),
                Phrase(PhraseKind::UnknownCategory, origin)};
    }
    // The dictionary form, whatever form was asked about; Translator, by contrast, looks for the
    // matching person and number.
    return {word->DictionaryForm(origin), word->entry.definition.In(origin), word->entry.categoryName.In(origin)};
}

TranslatePhraseResponseDto TranslationEndpoints::TranslatePhrase(const Request&, const TranslatePhraseDto& body) {
    Check(body.Phrase, body.TargetLanguageShortName);
    return {_translator.Translate(body.Phrase, body.TargetLanguageShortName, body.OriginLanguageShortName)};
}

void TranslationEndpoints::Explain(const Glossary::Word& word, const std::string& language,
                                   ExploreWordResponseDto& reply) const {
    using Gender = Glossary::Form::Gender;
    reply.WordCategory = word.entry.category;
    reply.WordCategoryName = word.entry.categoryName.In(language);
    reply.Definition = word.entry.definition.In(language);

    const std::string& number = Phrase(word.form.isPlural ? PhraseKind::Plural : PhraseKind::Singular, language);
    // Person 0 marks a form that says no person, and skipping it also keeps the index below from
    // going under zero.
    if (word.form.person > 0) {
        const std::string& person = Phrase(PERSONS[word.form.person - 1], language);
        reply.VerbConjugation = fmt::format("{} ({} {})", word.DictionaryForm(language), person, number);
    }
    // Number and gender are filled for nouns alone; a verb's number is already within its
    // conjugation.
    if (word.entry.category != WordCategory::Noun) return;
    reply.Number = number;
    if (word.form.gender == Gender::None) return;
    // None has returned above, so whatever is not masculine here is named feminine.
    const bool isMasculine = word.form.gender == Gender::Masculine;
    reply.NounGender = Phrase(isMasculine ? PhraseKind::Masculine : PhraseKind::Feminine, language);
    reply.NounGenderAbbreviation =
        Phrase(isMasculine ? PhraseKind::MasculineShort : PhraseKind::FeminineShort, language);
}

// Uses the first line of the kind. Each kind asked for needs at least one line in the content: at
// throws for an absent kind, and front has no meaning on an empty list.
const std::string& TranslationEndpoints::Phrase(PhraseKind kind, const std::string& language) const {
    return _content.phrases.at(kind).front().In(language);
}

void TranslationEndpoints::Check(const std::string& text, const std::string& language) const {
    Require(_content.languages, &Language::key, language);
    if (Utf16::Length(text) > LONGEST_TEXT) throw HttpError::BadRequest("The text is too long.");
}

}  // namespace Velquor::Server
