#pragma once

#include <vector>

#include "engine/math/vector.h"

namespace foundation::Bezier {

using engine::Vector3;
/// Points at equal steps of the parameter, without the start and with the end.
using Curve = std::vector<Vector3>;

Vector3 GetLinearPoint(Vector3 start, Vector3 end, float t);
Vector3 GetQuadraticPoint(Vector3 start, Vector3 end, Vector3 pivot, float t);
Vector3 GetCubicPoint(Vector3 start, Vector3 end, Vector3 pivot1, Vector3 pivot2, float t);

Curve GetLinearCurve(Vector3 start, Vector3 end, int pointsCount);
Curve GetQuadraticCurve(Vector3 start, Vector3 end, Vector3 pivot, int pointsCount);
/// The pivot lies at z = 0, beside the middle by half the length times `curviness`.
Curve GetQuadraticCurve(Vector3 start, Vector3 end, float curviness, int pointsCount);
/// Equal pivots give the quadratic curve.
Curve GetCubicCurve(Vector3 start, Vector3 end, Vector3 pivot1, Vector3 pivot2, int points);

}  // namespace foundation::Bezier
