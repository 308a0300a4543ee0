/*
 * Keeps a set of distinct subscriptions, starts the matching handlers on a publication and joins
 * their tasks into one. Publish walks a copy of the set under the publishing lock, then
 * WhenAllHandled waits and merges the failures. A scope forwards additions and removals to its
 * aggregator and remembers the tokens, so that disposing it withdraws them together.
 */
#include "foundation/events/event_aggregator.h"

namespace foundation {
namespace {

std::vector<std::exception_ptr> ErrorsOf(const std::vector<engine::Task<>>& tasks) {
    std::vector<std::exception_ptr> errors;
    for (const engine::Task<>& task : tasks) {
        try {
            task.Result();
        } catch (...) {
            // A cancelled task throws from Result too, but only faults are collected.
            if (task.Status() == engine::TaskStatus::Faulted) {
                errors.push_back(std::current_exception());
            }
        }
    }
    return errors;
}

// Takes the tasks by value, so that the coroutine's frame owns them and ErrorsOf can still read
// them after the wait.
engine::Task<> WhenAllHandled(std::vector<engine::Task<>> tasks) {
    try {
        co_await engine::WhenAll(tasks);
    } catch (const engine::OperationCanceledError&) {
        // A cancellation passes through unwrapped, so the publisher can tell it from a failure.
        throw;
    } catch (...) {
        throw AggregateError(ErrorsOf(tasks));
    }
}

}  // namespace

class EventAggregator::Scope final : public IEventAggregatorScope {
public:
    explicit Scope(EventAggregator& aggregator) : _eventAggregator(aggregator) {}
    ~Scope() override { Dispose(); }

    int SubscribersCount() const override { return _tokens.Count(); }

    void Dispose() override {
        // Works on a copy, because Remove changes _tokens during the loop.
        for (const Descriptor& token : _tokens.Snapshot()) {
            Remove(*token);
        }
    }

private:
    void Add(const Descriptor& descriptor) override {
        _eventAggregator.Add(descriptor);
        _tokens.Add(descriptor);
    }

    /// The token goes, whether or not the aggregator still had it.
    bool Remove(const ISubscriptionToken& token) override {
        const bool removed = _eventAggregator.Remove(token);
        _tokens.Remove(token);
        return removed;
    }

    /// The token goes only with the aggregator's subscription.
    bool RemoveEqual(const ISubscriptionToken& descriptor) override {
        if (!_eventAggregator.Remove(descriptor)) {
            return false;
        }
        _tokens.Remove(descriptor);
        return true;
    }

    EventAggregator& _eventAggregator;
    DescriptorSet _tokens;
};

int EventAggregator::DescriptorSet::Count() const {
    const std::scoped_lock lock(_mutex);
    return static_cast<int>(_descriptors.size());
}

void EventAggregator::DescriptorSet::Add(const Descriptor& descriptor) {
    const std::scoped_lock lock(_mutex);
    // Compares by Equals and not by pointer, so subscribing the same object again adds nothing,
    // and either token removes the one that was kept.
    if (std::ranges::none_of(_descriptors, [&](const Descriptor& each) { return each->Equals(*descriptor); })) {
        _descriptors.push_back(descriptor);
    }
}

bool EventAggregator::DescriptorSet::Remove(const ISubscriptionToken& token) {
    // Declared before the lock, so that a subscriber is destroyed after it is released.
    Descriptor removed;
    const std::scoped_lock lock(_mutex);
    const auto found = std::ranges::find_if(_descriptors, [&](const Descriptor& each) { return each->Equals(token); });
    if (found != _descriptors.end()) {
        removed = std::move(*found);
        _descriptors.erase(found);
    }
    return removed != nullptr;
}

std::vector<EventAggregator::Descriptor> EventAggregator::DescriptorSet::Snapshot() const {
    const std::scoped_lock lock(_mutex);
    return _descriptors;
}

std::unique_ptr<IEventAggregatorScope> EventAggregator::CreateScope() {
    return std::make_unique<Scope>(*this);
}

bool EventAggregator::Remove(const ISubscriptionToken& token) {
    const std::scoped_lock lock(_publishing);
    return _subscribers.Remove(token);
}

engine::Task<> EventAggregator::Publish(const Starter& start) {
    std::vector<engine::Task<>> tasks;
    // The mutex is recursive because handlers start on this thread while it is held and may
    // themselves call Publish or Remove.
    const std::scoped_lock lock(_publishing);
    // The copy lets a handler change the subscriptions without upsetting the loop. If the first
    // handler removes the second, the second is still started this time; one that it adds waits
    // for the next publication.
    for (const Descriptor& descriptor : _subscribers.Snapshot()) {
        if (std::optional<engine::Task<>> task = start(*descriptor)) {
            tasks.push_back(*std::move(task));
        }
    }
    return WhenAllHandled(std::move(tasks));
}

}  // namespace foundation
