/*
 * Runs tweens against time that the tests let pass and compares positions with values worked out
 * by hand. The fixture moves one object along x, with linear easing so that the expected positions
 * are plain proportions, and counts completion calls.
 */
#include "engine/tween/tween.h"

#include "support/engine_test.h"

namespace engine {
namespace {

class Tweening : public test::EngineTest {
protected:
    float X() const { return transform->LocalPosition().x; }
    Tween MoveX(float x, float seconds) const { return tween::Move(transform, {x, 0, 0}, seconds).Ease(Ease::Linear); }

    Ref<Transform> transform = Scene::Create("Thing").GetTransform();
    int completions = 0;
};

TEST(Eases, RunFromZeroToOneWithoutAJump) {
    for (const EnumValue& named : TypeOf<Ease>().enumValues) {
        const auto ease = static_cast<Ease>(named.value);
        for (int i = 0; i < 1000; ++i) {
            const float t = static_cast<float>(i) / 1000.0f;
            ASSERT_NEAR(Eased(ease, t), Eased(ease, t + 0.001f), 0.06f) << named.name << " at " << t;
        }
    }
    EXPECT_FLOAT_EQ(Eased(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_LT(Eased(Ease::InBack, 0.3f), 0.0f);
}

TEST_F(Tweening, StartsAfterItsDelayFromTheValueOfThatMoment) {
    // The delay ends at 0.5 s, when x is already 2. At 1 s half the move is done: 2 + (4 - 2) / 2
    // = 3. A start value taken at creation would give 2.
    MoveX(4, 1).Delay(0.5f).OnComplete([this] { ++completions; });
    Pass(0.25);
    transform->SetLocalPosition({2, 0, 0});

    Pass(0.75);
    EXPECT_NEAR(X(), 3, 1e-3);
    Pass(0.5);
    EXPECT_EQ(X(), 4);
    EXPECT_EQ(completions, 1);
}

TEST_F(Tweening, OutlivesDeactivationButEndsSilentlyWithItsTarget) {
    const Tween move = MoveX(1, 1).OnComplete([this] { ++completions; });
    transform->Owner().SetActive(false);
    Pass(0.5);
    EXPECT_NEAR(X(), 0.5, 1e-3);

    transform->Owner().Destroy();
    Pass(1);
    EXPECT_FALSE(move.IsRunning());
    EXPECT_EQ(completions, 0);
}

TEST_F(Tweening, ALoopingSequenceRepeatsItsStepsAndCallsUntilKilled) {
    // A round lasts 0.5 + 0.25 + 0.25 = 1 s, so 2.25 s is halfway through the third round's first
    // move. X is 1 there because the move replays from 0, not from where the last round ended.
    Tween loop = tween::Sequence(transform.Get()).Then(MoveX(2, 0.5f)).Call([this] { ++completions; });
    loop.Then(MoveX(1, 0.25f)).Wait(0.25f).LoopForever();

    Pass(2.25);
    EXPECT_NEAR(X(), 1, 1e-2);
    EXPECT_EQ(completions, 2);

    tween::KillAll(*transform);
    Pass(1);
    EXPECT_EQ(completions, 2);
}

TEST_F(Tweening, APathIsWalkedAtAnEvenSpeed) {
    // The path is 4 long, so half the time leads to 2, not to the middle point at 1.
    tween::MoveAlong(transform, {{0, 0, 0}, {1, 0, 0}, {4, 0, 0}}, 1, 10).Ease(Ease::Linear);
    Pass(0.5);
    EXPECT_NEAR(X(), 2, 1e-2);
}

}  // namespace
}  // namespace engine
