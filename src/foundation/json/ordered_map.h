/*
 * Keeps the pairs in one vector and searches it from the front. Both ways of adding go through
 * operator[], which appends only when the key is not found, so adding never makes a second entry
 * for a key.
 */
#pragma once

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

namespace foundation {

/// A small map that keeps its entries in the order they were added, as a JSON object does. Lookup is linear.
template <class Key, class Value>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<Key, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) {
        // A repeated key keeps its first place and takes the last value: {a,1}, {b,2}, {a,3}
        // becomes a = 3, b = 2.
        for (const auto& [key, value] : entries) {
            insert_or_assign(key, value);
        }
    }

    auto begin() { return _entries.begin(); }
    auto end() { return _entries.end(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }
    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    void clear() { _entries.clear(); }

    auto find(const Key& key) { return std::ranges::find(_entries, key, &value_type::first); }
    auto find(const Key& key) const { return std::ranges::find(_entries, key, &value_type::first); }
    bool contains(const Key& key) const { return find(key) != end(); }

    Value& operator[](const Key& key) {
        const auto found = find(key);
        // A missing key is added with a default value. That can move the vector's storage, which
        // ends earlier references and iterators.
        return found != end() ? found->second : _entries.emplace_back(key, Value{}).second;
    }
    void insert_or_assign(const Key& key, Value value) { (*this)[key] = std::move(value); }
    void erase(const Key& key) {
        std::erase_if(_entries, [&](const value_type& entry) { return entry.first == key; });
    }

private:
    std::vector<value_type> _entries;
};

}  // namespace foundation
