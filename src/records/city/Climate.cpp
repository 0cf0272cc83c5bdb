/*
 * Sorts wind speeds into levels and converts temperatures between Fahrenheit and Celsius.
 */
#include "records/city/Climate.h"

namespace VelquorShared::SharedClimateHelper {
namespace {

constexpr double FREEZING_FAHRENHEIT = 32;

}  // namespace

WindSpeed GetWindSpeedLevel(double windSpeed) {
    // The limits are tested in rising order, and a speed equal to one belongs to the level above:
    // 3 is `Light`, 20 is `Strong`.
    if (windSpeed < WindThresholdCalm) return WindSpeed::Calm;
    if (windSpeed < WindThresholdModerate) return WindSpeed::Light;
    if (windSpeed < WindThresholdStrong) return WindSpeed::Moderate;
    return WindSpeed::Strong;
}

double FahrenheitToCelsius(double fahrenheit) {
    // `5.0` avoids integer division, which would make the factor 0. For example, 68 gives 36 * 5 /
    // 9 = 20.
    return (fahrenheit - FREEZING_FAHRENHEIT) * (5.0 / 9);
}

double CelsiusToFahrenheit(double celsius) {
    return celsius * 9 / 5 + FREEZING_FAHRENHEIT;
}

}  // namespace VelquorShared::SharedClimateHelper
