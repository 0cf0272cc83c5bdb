#include "server/text/TranslationEndpoints.h"

#include "engine/core/Strings.h"
#include "engine/core/Utf16.h"
#include "records/vocabulary/VocabularyInfoHelper.h"
#include "server/speech/Espeak.h"

namespace Velquor::Server {
namespace {

constexpr int LONGEST_TEXT = 2000;
constexpr PhraseKind PERSONS[] = {PhraseKind::FirstPerson, PhraseKind::SecondPerson, PhraseKind::ThirdPerson};

template <class Reply>
void AddBookmark(Reply& reply, const std::optional<LearnerProgress::SavedBookmark>& bookmark) {
    if (!bookmark) return;
    reply.ExistingBookmark = bookmark->info;
    reply.ExistingFamiliarityTier = bookmark->tier;
}

}  // namespace

TranslationEndpoints::TranslationEndpoints(Router& router, const Content& content, const Translator& translator,
                                           const Synthesizer& synthesizer, LearnerProgress& progress)
    : _content(content), _translator(translator), _synthesizer(synthesizer), _progress(progress) {
    // A message's uuid adds nothing to its text, so the three requests read as one record.
    for (const char* name : {"translate", "translateConversationMessage", "translateConversationSuggestion"}) {
        router.Post(fmt::format("/translation/{}", name), this, &TranslationEndpoints::Translate);
    }
    router.Post("/wordExplorer/exploreWord", this, &TranslationEndpoints::ExploreWord);
    router.Post("/wordExplorer/explorePhrase", this, &TranslationEndpoints::ExplorePhrase);
    router.Post("/wordExplorer/translateWord", this, &TranslationEndpoints::TranslateWord);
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
    auto readings = Tokenizer::Words(body.Word);
    for (std::string& reading : readings) reading = _synthesizer.ReadingOf(reading);

    ExploreWordResponseDto reply{.Word = body.Word,
                                 .Phonetics = Espeak::Phonetics(Strings::Join(readings, " "), language),
                                 .WordCategory = WordCategory::Other,
                                 .WordCategoryName = Phrase(PhraseKind::UnknownCategory, language),
                                 .Definition = Phrase(PhraseKind::UnknownWord, language),
                                 .ShouldAutoTranslate = language != body.OriginLanguageShortName};
    if (const auto word = _content.glossary.Find(body.Word, language)) Explain(*word, language, reply);
    reply.WordCategoryAbbreviation = VocabularyInfoHelper::GetWordCategoryAbbreviation(language, reply.WordCategory);
    AddBookmark(reply, _progress.FindBookmark(request.accountId, language, BookmarkType::Word, body.Word));
    return reply;
}

ExplorePhraseResponseDto TranslationEndpoints::ExplorePhrase(const Request& request, const ExplorePhraseDto& body) {
    const std::string& language = body.TargetLanguageShortName;
    Check(body.Phrase, language);
    ExplorePhraseResponseDto reply{.Phrase = body.Phrase,
                                   .ShouldAutoTranslate = language != body.OriginLanguageShortName};
    AddBookmark(reply, _progress.FindBookmark(request.accountId, language, BookmarkType::Phrase, body.Phrase));
    return reply;
}

TranslateWordResponseDto TranslationEndpoints::TranslateWord(const Request&, const TranslateWordDto& body) {
    Check(body.Word, body.TargetLanguageShortName);
    const std::string& origin = body.OriginLanguageShortName;
    const auto word = _content.glossary.Find(body.Word, body.TargetLanguageShortName);
    if (!word) return {body.Word, Phrase(PhraseKind::UnknownWord, origin), Phrase(PhraseKind::UnknownCategory, origin)};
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
    if (word.form.person > 0) {
        const std::string& person = Phrase(PERSONS[word.form.person - 1], language);
        reply.VerbConjugation = fmt::format("{} ({} {})", word.DictionaryForm(language), person, number);
    }
    if (word.entry.category != WordCategory::Noun) return;
    reply.Number = number;
    if (word.form.gender == Gender::None) return;
    const bool isMasculine = word.form.gender == Gender::Masculine;
    reply.NounGender = Phrase(isMasculine ? PhraseKind::Masculine : PhraseKind::Feminine, language);
    reply.NounGenderAbbreviation =
        Phrase(isMasculine ? PhraseKind::MasculineShort : PhraseKind::FeminineShort, language);
}

const std::string& TranslationEndpoints::Phrase(PhraseKind kind, const std::string& language) const {
    return _content.phrases.at(kind).front().In(language);
}

void TranslationEndpoints::Check(const std::string& text, const std::string& language) const {
    Require(_content.languages, &Language::key, language);
    if (Utf16::Length(text) > LONGEST_TEXT) throw HttpError::BadRequest("The text is too long.");
}

}  // namespace Velquor::Server
