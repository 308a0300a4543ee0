/*
 * Subscribes the buttons to the mediation plug-in once, in Show, and then reads the remaining time
 * from it on every frame, keeping no clock of its own.
 */
#include "desktop/phone/overlay/ad_view.h"

#include <cmath>

#include <fmt/format.h>

#include "desktop/phone/mediation_plugin.h"
#include "engine/scene/scene_object.h"

namespace desktop {

void AdView::Describe(engine::TypeBuilder<AdView>& type) {
    type.Field("_card", &AdView::_card).Required();
    type.Field("_close", &AdView::_close).Required();
    type.Field("_countdown", &AdView::_countdown).Required();
    type.Field("_countdownText", &AdView::_countdownText).Required();
}

void AdView::Show(MediationPlugin& mediation) {
    _mediation = mediation;
    // A full-screen ad must be showing, or there is no value to read.
    const AdKind kind = *mediation.FullScreenAd();
    _card->clicked.Subscribe(&mediation, [&mediation, kind] { mediation.Click(kind); });
    _close->clicked.Subscribe(&mediation, &MediationPlugin::CloseFullScreenAd);
    _countdown->SetActive(kind == AdKind::Video);
    // Sets the text at once, so that the template's own is not seen first.
    OnFrame();
}

void AdView::OnFrame() {
    // Rounding up makes 2.1 seconds read as 3, and the reward text appears only when nothing is
    // left.
    const double secondsLeft = std::ceil(_mediation->SecondsLeft());
    _countdownText->SetText(secondsLeft > 0.0 ? fmt::format("Reward in {}", secondsLeft) : "Reward earned!");
}

}  // namespace desktop
