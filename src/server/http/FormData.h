#pragma once

// Takes a multipart form apart once its body is in, whole, in memory: its text fields, and its part "File".

#include <optional>
#include <string>
#include <string_view>

#include "records/wire/Wire.h"
#include "server/http/Request.h"

namespace Velquor::Server::FormData {

/// The most parts that a form may have: the app's have a handful.
constexpr size_t LARGEST_PARTS = 64;
/// What the parser holds for each part of a form while it takes it apart, at most.
constexpr size_t PART_MEMORY = 4 * 1024;

/// Whether a content type names a multipart form.
bool IsForm(std::string_view contentType);

/// How many parts a form has at most, by the boundaries in its bytes alone, which costs nothing beside them. One with a
/// part whose head has more lines than any of the app's, or names a multipart or a message as its type, has more parts
/// than any form may have: the parser would make objects of all those lines, or take the part apart in turn.
size_t CountParts(std::string_view contentType, std::string_view body);

/// False when the form is broken: no boundary, text before the first one, a part without a name or one that is itself a
/// message or a multipart, or no closing boundary; or when it has more than `largestParts`, which is then never parsed.
/// A part's bytes come out as they were sent. The file is the body's own memory, not a copy, so a form costs what its
/// body costs and its text fields.
bool Read(std::string_view contentType, std::string body, FormFields& fields, std::optional<std::string>& file,
          size_t largestParts = LARGEST_PARTS);

/// Takes a request's form apart, its body into its fields and file, and leaves a body of any other type as it is. False
/// when the form is broken.
bool Take(Request& request);

}  // namespace Velquor::Server::FormData
