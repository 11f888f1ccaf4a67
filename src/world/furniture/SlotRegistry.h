#pragma once

#include "platform/core/OrderedMap.h"
#include "platform/core/Ref.h"

namespace tb {

/// The slots that carry each product, in the order in which they came. A product without a slot has no entry.
template <class Slot> class SlotRegistry : public OrderedMap<int, std::vector<Ref<Slot>>> {
public:
    void Add(int productID, Ref<Slot> slot) {
        std::vector<Ref<Slot>>& slots = (*this)[productID];
        if (std::ranges::find(slots, slot) == slots.end())
            slots.push_back(slot);
    }

    void Drop(int productID, Ref<Slot> slot) {
        std::vector<Ref<Slot>>* slots = this->Find(productID);
        if (slots && std::erase(*slots, slot) > 0 && slots->empty())
            this->Remove(productID);
    }

    const std::vector<Ref<Slot>>& Of(int productID) const {
        static const std::vector<Ref<Slot>> none;
        const auto* slots = this->Find(productID);
        return slots ? *slots : none;
    }
};

} // namespace tb
