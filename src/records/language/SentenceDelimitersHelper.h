#pragma once

// The marks that end and divide sentences, by language. Codes are compared exactly; any other gets the default marks.

#include "records/wire/Record.h"

namespace VelquorShared::SentenceDelimitersHelper {

using Delimiters = std::vector<std::string>;

/// It starts with the default marks.
struct DelimiterConfig {
    Delimiters Statement = {".", "..", "...", "…", ";"};
    Delimiters Interrogative = {"?"};
    Delimiters Exclamatory = {"!"};
    Delimiters Pausal = {","};
    Delimiters StrongPausal = {":", "—"};
    Delimiters Quotation = {"\"", "“", "”", "‘", "’", "“", "”", "„", "«", "»", "‹", "›"};
    Delimiters Other;

    Delimiters GetAllDelimiters() const;
    /// Those that end a statement, a question or an exclamation.
    Delimiters GetSentenceDelimiters() const;
    Delimiters GetAllPausalDelimiters() const;
};

const DelimiterConfig& GetLocalizedDelimiterConfig(std::string_view languageCode);

Delimiters GetLocalizedAllDelimiters(std::string_view languageCode);
Delimiters GetLocalizedSentenceDelimiters(std::string_view languageCode);
/// Short and long pauses.
Delimiters GetLocalizedPausalDelimiters(std::string_view languageCode);
const Delimiters& GetLocalizedInterrogativeDelimiters(std::string_view languageCode);
const Delimiters& GetLocalizedExclamatoryDelimiters(std::string_view languageCode);
const Delimiters& GetLocalizedStrongPausalDelimiters(std::string_view languageCode);
const Delimiters& GetLocalizedQuotationDelimiters(std::string_view languageCode);

bool ContainsDelimiter(std::string_view text, const Delimiters& delimiters);
/// Whether the whole text is one of them.
bool IsDelimiter(std::string_view text, const Delimiters& delimiters);
std::string RemoveDelimiters(std::string_view text, const Delimiters& delimiters);

}  // namespace VelquorShared::SentenceDelimitersHelper
