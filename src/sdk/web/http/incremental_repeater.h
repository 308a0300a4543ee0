#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

#include "sdk/web/http/base_repeater.h"

namespace sdk {

/// Retries with a pause that grows by `BaseDelay` every time.
template <class T>
class IncrementalRepeater final : public BaseRepeater<T> {
public:
    using BaseRepeater<T>::BaseRepeater;

    /// In milliseconds.
    int BaseDelay = 1000;
    /// In milliseconds; 0 for no cap.
    int MaxDelay = 0;
    /// The first send included; below 1 there is no limit.
    int MaxAttempts = 3;

private:
    int GetNextDelayTime() override {
        ++attempt;
        if (MaxAttempts > 0 && attempt >= MaxAttempts) {
            return this->kGiveUp;
        }
        const int cap = MaxDelay > 0 ? MaxDelay : std::numeric_limits<int>::max();
        return static_cast<int>(std::min<std::int64_t>(std::int64_t{BaseDelay} * attempt, cap));
    }

    void Reset() override { attempt = 0; }

    int attempt = 0;
};

namespace IncrementalRepeaterExtensions {

using RepeaterExtensions::MakeInfinity;
using RepeaterExtensions::SetMaxAttempts;

template <class Operation>
auto AddIncrementalRepeater(std::shared_ptr<Operation> operation) {
    return std::make_shared<IncrementalRepeater<typename Operation::Response>>(std::move(operation));
}

template <class T>
auto SetBaseDelay(std::shared_ptr<IncrementalRepeater<T>> repeater, int delay) {
    repeater->BaseDelay = delay;
    return repeater;
}

template <class T>
auto SetMaxDelay(std::shared_ptr<IncrementalRepeater<T>> repeater, int delay) {
    repeater->MaxDelay = delay;
    return repeater;
}

}  // namespace IncrementalRepeaterExtensions
}  // namespace sdk
