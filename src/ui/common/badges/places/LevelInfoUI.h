#pragma once

#include "engine/Engine.h"
#include "records/city/Level.h"

namespace Velquor {

class LevelIconUI;
class TextLocalizationFixer;
class TextSizer;

/// A level's name beside its icon.
class LevelInfoUI : public Component {
public:
    Task<> Initialize(LevelGameDto level);

private:
    void Describe(Fields& fields) override;

    Ref<TextLocalizationFixer> levelNameLabel;
    Ref<LevelIconUI> levelIcon;
    /// Two ways to fit a label that no layout group sizes: directly, or through the sizer.
    bool autoAdaptTextWidth = false;
    bool autoAdaptTextWidthV2 = false;
    Ref<TextSizer> textSizer;
};

}  // namespace Velquor
