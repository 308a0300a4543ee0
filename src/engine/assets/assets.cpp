/*
 * Finds asset files in a list of folders, turns them into objects and keeps one shared object for
 * each pair of path and type. `Load` goes through the cache, then through the type's own loader
 * or, without one, through `ReadRecord`, which fills a new record from JSON. Settings files may
 * also be overridden from a separate folder. Assets stay in the cache until one of the unload
 * calls finds that nothing else holds them.
 */
#include "engine/assets/assets.h"

#include "engine/core/files.h"
#include "engine/reflect/type_registry.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kSettingsFolder = "settings/";

std::optional<fs::path> IfFile(fs::path path) {
    std::error_code error;
    // The `error_code` form makes a missing or unreadable path count as no file instead of
    // throwing.
    return fs::is_regular_file(path, error) ? std::optional(std::move(path)) : std::nullopt;
}

std::string ReadOrFail(const std::optional<fs::path>& file, std::string_view name) {
    std::optional<std::string> bytes = file ? ReadFile(*file) : std::nullopt;
    if (!bytes) {
        throw AssetError(name, "the file is missing or cannot be read");
    }
    return *std::move(bytes);
}

}  // namespace

Assets::Assets(std::vector<fs::path> folders, fs::path settingsOverrides)
    : _folders(std::move(folders)), _settingsOverrides(std::move(settingsOverrides)) {}

std::vector<fs::path> Assets::InstalledFolders() {
    // The asset folders lie beside the program's folder: for `/game/bin` these are `/game/assets`
    // and `/game/built-assets`.
    const fs::path root = ProgramFolder().parent_path();
    return {root / "assets", root / "built-assets"};
}

std::shared_ptr<void> Assets::Load(const Type& type, const std::string& path) {
    Assets& assets = Current();
    // The type is part of the key, so one path read as two types gives two separate assets.
    const Key key{path, &type};
    if (const auto found = assets._loaded.find(key); found != assets._loaded.end()) {
        return found->second;
    }
    // `_loading` holds what is being read further up the call stack. If a file loads another that
    // loads the first again, the second insert fails and this throws, where it would otherwise
    // recurse without end.
    if (!assets._loading.insert(key).second) {
        throw AssetError(path, "the file refers to itself");
    }
    try {
        auto asset = type.load ? type.load(path) : assets.ReadRecord(type, path);
        assets._loading.erase(key);
        // Looks the key up afresh, since loading may itself have added other assets to the map.
        return assets._loaded[key] = std::move(asset);
    } catch (...) {
        // Taken out on failure too, or the next try would be mistaken for a file that refers to
        // itself. The failure is not remembered, so a later call reads the file again.
        assets._loading.erase(key);
        throw;
    }
}

std::shared_ptr<void> Assets::LoadSettings(const Type& type) {
    const std::string path = std::string(kSettingsFolder) + type.name + ".json";
    // Having no such file is allowed and gives null; a file that is there but broken still throws.
    return Exists(path) ? Load(type, path) : nullptr;
}

void Assets::LoadAllSettings() {
    std::vector<fs::path> folders{Current()._settingsOverrides};
    for (const fs::path& folder : Current()._folders) {
        folders.push_back(folder / kSettingsFolder);
    }
    // A set gives the files in sorted order, while a folder is listed in no particular order. The
    // same file name in two folders stays as two paths, but the second finds the asset in the
    // cache.
    std::set<fs::path> files;
    for (const fs::path& folder : folders) {
        std::error_code noSuchFolder;
        // For a folder that cannot be opened, the iterator equals the end one and adds nothing.
        // That also covers an empty `_settingsOverrides`.
        files.insert(fs::directory_iterator(folder, noSuchFolder), {});
    }
    for (const fs::path& file : files) {
        if (file.extension() != ".json") {
            continue;
        }
        const Type* type = TypeRegistry::Find(file.stem().string());
        if (type == nullptr) {
            throw AssetError(file.string(), "there is no settings asset of that name");
        }
        LoadSettings(*type);
    }
}

std::vector<std::shared_ptr<void>> Assets::Loaded(const Type& type) {
    std::vector<std::shared_ptr<void>> loaded;
    for (const auto& [key, asset] : Current()._loaded) {
        if (key.second == &type) {
            loaded.push_back(asset);
        }
    }
    return loaded;
}

void Assets::UnloadIfUnused(const Type& type, const std::string& path) {
    auto& loaded = Current()._loaded;
    // A count of 1 means that the cache is the sole owner.
    if (const auto found = loaded.find({path, &type}); found != loaded.end() && found->second.use_count() == 1) {
        loaded.erase(found);
    }
}

void Assets::UnloadUnused(const Type& type) {
    std::erase_if(Current()._loaded,
                  [&](const auto& loaded) { return loaded.first.second == &type && loaded.second.use_count() == 1; });
}

bool Assets::Exists(const std::string& path) {
    return Locate(path) || Current().LocateOverride(path);
}

std::optional<fs::path> Assets::Locate(const std::string& path) {
    // The first folder that has the file wins, so the order of the folders is their priority.
    for (const fs::path& folder : Current()._folders) {
        if (auto file = IfFile(folder / path)) {
            return file;
        }
    }
    return std::nullopt;
}

std::string Assets::ReadBytes(const std::string& path) {
    return ReadOrFail(Locate(path), path);
}

DataNode Assets::ReadJson(const std::string& path) {
    return DataNode::Parse(path, ReadBytes(path));
}

std::optional<fs::path> Assets::LocateOverride(const std::string& path) const {
    if (_settingsOverrides.empty() || !path.starts_with(kSettingsFolder)) {
        return std::nullopt;
    }
    // The prefix is cut off, as the override folder has no `settings` level: `settings/Sound.json`
    // is sought as `Sound.json` directly in it.
    return IfFile(_settingsOverrides / path.substr(kSettingsFolder.size()));
}

std::shared_ptr<void> Assets::ReadRecord(const Type& type, const std::string& path) const {
    if (type.create == nullptr) {
        throw AssetError(path, "a " + type.name + " cannot be read from a file");
    }
    auto record = type.create();
    const std::optional<fs::path> overrideFile = LocateOverride(path);
    // The file in the asset folders may be absent if there is an override. With neither,
    // `ReadJson` runs and reports the missing file.
    if (!overrideFile || Locate(path)) {
        ReadJson(path).ReadInto(type, record.get());
    }
    if (overrideFile) {
        const std::string name = overrideFile->string();
        // Read second into the same record, so that what the override sets wins. Errors name the
        // override's full path, which tells it from the asset of the same name.
        DataNode::Parse(name, ReadOrFail(overrideFile, name)).ReadInto(type, record.get());
    }
    return record;
}

}  // namespace engine
