/*
 * Builds the player as one root object with a head and a camera, and gives it the components for
 * walking, interacting, carrying, shelving boxes, light switches and mopping. Each helper adds one
 * group and fills it from tuning/player.json, where numbers are read together with the limits they
 * must keep. Head and camera are made first because the helpers refer to them.
 */
#include "content/player/Player.h"

#include "content/Palette.h"
#include "content/store/StoreLayout.h"
#include "platform/assets/Assets.h"
#include "platform/drawing/Camera.h"
#include "platform/drawing/Material.h"
#include "platform/physics/CharacterController.h"
#include "world/boxes/BoxInteraction.h"
#include "world/carrying/PlayerObjectHolder.h"
#include "world/fixtures/LightSwitchInteraction.h"
#include "world/fixtures/Mop.h"
#include "world/hints/HighlightManager.h"
#include "world/interaction/PlayerInteraction.h"
#include "world/player/FirstPersonController.h"
#include "world/player/InputActionName.h"
#include "world/player/InputActions.h"
#include "world/player/PlayerController.h"

namespace tb {
namespace {

constexpr float kRadius = 0.28f;
constexpr float kHeight = 1.8f;
// The eye is 0.15 below the top of the capsule. The camera has no offset of its own from the head,
// so this height is where it sits.
constexpr float kEyeHeight = 1.65f;
// Low, so that a box does not hide the view, and tipped towards the eye, so that its contents show.
constexpr Vec3 kHoldingPoint{0, -0.34f, 0.8f};
constexpr float kHoldingTilt = -16;

// Used both for the ground under the feet and for the surfaces that carried objects may be placed
// on, so a layer added here changes both.
constexpr LayerMask kSurfaces{Layer::Default, Layer::Ground, Layer::Furniture, Layer::Box, Layer::TrashBin};

void AddWalking(Object& player, Object& head, const AssetNode& tuning) {
    player.Add<CharacterController>(kRadius, kHeight);
    player.Add<InputActions>();
    player.Add<InputActionName>();
    player.Add<PlayerController>();

    FirstPersonController& walker = player.Add<FirstPersonController>();
    walker.m_CameraTarget = head;
    walker.GroundLayers = kSurfaces;
    walker.GroundedRadius = kRadius - 0.04f; // narrower than the capsule, or a wall would count as ground
    walker.MoveSpeed = tuning["walking"]["moveSpeed"].Float(1, 10);
    walker.SprintSpeed = tuning["walking"]["sprintSpeed"].Float(1, 15);
    walker.JumpHeight = tuning["walking"]["jumpHeight"].Float(0, 1.5f);
    walker.Sensivity = tuning["looking"]["sensitivity"].Positive();
    walker.m_MouseLookScale = tuning["looking"]["mouseScale"].Positive();
}

void AddInteraction(Object& player, Object& camera, const AssetNode& tuning) {
    PlayerInteraction& hub = player.Add<PlayerInteraction>();
    hub.m_MainCamera = camera;
    // Scenery is included to stop the ray.
    hub.m_InteractableLayer = {Layer::Default, Layer::Ground,   Layer::Interactable, Layer::Furniture,
                               Layer::Box,     Layer::RackSlot, Layer::TrashBin};
    hub.m_InteractionDistance = tuning["distance"].Float(1.5f, 10);
    hub.m_HoldingInteractionTime = tuning["holdTime"].Float(0.1f, 5);
    // holdTime must be read first, as it is the upper bound here: with a hold of 0.5, the longest
    // tap may be 0.05 to 0.5. A tap thus never outlasts a hold.
    hub.m_MaxHoldingTimeForInstantInteraction = tuning["longestTap"].Float(0.05f, hub.m_HoldingInteractionTime);
    player.Add<HighlightManager>().m_OutlineColor = Palette::kSun;
}

void AddHands(Object& player, Object& head, const AssetNode& tuning) {
    PlayerObjectHolder& holder = player.Add<PlayerObjectHolder>();
    // The hands hang from the head, which is also the camera's parent, so what they hold keeps its
    // place in view as the head turns. With the head level they are 1.65 - 0.34 = 1.31 above the
    // feet.
    holder.m_ObjectHolder = head.AddChild("Hands", kHoldingPoint, Euler(kHoldingTilt, 0, 0));
    holder.m_HologramMaterial = Material::Hologram(Palette::kLeaf);
    holder.m_PlacingLayer = kSurfaces;
    holder.m_WallLayer = Layer::Default;
    holder.m_MaxDistance = tuning["distance"].Float(1.5f, 10);
    holder.m_MaxVerticleAngleAllowed = tuning["steepestSurface"].Float(0, 80);
    holder.m_AngleSnapValue = tuning["angleStep"].Float(1, 90);
    holder.m_MovingObjectSmoothness = tuning["smoothness"].Float(0.05f, 1);
}

void AddBoxMode(Object& player, const AssetNode& tuning) {
    BoxInteraction& mode = player.Add<BoxInteraction>();
    // This mask has DisplaySlot, which the one of PlayerInteraction lacks, and leaves out Ground,
    // Interactable, Furniture and Box.
    mode.m_BoxInteractionLayer = {Layer::Default, Layer::DisplaySlot, Layer::RackSlot, Layer::TrashBin};
    mode.m_MaxRaycastDistance = tuning["distance"].Float(1.5f, 10);
    mode.m_ProductInteractionInterval = tuning["interval"].Float(0.02f, 2);
    mode.m_MinTimeToStartPlacingAfterOpeningBox = tuning["delayAfterOpening"].Float(0, 2);
}

} // namespace

void BuildPlayer() {
    const AssetNode tuning = Assets::Load("tuning/player.json");
    Object& player = Object::Create("Player", StoreLayout::kPlayerStart);
    player.SetTag("Player");
    player.SetLayer(Layer::Player);
    Object& head = player.AddChild("Head", {0, kEyeHeight, 0});
    Object& camera = head.AddChild("Camera");
    camera.Add<ViewCamera>();

    // Walking gets the whole file because it reads two sections, walking and looking. The next
    // three get one section each, and each of those has a distance of its own.
    AddWalking(player, head, tuning);
    AddInteraction(player, camera, tuning["interaction"]);
    AddHands(player, head, tuning["placing"]);
    AddBoxMode(player, tuning["shelving"]);
    player.Add<LightSwitchInteraction>();
    player.Add<MopInteraction>();
}

} // namespace tb
