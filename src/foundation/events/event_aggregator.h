#pragma once

#include <functional>
#include <mutex>
#include <vector>

#include "foundation/container/service_interfaces.h"
#include "foundation/events/subscribers_collection.h"

namespace foundation {

/// What a publication fails with: the errors of all the handlers that failed.
class AggregateError : public engine::Error {
public:
    explicit AggregateError(std::vector<std::exception_ptr> all)
        : Error("One or more event handlers failed."), errors(std::move(all)) {}

    std::vector<std::exception_ptr> errors;
};

/// Subscriptions that end together: at `Dispose`, after which the scope can be used again, or with the scope.
class IEventAggregatorScope : public ISubscribersCollection, public IDisposable {};

class IEventAggregator : public ISubscribersCollection {
public:
    /// Starts the handlers of those who are subscribed to exactly `T` now, and ends when they all have. A handler may
    /// subscribe, unsubscribe and publish.
    template <class T>
    engine::Task<> PublishEventAsync(const T& evt) {
        return Publish([&](const ISubscriberDescriptor& descriptor) { return StartHandler(descriptor, evt); });
    }

    /// A missing event reaches nobody.
    template <class T>
    engine::Task<> PublishEventAsync(const std::optional<T>& evt) {
        return evt ? PublishEventAsync(*evt) : engine::WhenAll({});
    }

    /// The aggregator must outlive the scope.
    virtual std::unique_ptr<IEventAggregatorScope> CreateScope() = 0;

protected:
    using Starter = std::function<std::optional<engine::Task<>>(const ISubscriberDescriptor&)>;

    virtual engine::Task<> Publish(const Starter& start) = 0;
};

/// The typed publish-and-subscribe hub. Safe from any thread; handlers are started on the publisher's thread, and
/// those of one publication at a time.
class EventAggregator final : public IEventAggregator {
public:
    int SubscribersCount() const override { return _subscribers.Count(); }
    std::unique_ptr<IEventAggregatorScope> CreateScope() override;

private:
    class Scope;

    /// No foreign code runs under its lock.
    class DescriptorSet {
    public:
        int Count() const;
        void Add(const Descriptor& descriptor);
        bool Remove(const ISubscriptionToken& token);
        std::vector<Descriptor> Snapshot() const;

    private:
        mutable std::mutex _mutex;
        std::vector<Descriptor> _descriptors;
    };

    void Add(const Descriptor& descriptor) override { _subscribers.Add(descriptor); }
    bool Remove(const ISubscriptionToken& token) override;
    engine::Task<> Publish(const Starter& start) override;

    DescriptorSet _subscribers;
    /// A removal waits for it, so that no other thread starts a handler once its removal has returned.
    std::recursive_mutex _publishing;
};

}  // namespace foundation
