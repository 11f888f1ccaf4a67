#pragma once

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/motion/Tween.h"
#include "platform/scene/Layers.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tb {

class Component;

enum class Inactive { Skip, Include };

/// A node of the scene tree: a name, a pose, children and components. The scene owns it; hold it by `Ref<Object>`.
class Object final : public Referable {
public:
    explicit Object(std::string name);
    ~Object() override;

    /// A new root of the current scene.
    static Object& Create(std::string name, Vec3 position = {}, Quat rotation = {});
    Object& AddChild(std::string name, Vec3 localPosition = {}, Quat localRotation = {});
    /// At the end of the frame, with its children.
    void Destroy();
    void DestroyNow();
    /// Makes it a root that survives scene loads.
    void KeepAcrossScenes();

    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    /// Its names from the root, joined by "/", with "[n]" (from 0) on a name that a sibling shares.
    std::string Path() const;
    const std::string& Tag() const { return m_Tag; }
    void SetTag(std::string tag) { m_Tag = std::move(tag); }
    tb::Layer Layer() const { return m_Layer; }
    void SetLayer(tb::Layer layer) { m_Layer = layer; }

    bool ActiveSelf() const { return m_ActiveSelf; }
    bool ActiveInHierarchy() const { return m_ActiveInHierarchy; }
    void SetActive(bool active);

    // Hierarchy
    Ref<Object> Parent() const { return m_Parent; }
    /// Keeps the world pose unless told not to; the object becomes the last child. Null makes it a root.
    void SetParent(Ref<Object> parent, bool keepWorldPose = true);
    /// Copy the list before a loop that reparents, adds or despawns.
    const std::vector<Object*>& Children() const { return m_Children; }
    /// By a path of names below this object.
    Ref<Object> Find(std::string_view path) const;
    /// True for the object itself too.
    bool IsWithin(const Object& ancestor) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();

    // Components. `T` may be a base class or an interface.
    /// Inside a builder or a `BuildScope` the component is created when that ends; elsewhere, at once.
    template <class T, class... Args> T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return m_Components; }
    template <class T> Ref<T> Get() const;
    /// The nearest, starting with this object.
    template <class T> Ref<T> GetInParents() const;
    template <class T> Ref<T> GetInChildren(Inactive inactive = Inactive::Skip) const;
    template <class T> std::vector<Ref<T>> GetAll() const;
    /// Depth first, starting with this object.
    template <class T> std::vector<Ref<T>> GetAllInChildren(Inactive inactive = Inactive::Skip) const;

    // Pose
    Vec3 LocalPosition() const { return m_LocalPosition; }
    Quat LocalRotation() const { return m_LocalRotation; }
    Vec3 LocalEuler() const { return ToEuler(m_LocalRotation); }
    Vec3 LocalScale() const { return m_LocalScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(Euler(degrees)); }
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

    Vec3 Position() const { return Matrix()[3]; }
    Quat Rotation() const;
    Vec3 EulerAngles() const { return ToEuler(Rotation()); }
    /// The product of the scales up to the root.
    Vec3 WorldScale() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetPose(Vec3 position, Quat rotation);
    void LookAt(Vec3 point);

    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 ToWorld(Vec3 localPoint) const { return Matrix() * Vec4(localPoint, 1); }
    Vec3 ToLocal(Vec3 worldPoint) const;
    /// From local to world space.
    const Mat4& Matrix() const {
        if (m_PoseStale)
            RefreshPose();
        return m_Matrix;
    }

    // Tweens of the pose, owned by this object. Each reads its starting value when it starts.
    Tween TweenPosition(Vec3 to, float duration);
    Tween TweenLocalPosition(Vec3 to, float duration);
    Tween TweenLocalX(float to, float duration);
    Tween TweenLocalY(float to, float duration);
    Tween TweenLocalZ(float to, float duration);
    Tween TweenRotation(Quat to, float duration);
    Tween TweenLocalRotation(Quat to, float duration);
    Tween TweenLocalEuler(Vec3 degrees, float duration) { return TweenLocalRotation(Euler(degrees), duration); }
    Tween TweenScale(Vec3 to, float duration);
    Tween TweenScale(float to, float duration) { return TweenScale(Vec3(to), duration); }
    Tween TweenJump(Vec3 to, float height, int jumps, float duration);
    Tween TweenLocalJump(Vec3 to, float height, int jumps, float duration);
    /// Swings about the present scale, dying away, and ends on it.
    Tween TweenPunchScale(Vec3 punch, float duration, int swings = 4);
    /// A smooth curve from where it is through the world points.
    Tween TweenPath(std::vector<Vec3> points, float duration);
    /// Ends the tweens that this object owns, without completing them. Delayed calls go on.
    void KillTweens();

private:
    friend class Component;
    friend class World;
    friend class TweenRunner;

    Component& Attach(std::unique_ptr<Component> component);
    void RefreshPose() const;
    void MarkMoved();
    void NotifyHierarchyChanged();
    std::vector<Object*>& Siblings() const;
    template <class T> void Collect(std::vector<Ref<T>>& found) const;
    template <class T> void CollectInChildren(std::vector<Ref<T>>& found, Inactive inactive) const;

    Vec3 m_LocalPosition;
    Quat m_LocalRotation;
    Vec3 m_LocalScale{1};
    mutable Mat4 m_Matrix;
    mutable Quat m_Rotation;
    mutable bool m_PoseStale = true;
    bool m_HasPoseWatchers = false;
    bool m_ActiveSelf = true;
    bool m_ActiveInHierarchy = true;
    bool m_KeptAcrossScenes = false;
    bool m_Destroyed = false;
    tb::Layer m_Layer = tb::Layer::Default;
    int m_TweenCount = 0;
    std::size_t m_StoreIndex = 0;
    Object* m_Parent = nullptr;
    std::vector<Object*> m_Children;
    std::vector<std::unique_ptr<Component>> m_Components;
    std::string m_Name;
    std::string m_Tag = "Untagged";
};

template <class T> Ref<T> Object::Get() const {
    for (const auto& component : m_Components) {
        if (T* match = dynamic_cast<T*>(component.get()))
            return match;
    }
    return {};
}

template <class T> Ref<T> Object::GetInParents() const {
    for (const Object* object = this; object; object = object->m_Parent) {
        if (Ref<T> match = object->Get<T>())
            return match;
    }
    return {};
}

template <class T> Ref<T> Object::GetInChildren(Inactive inactive) const {
    if (Ref<T> match = Get<T>())
        return match;
    for (const Object* child : m_Children) {
        if (!child->m_ActiveSelf && inactive == Inactive::Skip)
            continue;
        if (Ref<T> match = child->GetInChildren<T>(inactive))
            return match;
    }
    return {};
}

template <class T> std::vector<Ref<T>> Object::GetAll() const {
    std::vector<Ref<T>> found;
    Collect(found);
    return found;
}

template <class T> std::vector<Ref<T>> Object::GetAllInChildren(Inactive inactive) const {
    std::vector<Ref<T>> found;
    CollectInChildren(found, inactive);
    return found;
}

template <class T> void Object::Collect(std::vector<Ref<T>>& found) const {
    for (const auto& component : m_Components) {
        if (T* match = dynamic_cast<T*>(component.get()))
            found.push_back(match);
    }
}

template <class T> void Object::CollectInChildren(std::vector<Ref<T>>& found, Inactive inactive) const {
    Collect(found);
    for (const Object* child : m_Children) {
        if (child->m_ActiveSelf || inactive == Inactive::Include)
            child->CollectInChildren(found, inactive);
    }
}

} // namespace tb
