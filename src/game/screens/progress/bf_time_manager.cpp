/*
 * Keeps a clock as the device's time plus an offset learned from a time server. `Initialize` and
 * later gains of focus start a query, whose result passes through `ProcessNewServerTimestamp`;
 * that sets the offset, marks the clock ready, carries out postponed resets and tells the
 * listeners. Timestamps are read through `_saved`, where a damaged value counts as missing.
 */
#include "game/screens/progress/bf_time_manager.h"

#include "engine/platform/service_addresses.h"
#include "engine/platform/udp.h"
#include "game/screens/progress/secure_player_prefs.h"
#include "game/screens/progress/time_packets.h"

namespace game {
namespace {

constexpr int kSecondsPerDay = 86'400;

int DeviceUnixTime() {
    return BFTimeManager::DateTimeToUnix(engine::Time::UtcNow());
}

}  // namespace

void BFTimeManager::Initialize() {
    if (!std::exchange(_initialized, true)) {
        UpdateServerTimeStamp();
    }
}

void BFTimeManager::OnFocus(bool hasFocus) {
    if (hasFocus && _initialized) {
        UpdateServerTimeStamp();
    }
}

void BFTimeManager::UpdateServerTimeStamp() {
    // The flag admits one query at a time and is cleared only in `ProcessNewServerTimestamp`, so
    // each end of `QueryServers` has to pass through there.
    if (!std::exchange(_updating, true)) {
        Start(QueryServers());
    }
}

engine::Routine BFTimeManager::QueryServers() {
    std::optional<std::int64_t> serverTime;
    for (const std::string& server : engine::ServiceAddresses::Get().timeServers) {
        const auto exchange = engine::ExchangeDatagrams(TimeRequest(server, SERVER_TIMEOUT));
        do {
            co_await engine::NextFrame();
        } while (!exchange.IsCompleted());

        serverTime = UnixTimeIn(exchange.Result());
        if (serverTime) {
            break;
        }
    }
    const int deviceTime = DeviceUnixTime();
    // An empty optional compares below 1, so no answer, 0 and a negative time all lead to the
    // device's time and an offset of 0.
    ProcessNewServerTimestamp(serverTime >= 1 ? SaturatedSeconds(*serverTime) : deviceTime, deviceTime);
}

void BFTimeManager::ProcessNewServerTimestamp(int serverTimestamp, int deviceTimestamp) {
    if (_saved.Int(kDeviceTime).value_or(0) < serverTimestamp) {
        Store(kDeviceTime, serverTimestamp);
    }
    // Server 1,000,100 against device 1,000,000 gives +100, which `CurrentUnixTime` adds back.
    _serverTimeDelta = SaturatedSeconds(std::int64_t{serverTimestamp} - deviceTimestamp);
    SecurePlayerPrefs::Save();
    // Must be set before the loop, or `ResetTimeStampForKey` would only queue each key again.
    _updated = true;
    _updating = false;
    for (const std::string& key : std::exchange(_delayedResetKeys, {})) {
        ResetTimeStampForKey(key);
    }
    OnTimeManagerUpdated.Raise();
}

void BFTimeManager::Store(std::string_view key, int value) const {
    if (!_isSavingStopped) {
        SecurePlayerPrefs::SetInt(key, value);
    }
}

int BFTimeManager::CurrentUnixTime() const {
    return SaturatedSeconds(std::int64_t{DeviceUnixTime()} + _serverTimeDelta);
}

int BFTimeManager::CurrentDay() const {
    // 172,805 / 86,400 gives day 2; the day turns at midnight UTC.
    return CurrentUnixTime() / kSecondsPerDay;
}

void BFTimeManager::ResetTimeStampForKey(const std::string& key) {
    if (!_updated) {
        _delayedResetKeys.push_back(key);
        return;
    }
    Store(GetKeyForTimeStamp(key), CurrentUnixTime());
    SecurePlayerPrefs::Save();
}

int BFTimeManager::ElapsedTimeForKey(const std::string& key) const {
    if (!_updated) {
        return -1;
    }
    const std::optional<int> timestamp = _saved.Int(GetKeyForTimeStamp(key));
    // Without a timestamp the whole time since 1970 counts as elapsed, so ordinary waits are over.
    return timestamp ? SaturatedSeconds(std::int64_t{CurrentUnixTime()} - *timestamp) : DeviceUnixTime();
}

void BFTimeManager::ShiftTimestampForKey(int timeInterval, const std::string& key) {
    if (const std::optional<int> timestamp = _saved.Int(GetKeyForTimeStamp(key))) {
        Store(GetKeyForTimeStamp(key), SaturatedSeconds(std::int64_t{*timestamp} + timeInterval));
    }
}

int BFTimeManager::FireTimeWithTimeInterval(int timeInterval, const std::string& key) const {
    const int elapsed = ElapsedTimeForKey(key);
    // The clock is not ready, so the full wait remains. Otherwise, of an interval of 3600, 1000
    // elapsed leave 2600 and 5000 leave 0.
    if (elapsed < 0) {
        return timeInterval;
    }
    return elapsed < timeInterval ? timeInterval - elapsed : 0;
}

engine::DateTime BFTimeManager::UtcNow() {
    // Without a manager the offset is 0, which gives the device's time.
    const BFTimeManager* manager = Instance();
    return engine::Time::UtcNow() + std::chrono::seconds(manager != nullptr ? manager->_serverTimeDelta : 0);
}

engine::DateTime BFTimeManager::Now() {
    return engine::Time::ToLocal(UtcNow());
}

engine::DateTime BFTimeManager::DateTimeFromUnix(int seconds) {
    return engine::DateTime(std::chrono::seconds(seconds));
}

int BFTimeManager::DateTimeToUnix(engine::DateTime date) {
    return SaturatedSeconds(std::chrono::duration_cast<std::chrono::seconds>(date.time_since_epoch()).count());
}

}  // namespace game
