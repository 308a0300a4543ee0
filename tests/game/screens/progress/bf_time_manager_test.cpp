/*
 * Checks how the game learns the time from network servers, using real UDP sockets on loopback
 * that send prepared 48-byte answers. Each test starts its servers, writes their addresses into
 * the settings, initialises the manager and steps frames until it is ready. It then compares the
 * manager's clock and the stored timestamps with the server's time, or with the device's when no
 * server gave a usable one. The servers answer from their own threads, so they must outlive the
 * steps that query them.
 */
#include "game/screens/progress/bf_time_manager.h"

#include <thread>

#include <arpa/inet.h>
#include <fmt/ranges.h>
#include <poll.h>

#include "game/screens/progress/secure_player_prefs.h"
#include "game/screens/progress/time_packets.h"
#include "support/engine_test.h"

namespace game {
namespace {

/// A time server on loopback that gives one fixed answer to every proper request; with none, it is silent.
class TimeServer {
public:
    // Port 0 is bound, so the system picks a free one and getsockname reads it back. The thread
    // starts last, when the socket and the answer are ready for it.
    explicit TimeServer(std::optional<std::string> answer) : _answer(std::move(answer)) {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof(address);
        EXPECT_EQ(bind(_socket, reinterpret_cast<sockaddr*>(&address), size), 0);
        getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &size);
        _port = ntohs(address.sin_port);
        _thread = std::jthread([this](const std::stop_token& stop) { Serve(stop); });
    }

    // Assigning an empty thread asks the old one to stop and joins it. This has to come before the
    // close, or the loop could still be using the socket.
    ~TimeServer() {
        _thread = {};
        close(_socket);
    }

    std::string QuotedAddress() const { return fmt::format("\"127.0.0.1:{}\"", _port); }

private:
    void Serve(const std::stop_token& stop) const {
        // Without an answer the loop ends at once, but the socket stays bound, so requests arrive
        // and get no reply. The poll waits at most 10 milliseconds, which keeps stopping quick.
        while (_answer && !stop.stop_requested()) {
            if (pollfd asked{.fd = _socket, .events = POLLIN}; poll(&asked, 1, 10) > 0) {
                std::array<char, 100> request{};
                sockaddr peer{};
                socklen_t size = sizeof(peer);
                // A proper request is 48 bytes long and starts with 0x1B, which in NTP means
                // version 3, client mode.
                if (recvfrom(_socket, request.data(), request.size(), 0, &peer, &size) == 48 && request[0] == 0x1B) {
                    sendto(_socket, _answer->data(), _answer->size(), 0, &peer, size);
                }
            }
        }
    }

