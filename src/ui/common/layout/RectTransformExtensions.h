#pragma once

#include "engine/Engine.h"

/// Each sets how far one edge of a stretched rectangle lies inside its anchors.
namespace Velquor::RectTransformExtensions {

inline void SetLeft(Ref<Object> rect, float left) {
    rect->SetOffsetMin({left, rect->OffsetMin().y});
}

inline void SetRight(Ref<Object> rect, float right) {
    rect->SetOffsetMax({-right, rect->OffsetMax().y});
}

inline void SetTop(Ref<Object> rect, float top) {
    rect->SetOffsetMax({rect->OffsetMax().x, -top});
}

inline void SetBottom(Ref<Object> rect, float bottom) {
    rect->SetOffsetMin({rect->OffsetMin().x, bottom});
}

}  // namespace Velquor::RectTransformExtensions
