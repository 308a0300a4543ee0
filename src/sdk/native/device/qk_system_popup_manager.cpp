/*
 * Guards the popup calls and keeps the click callbacks that wait for an answer. CheckCallback
 * stores an action in a shared map under a new GUID, and PopUpManagerCallback later takes it out
 * by that key and runs it. Initialize has to come before any show or hide call, which otherwise
 * throws.
 */
#include "sdk/native/device/qk_system_popup_manager.h"

#include <utility>

#include "engine/core/errors.h"
#include "engine/core/guid.h"

namespace sdk {

void QKSystemPopupManager::Initialize(std::shared_ptr<ILocalizationManager> manager) {
    // The exchange sets the flag and returns its old value, so a later call cannot replace the
    // first manager, even if that one was null.
    if (!std::exchange(initialized, true)) {
        localizationManager = std::move(manager);
    }
}

void QKSystemPopupManager::ShowPopupWithoutButtons(const std::string&, const std::string&) {
    CheckInitialization();
}

void QKSystemPopupManager::HidePopupWithoutButtons() {
    CheckInitialization();
}

void QKSystemPopupManager::ShowPopUp(const std::string&, const std::string&, const std::string&,
                                     const engine::Action&) {
    CheckInitialization();
}

void QKSystemPopupManager::ShowPopUpWithTwoButtons(const std::string&, const std::string&, const std::string&,
                                                   const std::string&, const engine::Action&, const engine::Action&,
                                                   bool) {
    CheckInitialization();
}

void QKSystemPopupManager::CheckInitialization() {
    // Tests the flag and not the pointer, so initialising with a null manager is enough to pass.
    if (!initialized) {
        throw engine::InvalidOperationError(NoLocalizationManagerText);
    }
}

std::string QKSystemPopupManager::CheckText(const std::string& value) {
    // With no manager, or with an empty text, the value comes back untranslated.
    return localizationManager && !value.empty() ? localizationManager->LocalizedStringOrSource(value) : value;
}

std::string QKSystemPopupManager::CheckCallback(engine::Action callback) {
    // An empty action stores nothing and gives an empty key.
    return callback ? sendersCallback.emplace(engine::NewGuid(), std::move(callback)).first->first : std::string();
}

void QKSystemPopupManager::PopUpManagerCallback(const std::string& callbackName) {
    // The entry leaves the map before its action runs, so the action can register new callbacks
    // freely. An unknown key extracts nothing and is ignored.
    if (const auto entry = sendersCallback.extract(callbackName)) {
        entry.mapped()();
    }
}

}  // namespace sdk
