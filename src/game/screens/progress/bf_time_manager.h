#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "foundation/singletons/bf_singleton.h"
#include "game/screens/progress/saved_value_reader.h"

namespace game {

/// A clock that the player cannot wind forward, and named timestamps on it that outlast the run. At its start and at
/// every gain of focus it asks the time servers of `ServiceAddresses`, one at a time; when none answers it is the
/// device's clock. Times are Unix seconds.
class BFTimeManager final : public foundation::BFSingleton<BFTimeManager> {
public:
    static constexpr std::chrono::milliseconds SERVER_TIMEOUT{200};
    static constexpr std::string_view kDeviceTimestamp = "glamora.tm.kts";
    /// The key of the largest server time ever received.
    static constexpr std::string_view kDeviceTime = "glamora.tm.kdt";

    void Initialize();
    /// Starts a query unless one is running.
    void UpdateServerTimeStamp();
    /// Whether a query has finished, with or without an answer.
    bool IsReady() const { return _updated; }

    int CurrentUnixTime() const;
    int CurrentDay() const;

    /// For the rest of the run: stores nothing more. After the player's data has been erased the game must leave the
    /// store as it was wiped, although it still gains and loses focus.
    void StopSaving() { _isSavingStopped = true; }

    /// Before the clock is ready, it is put off until then.
    void ResetTimeStampForKey(const std::string& key);
    /// -1 before the clock is ready. A timestamp that was never set counts as long ago.
    int ElapsedTimeForKey(const std::string& key) const;
    void ShiftTimestampForKey(int timeInterval, const std::string& key);
    /// The seconds left until `timeInterval` has passed since the timestamp.
    int FireTimeWithTimeInterval(int timeInterval, const std::string& key) const;

    static std::string GetKeyForTimeStamp(const std::string& key) { return std::string(kDeviceTimestamp) + key; }
    static engine::DateTime UtcNow();
    static engine::DateTime Now();
    static engine::DateTime DateTimeFromUnix(int seconds);
    static int DateTimeToUnix(engine::DateTime date);
    /// The low 32 bits, with their bytes reversed.
    static std::uint32_t SwapEndianness(std::uint64_t x) { return __builtin_bswap32(static_cast<std::uint32_t>(x)); }
    static void DebugLog(std::string_view /*text*/) {}

    engine::Event<> OnTimeManagerUpdated;

private:
    void OnFocus(bool hasFocus) override;

    engine::Routine QueryServers();
    void ProcessNewServerTimestamp(int serverTimestamp, int deviceTimestamp);
    void Store(std::string_view key, int value) const;

    SavedValueReader _saved;
    bool _initialized = false;
    bool _updating = false;
    bool _updated = false;
    bool _isSavingStopped = false;
    int _serverTimeDelta = 0;
    std::vector<std::string> _delayedResetKeys;
};

}  // namespace game
