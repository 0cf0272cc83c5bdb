#pragma once

#include "engine/Engine.h"

namespace Velquor {

class TextLocalizationFixer;
class TextSizer;

/// How long a session took, such as "2 min".
class SessionDurationDisplayUI : public Component {
public:
    Task<> Initialize(int durationSeconds);

private:
    void Describe(Fields& fields) override;

    Ref<TextLocalizationFixer> text;
    Ref<TextSizer> textSizer;
};

}  // namespace Velquor
