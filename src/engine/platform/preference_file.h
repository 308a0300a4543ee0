#pragma once

#include <condition_variable>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <variant>

namespace engine {

using PreferenceValue = std::variant<int, float, std::string>;
using PreferenceValues = std::map<std::string, PreferenceValue, std::less<>>;

/// None unless the text is one flat JSON object of texts and numbers.
std::optional<PreferenceValues> ParsePreferences(std::string_view text);
std::string FormatPreferences(const PreferenceValues& values);

/// The preference store's side on disk: "prefs.json", its last good copy, and the worker that writes both.
class PreferenceFile {
public:
    explicit PreferenceFile(std::filesystem::path folder);
    /// Finishes the write that is due.
    ~PreferenceFile();

    /// An unreadable file is set aside, and the last good copy takes its place.
    PreferenceValues Read();
    /// Returns at once. A newer write replaces one that has not begun. `discardCopies` also removes the last good copy
    /// and whatever was set aside.
    void Write(PreferenceValues values, bool discardCopies);
    void WaitUntilWritten();
    /// Why the latest write failed, once; none when it succeeded.
    std::optional<std::string> TakeFailure();

private:
    bool SetAside() const;
    void DiscardCopies() const;
    void Store(const PreferenceValues& values) const;
    void Work(const std::stop_token& stop);

    std::filesystem::path _folder;
    /// The file is unreadable and could not be set aside, so it must not be replaced.
    bool _isProtected = false;

    std::mutex _mutex;
    std::condition_variable_any _changed;
    std::optional<PreferenceValues> _due;
    bool _mustDiscardCopies = false;
    bool _isWriting = false;
    std::optional<std::string> _failure;
    std::jthread _worker;
};

}  // namespace engine
