/*
 * Keeps one place on a display in step with its record, its stack of product objects and its
 * label, price tag and highlight. A saved record comes in through SetData, is mended, and then has
 * its products spawned; during play AddProduct and TakeProductFromDisplay change stack and record
 * together. The count in the record must equal the size of the stack, because the tests for
 * emptiness read the record while the objects come from the stack. DisplayManager is told under
 * which product the slot is found.
 */
#include "world/displays/DisplaySlot.h"

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Pool.h"
#include "world/catalogue/IDManager.h"
#include "world/displays/Display.h"
#include "world/displays/DisplayManager.h"
#include "world/displays/Label.h"
#include "world/grids/ItemPosition.h"
#include "world/hints/Highlightable.h"
#include "world/inventory/InventoryManager.h"
#include "world/pricing/PriceManager.h"
#include "world/pricing/PriceTag.h"
#include "world/products/Product.h"

namespace tb {

void DisplaySlot::Init(Ref<tb::Display> displayParent, int index) {
    m_Display = displayParent;
    indexSlotInDisplay = index;
}

// Init has to run before this, or the slot is reported as having no display.
void DisplaySlot::Start() {
    if (!m_Display)
        Log::Error("{} doesn't have a display parent", Owner().Name());
    PriceManager::Instance()->onPriceSet.Connect(this, &DisplaySlot::PricingChanged);
}

// The catalogue entry is used without a check, so the record must already name a known product.
const ProductGridLayout& DisplaySlot::Grid() const {
    return IDManager::Instance()->ProductSO(ProductID())->GridLayoutInStorage;
}

// The id is tested first because a free slot has no grid to look up.
bool DisplaySlot::Full() const { return ProductID() > 0 && ProductCount() >= Grid().productCount; }

// The two offsets are drawn separately along the stand point's own axes. With a margin of (0.5,
// 0.2) the spot lies up to 0.5 to either side and up to 0.2 ahead or behind.
Vec3 DisplaySlot::InteractionPosition() const {
    const Object& stand = *m_InteractionPosition;
    const float aside = Random::Range(-m_InteractionPositionMargin.x, m_InteractionPositionMargin.x);
    const float ahead = Random::Range(-m_InteractionPositionMargin.y, m_InteractionPositionMargin.y);
    return stand.Position() + stand.Right() * aside + stand.Forward() * ahead;
}

Object& DisplaySlot::PriceTagTransform() const { return m_PriceTag->Owner(); }
void DisplaySlot::SetEnablePriceTagCollider(bool enable) { m_PriceTag->Get<Collider>()->SetEnabled(enable); }
void DisplaySlot::SetEnableLabelCollider(bool enable) { m_Label->Get<Collider>()->SetEnabled(enable); }

// The record is shared, not copied: later changes to the slot are written straight into the object
// passed in.
void DisplaySlot::SetData(std::shared_ptr<ItemQuantity> data) {
    m_ProductCountData = std::move(data);
    Initialize();
}

// Expects a slot without product objects, since spawning adds to the stack. The record is mended
// first, so that the product lookup and the count below can be relied on.
void DisplaySlot::Initialize() {
    MendSavedQuantity();
    if (!m_ProductCountData->HasLabel())
        return;
    SpawnProduct(ProductID(), ProductCount());
    if (HasProduct())
        SetPriceTag();
    DisplayManager::Instance()->AddDisplaySlot(ProductID(), this);
    SetLabel();
}

// Reduces the record to one known product with a count that fits. If the grid holds 12, a saved 15
// becomes 12 and a saved -2 becomes 0, each with a warning; an unknown product leaves the record
// empty.
void DisplaySlot::MendSavedQuantity() {
    const int id = ProductID(), count = ProductCount();
    m_ProductCountData->Products.clear();
    if (id <= 0 || !IDManager::Instance()->ProductSO(id))
        return;
    // The entry must exist before the next line, where Grid() reads the product id back from the
    // record.
    m_ProductCountData->Products[id] = 0;
    m_ProductCountData->SetFirstItemCount(std::clamp(count, 0, Grid().productCount));
    if (ProductCount() != count)
        Log::Warning("A saved display slot cannot hold {} of product {}", count, id);
}

// Places the objects at once, without tweens, and leaves the record's count alone, because it
// already includes them.
void DisplaySlot::SpawnProduct(int productID, int count) {
    const ProductSO& product = *IDManager::Instance()->ProductSO(productID);
    for (int n = 0; n < count; ++n) {
        Object& item = Pool::Spawn(product.ProductPrefab, Owner());
        ItemPosition::Place(item, product.GridLayoutInStorage, n);
        Keep(item.Get<Product>());
    }
}

// Stack and highlight gain the product together; TakeProductFromDisplay undoes both.
void DisplaySlot::Keep(Ref<Product> item) {
    m_Products.push_back(item);
    m_Highlightable->AddOrRemoveRenderer(item->Renderers(), true);
}

void DisplaySlot::AddProduct(int productID, Ref<Product> item, const ItemQuantity&) {
    Log::Info("AddProduct {} to slot {}", productID, indexSlotInDisplay);
    // An empty slot may still be labelled for another product, and is then first taken off the
    // manager's list for that one. The new entry has to be in the record before the tag and label
    // are set, as both read the product id from it.
    if (!HasProduct()) {
        if (ProductID() != productID)
            ClearProductData();
        m_ProductCountData->Products[productID] = 0;
        SetPriceTag();
        SetLabel();
        // A slot on a display that is not placed is not announced from here.
        if (m_Display->IsPlaced())
            DisplayManager::Instance()->AddDisplaySlot(productID, this);
    }

    const ProductGridLayout& grid = Grid();
    Object& object = item->Owner();
    object.KillTweens();
    object.SetParent(Owner());
    // The old count serves as the zero-based place: with 3 products present the new one goes to
    // place 3, and only then does the count become 4.
    object.TweenLocalJump(ItemPosition::GetPosition(grid, ProductCount()), 0.3f, 1, 0.3f);
    object.TweenLocalEuler(grid.productAngles, 0.3f);
    object.TweenScale(grid.scaleMultiplier, 0.2f);

    Keep(item);
    m_ProductCountData->SetFirstItemCount(ProductCount() + 1);
    m_Label->SetProductCount(ProductCount());
    SetHighlighSlot();
}

Ref<Product> DisplaySlot::TakeProductFromDisplay() {
    if (!HasProduct())
        return {};
    const Ref<Product> item = m_Products.back();
    m_Products.pop_back();
    item->Owner().KillTweens(); // it may still be on its way here
    m_ProductCountData->SetFirstItemCount(ProductCount() - 1);
    if (m_Products.empty())
        m_PriceTag->DisableTag();
    m_Highlightable->AddOrRemoveRenderer(item->Renderers(), false);
    m_Label->SetProductCount(ProductCount());
    SetHighlighSlot();
    return item;
}

void DisplaySlot::SetPriceTag() {
    // The price is stored before the tag is given this slot, so that Price() is already up to
    // date.
    m_CurrentPrice = PriceManager::Instance()->SellingPrice(ProductID());
    if (!m_PriceTag->Enabled())
        m_PriceTag->EnableTag(this);
}

void DisplaySlot::SetLabel() {
    m_Label->DisplaySetup(this);
    m_Label->SetProductIcon(ProductID());
    m_Label->SetProductCount(ProductCount());
}

void DisplaySlot::SetHighlighSlot() {
    if (m_HighlighSlotVisuals)
        m_HighlighSlotVisuals->SetActive(!HasProduct());
}

// The manager must be told while the record still holds the old id. The record is emptied in
// place, so others who share it see the slot become free. Product objects are not touched and must
// be gone already.
void DisplaySlot::ClearProductData() {
    DisplayManager::Instance()->RemoveDisplaySlot(ProductID(), this);
    *m_ProductCountData = {};
}

void DisplaySlot::Clear() {
    // The inventory needs the full quantity, which the loop below counts down to zero.
    if (HasProduct())
        InventoryManager::Instance()->RemoveProductFromDisplay(*m_ProductCountData);
    while (const Ref<Product> item = TakeProductFromDisplay())
        Pool::Despawn(item->Owner());
    ClearProductData();
    m_Label->DisableTag();
    // Taking the last product switched the marker on, so it is hidden again here.
    if (m_HighlighSlotVisuals)
        m_HighlighSlotVisuals->SetActive(false);
}

void DisplaySlot::PricingChanged(int productID) {
    if (productID == ProductID())
        m_PriceTag->SetPrice(PriceManager::Instance()->SellingPrice(productID));
}

} // namespace tb
