/*
 * Presents one Play Games record through the social interfaces for an achievement and for its
 * description. Texts, state and points are read from the wrapped record, while the percentage and
 * the date are kept beside it. SetPercentCompleted replaces that percentage, and ReportProgress
 * then sends the replaced value.
 */
#pragma once

#include "foundation/extensions/date_time.h"
#include "sdk/native/playgames/native_records.h"
#include "sdk/native/playgames/qk_social_gpgs.h"

namespace sdk {

/// An achievement and its description in one.
class QKAchievementGPGS final : public social::IAchievement, public social::IAchievementDescription {
public:
    static constexpr double kComplete = 100.0;

    // Has an empty id until SetId is called.
    QKAchievementGPGS() = default;
    explicit QKAchievementGPGS(QKNativeAchievement record);

    const std::string& id() const override { return _record.id; }
    void SetId(std::string id) override { _record.id = std::move(id); }
    bool hidden() const override { return _record.state == QKAchievementState::Hidden; }
    const std::string& title() const override { return _record.name; }
    const std::string& achievedDescription() const override { return _record.description; }
    // The record carries a single description, so both getters return the same text.
    const std::string& unachievedDescription() const override { return _record.description; }
    // Narrows the record's 64-bit value to the int that the interface asks for.
    int points() const override { return static_cast<int>(_record.xpValue); }
    // The record holds only image URIs and no texture, so callers have to expect null.
    std::shared_ptr<engine::Texture> image() const override { return nullptr; }

    double percentCompleted() const override { return _percentCompleted; }
    // Leaves the record alone: setting 100 does not make completed() true, since that follows the
    // state.
    void SetPercentCompleted(double percent) override { _percentCompleted = percent; }
    bool completed() const override { return _record.state == QKAchievementState::Unlocked; }
    engine::DateTime lastReportedDate() const override { return _lastReportedDate; }
    /// Throws `NotImplementedError` for an incremental achievement.
    void ReportProgress(social::ResultCallback callback) override;

    bool IsIncremental() const { return _record.type == QKAchievementType::Incremental; }
    /// From the steps or the state, whatever `percentCompleted` was set to.
    double CalculatePercentCompleted() const;

private:
    // Has to stay the first member: members are initialised in order of declaration, and the
    // constructor computes the other two from this one.
    QKNativeAchievement _record;
    double _percentCompleted = 0.0;
    engine::DateTime _lastReportedDate = foundation::kMinDateTime;
};

}  // namespace sdk
