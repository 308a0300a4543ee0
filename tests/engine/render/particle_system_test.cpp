/*
 * Spawns particle effects from JSON, lets simulated time pass, then looks at particle counts, at
 * the handle to the object or at pixels of the finished picture. Speeds, lifetimes and bursts are
 * fixed, so the number or place of particles at a chosen moment can be worked out beforehand.
 */
#include "engine/render/particles/particle_system.h"

#include "engine/ui/canvas.h"
#include "support/drawing_test.h"

namespace engine {
namespace {

using Particles = test::DrawingTest;

TEST_F(Particles, AnEffectEndsItsObjectOnceThoseBelowItAreDoneToo) {
    const Ref<SceneObject> effect = Spawn(R"({
        "components": {"ParticleSystem": {"material": "materials/engine/sprite.json", "playOnActivation": false,
            "duration": 0.5, "rate": 20, "bursts": [{"count": 5}], "lifetime": 0.6, "whenDone": "Destroy"}},
        "children": [{"name": "Embers", "components": {"ParticleSystem": {"material": "materials/engine/sprite.json",
            "playOnActivation": false, "bursts": [{"count": 1}], "lifetime": 2}}}]})");
    Pass(1.0);
    EXPECT_EQ(effect->Require<ParticleSystem>().ParticleCount(), 0);

    effect->Require<ParticleSystem>().Play();
    Pass(0.55);
    // At 20 a second, 0.5 s make 10, and the burst adds 5. None has lived its 0.6 s yet. One more
    // or less is tolerated.
    EXPECT_NEAR(effect->Require<ParticleSystem>().ParticleCount(), 15, 1);
    Pass(1.0);
    // At 1.55 s the effect's own particles are gone, the last by 1.1 s, but the ember lives for 2
    // s and keeps the object.
    EXPECT_TRUE(effect);
    Pass(0.6);
    EXPECT_FALSE(effect);
}

TEST_F(Particles, InterfaceParticlesFlyInScreenPixelsWhileTheGameIsFrozen) {
    Time::SetScale(0.0f);
    SceneObject& effect = Spawn(R"({"position": [20, 20, 0], "components": {"ParticleSystem": {
        "material": "materials/engine/sprite.json", "space": "Interface", "realTime": true,
        "bursts": [{"count": 1}], "angle": 0, "speed": 100, "size": 10}}})");
    effect.Require<ParticleSystem>().SetStartColor({0, 1, 0});
    Pass(0.5);

    const Bitmap picture = App().TakePicture();
    // Half a second at 100 pixels a second takes the particle from y 20 to 70.
    EXPECT_THAT(picture.GetPixel(20, 70), test::LooksLike(Color{0, 1, 0}));
    EXPECT_THAT(picture.GetPixel(20, 20), test::LooksLike(kBlack));
}

TEST_F(Particles, OnlyAModalCanvasCoversInterfaceParticles) {
    Spawn(R"({"position": [50, 50, 0], "components": {"ParticleSystem": {
        "material": "materials/engine/sprite.json", "space": "Interface",
        "bursts": [{"count": 1}], "speed": 0, "size": 10, "colors": ["#00FF00"]}}})");
    Spawn(R"({"components": {"Canvas": {}},
        "children": [{"name": "Card", "components": {"Image": {"anchor": "Stretch", "color": "#FF0000"}}}]})");
    SceneObject& modal = Spawn(R"({"active": false, "components": {"Canvas": {"modal": true}},
        "children": [{"name": "Card", "components": {"Image": {"anchor": "Stretch", "color": "#0000FF"}}}]})");
    Pass(0.1);

    EXPECT_THAT(App().TakePicture().GetPixel(50, 50), test::LooksLike(Color{0, 1, 0}));
    modal.SetActive(true);
    // The same place is read twice, so only the modal canvas can account for the change from green
    // to blue.
    EXPECT_THAT(App().TakePicture().GetPixel(50, 50), test::LooksLike(Color{0, 0, 1}));
}

}  // namespace
}  // namespace engine
