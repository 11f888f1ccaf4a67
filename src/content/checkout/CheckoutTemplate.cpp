/*
 * Puts a checkout counter together from its parts: belt, till and drawer, screens, card terminal,
 * queue and cashier's place. `BuildCounter` adds a `Checkout` to the root and passes it to one
 * function per part, which hangs objects on the counter and stores them in the fields of the
 * `Checkout`. The order matters: the cashier's place copies the shopping bag from those fields,
 * and the body comes last because it gathers the screens and canvases. Bag, closed sign and view
 * start inactive. Positions come from `CounterLayout`, which the meshes of `CounterModel` use too,
 * so a part is moved there.
 */
#include "content/checkout/CheckoutTemplate.h"

#include "content/checkout/CounterLayout.h"
#include "content/checkout/CounterModel.h"
#include "content/checkout/CounterScreens.h"
#include "content/checkout/Currency.h"
#include "content/checkout/CustomerTuning.h"
#include "content/furniture/Furnishing.h"
#include "content/furniture/PieceKit.h"
#include "content/sounds/Sounds.h"
#include "content/ui/Kit.h"
#include "customers/checkout/CashRegisterScreen.h"
#include "customers/checkout/Checkout.h"
#include "customers/checkout/CheckoutBelt.h"
#include "customers/checkout/CheckoutBeltGrid.h"
#include "customers/checkout/Queue.h"
#include "customers/payment/CheckoutChangeManager.h"
#include "customers/payment/CheckoutDrawer.h"
#include "customers/payment/MoneyPack.h"
#include "customers/staff/AutomatedCheckout.h"
#include "platform/animation/Animator.h"
#include "platform/assets/Assets.h"
#include "platform/curves/Spline.h"
#include "platform/drawing/Camera.h"
#include "platform/drawing/MeshRenderer.h"
#include "platform/drawing/Outline.h"
#include "platform/physics/Collider.h"
#include "presentation/audio/SFXInstance.h"
#include "world/catalogue/IDManager.h"
#include "world/furniture/FurniturePlacingMode.h"

