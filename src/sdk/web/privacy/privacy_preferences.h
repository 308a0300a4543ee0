#pragma once

#include <string>
#include <type_traits>

#include "engine/core/delegate.h"
#include "foundation/prefs/custom_player_prefs.h"

namespace sdk {

/// A preference with its key and its default. Call it to read it.
template <class T>
struct SavedValue {
    using Prefs = foundation::CustomPlayerPrefs;
    static constexpr bool kIsText = std::is_same_v<T, std::string>;

    T operator()() const {
        if constexpr (kIsText) {
            return Prefs::GetString(key, std::string(fallback));
        } else if constexpr (std::is_same_v<T, bool>) {
            return Prefs::GetBool(key, fallback);
        } else {
            return Prefs::GetInt(key, fallback);
        }
    }

    /// Leaves it to the store when to write its file.
    void Set(const T& value) const {
        if constexpr (kIsText) {
            Prefs::SetString(key, value, false);
        } else if constexpr (std::is_same_v<T, bool>) {
            Prefs::SetBool(key, value, false);
        } else {
            Prefs::SetInt(key, value, false);
        }
    }

    void Increment() const
        requires std::is_same_v<T, int>
    {
        Set((*this)() + 1);
    }

    const char* key;
    std::conditional_t<kIsText, std::string_view, T> fallback{};
};

/// What the privacy flow remembers from one start to the next.
struct PrivacyPreferences {
    // The player's record on the user-storage server, and what was last stored in it.
    static constexpr SavedValue<std::string> UserId{"user_id_gdpr"};
    static constexpr SavedValue<std::string> SavedIdfa{"saved_idfa"};
    static constexpr SavedValue<std::string> SavedFirebaseId{"saved_firebase_id"};

    static constexpr SavedValue<bool> WasPrivacyPopupsShown{"was_privacy_popups_shown"};
    static constexpr SavedValue<bool> IsUserConsentAvailable{"is_user_consent_available", true};
    static constexpr SavedValue<bool> IsLastPositionInEurope{"is_last_position_in_europe", true};
    static constexpr SavedValue<bool> WasPersonalDataDeleted{"was_personal_data_deleted"};
    static constexpr SavedValue<bool> WasIdfaSavedOnServer{"was_idfa_saved_on_server"};

    // Counted until analytics may start. Each key is also the name of its event.
    static constexpr SavedValue<int> TermsOfUsePopupShowCount{"terms_of_use_popup_show"};
    static constexpr SavedValue<int> TermsOfUsePopupAcceptClickCount{"terms_of_use_popup_accept"};
    static constexpr SavedValue<int> TermsOfUsePopupDetailsClickCount{"terms_of_use_popup_details"};
    static constexpr SavedValue<int> ConsentPopupShowCount{"consent_popup_show"};
    static constexpr SavedValue<int> ConsentPopupAcceptClickCount{"consent_popup_accept"};
    static constexpr SavedValue<int> ConsentPopupDenyClickCount{"consent_popup_deny"};

    /// Empties the whole preference store, the game's progress included, but for the ids and flags above. Gives the
    /// way to write those back again, as they were, after someone else has wiped the store.
    static engine::Action ClearPlayerPrefs();
};

}  // namespace sdk
