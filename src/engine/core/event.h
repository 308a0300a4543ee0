#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/delegate.h"

namespace engine {

/// The subscribers of an `Event` or a `Query`, in the order in which they subscribed.
template <class Signature>
class Subscribers {
public:
    using Handler = Delegate<Signature>;

    /// A handler that subscribes twice is called twice.
    void Subscribe(Handler handler) {
        auto next = LiveHandlers();
        next->push_back(std::move(handler));
        _handlers = std::move(next);
    }

    /// Removes the latest subscription that equals `handler`, if any.
    void Unsubscribe(const Handler& handler) {
        auto next = LiveHandlers();
        if (const auto found = std::find(next->rbegin(), next->rend(), handler); found != next->rend()) {
            next->erase(std::next(found).base());
        }
        _handlers = std::move(next);
    }

    template <class Target, class Method>
    void Subscribe(Target* target, Method method) {
        Subscribe(Handler(target, std::move(method)));
    }

    template <class Target, class Method>
    void Unsubscribe(Target* target, Method method) {
        Unsubscribe(Handler(target, method));
    }

    bool HasSubscribers() const {
        return _handlers && std::ranges::any_of(*_handlers, [](const Handler& handler) { return !!handler; });
    }

    void Clear() { _handlers.reset(); }

protected:
    template <class Visitor>
    void ForEach(Visitor visit) const {
        // A list is never changed once made, so holding on to it is the snapshot.
        if (const auto snapshot = _handlers) {
            for (const Handler& handler : *snapshot) {
                if (handler) {
                    visit(handler);
                }
            }
        }
    }

private:
    std::shared_ptr<std::vector<Handler>> LiveHandlers() const {
        auto live = std::make_shared<std::vector<Handler>>();
        ForEach([&](const Handler& handler) { live->push_back(handler); });
        return live;
    }

    std::shared_ptr<const std::vector<Handler>> _handlers;
};

/// A multicast event. Handlers may subscribe and unsubscribe while it is raised; that counts from the next time.
/// What a handler throws reaches the raiser.
template <class... Args>
class Event : public Subscribers<void(Args...)> {
public:
    void Raise(Args... args) const {
        this->ForEach([&](const auto& handler) { handler(args...); });
    }
};

/// An event whose subscribers answer.
template <class Result, class... Args>
class Query : public Subscribers<Result(Args...)> {
public:
    /// Asks every subscriber and gives the last one's answer; none when nobody listens.
    std::optional<Result> Ask(Args... args) const {
        std::optional<Result> answer;
        this->ForEach([&](const auto& handler) { answer = handler(args...); });
        return answer;
    }
};

}  // namespace engine
