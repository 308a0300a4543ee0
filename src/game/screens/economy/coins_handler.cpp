/*
 * Changes the player's balance and shows the change. Added money first flies as a burst of coins,
 * and the arrival of the first one books the whole sum; removed money is booked at once. Both end
 * in ChangeBalance, which saves the new balance immediately and leaves a routine to run the
 * displayed number after it. That routine is held in one field, so a new change replaces a count
 * still under way.
 */
#include "game/screens/economy/coins_handler.h"

#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "game/gameplay/props/object_pool.h"
#include "game/screens/device/sound_manager.h"
#include "game/screens/economy/money.h"
#include "game/screens/progress/state_persister.h"
#include "game/screens/progress/toolbox.h"
#include "game/screens/ui/ui_manager.h"

namespace game {

namespace tween = engine::tween;

void Coins_Handler::Describe(engine::TypeBuilder<Coins_Handler>& type) {
    type.Field("moneyPoint", &Coins_Handler::moneyPoint).Required();
    type.Field("coinFlyTime", &Coins_Handler::coinFlyTime);
    type.Field("uiCoin", &Coins_Handler::uiCoin).Required();
    type.Field("_spreadValue", &Coins_Handler::_spreadValue);
    type.Field("_spawnDelay", &Coins_Handler::_spawnDelay);
    type.Field("_countMoneyTimeAdded", &Coins_Handler::_countMoneyTimeAdded);
    type.Field("_removeMoneyTime", &Coins_Handler::_removeMoneyTime);
}

void Coins_Handler::AddMoney(int money, int coinCount) {
    AddMoney(money, coinCount, {engine::Input::PointerPosition(), 0.0f});
}

// `coinCount` must be at least 1, since the payment hangs on the arrival of the first coin.
void Coins_Handler::AddMoney(int money, int coinCount, engine::Vector3 fromPoint) {
    Sounds().PlayCashSound();
    Start(Burst(money, coinCount, fromPoint));
}

void Coins_Handler::DecreaseMoney(int removedMoney) {
    ChangeBalance(-removedMoney, _removeMoneyTime, engine::Ease::OutSine);
}

void Coins_Handler::StartProcessMoney(int addedMoney, int coinCount) {
    // The count lasts as long as the rest of the burst keeps landing, plus a fixed time. With 5
    // coins, a delay of 0.1 and 0.5 added, that is 0.5 + 0.1 * 4 = 0.9 seconds.
    const float seconds = _countMoneyTimeAdded + _spawnDelay * static_cast<float>(coinCount - 1);
    ChangeBalance(addedMoney, seconds, engine::Ease::Linear);
}

engine::Routine Coins_Handler::Burst(int money, int coinCount, engine::Vector3 fromPoint) {
    for (int i = 0; i < coinCount; ++i) {
        // Captured by value, as the last coins land when this routine may already have ended. All
        // coins fly equally long, so the first one launched is also the first to arrive.
        Launch(fromPoint, [this, isFirst = i == 0, money, coinCount] {
            if (isFirst) {
                StartProcessMoney(money, coinCount);
            }
            Sounds().PlayCashSound();
            PulseDisplay();
        });
        co_await engine::WaitSeconds(_spawnDelay);
    }
}

void Coins_Handler::Launch(engine::Vector3 fromPoint, engine::Action onArrival) {
    const engine::Ref coin = ObjectPool::Instance()->GetObject(uiCoin);
    if (coin->Parent() == nullptr) {
        // The pool has run dry and made one outside every canvas.
        coin->SetParent(&Owner());
    }
    // The spread is given in canvas units and the point in screen pixels, hence the factor. The
    // point is this call's own copy, so the shifts of successive coins do not add up.
    fromPoint.x += engine::Random::Range(-_spreadValue, _spreadValue) * engine::Canvas::PixelsPerUnit();
    engine::Transform& transform = coin->GetTransform();
    transform.SetLocalScale(1.3f);
    transform.SetPosition(fromPoint);
    // The coin is hidden at the end of its flight, before `onArrival` books the money or pulses
    // the display.
    tween::Sequence(this)
        .Then(tween::MoveAlong(transform, {fromPoint, moneyPoint->Position()}, coinFlyTime, 10))
        .Call([coin] { coin->SetActive(false); })
        .OnComplete(std::move(onArrival));
}

void Coins_Handler::PulseDisplay() {
    // Coins may land faster than the 0.6 seconds of a pulse. Without the stop and the reset, two
    // pulses would pull at the scale, or one would start from a half-grown display.
    _pulse.Kill();
    moneyPoint->SetLocalScale(1.0f);
    _pulse =
        tween::Sequence(this).Then(tween::Scale(moneyPoint, 1.2f, 0.3f)).Then(tween::Scale(moneyPoint, 1.0f, 0.3f));
}

void Coins_Handler::ChangeBalance(int change, float seconds, engine::Ease ease) {
    // Stopped first, or two counts would write to the same text in turn. No money is lost by it,
    // as the earlier change was saved in full before its count began; the new count starts from
    // that saved balance, not from the number last shown.
    _processMoneyRoutine.Stop();
    const int before = Progress().Money();
    const int after = AddCoins(before, change);
    Progress().SetMoney(after);
    _processMoneyRoutine = Start(Count(before, after, seconds, ease));
}

engine::Routine Coins_Handler::Count(int from, int to, float seconds, engine::Ease ease) {
    // Starts one frame in, so the first number shown has already moved. If `seconds` is no longer
    // than a frame, the loop is skipped and the text goes straight to its end.
    for (float elapsed = engine::Time::Delta(); elapsed < seconds; elapsed += engine::Time::Delta()) {
        // Done in double, because a float can no longer hold each whole number above 16,777,216.
        // Halfway from 100 to 125 at linear ease gives 112.5, shown as 112.
        const double shown = engine::Lerp<double>(from, to, engine::Eased(ease, elapsed / seconds));
        UIManager::Instance->ReCalculateMoneyText(engine::TruncateToInt(shown));
        co_await engine::NextFrame();
    }
    // The loop stops short of the full time, so the final number is left to this call.
    UIManager::Instance->UpdateMoneyText();
}

}  // namespace game
