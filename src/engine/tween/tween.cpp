/*
 * Builds the ready-made tweens for transforms. Each function only registers a callback with
 * `Tweens::Current()`, and nothing moves until the tween is advanced. The callback gets progress
 * that is already eased, and which Back and Elastic carry outside 0 to 1. Start values are read at
 * the first callback, so a delayed tween or a later step starts from where the object is by then.
 */
#include "engine/tween/tween.h"

#include <algorithm>

#include "engine/core/errors.h"

namespace engine::tween {
namespace {

/// A curve as short straight pieces, so that it can be walked by length.
class Polyline {
public:
    // `_lengths[i]` is the distance along the line to `_corners[i]`, so both lists grow together.
    // A single point adds no pieces, and `At` then returns that point.
    Polyline(const std::vector<Vector3>& points, int resolution) : _corners{points.front()} {
        const auto last = std::ssize(points) - 1;
        const auto at = [&](std::ptrdiff_t i) {
            // Clamping lets the first and last points stand in for the neighbours that they lack.
            return points[static_cast<std::size_t>(std::clamp<std::ptrdiff_t>(i, 0, last))];
        };
        for (std::ptrdiff_t i = 0; i < last; ++i) {
            for (int sample = 1; sample <= resolution; ++sample) {
                const float t = static_cast<float>(sample) / static_cast<float>(resolution);
                const Vector3 corner = CatmullRom(at(i - 1), at(i), at(i + 1), at(i + 2), t);
                _lengths.push_back(_lengths.back() + glm::distance(_corners.back(), corner));
                _corners.push_back(corner);
            }
        }
    }

    Vector3 At(float progress) const {
        const float length = Clamp01(progress) * _lengths.back();
        // The first corner strictly beyond `length`, so the divisor below is above zero even where
        // points coincide. With lengths 0, 2, 6 and progress 0.5, `length` is 3, `next` is 2 and
        // `t` is 0.25.
        const auto next = static_cast<std::size_t>(std::ranges::upper_bound(_lengths, length) - _lengths.begin());
        if (next == _lengths.size()) {
            return _corners.back();
        }
        const float t = (length - _lengths[next - 1]) / (_lengths[next] - _lengths[next - 1]);
        return Lerp(_corners[next - 1], _corners[next], t);
    }

private:
    static Vector3 CatmullRom(Vector3 a, Vector3 b, Vector3 c, Vector3 d, float t) {
        // Gives `b` at `t` = 0 and `c` at `t` = 1, so the curve passes through the points.
        return b + 0.5f * t * (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a)));
    }

    std::vector<Vector3> _corners;
    std::vector<float> _lengths{0.0f};
};

}  // namespace

Tween Sequence(const Object* owner) {
    // `owner` must not be null. With no length yet, the sequence finishes at its first advance
    // unless delayed or looped, and steps added after that are ignored.
    return Tweens::Current().Add(*owner, 0.0f, {});
}

void KillAll(const Object& target) {
    Tweens::Current().KillAll(target);
}

Tween Move(const Ref<Transform>& transform, Vector3 position, float seconds) {
    Transform* target = &*transform;
    return To(
        *target, [target] { return target->Position(); }, [target](Vector3 now) { target->SetPosition(now); }, position,
        seconds);
}

Tween MoveAlong(const Ref<Transform>& transform, const std::vector<Vector3>& points, float seconds, int resolution) {
    if (points.empty() || resolution < 1) {
        throw ArgumentError("A path needs a point and a resolution of at least 1");
    }
    // Reads no start value: the object goes to the first point at progress 0. The speed along the
    // path follows the ease, and is even only with `Ease::Linear`.
    return Tweens::Current().Add(*transform, seconds, [transform, path = Polyline(points, resolution)](float progress) {
        transform->SetPosition(path.At(progress));
    });
}

Tween Rotate(const Ref<Transform>& transform, Vector3 eulerAngles, float seconds) {
    return Tweens::Current().Add(
        *transform, seconds,
        [transform, to = FromEuler(eulerAngles), from = std::optional<Quaternion>()](float progress) mutable {
            if (!from) {
                from = transform->Rotation();
            }
            // `slerp` takes the shorter arc, so a turn from 0 to 270 degrees about one axis goes
            // 90 degrees the other way.
            transform->SetRotation(glm::normalize(glm::slerp(*from, to, progress)));
        });
}

Tween Scale(const Ref<Transform>& transform, Vector3 scale, float seconds) {
    Transform* target = &*transform;
    // Works on the local scale, whereas `Move` and `Rotate` work in world space.
    return To(
        *target, [target] { return target->LocalScale(); }, [target](Vector3 now) { target->SetLocalScale(now); },
        scale, seconds);
}

Tween Scale(const Ref<Transform>& transform, float scale, float seconds) {
    return Scale(transform, Vector3(scale), seconds);
}

}  // namespace engine::tween
