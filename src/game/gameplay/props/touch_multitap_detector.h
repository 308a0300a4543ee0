#pragma once

#include <vector>

#include "engine/math/vector.h"
#include "engine/scene/binding.h"

namespace game {

/// Makes the calls that its file binds when the screen is tapped three times in quick succession.
class TouchMultitapDetector final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<TouchMultitapDetector>& type);

    void InvokeTrippleTap();

private:
    void OnFrame() override;

    float _timeBetweenTaps = 0.3f;
    std::vector<engine::Binding> onTrippleTap;
    /// The part of the screen where taps count, in fractions from the bottom left.
    engine::Vector2 _areaMin{0.0f};
    engine::Vector2 _areaMax{1.0f};

    int _tapsNumber = 0;
    float _time = 0.0f;
};

}  // namespace game
