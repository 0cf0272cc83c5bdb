#include "records/vocabulary/WordCategory.h"

namespace VelquorShared::KnowledgeCategoryHelper {

// The arithmetic is unsigned because the wire may bring any number.

std::optional<KnowledgeCategoryFilter> MapWordCategoryToKnowledgeCategoryFilter(WordCategory wordCategory) {
    return static_cast<KnowledgeCategoryFilter>(static_cast<unsigned>(wordCategory) + 1);
}

std::optional<WordCategory> MapKnowledgeCategoryFilterToWordCategory(KnowledgeCategoryFilter filter) {
    if (filter == KnowledgeCategoryFilter::Phrase) return std::nullopt;
    return static_cast<WordCategory>(static_cast<unsigned>(filter) - 1);
}

}  // namespace VelquorShared::KnowledgeCategoryHelper
