#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/tween/tweens.h"

namespace game {

/// The screen's one coin counter. The saved balance changes in one step; the display then counts its way there.
class Coins_Handler final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<Coins_Handler>& type);

    /// Lets `coinCount` coins, at least one, fly from the pointer to the display. The money is added when the first
    /// one arrives.
    void AddMoney(int money, int coinCount);
    /// As above, from a point of the screen.
    void AddMoney(int money, int coinCount, engine::Vector3 fromPoint);
    /// The caller has made sure that the balance covers it.
    void DecreaseMoney(int removedMoney);
    void StartProcessMoney(int addedMoney, int coinCount);

    static inline engine::Ref<Coins_Handler> Instance;

private:
    void OnCreated() override { Instance = this; }

    engine::Routine Burst(int money, int coinCount, engine::Vector3 fromPoint);
    void Launch(engine::Vector3 fromPoint, engine::Action onArrival);
    void PulseDisplay();
    void ChangeBalance(int change, float seconds, engine::Ease ease);
    engine::Routine Count(int from, int to, float seconds, engine::Ease ease);

    engine::Ref<engine::Transform> moneyPoint;
    float coinFlyTime = 0.8f;
    engine::Ref<engine::SceneObject> uiCoin;
    /// In canvas units.
    float _spreadValue = 0.0f;
    float _spawnDelay = 0.1f;
    float _countMoneyTimeAdded = 0.0f;
    float _removeMoneyTime = 0.5f;

    engine::RoutineHandle _processMoneyRoutine;
    engine::Tween _pulse;
};

}  // namespace game
