/*
 * Turns the text of a reference into the one object that a field wants. `Resolve` gathers
 * candidates, either the root of a template file or what `MatchObjects` reaches by walking the
 * tree a step at a time. It insists on exactly one, and then picks the object itself, its
 * transform or a fitting component.
 */
#include "engine/scene/object_reference.h"

#include <fmt/format.h>

#include "engine/assets/assets.h"
#include "engine/scene/template.h"

namespace engine {
namespace {

bool NameMatches(const SceneObject& object, std::string_view name) {
    // "Door*" matches "Door" as well as "Door2", and "*" alone matches every name.
    return name.ends_with('*') ? object.Name().starts_with(name.substr(0, name.size() - 1)) : object.Name() == name;
}

void CollectNamed(const SceneObject& parent, std::string_view name, bool atAnyDepth, std::vector<SceneObject*>& found) {
    for (const auto& child : parent.Children()) {
        if (NameMatches(*child, name)) {
            found.push_back(child.get());
        }
        // The search goes on below a match too, so nested objects of the same name are all found,
        // outer ones first.
        if (atAnyDepth) {
            CollectNamed(*child, name, true, found);
        }
    }
}

std::vector<SceneObject*> TakeStep(SceneObject& from, std::string_view step) {
    // An empty step stays where it is, which lets "/Body/Arm" be walked as "", "Body", "Arm".
    if (step.empty() || step == ".") {
        return {&from};
    }
    std::vector<SceneObject*> found;
    if (step != "..") {
        const bool atAnyDepth = step.starts_with('#');
        CollectNamed(from, step.substr(atAnyDepth ? 1 : 0), atAnyDepth, found);
    } else if (from.Parent() != nullptr) {
        found.push_back(from.Parent());
    }
    return found;
}

Object* PartOf(SceneObject& object, const Type& wanted) {
    if (&wanted == &TypeOf<SceneObject>()) {
        return &object;
    }
    if (&wanted == &TypeOf<Transform>()) {
        return &object.GetTransform();
    }
    for (const auto& component : object.Components()) {
        // The first component that converts to the wanted type is taken, in the order of the
        // object's list.
        if (wanted.fromObject != nullptr && wanted.fromObject(component.get()) != nullptr) {
            return component.get();
        }
    }
    return nullptr;
}

}  // namespace

std::vector<SceneObject*> MatchObjects(SceneObject& start, std::string_view pattern) {
    const std::size_t slash = pattern.find('/');
    std::vector<SceneObject*> reached = TakeStep(start, pattern.substr(0, slash));
    if (slash == std::string_view::npos) {
        return reached;
    }
    std::vector<SceneObject*> matches;
    for (SceneObject* object : reached) {
        // The rest of the pattern is walked from each object reached, so one that several ways
        // lead to is listed once for each.
        const std::vector<SceneObject*> below = MatchObjects(*object, pattern.substr(slash + 1));
        matches.insert(matches.end(), below.begin(), below.end());
    }
    return matches;
}

Object* ObjectReferenceResolver::Resolve(std::string_view reference, const Type& wanted) const {
    const std::vector<SceneObject*> candidates = Candidates(reference);
    if (candidates.size() != 1) {
        throw DataError(
            fmt::format("\"{}\" leads to {}", reference, candidates.empty() ? "nothing" : "several objects"));
    }
    Object* part = PartOf(*candidates.front(), wanted);
    if (part == nullptr) {
        throw DataError(fmt::format("\"{}\" has no {}", reference, wanted.name));
    }
    return part;
}

std::vector<SceneObject*> ObjectReferenceResolver::Candidates(std::string_view reference) const {
    if (reference.ends_with(".json")) {
        const std::string path(reference);
        // A file that does not exist yields no candidate, and `Resolve` then reports that the
        // reference leads to nothing.
        return Assets::Exists(path) ? std::vector{&Assets::Load<Template>(path)->Root()} : std::vector<SceneObject*>{};
    }
    if (!reference.starts_with('#')) {
        return MatchObjects(reference.starts_with('/') ? _fileRoot : _holder, reference);
    }
    // The search widens from the holder outwards, so the nearest object of a name hides the others.
    for (SceneObject* scope = &_holder; scope != nullptr; scope = scope->Parent()) {
        // A scope is searched below itself only, so the holder can be found by name once its
        // parent is the scope. The first scope with a match ends the search, even if it has
        // several.
        if (std::vector<SceneObject*> found = MatchObjects(*scope, reference); !found.empty()) {
            return found;
        }
    }
    return {};
}

}  // namespace engine
