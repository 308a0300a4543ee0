#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

/// A call that a file wires up, such as a button's: "#Screens:UIManager.StartButtonPressed", or with a whole number
/// as its argument, "..:RateUsPopupController.StarPressed(3)". The method is one that its type describes.
class Binding {
public:
    static void Describe(TypeBuilder<Binding>& type);

    /// Does nothing once the target is gone.
    void Invoke() const;

private:
    void Read(const DataNode& node);

    Ref<Component> _target;
    std::string _method;
    int _argument = 0;
};

void InvokeAll(const std::vector<Binding>& bindings);

}  // namespace engine
