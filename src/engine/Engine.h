#pragma once

#include "engine/core/Standard.h"
