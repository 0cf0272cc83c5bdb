/*
 * Files reports, breadcrumbs and logged exceptions as lines of one journal. Reports go through
 * `Report`, which adds the current user and environment to each; breadcrumbs go straight to the
 * journal and carry neither. One mutex guards both strings, so a report never reads one while
 * another thread replaces it.
 */
#include "platform/ErrorReporting.h"

#include <mutex>

#include "engine/scene/FrameLoop.h"
#include "platform/ServiceJournal.h"

namespace Velquor::ErrorReporting {
namespace {

constexpr std::string_view JOURNAL = "errors";

std::mutex mutex;
std::string environment;
std::string user;

void Report(std::string_view type, std::string_view message, BreadcrumbLevel level) {
    const std::scoped_lock lock(mutex);
    // The lock is still held here because the details read both strings. `Append` takes the
    // journal's own mutex inside it, always in that order.
    ServiceJournal::Append(
        JOURNAL, type,
        {{"message", message}, {"level", EnumName(level)}, {"user", user}, {"environment", environment}});
}

}  // namespace

void Start(ErrorReportingOptions options) {
    static Subscription logWatch;
    // A second `Start` replaces the subscription instead of adding one, so a logged exception is
    // not reported twice.
    logWatch.End();
    logWatch = FrameLoop::OnLog.Subscribe(Lifetime::Program(), [](const LogEntry& entry) {
        if (entry.type == LogType::Exception) Report("exception", entry.message, BreadcrumbLevel::Error);
    });

    const std::scoped_lock lock(mutex);
    environment = std::move(options.environment);
}

void SetUser(std::string userId) {
    const std::scoped_lock lock(mutex);
    user = std::move(userId);
}

void AddBreadcrumb(std::string_view message, std::string_view category, BreadcrumbLevel level) {
    ServiceJournal::Append(JOURNAL, "breadcrumb",
                           {{"message", message}, {"category", category}, {"level", EnumName(level)}});
}

void CaptureMessage(std::string_view message, BreadcrumbLevel level) {
    Report("message", message, level);
}

void CaptureException(const std::exception& exception) {
    Report("exception", exception.what(), BreadcrumbLevel::Error);
}

}  // namespace Velquor::ErrorReporting
