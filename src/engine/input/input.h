#pragma once

#include <bitset>
#include <vector>

#include "engine/core/service.h"
#include "engine/math/vector.h"

namespace engine {

/// The letters are in the order of the alphabet.
enum class Key {
    Back,
    Enter,
    Space,
    RightMouseButton,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z
};

/// The primary pointer in one frame. It never goes down and up in the same one.
struct PointerState {
    /// In screen pixels from the bottom left.
    Vector2 position{};
    bool isHeld = false;
    bool wentDown = false;
    bool wentUp = false;
    /// It went up because the system took the touch away, which is no click.
    bool wasCanceled = false;
};

/// Touches, mouse and keys. The first finger on an empty screen, or the left mouse button, is the primary pointer.
/// The host queues events as they come; a frame takes at most one press or release of the primary pointer from the
/// queue, so that even the shortest tap is seen to go down and then up.
class Input final : public Service<Input> {
public:
    Input() = default;

    // The game's side. While input is blocked, nothing seems to be pressed.
    static Vector2 PointerPosition() { return Current()._game.position; }
    static bool IsPointerHeld() { return Current()._game.isHeld; }
    static bool PointerWentDown() { return Current()._game.wentDown; }
    static bool PointerWentUp() { return Current()._game.wentUp; }
    static int TouchCount();
    static bool KeyWentDown(Key key);
    /// When off, further fingers are ignored while one is down.
    static void SetMultiTouchEnabled(bool isEnabled) { Current()._isMultiTouchEnabled = isEnabled; }
    /// Hides the presses of this frame, and the stroke in progress, from the game.
    static void ResetAxes();

    // The host's side. The mouse is finger 0; moving it while nothing is down only moves the pointer.
    void QueueDown(Vector2 position, int finger = 0) { _queue.push_back({Change::Down, finger, position}); }
    void QueueMove(Vector2 position, int finger = 0) { _queue.push_back({Change::Move, finger, position}); }
    void QueueUp(Vector2 position, int finger = 0) { _queue.push_back({Change::Up, finger, position}); }
    /// Lifts every finger without a click, as when the game goes to the background.
    void QueueCancel() { _queue.push_back({Change::Cancel}); }
    void QueueKeyDown(Key key) { _queue.push_back({Change::KeyDown, static_cast<int>(key)}); }

    /// `isBlocked` says that something above the game takes all input.
    void BeginFrame(bool isBlocked);
    /// What the player does, blocked or not.
    const PointerState& RawPointer() const { return _raw; }
    bool RawKeyWentDown(Key key) const { return _keysWentDown[static_cast<std::size_t>(key)]; }

private:
    enum class Change { Down, Move, Up, Cancel, KeyDown };
    static constexpr std::size_t kKeyCount = static_cast<std::size_t>(Key::Z) + 1;

    struct RawEvent {
        Change change;
        /// The finger or the key.
        int id = 0;
        Vector2 position{};
    };

    void Apply(const RawEvent& event);
    void Press(const RawEvent& event);
    void Release(const RawEvent& event);
    bool IsPrimary(int finger) const { return _raw.isHeld && finger == _primaryFinger; }

    std::vector<RawEvent> _queue;
    std::vector<int> _fingers;
    int _primaryFinger = 0;
    PointerState _raw;
    PointerState _game;
    std::bitset<kKeyCount> _keysWentDown;
    bool _isMultiTouchEnabled = true;
    bool _isBlocked = false;
};

}  // namespace engine
