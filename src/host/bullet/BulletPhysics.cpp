/*
 * Runs the game's rigid bodies in a Bullet world behind the physics interface. Callers know a body
 * by its slot number, which is used again after removal. Bodies with mass are moved by the solver
 * and reported by `Step` while awake; the others stay put until `Move` places them. The box and
 * line queries ask only the broadphase, so they find colliders whose bounding boxes are met, not
 * exact hits. Adding, moving or removing a body wakes its neighbours, since Bullet leaves sleeping
 * bodies alone.
 */
#include "host/bullet/BulletPhysics.h"

#include <btBulletDynamicsCommon.h>

namespace tb {
namespace {

btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
btTransform ToBullet(Vec3 center, Quat q) { return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBullet(center)); }
Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
// `Quat` is built with `w` first, while Bullet puts it last.
Quat FromBullet(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }

btCollisionObject& ObjectOf(const btBroadphaseProxy& proxy) {
    return *static_cast<btCollisionObject*>(proxy.m_clientObject);
}
Collider* ColliderOf(const btCollisionObject& object) { return static_cast<Collider*>(object.getUserPointer()); }

std::unique_ptr<btCollisionShape> MakeShape(const Shape& shape) {
    switch (shape.kind) {
    case Shape::Kind::Box: return std::make_unique<btBoxShape>(ToBullet(shape.half));
    case Shape::Kind::Sphere: return std::make_unique<btSphereShape>(shape.half.x);
    // Bullet wants the length between the centres of the two round ends, whereas `half.y` includes
    // the ends. A radius of 0.3 and a half height of 0.9 give 1.2.
    case Shape::Kind::Capsule: return std::make_unique<btCapsuleShape>(shape.half.x, 2 * (shape.half.y - shape.half.x));
    }
    return {};
}

// Lets a lambda serve as a Bullet callback; `Base` decides whether it is for a box or a ray query.
// Returning true keeps the search going.
template <class Base, class Visit> struct Visitor final : Base {
    explicit Visitor(Visit visit) : visit(visit) {}
    bool process(const btBroadphaseProxy* proxy) override {
        visit(ObjectOf(*proxy));
        return true;
    }
    Visit visit;
};

struct DeepestContact final : btCollisionWorld::ContactResultCallback {
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        // Bullet gives overlap as a negative distance. Starting from 0 leaves pairs that are
        // merely near at 0.
        depth = std::max(depth, -point.getDistance());
        return 0;
    }
    float depth = 0;
};

class BulletPhysics final : public IPhysicsBackend {
public:
    BulletPhysics() {
        m_World.setGravity({0, -9.81f, 0});
        // The world then refreshes the boxes of active bodies only, so whoever places a body must
        // update its box, as `Move` does.
        m_World.setForceUpdateAllAabbs(false);
        // Bodies that start inside each other are moved apart without being given speed.
        m_World.getSolverInfo().m_splitImpulsePenetrationThreshold = 0;
        m_World.getSolverInfo().m_numIterations = 16;
        gDeactivationTime = 0.6f;
    }

    ~BulletPhysics() override {
        // The slots are declared after the world and so destroyed before it. Without this loop the
        // world would still point at freed bodies. Slots emptied by `Remove` hold none.
        for (const Slot& slot : m_Slots) {
            if (slot.body)
                m_World.removeRigidBody(slot.body.get());
        }
    }

    int Add(const Body& description) override {
        // A freed number is used before the list grows. Growing moves only the owning pointers, so
        // the body addresses held by the world and `m_Free` stay valid.
        if (m_FreeSlots.empty()) {
            m_FreeSlots.push_back(int(m_Slots.size()));
            m_Slots.emplace_back();
        }
        const int id = m_FreeSlots.back();
        m_FreeSlots.pop_back();
        Slot& slot = m_Slots[id];
        slot.shape = MakeShape(description.shape);
        slot.body = MakeBody(description, *slot.shape);

        // Two bodies meet only if each one's mask admits the other's group. Free bodies meet both
        // groups and fixed ones only free bodies. A mask of 0 stops nothing, yet the body stays in
        // the broadphase and can still be found by queries.
        constexpr int kFree = btBroadphaseProxy::DefaultFilter, kFixed = btBroadphaseProxy::StaticFilter;
        if (description.mass > 0) {
            m_World.addRigidBody(slot.body.get(), kFree, kFree | kFixed);
            m_Free.push_back(slot.body.get());
        } else {
            m_World.addRigidBody(slot.body.get(), kFixed, description.stopsBodies ? kFree : 0);
        }
        WakeAround(*slot.body);
        return id;
    }

