/*
 * Joins a box's data record to what the scene shows of it: its flaps, its icon and the products
 * inside. `SetData` adopts an existing record and rebuilds the view, while `Setup` assigns a
 * product and, for a new box, enters the record in the inventory. A closed box may hold only a
 * count; the product objects are spawned from the pool when it opens or when one is taken. From
 * then on `m_Products` and the record's count must change together, as adding and taking do.
 */
#include "world/boxes/Box.h"

#include "foundation/records/StoreRecords.h"
#include "foundation/save/ClampSaved.h"
#include "platform/core/Log.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Pool.h"
#include "world/boxes/BoxFlaps.h"
#include "world/boxes/BoxLabel.h"
#include "world/boxes/BoxPlacingMode.h"
#include "world/carrying/PlayerObjectHolder.h"
#include "world/catalogue/IDManager.h"
#include "world/grids/ItemPosition.h"
#include "world/inventory/InventoryManager.h"
#include "world/products/Product.h"
#include "world/screen/GameScene.h"

namespace tb {
namespace {

constexpr float kJumpHeight = 0.3f; // metres
constexpr float kJumpTime = 0.3f;   // seconds
constexpr float kScaleTime = 0.2f;

// Null for an unknown id; `Size` and `PickUp` have a substitute for that case.
const BoxSO* FindBoxType(int id) {
    for (const BoxSO* type : IDManager::Instance()->Boxes()) {
        if (type->ID == id)
            return type;
    }
    Log::Error("There's no BoxSO with ID: {}", id);
    return nullptr;
}

} // namespace

// The record exists from the start because the accessors below use it unchecked, so `SetData` must
// not be given null either.
Box::Box() : m_Data(std::make_shared<BoxData>()) {}

// The type is looked up here and not at the start, because a box may be handled in the frame that spawns it.
void Box::OnCreate() {
    m_BoxPlacingMode = Get<BoxPlacingMode>();
    if (!m_BoxPlacingMode)
        Log::Error("Couldn't get box's BoxPlacingMode component");
    m_BoxSO = FindBoxType(m_ID);
}

BoxSize Box::Size() const { return m_BoxSO ? m_BoxSO->BoxSize : m_Data->Size; }
bool Box::IsOpen() const { return m_Data->IsOpen; }
const ProductSO* Box::Product() const { return m_Data->Product(); }
// A box without a product is never full, as it has no layout to measure against.
bool Box::Full() const { return Product() && m_Data->ProductCount >= Product()->GridLayoutInBox.productCount; }
bool Box::HasProducts() const { return m_Data->ProductCount > 0; }

void Box::SetData(std::shared_ptr<BoxData> data) {
    m_Data = std::move(data);
    Initialize();
}

void Box::SetRacked(bool racked) {
    m_Racked = racked;
    Owner().SetTag(racked ? "Racked Box" : "Untagged");
    if (racked && m_BoxPlacingMode)
        m_BoxPlacingMode->ClearTriggers();
}

void Box::RecordPose() {
    m_Data->Transform.Position = Owner().Position();
    m_Data->Transform.Rotation = Owner().Rotation();
}

void Box::Initialize() {
    Owner().SetPose(m_Data->Transform.Position, m_Data->Transform.Rotation);
    // Comes before `SetIdle`, which forgets the product objects without returning them to the
    // pool.
    DespawnProducts();
    if (!Product() || !HasProducts())
        SetIdle();
    if (const ProductSO* product = Product()) {
        // The layout has places for `productCount` items only, so a count from a record is brought
        // into that range before anything is spawned.
        ClampSaved("count in a box", m_Data->ProductCount, 0, product->GridLayoutInBox.productCount);
        m_ProductIconImage->Show(*product);
    }
    m_IconCanvas->SetActive(Product() && !IsOpen());
    m_Animation->Sample(IsOpen());
    if (IsOpen() && HasProducts())
        SpawnProducts(true);
}

void Box::Setup(int productID, bool newBox) {
    m_Data->ProductID = productID;
    const ProductSO* product = Product();
    if (!product)
        return SetIdle();
    m_Data->Size = product->GridLayoutInBox.boxSize;
    m_ProductIconImage->Show(*product);
    // `AddProduct` stops here: its box keeps its pose and inventory entry, and the caller does the
    // counting.
    if (!newBox)
        return;

    RecordPose();
    InventoryManager::Instance()->AddBox(m_Data);
    m_Data->ProductCount = product->ProductAmountOnPurchase;
    m_IconCanvas->SetActive(true);
}

void Box::SetInAnimationTransition() {
    m_InAnimationTransition = true;
    // The handle is kept so that `ResetBox` can cancel the timer, which could otherwise clear the
    // flag during a later transition.
    m_Transition = AfterReal(m_AnimationTransitionTime, [this] { m_InAnimationTransition = false; });
}

void Box::OpenBox() {
    if (m_InAnimationTransition)
        return;
    SetInAnimationTransition();
    m_IconCanvas->SetActive(false);
    m_Animation->PlayOpen();
    // Products left from an earlier opening are reused; spawning again would double them.
    if (!m_SpawnedProducts)
        SpawnProducts(false);
    m_Data->IsOpen = true;
}

// The rack mark goes first, so the box is untagged by the time it is held.
bool Box::InstantInteract() {
    SetRacked(false);
    PickUp();
    return true;
}

void Box::PickUp() {
    PlayerObjectHolder::Instance()->HoldObject(Owner(), m_BoxSO ? m_BoxSO->PositionOffset : kForward, {});
    Veltro::GameScene::Current().ShowOnly({Veltro::InteractButtonType::Throw});
    OpenBox();
}

void Box::SpawnProducts(bool /*loadFromData*/) {
    if (const ProductSO* product = Product()) {
        const auto& grid = product->GridLayoutInBox;
        // The reduced count is written back, so it matches the objects spawned: 12 in a layout for
        // 8 becomes 8, filling places 0 to 7.
        m_Data->ProductCount = std::min(m_Data->ProductCount, grid.productCount);
        for (int n = 0; n < m_Data->ProductCount; ++n) {
            Object& item = Pool::Spawn(product->ProductPrefab, m_ProductsParent);
            ItemPosition::Place(item, grid, n);
            m_Products.push_back(item.Get<tb::Product>());
        }
    }
    m_SpawnedProducts = true;
}

void Box::DespawnProducts() {
    for (const Ref<tb::Product>& item : m_Products) {
        // An item may have been destroyed elsewhere in the meantime, leaving an empty reference.
        if (item)
            Pool::Despawn(item->Owner());
    }
    m_Products.clear();
    m_SpawnedProducts = false;
}

// Makes the box free for another kind of product. Objects still listed are only forgotten, so
// callers despawn them or hand them over beforehand.
void Box::SetIdle() {
    m_Data->ProductID = -1;
    m_Data->ProductCount = 0;
    m_Products.clear();
    m_SpawnedProducts = false;
}

Ref<Product> Box::GetProductFromBox() {
    if (!Product() || !HasProducts())
        return nullptr;
    if (!m_SpawnedProducts)
        SpawnProducts(false);
    // The last item holds the highest place, so taking it leaves no gap: of 4 products the one in
    // place 3 goes, and the next `AddProduct` fills place 3 again.
    const Ref<tb::Product> item = m_Products.back();
    m_Products.pop_back();
    item->Owner().KillTweens(); // it may still be on its way in
    if (--m_Data->ProductCount == 0)
        SetIdle();
    return item;
}

void Box::AddProduct(int productID, Ref<tb::Product> item) {
    if (!item)
        return;
    // An empty box takes on the kind of the first product put into it.
    if (!Product())
        Setup(productID, false);

    const auto& grid = Product()->GridLayoutInBox;
    Object& object = item->Owner();
    // Tweens from the item's previous move would compete with the ones started below.
    object.KillTweens();
    object.SetParent(m_ProductsParent);
    // The count before the increment is the index of the first free place: with 3 products in
    // places 0 to 2, the new one jumps to 3.
    object.TweenLocalJump(ItemPosition::GetPosition(grid, m_Data->ProductCount), kJumpHeight, 1, kJumpTime);
    object.TweenLocalEuler(grid.productAngles, kJumpTime);
    object.TweenScale(grid.scaleMultiplier, kScaleTime);
    m_Products.push_back(item);
    ++m_Data->ProductCount;
    m_SpawnedProducts = true;
}

void Box::ResetBox() {
    // The objects go back to the pool while they are still listed; `SetIdle` at the end clears the
    // product and the count.
    DespawnProducts();
    m_Transition.Kill();
    m_InAnimationTransition = false;
    m_IconCanvas->SetActive(true);
    m_Animation->Sample(false);
    m_Data->IsOpen = false;

    SetRacked(false);
    // Inactive children are included, so colliders on hidden parts become solid again as well.
    for (const Ref<Collider>& collider : Owner().GetAllInChildren<Collider>(Inactive::Include)) {
        collider->SetEnabled(true);
        collider->SetTrigger(false);
    }
    if (const Ref<RigidBody> body = Get<RigidBody>())
        body->SetKinematic(false);
    Owner().KillTweens();
    SetIdle();
}

} // namespace tb
