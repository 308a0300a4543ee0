#pragma once

#include "engine/platform/xml.h"
#include "engine/reflect/type_builder.h"
#include "game/screens/progress/secure_player_prefs.h"

namespace game {

/// Keeps one described record in the encrypted store, as XML under a name.
template <class T>
class SecureDataManager {
public:
    explicit SecureDataManager(std::string fileName) : _fileName(std::move(fileName)), _record(Load()) {}

    const T& Get() const { return _record; }

    /// A default record when none was saved.
    T Load() const {
        T record{};
        if (SecurePlayerPrefs::HasKey(_fileName)) {
            engine::ReadXml(SecurePlayerPrefs::GetString(_fileName), engine::TypeOf<T>(), &record);
        }
        return record;
    }

    void Save(T record) {
        SecurePlayerPrefs::SetString(_fileName, engine::WriteXml(engine::TypeOf<T>(), &record));
        SecurePlayerPrefs::Save();
        _record = std::move(record);
    }

private:
    std::string _fileName;
    T _record;
};

}  // namespace game