    void Move(int id, Vec3 center, Quat rotation) override {
        btRigidBody& body = *m_Slots[id].body;
        // Wakes what rested at the old place, and the second call wakes what is at the new one.
        // The box must be updated between them, because `WakeAround` reads it from the broadphase.
        WakeAround(body);
        body.setCenterOfMassTransform(ToBullet(center, rotation));
        m_World.updateSingleAabb(&body);
        WakeAround(body);
    }

    void Remove(int id) override {
        Slot& slot = m_Slots[id];
        // This has to come before the removal, which destroys the broadphase entry it reads. The
        // body is then dropped from the world and `m_Free` before it is freed, and its shape goes
        // last because the body points to it.
        WakeAround(*slot.body);
        m_World.removeRigidBody(slot.body.get());
        std::erase(m_Free, slot.body.get());
        slot.body.reset();
        slot.shape.reset();
        m_FreeSlots.push_back(id);
    }

    Vec3 Velocity(int id) const override { return FromBullet(m_Slots[id].body->getLinearVelocity()); }

    void SetVelocity(int id, Vec3 velocity) override {
        btRigidBody& body = *m_Slots[id].body;
        body.setLinearVelocity(ToBullet(velocity));
        body.setAngularVelocity({0, 0, 0});
        // A sleeping body is not simulated, so without this the new speed would have no effect.
        body.activate();
    }

    bool IsSleeping(int id) const override { return !m_Slots[id].body->isActive(); }

    void Step(float seconds, std::vector<Motion>& moved) override {
        if (std::ranges::none_of(m_Free, &btRigidBody::isActive))
            return;
        // With 0 substeps Bullet advances once by exactly `seconds`, without splitting or
        // interpolating. A steady step length is up to the caller.
        m_World.stepSimulation(seconds, 0);
        for (btRigidBody* body : m_Free) {
            if (!body->isActive())
                continue;
            // The step moves bodies after their boxes were computed. Refreshing them lets queries
            // made before the next step find each body where it now is.
            m_World.updateSingleAabb(body);
            moved.push_back(
                {ColliderOf(*body), FromBullet(body->getCenterOfMassPosition()), FromBullet(body->getOrientation())});
        }
    }

    void FindIn(const Bounds& bounds, std::vector<Collider*>& found) override {
        VisitIn(ToBullet(bounds.min), ToBullet(bounds.max),
                [&](btCollisionObject& object) { found.push_back(ColliderOf(object)); });
    }

    void FindAlong(Vec3 from, Vec3 to, std::vector<Collider*>& found) override {
        const auto collect = [&](btCollisionObject& object) { found.push_back(ColliderOf(object)); };
        Visitor<btBroadphaseRayCallback, decltype(collect)> visitor(collect);
        const Vec3 direction = Normalized(to - from);
        for (int axis = 0; axis < 3; ++axis) {
            // Bullet expects the caller to fill in these ray fields. An axis the ray does not move
            // along gets a huge number in place of a division by zero: straight down gives an
            // inverse of -1 for y and the huge value for x and z.
            visitor.m_rayDirectionInverse[axis] = direction[axis] == 0 ? BT_LARGE_FLOAT : 1 / direction[axis];
            visitor.m_signs[axis] = direction[axis] < 0;
        }
        // The direction has length 1, so this limit is a plain distance and ends the search at
        // `to`.
        visitor.m_lambda_max = glm::distance(from, to);
        m_Broadphase.rayTest(ToBullet(from), ToBullet(to), visitor);
    }

