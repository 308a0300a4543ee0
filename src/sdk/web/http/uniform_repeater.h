#pragma once

#include "sdk/web/http/base_repeater.h"

namespace sdk {

/// Retries with the same pause every time.
template <class T>
class UniformRepeater final : public BaseRepeater<T> {
public:
    using BaseRepeater<T>::BaseRepeater;

    /// In milliseconds.
    int Delay = 1000;
    /// The first send included; below 1 there is no limit.
    int MaxAttempts = 2;

private:
    int GetNextDelayTime() override { return MaxAttempts > 0 && ++attempt >= MaxAttempts ? this->kGiveUp : Delay; }
    void Reset() override { attempt = 0; }

    int attempt = 0;
};

namespace UniformRepeaterExtensions {

using RepeaterExtensions::MakeInfinity;
using RepeaterExtensions::SetMaxAttempts;

template <class Operation>
auto AddUniformRepeater(std::shared_ptr<Operation> operation) {
    return std::make_shared<UniformRepeater<typename Operation::Response>>(std::move(operation));
}

template <class T>
auto SetDelay(std::shared_ptr<UniformRepeater<T>> repeater, int delay) {
    repeater->Delay = delay;
    return repeater;
}

}  // namespace UniformRepeaterExtensions
}  // namespace sdk
