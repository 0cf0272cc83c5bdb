/*
 * Converts temperatures in double from the first operation on, so 5 / 9 is never an integer
 * division.
 */
#pragma once

namespace Velquor::WeatherHelper {

constexpr double FahrenheitToCelsius(double fahrenheit) {
    return (fahrenheit - 32) * 5 / 9;
}

constexpr double CelsiusToFahrenheit(double celsius) {
    return celsius * 9 / 5 + 32;
}

}  // namespace Velquor::WeatherHelper
