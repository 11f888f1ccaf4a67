/*
 * Keeps its pairs in one vector, so iteration follows insertion order and a look-up walks from the
 * front. The other look-ups rest on Find and differ in what a missing key gives: null, a fallback,
 * an exception or a new entry.
 */
#pragma once

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

namespace tb {

/// A small map that keeps insertion order. Look-ups are linear; adding or removing invalidates references.
template <class Key, class Value> class OrderedMap {
public:
    using Entry = std::pair<Key, Value>;

    OrderedMap() = default;
    // Repeated keys are stored as given: Find then sees the first, while Remove drops them all.
    OrderedMap(std::initializer_list<Entry> entries) : m_Entries(entries) {}

    Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
    const Value* Find(const Key& key) const {
        for (const Entry& entry : m_Entries) {
            if (entry.first == key)
                return &entry.second;
        }
        return nullptr;
    }

    bool Contains(const Key& key) const { return Find(key) != nullptr; }
    // Answers a copy, so the result outlives later changes to the map.
    Value ValueOr(const Key& key, Value fallback) const { return Contains(key) ? *Find(key) : fallback; }
    const Value& At(const Key& key) const {
        if (const Value* value = Find(key))
            return *value;
        throw std::out_of_range("OrderedMap has no such key");
    }

    // A missing key is added at the end with an empty value, so even a read through this can grow
    // the map and invalidate references.
    Value& operator[](const Key& key) {
        if (Value* value = Find(key))
            return *value;
        return m_Entries.emplace_back(key, Value{}).second;
    }

    // Takes the key by value, because a reference to a key inside this map would change as the
    // entries shift during the erase.
    bool Remove(Key key) {
        return std::erase_if(m_Entries, [&](const Entry& entry) { return entry.first == key; }) > 0;
    }

    // The list is a copy, so the map may be changed while walking it.
    std::vector<Key> Keys() const {
        std::vector<Key> keys;
        for (const Entry& entry : m_Entries)
            keys.push_back(entry.first);
        return keys;
    }

    void clear() { m_Entries.clear(); }
    bool empty() const { return m_Entries.empty(); }
    std::size_t size() const { return m_Entries.size(); }
    auto begin() { return m_Entries.begin(); }
    auto end() { return m_Entries.end(); }
    auto begin() const { return m_Entries.begin(); }
    auto end() const { return m_Entries.end(); }
    // Order counts: the same pairs inserted in another order are not equal.
    bool operator==(const OrderedMap&) const = default;

private:
    std::vector<Entry> m_Entries;
};

} // namespace tb
