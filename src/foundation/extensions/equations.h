#pragma once

#include <vector>

namespace foundation {

class CubicFunction {
public:
    /// The real roots of a x³ + b x² + c x + d.
    static std::vector<float> Solutions(float a, float b, float c, float d);
};

class QuadraticFunction {
public:
    /// The four roots of x⁴ + b x³ + c x² + d x + e, with not-a-number for each that is not real. `a` is not used.
    static std::vector<float> Solutions(float a, float b, float c, float d, float e);
};

}  // namespace foundation
