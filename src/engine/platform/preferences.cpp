/*
 * Serves reads and changes from a map in memory and saves it a little later through
 * PreferenceFile. A change sets _saveAt, WriteBehind starts the save once that time has come, and
 * Flush forces it and waits. A failed write is noticed by a later WriteBehind or Flush, which sets
 * _saveAt again so that it is retried.
 */
#include "engine/platform/preferences.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {
namespace {

constexpr double kWriteBehindSeconds = 0.5;

}  // namespace

// Members are built in declaration order, so the folder is locked before its file is read.
Preferences::Preferences(const std::filesystem::path& folder) : _lock(folder), _file(folder), _values(_file.Read()) {}

Preferences::~Preferences() {
    Flush();
}

template <class T>
const T* Preferences::Find(std::string_view key) const {
    const auto found = _values.find(key);
    return found == _values.end() ? nullptr : std::get_if<T>(&found->second);
}

int Preferences::GetInt(std::string_view key, int fallback) {
    const int* value = Current().Find<int>(key);
    return value != nullptr ? *value : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) {
    const float* value = Current().Find<float>(key);
    return value != nullptr ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    const std::string* value = Current().Find<std::string>(key);
    return value != nullptr ? *value : std::string(fallback);
}

void Preferences::Set(std::string_view key, PreferenceValue value) {
    // An equal value starts no write. The type counts too: int 1 over float 1.0 is a change.
    if (const auto found = _values.find(key); found == _values.end() || found->second != value) {
        _values.insert_or_assign(std::string(key), std::move(value));
        MarkChanged();
    }
}

void Preferences::DeleteKey(std::string_view key) {
    if (Current()._values.erase(std::string(key)) > 0) {
        Current().MarkChanged();
    }
}

void Preferences::DeleteAll() {
    Preferences& store = Current();
    store._values.clear();
    store._wasCleared = true;
    store.MarkChanged();
}

void Preferences::Save() {
    Preferences& store = Current();
    if (std::exchange(store._saveAt, std::nullopt)) {
        // The worker gets its own copy of the map, so the game may go on changing this one.
        store._file.Write(store._values, std::exchange(store._wasCleared, false));
    }
}

void Preferences::Flush() {
    Preferences& store = Current();
    // Picks up an earlier failure first; otherwise _saveAt could be empty and Save would skip the
    // unsaved values.
    store.NoteFailure();
    Save();
    store._file.WaitUntilWritten();
    store.NoteFailure();
}

void Preferences::WriteBehind() {
    NoteFailure();
    if (_saveAt && Time::HasReached(*_saveAt, TimeBase::Real)) {
        Save();
    }
}

void Preferences::MarkChanged() {
    // Later changes do not move the deadline: a wait begun at 10.0 still ends at 10.5 after a
    // change at 10.4.
    if (!_saveAt) {
        _saveAt = Time::StartOfWait(TimeBase::Real) + kWriteBehindSeconds;
    }
}

void Preferences::NoteFailure() {
    if (const auto failure = _file.TakeFailure()) {
        // The disk may have room again by the next try.
        MarkChanged();
        if (!std::exchange(_hasReportedFailure, true)) {
            Log::Error("The game cannot save. " + *failure);
        }
    }
}

}  // namespace engine
