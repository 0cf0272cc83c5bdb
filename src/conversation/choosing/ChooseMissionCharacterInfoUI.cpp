/*
 * Fills the header above the missions by handing the character, relationship and role of the
 * chosen record to the inner card; the scene object and spot go unused here.
 */
#include "conversation/choosing/ChooseMissionCharacterInfoUI.h"

#include "conversation/choosing/CharacterInfoUI.h"

namespace Velquor {

VQ_REGISTER(ChooseMissionCharacterInfoUI);

void ChooseMissionCharacterInfoUI::Describe(Fields& fields) {
    SessionHeaderUI::Describe(fields);
    VQ_REQUIRED(fields, characterInfoUI);
}

void ChooseMissionCharacterInfoUI::Initialize(const ChooseCharacterUI::ChooseableCharacterInfo& characterInfo) {
    const SessionCharacterInfoDto& info = characterInfo.CharacterInfo;
    characterInfoUI->Initialize(info.Character, info.Relationship, info.Role);
}

}  // namespace Velquor
