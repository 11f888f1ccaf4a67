/*
 * Answers what to order, carry or reprice next by reading the game's managers, and changes nothing
 * in them. No answer is kept between calls, so one can go stale as soon as a box moves or a unit
 * sells, and has to be asked for again. The choices about boxes rest on two tests: whether a
 * product runs low, and whether a slot can take it.
 */
#include "playtest/autoplay/StockPlan.h"

#include "foundation/save/SaveManager.h"
#include "management/licenses/ProductLicenseManager.h"
#include "platform/scene/Scenes.h"
#include "presentation/onboarding/OnboardingManager.h"
#include "world/boxes/Box.h"
#include "world/boxes/BoxGenerator.h"
#include "world/catalogue/IDManager.h"
#include "world/displays/Display.h"
#include "world/displays/DisplayManager.h"
#include "world/displays/DisplaySlot.h"
#include "world/inventory/DeliveryManager.h"
#include "world/inventory/InventoryManager.h"
#include "world/pricing/PriceManager.h"
#include "world/racks/Rack.h"
#include "world/racks/RackManager.h"
#include "world/racks/RackSlot.h"

namespace tb::StockPlan {
namespace {

constexpr float kLowShare = 0.5f; // of a box: with fewer units than this, a product runs low

const std::vector<int>& Licensed() { return ProductLicenseManager::Instance()->UnlockedProducts(); }
const ProductSO& ProductOf(int id) { return *IDManager::Instance()->ProductSO(id); }
int Shelved(int id) { return DisplayManager::Instance()->GetDisplayedProductCount(id); }
bool HasSlot(int id) { return DisplayManager::Instance()->DisplayedProducts().Contains(id); }
bool HasStorage() { return SaveManager::Instance()->Storage->Purchased; }
// Takes half of the smaller of the two counts: with 12 and 8 the limit is 4, so 3 units run low
// and 4 do not.
bool RunsLow(const ProductSO& product, int units) {
    return float(units) <
           kLowShare * float(std::min(product.ProductAmountOnPurchase, product.GridLayoutInStorage.productCount));
}

std::vector<Ref<DisplaySlot>> FreeSlots(DisplayType type) {
    std::vector<Ref<DisplaySlot>> slots;
    for (const Ref<Display>& display : DisplayManager::Instance()->Displays()) {
        // An id of 0 marks a free slot; one without units that still carries an id does not count.
        if (display->DisplayType() == type)
            std::ranges::copy_if(display->Slots(), back_inserter(slots),
                                 [](auto slot) { return slot->ProductID() == 0; });
    }
    return slots;
}

} // namespace

int SpareSlots(DisplayType type) {
    const auto homeless = [type](int id) { return ProductOf(id).ProductDisplayType == type && !HasSlot(id); };
    return int(FreeSlots(type).size()) - int(std::ranges::count_if(Licensed(), homeless));
}

std::vector<int> ShoppingList(float budget) {
    const InventoryManager& inventory = *InventoryManager::Instance();
    std::vector<int> ids = Licensed();
    std::ranges::sort(ids, {}, [&](int id) { return std::pair(inventory.ProductCount(id), id); });

    std::vector<int> list;
    OrderedMap<DisplayType, std::size_t> slotsTaken;
    for (int id : ids) {
        const ProductSO& product = ProductOf(id);
        const int units = inventory.ProductCount(id);
        // With a storage room, there is a place for the rest of a box, so the next comes earlier.
        const bool wanted = HasStorage() ? units < product.ProductAmountOnPurchase : RunsLow(product, units);
        const float cost = PriceManager::Instance()->CurrentCost(id) * float(product.ProductAmountOnPurchase);
        const DisplayType type = product.ProductDisplayType;
        // The slot is counted last, so a product that is unwanted or too dear does not use one up.
        // With 1 free slot, the first newcomer makes 1 > 1 and is listed, the second makes 2 > 1
        // and is skipped. The loop goes on after a skip, as a cheaper product may still fit the
        // budget.
        if (!wanted || cost > budget || (!HasSlot(id) && ++slotsTaken[type] > FreeSlots(type).size()))
            continue;
        list.push_back(id);
        budget -= cost;
    }
    return list;
}

Ref<DisplaySlot> SlotFor(const ProductSO& product) {
    for (const Ref<DisplaySlot>& slot : DisplayManager::Instance()->GetDisplaySlots(product.ID, false)) {
        if (!slot->Full())
            return slot;
    }
    const std::vector<Ref<DisplaySlot>> free = FreeSlots(product.ProductDisplayType);
    // A product that has slots, all of them full, gets nothing here even when others stand free;
    // those are left for products without one.
    return HasSlot(product.ID) || free.empty() ? nullptr : free.front();
}

Ref<RackSlot> RackSlotFor(const Box& box) {
    return HasStorage() && box.Product() ? RackManager::Instance()->GetRackSlotThatHasSpaceFor(box.Product()->ID)
                                         : nullptr;
}

Ref<Box> NextLooseBox() {
    Ref<Box> lowest; // the top of a tall delivery is out of reach
    std::vector<Object*> loose = DeliveryManager::Instance()->Owner().Children();
    for (const std::vector<Object*>& others : {BoxGenerator::Instance()->Owner().Children(), Scenes::Roots()})
        loose.insert(loose.end(), others.begin(), others.end());
    for (const Object* object : loose) {
        const Ref<Box> box = object->Get<Box>();
        // A box replaces the one found so far only if it stands more than 5 cm lower: against
        // 0.50, one at 0.47 is passed over and one at 0.40 goes on to the next test.
        if (!box || (lowest && lowest->Owner().Position().y <= object->Position().y + 0.05f))
            continue;
        const ProductSO* product = box->Product();
        // A box without a product belongs in the bin. An open one that no rack can take waits
        // until its shelf runs low, or it would be carried back and forth for every few units
        // sold.
        if (!product || RackSlotFor(*box) ||
            (SlotFor(*product) && (!box->IsOpen() || RunsLow(*product, Shelved(product->ID)))))
            lowest = box;
    }
    return lowest;
}

Ref<RackSlot> NextRackedBox() {
    for (int id : Licensed()) {
        const Ref<RackSlot> slot = RackManager::Instance()->GetRackSlotThatHas(id);
        if (slot && RunsLow(ProductOf(id), Shelved(id)) && SlotFor(ProductOf(id)))
            return slot;
    }
    return nullptr;
}

Ref<DisplaySlot> NextMispriced() {
    PriceManager& prices = *PriceManager::Instance();
    const bool isAskedFor = OnboardingManager::IsAt(OnboardingManager::kAimAtPriceTag) ||
                            OnboardingManager::IsAt(OnboardingManager::kSetPrice);
    for (const auto& [id, slots] : DisplayManager::Instance()->DisplayedProducts()) {
        // A price one cent off passes and two cents off does not, which leaves room for a market
        // price that is not in whole cents. While the onboarding asks for a price, any stocked
        // slot will do.
        if (!isAskedFor && std::abs(prices.SellingPrice(id) - prices.MarketPrice(id)) < 0.015f)
            continue;
        if (const auto stocked = std::ranges::find_if(slots, &DisplaySlot::HasProduct, &Ref<DisplaySlot>::Get);
            stocked != slots.end())
            return *stocked;
    }
    return nullptr;
}

} // namespace tb::StockPlan
