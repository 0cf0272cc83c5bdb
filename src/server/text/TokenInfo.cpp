/*
 * Turns the tokenizer's result into the record for the app, token by token in the order of the
 * text.
 */
#include "server/text/TokenInfo.h"

#include "engine/core/Utf16.h"
#include "server/text/Tokenizer.h"

namespace Velquor::Server {

TextWithTokenInfoGameDto TokenInfo(const std::string& text, const std::string& language) {
    using enum Token::Kind;
    // Length and positions count UTF-16 units, not bytes, and an end is one past the last unit.
    // "né 5" has length 4, with tokens from 0 to 2 and from 3 to 4; the space gets none.
    TextWithTokenInfoGameDto info{.Method = TextTokenizationMethod::FullFallback,
                                  .Text = text,
                                  .LanguageCode = language,
                                  .TextLength = Utf16::Length(text)};
    for (const Token& token : Tokenizer::Split(text)) {
        info.Tokens.push_back({.Text = token.text,
                               .StartIndex = token.start,
                               .EndIndex = token.end,
                               .IsPunct = token.IsMark(),
                               .IsDigit = token.kind == Number,
                               .IsBracket = token.kind == Bracket,
                               .IsQuote = token.kind == Quote,
                               .IsCurrency = token.kind == Currency});
    }
    return info;
}

}  // namespace Velquor::Server
