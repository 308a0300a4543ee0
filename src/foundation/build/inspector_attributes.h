#pragma once

#include <any>
#include <string>
#include <vector>

#include "engine/reflect/type_builder.h"

// Marks that tell a settings editor how to show a field: `type.Field("scene",
// &Menu::scene).Mark(SceneNameAttribute())`.
namespace foundation {

enum class ButtonMode { AlwaysEnabled, EnabledInPlayMode, DisabledInPlayMode };

struct ButtonAttribute {
    ButtonMode mode = ButtonMode::AlwaysEnabled;
};

/// A list that is indexed by an enumeration.
struct EnumArrayAttribute {
    std::string PropertyName;
    const engine::Type* EnumType = nullptr;
};

/// A text that is chosen from a list.
class EnumAttribute {
public:
    explicit EnumAttribute(std::vector<std::string> list) : listForEnum(std::move(list)) {}
    /// Of texts and numbers.
    explicit EnumAttribute(const std::vector<std::any>& list);
    /// The list is what that static method gives, or without one the class's constants.
    explicit EnumAttribute(const engine::Type& sourceClass, std::string sourceMethod = {})
        : listSourceClass(&sourceClass), listSourceMethod(std::move(sourceMethod)) {}

    std::vector<std::string> ListForEnum() const;

private:
    std::vector<std::string> listForEnum;
    const engine::Type* listSourceClass = nullptr;
    std::string listSourceMethod;
};

struct EnumFlagsAttribute {};
struct OverrideAttribute {};
struct SceneNameAttribute {};
struct VectorCompactAttribute {};

/// Names the property to assign when the field changes.
struct PropertyValueAttribute {
    std::string propertyName;
};

struct SortingLayerAttribute {
    std::string propertyName;
};

/// The path of something that can be loaded.
struct ResourceLinkAttribute {
    const engine::Type* resourceType = &engine::TypeOf<engine::Object>();
};

}  // namespace foundation
