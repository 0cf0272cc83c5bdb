/*
 * Paints the status as a pill, with the colour chosen by the base class and a word taken from the
 * table below.
 */
#include "ui/common/util/DevStatusIndicatorNewUI.h"

#include "engine/text/TextField.h"
#include "engine/ui/graphics/Image.h"

namespace Velquor {
namespace {

/// In the order of `DevStatus`.
constexpr std::array LABELS = {"ALPHA", "BETA", "DEV"};

}  // namespace

VQ_REGISTER(DevStatusIndicatorNewUI);

void DevStatusIndicatorNewUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, background, text);
    DescribeColors(fields);
}

void DevStatusIndicatorNewUI::Paint(VelquorShared::DevStatus devStatus) {
    background->SetColor(ColorOf(devStatus));
    // The status serves as the index into the labels. An unknown one has already thrown in
    // `ColorOf`, and `at` throws if a new status has a colour but no label.
    text->SetText(LABELS.at(static_cast<size_t>(devStatus)));
}

}  // namespace Velquor
