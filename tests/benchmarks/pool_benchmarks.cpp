/*
 * Times three ways of getting a copy of a small object and giving it up again: a plain copy that
 * is destroyed, the pool, and the older pool helper. Each way is a function that one shared loop
 * calls through a pointer, so the three timings differ in nothing else.
 */
#include <benchmark/benchmark.h>

#include "engine/render/sprite_renderer.h"
#include "foundation/pool/legacy_pool_manager.h"
#include "foundation/pool/pool.h"
#include "support/headless_engine.h"

namespace foundation {
namespace {

using engine::SceneObject;

/// A small prop: an object with two pictures below it.
void UseAProp(benchmark::State& state, void (*use)(SceneObject& original)) {
    const test::HeadlessEngine engine;
    SceneObject coin("Coin");
    coin.AddChild("Face").Add<engine::SpriteRenderer>();
    coin.AddChild("Shine").Add<engine::SpriteRenderer>();
    for ([[maybe_unused]] auto iteration : state) {
        use(coin);
        // The hooks and the end of the frame lie inside the timed loop, so work that a way puts
        // off until then is counted too.
        engine::Scene::Current().RunStartHooks();
        engine::Scene::Current().EndFrame();
    }
}

void CopyAndDestroy(SceneObject& original) {
    engine::Scene::Copy(original).Destroy();
}

void TakeAndRestore(SceneObject& original) {
    Pool& pool = PoolManager::Instance().Pool();
    pool.Restore(&pool.TakeSceneObject(original));
}

void PopAndPush(SceneObject& original) {
    ObjectPoolHelper::ReturnToPool(ObjectPoolHelper::Clone(original, true));
}

BENCHMARK_CAPTURE(UseAProp, Copied, &CopyAndDestroy);
BENCHMARK_CAPTURE(UseAProp, Pooled, &TakeAndRestore);
BENCHMARK_CAPTURE(UseAProp, LegacyPooled, &PopAndPush);

}  // namespace
}  // namespace foundation
