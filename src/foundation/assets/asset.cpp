/*
 * Cuts names out of asset paths, and hands out queued handles strictly in order.
 */
#include "foundation/assets/asset.h"

#include <filesystem>

#include "foundation/extensions/collection_extensions.h"

namespace foundation {

std::string Asset::PathBelow(std::string_view folder, std::string_view path) {
    const std::size_t at = path.find(folder);
    return at == path.npos ? "" : std::string(path.substr(at + folder.size()));
}

std::string Asset::NameIn(std::string_view path) {
    return std::filesystem::path(path).stem();
}

void Asset::WhenLoaded(engine::Action callback) {
    // `LoadAsync` stays silent when already loaded, so that case calls back here, before
    // returning.
    IsLoaded() ? callback() : LoadAsync(std::move(callback));
}

AssetQueue::AssetQueue(int capacity) {
    // Checked before the cast, which would turn -1 into a huge size.
    if (capacity < 0) {
        throw engine::ArgumentOutOfRangeError("capacity");
    }
    queue.reserve(static_cast<std::size_t>(capacity));
}

void AssetQueue::Enqueue(std::shared_ptr<Asset> asset) {
    if (!asset) {
        throw engine::ArgumentNullError("asset");
    }
    ListExtensions::Enqueue(queue, std::move(asset));
}

std::shared_ptr<Asset> AssetQueue::Dequeue() {
    // A front handle that is still loading holds back loaded ones behind it.
    return IsReady() ? ListExtensions::Dequeue(queue) : nullptr;
}

}  // namespace foundation
