#pragma once

#include <memory>

#include "foundation/json/ordered_map.h"
#include "sdk/ads/mediation/mo_pub_ab_test_keys_data.h"
#include "sdk/ads/mediation/mo_pub_types.h"

namespace sdk {

/// Flags, one for each ad network.
enum class MoPubAdapterType {
    AdColony = 1,
    AdMob = 2,
    Applovin = 4,
    Chartboost = 8,
    Facebook = 16,
    IronSource = 32,
    Vungle = 128,
    EngineAds = 256,
    Mintegral = 512,
    TikTok = 1024,
    All = -1,
};

/// Tells a settings editor which network a field belongs to.
struct AdapterAttribute {
    MoPubAdapterType adapterType;
};

/// Flags.
enum class MoPubAdapterPlatform { None = 0, Ios = 1, Android = 2, Both = Ios | Android };

/// The settings of one ad network.
class MoPubAdapter {
public:
    using Parameters = foundation::OrderedMap<std::string, std::string>;

    /// What is fixed about a network.
    struct Network {
        MoPubAdapterType type;
        MoPubModule modules;
        const char* androidClassName;
        const char* otherClassName;
    };

    explicit MoPubAdapter(const Network& network) : _network(network) {}
    virtual ~MoPubAdapter() = default;

    MoPubAdapterPlatform AdapterPlatform() const { return MoPubAdapterPlatform::Both; }
    MoPubAdapterType AdapterType() const { return _network.type; }
    MoPubModule AdapterModule() const { return _network.modules; }
    /// The class that configures the network in the mediation SDK.
    std::string AdapterConfigurationClassName(MoPubAdapterPlatform platform = MoPubAdapterPlatform::Android) const {
        return platform == MoPubAdapterPlatform::Android ? _network.androidClassName : _network.otherClassName;
    }
    /// What that class is given.
    virtual Parameters AdapterDictionaryInfo() const = 0;

    bool IsAdapterSupported(MoPubModule adType, MoPubAdapterPlatform platform) const {
        return SharesFlag(adType, AdapterModule()) && SharesFlag(platform, AdapterPlatform());
    }

    static const std::string& GetValidKey(const std::string& remoteKey, const std::string& defaultKey) {
        return remoteKey.empty() ? defaultKey : remoteKey;
    }

    /// Null unless an A/B test overrides the keys.
    std::shared_ptr<const MoPubAbTestKeysData> AbTestKeysData;

protected:
    using Keys = MoPubAbTestKeysData;

    const std::string& KeyInForce(std::string Keys::* remoteKey, const std::string& ownKey) const {
        return AbTestKeysData ? GetValidKey((*AbTestKeysData).*remoteKey, ownKey) : ownKey;
    }

private:
    Network _network;
};

/// A network that the plug-in loads as a class of its own.
class CustomMoPubAdapter : public MoPubAdapter {
public:
    using MoPubAdapter::MoPubAdapter;
};

}  // namespace sdk
