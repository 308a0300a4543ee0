/*
 * Keeps the preference map on disk as flat JSON, with the saving done by one background thread.
 * Write leaves the newest values in a single slot under the mutex; Work takes them out, stores
 * them unlocked and leaves the outcome for TakeFailure. Read runs on the caller's thread and turns
 * to the copy when the main file does not parse. It sets _isProtected without the lock, so it has
 * to run before the first Write.
 */
#include "engine/platform/preference_file.h"

#include <limits>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/errors.h"
#include "engine/core/files.h"
#include "engine/core/log.h"

namespace engine {
namespace {

constexpr const char* kFileName = "prefs.json";
constexpr const char* kCopyName = "prefs.json.good";
constexpr std::string_view kSetAsidePrefix = "prefs.json.unreadable-";

std::optional<PreferenceValues> ReadValues(const std::filesystem::path& path) {
    // When ReadFile gives nothing, the empty text fails to parse, so a missing copy also yields
    // none.
    return ParsePreferences(ReadFile(path).value_or(""));
}

}  // namespace

std::optional<PreferenceValues> ParsePreferences(std::string_view text) {
    const auto json = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!json.is_object()) {
        return std::nullopt;
    }
    PreferenceValues values;
    for (const auto& [key, value] : json.items()) {
        if (value.is_string()) {
            values[key] = value.get<std::string>();
        } else if (value.is_number_integer() && std::in_range<int>(value.get<std::int64_t>())) {
            values[key] = value.get<int>();
        } else if (value.is_number()) {
            // An integer such as 3000000000 does not fit an int and becomes a float here. The
            // clamp precedes the cast, which is undefined beyond the range of float; 1e300 becomes
            // the largest float.
            constexpr double kLargest = std::numeric_limits<float>::max();
            values[key] = static_cast<float>(std::clamp(value.get<double>(), -kLargest, kLargest));
        } else if (value.is_null()) {
            // What JSON makes of a float that is not finite.
            values[key] = std::numeric_limits<float>::quiet_NaN();
        } else {
            // One boolean, array or nested object rejects the whole text, so a partial map is
            // never returned.
            return std::nullopt;
        }
    }
    return values;
}

std::string FormatPreferences(const PreferenceValues& values) {
    auto json = nlohmann::json::object();
    for (const auto& [key, value] : values) {
        // A whole float keeps its point: 2.0f is written as 2.0 and comes back as a float, while
        // the int 2 stays an int.
        json[key] = std::visit([](const auto& held) { return nlohmann::json(held); }, value);
    }
    return json.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
}

// Work may begin at once, so _worker is declared last, when the members it uses are already built.
PreferenceFile::PreferenceFile(std::filesystem::path folder)
    : _folder(std::move(folder)), _worker([this](const std::stop_token& stop) { Work(stop); }) {}

PreferenceFile::~PreferenceFile() {
    WaitUntilWritten();
}

PreferenceValues PreferenceFile::Read() {
    const std::filesystem::path path = _folder / kFileName;
    if (std::error_code ignored; !std::filesystem::exists(path, ignored)) {
        return {};
    }
    if (auto values = ReadValues(path)) {
        return *std::move(values);
    }

    // Preserving the old file comes before the Write below, which would otherwise replace the only
    // record of what it held.
    _isProtected = !SetAside();
    const auto copy = ReadValues(_folder / kCopyName);
    Log::Warning(
        fmt::format("{} is unreadable; {}", path.string(), copy ? "using its last good copy" : "starting afresh"));
    PreferenceValues values = copy.value_or(PreferenceValues());
    Write(values, false);
    return values;
}

bool PreferenceFile::SetAside() const {
    std::error_code error;
    std::filesystem::path aside;
    int number = 1;
    do {
        // If number 1 is taken, the next file gets 2, so earlier ones are kept.
        aside = _folder / fmt::format("{}{}", kSetAsidePrefix, number++);
    } while (std::filesystem::exists(aside, error));

    // A link, where there are links, leaves no moment at which the folder looks like a fresh install.
    std::filesystem::create_hard_link(_folder / kFileName, aside, error);
    if (error) {
        std::filesystem::rename(_folder / kFileName, aside, error);
    }
    return !error;
}

void PreferenceFile::Write(PreferenceValues values, bool discardCopies) {
    const std::scoped_lock lock(_mutex);
    _due = std::move(values);
    // Accumulates, because this write may replace a waiting one that asked for the copies to go.
    _mustDiscardCopies |= discardCopies;
    _changed.notify_all();
}

void PreferenceFile::WaitUntilWritten() {
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [this] { return !_due && !_isWriting; });
}

std::optional<std::string> PreferenceFile::TakeFailure() {
    const std::scoped_lock lock(_mutex);
    return std::exchange(_failure, std::nullopt);
}

void PreferenceFile::DiscardCopies() const {
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(_folder, ignored)) {
        const std::string name = entry.path().filename();
        if (name.starts_with(kCopyName) || name.starts_with(kSetAsidePrefix)) {
            std::filesystem::remove(entry.path(), ignored);
        }
    }
}

void PreferenceFile::Store(const PreferenceValues& values) const {
    if (_isProtected) {
        throw IoError(fmt::format("Cannot set the unreadable {} aside", (_folder / kFileName).string()));
    }
    const std::string text = FormatPreferences(values);
    // The copy comes second, so a throw while replacing the main file leaves the previous good
    // copy as it was.
    ReplaceFile(_folder / kFileName, text);
    ReplaceFile(_folder / kCopyName, text);
}

void PreferenceFile::Work(const std::stop_token& stop) {
    std::unique_lock lock(_mutex);
    // A stop request ends the loop only when nothing is due; a waiting write is still carried out.
    while (_changed.wait(lock, stop, [this] { return _due.has_value(); })) {
        const PreferenceValues values = *std::exchange(_due, std::nullopt);
        const bool discardCopies = std::exchange(_mustDiscardCopies, false);
        _isWriting = true;
        lock.unlock();

        std::optional<std::string> failure;
        try {
            // Discarding comes first; after Store it would delete the copy just written.
            if (discardCopies) {
                DiscardCopies();
            }
            Store(values);
        } catch (const std::exception& error) {
            failure = error.what();
        }

        lock.lock();
        _failure = std::move(failure);
        _isWriting = false;
        _changed.notify_all();
    }
}

}  // namespace engine
