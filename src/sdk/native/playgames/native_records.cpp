/*
 * Registers the Play Games records with the type builder, and turns their timestamps into dates
 * and their contents into log text. Each Describe pairs a text name with a member, and the
 * DescribeEnum overloads do the same for enum values. The date getters share FromTimestamp, so the
 * same limits apply to achievements and scores.
 */
#include "sdk/native/playgames/native_records.h"

#include <fmt/format.h>

namespace sdk {
namespace {

/// Held within the calendar, since the plug-in could send any number.
engine::DateTime FromTimestamp(std::int64_t milliseconds) {
    // The limits are the first millisecond of year 1 and the last of year 9999, counted from 1970.
    // The lower one is 719,162 days of 86,400,000 milliseconds each, taken as negative.
    constexpr std::int64_t kStartOfYear1 = -62'135'596'800'000;
    constexpr std::int64_t kEndOfYear9999 = 253'402'300'799'999;
    // A timestamp of 0 stays at the start of 1970, while the largest 64-bit number is pulled back
    // to the end of year 9999.
    return engine::DateTime(std::chrono::milliseconds(std::clamp(milliseconds, kStartOfYear1, kEndOfYear9999)));
}

}  // namespace

void DescribeEnum(engine::TypeBuilder<QKAchievementState>& type) {
    using enum QKAchievementState;
    type.Values({{"Unlocked", Unlocked}, {"Revealed", Revealed}, {"Hidden", Hidden}});
}

void DescribeEnum(engine::TypeBuilder<QKAchievementType>& type) {
    using enum QKAchievementType;
    // The text is registered as spelled here, so it has to stay the same as the name used in the
    // JSON.
    type.Values({{"Standart", Standart}, {"Incremental", Incremental}});
}

void QKNativeAchievement::Describe(engine::TypeBuilder<QKNativeAchievement>& type) {
    // These strings are the names the JSON is matched against; changing one breaks the link to the
    // plug-in's data even though the code still compiles.
    type.Field("id", &QKNativeAchievement::id);
    type.Field("name", &QKNativeAchievement::name);
    type.Field("description", &QKNativeAchievement::description);
    type.Field("xpValue", &QKNativeAchievement::xpValue);
    type.Field("state", &QKNativeAchievement::state);
    type.Field("type", &QKNativeAchievement::type);
    type.Field("lastUpdatedTimestamp", &QKNativeAchievement::lastUpdatedTimestamp);
    type.Field("currentSteps", &QKNativeAchievement::currentSteps);
    type.Field("totalSteps", &QKNativeAchievement::totalSteps);
    type.Field("revealedImageUri", &QKNativeAchievement::revealedImageUri);
    type.Field("unlockedImageUri", &QKNativeAchievement::unlockedImageUri);
}

engine::DateTime QKNativeAchievement::LastReportedDate() const {
    // A record whose timestamp was left at its default of 0 reports the start of 1970, not an
    // empty date.
    return FromTimestamp(lastUpdatedTimestamp);
}

std::string QKNativeAchievement::ToString() const {
    // Enum values are printed by name, and the steps as a pair such as steps=3/10. The arguments
    // fill the placeholders by position, so a new field has to be added at the same place in both.
    return fmt::format(
        "[QKNativeAchievement] id={}, name={}, desc={}, xpValue={}, state={}, type={}, lastUpdatedTimestamp={}, "
        "steps={}/{}, revealedImageUri={}, unlockedImageUri={}",
        id, name, description, xpValue, engine::NameOf(state), engine::NameOf(type), lastUpdatedTimestamp, currentSteps,
        totalSteps, revealedImageUri, unlockedImageUri);
}

void QKNativeScore::Describe(engine::TypeBuilder<QKNativeScore>& type) {
    // The raw number and displayScore are separate fields, and neither is computed from the other
    // here.
    type.Field("score", &QKNativeScore::score);
    type.Field("timestampMillis", &QKNativeScore::timestampMillis);
    type.Field("displayScore", &QKNativeScore::displayScore);
    type.Field("playerId", &QKNativeScore::playerId);
    type.Field("rank", &QKNativeScore::rank);
}

engine::DateTime QKNativeScore::Date() const {
    return FromTimestamp(timestampMillis);
}

std::string QKNativeScore::ToString() const {
    return fmt::format("[QKNativeScore] score = {}, timestampMillis = {}, displayScore = {}, playerId = {}, rank = {}",
                       score, timestampMillis, displayScore, playerId, rank);
}

void QKNativeUserProfile::Describe(engine::TypeBuilder<QKNativeUserProfile>& type) {
    type.Field("id", &QKNativeUserProfile::id);
    type.Field("name", &QKNativeUserProfile::name);
    type.Field("displayName", &QKNativeUserProfile::displayName);
    type.Field("title", &QKNativeUserProfile::title);
    type.Field("iconImageUri", &QKNativeUserProfile::iconImageUri);
    type.Field("hiResImageUri", &QKNativeUserProfile::hiResImageUri);
}

std::string QKNativeUserProfile::ToString() const {
    // The labels say iconImageUrl and hiResImageUrl while the registered fields end in Uri, so do
    // not take JSON names from this log text.
    return fmt::format(
        "[QKNativeUserProfile] id = {}, name = {}, displayName = {}, title = {}, iconImageUrl = {}, hiResImageUrl = {}",
        id, name, displayName, title, iconImageUri, hiResImageUri);
}

}  // namespace sdk
