#include "engine/physics/sphere_collider.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/scene/scene.h"
#include "game/gameplay/character/face_animations.h"
#include "game/gameplay/character/outift_changer.h"
#include "game/gameplay/flow/main_game_manager.h"
#include "game/gameplay/tools/brows_changer.h"
#include "game/gameplay/tools/cuter.h"
#include "game/gameplay/tools/input_events_dispathcer.h"
#include "game/gameplay/tools/pimples_picker.h"
#include "support/screens_test.h"

namespace game {
namespace {

using engine::SceneObject;

class Visit : public test::ScreensTest {
protected:
    // Each test chooses its level first.
    void SetUp() override {}

    void Begin(const std::string& stages) {
        OverrideSettings("LevelsSettings", R"({"levelsData": [{"makeUpType": )" + stages + "}]}");
        ScreensTest::SetUp();
        Tap("Start");
        Pass(1.1);
    }

    static MainGameManager& Flow() { return *MainGameManager::Instance(); }
    static bool FaceShows(std::string_view state) {
        return engine::Scene::FindFirst<FaceAnimations>()->IsInState(state);
    }
    int TimesLogged(const std::string& line) const { return static_cast<int>(std::ranges::count(LogLines(), line)); }

    /// Keeps the tool on the object, which moves as the head tilts and the view zooms. The tool is held a little
    /// above the finger, so the finger stays that much below the object.
    void HoldOn(const SceneObject& target, double seconds) {
        const auto pixel = [&] {
            const engine::Camera* camera = engine::Camera::Main();
            const engine::Vector2 object(
                camera->WorldToScreenPoint(target.Require<engine::SphereCollider>().WorldCenter()));
            const auto* surface = engine::Scene::FindFirst<InputEventsDispathcer>();
            return 2.0f * object - engine::Vector2(camera->WorldToScreenPoint(surface->DestinationOf(object)));
        };
        engine::Input::Current().QueueDown(pixel());
        for (const double end = Clock().Seconds() + seconds; Clock().Seconds() < end; Step()) {
            engine::Input::Current().QueueMove(pixel());
        }
        engine::Input::Current().QueueUp(pixel());
        Step(2);
    }

