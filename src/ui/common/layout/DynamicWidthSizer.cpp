/*
 * Sets an object's width to the sum of a text's width, an icon's width and a fixed extra. The pass
 * runs on the first frame, again one frame later, and one frame after each change of the origin
 * language.
 */
#include "ui/common/layout/DynamicWidthSizer.h"

#include "engine/text/TextField.h"
#include "services/localization/LocalizationManager.h"
#include "ui/common/layout/TextSizer.h"

namespace Velquor {

VQ_REGISTER(DynamicWidthSizer);

void DynamicWidthSizer::Describe(Fields& fields) {
    VQ_REQUIRED(fields, rectTransform, icon, text, textSizer);
    VQ_FIELDS(fields, extraWidth);
}

void DynamicWidthSizer::Created() {
    Listen(LocalizationManager::OnOriginLanguageChanged, &DynamicWidthSizer::AdaptWidthNextFrame);
}

void DynamicWidthSizer::FirstFrame() {
    AdaptWidth();
    // The text's sizer does nothing before its own first frame, which may come after this one.
    AdaptWidthNextFrame();
}

void DynamicWidthSizer::AdaptWidth() {
    // GetSize reads the size of the text's object, so the text's sizer has to run first; otherwise
    // the width would still be that of the previous text.
    textSizer->RefreshImmediately();
    const float width = GetSize();
    Log::Info("DynamicWidthSizer: Adapting width to {}", width);
    rectTransform->SetWidth(width);
}

float DynamicWidthSizer::GetSize() const {
    const float textWidth = text->Self()->SizeDelta().x;
    const float iconWidth = icon->Self()->SizeDelta().x;
    Log::Info("DynamicWidthSizer: textBounds.size.x: {}, icon.rectTransform.sizeDelta.x: {}, extraWidth: {}", textWidth,
              iconWidth, extraWidth);
    // A text of 80, an icon of 24 and an extra of 16 give 120.
    return textWidth + iconWidth + extraWidth;
}

Task<> DynamicWidthSizer::AdaptWidthNextFrame() {
    co_await NextFrame();
    AdaptWidth();
}

}  // namespace Velquor
