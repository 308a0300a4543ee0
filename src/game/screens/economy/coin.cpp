/*
 * Runs the life of a room coin as a loop: GrowAnew draws a wait and an income, ActivateCoin makes
 * the coin ripe when the wait is over, and TakeCoin pays and starts again. Ripeness and the
 * player's presence in the room change independently, and the coin grows into view once both hold.
 * Ripening goes on while the room is closed.
 */
#include "game/screens/economy/coin.h"

#include <fmt/format.h>

#include "engine/core/random.h"
#include "engine/tween/tween.h"
#include "game/screens/device/game_constants.h"
#include "game/screens/device/taptic_manager.h"
#include "game/screens/economy/coins_handler.h"
#include "game/screens/progress/bf_time_manager.h"
#include "game/screens/progress/state_persister.h"
#include "game/screens/progress/toolbox.h"
#include "game/screens/ui/ui_manager.h"

namespace game {

namespace tween = engine::tween;

void Coin::Describe(engine::TypeBuilder<Coin>& type) {
    type.Field("speed", &Coin::speed);
    type.Field("minIncome", &Coin::minIncome);
    type.Field("maxIncome", &Coin::maxIncome);
    type.Field("minTimeToCoin", &Coin::minTimeToCoin);
    type.Field("maxTimeToCoin", &Coin::maxTimeToCoin);
}

void Coin::OnCreated() {
    // Numbers the coins in the order of their creation; TimeKey tells their timestamps apart by
    // it.
    _id = ID++;
    UIManager::OnUpgradeRoomActivate.Subscribe(this, &Coin::OnRoomEntered);
    UIManager::OnUpgradeRoomDeactivate.Subscribe(this, &Coin::OnRoomLeft);
    UIManager::CheckActiveCoins.Subscribe(this, &Coin::Announce);
}

// The events are static and outlive the coin, so each subscription of OnCreated needs its
// counterpart here.
void Coin::OnDestroyed() {
    UIManager::OnUpgradeRoomActivate.Unsubscribe(this, &Coin::OnRoomEntered);
    UIManager::OnUpgradeRoomDeactivate.Unsubscribe(this, &Coin::OnRoomLeft);
    UIManager::CheckActiveCoins.Unsubscribe(this, &Coin::Announce);
}

void Coin::OnFrame() {
    // Scaled by the frame's time, so the turn does not depend on the frame rate: at speed 100, a
    // frame of 0.02 seconds turns it 2 degrees.
    GetTransform().Rotate(engine::kUp * speed * engine::Time::Delta());
}

void Coin::OnFocus(bool hasFocus) {
    if (hasFocus) {
        CheckTimeAway();
    } else {
        RestartTimeAway();
    }
}

void Coin::OnPause(bool isPaused) {
    if (isPaused) {
        RestartTimeAway();
    }
}

void Coin::TakeCoin() {
    // Until ActivateCoin clears the flag, another tap ends here and pays nothing.
    if (std::exchange(_isTaked, true)) {
        return;
    }
    _coinsReady = false;
    // A coin taken while it is still growing must not grow on.
    tween::KillAll(GetTransform());
    GetTransform().SetLocalScale(0.0f);
    TapticManager::Impact(TapticImpact::Medium);
    // Must come before GrowAnew, which overwrites the income with that of the next coin.
    Coins_Handler::Instance->AddMoney(_income, 5);
    GrowAnew();
    Progress().SetUserNotifiedCoin(false);
}

void Coin::ActivateCoinOutside() {
    CallAfter(timeToCoin, [this] { ActivateCoin(); }, engine::TimeBase::Real);
}

void Coin::GrowAnew() {
    timeToCoin = engine::Random::Range(minTimeToCoin, maxTimeToCoin);
    // The upper bound is left out: 10 and 20 give 10 to 19.
    _income = engine::Random::Range(minIncome, maxIncome);
    GetTransform().SetRotation(engine::FromEuler(engine::kUp * engine::Random::Range(45.0f, 135.0f)));
    ActivateCoinOutside();
}

void Coin::ActivateCoin() {
    _isTaked = false;
    _coinsReady = true;
    Show();
    Announce();
}

void Coin::Show() {
    // Called both on ripening and on entering the room; whichever comes second finds both flags
    // set and starts the growth.
    if (_isVisible && _coinsReady) {
        tween::Scale(GetTransform(), 1.0f, 0.3f).Ease(engine::Ease::OutBack);
    }
}

void Coin::OnRoomEntered() {
    if (!std::exchange(_isVisible, true)) {
        Show();
    }
}

void Coin::OnRoomLeft(engine::Action /*onHalfway*/) {
    // Only the visibility is dropped. A ripe coin stays ripe, and OnRoomEntered shows it again.
    if (std::exchange(_isVisible, false)) {
        tween::Scale(GetTransform(), 0.0f, 0.3f).Ease(engine::Ease::OutExpo);
    }
}

void Coin::Announce() {
    if (_coinsReady) {
        OnCoinAppeared.Raise();
    }
}

void Coin::CheckTimeAway() {
    if (_coinsReady && static_cast<float>(BFTimeManager::Instance()->ElapsedTimeForKey(TimeKey())) > timeToCoin) {
        ActivateCoin();
    }
}

void Coin::RestartTimeAway() const {
    BFTimeManager::Instance()->ResetTimeStampForKey(TimeKey());
}

std::string Coin::TimeKey() const {
    // The coin with id 2 uses the key "afkTime_2".
    return fmt::format("{}_{}", GameConstants::kAfkTime, _id);
}

}  // namespace game
