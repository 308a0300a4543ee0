/*
 * Describes the settings asset to the engine's reflection and answers questions about its single
 * instance: which ad modules and unit ids apply, and which network adapters are enabled. The
 * adapter lists come from the described fields themselves, so Describe also decides what they can
 * hold. SetAbTestKeysData lays remote keys over the stored ones: unit ids go into a separate
 * static copy, which ModuleInfos prefers from then on, while the adapters receive the shared key
 * set directly.
 */
#include "sdk/ads/mediation/qk_mo_pub_settings.h"

#include "engine/application/application.h"

namespace sdk {
namespace {

// A value that is not exactly one of the three modules, such as a combination of flags, falls
// through to an empty string.
std::string RemoteUnitId(const MoPubAbTestKeysData& keys, MoPubModule module) {
    switch (module) {
        case MoPubModule::RewardedVideo:
            return keys.moPubRewardedVideoModuleId;
        case MoPubModule::Interstitial:
            return keys.moPubInterstitialModuleId;
        case MoPubModule::Banner:
            return keys.moPubBannerModuleId;
    }
    return {};
}

}  // namespace

void QKMoPubSettings::ModuleInfo::Describe(engine::TypeBuilder<ModuleInfo>& type) {
    type.Field("module", &ModuleInfo::module);
    type.Field("moduleId", &ModuleInfo::moduleId);
}

void QKMoPubSettings::Describe(engine::TypeBuilder<QKMoPubSettings>& type) {
    type.Field("moduleInfos", &QKMoPubSettings::moduleInfos);
    type.Field("bannerSettings", &QKMoPubSettings::bannerSettings);
    type.Field("isTestModeActive", &QKMoPubSettings::isTestModeActive);
    type.Field("androidSettings", &QKMoPubSettings::androidSettings);
    type.Field("moPubAdapterTypes", &QKMoPubSettings::moPubAdapterTypes);

    using enum MoPubAdapterType;
    // FieldsOfType finds an adapter only through its description here, so a new network needs its
    // line as well as its member. The filter in Selected does not read the attribute: it asks the
    // adapter's own AdapterType().
    type.Field("adColonyMoPubAdapter", &QKMoPubSettings::adColonyMoPubAdapter).Mark(AdapterAttribute{AdColony});
    type.Field("adMobMoPubAdapter", &QKMoPubSettings::adMobMoPubAdapter).Mark(AdapterAttribute{AdMob});
    type.Field("applovinMoPubAdapter", &QKMoPubSettings::applovinMoPubAdapter).Mark(AdapterAttribute{Applovin});
    type.Field("chartboostMoPubAdapter", &QKMoPubSettings::chartboostMoPubAdapter).Mark(AdapterAttribute{Chartboost});
    type.Field("facebookMoPubAdapter", &QKMoPubSettings::facebookMoPubAdapter).Mark(AdapterAttribute{Facebook});
    type.Field("ironSourceMoPubAdapter", &QKMoPubSettings::ironSourceMoPubAdapter).Mark(AdapterAttribute{IronSource});
    type.Field("mintegralMoPubAdapter", &QKMoPubSettings::mintegralMoPubAdapter).Mark(AdapterAttribute{Mintegral});
    type.Field("engineAdsMoPubAdapter", &QKMoPubSettings::engineAdsMoPubAdapter).Mark(AdapterAttribute{EngineAds});
    type.Field("vungleMoPubAdapter", &QKMoPubSettings::vungleMoPubAdapter).Mark(AdapterAttribute{Vungle});
    type.Field("tikTokMoPubAdapter", &QKMoPubSettings::tikTokMoPubAdapter).Mark(AdapterAttribute{TikTok});
}

// The reference leads to the static copy once remote keys were set, and to the asset before that.
// Keep no element or iterator of it across SetAbTestKeysData, which rewrites the copy.
const std::vector<QKMoPubSettings::ModuleInfo>& QKMoPubSettings::ModuleInfos() {
    return remoteModuleInfos ? *remoteModuleInfos : Instance().moduleInfos;
}

std::vector<MoPubModule> QKMoPubSettings::Modules() {
    std::vector<MoPubModule> modules;
    for (const ModuleInfo& info : ModuleInfos()) {
        modules.push_back(info.module);
    }
    return modules;
}

// Combines the module flags into one value for tests with SharesFlag. An empty list gives the zero
// value, and a module listed twice changes nothing.
MoPubModule QKMoPubSettings::AllSelectedModules() {
    MoPubModule all{};
    for (const ModuleInfo& info : ModuleInfos()) {
        all = all | info.module;
    }
    return all;
}

std::vector<std::string> QKMoPubSettings::ModuleIds() {
    std::vector<std::string> ids;
    for (const ModuleInfo& info : ModuleInfos()) {
        ids.push_back(info.moduleId);
    }
    return ids;
}

QKMoPubSettings::AdapterList QKMoPubSettings::FieldsOfType(const engine::Type& base) {
    AdapterList adapters;
    for (const engine::Field& field : engine::TypeOf<QKMoPubSettings>().fields) {
        if (field.type().Is(base)) {
            // The field's address is an untyped pointer to the concrete adapter, whose
            // MoPubAdapter part need not start at the same address. Upcast makes the adjustment,
            // and only then is the static_cast valid. The resulting pointers refer into the
            // settings instance and own nothing.
            void* adapter = field.type().Upcast(field.In(&Instance()), engine::TypeOf<MoPubAdapter>());
            adapters.emplace_back(field.name, static_cast<MoPubAdapter*>(adapter));
        }
    }
    return adapters;
}

// Treats the stored integer as a bit mask. With a mask of 5, an adapter of type 4 stays and one of
// type 2 is erased; a mask of 0 leaves an empty list.
QKMoPubSettings::AdapterList QKMoPubSettings::Selected(AdapterList adapters) {
    const auto enabled = static_cast<MoPubAdapterType>(Instance().moPubAdapterTypes);
    std::erase_if(adapters, [enabled](const auto& entry) { return !SharesFlag(entry.second->AdapterType(), enabled); });
    return adapters;
}

std::vector<std::string> QKMoPubSettings::CustomAdaptersName() {
    std::vector<std::string> names;
    for (const auto& [field, adapter] : SelectedCustomAdapters()) {
        names.push_back(adapter->AdapterConfigurationClassName());
    }
    return names;
}

bool QKMoPubSettings::IsTestModeActive() {
    return Instance().isTestModeActive && engine::Application::IsDevelopmentBuild();
}

void QKMoPubSettings::SetAbTestKeysData(const std::shared_ptr<const MoPubAbTestKeysData>& keys) {
    // Checked before anything is written, so a rejected call leaves the earlier keys in force.
    if (!keys) {
        throw engine::ArgumentNullError("keys");
    }
    // Reaches just the networks enabled at this moment. One that is enabled later has no part in
    // these keys until the next call.
    for (const auto& [field, adapter] : SelectedAdapters()) {
        adapter->AbTestKeysData = keys;
    }
    // Starts from the asset's list on each call, so a second key set is weighed against the stored
    // ids and not against those left by the first. The ids in the asset stay as they were.
    remoteModuleInfos = Instance().moduleInfos;
    for (ModuleInfo& info : *remoteModuleInfos) {
        info.moduleId = MoPubAdapter::GetValidKey(RemoteUnitId(*keys, info.module), info.moduleId);
    }
}

}  // namespace sdk
