#include "engine/render/texture.h"
#include "sdk/native/device/qk_splash_manager.h"
#include "sdk/native/device/qk_texture_manager.h"
#include "support/engine_test.h"

namespace sdk {
namespace {

using Splash = test::EngineTest;

TEST_F(Splash, ShapeDecidesFirstAndThenSize) {
    std::vector<SplashInfo> infos{
        {"tablet", 1536, 2048}, {"large", 1242, 2208}, {"phone", 1080, 1920}, {"tall", 1125, 2436}};
    EXPECT_EQ(QKSplashManager::GetBoundaryInfo(true, infos).splashName, "phone");
    EXPECT_EQ(QKSplashManager::GetBoundaryInfo(false, infos).splashName, "tablet");

    infos.push_back({"blank", 0, 0});
    const std::vector<std::pair<engine::Vector2, const char*>> cases{
        {{1080, 1920}, "phone"}, {{2560, 1440}, "large"}, {{1080, 2280}, "tall"}, {{1000, 1000}, "tablet"}};
    for (const auto& [screen, name] : cases) {
        EXPECT_EQ(QKSplashManager::GetBestFitSplashScreen(screen, infos).splashName, name);
    }

    infos.clear();
    EXPECT_THROW(QKSplashManager::GetBestFitSplashScreen({9, 16}, infos), engine::ArgumentOutOfRangeError);
}

TEST_F(Splash, ImageIsLoadedAndScaledToCoverTheScreen) {
    // The screen is 540 by 960.
    const std::vector<std::pair<engine::PixelSize, engine::Vector2>> cases{{{54, 120}, {540, 1200}},
                                                                           {{72, 96}, {720, 960}}};
    for (const auto& [size, shown] : cases) {
        WriteAsset(fmt::format("StreamingAssets/Textures/Loader/loader_{}x{}.png", size.width, size.height),
                   engine::Bitmap(size).EncodePng());
        QKSplashSettings::Instance().SetSplashInfos({{"only", size.width, size.height}});

        const QKSplashManager::SplashData splash = QKSplashManager::GetSplashData(false);

        EXPECT_EQ(splash.texture->Width(), size.width);
        EXPECT_FLOAT_EQ(splash.pixelsPerMeter, 0.1f);
        EXPECT_FLOAT_EQ(splash.newResolution.x, shown.x);
        EXPECT_FLOAT_EQ(splash.newResolution.y, shown.y);
    }
}

TEST(NativeTextureLoader, PassesReportsOnOnlyWhileInitialized) {
    using Loader = QKTextureManager::QKTextureLoader;
    std::vector<std::string> reports;
    Loader loader;
    loader.Init([&](auto id, auto texture) { reports.push_back(fmt::format("loaded {} {}", id, texture)); },
                [&](auto id, auto texture) { reports.push_back(fmt::format("failed {} {}", id, texture)); });
    Loader::OnTextureLoad(1, 2);
    Loader::OnTextureFail(3, 0);
    loader.Deinit();
    Loader::OnTextureLoad(4, 5);
    EXPECT_THAT(reports, testing::ElementsAre("loaded 1 2", "failed 3 0"));
}

}  // namespace
}  // namespace sdk
