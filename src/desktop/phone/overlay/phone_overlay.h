#pragma once

#include "engine/core/ref.h"

namespace engine {
class SceneObject;
}

namespace desktop {

class ActivityPlugin;
class MediationPlugin;

/// Keeps what the phone draws above the game in step with its plug-ins: dialogs, toasts, ads and the banner, each a
/// copy of a template in templates/phone/. The plug-ins hold the state, and work without it.
class PhoneOverlay final : public engine::Object {
public:
    PhoneOverlay(ActivityPlugin& activity, MediationPlugin& mediation);

private:
    void ShowActivity();
    void ShowAds();

    ActivityPlugin& _activity;
    MediationPlugin& _mediation;
    engine::Ref<engine::SceneObject> _dialog;
    engine::Ref<engine::SceneObject> _toast;
    engine::Ref<engine::SceneObject> _ad;
    engine::Ref<engine::SceneObject> _banner;
};

}  // namespace desktop
