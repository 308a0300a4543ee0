/*
 * Plays whole levels through the real screens and checks stages, tools, hints, moods and the end
 * of a level. A test first calls Begin with its list of stages, which overrides the settings,
 * starts the game and taps Start. It then works the level by touch or by setting the progress
 * directly, and FinishStage moves on to the next stage. Results are read from the scene, the
 * shared materials and the log. Time passes only as frames are stepped, so the waits are counted
 * in game time.
 */
#include "engine/physics/sphere_collider.h"
#include "engine/render/bitmap.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "game/gameplay/character/face_animations.h"
#include "game/gameplay/character/outift_changer.h"
#include "game/gameplay/flow/main_game_manager.h"
#include "game/gameplay/tools/brows_changer.h"
#include "game/gameplay/tools/brush_mover.h"
#include "game/gameplay/tools/cuter.h"
#include "game/gameplay/tools/hints.h"
#include "game/gameplay/tools/input_events_dispathcer.h"
#include "game/gameplay/tools/paint_brush.h"
#include "game/gameplay/tools/pimples_picker.h"
#include "sdk/ads/hub/bfvl.h"
#include "sdk/ads/manager/base_advertising_manager.h"
#include "support/screens_test.h"

namespace game {
namespace {

using engine::SceneObject;

class Visit : public test::ScreensTest {
protected:
    // Each test chooses its level first.
    void SetUp() override {}

    // Takes the stages as the text of a JSON array and makes them the only level. The override
    // must come before the base SetUp, which starts the game with it. The wait at the end lets the
    // first stage get going.
    void Begin(const std::string& stages) {
        OverrideSettings("LevelsSettings", R"({"levelsData": [{"makeUpType": )" + stages + "}]}");
        ScreensTest::SetUp();
        Tap("Start");
        Pass(1.1);
    }

    // Usable only between Begin and the destruction of the flow, since the instance is
    // dereferenced unchecked.
    static MainGameManager& Flow() { return *MainGameManager::Instance(); }
    static bool FaceShows(std::string_view state) {
        return engine::Scene::FindFirst<FaceAnimations>()->IsInState(state);
    }
    // Counts lines that equal the text completely, over the whole log so far.
    int TimesLogged(const std::string& line) const { return static_cast<int>(std::ranges::count(LogLines(), line)); }

    /// Keeps the tool on the object, which moves as the head tilts and the view zooms. The tool is held a little
    /// above the finger, so the finger stays that much below the object.
    void HoldOn(const SceneObject& target, double seconds) {
        // Worked out anew for each frame, because both the target and the camera may have moved
        // since the last one.
        const auto pixel = [&] {
            const engine::Camera* camera = engine::Camera::Main();
            const engine::Vector2 object(
                camera->WorldToScreenPoint(target.Require<engine::SphereCollider>().WorldCenter()));
            const auto* surface = engine::Scene::FindFirst<InputEventsDispathcer>();
            // Mirrors the tool's place about the object. If a finger at (300, 500) puts the tool
            // at (300, 540), the finger goes to (300, 460) and the tool lands on the object.
            return 2.0f * object - engine::Vector2(camera->WorldToScreenPoint(surface->DestinationOf(object)));
        };
        engine::Input::Current().QueueDown(pixel());
        // The clock moves only through Step, so the loop queues one move for each frame until the
        // time is up.
        for (const double end = Clock().Seconds() + seconds; Clock().Seconds() < end; Step()) {
            engine::Input::Current().QueueMove(pixel());
        }
        engine::Input::Current().QueueUp(pixel());
        // Gives the game frames in which to handle the release before the caller looks at the
        // result.
        Step(2);
    }

    /// As on a quit while the ad is up: the ad ends after the flow, and nothing may use the flow then.
    void EndTheLevelAndTheFlowWhileTheAdIsUp(int matches, const std::string& placement) {
        phone.SetAdMode(desktop::AdMode::Player);
        Begin(R"(["Cutter"])");
        // The hub shows no interstitial on the first level, nor one after a match while the count of matches is odd.
        Progress().SetCurrentLevel(5);
        // Decides which ad comes up: with 0, which is even, it is the one after the match; with 1
        // that one is passed over and the ad before the result comes instead.
        Progress().SetMatchesCounter(matches);
        sdk::BFVL::AbTestData()->matchesBetweenInterstitials = 1;
        FinishStage();
        // These must be fatal: without the expected ad on the screen, the rest would prove nothing
        // about an ad that outlives the flow.
        ASSERT_EQ(phone.Mediation().FullScreenAd(), desktop::AdKind::Interstitial);
        ASSERT_EQ(sdk::BaseAdvertisingManager::Instance()->PlacementForAdModule(sdk::MoPubModule::Interstitial),
                  placement);

        Flow().Destroy();
        // Lets the destruction take effect before the ad closes; the order of these steps is the
        // point of the test.
        Step();
        phone.Mediation().CloseFullScreenAd();
        Pass(2.0);
        // A level that ends normally logs this line twice, as ALevelEndsOnce shows. A single line
        // means that the rest of the ending did not run.
        EXPECT_EQ(TimesLogged("[Ren] Photo"), 1);
        EXPECT_FALSE(PointOf("WinDone"));
    }

