#pragma once

#include "platform/core/Random.h"
#include "platform/scene/Component.h"

namespace tb::Helper {

/// Negative when the first goes first.
template <class T> using Compare = std::function<int(const T&, const T&)>;
using CompareMono = Compare<Ref<Component>>;

/// In place, by as many swaps of two random places as there are items: not a uniform shuffle.
template <class List> List& DisruptiveList(List& list) {
    const int count = int(std::size(list));
    for (int i = 0; i < count; ++i) {
        const int first = Random::Range(0, count);
        std::swap(list[first], list[Random::Range(0, count)]);
    }
    return list;
}
template <class List> List& DisruptiveListObject(List& list) { return DisruptiveList(list); }
template <class List> List& DisruptiveListSelf(List& list) { return DisruptiveList(list); }
template <class List> List& DisruptiveArrayObject(List& array) { return DisruptiveList(array); }

/// In place, and not stable.
template <class List> List& SelectionSortList(List& list, const Compare<typename List::value_type>& compare) {
    const auto goesFirst = [&](const auto& a, const auto& b) { return compare(a, b) < 0; };
    for (auto item = list.begin(); item != list.end(); ++item)
        std::iter_swap(item, std::min_element(item, list.end(), goesFirst));
    return list;
}
template <class List> List& SelectionSortListSelf(List& list, const Compare<typename List::value_type>& compare) {
    return SelectionSortList(list, compare);
}
template <class List> List& SelectionSortListMono(List& list, const CompareMono& compare) {
    return SelectionSortList(list, compare);
}

/// From `first` to `last` - 1, neither negative nor in `diff`; -1 when there is no such value.
int RandomCustom(int first, int last, const std::vector<int>& diff);
/// One of `diff` other than `oldValue`, or that value when there is no other.
int RandomUnduplicated(int oldValue, std::vector<int> diff);
/// One of `diff` that is not among the old values, or 0.
int RandomUnduplicated(std::vector<int> diff, const std::vector<int>& oldValues);
std::string RandomCountryCode();
std::string RandomNamePlayer();
/// Cuts towards zero.
float DecimalRounding(float Num, int Round);

/// How many items stand in each row of a roughly round cluster. The rows always add up to the count.
std::vector<int> SetPos(int numCount, int MaxERow);
/// The upper half of such a cluster: rows that grow from 5 items to `MaxERow`.
std::vector<int> PosHandle(int numCount, int MaxERow);

} // namespace tb::Helper
