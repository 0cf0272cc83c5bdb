#pragma once

// The store's own prompt for a rating. On Linux it is the web page that the setting "review_url" names. Without that
// setting there is no prompt, and callers fall back on a link of their own. Main thread.

#include "engine/flow/Task.h"

namespace Velquor::InAppReview {

/// A prepared prompt, good for one launch.
struct Ticket {
    std::string address;
};

/// None when there is no prompt to be had.
Task<std::optional<Ticket>> Request();
/// Gives the cause when the prompt could not be shown.
Task<std::optional<std::string>> Launch(Ticket ticket);

}  // namespace Velquor::InAppReview
