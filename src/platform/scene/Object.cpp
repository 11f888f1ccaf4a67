/*
 * Keeps the scene tree and its poses. Each object stores a local position, rotation and scale; the
 * world matrix and rotation are caches, which setters only mark stale, down through the children,
 * and which are rebuilt from the parent's on the next read. Changes of parent, order or active
 * state go through the sibling list, tell the components concerned, and leave it to World to work
 * out what is active in the hierarchy. Creation and destruction are handed to World as well.
 */
#include "platform/scene/Object.h"

#include "platform/scene/World.h"

#include <fmt/format.h>

namespace tb {
namespace {

// A parent shrunk to nothing must not turn its children's poses into infinities.
Vec3 Divided(Vec3 value, Vec3 by) {
    for (int axis = 0; axis < 3; ++axis)
        value[axis] = by[axis] == 0 ? value[axis] : value[axis] / by[axis];
    return value;
}

} // namespace

Object::Object(std::string name) : m_Name(std::move(name)) {}
Object::~Object() = default;

Object& Object::Create(std::string name, Vec3 position, Quat rotation) {
    Object& object = World::Current().NewObject(std::move(name), nullptr);
    object.m_LocalPosition = position;
    object.m_LocalRotation = rotation;
    return object;
}

Object& Object::AddChild(std::string name, Vec3 localPosition, Quat localRotation) {
    Object& child = World::Current().NewObject(std::move(name), this);
    child.m_LocalPosition = localPosition;
    child.m_LocalRotation = localRotation;
    return child;
}

void Object::Destroy() { World::Current().DestroyLater(*this); }
void Object::DestroyNow() { World::Current().Destroy({this}); }

void Object::KeepAcrossScenes() {
    // The default keepWorldPose applies here, so the object stays where it is when it becomes a
    // root.
    if (m_Parent)
        SetParent(nullptr);
    m_KeptAcrossScenes = true;
}

std::string Object::Path() const {
    int namesakes = 0;
    int index = 0;
    // For siblings Box, Lamp, Box, the second Box finds one namesake before it and two in all, so
    // it is written Box[1]; Lamp has only itself and stays plain.
    for (const Object* sibling : Siblings()) {
        if (sibling == this)
            index = namesakes;
        namesakes += sibling->m_Name == m_Name;
    }
    const std::string name = namesakes > 1 ? fmt::format("{}[{}]", m_Name, index) : m_Name;
    return m_Parent ? m_Parent->Path() + '/' + name : name;
}

void Object::SetActive(bool active) {
    // The exchange yields the old flag, so setting the same state again notifies nobody.
    if (std::exchange(m_ActiveSelf, active) == active)
        return;
    if (m_Parent)
        m_Parent->NotifyHierarchyChanged();
    World::Current().RefreshActive(*this);
}

std::vector<Object*>& Object::Siblings() const { return m_Parent ? m_Parent->m_Children : World::Current().Roots(); }

void Object::SetParent(Ref<Object> parent, bool keepWorldPose) {
    if (m_Destroyed)
        return;
    // IsWithin is true for the object itself too, so this one test rejects both itself and its
    // descendants, before anything has changed.
    if (parent && parent->IsWithin(*this))
        throw std::logic_error("An object cannot become a child of itself: " + Path());
    if (parent.Get() == m_Parent)
        return SetAsLastSibling();

    // Read while the old parent is still in place; after the switch these would be worked out from
    // the new one.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();

    // From the back: stacks and the pool let go of their newest child first.
    std::vector<Object*>& siblings = Siblings();
    // The base of a reverse iterator lies one past the element it refers to, hence the step back
    // by one.
    siblings.erase(std::find(siblings.rbegin(), siblings.rend(), this).base() - 1);
    if (m_Parent)
        m_Parent->NotifyHierarchyChanged();
    m_Parent = parent.Get();
    Siblings().push_back(this);
    if (m_Parent)
        m_Parent->NotifyHierarchyChanged();
    NotifyHierarchyChanged();

    // The local values are still the same but now mean another place, and the setters below mark
    // the pose stale only when a value changes. Without this, the cached matrix could remain that
    // of the old parent.
    MarkMoved();
    if (keepWorldPose) {
        SetPose(position, rotation);
        // World scale 2 under a parent of world scale 4 becomes local scale 0.5. On an axis where
        // the parent's scale is 0, the world value is taken over undivided.
        SetLocalScale(m_Parent ? Divided(scale, m_Parent->WorldScale()) : scale);
    }
    World::Current().RefreshActive(*this);
}

Ref<Object> Object::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (Object* child : m_Children) {
        if (child->m_Name != path.substr(0, slash))
            continue;
        // When several children share a name, one whose subtree lacks the rest of the path is
        // passed over and the next is tried. Without a slash, the substr above compares the whole
        // path.
        if (Ref<Object> found = slash == path.npos ? Ref<Object>(child) : child->Find(path.substr(slash + 1)))
            return found;
    }
    return {};
}

