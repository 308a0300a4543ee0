/*
 * Reads a template file into a tree of objects in three passes. The first walks the JSON, builds
 * objects and components, and lists the fields to be read; the second reads those fields in list
 * order; the third verifies the components. A nested template is read straight into the object
 * that names it, beneath what the outer file sets. The stack of open files gives the root that
 * references are resolved against, and shows when a template contains itself.
 */
#include "engine/scene/template.h"

#include <algorithm>
#include <filesystem>

#include <fmt/format.h>

#include "engine/assets/assets.h"
#include "engine/reflect/type_registry.h"
#include "engine/render/model.h"
#include "engine/scene/object_reference.h"

namespace engine {
namespace {

/// Builds all objects and components first and reads their fields afterwards, so that references may point anywhere.
class TemplateReader {
public:
    std::unique_ptr<SceneObject> Read(const std::string& path) {
        auto root = std::make_unique<SceneObject>(std::filesystem::path(path).stem().string());
        ApplyFile(path, *root);
        // A component can be listed twice, first by a nested template and then by the file around
        // it. List order lets the outer file win: a field that is 1 in the template and 2 in an
        // edit ends as 2.
        for (const PendingFields& pending : _pending) {
            const ObjectReferenceResolver resolver(pending.component->Owner(), *pending.fileRoot);
            pending.node.With(resolver).ReadFields(pending.component->GetType(), pending.Record(), {"enabled"});
        }
        // Waits for all fields, as a value that a template leaves out may come from the file
        // around it.
        for (const PendingFields& pending : _pending) {
            pending.node.Verify(pending.component->GetType(), pending.Record());
        }
        return root;
    }

private:
    struct PendingFields {
        void* Record() const { return component->GetType().fromObject(component); }

        Component* component;
        SceneObject* fileRoot;
        DataNode node;
    };

    struct OpenFile {
        std::string path;
        SceneObject* root;
    };

    void ApplyFile(const std::string& path, SceneObject& object) {
        _openFiles.push_back({path, &object});
        Apply(Assets::ReadJson(path), object);
        _openFiles.pop_back();
    }

    void Apply(const DataNode& unplaced, SceneObject& object) {
        const DataNode node = &object == _openFiles.back().root ? unplaced : unplaced.At(object.Path());
        node.AllowOnly({"name", "template", "model", "active", "tag", "layer", "position", "rotation", "scale",
                        "components", "children", "edit"});
        // The order is one of precedence: template and model come first, so that the object's own
        // properties and components override them, and edits come last, when the children that
        // they name exist.
        if (const auto nested = node.Find("template")) {
            ApplyTemplate(*nested, object);
        }
        if (const auto model = node.Or<std::shared_ptr<Model>>("model", nullptr)) {
            model->ExpandInto(object);
        }
        ApplyProperties(node, object);
        if (const auto components = node.Find("components")) {
            for (const auto& [typeName, fields] : components->Members()) {
                ApplyComponents(typeName, fields, object);
            }
        }
        if (const auto children = node.Find("children")) {
            for (const DataNode& child : children->Elements()) {
                Apply(child, object.AddChild(child["name"].As<std::string>()));
            }
        }
        if (const auto edits = node.Find("edit")) {
            for (const auto& [pattern, edit] : edits->Members()) {
                ApplyEdit(pattern, edit, object);
            }
        }
    }

    void ApplyTemplate(const DataNode& node, SceneObject& object) {
        const auto path = node.As<std::string>();
        if (!Assets::Exists(path)) {
            node.Fail(fmt::format("there is no file \"{}\"", path));
        }
        // Only files still open count. One template may be used twice side by side, but a.json
        // within b.json within a.json fails.
        if (std::ranges::find(_openFiles, path, &OpenFile::path) != _openFiles.end()) {
            node.Fail("the template contains itself");
        }
        // The file's root may have a `name` of its own, which would otherwise replace the one this
        // object was given.
        std::string name = object.Name();
        ApplyFile(path, object);
        object.SetName(std::move(name));
    }

    static void ApplyProperties(const DataNode& node, SceneObject& object) {
        Transform& transform = object.GetTransform();
        // Only the keys present are applied, so what a template set stays where the outer node is
        // silent.
        for (const auto& [key, value] : node.Members()) {
            if (key == "name") {
                object.SetName(value.As<std::string>());
            } else if (key == "active") {
                object.SetActive(value.As<bool>());
            } else if (key == "tag") {
                object.SetTag(value.As<std::string>());
            } else if (key == "layer") {
                object.SetLayer(value.As<Layer>());
            } else if (key == "position") {
                transform.SetLocalPosition(value.As<Vector3>());
            } else if (key == "rotation") {
                transform.SetLocalRotation(value.As<Quaternion>());
            } else if (key == "scale") {
                transform.SetLocalScale(value.As<Vector3>());
            }
        }
    }

    /// The n-th entry of a type sets fields of the object's n-th component of that type, which is added if need be.
    void ApplyComponents(const std::string& typeName, const DataNode& node, SceneObject& object) {
        const Type* type = TypeRegistry::Find(typeName);
        if (type == nullptr) {
            node.Fail("unknown component");
        }
        // Moves only forward. With components A, B, A, two entries for A take indices 0 and 2, and
        // a third finds none left and adds one. The type must match exactly; a derived class does
        // not count.
        std::size_t next = 0;
        for (const DataNode& fields : node.IsArray() ? node.Elements() : std::vector{node}) {
            const auto& components = object.Components();
            while (next < components.size() && &components[next]->GetType() != type) {
                ++next;
            }
            Component& component = next < components.size() ? *components[next] : AddComponent(*type, fields, object);
            ++next;
            if (const auto enabled = fields.Find("enabled")) {
                component.SetEnabled(enabled->As<bool>());
            }
            // The pointer outlives growth of the list, as the object holds components by
            // `unique_ptr`. The root is that of the file being read, so an outer file's edit keeps
            // the outer root even on a nested template's component.
            _pending.push_back({&component, _openFiles.back().root, fields});
        }
    }

    static Component& AddComponent(const Type& type, const DataNode& node, SceneObject& object) {
        try {
            return object.Add(type);
        } catch (const ArgumentError& error) {
            node.Fail(error.what());
        }
    }

    void ApplyEdit(const std::string& pattern, const DataNode& edit, SceneObject& object) {
        // Targets are collected before the first is changed, so children that the edit adds do not
        // become targets too.
        const std::vector<SceneObject*> targets = MatchObjects(object, pattern);
        if (targets.empty()) {
            edit.Fail("there is no such object");
        }
        for (SceneObject* target : targets) {
            Apply(edit, *target);
        }
    }

    std::vector<OpenFile> _openFiles;
    std::vector<PendingFields> _pending;
};

}  // namespace

void Template::Describe(TypeBuilder<Template>& type) {
    // A reader serves a single load, as its pending list is not cleared.
    type.LoadWith([](const std::string& path) { return std::make_shared<Template>(TemplateReader().Read(path)); });
}

}  // namespace engine
