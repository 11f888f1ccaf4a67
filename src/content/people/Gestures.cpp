/*
 * Makes the animation controllers of customers, cashiers, restockers and pedestrians from clips
 * written as keys in code. Small helpers produce keys, keys make clips, clips become states in
 * layers, and Make turns a list of layers into a controller. "Speed" chooses between standing and
 * walking, flags hold a pose, and triggers start a gesture. Clips find joints by the paths in
 * Figure, and the events of the pick-up clips are compared by name in PeopleTemplates, so these
 * strings must stay in step.
 */
#include "content/people/Gestures.h"

#include "content/people/Figure.h"

// A negative pitch swings a limb forward; a positive one leans the chest forward and bends a knee.
namespace tb {
namespace {

using Clip = AnimationClip;
using Machine = AnimatorController;
using Layer = AnimatorController::Layer;

constexpr float kStride = 1.3f; // metres that two steps cover

/// Pitches spread evenly over a time.
Clip::Keys Pitches(float seconds, std::initializer_list<float> degrees) {
    // The time of a key comes from the number of keys already there: three pitches over 1 second
    // land at 0, 0.5 and 1. The lower limit of 1 on the divisor keeps a single pitch from dividing
    // by zero.
    Clip::Keys keys;
    for (const float pitch : degrees)
        keys.push_back({seconds * float(keys.size()) / std::max(float(degrees.size() - 1), 1.0f), {pitch, 0, 0}});
    return keys;
}

// A single key at time 0, for a joint that does not move during the clip.
Clip::Keys Held(Vec3 value) { return {{0, value}}; }
Clip::Keys Held(float pitch) { return Held({pitch, 0, 0}); }

// One cycle is two steps. The right leg has the left leg's keys shifted by half a cycle, and each
// arm swings against the leg on its side. First and last keys are equal, so the loop closes
// without a jump.
Clip Walk() {
    Clip clip{.length = 1, .loops = true};
    clip.Turn(Figure::kLeftLeg, Pitches(1, {-27, -3, 22, -8, -27}))
        .Turn(Figure::kLeftShin, Pitches(1, {4, 6, 16, 52, 4}));
    clip.Turn(Figure::kRightLeg, Pitches(1, {22, -8, -27, -3, 22}))
        .Turn(Figure::kRightShin, Pitches(1, {16, 52, 4, 6, 16}));
    clip.Turn(Figure::kLeftArm, Pitches(1, {22, -22, 22})).Turn(Figure::kLeftForearm, Pitches(1, {-8, -28, -8}));
    clip.Turn(Figure::kRightArm, Pitches(1, {-22, 22, -22})).Turn(Figure::kRightForearm, Pitches(1, {-28, -8, -28}));
    // The hips are lowest when the legs are furthest apart, at 0, 0.5 and 1, and back at rest
    // height as one leg passes the other.
    const Vec3 dip{0, -0.04f, 0};
    return clip.Move(Figure::kHips, {{0, dip}, {0.25f, {}}, {0.5f, dip}, {0.75f, {}}, {1, dip}});
}

Layer Locomotion() {
    Clip stand{.length = 4, .loops = true};
    stand.Turn(Figure::kHead, {{0, {0, -5, 0}}, {2, {2, 5, 0}}, {4, {0, -5, 0}}});
    stand.Turn(Figure::kLeftForearm, Held(-8)).Turn(Figure::kRightForearm, Held(-8));
    // Playback follows the real speed so that the feet do not slide: at 1.3 metres per second the
    // one-second walk plays at its normal rate, at 2.6 twice as fast. The two thresholds differ on
    // purpose: at a speed of 0.12 the current state simply stays, so it cannot flicker.
    return {{{"Stand", stand}, {"Walk", Walk(), "Speed", 1 / kStride}},
            {{"Stand", "Walk", {Machine::Above("Speed", 0.15f)}}, {"Walk", "Stand", {Machine::Below("Speed", 0.1f)}}}};
}

/// Holds a pose for as long as a flag is set.
Layer While(const char* flag, Clip pose) {
    // The flag's name doubles as the name of the state. "Free" has no clip, so this layer poses
    // nothing while the flag is unset.
    return {{{"Free"}, {flag, std::move(pose)}},
            {{"Free", flag, {Machine::If(flag)}, 0.25f}, {flag, "Free", {Machine::Unless(flag)}, 0.25f}}};
}

/// Adds a gesture that a trigger starts and that ends by itself.
void AddOnce(Layer& layer, const char* trigger, Clip clip) {
    // The layer must already have a "Free" state to return to. An empty source name means the
    // trigger works from whatever state is current; the way back has no condition and is taken
    // when the clip is over.
    layer.states.push_back({trigger, std::move(clip)});
    layer.transitions.insert(layer.transitions.begin(), {"", trigger, {Machine::On(trigger)}, 0.2f});
    layer.transitions.push_back({trigger, "Free", {}, 0.25f});
}

/// Knees and back bent, with the feet staying on the floor.
Clip Lowered(float knees, float lean) {
    // Thigh and shin are 0.4 long each and tilt by the same angle in opposite directions, which
    // keeps the ankle under the hip. The hips must then sink by what the tilt takes off 0.8: at 62
    // degrees that is 0.8 * (1 - 0.469), about 0.42.
    const float drop = 0.8f * (1 - std::cos(glm::radians(knees)));
    Clip clip;
    clip.Move(Figure::kHips, Held({0, -drop, -0.06f}))
        .Turn(Figure::kChest, Held(lean))
        .Turn(Figure::kHead, Held(-lean / 3));
    clip.Turn(Figure::kLeftLeg, Held(-knees)).Turn(Figure::kLeftShin, Held(2 * knees));
    clip.Turn(Figure::kRightLeg, Held(-knees)).Turn(Figure::kRightShin, Held(2 * knees));
    // Taking the lean off again cancels the tilt of the chest, so the arm reaches only a third of
    // the knee angle forward of vertical. Lowered(24, 38) gives -46.
    return clip.Turn(Figure::kLeftArm, Held({-lean - knees / 3, 0, -10}));
}

/// Reaches out at that pitch, and brings the item over to the bag.
Clip PickUp(float reach, Clip clip = {}) {
    // The passed clip supplies the pose for the rest of the body. Only the right arm is keyed
    // here, which Lowered leaves alone, so the two do not clash.
    const Vec3 atBag{-28, -55, 0};
    clip.length = 0.9f;
    clip.Turn(Figure::kRightArm, {{0, atBag}, {0.35f, {reach, -6, 0}}, {0.5f, {reach, -6, 0}}, {0.9f, atBag}});
    clip.Turn(Figure::kRightForearm, Pitches(0.9f, {-55, -8, -12, -55}));
    // The item is taken just before the arm is fully out at 0.35 and let go just before it is back
    // at the bag. The finishing event falls on the very end of the clip.
    return clip.Raise(0.3f, "HoldItem").Raise(0.85f, "ReleaseItem").Raise(0.9f, "AnimationFinished");
}

// Begins and ends at rest, with the turns spread evenly between and alternating in sign.
// Shakes(2.7, 2, 42) looks to -42 at 0.9 seconds and to 42 at 1.8.
Clip::Keys Shakes(float seconds, int turns, float degrees) {
    Clip::Keys keys{{0, {}}};
    for (int turn = 1; turn <= turns; ++turn)
        keys.push_back({seconds * float(turn) / float(turns + 1), {4, turn % 2 == 0 ? degrees : -degrees, 0}});
    keys.push_back({seconds, {}});
    return keys;
}

Layer Bending() {
    // Every run of pick-ups ends with "Stand Up", so someone who never bent has to use it up too.
    return {{{"Upright"}, {"Bent", Lowered(24, 38)}},
            {{"", "Upright", {Machine::On("Stand Up")}, 0.3f}, {"", "Bent", {Machine::On("Bend Down")}, 0.3f}}};
}

Layer Browsing() {
    Layer layer{{{"Free"}}};
    // Pitches count from the chest, where -90 is level: -118 reaches above the shoulder and -86
    // about level. The low one is -100, but the chest leans 36 forward, which leaves about -64.
    for (auto [trigger, clip] : {std::pair{"PickUpProduct_High", PickUp(-118)},
                                 {"PickUpProduct_Medium", PickUp(-86)},
                                 {"PickUpProduct_Low", PickUp(-100, Lowered(62, 36))}}) {
        layer.states.push_back({trigger, clip});
        layer.transitions.push_back({"", trigger, {Machine::On(trigger)}, 0.25f});
    }
    // Pick-ups have no way back of their own: they either follow one another directly or wait for
    // this trigger, unlike the two gestures added below.
    layer.transitions.push_back({"", "Free", {Machine::On("Finish Animation")}, 0.3f});

    Clip refuse{.length = 1.7f};
    refuse.Turn(Figure::kHead, Shakes(1.7f, 5, 26));
    refuse.Turn(Figure::kRightArm, Held({-25, 20, 12})).Turn(Figure::kRightForearm, Held(-100));
    AddOnce(layer, "Expensive Product", refuse);

    Clip search{.length = 2.7f};
    search.Turn(Figure::kHead, Shakes(2.7f, 2, 42)).Turn(Figure::kChest, Held(7));
    search.Turn(Figure::kRightArm, Held({-42, -42, 0})).Turn(Figure::kRightForearm, Held(-125));
    AddOnce(layer, "Looking For Product", search);
    return layer;
}

// Shared by the customer, who holds it for as long as a flag is set, and the cashier, who plays it
// once per trigger.
Clip Offering() {
    return Clip()
        .Turn(Figure::kRightArm, Held({-68, -8, 0}))
        .Turn(Figure::kRightForearm, Held(-20))
        .Turn(Figure::kChest, Held(6));
}

Layer Serving() {
    Clip scan{.length = 0.5f};
    // The chest swings from one side to the other while the arms keep their pose, which carries
    // the hands along.
    scan.Turn(Figure::kChest, {{0, {8, -24, 0}}, {0.5f, {8, 18, 0}}}).Turn(Figure::kHead, Held(14));
    scan.Turn(Figure::kLeftArm, Held({-42, 0, 0})).Turn(Figure::kLeftForearm, Held(-45));
    scan.Turn(Figure::kRightArm, Held({-36, -20, 0})).Turn(Figure::kRightForearm, Held(-50));
    Layer layer{{{"Free"}}};
    AddOnce(layer, "Scan", scan);
    AddOnce(layer, "Take Payment", Offering());
    return layer;
}

// The forearm adds its pitch to that of the upper arm: -26 - 62 = -88, so both forearms are almost
// level under the box.
Clip CarryingBox() {
    Clip clip;
    clip.Turn(Figure::kLeftArm, Held(-26)).Turn(Figure::kLeftForearm, Held(-62));
    return clip.Turn(Figure::kRightArm, Held(-26)).Turn(Figure::kRightForearm, Held(-62));
}

Gestures::Controller Make(std::vector<Layer> layers) { return std::make_shared<const Machine>(std::move(layers)); }

} // namespace

const Gestures::Controller& Gestures::OfCustomer() {
    // Several layers turn the same joints: walking, "Shopping" and the low pick-up all set the
    // left arm. Keep this in mind when reordering the list.
    static const Controller controller = Make({
        Locomotion(),
        While("Shopping", Clip().Turn(Figure::kLeftArm, Held({0, 0, -7})).Turn(Figure::kLeftForearm, Held(-4))),
        Bending(),
        Browsing(),
        While("Handing Money", Offering()),
    });
    return controller;
}

const Gestures::Controller& Gestures::OfCashier() {
    static const Controller controller = Make({Locomotion(), Serving()});
    return controller;
}

const Gestures::Controller& Gestures::OfRestocker() {
    static const Controller controller = Make({Locomotion(), While("Carrying Box", CarryingBox())});
    return controller;
}

const Gestures::Controller& Gestures::OfPedestrian() {
    static const Controller controller = Make({Locomotion()});
    return controller;
}

} // namespace tb
