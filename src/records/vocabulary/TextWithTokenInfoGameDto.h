#pragma once

#include "records/wire/Record.h"

namespace VelquorShared {

/// The tokens of a `LimitedFallback` text are too rough for word selection and timing.
VQ_ENUM(TextTokenizationMethod, Spacy, FullFallback, LimitedFallback);

/// A text as the backend has cut it into tokens. Positions count UTF-16 code units.
struct TextWithTokenInfoGameDto {
    struct TextTokenGameDto {
        std::string Text;
        int StartIndex = 0;
        /// One past the last character.
        int EndIndex = 0;
        bool IsPunct = false;
        bool IsDigit = false;
        bool IsBracket = false;
        bool IsQuote = false;
        bool IsCurrency = false;
        bool IsSpace = false;

        bool IsWord() const { return !(IsPunct || IsDigit || IsBracket || IsQuote || IsCurrency || IsSpace); }

        VQ_MEMBERS(Text, StartIndex, EndIndex, IsPunct, IsDigit, IsBracket, IsQuote, IsCurrency, IsSpace);
    };

    TextTokenizationMethod Method{};
    std::string Text;
    std::string LanguageCode;
    int TextLength = 0;
    std::vector<TextTokenGameDto> Tokens;

    VQ_MEMBERS(Method, Text, LanguageCode, TextLength, Tokens);
};

}  // namespace VelquorShared
