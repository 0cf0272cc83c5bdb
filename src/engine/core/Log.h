#pragma once

// The log. Any thread may write to it. Lines go to standard error; in a running engine they are also raised on the
// main thread as `FrameLoop::OnLog`.

#include <fmt/format.h>

#include <exception>
#include <functional>
#include <string>

#include "engine/core/Enum.h"

namespace Velquor {

VQ_ENUM(LogType, Information, Warning, Error, Exception);

struct LogEntry {
    LogType type;
    std::string message;
};

namespace Log {

void Write(LogType type, std::string message);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogType::Information, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogType::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogType::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

/// Logs an exception's text; by default that of the exception being handled.
void Exception(std::exception_ptr exception = std::current_exception());

/// Lines below this type are not printed. They still reach the sink.
void SetPrintThreshold(LogType type);

/// The sink receives every entry on the thread that wrote it, and must not log.
void SetSink(std::function<void(const LogEntry&)> sink);

}  // namespace Log

/// Runs a callback so that an exception is logged and ends only that call. Returns whether it ran to its end.
template <class Callback>
bool Guarded(Callback&& callback) {
    try {
        callback();
        return true;
    } catch (...) {
        Log::Exception();
        return false;
    }
}

}  // namespace Velquor

/// Named enumerations print as their names.
template <Velquor::NamedEnum E>
struct fmt::formatter<E, char> : fmt::formatter<std::string_view> {
    auto format(E value, fmt::format_context& context) const {
        return fmt::formatter<std::string_view>::format(Velquor::EnumName(value), context);
    }
};
