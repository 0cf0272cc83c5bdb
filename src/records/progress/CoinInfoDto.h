/*
 * Carries a single whole number of coins, starting at zero.
 */
#pragma once

#include "records/wire/Record.h"

namespace VelquorShared {

struct CoinInfoDto {
    int CoinsAmount = 0;

    VQ_MEMBERS(CoinsAmount);
};

}  // namespace VelquorShared
