/*
 * Defines the enumerations that classify vocabulary, and the conversion between a word category
 * and its filter value, which is one higher.
 */
#pragma once

#include "records/wire/Record.h"

namespace VelquorShared {

// The values also index the 18 texts of `Grammar::ByCategory` and, plus one, give the filter: Noun
// is 0 and 1, Adposition 17 and 18. A change of order or length has to be made in all three.
VQ_ENUM(WordCategory, Noun, Verb, Adjective, Adverb, Pronoun, Preposition, Postposition, Conjunction, Article,
        Interjection, Determiner, Numeral, Particle, Auxiliary, Clitic, Other, ProperNoun, Adposition);
VQ_ENUM(WordCategoryTier, Core, Supportive, Structural);
VQ_ENUM(WordNumber, Singular, Plural);

/// `Phrase`, then the word categories in their order.
VQ_ENUM(KnowledgeCategoryFilter, Phrase, Noun, Verb, Adjective, Adverb, Pronoun, Preposition, Postposition, Conjunction,
        Article, Interjection, Determiner, Numeral, Particle, Auxiliary, Clitic, Other, ProperNoun, Adposition);

VQ_ENUM(VocabularyCEFRLevel, A1, A2, B1, B2, C1, C2);
VQ_ENUM(VocabularyFormality, Neutral, Formal, Informal, Slang);
VQ_ENUM(VocabularyPedagogicalUsefulness, Core, Useful, Peripheral, LowValue);

namespace KnowledgeCategoryHelper {

// Never none: even a number outside the enumeration is passed on, one higher.
std::optional<KnowledgeCategoryFilter> MapWordCategoryToKnowledgeCategoryFilter(WordCategory wordCategory);
/// None for `Phrase`.
std::optional<WordCategory> MapKnowledgeCategoryFilterToWordCategory(KnowledgeCategoryFilter filter);

}  // namespace KnowledgeCategoryHelper

}  // namespace VelquorShared
