#pragma once

#include <future>
#include <memory>
#include <string>

#include "engine/reflect/type_builder.h"

namespace engine {

class Model;

/// A model file that a worker reads while the start goes on, for meshes that are first drawn a while later, such as
/// the lighter ones of a figure across the room. It is an asset of its own, loaded by the path of a model file, which
/// must exist then; `Get` waits for the worker the first time, and throws the `AssetError` of a broken file. What the
/// worker reads is all of the file that can fail, so a model that `Get` once gave stays good while the file does.
class BackgroundModel {
public:
    static void Describe(TypeBuilder<BackgroundModel>& type);

    explicit BackgroundModel(const std::string& path);

    const Model& Get() const;
    const std::string& Path() const { return _path; }
    /// Whether `Get` would return or throw at once.
    bool IsDone() const;

private:
    std::string _path;
    std::shared_future<std::shared_ptr<const Model>> _model;
};

}  // namespace engine
