#pragma once

#include <fmt/format.h>

#include "engine/core/log.h"
#include "sdk/web/http/http_interfaces.h"
#include "sdk/web/http/task_extensions.h"

namespace sdk {

/// Sends an operation again while it is answered with an error status, and gives the last answer. A failure without
/// an answer is never retried. One repeater serves one send at a time.
template <class T>
class BaseRepeater : public IHttpPolicy<T> {
public:
    explicit BaseRepeater(std::shared_ptr<IHttpOperation<T>> wrapped) : operation(std::move(wrapped)) {}

    typename IHttpOperation<T>::Sending SendAsync(engine::CancellationToken cancellationToken) override {
        const auto keepAlive = this->shared_from_this();
        Reset();
        while (true) {
            const auto response = co_await operation->SendAsync(cancellationToken);
            if (response->ResponseCode() < HttpResponseCode::BadRequest) {
                co_return response;
            }
            const int delay = GetNextDelayTime();
            if (delay < 0) {
                co_return response;
            }
            engine::Log::Info(fmt::format("[BaseRepeater] Retry to perform operation in {} milliseconds.", delay));
            co_await TaskExtensions::Delay(delay, cancellationToken);
        }
    }

protected:
    static constexpr int kGiveUp = -1;

    /// In milliseconds; negative for no further attempt.
    virtual int GetNextDelayTime() = 0;
    virtual void Reset() = 0;

private:
    std::shared_ptr<IHttpOperation<T>> operation;
};

/// The setters that both kinds of repeater have. Each gives the repeater back.
namespace RepeaterExtensions {

template <class Repeater>
std::shared_ptr<Repeater> SetMaxAttempts(std::shared_ptr<Repeater> repeater, int maxAttempts) {
    repeater->MaxAttempts = maxAttempts;
    return repeater;
}

template <class Repeater>
std::shared_ptr<Repeater> MakeInfinity(std::shared_ptr<Repeater> repeater) {
    return SetMaxAttempts(std::move(repeater), 0);
}

}  // namespace RepeaterExtensions
}  // namespace sdk
