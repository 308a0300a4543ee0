/*
 * Writes a report as one flushed line of JSON with the time in front.
 */
#include "playtest/report.h"

#include <cmath>
#include <iostream>

#include <nlohmann/json.hpp>

namespace playtest {

void Report(double seconds, const nlohmann::ordered_json& members) {
    nlohmann::ordered_json line{{"t", Rounded(seconds)}};
    line.update(members);
    // Bytes that are not valid UTF-8 are replaced; with the default handler dump would throw.
    std::cout << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n' << std::flush;
}

double Rounded(double value) {
    return std::round(value * 1000.0) / 1000.0;
}

}  // namespace playtest
