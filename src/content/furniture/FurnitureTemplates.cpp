/*
 * Turns a furniture ID into a template whose builder assembles the working piece: mesh, component,
 * placing mode and, where the model has them, slots. AddPiece does the part common to displays,
 * racks and the plant, and must come first because AddSlot registers its trigger with the placing
 * mode that AddPiece sets. BuildDisplay and BuildRack then walk the model's slot positions and
 * give each slot a trigger, a standing point, a mat and its labels. The counter's template comes
 * from CheckoutTemplate instead.
 */
#include "content/Palette.h"
#include "content/catalogue/CatalogueTemplates.h"
#include "content/catalogue/Packing.h"
#include "content/checkout/CheckoutTemplate.h"
#include "content/furniture/Furnishing.h"
#include "content/furniture/Models.h"
#include "content/furniture/PieceKit.h"
#include "platform/core/Guard.h"
#include "platform/drawing/MeshRenderer.h"
#include "world/displays/Display.h"
#include "world/displays/DisplaySlot.h"
#include "world/displays/Label.h"
#include "world/fixtures/ElectricalDevice.h"
#include "world/furniture/Furniture.h"
#include "world/furniture/FurniturePlacingMode.h"
#include "world/pricing/PriceTag.h"
#include "world/racks/Rack.h"
#include "world/racks/RackSlot.h"

