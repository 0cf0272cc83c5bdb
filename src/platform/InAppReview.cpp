/*
 * Offers the rating prompt in two steps: `Request` makes a ticket from the configured address, and
 * `Launch` opens that address. Both wait a frame before they do anything.
 */
#include "platform/InAppReview.h"

#include "engine/device/Device.h"
#include "engine/device/Settings.h"
#include "engine/flow/Waits.h"
#include "platform/ServiceJournal.h"

namespace Velquor::InAppReview {
namespace {

constexpr std::string_view JOURNAL = "review";

}  // namespace

Task<std::optional<Ticket>> Request() {
    co_await NextFrame();
    const std::string address = Settings::Get("review_url");
    ServiceJournal::Append(JOURNAL, "request", {{"isAvailable", !address.empty()}});
    co_return address.empty() ? std::nullopt : std::optional(Ticket{address});
}

Task<std::optional<std::string>> Launch(Ticket ticket) {
    co_await NextFrame();
    if (ticket.address.empty()) co_return "NotPrepared";
    ServiceJournal::Append(JOURNAL, "launch");
    Device::OpenUrl(ticket.address);
    // No value means success here, since the optional carries the cause of a failure.
    co_return std::nullopt;
}

}  // namespace Velquor::InAppReview
