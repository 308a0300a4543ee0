#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace engine {

/// An ordered list of things that it does not own, which may change while it is walked. Members add themselves when
/// they become active and remove themselves when they become inactive.
template <class T>
class StableList {
public:
    void Add(T& item) {
        CloseGaps();
        _items.push_back(&item);
    }

    void Remove(const T& item) {
        const auto found = std::find(_items.rbegin(), _items.rend(), &item);
        if (found != _items.rend()) {
            *found = nullptr;
            _hasGaps = true;
        }
    }

    /// Visits those that were members at the start and still are when their turn comes.
    template <class Visitor>
    void ForEach(Visitor&& visit) {
        CloseGaps();
        const Walk walk(_walks);
        for (std::size_t i = 0, count = _items.size(); i < count; ++i) {
            if (T* item = _items[i]) {
                visit(*item);
            }
        }
    }

private:
    struct Walk {
        explicit Walk(int& counter) : walks(counter) { ++walks; }
        Walk(const Walk&) = delete;
        ~Walk() { --walks; }
        int& walks;
    };

    void CloseGaps() {
        if (_hasGaps && _walks == 0) {
            std::erase(_items, nullptr);
            _hasGaps = false;
        }
    }

    std::vector<T*> _items;
    int _walks = 0;
    bool _hasGaps = false;
};

}  // namespace engine
