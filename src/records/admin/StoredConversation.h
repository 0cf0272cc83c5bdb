/*
 * Describes records that contain one another by value: a message may hold its conversation, which
 * holds its session, which holds the language, profile and level. Copying an outer record
 * therefore copies everything within it, and an inner type must be complete before the type that
 * contains it, which fixes the order of the structs. Prompt components and modifiers stand apart
 * and refer only to a language id.
 */
#pragma once

// Sessions and conversations as the backend stores them, and the blocks from which it composes its prompts.

#include "records/character/Character.h"
#include "records/city/Level.h"
#include "records/language/Language.h"
#include "records/profile/Profile.h"
#include "records/session/Mission.h"

namespace VelquorShared {

// These enums are also used by the editor's create and update requests, so renaming or removing a
// value affects both sides.
VQ_ENUM(ExpressionType, Default, QuestionMirror, SpeechNotRecognized);
VQ_ENUM(PromptComponentType, CharacterGenerator, ConversationResponse, ConversationSuggestion, CharacterBackground,
        ConversationCommon, CoachInputFeedback, CoachSessionFeedback, ConversationMessageSummary,
        NotificationCharacterMessage, ProfileSummary, ConversationCustomSuggestion, CharacterGeneratorContext,
        ConversationFeedbackSuggestion);
VQ_ENUM(PromptComponentPosition, Top, Bottom, AboveLatestTwoMessages);
VQ_ENUM(PromptLanguageType, Target, Origin);

struct SessionDto {
    std::string Uuid;
    LanguageDto Language;
    ProfileDto Profile;
    LevelDto Level;
    /// This and `Scenario` are retired.
    std::optional<CharacterDto> Character;
    std::optional<ScenarioDto> Scenario;

    VQ_MEMBERS(Uuid, Language, Profile, Level, Character, Scenario);
};

// Holds each related record both as an id and as an object. The struct does not keep the two in
// step, so code that replaces `Profile` must also set `ProfileId`. `Session` brings its own
// language and profile, which are separate copies.
struct ConversationDto {
    int Id = 0;
    std::string Uuid;
    int LanguageId = 0;
    LanguageDto Language;
    // The id and the object below are separate optionals, so one being set does not prove that the
    // other is.
    std::optional<int> ScenarioId;
    std::optional<ScenarioDto> Scenario;
    int ProfileId = 0;
    ProfileDto Profile;
    int SessionId = 0;
    SessionDto Session;
    int CharacterId = 0;
    CharacterDto Character;

    VQ_MEMBERS(Id, Uuid, LanguageId, Language, ScenarioId, Scenario, ProfileId, Profile, SessionId, Session,
               CharacterId, Character);
};

struct ConversationExpressionDto {
    int Id = 0;
    ExpressionType Type{};
    std::string Expression;
    std::string VariantKey;
    int Prevalence = 0;
    int LanguageId = 0;

    VQ_MEMBERS(Id, Type, Expression, VariantKey, Prevalence, LanguageId);
};

struct ConversationMessageDto {
    int Id = 0;
    std::string Text;
    int ConversationId = 0;
    // Optional, unlike `ConversationId`, so a message can be passed without the cost of the whole
    // nested conversation.
    std::optional<ConversationDto> Conversation;
    // Empty when the message is tied to no character; do not read that as id 0.
    std::optional<int> CharacterId;
    std::optional<CharacterDto> Character;

    VQ_MEMBERS(Id, Text, ConversationId, Conversation, CharacterId, Character);
};

struct PromptComponentDto {
    int Id = 0;
    PromptComponentType Type{};
    PromptLanguageType LanguageType{};
    std::string Key;
    std::string Text;
    int Priority = 0;
    PromptComponentPosition Position{};
    // Starts as false, whereas `CreatePromptComponentDto` starts as true, so copy the value
    // explicitly when making a record from a request.
    bool IsEnabled = false;
    bool IsOptional = false;
    std::optional<std::string> ChatMlRole;
    std::optional<std::string> ChatMlName;
    int LanguageId = 0;

    VQ_MEMBERS(Id, Type, LanguageType, Key, Text, Priority, Position, IsEnabled, IsOptional, ChatMlRole, ChatMlName,
               LanguageId);
};

struct PromptModifierDto {
    PromptLanguageType LanguageType{};
    int Id = 0;
    std::string Key;
    std::string Text;
    int LanguageId = 0;

    VQ_MEMBERS(LanguageType, Id, Key, Text, LanguageId);
};

}  // namespace VelquorShared