namespace tb {

namespace {

constexpr float kStandOff = 0.5f; // metres from a piece's front to whoever uses it

template <class Kind>
Kind& AddPiece(Object& root, int id, const FurnitureModel& model, std::vector<std::string> floors) {
    root.Add<MeshRenderer>(model.mesh);
    Kind& piece = root.Add<Kind>();
    piece.m_ID = id;
    piece.m_PlacingMode = MakeMovable(root, model.size, std::move(floors));
    // A piece without slots, such as the plant, has nothing to serve and gets no zone.
    if (!model.slots.empty())
        AddInteractionZone(*piece.m_PlacingMode, model.size);
    return piece;
}

/// A slot's trigger reaches a little past the piece's front, so that the aim finds it before the piece.
Object& AddSlot(Piece& piece, const FurnitureModel& model, Vec3 floor, Vec3 size, Layer layer) {
    Object& slot = piece.Owner().AddChild("Slot", floor);
    slot.SetLayer(layer);
    // Distance from the slot's origin to 4 mm beyond the piece's front; for the shelf 0.24 + 0.004
    // - 0.01 = 0.234. The trigger runs from the back of the slot's room, at -size.z / 2, to that
    // plane, which gives the length and the centre below.
    const float front = model.size.z / 2 + 0.004f - floor.z;
    Collider& trigger =
        slot.Add<BoxCollider>(Vec3(size.x, size.y, front + size.z / 2), Vec3(0, size.y / 2, (front - size.z / 2) / 2));
    piece.m_PlacingMode->m_PhysicalColliders.push_back(trigger.SetTrigger(true));
    // Subtracting the slot's height puts the point on the ground whichever row the slot is in. The
    // half turn makes whoever stands there face the piece.
    slot.AddChild("Stand", {0, -floor.y, front + kStandOff}, Yaw(180));
    return slot;
}

/// A mat on the slot's floor: what is outlined when the slot is empty.
MeshRenderer& AddMat(Object& slot, Vec3 size, Color color) {
    // One unit square serves every mat and is scaled to its slot; the colour is given to the
    // renderer. It lies between 1 and 3 mm above the slot's floor, so the two surfaces do not
    // coincide.
    static const MeshPtr square = MeshKit().Box({0, 0.002f, 0}, {1, 0.002f, 1}, kWhite).Build();
    Object& mat = slot.AddChild("Mat");
    // 3 cm smaller than the room, which leaves a 1.5 cm border all round.
    mat.SetLocalScale({size.x - 0.03f, 1, size.z - 0.03f});
    MeshRenderer& renderer = mat.Add<MeshRenderer>(square, nullptr, color);
    slot.Add<Highlightable>().m_RenderersToHighlight = {renderer};
    return renderer;
}

void BuildDisplay(Object& root, int id, DisplayType type, const FurnitureModel& model) {
    Display& display = AddPiece<Display>(root, id, model, {"Floor"});
    display.m_Type = type;
    // Only these two types use power. The choice below treats everything but a fridge as a
    // freezer, so a new powered type has to be added in both places.
    if (type == DisplayType::FRIDGE || type == DisplayType::FREEZER)
        root.Add<ElectricalDevice>().m_ExpenseType =
            type == DisplayType::FRIDGE ? ExpenseType::SMALL_FRIDGE : ExpenseType::FREEZER;
    for (const Vec3& floor : model.slots) {
        Object& object = AddSlot(display, model, floor, kDisplaySlotRoom, Layer::DisplaySlot);
        // Measured from the slot's floor, like tagHeight: a point 3 mm in front of the piece.
        // Label and price tag go to opposite sides of it.
        const Vec3 rail(0, model.tagHeight, model.size.z / 2 + 0.003f - floor.z);
        DisplaySlot& slot = object.Add<DisplaySlot>();
        slot.m_InteractionPosition = object.Find("Stand");
        slot.m_InteractionPositionMargin = {0.15f, 0.05f};
        // AddMat also puts the Highlightable on the slot, so it must run before the Get below. The
        // mat of a display starts switched off.
        slot.m_HighlighSlotVisuals = AddMat(object, kDisplaySlotRoom, Palette::kMint).Owner();
        slot.m_HighlighSlotVisuals->SetActive(false);
        slot.m_Highlightable = object.Get<Highlightable>();
        slot.m_Label = AddLabel(object, rail + kRight * 0.14f);
        slot.m_PriceTag = AddPriceTag(object, rail - kRight * 0.1f);
    }
}

void BuildRack(Object& root) {
    const FurnitureModel& model = RackModel();
    Rack& rack = AddPiece<Rack>(root, kRackId, model, {"Storage Floor", "Floor"});
    rack.m_Highlightable = root.Get<Highlightable>();
    for (const Vec3& floor : model.slots) {
        Object& object = AddSlot(rack, model, floor, kRackSlotRoom, Layer::RackSlot);
        RackSlot& slot = object.Add<RackSlot>();
        slot.m_InteractionPosition = object.Find("Stand");
        // Rack mats stay visible, so they join the renderers of the placing mode; the hidden
        // display mats are left out.
        rack.m_PlacingMode->m_Renderers.push_back(AddMat(object, kRackSlotRoom, Palette::kWood.Lighter(0.4f)));
        slot.m_Highlightable = object.Get<Highlightable>();
        slot.m_Label = AddLabel(object, {0, model.tagHeight, model.size.z / 2 + 0.004f - floor.z}, 1.25f);
    }
}

Template DisplayTemplate(const char* name, int id, DisplayType type, const FurnitureModel& (*model)()) {
    // The model function is called inside the builder, so making a template does not yet build a
    // mesh.
    return {name, [=](Object& root) { BuildDisplay(root, id, type, model()); }};
}

} // namespace

Template FurnitureTemplate(int id) {
    switch (id) {
    case kShelfId: return DisplayTemplate("Shelf", id, DisplayType::SHELF, ShelfModel);
    case kFridgeId: return DisplayTemplate("Fridge", id, DisplayType::FRIDGE, FridgeModel);
    case kFreezerId: return DisplayTemplate("Freezer", id, DisplayType::FREEZER, FreezerModel);
    case kCrateStandId: return DisplayTemplate("Crate Stand", id, DisplayType::CRATE, CrateStandModel);
    case kRackId: return {"Rack", BuildRack};
    case kCounterId: return CheckoutTemplate();
    case kPlantId:
        return {"Plant",
                [](Object& root) { AddPiece<Furniture>(root, kPlantId, PlantModel(), {"Floor", "Storage Floor"}); }};
    }
    // Stops with the ID in the message when the catalogue names a piece that has no case above.
    throw FatalError("catalogue/furniture.json: there is no model for the ID " + std::to_string(id));
}

} // namespace tb
