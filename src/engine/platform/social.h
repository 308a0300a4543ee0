/*
 * Declares the interfaces through which a game talks to a games service, with no behaviour beyond
 * one global pointer. SetActive installs a platform object; callers fetch it with Active and go
 * through it to the local user, achievements and leaderboards. Loads and reports return nothing
 * and give their outcome to a callback. Calling an empty std::function throws, so an
 * implementation has to test a callback before using it.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/clock.h"

namespace engine {
// Textures appear below only inside shared_ptr, which accepts an incomplete type.
class Texture;
}

/// What the engine expects of a store's games service: players, achievements and leaderboards. Every callback may be
/// empty.
namespace engine::social {

enum class TimeScope { Today, Week, AllTime };
enum class UserScope { Global, FriendsOnly };
enum class UserState { Online, OnlineAndAway, OnlineAndBusy, Offline, Playing };

// The second number is a length and not an end: from 11 with count 10 covers 11 to 20. The default
// covers nothing.
struct Range {
    int from = 0;
    int count = 0;
};

template <class T>
using List = std::vector<std::shared_ptr<T>>;
/// Gets none when the list could not be loaded.
template <class T>
using ListCallback = std::function<void(const std::optional<List<T>>&)>;
using ResultCallback = std::function<void(bool success)>;
using MessageCallback = std::function<void(bool success, const std::string& message)>;

// Strings come back by reference, so an implementation must store them, and a caller that outlives
// the profile must copy them.
class IUserProfile {
public:
    virtual ~IUserProfile() = default;

    virtual const std::string& id() const = 0;
    virtual const std::string& userName() const = 0;
    virtual std::shared_ptr<Texture> image() const = 0;
    virtual bool isFriend() const = 0;
    virtual UserState state() const = 0;
};

// Inherits virtually, so a class that also derives from another IUserProfile implementation has
// one shared base. Getting from IUserProfile back to ILocalUser then takes a dynamic_cast.
class ILocalUser : public virtual IUserProfile {
public:
    virtual void Authenticate(ResultCallback callback) = 0;
    virtual bool authenticated() const = 0;
    virtual List<IUserProfile> friends() const = 0;
    virtual bool underage() const = 0;
    // The callable's parameters choose the overload. A bare nullptr fits both and does not
    // compile; pass an empty MessageCallback or ResultCallback.
    virtual void Authenticate(MessageCallback callback) = 0;
    virtual void LoadFriends(ResultCallback callback) = 0;
};

class IAchievementDescription {
public:
    virtual ~IAchievementDescription() = default;

    virtual const std::string& id() const = 0;
    virtual bool hidden() const = 0;
    virtual const std::string& title() const = 0;
    virtual const std::string& achievedDescription() const = 0;
    virtual const std::string& unachievedDescription() const = 0;
    virtual int points() const = 0;
    virtual std::shared_ptr<Texture> image() const = 0;
};

// ReportProgress takes neither id nor amount, so both must be set on the object first.
class IAchievement {
public:
    virtual ~IAchievement() = default;

    virtual const std::string& id() const = 0;
    virtual void SetId(std::string id) = 0;
    virtual bool hidden() const = 0;
    virtual double percentCompleted() const = 0;
    virtual void SetPercentCompleted(double percent) = 0;
    virtual bool completed() const = 0;
    virtual DateTime lastReportedDate() const = 0;
    virtual void ReportProgress(ResultCallback callback) = 0;
};

// The leaderboard and the value go in through setters before ReportScore, which takes neither.
class IScore {
public:
    virtual ~IScore() = default;

    virtual const std::string& leaderboardID() const = 0;
    virtual void SetLeaderboardID(std::string id) = 0;
    virtual std::int64_t value() const = 0;
    virtual void SetValue(std::int64_t value) = 0;
    virtual DateTime date() const = 0;
    virtual const std::string& formattedValue() const = 0;
    virtual const std::string& userID() const = 0;
    virtual int rank() const = 0;
    virtual void ReportScore(ResultCallback callback) = 0;
};

// LoadScores takes no query, so the id, range, scopes and filter are set beforehand. Its callback
// tells only success; the results are read from scores and localUserScore.
class ILeaderboard {
public:
    virtual ~ILeaderboard() = default;

    virtual void LoadScores(ResultCallback callback) = 0;
    virtual bool loading() const = 0;
    virtual const std::string& id() const = 0;
    virtual void SetId(std::string id) = 0;
    virtual std::string title() const = 0;
    virtual unsigned maxRange() const = 0;
    virtual TimeScope timeScope() const = 0;
    virtual void SetTimeScope(TimeScope scope) = 0;
    /// Null until it is loaded.
    virtual std::shared_ptr<IScore> localUserScore() const = 0;
    virtual const List<IScore>& scores() const = 0;
    virtual Range range() const = 0;
    virtual void SetRange(Range range) = 0;
    virtual UserScope userScope() const = 0;
    virtual void SetUserScope(UserScope scope) = 0;
    virtual void SetUserFilter(const std::vector<std::string>& userIDs) = 0;
};

class ISocialPlatform {
public:
    virtual ~ISocialPlatform() = default;

    virtual ILocalUser& localUser() = 0;
    virtual std::shared_ptr<IAchievement> CreateAchievement() = 0;
    virtual void ReportProgress(const std::string& achievementId, double progress, ResultCallback callback) = 0;
    // An empty list means that loading worked and found nothing, unlike none.
    virtual void LoadAchievementDescriptions(ListCallback<IAchievementDescription> callback) = 0;
    virtual void LoadAchievements(ListCallback<IAchievement> callback) = 0;
    virtual void ShowAchievementsUI() = 0;
    virtual std::shared_ptr<ILeaderboard> CreateLeaderboard() = 0;
    virtual void ReportScore(std::int64_t score, const std::string& leaderboardId, ResultCallback callback) = 0;
    virtual void LoadScores(const std::string& leaderboardID, ListCallback<IScore> callback) = 0;
    // The callback gets only success, so the scores are read from the board. It is passed without
    // ownership and must live until the load has ended.
    virtual void LoadScores(ILeaderboard& board, ResultCallback callback) = 0;
    virtual bool GetLoading(const ILeaderboard& board) const = 0;
    virtual void ShowLeaderboardUI() = 0;
    virtual void LoadUsers(const std::vector<std::string>& userIDs, ListCallback<IUserProfile> callback) = 0;
    virtual void Authenticate(ILocalUser& user, ResultCallback callback) = 0;
    virtual void Authenticate(ILocalUser& user, MessageCallback callback) = 0;
    virtual void LoadFriends(ILocalUser& user, ResultCallback callback) = 0;
};

class Social {
public:
    /// Null until a platform installs itself.
    static ISocialPlatform* Active() { return _active; }
    /// The platform lives as long as the process.
    static void SetActive(ISocialPlatform& platform) { _active = &platform; }

private:
    // A plain pointer without synchronisation, so the platform has to be installed before other
    // threads ask for it.
    static inline ISocialPlatform* _active = nullptr;
};

}  // namespace engine::social
