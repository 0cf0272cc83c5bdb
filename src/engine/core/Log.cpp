/*
 * Passes log entries from any thread to standard error and to an optional sink. One mutex guards
 * the threshold, the sink and the writing, so entries do not interleave.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>

namespace Velquor::Log {
namespace {

struct Output {
    std::mutex mutex;
    LogType printThreshold = LogType::Information;
    std::function<void(const LogEntry&)> sink;
};

// Never destroyed, so that destructors of other statics can still log.
Output& TheOutput() {
    static auto* output = new Output;
    return *output;
}

// Indexed by the number of the `LogType`, so the order must match the enumeration.
constexpr const char* PREFIXES[] = {"", "warning: ", "error: ", "exception: "};

}  // namespace

void Write(LogType type, std::string message) {
    Output& output = TheOutput();
    const std::lock_guard lock(output.mutex);
    if (type >= output.printThreshold) {
        std::fprintf(stderr, "%s%s\n", PREFIXES[static_cast<int>(type)], message.c_str());
    }
    // Runs with the mutex held: logging from the sink would lock it twice. The message is moved
    // only now, after printing.
    if (output.sink) output.sink({type, std::move(message)});
}

void Exception(std::exception_ptr exception) {
    try {
        // Rethrowing is how the type behind the pointer is found.
        std::rethrow_exception(exception);
    } catch (const std::exception& known) {
        Write(LogType::Exception, known.what());
    } catch (...) {
        Write(LogType::Exception, "Unknown exception");
    }
}

void SetPrintThreshold(LogType type) {
    const std::lock_guard lock(TheOutput().mutex);
    TheOutput().printThreshold = type;
}

void SetSink(std::function<void(const LogEntry&)> sink) {
    const std::lock_guard lock(TheOutput().mutex);
    TheOutput().sink = std::move(sink);
}

}  // namespace Velquor::Log
