/*
 * Defines plain records for achievements, scores and player profiles, together with the function
 * that reads them from JSON. ReadPluginReply deserialises a text into the requested record, and
 * the Describe functions supply the names of its fields. Callers get an optional and have to check
 * it before use.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/clock.h"
#include "foundation/json/json_convert.h"

// What the Play Games plug-in sends as JSON. Timestamps are milliseconds since the start of 1970.
namespace sdk {

// A new enumerator also needs an entry in DescribeEnum, which gives each one its text name.
enum class QKAchievementState { Unlocked, Revealed, Hidden };
void DescribeEnum(engine::TypeBuilder<QKAchievementState>& type);

enum class QKAchievementType { Standart, Incremental };
void DescribeEnum(engine::TypeBuilder<QKAchievementType>& type);

struct QKNativeAchievement {
    static void Describe(engine::TypeBuilder<QKNativeAchievement>& type);

    engine::DateTime LastReportedDate() const;
    std::string ToString() const;

    std::string id;
    std::string name;
    std::string description;
    std::int64_t xpValue = 0;
    // The initial value is Unlocked, so code that builds a record by hand has to set any other
    // state itself.
    QKAchievementState state = QKAchievementState::Unlocked;
    QKAchievementType type = QKAchievementType::Standart;
    std::int64_t lastUpdatedTimestamp = 0;
    int currentSteps = 0;
    // Can be 0, so check it before dividing by it.
    int totalSteps = 0;
    std::string revealedImageUri;
    std::string unlockedImageUri;
};

struct QKNativeScore {
    static void Describe(engine::TypeBuilder<QKNativeScore>& type);

    engine::DateTime Date() const;
    std::string ToString() const;

    std::int64_t score = 0;
    std::int64_t timestampMillis = 0;
    std::string displayScore;
    std::string playerId;
    std::int64_t rank = 0;
};

struct QKNativeUserProfile {
    static void Describe(engine::TypeBuilder<QKNativeUserProfile>& type);

    std::string ToString() const;

    std::string id;
    std::string name;
    std::string displayName;
    std::string title;
    std::string iconImageUri;
    std::string hiResImageUri;
};

/// None for a text that is empty or does not read as a `Reply`.
template <class Reply>
std::optional<Reply> ReadPluginReply(const std::string& json) {
    // Only errors derived from engine::Error turn into an empty result; others, such as
    // std::bad_alloc, still reach the caller.
    try {
        return foundation::JsonConvert::DeserializeObject<Reply>(json);
    } catch (const engine::Error&) {
        return std::nullopt;
    }
}

}  // namespace sdk
