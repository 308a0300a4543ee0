#pragma once

#include "foundation/events/event_aggregator.h"

namespace foundation {

/// Plain callbacks over one aggregator for the whole process.
class EventDispatcher {
public:
    /// A callback that subscribes twice is called twice. Only the token ends a subscription.
    template <class T>
    static SubscriptionToken Subscribe(std::function<void(const T&)> callback) {
        return Aggregator().AddSubscriber<T>([callback = std::move(callback)](const T& evt) {
            callback(evt);
            return std::nullopt;
        });
    }

    static void Dispatch(const auto& evt) { Aggregator().PublishEventAsync(evt); }
    static void Unsubscribe(const SubscriptionToken& token) { Aggregator().RemoveSubscriber(token); }

private:
    static EventAggregator& Aggregator() {
        static EventAggregator eventAggregator;
        return eventAggregator;
    }
};

}  // namespace foundation
