#pragma once

// The product-analytics service. Its Linux form writes the journal "analytics". Main thread.

#include "engine/core/Json.h"

namespace Velquor::Analytics {

void Start(std::string_view projectToken);
/// Events are dropped from now on.
void Disable();

/// Adds a property to every later event.
void Register(std::string_view name, Json value);
void Track(std::string_view eventName, const Json::Object& properties);
void Flush();
/// Forgets the registered properties.
void Reset();

}  // namespace Velquor::Analytics
