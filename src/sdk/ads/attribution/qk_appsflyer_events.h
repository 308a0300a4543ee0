#pragma once

namespace sdk {

/// The attribution SDK's standard names that this game's events use, and its free parameter slots.
struct QKAppsflyerEvents {
    static constexpr const char* REVENUE = "af_revenue";
    static constexpr const char* PARAM_1 = "af_param_1";
    static constexpr const char* PARAM_2 = "af_param_2";
    static constexpr const char* PARAM_3 = "af_param_3";
    static constexpr const char* PARAM_4 = "af_param_4";
    static constexpr const char* PARAM_5 = "af_param_5";
    static constexpr const char* PARAM_6 = "af_param_6";
    static constexpr const char* PARAM_7 = "af_param_7";
    static constexpr const char* PARAM_8 = "af_param_8";
    static constexpr const char* PARAM_9 = "af_param_9";
    static constexpr const char* PARAM_10 = "af_param_10";
};

}  // namespace sdk