    std::optional<std::string> _answer;
    int _socket = socket(AF_INET, SOCK_DGRAM, 0);
    int _port = 0;
    std::jthread _thread;
};

// NTP counts seconds from 1900, which is 2,208,988,800 before the Unix epoch, and sends them
// big-endian; the transmit time starts at byte 40. The cast drops the bits above 32, as happens on
// the wire after 2036. A smaller `size` gives a packet that is cut short.
std::string AnswerOf(std::int64_t unixTime, std::size_t size = 48) {
    std::string packet(48, '\xFF');
    const std::uint32_t seconds = htonl(static_cast<std::uint32_t>(unixTime + 2'208'988'800));
    std::memcpy(&packet[40], &seconds, sizeof(seconds));
    return packet.substr(0, size);
}

std::string AnswerWithNetworkSeconds(std::uint32_t seconds, std::uint32_t fraction) {
    std::string packet(48, '\0');
    for (const auto [offset, value] : {std::pair{40, seconds}, {44, fraction}}) {
        const std::uint32_t bigEndian = htonl(value);
        std::memcpy(&packet[offset], &bigEndian, sizeof(bigEndian));
    }
    return packet;
}

TEST(NetworkSeconds, AreReadInTheEraThatTheirTopBitNames) {
    struct Case {
        std::uint32_t seconds;
        std::uint32_t fraction;
        std::optional<std::int64_t> unixTime;
    };
    // With the top bit set, the seconds count from 1900: 2,147,483,648 - 2,208,988,800 =
    // -61,505,152. With it clear, 2^32 is added first, so 0 becomes 2,085,978,496. A fraction of 1
    // is enough to tell that moment from an empty timestamp.
    for (const auto [seconds, fraction, unixTime] : {
             Case{0x8000'0000, 0, -61'505'152},    // 1968-01-20 03:14:08
             Case{0xFFFF'FFFF, 0, 2'085'978'495},  // 2036-02-07 06:28:15, the last second of the first era
             Case{0, 1, 2'085'978'496},            // the first of the next
             Case{0x7FFF'FFFF, 0, 4'233'462'143},  // 2104-02-26 09:42:23
             Case{0, 0, std::nullopt},             // no time at all
         }) {
        EXPECT_EQ(UnixTimeIn(AnswerWithNetworkSeconds(seconds, fraction)), unixTime) << seconds;
    }
}

class NetworkTime : public test::EngineTest {
protected:
    // The addresses are written before the manager is initialised, and their order is the order of
    // `servers`.
    void StartWith(std::initializer_list<const TimeServer*> servers) {
        std::vector<std::string> addresses;
        for (const TimeServer* server : servers) {
            addresses.push_back(server->QuotedAddress());
        }
        OverrideSettings("ServiceAddresses", fmt::format(R"({{"timeServers": [{}]}})", fmt::join(addresses, ",")));
        manager.Initialize();
    }

    bool BecomesReady() {
        return StepUntil([this] { return manager.IsReady(); });
    }

    static int DeviceTime() { return BFTimeManager::DateTimeToUnix(engine::Time::UtcNow()); }

    BFTimeManager& manager = *BFTimeManager::Instance();
};

TEST_F(NetworkTime, TheFirstProperAnswerSetsTheClockAndTheDeferredTimestamps) {
    // A day's difference makes the server's time impossible to confuse with the device's.
    const int yesterday = DeviceTime() - 86'400;
    const TimeServer cutShort(AnswerOf(1'000'000, 47));
    const TimeServer proper(AnswerOf(yesterday));
    const TimeServer neverAsked(AnswerOf(2'000'000));
    StartWith({&cutShort, &proper, &neverAsked});
    // The time is not known yet, so the reset has to wait and the elapsed time reads -1. Once
    // ready, the stamp is stored with the server's time.
    manager.ResetTimeStampForKey("coin");
    EXPECT_EQ(manager.ElapsedTimeForKey("coin"), -1);

    ASSERT_TRUE(BecomesReady());
    EXPECT_EQ(SecurePlayerPrefs::GetInt("glamora.tm.ktscoin"), yesterday);
    Clock().Advance(100.0);
    EXPECT_EQ(manager.ElapsedTimeForKey("coin"), 100);
    // Of an interval of 130 seconds, 100 have passed, so 30 remain.
    EXPECT_EQ(manager.FireTimeWithTimeInterval(130, "coin"), 30);

    // Winding the device's clock forward gains nothing once the game has the focus again.
    int updates = 0;
    manager.OnTimeManagerUpdated.Subscribe([&] { ++updates; });
    // Getting the focus back makes the manager update again. The server still gives the same fixed
    // time, so the 100 seconds added by the device's clock disappear.
    App().SetFocused(false);
    App().SetFocused(true);
    ASSERT_TRUE(StepUntil([&] { return updates == 1; }));
    EXPECT_EQ(manager.ElapsedTimeForKey("coin"), 0);
}

TEST_F(NetworkTime, AServerAnsweringAfterTheSecondsWrapIn2036IsBelieved) {
    // Counted from 1900 this is 4,328,467,200, which wraps to 33,499,904 in 32 bits. Its top bit
    // is clear, so it is read in the era after 2036.
    constexpr int kMarch2037 = 2'119'478'400;
    const TimeServer server(AnswerOf(kMarch2037));
    StartWith({&server});
    ASSERT_TRUE(BecomesReady());
    EXPECT_EQ(SecurePlayerPrefs::GetInt("glamora.tm.kdt"), kMarch2037);
    EXPECT_THAT(manager.CurrentUnixTime() - kMarch2037, ::testing::AllOf(::testing::Ge(0), ::testing::Le(60)));
}

TEST_F(NetworkTime, FramesGoOnWhileServersAreSilentAndEndOnDeviceTime) {
    const TimeServer silent(std::nullopt);
    StartWith({&silent, &silent, &silent});
    ASSERT_TRUE(BecomesReady());
    // Waiting inside the frames would have taken one for each server.
    EXPECT_GT(engine::Time::FrameCount(), 4U);
    EXPECT_EQ(manager.CurrentUnixTime(), DeviceTime());
}

TEST_F(NetworkTime, AnEmptyAnswerAndDamagedTimestampsDoNoHarm) {
    // The length is right but the timestamp is all zeros, which counts as no time, so the device's
    // clock is used.
    const TimeServer zeros(std::string(48, '\0'));
    SecurePlayerPrefs::SetString("glamora.tm.kdt", "damaged");
    SecurePlayerPrefs::SetString("glamora.tm.ktscoin", "damaged");
    SecurePlayerPrefs::SetInt("glamora.tm.ktsancient", INT_MIN);
    StartWith({&zeros});
    ASSERT_TRUE(BecomesReady());
    EXPECT_EQ(manager.CurrentUnixTime(), DeviceTime());
    // A damaged stamp reads as 0, so the whole Unix time counts as elapsed. For the oldest
    // possible stamp the difference would not fit an int, and the largest int is expected.
    EXPECT_EQ(manager.ElapsedTimeForKey("coin"), DeviceTime());
    EXPECT_EQ(manager.ElapsedTimeForKey("ancient"), INT_MAX);
}

}  // namespace

}  // namespace game