namespace tb {
namespace {

using namespace CounterLayout;

constexpr float kQueueSpacing = 0.68f; // metres

/// Enough for the largest cart even if no two units fit side by side.
int BeltLines() {
    // A longest product of 3 cells and a largest cart of 10 give 30 lines. The result does not go
    // below the 8 lines that show.
    int longest = 1;
    for (const ProductSO* product : IDManager::Instance()->Products())
        longest = std::max(longest, product->ItemGridSize.y);
    return std::max(longest * CustomerTuning::LargestCart(), kBeltVisibleLines);
}

void AddBelt(Checkout& checkout) {
    static const Template cell("Cell", [](Object& root) { root.Add<CheckoutBeltGrid>(); });
    // The middle of the first cell at the scanner's end: x is -0.38 - 0.05 = -0.43 and z is 0.1 x
    // 4 / 2 = 0.2, so that five cells lie evenly about the counter's middle line.
    const Vec3 firstCell{kBeltFront - kBeltCell / 2, kBeltTop, kBeltCell * (kBeltCellsAcross - 1) / 2};
    CheckoutBelt& belt = checkout.Owner().AddChild("Belt", firstCell, Yaw(-90)).Add<CheckoutBelt>();
    belt.gridPrefab = cell;
    belt.m_Checkout = checkout;
    belt.m_Outline = belt.Owner().Add<Outline>();
    belt.m_Outline->SetEnabled(false);
    belt.m_GridSize = kBeltCell;
    belt.m_LineSize = {kBeltCellsAcross, BeltLines()};
    belt.m_VisibleLineLength = kBeltVisibleLines;
    checkout.m_Belt = belt;
}

std::shared_ptr<const AnimatorController> DrawerController() {
    static const auto controller = [] {
        AnimatorController::Layer layer;
        // The clip names its target, so "Drawer" must stay the name of the child in `AddRegister`.
        // The drawer slides along -z, towards the cashier.
        layer.states = {{"Shut"}, {"Open", AnimationClip().Move("Drawer", {{0, {0, 0, -kDrawerTravel}}})}};
        layer.transitions = {{"Shut", "Open", {AnimatorController::If("Open")}, 0.18f},
                             {"Open", "Shut", {AnimatorController::Unless("Open")}, 0.25f}};
        return std::make_shared<const AnimatorController>(std::vector{layer});
    }();
    return controller;
}

// Makes one slot per denomination in two rows, coins nearer the cashier and notes behind. The
// column is index % 5, so two pieces of the same kind must not be a multiple of five apart in
// `Denominations`.
void AddDrawerSlots(Object& drawer) {
    // Just above the compartment walls of `CounterModel::Drawer`, which end at 0.032.
    Object& labels = drawer.AddChild("Labels", {0, 0.036f, 0}, Euler(-90, 180, 0));
    const auto canvas =
        Kit::WorldCanvas(labels, "Face", {}, Vec2(kDrawerSize.x, kDrawerSize.z) * 600.0f, kDrawerSize.x);
    for (std::size_t index = 0; index < Currency::Denominations().size(); ++index) {
        const Currency::Denomination& piece = Currency::Denominations()[index];
        // The middle of a column as a share of the width: index 0 gives 0.1, which is x = 0.66 x
        // (0.1 - 0.5) = -0.264.
        const float across = (float(index % 5) + 0.5f) / 5;
        const float depth = piece.IsCoin() ? 0.11f : 0.18f;
        const float z = piece.IsCoin() ? -0.09f : 0.058f;
        Object& slot = drawer.AddChild(piece.label, {kDrawerSize.x * (across - 0.5f), 0, z});
        // The same layer that `AddPlayersMode` gives the player's mode for money.
        slot.SetLayer(Layer::Money);
        slot.Add<BoxCollider>(Vec3(kDrawerSize.x / 5, 0.03f, depth), Vec3(0, 0.015f, 0)).SetTrigger(true);
        slot.Add<MoneyPack>().SetValue(piece.value);
        Currency::AddPile(slot, index);

        const auto tag = Kit::Panel(canvas, piece.label, Theme::kGlass, 6).At({across, piece.IsCoin() ? 0.99f : 0.6f});
        Kit::Label(tag.Pivot(Anchor::kBottom).Size(46, 20), "Text", piece.label,
                   Theme::kCaption.Bold().Colored(kWhite).Centered());
    }
}

void AddRegister(Checkout& checkout) {
    Object& till = checkout.Owner().AddChild("Register");
    till.Add<CashRegister>();
    Object& drawer = till.AddChild("Drawer", kDrawer);
    drawer.Add<MeshRenderer>(CounterModel::Drawer());
    AddDrawerSlots(drawer);
    checkout.m_CheckoutDrawer = drawer.Add<CheckoutDrawer>();
    checkout.m_CashRegisterAnimator = till.Add<Animator>(DrawerController());

    CheckoutChangeManager& change = till.Add<CheckoutChangeManager>();
    change.m_PaperMoneySpawnPosition = till.AddChild("Notes", kNoteStack);
    change.m_GapBetweenPaperMoney = 0.003f;
    change.m_CoinSpawnPosition = till.AddChild("Coins", kCoinStack);
    change.m_GapBetweenCoin = 0.006f;
    checkout.m_ChangeManager = change;
}

void AddProps(Checkout& checkout) {
    // The bag's origin is 0.02 above the counter and the paper is lowered by as much, so the mesh
    // still stands on the top.
    Object& bag = checkout.Owner().AddChild("Bag", kBag + Vec3(0, 0.02f, 0));
    bag.AddChild("Paper", {0, -0.02f, 0}).Add<MeshRenderer>(CounterModel::Bag());
    bag.SetActive(false);
    checkout.m_ShoppingBag = bag;

    Object& sign = checkout.Owner().AddChild("Closed Sign", kClosedSign);
    sign.Add<MeshRenderer>(CounterModel::ClosedSign());
    for (const float yaw : {0.0f, 180.0f}) {
        // The label lies on the sloping face of the sign: halfway up its 0.22 the half depth of
        // 0.08 has shrunk to 0.04, and the face leans by atan(0.08 / 0.22), about 20 degrees. A
        // change to the outline in `CounterModel::ClosedSign` has to be followed here.
        Object& side = sign.AddChild("Side", Yaw(yaw) * Vec3(0, 0.11f, 0.04f), Euler(-20, yaw, 0));
        const auto face = Kit::WorldCanvas(side, "Face", {0, 0, 0.003f}, {260, 90}, 0.52f);
        Kit::Label(face, "Text", {"Checkout", "closed"}, Theme::kDisplay.Colored(kWhite).Centered().OneLine());
    }
    sign.SetActive(false);
    checkout.m_ClosedSign = sign;
}

void AddView(Checkout& checkout) {
    Object& view = checkout.Owner().AddChild("View", kView, Euler(26, 0, 0));
    ViewCamera& camera = view.Add<ViewCamera>();
    camera.m_FieldOfView = 62;
    camera.m_FitAspect = 16.0f / 9;
    camera.SetPriority(10);
    view.SetActive(false);
    checkout.m_CheckoutCamera = view;
}

void AddQueue(Checkout& checkout, int length) {
    Object& line = checkout.Owner().AddChild("Queue", kHeadOfLine, Yaw(180));
    Queue& queue = line.Add<Queue>();
    queue.m_QueueLength = length;
    // The object is turned by 180 degrees, so its +x runs along the counter's -x, past the belt.
    // Five places have 4 gaps of 0.68, or 2.72 m, and the tail lies 0.1 m further from the counter
    // than the head.
    queue.m_Spline = line.Add<Spline>(std::vector<Vec3>{{0, 0, 0}, {kQueueSpacing * float(length - 1), 0, -0.1f}});
    checkout.m_Queue = queue;
    checkout.m_CheckoutPosition = line;
}

// Must run after `AddProps`, which sets the `m_ShoppingBag` copied here. The four times have to be
// above 0.
void AddCashiersPlace(Checkout& checkout, const AssetNode& seconds) {
    Object& place = checkout.Owner().AddChild("Cashier's Place", kCashier - kUp * AutomatedCheckout::kStandHeight);
    AutomatedCheckout& cashier = checkout.Owner().Add<AutomatedCheckout>();
    cashier.m_CashierPos = place;
    cashier.m_Checkout = checkout;
    cashier.m_ShoppingBag = checkout.m_ShoppingBag;
    cashier.m_ScanningInterval = seconds["eachScan"].Positive();
    cashier.m_IntervalAfterScanningAll = seconds["beforePayment"].Positive();
    cashier.m_TakingPaymentInterval = seconds["takingPayment"].Positive();
    cashier.m_FinishingPaymentDuration = seconds["finishing"].Positive();
    cashier.m_CashierSFX = AddCounterSounds(checkout.Owner().AddChild("Sounds", {0, kTop, 0}));
    cashier.SetEnabled(false);
    checkout.m_AutomatedCheckout = cashier;
}

// Must run last: `Find` needs both screens to exist, and a canvas added later would be missing
// from `m_OnlyWhilePlaced`.
void AddBody(Checkout& checkout) {
    Object& root = checkout.Owner();
    root.Add<MeshRenderer>(CounterModel::Body());
    FurniturePlacingMode& placing = MakeMovable(root, kBodySize, {"Floor"});
    AddInteractionZone(placing, kBodySize);
    for (const auto& [name, size] :
         {std::pair{"Product Screen", kProductScreenSize}, {"Register Screen", kRegisterScreenSize}}) {
        Object& monitor = *root.Find(name);
        monitor.SetLayer(Layer::Furniture);
        placing.m_PhysicalColliders.emplace_back(monitor.Add<BoxCollider>(Vec3(size, 0.06f)));
    }
    // Through the hologram they would be read from behind.
    for (const Ref<Canvas>& screen : root.GetAllInChildren<Canvas>())
        placing.m_OnlyWhilePlaced.emplace_back(screen);
    checkout.m_PlacingMode = placing;
}

void BuildCounter(Object& root) {
    const AssetNode tuning = Assets::Load("tuning/checkout.json");
    Checkout& checkout = root.Add<Checkout>();
    checkout.m_ID = kCounterId;
    checkout.m_StorePointPerCheckout = tuning["pointsPerSale"].Int(0, 1000);
    checkout.m_PointPenaltyOnLowChange = tuning["shortChangePenalty"].Int(0, 1000);
    checkout.m_PointPenaltyChanceOnLowChange = tuning["shortChangePenaltyChance"].Float(0, 100);

    AddBelt(checkout);
    AddRegister(checkout);
    AddProductScreen(checkout);
    AddRegisterScreen(checkout);
    AddCardTerminal(checkout);
    AddProps(checkout);
    AddView(checkout);
    AddQueue(checkout, tuning["queueLength"].Int(2, 8));
    AddCashiersPlace(checkout, tuning["cashierSeconds"]);
    AddBody(checkout);
}

} // namespace

// `BuildCounter` runs when the template is instantiated, and by then the `IDManager` must hold the
// products that `BeltLines` measures.
Template CheckoutTemplate() { return {"Checkout", BuildCounter}; }

} // namespace tb
