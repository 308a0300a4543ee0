#include "sdk/web/privacy/privacy_preferences.h"

#include <tuple>

namespace sdk {
namespace {

template <class... Types>
engine::Action DeleteAllBut(const SavedValue<Types>&... kept) {
    engine::Action writeBack = [... kept = kept, values = std::tuple(kept()...)] {
        std::apply([&](const Types&... value) { (kept.Set(value), ...); }, values);
    };
    foundation::CustomPlayerPrefs::DeleteAll();
    writeBack();
    return writeBack;
}

}  // namespace

engine::Action PrivacyPreferences::ClearPlayerPrefs() {
    return DeleteAllBut(UserId, SavedIdfa, SavedFirebaseId, WasPersonalDataDeleted, WasPrivacyPopupsShown,
                        IsUserConsentAvailable, WasIdfaSavedOnServer, IsLastPositionInEurope);
}

}  // namespace sdk
