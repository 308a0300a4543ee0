/*
 * Computes points on Bezier curves by repeated linear interpolation and samples them into point
 * lists. Each higher degree blends two points of the degree below, so all rest on GetLinearPoint.
 * The curve builders give Sample a point function, and some hand over to a simpler curve in
 * special cases.
 */
#include "foundation/extensions/bezier.h"

namespace foundation::Bezier {
namespace {

Curve Sample(int count, const auto& pointAt) {
    Curve curve;
    // Counts from 1, so the start point is left out and the end point comes last: a count of 4
    // gives t = 0.25, 0.5, 0.75 and 1. Zero or less gives an empty curve.
    for (int i = 1; i <= count; ++i) {
        curve.push_back(pointAt(static_cast<float>(i) / static_cast<float>(count)));
    }
    return curve;
}

}  // namespace

Vector3 GetLinearPoint(Vector3 start, Vector3 end, float t) {
    return engine::LerpUnclamped(start, end, t);
}

Vector3 GetQuadraticPoint(Vector3 start, Vector3 end, Vector3 pivot, float t) {
    return GetLinearPoint(GetLinearPoint(start, pivot, t), GetLinearPoint(pivot, end, t), t);
}

Vector3 GetCubicPoint(Vector3 start, Vector3 end, Vector3 pivot1, Vector3 pivot2, float t) {
    return GetLinearPoint(GetQuadraticPoint(start, pivot2, pivot1, t), GetQuadraticPoint(pivot1, end, pivot2, t), t);
}

Curve GetLinearCurve(Vector3 start, Vector3 end, int pointsCount) {
    return Sample(pointsCount, [&](float t) { return GetLinearPoint(start, end, t); });
}

Curve GetQuadraticCurve(Vector3 start, Vector3 end, Vector3 pivot, int pointsCount) {
    return Sample(pointsCount, [&](float t) { return GetQuadraticPoint(start, end, pivot, t); });
}

Curve GetQuadraticCurve(Vector3 start, Vector3 end, float curviness, int pointsCount) {
    const engine::Vector2 middle = GetLinearPoint(start, end, 0.5f);
    const engine::Vector2 back = middle - engine::Vector2(end);
    // Ends that coincide in the plane have no side to bend to.
    if (curviness == 0.0f || glm::length(back) == 0.0f) {
        return GetLinearCurve(start, end, pointsCount);
    }
    // A quarter turn of the end-to-middle direction. From (0, 0) to (4, 0), back is (-2, 0) and
    // sideways (0, -1), so a curviness of 1 puts the pivot at (2, -2); a negative one bends the
    // other way.
    const engine::Vector2 sideways = engine::Vector2(-back.y, back.x) / glm::length(back);
    const Vector3 pivot(middle + sideways * 0.5f * glm::distance(start, end) * curviness, 0.0f);
    return GetQuadraticCurve(start, end, pivot, pointsCount);
}

Curve GetCubicCurve(Vector3 start, Vector3 end, Vector3 pivot1, Vector3 pivot2, int points) {
    if (engine::Approximately(pivot1, pivot2)) {
        return GetQuadraticCurve(start, end, pivot1, points);
    }
    return Sample(points, [&](float t) { return GetCubicPoint(start, end, pivot1, pivot2, t); });
}

}  // namespace foundation::Bezier
