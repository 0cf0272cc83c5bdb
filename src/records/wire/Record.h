#pragma once

// What a record header needs. A record is a plain aggregate with one list of its members, in wire order:
//
//   struct UnlockLevelDto {
//       int LevelId = 0;
//       std::optional<std::string> Comment;
//
//       VQ_MEMBERS(LevelId, Comment);
//   };
//
// A member is a bool, int, int64_t, float, double, std::string, DateTime, named enumeration or record, or a
// std::optional, std::vector or EnumMap of those. It is optional wherever null says something that an empty value does
// not. wire/Wire.h reads and writes records; the list costs a file nothing until it does so.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Enum.h"
#include "records/wire/EnumMap.h"

namespace VelquorShared {
using Velquor::DateTime;
}

namespace Velquor {
using namespace VelquorShared;
}

#define VQ_MEMBERS(...)                        \
    template <class List>                      \
    void ListMembers(List& list) {             \
        list.Add(#__VA_ARGS__, {__VA_ARGS__}); \
    }                                          \
    static_assert(true)

/// For a record that derives from another; the base's members come first.
#define VQ_MEMBERS_AFTER(Base, ...)            \
    template <class List>                      \
    void ListMembers(List& list) {             \
        Base::ListMembers(list);               \
        list.Add(#__VA_ARGS__, {__VA_ARGS__}); \
    }                                          \
    static_assert(true)

/// Names the members that the record's `Derive()` computes from the others. They are declared last, with initialisers,
/// so a record made in one expression has them right. The reader calls `Derive()` and then lets the body overwrite
/// them.
#define VQ_DERIVED(...) static constexpr std::string_view DERIVED_MEMBERS = #__VA_ARGS__
