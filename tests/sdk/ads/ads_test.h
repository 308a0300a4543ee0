#pragma once

#include "sdk/ads/manager/base_advertising_manager.h"
#include "sdk/sdk_types.h"
#include "support/analytics_event.h"
#include "support/phone_test.h"

namespace sdk {

class AdsTest : public test::PhoneTest {
protected:
    AdsTest() { RegisterSdkTypes(); }

    /// What the attribution plug-in has received since the last call, as "name key=value ...", without session ids.
    std::vector<std::string> TakeEvents() {
        std::vector<std::string> events;
        for (const std::string& text : CallsOf("QKAppsflyerLogRichEvent")) {
            events.push_back(test::DescribeEvent(nlohmann::json::parse(text)));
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