    // Full progress is above the threshold of any stage, so Done is on offer and the tap ends the
    // stage. The wait lets the next one begin.
    void FinishStage() {
        Flow().SetCurrentStageProgress(1.0f);
        Tap("Done");
        Pass(0.5);
    }
};

TEST_F(Visit, DoneIsOfferedAtEachStagesThresholdAndCelebratedOnce) {
    int celebrations = 0;
    // The event belongs to the class and not to an instance, so it can be subscribed to before
    // there is a level.
    MainGameManager::OnFaceAreaEffect.Subscribe([&](MakeUpType) { ++celebrations; });
    Begin(R"(["EyeShader", "EyeLiner", "Lipstick", "Cutter"])");

    for (const float threshold : {0.5f, 0.6f, 0.7f}) {
        // Just below the threshold, such as 0.49 for the eye shade, Done must stay away; at
        // exactly 0.5 it must be there.
        Flow().SetCurrentStageProgress(threshold - 0.01f);
        Pass(0.5);
        EXPECT_FALSE(PointOf("Done")) << threshold;
        Flow().SetCurrentStageProgress(threshold);
        Pass(0.5);
        EXPECT_TRUE(PointOf("Done")) << threshold;
        // Raises the progress once more, to 1, on a stage that already offers Done. A celebration
        // for each rise would bring the count above three.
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
        // The layer number and the paint texture must agree, or the shader would be told to paint
        // without a texture or be left holding one.
        EXPECT_EQ(isPainting, face->GetTexture("_PaintTex") != nullptr);
        return isPainting ? 2 : 1;
    };
    Begin(R"(["EyeShader", "Cutter", "Lipstick", "PimpleEraser", "PimpleCleaner"])");
    // Taken while the first layer is still being painted, so it is the face before any finished
    // layer has gone into it.
    const auto ownFace = face->GetTexture();
    EXPECT_EQ(sampled(), 2);
    FinishStage();
    EXPECT_EQ(sampled(), 1);
    // With the eye shade finished, the face reads a picture that already contains it in place of
    // its own.
    EXPECT_NE(face->GetTexture(), ownFace);
    FinishStage();
    EXPECT_EQ(sampled(), 2);
    FinishStage();
    // A pimple stage leaves the mask alone, and the lipstick goes on showing through it.
    EXPECT_EQ(sampled(), 2);
}

TEST_F(Visit, EachPaintStageFindsItsLookLaidWhileTheStageBeforeWasPlayed) {
    engine::Bitmap spot({4, 4});
    // One coloured pixel is needed, because the picker refuses an eye shade that has none. With a
    // single picture in each list, the choice is also certain.
    spot.SetPixel(1, 1, engine::kWhite);
    for (const char* path : {"shade.png", "liner.png", "lips.png"}) {
        WriteAsset(path, spot.EncodePng());
    }
    OverrideSettings("MakeupPicker",
                     R"({"eyeShades": ["shade.png"], "eyeLiners": ["liner.png"], "lipsticks": ["lips.png"]})");
    const auto face = engine::Assets::Load<engine::Material>("materials/face.json");
    Begin(R"(["EyeShader", "Lipstick", "EyeLiner"])");
    FinishStage();
    // Layer 3 is the lipstick's, so the second stage is on. It has to be, before the pictures are
    // spoiled below.
    ASSERT_EQ(face->GetInt("_ActiveLayer"), 3);
    // The third stage's look was laid as the lipstick began. Laying any look again would read the layers painted
    // before, which can no longer be read.
    WriteAsset("shade.png", "not a picture");
    WriteAsset("lips.png", "not a picture");
    FinishStage();
    // Layer 2 is the eye liner's. Reaching it with both earlier layers still enabled shows that
    // the spoiled pictures were not needed.
    EXPECT_EQ(face->GetInt("_ActiveLayer"), 2);
    EXPECT_EQ(face->GetInt("_EyeshadeEnabled"), 1);
    EXPECT_EQ(face->GetInt("_LipstickEnabled"), 1);
}

TEST_F(Visit, ALevelEndsOnce) {
    Begin(R"(["Cutter"])");
    FinishStage();

    // The only stage is over by now, so neither more progress nor another call to go on may offer
    // Done or end the level again.
    Flow().SetCurrentStageProgress(1.0f);
    Flow().GoToNextStage();
    Pass(0.5);
    EXPECT_FALSE(PointOf("Done"));

    AwaitControl("WinDone");
    // Leaves time for a second ending to show itself in the log before the lines are counted.
    Pass(3);
    EXPECT_EQ(TimesLogged("[Ren] Photo"), 2);
    EXPECT_EQ(TimesLogged("[UIManager] Mood - 1"), 1);
    EXPECT_FALSE(engine::Camera::Main()->IsOrthographic());
}

TEST_F(Visit, TheAdAfterTheMatchMayEndAfterTheFlowIsGone) {
    EndTheLevelAndTheFlowWhileTheAdIsUp(0, "AfterMatch");
}

TEST_F(Visit, TheAdBeforeTheResultMayEndAfterTheFlowIsGone) {
    EndTheLevelAndTheFlowWhileTheAdIsUp(1, "BeforeResult");
}

TEST_F(Visit, APimpleCountsOnceForEachToolHoweverOftenItIsTouched) {
    Begin(R"(["PimpleEraser", "PimpleCleaner"])");
    const SceneObject& pimple = engine::Scene::FindFirst<PimplesController>()->Owner().Child(0);
    // The share of the stage's progress that one treated pimple is worth.
    const float onePimple = 1.0f / static_cast<float>(PimplesController::PimplesCount);

    for (int tool = 0; tool < 2; ++tool) {
        HoldOn(pimple, 0.6);
        // Touches the same pimple again; if it counted twice, the progress would be two shares.
        // The second tool must also start from nothing, so one share is expected for it as well.
        HoldOn(pimple, 0.6);
        EXPECT_FLOAT_EQ(Flow().CurrentStageProgress(), onePimple) << "tool " << tool;
        FinishStage();
    }
}

TEST_F(Visit, ACleanedPimpleIsGoneWholeAndLaterToolsReachTheSkinUnderIt) {
    Begin(R"(["PimpleEraser", "PimpleCleaner", "Lipstick"])");
    const SceneObject& set = engine::Scene::FindFirst<PimplesController>()->Owner();
    // The three pimples differ in treatment: the first gets both tools, the second only the
    // cleaner, the third neither.
    const SceneObject& erased = set.Child(0);
    const SceneObject& missed = set.Child(1);
    const SceneObject& untouched = set.Child(2);
    // Counts the parts still drawn: 2 for a pimple nobody touched, 0 for one that is gone.
    const auto partsShown = [](const SceneObject& pimple) {
        return std::ranges::count_if(pimple.GetAllBelow<engine::MeshRenderer>(),
                                     [](const engine::MeshRenderer* part) { return part->IsEnabled(); });
    };

    HoldOn(erased, 0.3);
    FinishStage();
    HoldOn(erased, 0.3);
    HoldOn(missed, 0.3);
    FinishStage();
    EXPECT_EQ(partsShown(erased), 0);
    EXPECT_EQ(partsShown(missed), 0);
    EXPECT_EQ(partsShown(untouched), 2);

    int stamps = 0;
    engine::Scene::FindFirst<PaintBrush>()->OnPaint.Subscribe([&](engine::Vector2) { ++stamps; });
    for (const SceneObject* pimple : {&erased, &missed}) {
        // Starts from zero for each pimple, so that paint on the first cannot pass for paint on
        // the second.
        stamps = 0;
        HoldOn(*pimple, 0.3);
        EXPECT_GT(stamps, 0) << pimple->Name();
    }
}

// The largest difference in any one channel, with alpha ignored: (1, 0.5, 0) and (0.8, 0.6, 0) are
// 0.2 apart.
float Distance(engine::Color a, engine::Color b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

/// The times, in seconds from the first frame watched, at which a material's colour rose past half the way from its
/// colour at rest to the farthest it went.
std::vector<double> PulseRises(test::HeadlessEngine& game, const engine::Material& material, engine::Color atRest,
                               double seconds) {
    // Distances from rest, one for each frame. The time watched must be above zero, because the
    // maximum of an empty list is undefined.
    std::vector<float> away;
    for (double time = 0.0; time < seconds; time += test::HeadlessEngine::kFrameSeconds) {
        game.Step();
        away.push_back(Distance(material.GetColor(), atRest));
    }
    const float farthest = std::ranges::max(away);
    std::vector<double> rises;
    // A farthest distance of 0.05 or less counts as no pulse at all. Otherwise a rise is a frame
    // at or above half the maximum that follows one below it: distances 0, 0.1, 0.3, 0.4 have the
    // half at 0.2 and give one rise, at frame 2.
    for (std::size_t frame = 1; frame < away.size() && farthest > 0.05f; ++frame) {
        if (away[frame - 1] < farthest / 2 && away[frame] >= farthest / 2) {
            rises.push_back(static_cast<double>(frame) * test::HeadlessEngine::kFrameSeconds);
        }
    }
    return rises;
}

TEST_F(Visit, EachPimpleStagePulsesItsOwnPartUntilTheNextStage) {
    const auto top = engine::Assets::Load<engine::Material>("materials/pimple_top.json");
    const auto bottom = engine::Assets::Load<engine::Material>("materials/pimple_bottom.json");
    // Read before the level begins, since from then on the pulse changes these same materials.
    const engine::Color topAtRest = top->GetColor();
    const engine::Color bottomAtRest = bottom->GetColor();
    Begin(R"(["PimpleEraser", "PimpleCleaner", "Lipstick"])");

    // Once in 2.4 seconds, while the stage that treats the part lasts.
    const auto expectPulses = [](const std::vector<double>& rises) {
        // Five seconds are a little more than two periods of 2.4, so at least two rises must fall
        // into them.
        EXPECT_GE(rises.size(), 2U);
        for (std::size_t i = 1; i < rises.size(); ++i) {
            // A rise is known only to the frame, so a gap can be one frame off; the extra half
            // covers rounding.
            EXPECT_NEAR(rises[i] - rises[i - 1], 2.4, 1.5 * kFrameSeconds);
        }
    };
    expectPulses(PulseRises(*this, *top, topAtRest, 5.0));
    EXPECT_EQ(bottom->GetColor(), bottomAtRest);

    FinishStage();
    EXPECT_EQ(top->GetColor(), topAtRest);
    // Three seconds are longer than one period, so a pulse that went on would be seen.
    EXPECT_THAT(PulseRises(*this, *top, topAtRest, 3.0), ::testing::IsEmpty());
    expectPulses(PulseRises(*this, *bottom, bottomAtRest, 5.0));

    FinishStage();
    EXPECT_EQ(bottom->GetColor(), bottomAtRest);
    EXPECT_THAT(PulseRises(*this, *bottom, bottomAtRest, 3.0), ::testing::IsEmpty());
    EXPECT_EQ(top->GetColor(), topAtRest);
}

TEST_F(Visit, TheEyeHintsFollowTheFingerAcrossTheFaceAndGoWithIt) {
    Begin(R"(["EyeShader", "EyeLiner", "Lipstick"])");
    const engine::SceneObject& hints = engine::Scene::FindFirst<Hints>()->Owner();
    // Joins the names of all the hints shown, each followed by a space. Comparing with one name
    // therefore also proves that the others are hidden.
    const auto shown = [&] {
        std::string names;
        for (const char* hint : {"LeftEye", "RightEye", "LeftEyeline", "RightEyeline", "Mouth"}) {
            names += hints.Find(hint)->IsActiveSelf() ? std::string(hint) + " " : "";
        }
        return names;
    };
    const auto pixelAside = [](float metres) {
        // Turns a distance along the world's x axis from the centre of the brush's range into a
        // pixel on the screen.
        const engine::Vector3 centre = engine::Scene::FindFirst<BrushMover>()->CenterPointPosition();
        return engine::Vector2(engine::Camera::Main()->WorldToScreenPoint(centre + engine::Vector3(metres, 0, 0)));
    };
    // Her right is the side of larger x.
    for (const std::string part : {"Eye", "Eyeline"}) {
        engine::Input::Current().QueueDown(pixelAside(0.08f));
        Step(2);
        EXPECT_EQ(shown(), "Right" + part + " ");
        for (int frame = 0; frame < 10; ++frame) {
            // Slides from 0.08 to -0.064 in ten frames; the sixth is at the centre and the seventh
            // is the first on her left.
            engine::Input::Current().QueueMove(pixelAside(0.08f - 0.016f * static_cast<float>(frame)));
            Step();
        }
        EXPECT_EQ(shown(), "Left" + part + " ");
        engine::Input::Current().QueueUp(pixelAside(-0.08f));
        Step(2);
        EXPECT_EQ(shown(), "");

        // A stage that ends under the finger takes its hint along.
        engine::Input::Current().QueueDown(pixelAside(-0.08f));
        Step(2);
        EXPECT_EQ(shown(), "Left" + part + " ");
        // Ends the stage in code, because FinishStage taps Done and would need the finger that is
        // still held down.
        Flow().SetCurrentStageProgress(1.0f);
        Flow().GoToNextStage();
        Step(2);
        EXPECT_EQ(shown(), "");
        engine::Input::Current().QueueUp(pixelAside(-0.08f));
        // Lets the next stage begin before the loop puts the finger down again.
        Pass(1.5);
    }
}

TEST_F(Visit, AShapeHairWearsAwayUnderTheTrimmerAndARestartMakesItWhole) {
    Begin(R"(["Cutter"])");
    SceneObject& shape = *BrowsChanger::BrowsController->Owner().Find("Uncuttable");
    const SceneObject& hair = shape.Child(10);

    // A quarter of a second only wears the hair; the further second finishes it, and she turns
    // sad.
    HoldOn(hair, 0.25);
    EXPECT_TRUE(hair.IsActiveSelf());
    HoldOn(hair, 1.0);
    EXPECT_FALSE(hair.IsActiveSelf());
    EXPECT_TRUE(FaceShows("SadEmotion"));

    // A hair worn down but not gone, so that the restart has to refill such counters as well as
    // bring back the lost hair.
    shape.Child(0).Require<UncutBrowStepsCounter>().cutSteps = 3;
    Tap("Restart");
    for (const UncutBrowStepsCounter* counter : shape.GetAllBelow<UncutBrowStepsCounter>()) {
        EXPECT_TRUE(counter->IsActive());
        EXPECT_EQ(counter->cutSteps, 15);
    }
}

TEST_F(Visit, TheHeadGivesWayStepByStepBeforeHairsDo) {
    Begin(R"(["Cutter"])");
    // Asking has an effect: each yes uses up some of the head's give in that direction. The limit
    // of 100 ends the loop if the answer never turns to no.
    const auto questionsSpared = [](int direction) {
        int spared = 0;
        while (spared < 100 && Cuter::OnBrowCut.Ask(direction).value()) {
            ++spared;
        }
        return spared;
    };

    const int fromRest = questionsSpared(1);
    EXPECT_THAT(fromRest, ::testing::AllOf(::testing::Gt(0), ::testing::Lt(100)));
    // No time has passed since the last no, so there is nothing left to give.
    EXPECT_EQ(questionsSpared(1), 0);
    // Long enough for the head to come back to rest, after which it gives as many steps as at
    // first.
    Pass(2.1);
    EXPECT_EQ(questionsSpared(1), fromRest);
    // The head is now at the end of the other direction, so it has the way back to cross as well.
    EXPECT_GT(questionsSpared(-1), fromRest);
}

TEST_F(Visit, TheClientTurnsSadForGoodAtAFifthOfHerBrows) {
    Begin(R"(["Cutter", "Lipstick"])");
    // Just under a fifth: progress must still make her happy.
    MainGameManager::OnEmotionStateUpdated.Raise(0.19f);
    Flow().SetCurrentStageProgress(0.1f);
    Pass(0.5);
    EXPECT_TRUE(FaceShows("HappyEmotion"));

    MainGameManager::OnEmotionStateUpdated.Raise(0.2f);
    FinishStage();
    // Finishing a stage cheers her for a moment even now, and a second later the sadness is back.
    EXPECT_TRUE(FaceShows("VeryHappyEmotion"));
    Pass(1);
    EXPECT_TRUE(FaceShows("SadEmotion"));
}

TEST_F(Visit, OnlyAHairColourChosenByNumberIsLogged) {
    Begin(R"(["Lipstick"])");
    // Counts by the start of the line, since the number of the set follows it.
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
    // Begin has already let 1.1 seconds pass, so this second brings the idle time to 2.1 and over
    // the limit of two.
    Pass(1);
    EXPECT_NE(engine::Scene::FindObject("Tutorial"), nullptr);
    Touch({20, 500});
    EXPECT_EQ(engine::Scene::FindObject("Tutorial"), nullptr);
}

}  // namespace
}  // namespace game
