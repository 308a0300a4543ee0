#pragma once

#include <optional>
#include <vector>

#include "engine/math/color.h"
#include "engine/scene/transform.h"
#include "engine/tween/tweens.h"

/// Each of these starts a tween from the value that its target has when it begins.
namespace engine::tween {

/// Any number, vector or colour. `get` and `set` are called only while `target` lives.
template <class Value, class Get, class Set>
Tween To(const Object& target, Get get, Set set, Value to, float seconds) {
    return Tweens::Current().Add(target, seconds, [=, from = std::optional<Value>()](float progress) mutable {
        if (!from) {
            from = get();
        }
        set(progress == 1.0f ? to : LerpUnclamped(*from, to, progress));
    });
}

/// An empty sequence that ends with `owner`; add steps with `Then`, `Insert`, `Wait` and `Call`.
Tween Sequence(const Object* owner);

/// Kills the tweens of that target and the sequences that it owns.
void KillAll(const Object& target);

Tween Move(const Ref<Transform>& transform, Vector3 position, float seconds);
/// Along a Catmull-Rom curve through the points, at an even speed. `resolution` is the samples between two points.
Tween MoveAlong(const Ref<Transform>& transform, const std::vector<Vector3>& points, float seconds, int resolution);
/// In the world, the shortest way.
Tween Rotate(const Ref<Transform>& transform, Vector3 eulerAngles, float seconds);
Tween Scale(const Ref<Transform>& transform, Vector3 scale, float seconds);
Tween Scale(const Ref<Transform>& transform, float scale, float seconds);

/// For any component with `GetColor` and `SetColor`.
template <class T>
Tween Tint(const Ref<T>& handle, Color color, float seconds) {
    T* target = &*handle;
    return To(
        *target, [target] { return target->GetColor(); }, [target](Color now) { target->SetColor(now); }, color,
        seconds);
}

/// Changes only the alpha.
template <class T>
Tween Fade(const Ref<T>& handle, float alpha, float seconds) {
    T* target = &*handle;
    return To(
        *target, [target] { return target->GetColor().a; },
        [target](float now) { target->SetColor(target->GetColor().WithAlpha(now)); }, alpha, seconds);
}

}  // namespace engine::tween
