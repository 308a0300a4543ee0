#include "sdk/native/device/qk_notification_manager.h"
#include "support/phone_test.h"

namespace sdk {
namespace {

using namespace std::chrono;
using Manager = QKNotificationManager;
using Notifications = test::PhoneTest;

TEST_F(Notifications, AreSentWithTheLookOfTheLastInitAndCanceledByKey) {
    WriteAsset("settings/QKNotificationSettings.json",
               R"({"notificationIconTexture": "textures/ui/window_icon.png", "titleColor": "#FF8000"})");
    const engine::DateTime fireDate = sys_days(2025y / March / 4d) + 17h + 5min;
    Manager::ScheduleLocalNotification("tips", "1", "Hi", "Come back", fireDate, 0);
    Manager::Init();
    Manager::ScheduleLocalNotification(NotificationDataBuilder()
                                           .SetKey("daily")
                                           .SetId("2")
                                           .SetTitle("Day")
                                           .SetCustomViewFactoryClassName("a.B")
                                           .Build());

    EXPECT_THAT(
        CallsOf(Manager::MethodScheduleLocalNotification),
        testing::ElementsAre(
            R"(["tips","1",null,null,null,"Hi",0,"Come back",0,"03/04/2025 17:05:00",0,null])",
            R"(["daily","2","window_icon",null,null,"Day",-32768,null,-16777216,"01/01/0001 00:00:00",1,"a.B"])"));

    Manager::CancelAllLocalNotification("tips");
    ASSERT_EQ(phone.Notifications().Pending().size(), 1);
    EXPECT_EQ(phone.Notifications().Pending()[0].key, "daily");
}

TEST(NotificationBuilder, NamesTheFirstMissingProperty) {
    NotificationDataBuilder builder;
    const auto misses = [](const char* name) {
        return testing::ThrowsMessage<engine::ArgumentNullError>(testing::EndsWith(name));
    };
    EXPECT_THAT([&] { builder.Build(); }, misses("Key"));
    EXPECT_THAT([&] { builder.SetKey("").Build(); }, misses("Id"));
    EXPECT_THAT([&] { builder.SetId("1").Build(); }, misses("Title"));
}

}  // namespace
}  // namespace sdk
