#pragma once

// Records to and from the wire. Any thread may call these.
//
//   const std::string body = ToJson(UnlockLevelDto{.LevelId = 7});
//
//   std::string error;
//   const std::optional<UnlockLevelResponseDto> reply = FromJson<UnlockLevelResponseDto>(text, &error);
//
// Writing gives every member in order under its declared name, with nulls, and enumerations as numbers.
//
// Reading matches names in any letter case, skips members it does not know and leaves missing ones at their start
// values. Enumerations come as numbers or names. Null is accepted for texts, lists and records, which then stay empty.
// Anything else that does not fit fails the whole read, with an error that names the member but never quotes a value.

#include <utility>

#include "engine/core/Json.h"
#include "records/wire/Shape.h"

namespace VelquorShared {

/// The names and values of a form, in order.
using FormFields = std::vector<std::pair<std::string, std::string>>;

namespace Wire {

Velquor::Json Write(Slot value);
FormFields WriteForm(Slot record);
bool Read(const Velquor::Json& json, Slot target, std::string* error);
bool ReadText(std::string_view text, Slot target, std::string* error);
bool ReadForm(const FormFields& fields, Slot record, std::string* error);

/// Slots serve reading too, so they are not const; the writers change nothing.
template <class T>
Slot SlotToWrite(const T& value) {
    return const_cast<T&>(value);
}

template <class T, class Source, class Reader>
std::optional<T> ReadWith(Reader reader, const Source& source, std::string* error) {
    std::optional<T> value = T();
    if (!reader(source, *value, error)) value.reset();
    return value;
}

}  // namespace Wire

template <class T>
Velquor::Json ToJsonValue(const T& value) {
    return Wire::Write(Wire::SlotToWrite(value));
}

template <class T>
std::string ToJson(const T& value) {
    return ToJsonValue(value).Write();
}

/// Reads a record, or any other member type such as a bare bool. An empty or null body is an error, except for a
/// record without members.
template <class T>
std::optional<T> FromJson(std::string_view text, std::string* error = nullptr) {
    return Wire::ReadWith<T>(Wire::ReadText, text, error);
}

template <class T>
std::optional<T> FromJsonValue(const Velquor::Json& json, std::string* error = nullptr) {
    return Wire::ReadWith<T>(Wire::Read, json, error);
}

/// The text fields of a multipart upload: texts as they are, numbers and flags as JSON writes them, nulls left out.
/// Throws `std::invalid_argument` for a record that holds a list or another record.
template <Wire::Record T>
FormFields ToFormFields(const T& record) {
    return Wire::WriteForm(Wire::SlotToWrite(record));
}

template <Wire::Record T>
std::optional<T> FromFormFields(const FormFields& fields, std::string* error = nullptr) {
    return Wire::ReadWith<T>(Wire::ReadForm, fields, error);
}

}  // namespace VelquorShared
