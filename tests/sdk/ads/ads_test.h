#pragma once

#include <nlohmann/json.hpp>

#include "sdk/ads/manager/base_advertising_manager.h"
#include "sdk/sdk_types.h"
#include "support/phone_test.h"

namespace sdk {

class AdsTest : public test::PhoneTest {
protected:
    AdsTest() { RegisterSdkTypes(); }

    /// What the attribution plug-in has received since the last call, as "name key=value ...", without session ids.
    std::vector<std::string> TakeEvents() {
        std::vector<std::string> events;
        for (const std::string& text : CallsOf("QKAppsflyerLogRichEvent")) {
            const auto arguments = nlohmann::json::parse(text);
            std::string event = arguments[0];
            for (std::size_t i = 0; i < arguments[2].size(); ++i) {
                const std::string key = arguments[2][i];
                event += " " + key + (key == "session_id" ? "" : "=" + arguments[3][i].get<std::string>());
            }
            events.push_back(event);
        }
        calls.clear();
        return events;
    }

    void StartAdManager() {
        QKMoPubManager::SetUserConsent(true);
        BaseAdvertisingManager::Instance()->Initialize(nullptr, nullptr);
        Pass(0.5);
    }
};

}  // namespace sdk
