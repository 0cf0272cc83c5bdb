#pragma once

#include "records/wire/Record.h"

namespace VelquorShared {

/// The release stage of a city, language or level. A released one has none.
VQ_ENUM(DevStatus, Alpha, Beta, Dev);

}  // namespace VelquorShared
