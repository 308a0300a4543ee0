#include "sdk/native/device/device_facades.h"

#include "support/phone_test.h"

namespace sdk {
namespace {

using DeviceFacades = test::PhoneTest;

TEST_F(DeviceFacades, MemoryWarningListenerRunsOncePerRegistration) {
    int warnings = 0;
    const engine::Delegate<void()> listener = [&] { ++warnings; };
    QKMemoryWarningManager::RegisterMemoryWarning(listener);
    QKMemoryWarningManager::RegisterMemoryWarning(listener);
    QKMemoryWarningManager::MemoryWarningCallback();
    QKMemoryWarningManager::UnregisterMemoryWarning(listener);
    QKMemoryWarningManager::MemoryWarningCallback();
    EXPECT_EQ(warnings, 3);
}

TEST_F(DeviceFacades, PassThroughsReachThePhone) {
    EXPECT_TRUE(QKApplicationVersionComparator::IsCurrentGameVersionLatest());
    EXPECT_EQ(CallsOf("QKActivityIsNeedToUpdate").size(), 1);

    QKApplicationWebViewController::ShowUrlInApplication("https://help.example/", "Help");
    EXPECT_EQ(phone.LastOpenedUrl(), "https://help.example/");
}

}  // namespace
}  // namespace sdk
