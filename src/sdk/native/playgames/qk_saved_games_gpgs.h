#pragma once

#include <string>

#include "engine/core/event.h"
#include "foundation/extensions/date_time.h"
#include "foundation/json/json_value.h"

namespace sdk {

/// Key-value progress that lives in the player's cloud save. A write changes the copy in memory at once and the cloud
/// only on `Save`. Every cloud operation is skipped while `IsAuthenticated` is false.
class QKSavedGamesGPGS {
public:
    static constexpr const char* METHOD_INIT = "QKSavedGamesGPGSInit";
    static constexpr const char* METHOD_SET_CALLBACKS = "QKSavedGamesGPGSSetCallbacks";
    static constexpr const char* METHOD_LOAD_GAME_PROGRESS = "QKSavedGamesGPGSLoadGameProgress";
    static constexpr const char* METHOD_SAVE_GAME_PROGRESS = "QKSavedGamesGPGSSaveGameProgress";
    static constexpr const char* METHOD_DELETE_GAME_PROGRESS = "QKSavedGamesGPGSDeleteGameProgress";

    static constexpr const char* DEFAULT_STRING_VALUE = "";
    static constexpr engine::DateTime DEFAULT_DATETIME_VALUE = foundation::kMinDateTime;

    static inline engine::Event<bool> OnProgressLoad;
    static inline engine::Event<bool> OnProgressSaved;

    QKSavedGamesGPGS() = delete;

    /// Signs the player in if need be, then loads.
    static void Initialize();
    static bool IsAuthenticated();
    static bool IsLoaded() { return isLoaded; }

    static void SetBool(const std::string& key, bool value, bool saveServerImmediately);
    static void SetFloat(const std::string& key, float value, bool saveServerImmediately);
    static void SetDouble(const std::string& key, double value, bool saveServerImmediately);
    static void SetInt(const std::string& key, int value, bool saveServerImmediately);
    static void SetDateTime(const std::string& key, engine::DateTime value, bool saveServerImmediately);
    static void SetString(const std::string& key, const std::string& value, bool saveServerImmediately);

    // Numbers and booleans convert to each other, and they and moments to text; any other conversion of them is an
    // `InvalidCastError`. A text converts to nothing, and gives the default.
    static bool GetBool(const std::string& key, bool defaultValue);
    static float GetFloat(const std::string& key, float defaultValue);
    static double GetDouble(const std::string& key, double defaultValue);
    static int GetInt(const std::string& key, int defaultValue);
    static engine::DateTime GetDateTime(const std::string& key, engine::DateTime defaultValue = DEFAULT_DATETIME_VALUE);
    static std::string GetString(const std::string& key, const std::string& defaultValue = DEFAULT_STRING_VALUE);

    static bool HasKey(const std::string& key) { return gameProgress.contains(key); }
    // Both save when they changed anything.
    static void DeleteKey(const std::string& key);
    static void DeleteAll();

    /// After a failure the cloud's copy is loaded again, over any unsaved change.
    static void Save();
    static void LoadGameProgress();
    /// Only the cloud's copy.
    static void DeleteGameProgress();

    // The plug-in's callbacks.
    static void JSONGameProgressLoaded(const std::string& json);
    static void GameProgressSaved(bool success);

private:
    static void Set(const std::string& key, foundation::JsonValue value, bool saveServerImmediately);
    /// Null when the key is missing.
    static foundation::JsonValue Find(const std::string& key);

    static inline foundation::JsonObject gameProgress;
    static inline bool isInitialize = false;
    static inline bool isLoaded = false;
};

}  // namespace sdk
