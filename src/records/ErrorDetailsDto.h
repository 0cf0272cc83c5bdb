/*
 * Defines the code and message that describe a failed call, together with constants for known
 * codes.
 */
#pragma once

#include "records/wire/Record.h"

namespace VelquorShared {

/// The body of a failed call. Codes are compared exactly.
struct ErrorDetailsDto {
    // Compare these with ErrorCode, a std::string, whose == looks at the characters. Between two
    // of the pointers, == would compare addresses.
    static constexpr const char* ERROR_INTERNAL_SERVER_ERROR = "INTERNAL_SERVER_ERROR";
    static constexpr const char* ERROR_USER_NOT_FOUND = "USER_NOT_FOUND";
    // Expired tokens have one code for anonymous and one for registered users, so handling both
    // cases means checking both.
    static constexpr const char* ERROR_TOKEN_EXPIRED_ANONYMOUS = "TOKEN_EXPIRED_ANONYMOUS";
    static constexpr const char* ERROR_TOKEN_EXPIRED_REGISTERED = "TOKEN_EXPIRED_REGISTERED";
    static constexpr const char* ERROR_DIFFERENT_AUTH_PROVIDER_USED = "DIFFERENT_AUTH_PROVIDER_USED";
    static constexpr const char* ERROR_SAME_AUTH_PROVIDER_ALREADY_USED = "SAME_AUTH_PROVIDER_ALREADY_USED";
    static constexpr const char* ERROR_PROVIDER_TOKEN_INVALID = "PROVIDER_TOKEN_INVALID";
    // Here the ERROR_ prefix is part of the value itself, unlike in the other codes, and it counts
    // in an exact comparison.
    static constexpr const char* ERROR_EMAIL_ALREADY_IN_USE = "ERROR_EMAIL_ALREADY_IN_USE";
    static constexpr const char* ERROR_SPEECH_TO_TEXT_NO_RESULT = "SPEECH_TO_TEXT_NO_RESULT";
    static constexpr const char* ERROR_SPEECH_TO_TEXT_NOT_RECOGNIZED = "SPEECH_TO_TEXT_NOT_RECOGNIZED";
    static constexpr const char* ERROR_SPEECH_TO_TEXT_FILE_TOO_LARGE = "SPEECH_TO_TEXT_FILE_TOO_LARGE";
    static constexpr const char* ERROR_USER_TEMPORARILY_SUSPENDED = "USER_TEMPORARILY_SUSPENDED";
    static constexpr const char* ERROR_FILE_FORMAT_NOT_SUPPORTED = "FILE_FORMAT_NOT_SUPPORTED";
    static constexpr const char* ERROR_FILE_TOO_LARGE = "FILE_TOO_LARGE";

    // Free text, so it can also hold a code without a constant above; it is empty until set.
    std::string ErrorCode;
    std::string ErrorMessage;

    VQ_MEMBERS(ErrorCode, ErrorMessage);
};

}  // namespace VelquorShared
