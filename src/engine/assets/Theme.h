#pragma once

// The named colours, numbers and styles of theme.xml:
//
//   <Color name="primary" value="#0B7A75"/>     stands wherever a colour does; "primary/0.5" sets its alpha
//   <Number name="margin" value="32"/>          stands wherever a number does; "-margin" negates it
//   <Style name="heading" size="36" .../>       style="heading" on a component sets these fields before its own

#include "engine/assets/Xml.h"
#include "engine/math/Color.h"

namespace Velquor::Theme {

/// Takes a name or a literal value, and throws `AssetError` for anything else.
Color GetColor(std::string_view text);

std::optional<Color> TryGetColor(std::string_view text);
std::optional<float> TryGetNumber(std::string_view text);
const XmlElement* FindStyle(std::string_view name);

}  // namespace Velquor::Theme
