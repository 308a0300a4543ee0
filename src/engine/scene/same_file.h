#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace engine {

/// Every `T` of the scene or template that `component` was read with. For checks that compare the data of two
/// components, which run before either is part of the current scene.
template <class T>
std::vector<T*> AllInSameFile(const Component& component) {
    const SceneObject* top = &component.Owner();
    while (top->Parent() != nullptr) {
        top = top->Parent();
    }
    return top->GetAllBelow<T>();
}

}  // namespace engine
