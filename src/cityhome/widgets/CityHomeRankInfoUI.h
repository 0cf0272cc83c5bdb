#pragma once

#include "engine/Engine.h"

namespace Velquor {

class RankIconUI;

/// The badge of the learner's difficulty, which follows a choice before it is saved.
class CityHomeRankInfoUI : public Component {
public:
    void Initialize(int skillRank);

private:
    void Describe(Fields& fields) override;
    void Created() override;

    Ref<RankIconUI> rankIcon;
};

}  // namespace Velquor
