/*
 * Turns a press in the upgrade room into a ray from the camera and hands the coin it hits its
 * TakeCoin call. The coin itself decides whether it pays.
 */
#include "game/screens/economy/coin_raycaster.h"

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "game/gameplay/props/object_pool.h"
#include "game/screens/economy/coin.h"
#include "game/screens/ui/ui_manager.h"

namespace game {

void Coin_Raycaster::Describe(engine::TypeBuilder<Coin_Raycaster>& type) {
    type.Field("layerMask", &Coin_Raycaster::layerMask);
    type.Field("camera", &Coin_Raycaster::camera).Required();
    type.Field("uiCoin", &Coin_Raycaster::uiCoin).Required();
    type.Field("parentCanvas", &Coin_Raycaster::parentCanvas).Required();
}

void Coin_Raycaster::OnStart() {
    constexpr int kPooledCoins = 20;
    // A taken coin sends off 5 flying ones, so 20 cover four bursts at once.
    ObjectPool::Instance()->SetupPoolObject(uiCoin, kPooledCoins, &parentCanvas->Owner());
}

void Coin_Raycaster::OnFrame() {
    if (!engine::Input::PointerWentDown() || !UIManager::Instance->IsUpgradeScreenActive) {
        return;
    }
    const engine::Ray ray = camera->ScreenPointToRay(engine::Input::PointerPosition());
    if (const auto hit = engine::Physics::RayCast(ray, engine::Physics::kUnlimited, layerMask)) {
        // Expects a Coin on the very object of the collider, so `layerMask` should let through
        // coins only.
        hit->collider->Owner().Require<Coin>().TakeCoin();
    }
}

}  // namespace game
