#pragma once

#include <memory>

#include "engine/scene/scene_object.h"

namespace engine {

/// A scene or template file as an asset: a tree of objects that is wired but never runs, there to be copied.
/// The format is described in docs/scenes.md.
class Template {
public:
    static void Describe(TypeBuilder<Template>& type);

    explicit Template(std::unique_ptr<SceneObject> root) : _root(std::move(root)) {}
    Template(const Template&) = delete;

    SceneObject& Root() const { return *_root; }

private:
    std::unique_ptr<SceneObject> _root;
};

}  // namespace engine
