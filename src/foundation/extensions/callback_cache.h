#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/delegate.h"
#include "foundation/extensions/array_extension.h"

namespace foundation {

/// Callbacks that wait, by key, for one answer.
template <class T>
class CallbackCache {
public:
    using Callback = engine::Delegate<void(T)>;

    /// One that is waiting for that key already is not added again.
    void AddCallback(const std::string& key, const Callback& callback) {
        ArrayExtension::AddExclusive(callbacks[key], callback);
    }

    /// Answers all who wait, also those who join meanwhile, and drops the key; false when nobody waits. If a callback
    /// throws, the key stays.
    bool Call(const std::string& key, const T& arg) {
        if (!DoesCallersExist(key)) {
            return false;
        }
        for (std::size_t i = 0; DoesCallersExist(key) && i < callbacks[key].size(); ++i) {
            if (const Callback callback = callbacks[key][i]) {
                callback(arg);
            }
        }
        RemoveAll(key);
        return true;
    }

    bool DoesCallersExist(const std::string& key) const { return callbacks.contains(key); }
    void RemoveAll(const std::string& key) { callbacks.erase(key); }

private:
    std::map<std::string, std::vector<Callback>> callbacks;
};

}  // namespace foundation
