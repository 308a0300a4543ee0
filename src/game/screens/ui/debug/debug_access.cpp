/*
 * Opens a panel on request, but only in development builds: in any other, the object switches
 * itself off and destroys itself as soon as it is created.
 */
#include "game/screens/ui/debug/debug_access.h"

#include "engine/application/application.h"
#include "engine/scene/scene_object.h"

namespace game {

void DebugAccess::Describe(engine::TypeBuilder<DebugAccess>& type) {
    type.Field("_panel", &DebugAccess::_panel).Required();
    type.Method("OpenPanel", &DebugAccess::OpenPanel);
}

void DebugAccess::OnCreated() {
    if (!engine::Application::IsDevelopmentBuild()) {
        Owner().SetActive(false);
        Owner().Destroy();
    }
}

void DebugAccess::OpenPanel() {
    _panel->SetActive(true);
}

}  // namespace game
