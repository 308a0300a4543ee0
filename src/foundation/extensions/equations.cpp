/*
 * Finds roots of cubic and quartic polynomials in closed form. The work is done in double on
 * polynomials with a leading coefficient of 1, and the results are narrowed to float at the end.
 * The quartic solver needs one root of a helper cubic, so it calls the cubic solver unless the
 * equation reduces to even powers.
 */
#include "foundation/extensions/equations.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace foundation {
namespace {

/// Of x³ + b x² + c x + d.
std::vector<double> CubicRoots(double b, double c, double d) {
    // Substituting x = t - b/3 removes the squared term. The sign of the gap then tells the cases
    // apart: below zero there are three distinct real roots, above zero just one.
    const double q = (b * b - 3 * c) / 9;
    const double r = (2 * b * b * b - 9 * b * c + 27 * d) / 54;
    const double shift = b / 3;
    const double gap = r * r - q * q * q;
    // Rounding must not decide whether two roots meet.
    const bool hasDoubleRoot = std::abs(gap) <= 1e-12 * r * r;

    if (gap < 0 && !hasDoubleRoot) {
        // A negative gap implies q > 0 and |r| < sqrt(q³), so the acos argument is in range. For
        // x³ - 6x² + 11x - 6, q is 1/3, r is 0 and the shift is -2, which gives 1, 3 and 2.
        const double angle = std::acos(r / std::sqrt(q * q * q)) / 3;
        const auto rootAt = [&](double turn) { return -2 * std::sqrt(q) * std::cos(angle + turn) - shift; };
        constexpr double kThirdOfATurn = 2 * std::numbers::pi / 3;
        return {rootAt(0), rootAt(kThirdOfATurn), rootAt(-kThirdOfATurn)};
    }
    // Taking the sign opposite to r lets the two terms under the cube root add up instead of
    // cancelling. A triple root gives a = 0, where q / a must be avoided.
    const double a = (r >= 0 ? -1 : 1) * std::cbrt(std::abs(r) + (hasDoubleRoot ? 0 : std::sqrt(gap)));
    std::vector roots{a + (a == 0 ? 0 : q / a) - shift};
    if (hasDoubleRoot && a != 0) {
        // A double root is listed once: x³ - 3x + 2 has q = r = 1 and a = -1, giving -2 and then
        // 1.
        roots.push_back(-a - shift);
    }
    return roots;
}

/// Of x⁴ + b x³ + c x² + d x + e.
std::vector<double> QuarticRoots(double b, double c, double d, double e) {
    const double shift = b / 4;
    const double k = b * b * b / 8 - b * c / 2 + d;
    if (k == 0) {
        // With x = y - b/4, only even powers of y are left.
        const double p = c - 3 * b * b / 8;
        const double constant = e - b * d / 4 + b * b * c / 16 - 3 * b * b * b * b / 256;
        // For x⁴ - 5x² + 4, p is -5 and g is 3, so outer is 2 and inner is 1: the roots are 2, -2,
        // 1 and -1. A negative number under a square root gives not-a-number, which carries
        // through to the roots built on it.
        const double g = std::sqrt(p * p - 4 * constant);
        const double outer = std::sqrt((g - p) / 2);
        const double inner = std::sqrt((-p - g) / 2);
        return {outer - shift, -outer - shift, inner - shift, -inner - shift};
    }
    // Of three real roots the cubic solver puts the smallest first. Here k is not zero, which
    // keeps r from being zero in the divisions below.
    const double y = CubicRoots(-c, b * d - 4 * e, -(d * d + (b * b - 4 * c) * e)).front();
    const double r = std::sqrt(b * b / 4 - c + y);
    const double upper = std::sqrt(b * b / 2 - c - y - 2 * k / r);
    const double lower = std::sqrt(b * b / 2 - c - y + 2 * k / r);
    return {(r + upper) / 2 - shift, (r - upper) / 2 - shift, (-r + lower) / 2 - shift, (-r - lower) / 2 - shift};
}

std::vector<float> ToFloats(const std::vector<double>& roots) {
    return {roots.begin(), roots.end()};
}

}  // namespace

std::vector<float> CubicFunction::Solutions(float a, float b, float c, float d) {
    // Dividing by the leading coefficient requires that a is not zero.
    return ToFloats(CubicRoots(double{b} / a, double{c} / a, double{d} / a));
}

std::vector<float> QuadraticFunction::Solutions(float /*a*/, float b, float c, float d, float e) {
    return ToFloats(QuarticRoots(b, c, d, e));
}

}  // namespace foundation
