#pragma once

#include <memory>
#include <optional>

#include "engine/core/task.h"

namespace foundation {

/// An event type may derive from this, but need not.
struct IEvent {};

/// What an object that subscribes to several kinds of event is held by.
class IAnyEventSubscriber {
public:
    virtual ~IAnyEventSubscriber() = default;
};

/// Receives the events that are published as exactly `T`.
template <class T>
class IEventSubscriber : public virtual IAnyEventSubscriber {
public:
    virtual engine::Task<> OnHandleEventAsync(T evt) = 0;
};

/// A handler that answers no task is not waited for.
template <class T>
using AsyncEventHandler = engine::Delegate<std::optional<engine::Task<>>(T)>;

/// Names a subscription. Dropping it does not end the subscription.
class ISubscriptionToken {
public:
    virtual ~ISubscriptionToken() = default;
};

using SubscriptionToken = std::shared_ptr<const ISubscriptionToken>;

class ISubscriberDescriptor : public ISubscriptionToken {
public:
    virtual bool Equals(const ISubscriptionToken& other) const = 0;
};

template <class TEvent>
class ISingleEventSubscriberDescriptor : public ISubscriberDescriptor {
public:
    virtual std::optional<engine::Task<>> PublishEventAsync(const TEvent& evt) const = 0;
};

/// A descriptor that equals those of its own class with an equal subscriber.
template <class Base, class Subscriber>
class SubscriberHolder : public Base {
public:
    explicit SubscriberHolder(Subscriber subscriber) : _subscriber(std::move(subscriber)) {}

    bool Equals(const ISubscriptionToken& other) const override {
        const auto* same = dynamic_cast<const SubscriberHolder*>(&other);
        return same != nullptr && same->_subscriber == _subscriber;
    }

protected:
    Subscriber _subscriber;
};

template <class TEvent>
class SimpleSubscriberDescriptor final
    : public SubscriberHolder<ISingleEventSubscriberDescriptor<TEvent>, std::shared_ptr<IEventSubscriber<TEvent>>> {
public:
    using SimpleSubscriberDescriptor::SubscriberHolder::SubscriberHolder;

    std::optional<engine::Task<>> PublishEventAsync(const TEvent& evt) const override {
        return this->_subscriber->OnHandleEventAsync(evt);
    }
};

template <class TEvent>
class DelegateSubscriberDescriptor final
    : public SubscriberHolder<ISingleEventSubscriberDescriptor<TEvent>, AsyncEventHandler<TEvent>> {
public:
    using DelegateSubscriberDescriptor::SubscriberHolder::SubscriberHolder;

    std::optional<engine::Task<>> PublishEventAsync(const TEvent& evt) const override {
        return this->_subscriber ? this->_subscriber(evt) : std::nullopt;
    }
};

class ComplexSubscriberDescriptor final
    : public SubscriberHolder<ISubscriberDescriptor, std::shared_ptr<IAnyEventSubscriber>> {
public:
    using SubscriberHolder::SubscriberHolder;

    template <class T>
    std::optional<engine::Task<>> PublishEventAsync(const T& evt) const {
        auto* subscriber = dynamic_cast<IEventSubscriber<T>*>(_subscriber.get());
        return subscriber != nullptr ? std::optional(subscriber->OnHandleEventAsync(evt)) : std::nullopt;
    }
};

/// Starts the descriptor's handler if it has one for `T`.
template <class T>
std::optional<engine::Task<>> StartHandler(const ISubscriberDescriptor& descriptor, const T& evt) {
    if (const auto* single = dynamic_cast<const ISingleEventSubscriberDescriptor<T>*>(&descriptor)) {
        return single->PublishEventAsync(evt);
    }
    const auto* complex = dynamic_cast<const ComplexSubscriberDescriptor*>(&descriptor);
    return complex != nullptr ? complex->PublishEventAsync(evt) : std::nullopt;
}

}  // namespace foundation
