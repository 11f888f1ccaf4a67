#pragma once

#include "platform/scene/Component.h"

namespace tb {

/// While one exists, added components wait; when the outermost ends they are all created, then all enabled. Scenes and
/// templates are built inside one. Use it to wire fields before `OnCreate` when building at run time.
class BuildScope {
public:
    BuildScope();
    BuildScope(const BuildScope&) = delete;
    ~BuildScope();
};

/// A recipe for an object tree: a name and a builder function. Copies of one template are the same template.
class Template {
public:
    using Builder = std::function<void(Object& root)>;

    Template() = default;
    Template(std::string name, Builder builder);

    explicit operator bool() const { return m_Recipe != nullptr; }
    bool operator==(const Template&) const = default;
    const std::string& Name() const;

    /// A new copy, at the local pose that the builder gives it.
    Object& Instantiate(Ref<Object> parent = {}) const;
    /// A new copy at a world pose, which it has before its components are created.
    Object& Instantiate(Vec3 position, Quat rotation, Ref<Object> parent = {}) const;

    /// A copy outside the scene whose components are never created, for reading authored values.
    const Object& Sample() const;
    template <class T> Ref<T> Sample() const { return Sample().Get<T>(); }

private:
    friend class Pool;
    struct Recipe;

    const Recipe& Checked() const;

    std::shared_ptr<Recipe> m_Recipe;
};

/// Templates that are loaded by a path, such as "UI/Popups/ConfirmBox".
namespace Resources {
void Register(std::string path, Template resource);
/// Empty when nothing is registered there.
Template Load(std::string_view path);
} // namespace Resources

} // namespace tb
