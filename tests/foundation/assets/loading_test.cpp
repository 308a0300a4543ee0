/*
 * Loads resources, streamed files and textures, both at once and over several frames, and checks
 * what the caller gets on success, on failure and after unloading. The fixture lays out one
 * picture, a GUID map and a resource that the map points to. Asynchronous answers arrive while
 * frames are stepped, or from other threads when a native loader is registered, so callbacks write
 * into locals that are checked after the stepping or joining.
 */
#include <thread>

#include "foundation/assets/asset_link.h"
#include "foundation/assets/async_operation_extension.h"
#include "foundation/assets/texture_manager.h"
#include "support/drawing_test.h"

namespace foundation {
namespace {

using engine::Bitmap;
using engine::LogLevel;
using engine::NativeTexture;
using engine::PixelSize;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::StartsWith;

constexpr engine::Color kRed{1, 0, 0};
constexpr PixelSize kPlaceholder{4, 4};

struct Loading : test::EngineTest {
    Loading() : EngineTest(test::DevelopmentBuild) {
        WriteAsset("StreamingAssets/red.png", Bitmap({3, 2}, kRed).EncodePng());
        WriteAsset("StreamingAssets/guids", R"({"g1": "Assets/Resources/Ui/coin.json"})");
        WriteAsset("Ui/coin.json", R"({"name": "Coin"})");
    }
};

// Hands out the handles 1, 2, 3 and so on, in the order of the load calls, and writes down what it
// was asked to do. It never finishes a load by itself: a test does that by calling onLoad with a
// handle and the native texture.
struct FakeLoader : ITextureLoader {
    void Init(TextureLoadCallback load, TextureLoadCallback /*fail*/) override {
        onLoad = std::move(load);
        calls += "init ";
    }
    TextureManager::TextureInfo GetInfo(const std::string& path) override { return {path != "missing", 8, 8}; }
    NativeTexture LoadTexture(const std::string& /*path*/, bool /*doMipMaps*/) override { return next++; }
    NativeTexture LoadTextureAsync(const std::string& /*path*/, bool /*doMipMaps*/) override { return next++; }
    void ReleaseTexture(NativeTexture texture) override { calls += fmt::format("release{} ", texture); }
    void Deinit() override { calls += "deinit "; }

