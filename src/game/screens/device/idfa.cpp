/*
 * Requests the advertising identifier, at start and on focus, and raises OnIDFAChanged only for a
 * new value.
 */
#include "game/screens/device/idfa.h"

#include "engine/platform/device.h"

namespace game {
namespace {

constexpr double kSecondsBetweenRequests = 3.0;

}  // namespace

void IDFA::SetValue(const std::string& value) {
    // An unset value differs from any string, so the first answer raises the event even when it is
    // empty.
    if (std::exchange(_idfa, value) != value) {
        OnIDFAChanged.Raise(value);
    }
}

void IDFA::FetchIDFA() {
    if (engine::Time::Now() - timestamp <= kSecondsBetweenRequests) {
        return;
    }
    // Stamped at the request, so a slow answer does not hold up the next one.
    timestamp = engine::Time::Now();
    engine::Device::RequestAdvertisingIdentifier(
        engine::WhileAlive(this, [this](const auto& answer) { SetValue(answer.isTrackingEnabled ? answer.id : ""); }));
}

void IDFA::OnFocus(bool hasFocus) {
    if (hasFocus) {
        FetchIDFA();
    }
}

}  // namespace game
