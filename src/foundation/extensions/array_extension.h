#pragma once

#include <algorithm>
#include <concepts>
#include <functional>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/ref.h"

namespace foundation::ArrayExtension {

/// `with` is a value, a function of nothing or a function of the indexes.
template <class T>
T ValueFor(auto& with, std::integral auto... indexes) {
    if constexpr (std::invocable<decltype(with), decltype(indexes)...>) {
        return with(indexes...);
    } else if constexpr (std::invocable<decltype(with)>) {
        return with();
    } else {
        return with;
    }
}

template <class T>
std::vector<T>& FillWith(std::vector<T>& array, auto with) {
    for (int i = 0; i < std::ssize(array); ++i) {
        array[i] = ValueFor<T>(with, i);
    }
    return array;
}

/// For rows of equal length, column by column.
template <class T>
std::vector<std::vector<T>>& FillWith(std::vector<std::vector<T>>& array, auto with) {
    for (int j = 0; !array.empty() && j < std::ssize(array.front()); ++j) {
        for (int i = 0; i < std::ssize(array); ++i) {
            array[i].at(j) = ValueFor<T>(with, i, j);
        }
    }
    return array;
}

template <class T>
std::vector<T>& InitWith(std::vector<T>& list, auto with, int count) {
    list.clear();
    for (int i = 0; i < count; ++i) {
        list.push_back(ValueFor<T>(with, i));
    }
    return list;
}

/// `array` itself if its length will do, else one of default elements: nothing is copied.
template <class T>
std::vector<T> EnsureLength(std::vector<T> array, std::size_t desiredLength, bool ensureAtLeast) {
    const bool fits = ensureAtLeast ? array.size() >= desiredLength : array.size() == desiredLength;
    return fits ? std::move(array) : std::vector<T>(desiredLength);
}

bool IsIndexOf(const auto& sequence, int index) {
    return index >= 0 && index < std::ssize(sequence);
}

/// An index outside the array removes nothing.
template <class T>
std::vector<T> RemoveAt(std::vector<T> source, int index) {
    if (IsIndexOf(source, index)) {
        source.erase(source.begin() + index);
    }
    return source;
}

bool Contains(const auto& sequence, const auto& element) {
    return std::find(std::begin(sequence), std::end(sequence), element) != std::end(sequence);
}

/// False when the list has it already. The index is clamped.
template <class T>
bool InsertExclusive(std::vector<T>& list, std::ptrdiff_t index, const std::type_identity_t<T>& element) {
    if (Contains(list, element)) {
        return false;
    }
    list.insert(list.begin() + std::clamp<std::ptrdiff_t>(index, 0, std::ssize(list)), element);
    return true;
}

template <class T>
bool AddExclusive(std::vector<T>& list, const std::type_identity_t<T>& element) {
    return InsertExclusive(list, std::ssize(list), element);
}

template <class T>
void AddRangeExclusive(std::vector<T>& list, const auto& elements) {
    for (const auto& element : elements) {
        AddExclusive(list, element);
    }
}

template <class T>
bool ArrayContains(const std::vector<engine::Ref<T>>& array, const std::type_identity_t<engine::Ref<T>>& value) {
    return value && Contains(array, value);
}

/// Places where the first list holds nothing are not compared.
template <class T>
bool ArrayEqual(const std::vector<engine::Ref<T>>& array1, const std::vector<engine::Ref<T>>& array2) {
    return std::ranges::equal(array1, array2, [](const auto& a, const auto& b) { return !a || a == b; });
}

// Each of these three gives a default value for an empty list.
template <class T>
T FirstObject(const std::vector<T>& list) {
    return list.empty() ? T{} : list.front();
}

template <class T>
T LastObject(const std::vector<T>& list) {
    return list.empty() ? T{} : list.back();
}

template <class T>
T RandomObject(const std::vector<T>& list) {
    return list.empty() ? T{} : list[engine::Random::IndexIn(list)];
}

template <class T>
void Shuffle(std::vector<T>& list) {
    for (auto n = static_cast<int>(list.size()); n > 1; --n) {
        std::iter_swap(list.begin() + engine::Random::Range(0, n), list.begin() + (n - 1));
    }
}

/// At least one, if there is any.
template <class T>
std::vector<T> RandomObjects(std::vector<T> sequence, int elementsCount) {
    Shuffle(sequence);
    const auto kept = std::min<std::ptrdiff_t>(std::max(elementsCount, 1), std::ssize(sequence));
    sequence.erase(sequence.begin() + kept, sequence.end());
    return sequence;
}

/// What only the first has, then what only the second has.
template <class T>
std::vector<T> Diff(const std::vector<T>& array1, const std::vector<T>& array2) {
    std::vector<T> difference;
    std::ranges::copy_if(array1, std::back_inserter(difference), [&](const T& x) { return !Contains(array2, x); });
    std::ranges::copy_if(array2, std::back_inserter(difference), [&](const T& x) { return !Contains(array1, x); });
    return difference;
}

/// Stops after the first call that answers true. An empty function does nothing.
template <class Sequence>
void ForEach(Sequence&& sequence, const std::function<bool(std::ranges::range_reference_t<Sequence>)>& breakFunc) {
    for (auto&& element : sequence) {
        if (!breakFunc || breakFunc(element)) {
            return;
        }
    }
}

}  // namespace foundation::ArrayExtension
