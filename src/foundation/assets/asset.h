#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/delegate.h"
#include "foundation/container/service_interfaces.h"

namespace foundation {

/// A handle to something that is loaded on demand. A load that outlasts its handle calls nobody back.
class Asset : public engine::Object, public IDisposable {
public:
    void Dispose() override { Unload(); }

    virtual bool IsLoaded() const = 0;
    virtual void Load() = 0;
    /// Calls back after success and failure alike, but not at all when it is loaded already.
    virtual void LoadAsync(engine::Action callback) = 0;
    virtual void Unload() = 0;
    virtual Asset& Copy() { return *this; }

protected:
    /// What follows the first `folder` in `path`; empty when there is none.
    static std::string PathBelow(std::string_view folder, std::string_view path);
    /// The file's name without its extension.
    static std::string NameIn(std::string_view path);

    /// Calls back at once when loaded, else after `LoadAsync`.
    void WhenLoaded(engine::Action callback);
};

/// Hands out handles in order, each once it is loaded.
class AssetQueue {
public:
    explicit AssetQueue(int capacity = 0);

    int Count() const { return static_cast<int>(queue.size()); }
    bool IsEmpty() const { return queue.empty(); }
    bool IsReady() const { return !IsEmpty() && queue.front()->IsLoaded(); }

    void Enqueue(std::shared_ptr<Asset> asset);
    /// Null unless ready.
    std::shared_ptr<Asset> Dequeue();
    void Clear() { queue.clear(); }

private:
    std::vector<std::shared_ptr<Asset>> queue;
};

}  // namespace foundation
