/*
 * Describes how customers, pedestrians, cashiers and restockers are put together, as templates
 * that pair a name with a function that fills an empty root. That function adds a Figure first,
 * then the behaviour components, and links these to the agent, the animator and the places for
 * held things. Lists of templates differ only by the captured number, which selects the look. The
 * animator goes on the figure's model, because clip paths start there, while agents and behaviours
 * go on the root.
 */
#include "content/people/PeopleTemplates.h"

#include "content/Palette.h"
#include "content/people/Figure.h"
#include "content/people/Gestures.h"
#include "customers/shopping/Customer.h"
#include "customers/shopping/CustomerAnimationEventListener.h"
#include "customers/shopping/CustomerAnimator.h"
#include "customers/staff/Cashier.h"
#include "customers/staff/Restocker.h"
#include "customers/staff/RestockerAnimationController.h"
#include "customers/street/NPC.h"
#include "customers/street/WaypointNavigator.h"
#include "platform/animation/Animator.h"
#include "platform/assets/Assets.h"
#include "platform/navigation/NavAgent.h"
#include "platform/physics/Collider.h"

namespace tb {
namespace {

constexpr int kCustomerLooks = 16;
constexpr int kPedestrianLooks = 10;

/// So that the sliding door opens, and nothing is set down on top of them.
void AddPresence(Object& root) {
    // The capsule reaches from the ground to 1.7 and has the same size for everyone, whatever the
    // height of the look.
    root.SetLayer(Layer::Character);
    root.Add<CapsuleCollider>(0.25f, 1.7f, Vec3(0, 0.85f, 0));
}

NavAgent& AddAgent(Object& root, float speed) {
    NavAgent& agent = root.Add<NavAgent>();
    agent.m_Speed = speed;
    return agent;
}

// Passes the events raised by the pick-up clips on to the customer's listener, which is placed on
// the animator's own object. The names must match those in Gestures; other events are ignored.
void ForwardClipEvents(Animator& animator, Customer& customer) {
    CustomerAnimationEventListener& listener = animator.Owner().Add<CustomerAnimationEventListener>();
    listener.m_Customer = customer;
    animator.onEvent.Connect(&listener, [&listener](const std::string& event) {
        if (event == "HoldItem")
            listener.HoldItem();
        else if (event == "ReleaseItem")
            listener.ReleaseItem();
        else if (event == "AnimationFinished")
            listener.AnimationFinished();
    });
}

void BuildCustomer(Object& root, int number) {
    const AssetNode tuning = Assets::Load("tuning/customers.json");
    const Figure figure = Figure::Add(root, Appearance::OfTownsperson(number));
    AddPresence(root);

    Customer& customer = root.Add<Customer>();
    // Runs from 0.92 for number 0 to 1.08 for number 4 and then starts again. It multiplies the
    // tuned speed after its limits, so the result can go slightly beyond them: 4 becomes 4.32.
    const float pace = 0.92f + 0.04f * float(number % 5); // so that a crowd does not march in step
    customer.m_Agent = AddAgent(root, tuning["walkingSpeed"].Float(0.5f, 4) * pace);
    // Hand and bag are found through the joints, so the figure has to be complete before this.
    customer.m_RightHand = figure.AddRightHand();
    customer.m_ShoppingBag = figure.AddShoppingBag();
    // The bag exists from the start but stays hidden until something activates it.
    customer.m_ShoppingBag->SetActive(false);
    customer.m_StorePointPenalty = tuning["disappointmentPenalty"].Int(0, 1000);

    customer.m_Animator = root.Add<CustomerAnimator>();
    // The animator component shares the customer's agent, so both work with the same movement.
    customer.m_Animator->m_Agent = customer.m_Agent;
    customer.m_Animator->m_Animator = figure.model.Add<Animator>(Gestures::OfCustomer());
    ForwardClipEvents(*customer.m_Animator->m_Animator, customer);
}

void BuildPedestrian(Object& root, int number) {
    // Numbers 16 to 25, which follow the customers' 0 to 15, so no pedestrian uses a customer's
    // number.
    const Figure figure = Figure::Add(root, Appearance::OfTownsperson(kCustomerLooks + number));
    AddPresence(root);
    NPC& walker = root.Add<NPC>();
    walker.m_Agent = root.Add<NavAgent>();
    walker.m_Agent->m_StoppingDistance = 0.4f; // so that they walk through a waypoint without halting
    walker.m_Animator = figure.model.Add<Animator>(Gestures::OfPedestrian());
    root.Add<WaypointNavigator>();
}

// Skin, hair and height stay those of the townsperson; only the clothes are replaced.
Appearance InUniform(int number, Color apron) {
    Appearance look = Appearance::OfTownsperson(number);
    look.top = Palette::kCream;
    look.trousers = Palette::kInk.Lighter(0.12f);
    look.apron = apron;
    return look;
}

} // namespace

std::vector<Template> CustomerTemplates() {
    std::vector<Template> customers;
    // The number is captured by value, because the function runs later, when the loop variable is
    // gone.
    for (int number = 0; number < kCustomerLooks; ++number)
        customers.emplace_back("Customer", [number](Object& root) { BuildCustomer(root, number); });
    return customers;
}

std::vector<Template> PedestrianTemplates() {
    std::vector<Template> pedestrians;
    for (int number = 0; number < kPedestrianLooks; ++number)
        pedestrians.emplace_back("Pedestrian", [number](Object& root) { BuildPedestrian(root, number); });
    return pedestrians;
}

Template CashierTemplate(int id) {
    return {"Cashier", [id](Object& root) {
                // Spreads the ids over the townspeople: id 1 becomes number 14, with a Bun and a
                // height of 1.05. A cashier is given neither an agent nor a collider here.
                const Figure figure = Figure::Add(root, InUniform(id * 13 + 1, Palette::kTeal));
                root.Add<Cashier>().m_Animator = figure.model.Add<Animator>(Gestures::OfCashier());
            }};
}

Template RestockerTemplate(int id) {
    return {"Restocker", [id](Object& root) {
                const AssetNode tuning = Assets::Load("tuning/restockers.json");
                Appearance look = InUniform(id * 11, Palette::kOrange);
                // Replaces the townsperson's own style, which is never a cap.
                look.hairStyle = HairStyle::Cap;
                const Figure figure = Figure::Add(root, look);
                AddPresence(root);

                Restocker& restocker = root.Add<Restocker>();
                restocker.m_Agent = AddAgent(root, tuning["walkingSpeed"].Float(0.5f, 4));
                // A child of the root and not of the scaled model, so the height has to be
                // multiplied in by hand: a look of 0.93 puts the holder at about 0.90. It lies
                // 0.42 in front, where the arms of the carrying pose reach.
                restocker.m_BoxHolder = root.AddChild("Box Holder", {0, 0.97f * look.height, 0.42f});
                restocker.m_MinFillRateForDisplaySlotsToRestock = tuning["refillAtShare"].Float(0, 0.99f);
                restocker.m_Animation = root.Add<RestockerAnimationController>();
                restocker.m_Animation->m_Agent = restocker.m_Agent;
                restocker.m_Animation->m_Animator = figure.model.Add<Animator>(Gestures::OfRestocker());
            }};
}

} // namespace tb
