#pragma once

#include "engine/Engine.h"

namespace Velquor {

class CityHomeRegisterAccountUI : public Component {
public:
    static inline Event<> OnRegisterClicked;
};

}  // namespace Velquor
