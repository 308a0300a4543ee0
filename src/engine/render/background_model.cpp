#include "engine/render/background_model.h"

#include <chrono>

#include "engine/assets/assets.h"
#include "engine/render/gltf/gltf_reader.h"
#include "engine/render/model.h"

namespace engine {

void BackgroundModel::Describe(TypeBuilder<BackgroundModel>& type) {
    type.LoadWith([](const std::string& path) { return std::make_shared<BackgroundModel>(path); });
}

BackgroundModel::BackgroundModel(const std::string& path)
    // The file is read here, so that a missing one is found at once; only the worker touches what it builds. The
    // worker lets go of the file's bytes when done, as the future would keep them along with the model.
    : _path(path),
      _model(std::async(
          std::launch::async,
          [path, bytes = Assets::ReadBytes(path), source = SourceOf(path)]() mutable -> std::shared_ptr<const Model> {
              const std::string file = std::move(bytes);
              try {
                  return std::make_shared<Model>(ReadGltf(file, std::move(source)));
              } catch (const DataError& error) {
                  throw AssetError(path, error.what());
              }
          })) {}

const Model& BackgroundModel::Get() const {
    return *_model.get();
}

bool BackgroundModel::IsDone() const {
    return _model.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

}  // namespace engine
