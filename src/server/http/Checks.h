#pragma once

// What the records' reader lets through but no endpoint can use. Each check returns its value or throws a 400.

#include <string>

#include "engine/core/Strings.h"
#include "engine/core/Utf16.h"
#include "server/http/HttpError.h"

namespace Velquor::Server {

template <class Value>
Value CheckRange(Value value, Value lowest, Value highest) {
    if (value < lowest || value > highest) throw HttpError::BadRequest("A number is out of range.");
    return value;
}

/// For an enumeration that counts from 0.
template <class Enum>
Enum CheckEnum(Enum value, Enum last) {
    return CheckRange(value, Enum{}, last);
}

/// Without the white space around it.
inline std::string CheckText(std::string_view text, int longest) {
    if (Strings::IsBlank(text) || Utf16::Length(text) > longest) {
        throw HttpError::BadRequest("A text is empty or too long.");
    }
    return Strings::Trim(text);
}

}  // namespace Velquor::Server