    float Penetration(int a, int b) override {
        DeepestContact deepest;
        m_World.contactPairTest(m_Slots[a].body.get(), m_Slots[b].body.get(), deepest);
        return deepest.depth;
    }

private:
    struct Slot {
        std::unique_ptr<btCollisionShape> shape;
        std::unique_ptr<btRigidBody> body;
    };

    static std::unique_ptr<btRigidBody> MakeBody(const Body& description, btCollisionShape& shape) {
        btRigidBody::btRigidBodyConstructionInfo info(description.mass, nullptr, &shape);
        // A mass of 0 gives no inertia, which is how Bullet recognizes a body that does not move.
        shape.calculateLocalInertia(description.mass, info.m_localInertia);
        info.m_localInertia *= 3; // reluctant to tip, which keeps tall stacks standing
        // No motion state is passed, so the starting pose comes from here and `Step` reads later
        // poses from the body itself.
        info.m_startWorldTransform = ToBullet(description.shape.center, description.shape.rotation);
        info.m_friction = description.friction;
        info.m_linearDamping = 0.05f;
        info.m_angularDamping = 0.4f;
        info.m_linearSleepingThreshold = 0.12f;
        info.m_angularSleepingThreshold = 0.25f;

        auto body = std::make_unique<btRigidBody>(info);
        body->setUserPointer(description.collider);
        const Vec3 half = description.shape.half;
        const float thinnest = std::min({half.x, half.y, half.z});
        // A body that travels further than this in one step is swept as a small sphere, so that it
        // does not pass through thin things. Half sizes of 0.2, 0.1 and 0.3 give a threshold of
        // 0.1 and a sphere of 0.05.
        body->setCcdMotionThreshold(thinnest);
        body->setCcdSweptSphereRadius(thinnest * 0.5f);
        return body;
    }

    template <class Visit> void VisitIn(const btVector3& min, const btVector3& max, Visit visit) {
        Visitor<btBroadphaseAabbCallback, Visit> visitor(visit);
        // The tree's own box test allocates its stack on every call.
        struct Leaves final : btDbvt::ICollide {
            btBroadphaseAabbCallback* visitor;
            void Process(const btDbvtNode* leaf) override { visitor->process(static_cast<btDbvtProxy*>(leaf->data)); }
        } leaves;
        leaves.visitor = &visitor;
        // The broadphase keeps moving and settled entries in two trees, so both are searched. They
        // share `m_Stack`, so `visit` must not start another box query.
        for (const btDbvt& tree : m_Broadphase.m_sets)
            tree.collideTVNoStackAlloc(tree.m_root, btDbvtVolume::FromMM(min, max), m_Stack, leaves);
    }

    // A sleeping box does not notice by itself that its support has gone.
    void WakeAround(btRigidBody& body) {
        const btBroadphaseProxy& proxy = *body.getBroadphaseHandle();
        // A body with an empty mask supports nothing, so nobody needs waking for it.
        if (proxy.m_collisionFilterMask != 0)
            VisitIn(proxy.m_aabbMin, proxy.m_aabbMax, [](btCollisionObject& object) { object.activate(); });
    }

    btDefaultCollisionConfiguration m_Configuration;
    btCollisionDispatcher m_Dispatcher{&m_Configuration};
    btDbvtBroadphase m_Broadphase;
    btSequentialImpulseConstraintSolver m_Solver;
    // The world keeps pointers to the four members above, so they must be declared before it and
    // outlive it.
    btDiscreteDynamicsWorld m_World{&m_Dispatcher, &m_Broadphase, &m_Solver, &m_Configuration};
    btNodeStack m_Stack;
    std::vector<Slot> m_Slots;
    std::vector<int> m_FreeSlots;
    std::vector<btRigidBody*> m_Free; // the bodies that can move
};

} // namespace

std::unique_ptr<IPhysicsBackend> MakeBulletPhysics() { return std::make_unique<BulletPhysics>(); }

} // namespace tb
