#pragma once

#include "records/city/CityWeatherInfoDto.h"
#include "server/content/Places.h"

namespace Velquor::Server {

/// Made up from the city's climate and the date, so it is the same for everyone all day. Days are `Calendar`'s.
namespace Weather {

/// Sunrise and sunset are on the learner's clock, so the city has daylight when the learner has.
CityWeatherInfoDto On(const City& city, int day);
std::vector<SeasonalEventGameDto> EventsOn(int day);

}  // namespace Weather

}  // namespace Velquor::Server
