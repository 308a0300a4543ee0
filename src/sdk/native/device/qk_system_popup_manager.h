#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/delegate.h"

namespace sdk {

class ILocalizationManager {
public:
    virtual ~ILocalizationManager() = default;

    virtual std::string LocalizedStringOrSource(const std::string& source) const = 0;
};

/// The facade of the system popups. Android has none of them, so showing and hiding only check that it was
/// initialised; the dialog that the game does show is `QKActivity::ShowPopup`.
class QKSystemPopupManager {
public:
    using QKSystemPopupManagerDelegate = void (*)(const std::string& callbackName);

    static constexpr const char* NoLocalizationManagerText = "QKSystemPopupManager: You need to Initialize() it first!";

    QKSystemPopupManager() = delete;

    /// Only the first call counts. The manager may be null.
    static void Initialize(std::shared_ptr<ILocalizationManager> manager);

    static void ShowPopupWithoutButtons(const std::string& title, const std::string& message);
    static void HidePopupWithoutButtons();
    static void ShowPopUp(const std::string& title, const std::string& message, const std::string& buttonTitle,
                          const engine::Action& callback);
    static void ShowPopUpWithTwoButtons(const std::string& title, const std::string& message,
                                        const std::string& firstButtonTitle, const std::string& secondButtonTitle,
                                        const engine::Action& firstButtonCallback,
                                        const engine::Action& secondButtonCallback, bool isVerticalLayout);

    // What a native implementation is made of.
    static void CheckInitialization();
    static std::string CheckText(const std::string& value);
    /// Keeps the callback, and gives the key under which the native side reports its click.
    static std::string CheckCallback(engine::Action callback);
    /// Each key fires once.
    static void PopUpManagerCallback(const std::string& callbackName);

private:
    static inline bool initialized = false;
    static inline std::map<std::string, engine::Action> sendersCallback;
    static inline std::shared_ptr<ILocalizationManager> localizationManager;
};

}  // namespace sdk