    TextureLoadCallback onLoad;
    NativeTexture next = 1;
    std::string calls;
};

TEST_F(Loading, ALinkFindsItsResourceByGuidAndIsQueuedUntilLoaded) {
    // The map leads from g1 to Assets/Resources/Ui/coin.json. The resource path drops the leading
    // folders and the extension, which leaves "Ui/coin", and the name is its last part.
    const auto link = engine::DataNode::Parse("test", R"({"assetGUID": "g1"})").As<std::shared_ptr<AssetLink>>();
    EXPECT_EQ(link->ResourcePath() + " " + link->Name(), "Ui/coin coin");
    AssetQueue queue;
    queue.Enqueue(link);
    engine::Boxed instance;
    link->GetInstanceAsync([&](const engine::Boxed& made) { instance = made; });
    // The link is queued but not loaded yet, so the queue holds it back until frames have passed.
    EXPECT_FALSE(queue.Dequeue());

    Step(3);
    EXPECT_EQ(instance.As<engine::Ref<engine::SceneObject>>().Get(), engine::Scene::FindObject("Coin"));
    EXPECT_EQ(queue.Dequeue(), link);
    EXPECT_FALSE(link->GetWWW());
    link->Dispose();
    EXPECT_FALSE(link->IsLoaded());
}

TEST_F(Loading, WhatIsMissingOrBrokenIsNullAndCanBeTriedAgain) {
    WriteAsset("broken.png", "no picture");
    EXPECT_TRUE(AssetLink("Resources/broken.png").GetAsset().IsNull());
    EXPECT_FALSE(AssetLink().IsAssetExists());

    AssetLink link("Assets/StreamingAssets/data/a.txt");
    EXPECT_THAT(link.CachedWWWStreamingAssetPath(), StartsWith("jar:file:///"));
    // The optional separates "no answer yet" from an answer that is null, which is what a missing
    // file gives.
    std::optional<AssetStreaming::Request> answer;
    link.GetWWWAsync([&](const AssetStreaming::Request& request) { answer = request; });
    ASSERT_TRUE(StepUntil([&] { return answer.has_value(); }));
    EXPECT_EQ(*answer, nullptr);
    EXPECT_THAT(LogLines(), Contains(StartsWith("AssetLink Error WWW :: ")));

    // The file appears only now, and the same link must find it, so the earlier failure may not be
    // kept.
    WriteAsset("StreamingAssets/data/a.txt", "here");
    EXPECT_EQ(link.GetWWW()->Bytes(), "here");
}

TEST_F(Loading, WaitsStepOnceAFrameAndAreForgottenWhenOver) {
    int steps = 0;
    int finishes = 0;
    // The routine goes on while the function returns true. It is called once at the start and once
    // in the first frame, which makes 2, and the third call ends it. The stopped routine never
    // reports a finish, so the total stays 1.
    AsyncOperationExtension::StartRoutine([&] { return ++steps < 3; }, [&] { ++finishes; });
    AsyncOperationExtension::StopRoutine(AsyncOperationExtension::StartRoutine(engine::Delay(0), [&] { ++finishes; }));
    Step();
    EXPECT_EQ(std::pair(steps, finishes), std::pair(2, 0));
    Step(3);
    EXPECT_EQ(finishes, 1);
    EXPECT_TRUE(AsyncOperationExtension::AllRoutines().empty());
}

TEST_F(Loading, ImagesAreDecodedIntoTexturesOfTheirOwn) {
    WriteAsset("StreamingAssets/broken.png", "no picture");
    const auto missing = TextureManager::LoadTexture("StreamingAssets/missing.png");
    const auto later = TextureManager::LoadTextureAsync("StreamingAssets/red.png");
    EXPECT_EQ(TextureManager::LoadTexture("StreamingAssets/red.png")->Size(), (PixelSize{3, 2}));
    ASSERT_TRUE(StepUntil([&] { return later->Width() == 3; }));

    EXPECT_EQ(later->ReadPixels().GetPixel(0, 0), kRed);
    EXPECT_EQ(missing->ReadPixels().GetPixel(0, 0), engine::kBlack);
    EXPECT_EQ(TextureManager::LoadTexture("StreamingAssets/broken.png")->Size(), kPlaceholder);
    EXPECT_EQ(TextureManager::LoadTextureEditor("/nowhere")->Size(), kPlaceholder);
    // Exactly one error is expected, so neither the missing nor the broken picture above may log
    // at this level.
    EXPECT_THAT(TakeLog(LogLevel::Error), ElementsAre("File </nowhere> does not exist"));
}

TEST_F(Loading, ANativeLoaderAnswersFromOtherThreadsUnlessTheTextureWasUnloaded) {
    const auto loader = std::make_shared<FakeLoader>();
    TextureManager::RegisterLoader(loader);
    // GetInfo denies this path, so no handle is used up for it. That is why "a" gets 1 and "b"
    // gets 2, the numbers answered below.
    EXPECT_EQ(TextureManager::LoadTexture("missing")->Size(), kPlaceholder);
    const auto kept = TextureManager::LoadTextureAsync("a");
    const auto dropped = TextureManager::LoadTextureAsync("b");
    TextureManager::UnloadTexture(dropped);
    {
        // Both threads answer while this one starts another load. They are joined at the closing
        // brace, so the checks after it see finished work. The answer for 2 comes after its
        // unloading and must leave that texture without a native one.
        const std::jthread first(loader->onLoad, 1, 71);
        const std::jthread second(loader->onLoad, 2, 72);
        TextureManager::LoadTextureAsync("c");
    }
    EXPECT_EQ(kept->Native(), 71u);
    EXPECT_EQ(dropped->Native(), 0u);

    TextureManager::RegisterLoader(std::make_shared<FakeLoader>());
    EXPECT_EQ(loader->calls, "init release2 deinit ");
}

using ExternalTextures = test::DrawingTest;

TEST_F(ExternalTextures, ShowWhatTheyArePointedAt) {
    const engine::Texture white(Bitmap({2, 2}, engine::kWhite));
    engine::Texture other(Bitmap({1, 1}, engine::kBlack));
    other.Bind();
    // The texture grows from 1 by 1 to 2 by 2, so the pixel at (1, 1) exists only afterwards.
    // White is what the external texture showed first, so red proves that it was pointed anew.
    other.Replace(Bitmap({2, 2}, kRed));
    engine::ExternalTexture external({2, 2}, white.Native());
    external.PointAt(other.Native());
    EXPECT_THAT(external.ReadPixels().GetPixel(1, 1), test::LooksLike(kRed));
}

}  // namespace
}  // namespace foundation
