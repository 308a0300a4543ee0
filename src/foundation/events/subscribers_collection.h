#pragma once

#include "foundation/events/subscriber_descriptors.h"

namespace foundation {

/// A set of subscriptions: an equal one is kept once, and any of its tokens removes it. An empty subscriber gives a
/// null token. The forms with a `<T>` subscribe to that event, the one without to all that the object handles.
class ISubscribersCollection {
public:
    virtual ~ISubscribersCollection() = default;

    virtual int SubscribersCount() const = 0;

    template <class T>
    SubscriptionToken AddSubscriber(std::shared_ptr<IEventSubscriber<std::type_identity_t<T>>> subscriber) {
        return AddUnlessNull(Wrap<SimpleSubscriberDescriptor<T>>(std::move(subscriber)));
    }
    template <class T>
    SubscriptionToken AddSubscriber(AsyncEventHandler<std::type_identity_t<T>> handler) {
        return AddUnlessNull(Wrap<DelegateSubscriberDescriptor<T>>(std::move(handler)));
    }
    SubscriptionToken AddSubscriber(std::shared_ptr<IAnyEventSubscriber> subscriber) {
        return AddUnlessNull(Wrap<ComplexSubscriberDescriptor>(std::move(subscriber)));
    }

    // Each answers whether there was such a subscription.
    bool RemoveSubscriber(const SubscriptionToken& token) { return token && Remove(*token); }

    template <class T>
    bool RemoveSubscriber(std::shared_ptr<IEventSubscriber<std::type_identity_t<T>>> subscriber) {
        return RemoveUnlessNull(Wrap<SimpleSubscriberDescriptor<T>>(std::move(subscriber)));
    }
    template <class T>
    bool RemoveSubscriber(AsyncEventHandler<std::type_identity_t<T>> handler) {
        return RemoveUnlessNull(Wrap<DelegateSubscriberDescriptor<T>>(std::move(handler)));
    }
    bool RemoveSubscriber(std::shared_ptr<IAnyEventSubscriber> subscriber) {
        return RemoveUnlessNull(Wrap<ComplexSubscriberDescriptor>(std::move(subscriber)));
    }

protected:
    using Descriptor = std::shared_ptr<const ISubscriberDescriptor>;

    virtual void Add(const Descriptor& descriptor) = 0;
    virtual bool Remove(const ISubscriptionToken& token) = 0;
    /// As `Remove`, for a subscriber in place of its token.
    virtual bool RemoveEqual(const ISubscriptionToken& descriptor) { return Remove(descriptor); }

private:
    template <class Wrapper>
    static Descriptor Wrap(auto subscriber) {
        return subscriber ? std::make_shared<Wrapper>(std::move(subscriber)) : nullptr;
    }

    SubscriptionToken AddUnlessNull(const Descriptor& descriptor) {
        if (descriptor) {
            Add(descriptor);
        }
        return descriptor;
    }

    bool RemoveUnlessNull(const Descriptor& descriptor) { return descriptor && RemoveEqual(*descriptor); }
};

}  // namespace foundation
