/*
 * Keeps analytics events as text lines in the order they were logged, so that tests can compare
 * them and start afresh after each Take.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "sdk/web/abtest/ab_test_interfaces.h"

namespace test {

class RecordedAnalytics final : public sdk::IAnalyticsService {
public:
    void LogEvent(const std::string& eventName, const Parameters& parameters) override {
        // The reference stays valid because nothing else is appended while the parameters are
        // added.
        std::string& line = _events.emplace_back(eventName);
        for (const auto& [key, value] : parameters) {
            line += " " + key + "=" + value;
        }
    }

    /// Each as "name key=value key=value". Forgets them.
    std::vector<std::string> Take() { return std::exchange(_events, {}); }

private:
    std::vector<std::string> _events;
};

}  // namespace test
