#pragma once

#include "engine/Engine.h"

namespace Velquor {

class Image;
class RankIconContainer;
class RankTitleContainer;
class TextField;
class TextLocalizationFixer;

/// A level's badge, its number and its name in the target language.
class RankInfoUI : public Component {
public:
    /// Levels count from 0, and are shown from 1.
    void InitializeForLevel(int level);

private:
    void Describe(Fields& fields) override;

    Ref<RankIconContainer> rankIconContainer;
    Ref<RankTitleContainer> rankTitleContainer;
    Ref<TextField> rankText;
    Ref<TextLocalizationFixer> rankNameText;
    Ref<Image> rankImage;
};

}  // namespace Velquor
