#pragma once

#include "engine/Engine.h"
#include "records/character/Character.h"

namespace Velquor {

/// The looks and outfits of the local server's people, read from its content file: city by city, in its order.
std::vector<VelquorShared::CharacterGameDto> ServerCast();

/// A dressed body below `parent`. Where no app is running, it first sets up the one manager that bodies need.
Ref<Object> GenerateBody(const VelquorShared::CharacterGameDto& character, Ref<Object> parent = {});

}  // namespace Velquor
