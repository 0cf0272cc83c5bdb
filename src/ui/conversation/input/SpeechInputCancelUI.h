#pragma once

#include "engine/Engine.h"

namespace Velquor {

class SpeechInputCancelUI : public Component {
public:
    static inline Event<> OnCancel;
};

}  // namespace Velquor
