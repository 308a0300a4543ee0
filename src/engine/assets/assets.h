#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/data_node.h"
#include "engine/core/service.h"

namespace engine {

/// Loads files by their path below the asset folders, such as "textures/ui/coin.png". An asset is loaded once and
/// shared from then on. A missing or broken file is an `AssetError`.
class Assets final : public Service<Assets> {
public:
    /// Earlier `folders` hide later ones. A file in `settingsOverrides` changes the members that it names of the
    /// settings asset of the same name.
    Assets(std::vector<std::filesystem::path> folders, std::filesystem::path settingsOverrides);

    /// The game's own folders, found from the place of the running program.
    static std::vector<std::filesystem::path> InstalledFolders();

    /// A type without a loader of its own is read from JSON by its fields.
    template <class T>
    static std::shared_ptr<T> Load(const std::string& path) {
        return std::static_pointer_cast<T>(Load(TypeOf<T>(), path));
    }
    static std::shared_ptr<void> Load(const Type& type, const std::string& path);

    /// The asset "settings/<name of T>.json"; null when there is none.
    template <class T>
    static std::shared_ptr<T> LoadSettings() {
        return std::static_pointer_cast<T>(LoadSettings(TypeOf<T>()));
    }
    static std::shared_ptr<void> LoadSettings(const Type& type);
    /// Loads every settings file now, so that a broken one is found at the start.
    static void LoadAllSettings();

    /// Those of that type that are loaded now.
    static std::vector<std::shared_ptr<void>> Loaded(const Type& type);
    template <class T>
    static std::vector<std::shared_ptr<T>> Loaded() {
        std::vector<std::shared_ptr<T>> loaded;
        for (std::shared_ptr<void>& asset : Loaded(TypeOf<T>())) {
            loaded.push_back(std::static_pointer_cast<T>(std::move(asset)));
        }
        return loaded;
    }

    /// Forgets a loaded asset that nobody else shares.
    static void UnloadIfUnused(const Type& type, const std::string& path);
    /// Forgets every loaded asset of that type that nobody else shares.
    static void UnloadUnused(const Type& type);

    static const std::vector<std::filesystem::path>& Folders() { return Current()._folders; }
    static bool Exists(const std::string& path);
    static std::optional<std::filesystem::path> Locate(const std::string& path);
    static std::string ReadBytes(const std::string& path);
    static DataNode ReadJson(const std::string& path);

private:
    using Key = std::pair<std::string, const Type*>;

    std::optional<std::filesystem::path> LocateOverride(const std::string& path) const;
    std::shared_ptr<void> ReadRecord(const Type& type, const std::string& path) const;

    std::vector<std::filesystem::path> _folders;
    std::filesystem::path _settingsOverrides;
    std::map<Key, std::shared_ptr<void>> _loaded;
    std::set<Key> _loading;
};

}  // namespace engine
