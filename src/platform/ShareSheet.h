#pragma once

#include <string>

namespace Velquor::ShareSheet {

/// Offers a text to other apps. On Linux it goes to the clipboard, and into the journal "share". Main thread.
void Share(const std::string& text, const std::string& title);

}  // namespace Velquor::ShareSheet