bool Object::IsWithin(const Object& ancestor) const {
    return this == &ancestor || (m_Parent && m_Parent->IsWithin(ancestor));
}

int Object::SiblingIndex() const { return int(std::ranges::find(Siblings(), this) - Siblings().begin()); }

void Object::SetSiblingIndex(int index) {
    std::vector<Object*>& siblings = Siblings();
    if (m_Destroyed)
        return;
    index = std::clamp(index, 0, int(siblings.size()) - 1);
    if (siblings[index] == this)
        return;
    // The index is the final place, counted after the removal: moving A to 2 in A, B, C leaves B,
    // C, and inserting at 2 gives B, C, A.
    std::erase(siblings, this);
    siblings.insert(siblings.begin() + index, this);
    if (m_Parent)
        m_Parent->NotifyHierarchyChanged();
}

void Object::SetAsLastSibling() { SetSiblingIndex(int(Siblings().size()) - 1); }

void Object::NotifyHierarchyChanged() {
    for (const auto& component : m_Components) {
        // A component is told only between its creation and its destruction.
        if (component->m_Created && !component->m_Destroyed)
            component->OnHierarchyChanged();
    }
}

Component& Object::Attach(std::unique_ptr<Component> component) {
    Component& attached = *m_Components.emplace_back(std::move(component));
    attached.m_Owner = this;
    World::Current().OnAttached(attached);
    return attached;
}

void Object::SetLocalPosition(Vec3 position) {
    if (std::exchange(m_LocalPosition, position) != position)
        MarkMoved();
}

void Object::SetLocalRotation(Quat rotation) {
    if (std::exchange(m_LocalRotation, rotation) != rotation)
        MarkMoved();
}

void Object::SetLocalScale(Vec3 scale) {
    if (std::exchange(m_LocalScale, scale) != scale)
        MarkMoved();
}

Quat Object::Rotation() const {
    if (m_PoseStale)
        RefreshPose();
    return m_Rotation;
}

Vec3 Object::WorldScale() const { return m_Parent ? m_Parent->WorldScale() * m_LocalScale : m_LocalScale; }

void Object::SetPosition(Vec3 position) { SetLocalPosition(m_Parent ? m_Parent->ToLocal(position) : position); }

void Object::SetRotation(Quat rotation) {
    // Repeated turns let the length drift; a unit rotation is kept bit for bit, so that saved poses come back exactly.
    const Quat local = m_Parent ? glm::conjugate(m_Parent->Rotation()) * rotation : rotation;
    SetLocalRotation(std::abs(glm::dot(local, local) - 1) < 1e-5f ? local : glm::normalize(local));
}

void Object::SetPose(Vec3 position, Quat rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

void Object::LookAt(Vec3 point) { SetRotation(LookRotation(point - Position())); }

Vec3 Object::ToLocal(Vec3 worldPoint) const {
    // Undoes the transforms from the root downwards: the ancestors' first, then this object's
    // translation, rotation and scale, the reverse of the order in which they are applied.
    const Vec3 inParent = m_Parent ? m_Parent->ToLocal(worldPoint) : worldPoint;
    return Divided(glm::conjugate(m_LocalRotation) * (inParent - m_LocalPosition), m_LocalScale);
}

void Object::RefreshPose() const {
    const glm::mat3 turn = glm::mat3_cast(m_LocalRotation);
    if (m_Parent) {
        // Matrix() refreshes the parent first, so its m_Rotation can be read directly below. It
        // also means that a fresh object has only fresh ancestors, the rule that lets MarkMoved
        // stop at a stale one.
        const Mat4& above = m_Parent->Matrix();
        for (int axis = 0; axis < 3; ++axis) {
            const Vec3 local = turn[axis] * m_LocalScale[axis];
            m_Matrix[axis] = above[0] * local.x + above[1] * local.y + above[2] * local.z;
        }
        m_Matrix[3] = above * Vec4(m_LocalPosition, 1);
        m_Rotation = m_Parent->m_Rotation * m_LocalRotation;
    } else {
        for (int axis = 0; axis < 3; ++axis)
            m_Matrix[axis] = Vec4(turn[axis] * m_LocalScale[axis], 0);
        m_Matrix[3] = Vec4(m_LocalPosition, 1);
        m_Rotation = m_LocalRotation;
    }
    m_PoseStale = false;
}

// Everything below a stale object is stale too, so there is no need to go on from one.
void Object::MarkMoved() {
    if (std::exchange(m_PoseStale, true))
        return;
    if (m_HasPoseWatchers) {
        for (const auto& component : m_Components) {
            if (component->m_WatchesPose)
                component->OnMoved();
        }
    }
    for (Object* child : m_Children)
        child->MarkMoved();
}

} // namespace tb
