#include "sdk/web/privacy/privacy_preferences.h"

namespace sdk {
namespace {

template <class... Types>
void DeleteAllBut(const SavedValue<Types>&... kept) {
    const auto deleteAndRestore = [&](const Types&... values) {
        foundation::CustomPlayerPrefs::DeleteAll();
        (kept.Set(values), ...);
    };
    deleteAndRestore(kept()...);
}

}  // namespace

void PrivacyPreferences::ClearPlayerPrefs() {
    DeleteAllBut(UserId, SavedIdfa, SavedFirebaseId, WasPersonalDataDeleted, WasPrivacyPopupsShown,
                 IsUserConsentAvailable, WasIdfaSavedOnServer, IsLastPositionInEurope);
}

}  // namespace sdk
