/*
 * Builds object trees from shared recipes and keeps the table of templates registered by path.
 * Building happens inside a `BuildScope`, so a tree is complete before its components are created.
 */
#include "platform/scene/Template.h"

#include "platform/core/RunLocal.h"
#include "platform/scene/TemplateRecipe.h"
#include "platform/scene/World.h"

#include <map>

namespace tb {
namespace {

struct ResourceTable : std::map<std::string, Template, std::less<>> {};

} // namespace

BuildScope::BuildScope() { World::Current().BeginBuild(); }
// Leaving through an exception counts as failure, and the outermost scope then drops the waiting
// components.
BuildScope::~BuildScope() { World::Current().EndBuild(std::uncaught_exceptions() == 0); }

Template::Template(std::string name, Builder builder)
    : m_Recipe(std::make_shared<Recipe>(std::move(name), std::move(builder))) {}

const Template::Recipe& Template::Checked() const {
    if (!m_Recipe)
        throw std::logic_error("Used an empty template");
    return *m_Recipe;
}

const std::string& Template::Name() const { return Checked().name; }

Object& Template::Instantiate(Ref<Object> parent) const {
    // The scope ends after the builder has run; `Name()` has already thrown if the template is
    // empty.
    const BuildScope scope;
    Object& root = World::Current().NewObject(Name(), parent.Get());
    m_Recipe->builder(root);
    return root;
}

Object& Template::Instantiate(Vec3 position, Quat rotation, Ref<Object> parent) const {
    // This outer scope keeps the inner `Instantiate` from creating components before the pose is
    // set.
    const BuildScope scope;
    Object& root = Instantiate(parent);
    root.SetPose(position, rotation);
    return root;
}

const Object& Template::Sample() const {
    // Unloading a scene empties limbo and so this reference; the next call builds a new sample.
    if (!Checked().sample)
        m_Recipe->sample = Instantiate(World::Current().Limbo());
    return *m_Recipe->sample;
}

void Resources::Register(std::string path, Template resource) {
    RunLocal<ResourceTable>()[std::move(path)] = std::move(resource);
}

Template Resources::Load(std::string_view path) {
    const ResourceTable& table = RunLocal<ResourceTable>();
    const auto found = table.find(path);
    return found == table.end() ? Template() : found->second;
}

} // namespace tb
