/*
 * Listens to the activity and the mediation plug-in, and on each change throws the affected copies
 * away and builds new ones from the current state. Nothing is updated in place, so a view needs no
 * code for changes. State that must outlast a change belongs in the plug-ins.
 */
#include "desktop/phone/overlay/phone_overlay.h"

#include "desktop/phone/activity_plugin.h"
#include "desktop/phone/mediation_plugin.h"
#include "desktop/phone/overlay/ad_view.h"
#include "desktop/phone/overlay/dialog_view.h"
#include "engine/assets/assets.h"
#include "engine/reflect/type_registry.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"

namespace desktop {
namespace {

using engine::SceneObject;

constexpr float kCanvasUnitsPerPixel = 3.0f;

/// Removes `shown`, and if one is wanted puts a fresh copy of the template in its place.
bool Renew(engine::Ref<SceneObject>& shown, bool isWanted, const std::string& name) {
    // Clears the reference first, so it stays null when no new copy is wanted.
    if (const auto old = std::exchange(shown, nullptr)) {
        old->SetActive(false);
        old->Destroy();
    }
    if (isWanted) {
        shown =
            engine::Scene::Copy(engine::Assets::Load<engine::Template>("templates/phone/" + name + ".json")->Root());
        // The phone's drawings must outlive a change of the game's scene.
        shown->KeepAcrossScenes();
    }
    return isWanted;
}

// A banner of 320 by 50 becomes 960 by 150 canvas units. At the bottom its inwards is {0, 1},
// which shifts it up by 75, half its height.
void Place(engine::RectTransform& strip, const BannerLayout& layout) {
    const engine::Vector2 size = layout.size * kCanvasUnitsPerPixel;
    strip.SetAnchor(layout.anchor);
    strip.SetSize(size);
    strip.SetAnchoredPosition(layout.inwards * size / 2.0f);
}

}  // namespace

PhoneOverlay::PhoneOverlay(ActivityPlugin& activity, MediationPlugin& mediation)
    : _activity(activity), _mediation(mediation) {
    // The view types have to be registered before a change can load the templates that use them.
    engine::TypeRegistry::Add<DialogView, AdView>();
    activity.OnChanged.Subscribe(this, &PhoneOverlay::ShowActivity);
    mediation.OnChanged.Subscribe(this, &PhoneOverlay::ShowAds);
}

void PhoneOverlay::ShowActivity() {
    if (Renew(_dialog, _activity.OpenDialog() != nullptr, "dialog")) {
        _dialog->Require<DialogView>().Show(_activity);
    }
    if (Renew(_toast, !_activity.Toast().empty(), "toast")) {
        _toast->GetAllBelow<engine::Text>().at(0)->SetText(_activity.Toast());
    }
}

// Any ad change renews both the ad and the banner. A countdown survives this because the plug-in
// keeps the time.
void PhoneOverlay::ShowAds() {
    if (Renew(_ad, _mediation.FullScreenAd().has_value(), "ad")) {
        _ad->Require<AdView>().Show(_mediation);
    }
    if (Renew(_banner, _mediation.Banner().has_value(), "banner")) {
        SceneObject& strip = _banner->Child(0);
        Place(strip.Require<engine::RectTransform>(), *_mediation.Banner());
        strip.Require<engine::EventTrigger>().pointerDown.Subscribe(this, [this] { _mediation.Click(AdKind::Banner); });
    }
}

}  // namespace desktop
