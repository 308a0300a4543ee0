#pragma once

#include <string_view>

#include "engine/core/service.h"
#include "engine/platform/folder_lock.h"
#include "engine/platform/preference_file.h"

namespace engine {

/// The persistent key-value store. A key that is missing, or holds another type, reads as the fallback. Changes reach
/// the disk by themselves within a second, at the end of a frame, so that values changed together are saved together.
class Preferences final : public Service<Preferences> {
public:
    /// Throws `AssetError` when another game is using the folder.
    explicit Preferences(const std::filesystem::path& folder);
    ~Preferences();

    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0.0f);
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    static void SetInt(std::string_view key, int value) { Current().Set(key, value); }
    static void SetFloat(std::string_view key, float value) { Current().Set(key, value); }
    static void SetString(std::string_view key, std::string_view value) { Current().Set(key, std::string(value)); }

    static bool HasKey(std::string_view key) { return Current()._values.contains(key); }
    static void DeleteKey(std::string_view key);
    /// The next save also removes the copies of the store.
    static void DeleteAll();

    /// Starts writing now, without holding up the frame.
    static void Save();
    /// Saves, and returns when the disk has it.
    static void Flush();

    void WriteBehind();

private:
    template <class T>
    const T* Find(std::string_view key) const;
    void Set(std::string_view key, PreferenceValue value);
    void MarkChanged();
    void NoteFailure();

    FolderLock _lock;
    PreferenceFile _file;
    PreferenceValues _values;
    /// In real time; none while the disk is up to date.
    std::optional<double> _saveAt;
    bool _wasCleared = false;
    bool _hasReportedFailure = false;
};

}  // namespace engine
