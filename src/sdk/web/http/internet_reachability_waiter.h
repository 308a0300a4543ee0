#pragma once

#include "sdk/web/http/http_interfaces.h"
#include "sdk/web/http/task_extensions.h"

namespace sdk {

/// Holds a send back until the device is online.
template <class T>
class InternetReachabilityWaiter final : public IHttpPolicy<T> {
public:
    explicit InternetReachabilityWaiter(std::shared_ptr<IHttpOperation<T>> wrapped) : operation(std::move(wrapped)) {}

    typename IHttpOperation<T>::Sending SendAsync(engine::CancellationToken cancellationToken) override {
        const auto keepAlive = this->shared_from_this();
        co_await TaskExtensions::WaitForInternetReachableAsync(cancellationToken);
        co_return co_await operation->SendAsync(cancellationToken);
    }

private:
    std::shared_ptr<IHttpOperation<T>> operation;
};

namespace InternetReachabilityWaiterExtensions {

template <class Operation>
auto AddInternetReachabilityWaiter(std::shared_ptr<Operation> operation) {
    return std::make_shared<InternetReachabilityWaiter<typename Operation::Response>>(std::move(operation));
}

}  // namespace InternetReachabilityWaiterExtensions
}  // namespace sdk
