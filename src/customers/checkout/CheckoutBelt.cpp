/*
 * Fills a grid of cells with spawned products from a cart, front line first, and moves the rest
 * forward as the front lines empty. The Occupied flags in m_Grid and each product's base cell and
 * size describe the same layout, so whatever moves or removes a product must free its old cells
 * and claim any new ones. GenerateGrid has to run before anything is placed. Scanning the last
 * product hands control back to the Checkout through FinishedScanning.
 */
#include "customers/checkout/CheckoutBelt.h"

#include "customers/checkout/Checkout.h"
#include "customers/checkout/CheckoutBeltGrid.h"
#include "platform/drawing/Outline.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Pool.h"
#include "world/catalogue/IDManager.h"
#include "world/hints/Highlightable.h"
#include "world/products/Product.h"

#include <fmt/core.h>

namespace tb {
namespace {

// Corner {2, 3} with size {2, 1} visits (2, 3) and (3, 3); a size of zero visits nothing.
template <class Action> void ForEachCell(CheckoutBelt::Cell corner, CheckoutBelt::Cell size, Action action) {
    for (int x = corner.x; x < corner.x + size.x; ++x) {
        for (int y = corner.y; y < corner.y + size.y; ++y)
            action(x, y);
    }
}

} // namespace

void CheckoutBelt::GenerateGrid() {
    m_Grid.assign(m_LineSize.x, {});
    ForEachCell({0, 0}, m_LineSize, [this](int x, int y) {
        Object& cell = gridPrefab.Instantiate(Owner());
        cell.SetLocalPosition(GetLocalProductPosition({x, y}, {1, 1}));
        cell.SetName(fmt::format("{},{}", x, y));
        // y rises from 0 within each x, so the push lands at index y and m_Grid[x][y] holds.
        m_Grid[x].push_back(cell.Get<CheckoutBeltGrid>());
        m_Grid[x].back()->Matrix = {x, y};
    });
}

Vec3 CheckoutBelt::GetLocalProductPosition(Cell baseGrid, Cell productSize) const {
    // Whole numbers are cell centres, so a product's centre lies half of (size - 1) further on.
    // Base {3, 0}, size {2, 1} and 0.1 m cells give 0.35, hence x = -0.35 and z = 0.
    const Vec2 centre = (Vec2(productSize - 1) * 0.5f + Vec2(baseGrid)) * m_GridSize;
    return {-centre.x, 0, centre.y};
}

void CheckoutBelt::SetOccupied(Cell baseGrid, Cell productSize, bool occupied) {
    ForEachCell(baseGrid, productSize, [&](int x, int y) { m_Grid[x][y]->Occupied = occupied; });
}

bool CheckoutBelt::IsFree(Cell baseGrid, Cell size) const {
    // Must come before the loop, which would otherwise index past m_Grid. Only the far edges are
    // tested, so baseGrid must not be negative.
    if (baseGrid.x + size.x > m_LineSize.x || baseGrid.y + size.y > m_LineSize.y)
        return false;
    bool free = true;
    ForEachCell(baseGrid, size, [&](int x, int y) { free = free && !m_Grid[x][y]->Occupied; });
    return free;
}

void CheckoutBelt::PlaceProducts(ItemQuantity& shoppingCart) {
    for (int y = 0; y < m_LineSize.y; ++y) {
        for (int x = 0; x < m_LineSize.x; ++x)
            PlaceFirstThatFits(shoppingCart, {x, y});
    }
}

void CheckoutBelt::PlaceFirstThatFits(ItemQuantity& shoppingCart, Cell cell) {
    for (auto& [id, count] : shoppingCart.Products) {
        const ProductSO* kind = IDManager::Instance()->ProductSO(id);
        if (!kind || !IsFree(cell, kind->ItemGridSize))
            continue;
        Place(*kind, cell, shoppingCart.ProductPrice.ValueOr(id, 0));
        if (--count <= 0)
            shoppingCart.Products.Remove(id);
        // Removing an entry changes the container being walked, so the loop must end here.
        return;
    }
}

void CheckoutBelt::Place(const ProductSO& kind, Cell cell, float price) {
    const Cell size = kind.ItemGridSize;
    Object& item = Pool::Spawn(kind.ProductPrefab, Owner().ToWorld(GetLocalProductPosition(cell, size)),
                               LookRotation(-Owner().Forward()), Owner());
    const Ref<Product> product = item.Get<Product>();
    SetOccupied(cell, size, true);
    ForEachCell(cell, size, [&](int x, int y) { product->AddOccupiedGrid(m_Grid[x][y]); });
    product->SetProductSO(&kind);
    product->SetCheckout(m_Checkout);
    product->SetSize(size);
    product->SetBaseGrid(cell);
    product->SetPrice(price);

    item.Get<Highlightable>()->SetHighlighted(true);
    product->ShowHighlight(m_Outline);
    m_Products.push_back(product);
    ShowIfOnBelt(*product);
}

void CheckoutBelt::ShowIfOnBelt(Product& product) const {
    // With 5 visible lines, a product 2 lines deep shows at y = 3 (5 <= 5) and is hidden at y = 4.
    const bool onBelt = product.BaseGrid().y + product.Size().y <= m_VisibleLineLength;
    product.SetVisible(onBelt);
    product.Get<Collider>()->SetEnabled(onBelt); // what cannot be seen cannot be scanned by a stray click
}

void CheckoutBelt::TakeOff(Product& product) {
    SetOccupied(product.BaseGrid(), product.Size(), false);
    product.Get<Collider>()->SetEnabled(false);
    for (const Ref<MeshRenderer>& renderer : product.Renderers())
        m_Outline->RemoveTarget(renderer);
    m_Outline->SetEnabled(!m_Outline->Targets().empty());
}

void CheckoutBelt::ProductScanned(Ref<Product> product) {
    TakeOff(*product);
    // Off the list before any sliding, or SlideProducts would claim cells for it again.
    std::erase(m_Products, product);
    if (m_Products.empty())
        m_Checkout->FinishedScanning();
    if (product->BaseGrid().y <= 0)
        CheckSlidingProducts();
}

void CheckoutBelt::CheckSlidingProducts() {
    int emptyLines = 0;
    // Ends even on an empty belt, because IsFree refuses a line beyond the last.
    while (IsFree({0, emptyLines}, {m_LineSize.x, 1}))
        ++emptyLines;
    if (emptyLines > 0)
        SlideProducts(emptyLines);
}

void CheckoutBelt::SlideProducts(int emptyLineCount) {
    // All leave their cells before any takes new ones, or a late leaver would free what an earlier one just took.
    for (const Ref<Product>& product : m_Products)
        SetOccupied(product->BaseGrid(), product->Size(), false);
    for (const Ref<Product>& product : m_Products) {
        // Cannot go below 0: a product starting in one of the counted lines would have kept it
        // from being empty. Base y = 3 with 2 empty lines becomes 1.
        product->SetBaseGrid(product->BaseGrid() - Cell(0, emptyLineCount));
        SetOccupied(product->BaseGrid(), product->Size(), true);
        ShowIfOnBelt(*product);
        Object& item = product->Owner();
        item.KillTweens();
        item.TweenLocalPosition(GetLocalProductPosition(product->BaseGrid(), product->Size()), m_SlidingTime);
    }
}

void CheckoutBelt::ClearBelt() {
    // Taken out directly rather than through ProductScanned, so that clearing does not report a
    // finished scan.
    for (const Ref<Product>& product : std::exchange(m_Products, {})) {
        TakeOff(*product);
        product->ResetProduct();
        Pool::Despawn(product);
    }
    // Scanned ones still hop into the bag. Packing the counter ends their hop unfinished, which would leave them here.
    for (const Ref<Product>& product : Owner().GetAllInChildren<Product>()) {
        product->ResetProduct();
        Pool::Despawn(product);
    }
}

} // namespace tb
