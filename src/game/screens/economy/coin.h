#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace game {

/// A coin in the salon. It ripens after a while, shows only in the upgrade room, and pays when it is tapped.
class Coin final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<Coin>& type);

    void TakeCoin();
    /// Lets the coin ripen after its current ripening time.
    void ActivateCoinOutside();
    bool IsRipe() const { return _coinsReady; }
    /// What the coin pays when it is taken next.
    int Income() const { return _income; }

    /// Raised when a coin ripens, or a ripe one announces itself again.
    static inline engine::Event<> OnCoinAppeared;

private:
    void OnCreated() override;
    void OnActivated() override { CheckTimeAway(); }
    void OnStart() override { GrowAnew(); }
    void OnFrame() override;
    void OnFocus(bool hasFocus) override;
    void OnPause(bool isPaused) override;
    void OnQuit() override { RestartTimeAway(); }
    void OnDestroyed() override;

    void GrowAnew();
    void ActivateCoin();
    void Show();
    void OnRoomEntered();
    void OnRoomLeft(engine::Action onHalfway);
    void Announce();
    void CheckTimeAway();
    void RestartTimeAway() const;
    std::string TimeKey() const;

    static inline int ID = 0;

    /// Degrees a second.
    float speed = 100.0f;
    int minIncome = 0;
    /// Not included.
    int maxIncome = 0;
    float minTimeToCoin = 80.0f;
    float maxTimeToCoin = 180.0f;

    int _id = 0;
    int _income = 0;
    float timeToCoin = 3.0f;
    bool _isTaked = false;
    bool _coinsReady = false;
    bool _isVisible = false;
};

}  // namespace game
