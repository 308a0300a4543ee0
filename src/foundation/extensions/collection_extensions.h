/*
 * Small helpers over standard containers: a vector used as a queue whose front is index 0, and
 * bulk adds for lists and sets. Dequeue goes through Peek, so both fail in the same way on an
 * empty queue. The null-or-empty test takes a pointer and is shared by the three namespaces.
 */
#pragma once

#include <iterator>
#include <list>
#include <vector>

#include "engine/core/errors.h"
#include "foundation/extensions/array_extension.h"

namespace foundation::ListExtensions {

bool IsNullOrEmpty(const auto* collection) {
    return collection == nullptr || collection->empty();
}

// T is deduced from the vector alone, so an argument that merely converts to T is accepted, such
// as a literal for a vector of strings.
template <class T>
void Enqueue(std::vector<T>& list, std::type_identity_t<T> obj) {
    list.push_back(std::move(obj));
}

template <class T>
T& Peek(std::vector<T>& list) {
    if (list.empty()) {
        throw engine::ArgumentOutOfRangeError("index");
    }
    return list.front();
}

template <class T>
T Dequeue(std::vector<T>& list) {
    // Peek throws on an empty list before anything changes. The erase then removes the moved-from
    // element and shifts the rest down, so the cost grows with the length.
    T first = std::move(Peek(list));
    list.erase(list.begin());
    return first;
}

template <class T>
T First(const std::vector<T>& list) {
    return ArrayExtension::FirstObject(list);
}

template <class T>
T Last(const std::vector<T>& list) {
    return ArrayExtension::LastObject(list);
}

}  // namespace foundation::ListExtensions

namespace foundation::LinkedListExtensions {

using ListExtensions::IsNullOrEmpty;

template <class T>
void AddRangeAsLast(std::list<T>& list, const auto& range) {
    list.insert(list.end(), std::begin(range), std::end(range));
}

}  // namespace foundation::LinkedListExtensions

namespace foundation::HashSetExtensions {

using ListExtensions::IsNullOrEmpty;

void AddIfNotContains(auto& set, const auto& item) {
    set.insert(item);
}

void AddRange(auto& set, const auto& range) {
    set.insert(std::begin(range), std::end(range));
}

void AddRangeIfNotContains(auto& set, const auto& range) {
    AddRange(set, range);
}

/// In the set's own order; a default value for an index outside it.
template <class Set, class Item = typename Set::value_type>
Item ItemAtIndexLinear(const Set& set, int index) {
    // The bounds are tested first because stepping past the end is undefined. With {1, 5, 9},
    // index 1 gives 5 and index 3 gives 0.
    return index >= 0 && index < std::ssize(set) ? *std::next(set.begin(), index) : Item{};
}

}  // namespace foundation::HashSetExtensions
