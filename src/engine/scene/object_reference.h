#pragma once

#include <string_view>
#include <vector>

#include "engine/assets/data_node.h"
#include "engine/scene/scene_object.h"

namespace engine {

/// The objects that a path leads to from `start`. A step is a child's name, with an optional `*` at its end that
/// matches any rest; "." or ".."; or "#Name" for every descendant of that name.
std::vector<SceneObject*> MatchObjects(SceneObject& start, std::string_view pattern);

/// Reads the references in the fields of one object's components.
class ObjectReferenceResolver final : public ReferenceResolver {
public:
    ObjectReferenceResolver(SceneObject& holder, SceneObject& fileRoot) : _holder(holder), _fileRoot(fileRoot) {}

    Object* Resolve(std::string_view reference, const Type& wanted) const override;

private:
    std::vector<SceneObject*> Candidates(std::string_view reference) const;

    SceneObject& _holder;
    SceneObject& _fileRoot;
};

}  // namespace engine
