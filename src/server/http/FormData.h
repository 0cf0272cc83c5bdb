#pragma once

// Takes a multipart form apart once its body is in, whole, in memory: its text fields, and its part "File".

#include <optional>
#include <string>
#include <string_view>

#include "records/wire/Wire.h"
#include "server/http/Request.h"

namespace Velquor::Server::FormData {

/// Whether a content type names a multipart form.
bool IsForm(std::string_view contentType);

/// False when the form is broken: no boundary, text before the first one, a part without a name or one that is itself a
/// message or a multipart, or no closing boundary. A part's bytes come out as they were sent. The file is the body's
/// own memory, not a copy, so a form costs what its body costs and its text fields.
bool Read(std::string_view contentType, std::string body, FormFields& fields, std::optional<std::string>& file);

/// Takes a request's form apart, its body into its fields and file, and leaves a body of any other type as it is. False
/// when the form is broken.
bool Take(Request& request);

}  // namespace Velquor::Server::FormData
