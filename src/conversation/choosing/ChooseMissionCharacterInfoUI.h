/*
 * Declares a session header that wraps a character card, so that the missions screen can fill and
 * animate the two as one piece.
 */
#pragma once

#include "conversation/choosing/ChooseCharacterUI.h"
#include "conversation/choosing/SessionHeaderUI.h"
#include "engine/Engine.h"

namespace Velquor {

class CharacterInfoUI;

/// The chosen character, above the missions.
class ChooseMissionCharacterInfoUI : public SessionHeaderUI {
public:
    void Initialize(const ChooseCharacterUI::ChooseableCharacterInfo& characterInfo);

private:
    void Describe(Fields& fields) override;

    Ref<CharacterInfoUI> characterInfoUI;
};

}  // namespace Velquor