    void FinishStage() {
        Flow().SetCurrentStageProgress(1.0f);
        Tap("Done");
        Pass(0.5);
    }
};

TEST_F(Visit, DoneIsOfferedAtEachStagesThresholdAndCelebratedOnce) {
    int celebrations = 0;
    MainGameManager::OnFaceAreaEffect.Subscribe([&](MakeUpType) { ++celebrations; });
    Begin(R"(["EyeShader", "EyeLiner", "Lipstick", "Cutter"])");

    for (const float threshold : {0.5f, 0.6f, 0.7f}) {
        Flow().SetCurrentStageProgress(threshold - 0.01f);
        Pass(0.5);
        EXPECT_FALSE(PointOf("Done")) << threshold;
        Flow().SetCurrentStageProgress(threshold);
        Pass(0.5);
        EXPECT_TRUE(PointOf("Done")) << threshold;
        FinishStage();
    }
    EXPECT_EQ(celebrations, 3);
    // The brow stage wipes the mask, but not the lipstick that was painted through it.
    EXPECT_EQ(engine::Assets::Load<engine::Material>("materials/face.json")->GetInt("_LipstickEnabled"), 1);
}

TEST_F(Visit, TheFaceReadsOnePictureButWhileALayerIsPaintedAndThenTwo) {
    const auto face = engine::Assets::Load<engine::Material>("materials/face.json");
    // What its shader samples: the face with the whole layers, and while a layer is painted its change and mask.
    const auto sampled = [&] {
        const bool isPainting = face->GetInt("_ActiveLayer") > 0;
        EXPECT_EQ(isPainting, face->GetTexture("_PaintTex") != nullptr);
        return isPainting ? 2 : 1;
    };
    Begin(R"(["EyeShader", "Cutter", "Lipstick", "PimpleEraser", "PimpleCleaner"])");
    const auto ownFace = face->GetTexture();
    EXPECT_EQ(sampled(), 2);
    FinishStage();
    EXPECT_EQ(sampled(), 1);
    EXPECT_NE(face->GetTexture(), ownFace);
    FinishStage();
    EXPECT_EQ(sampled(), 2);
    FinishStage();
    // A pimple stage leaves the mask alone, and the lipstick goes on showing through it.
    EXPECT_EQ(sampled(), 2);
}

TEST_F(Visit, ALevelEndsOnce) {
    Begin(R"(["Cutter"])");
    FinishStage();

    Flow().SetCurrentStageProgress(1.0f);
    Flow().GoToNextStage();
    Pass(0.5);
    EXPECT_FALSE(PointOf("Done"));

    AwaitControl("WinDone");
    Pass(3);
    EXPECT_EQ(TimesLogged("[Ren] Photo"), 2);
    EXPECT_EQ(TimesLogged("[UIManager] Mood - 1"), 1);
    EXPECT_FALSE(engine::Camera::Main()->IsOrthographic());
}

TEST_F(Visit, APimpleCountsOnceForEachToolHoweverOftenItIsTouched) {
    Begin(R"(["PimpleEraser", "PimpleCleaner"])");
    const SceneObject& pimple = engine::Scene::FindFirst<PimplesController>()->Owner().Child(0);
    const float onePimple = 1.0f / static_cast<float>(PimplesController::PimplesCount);

    for (int tool = 0; tool < 2; ++tool) {
        HoldOn(pimple, 0.6);
        HoldOn(pimple, 0.6);
        EXPECT_FLOAT_EQ(Flow().CurrentStageProgress(), onePimple) << "tool " << tool;
        FinishStage();
    }
}

TEST_F(Visit, AShapeHairWearsAwayUnderTheTrimmerAndARestartMakesItWhole) {
    Begin(R"(["Cutter"])");
    SceneObject& shape = *BrowsChanger::BrowsController->Owner().Find("Uncuttable");
    const SceneObject& hair = shape.Child(10);

    HoldOn(hair, 0.25);
    EXPECT_TRUE(hair.IsActiveSelf());
    HoldOn(hair, 1.0);
    EXPECT_FALSE(hair.IsActiveSelf());
    EXPECT_TRUE(FaceShows("SadEmotion"));

    shape.Child(0).Require<UncutBrowStepsCounter>().cutSteps = 3;
    Tap("Restart");
    for (const UncutBrowStepsCounter* counter : shape.GetAllBelow<UncutBrowStepsCounter>()) {
        EXPECT_TRUE(counter->IsActive());
        EXPECT_EQ(counter->cutSteps, 15);
    }
}

TEST_F(Visit, TheHeadGivesWayStepByStepBeforeHairsDo) {
    Begin(R"(["Cutter"])");
    const auto questionsSpared = [](int direction) {
        int spared = 0;
        while (spared < 100 && Cuter::OnBrowCut.Ask(direction).value()) {
            ++spared;
        }
        return spared;
    };

    const int fromRest = questionsSpared(1);
    EXPECT_THAT(fromRest, ::testing::AllOf(::testing::Gt(0), ::testing::Lt(100)));
    EXPECT_EQ(questionsSpared(1), 0);
    Pass(2.1);
    EXPECT_EQ(questionsSpared(1), fromRest);
    EXPECT_GT(questionsSpared(-1), fromRest);
}

TEST_F(Visit, TheClientTurnsSadForGoodAtAFifthOfHerBrows) {
    Begin(R"(["Cutter", "Lipstick"])");
    MainGameManager::OnEmotionStateUpdated.Raise(0.19f);
    Flow().SetCurrentStageProgress(0.1f);
    Pass(0.5);
    EXPECT_TRUE(FaceShows("HappyEmotion"));

    MainGameManager::OnEmotionStateUpdated.Raise(0.2f);
    FinishStage();
    EXPECT_TRUE(FaceShows("VeryHappyEmotion"));
    Pass(1);
    EXPECT_TRUE(FaceShows("SadEmotion"));
}

TEST_F(Visit, OnlyAHairColourChosenByNumberIsLogged) {
    Begin(R"(["Lipstick"])");
    const auto colouringsLogged = [&] {
        return std::ranges::count_if(LogLines(),
                                     [](const std::string& line) { return line.starts_with("[OutfitChanger] set #"); });
    };
    const auto before = colouringsLogged();
    Flow().outfitChanger->SetNewRandomHairAndColor();
    EXPECT_EQ(colouringsLogged(), before);
    Flow().outfitChanger->SetNewHairAndColor(0);
    EXPECT_EQ(colouringsLogged(), before + 1);
}

TEST_F(Visit, TheHintComesAfterTwoIdleSecondsAndGoesAtATouch) {
    Begin(R"(["Cutter"])");
    EXPECT_EQ(engine::Scene::FindObject("Tutorial"), nullptr);
    Pass(1);
    EXPECT_NE(engine::Scene::FindObject("Tutorial"), nullptr);
    Touch({20, 500});
    EXPECT_EQ(engine::Scene::FindObject("Tutorial"), nullptr);
}

}  // namespace
}  // namespace game
