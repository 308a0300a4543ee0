/*
 * Declares one settings class per ad network, each pairing private fields with accessors that
 * choose between the field and the A/B test's value. KeyInForce makes that choice for text keys:
 * the field wins when there is no A/B data or its text is empty. The accessors choose anew at each
 * call, so setting AbTestKeysData later changes their answers without touching the fields.
 * AdapterDictionaryInfo packs the answers for the network's configuration class.
 */
#pragma once

#include "sdk/ads/mediation/mo_pub_adapter.h"

// The settings of each ad network. Their accessors give the key in force, which an A/B test may have overridden.
namespace sdk {

class AdColonyMoPubAdapter final : public MoPubAdapter {
public:
    static void Describe(engine::TypeBuilder<AdColonyMoPubAdapter>& type);
    AdColonyMoPubAdapter();

    // Returns a reference into either this object or the A/B data, so it must not be kept once
    // AbTestKeysData is replaced or the adapter is gone.
    const std::string& AppId() const { return KeyInForce(&Keys::adColonyMoPubAdapterAppId, appId); }
    // Needs its own choice, because KeyInForce handles only single texts and the A/B list is
    // optional instead of possibly empty.
    const std::vector<std::string>& AllZoneIds() const;
    Parameters AdapterDictionaryInfo() const override;

private:
    std::string appId;
    // Used when the A/B data is absent or carries no list.
    std::vector<std::string> allZoneIds;
};

class AdMobMoPubAdapter final : public MoPubAdapter {
public:
    static void Describe(engine::TypeBuilder<AdMobMoPubAdapter>& type);
    AdMobMoPubAdapter();

    const std::string& ApplicationId() const {
        return KeyInForce(&Keys::adMobMoPubAdapterApplicationId, applicationId);
    }
    /// Whether ads are non-personalised.
    bool Npa() const { return AbTestKeysData ? AbTestKeysData->adMobMoPubAdapterNpa : npa; }
    Parameters AdapterDictionaryInfo() const override;

private:
    std::string applicationId;
    // Counts only while there is no A/B data. A bool has no empty state to fall back from, so with
    // data present its value wins: npa true here and adMobMoPubAdapterNpa left at false gives
    // false.
    bool npa = false;
};

class ApplovinMoPubAdapter final : public MoPubAdapter {
public:
    static void Describe(engine::TypeBuilder<ApplovinMoPubAdapter>& type);
    ApplovinMoPubAdapter();

    const std::string& SdkKey() const { return KeyInForce(&Keys::applovinMoPubAdapterSdkKey, sdkKey); }
    Parameters AdapterDictionaryInfo() const override;

private:
    std::string sdkKey;
};

class ChartboostMoPubAdapter final : public MoPubAdapter {
public:
    static void Describe(engine::TypeBuilder<ChartboostMoPubAdapter>& type);
    ChartboostMoPubAdapter();

    // This key and the signature fall back separately: an A/B test that sets only the app id is
    // combined with the settings' own signature.
    const std::string& AppId() const { return KeyInForce(&Keys::chartboostMoPubAdapterAppId, appId); }
    const std::string& AppSignature() const {
        return KeyInForce(&Keys::chartboostMoPubAdapterAppSignature, appSignature);
    }
    Parameters AdapterDictionaryInfo() const override;

private:
    std::string appId;
    std::string appSignature;
};

// Has no fields or accessors, since its parameters are fixed; Describe is still there to register
// the type and its base.
class FacebookMoPubAdapter final : public MoPubAdapter {
public:
    static void Describe(engine::TypeBuilder<FacebookMoPubAdapter>& type);
    FacebookMoPubAdapter();

    Parameters AdapterDictionaryInfo() const override;
};

class IronSourceMoPubAdapter final : public MoPubAdapter {
public:
    static void Describe(engine::TypeBuilder<IronSourceMoPubAdapter>& type);
    IronSourceMoPubAdapter();

    const std::string& ApplicationKey() const {
        return KeyInForce(&Keys::ironSourceMoPubAdapterApplicationKey, applicationKey);
    }
    Parameters AdapterDictionaryInfo() const override;

private:
    std::string applicationKey;
};

class MintegralMoPubAdapter final : public MoPubAdapter {
public:
    static void Describe(engine::TypeBuilder<MintegralMoPubAdapter>& type);
    MintegralMoPubAdapter();

    // The id and the key are chosen independently, so an A/B test that means to move to another
    // account has to supply both.
    const std::string& AppId() const { return KeyInForce(&Keys::mintegralMoPubAdapterAppId, appId); }
    const std::string& AppKey() const { return KeyInForce(&Keys::mintegralMoPubAdapterAppKey, appKey); }
    Parameters AdapterDictionaryInfo() const override;

private:
    std::string appId;
    std::string appKey;
};

class EngineAdsMoPubAdapter final : public MoPubAdapter {
public:
    static void Describe(engine::TypeBuilder<EngineAdsMoPubAdapter>& type);
    EngineAdsMoPubAdapter();

    const std::string& GameId() const { return KeyInForce(&Keys::engineAdsMoPubAdapterGameId, gameId); }
    Parameters AdapterDictionaryInfo() const override;

private:
    std::string gameId;
};

class VungleMoPubAdapter final : public MoPubAdapter {
public:
    static void Describe(engine::TypeBuilder<VungleMoPubAdapter>& type);
    VungleMoPubAdapter();

    const std::string& AppId() const { return KeyInForce(&Keys::vungleMoPubAdapterAppId, appId); }
    Parameters AdapterDictionaryInfo() const override;

private:
    std::string appId;
};

// The base class adds no behaviour; it only makes the type recognisable as a CustomMoPubAdapter.
// Its key follows the same fallback as the other networks' keys.
class TikTokMoPubAdapter final : public CustomMoPubAdapter {
public:
    static void Describe(engine::TypeBuilder<TikTokMoPubAdapter>& type);
    TikTokMoPubAdapter();

    const std::string& AppKey() const { return KeyInForce(&Keys::tikTokMoPubAdapterAppKey, appKey); }
    Parameters AdapterDictionaryInfo() const override;

private:
    // The settings' own key, left unchanged by an A/B test: clearing AbTestKeysData brings it back
    // into force.
    std::string appKey;
};

}  // namespace sdk
