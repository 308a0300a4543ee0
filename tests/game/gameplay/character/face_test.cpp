#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "game/game_types.h"
#include "support/engine_test.h"

namespace game {
namespace {

using engine::Key;

class Face : public test::EngineTest {
protected:
    Face() { RegisterGameTypes(); }

    void Press(std::initializer_list<Key> keys) {
        for (const Key key : keys) {
            engine::Input::Current().QueueKeyDown(key);
        }
        Pass(1.0);
    }
};

// Naming a parameter that the face's animator lacks would be logged as an exception, which fails the test.
TEST_F(Face, EveryKeyOfTheHarnessWorksTheFaceAnimator) {
    const auto& face = Spawn(R"({"template": "templates/client/head.json",
        "components": {"FaceAnimations": {}, "TestFaceAnimation": {"faceAnimations": "."}}})");
    const auto& animator = face.Require<engine::Animator>();
    Press({Key::Q, Key::W, Key::E, Key::R, Key::T, Key::Y, Key::U, Key::I, Key::O, Key::P, Key::A});
    Press({Key::W});
    EXPECT_TRUE(animator.IsInState("SadEmotion"));
    Press({Key::Q});
    EXPECT_TRUE(animator.IsInState("DefaultEmotion"));
}

}  // namespace
}  // namespace game
