/*
 * Builds the operations for both eyes out of those for a single eye, and lets a tester fire face
 * operations from the keyboard through a table of keys.
 */
#include "game/gameplay/character/face_animations.h"

#include "engine/input/input.h"

namespace game {

void FaceAnimations::OnCreated() {
    animator = Owner().Require<engine::Animator>();
}

void FaceAnimations::BlinkEyes() {
    BlinkLeftEye();
    BlinkRightEye();
}

void FaceAnimations::CloseEyes() {
    CloseLeftEye();
    CloseRightEye();
}

void FaceAnimations::OpenEyes() {
    OpenLeftEye();
    OpenRightEye();
}

void TestFaceAnimation::Describe(engine::TypeBuilder<TestFaceAnimation>& type) {
    type.Field("faceAnimations", &TestFaceAnimation::faceAnimations).Required();
}

void TestFaceAnimation::OnFrame() {
    using engine::Key;
    // The entries share one pointer type, so only operations without arguments or a result fit; a
    // new key needs no more than a new row.
    static constexpr std::pair<Key, void (FaceAnimations::*)()> kKeys[]{
        {Key::Q, &FaceAnimations::DefaultEmotion}, {Key::W, &FaceAnimations::SadEmotion},
        {Key::E, &FaceAnimations::CloseLeftEye},   {Key::R, &FaceAnimations::OpenLeftEye},
        {Key::T, &FaceAnimations::BlinkLeftEye},   {Key::Y, &FaceAnimations::CloseRightEye},
        {Key::U, &FaceAnimations::OpenRightEye},   {Key::I, &FaceAnimations::BlinkRightEye},
        {Key::O, &FaceAnimations::EyesRofl},       {Key::P, &FaceAnimations::SeeLeft},
        {Key::A, &FaceAnimations::SeeRight},
    };
    // The loop does not stop at the first match: Q and W pressed in the same frame trigger the
    // default expression and then the sad one.
    for (const auto& [key, operation] : kKeys) {
        if (engine::Input::KeyWentDown(key)) {
            (*faceAnimations.*operation)();
        }
    }
}

}  // namespace game
