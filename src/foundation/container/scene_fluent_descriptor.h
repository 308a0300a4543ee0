#pragma once

#include <fmt/format.h>

#include "foundation/assets/resources.h"
#include "foundation/container/fluent_descriptor.h"

namespace foundation {

/// Registers an object, a component or an asset that is loaded by its path or taken from a reference, and by default
/// copied for each new instance. Such a service is resolved on the main thread only.
template <class T>
class SceneFluentDescriptor final : public IFluentGeneral<SceneFluentDescriptor<T>> {
public:
    explicit SceneFluentDescriptor(IServiceContainer& container) : IFluentGeneral<SceneFluentDescriptor>(container) {
        this->_factory = [source = _source](IServiceProvider&) { return source->CreateInstance(); };
    }

    SceneFluentDescriptor& SetPathToResource(std::string path) {
        _source->_path = std::move(path);
        return *this;
    }

    /// Used in place of the path for as long as it is alive.
    SceneFluentDescriptor& SetReferenceToResource(Resource<T> reference) {
        _source->_reference = std::move(reference);
        return *this;
    }

    SceneFluentDescriptor& SetKeepReferenceToResource(bool keepReference) {
        _source->_keepReference = keepReference;
        return *this;
    }

    SceneFluentDescriptor& SetInstantiateOnDemand(bool instantiateOnBuild) {
        _source->_instantiate = instantiateOnBuild;
        return *this;
    }

    /// Registers the instance that was set in place of the resource. Without one, an asset is constructed, while an
    /// object or a component is refused when the descriptor is applied: constructed, it would be on no scene object.
    SceneFluentDescriptor& SetUseInstance() {
        this->_factory = {};
        _usesInstance = true;
        return *this;
    }

private:
    /// Shared with the factory, which outlives the descriptor.
    struct Source {
        Resource<T> CreateInstance() {
            const Resource<T> original = _reference ? _reference : LoadResource<T>(_path);
            if (_keepReference) {
                _reference = original;
            }
            return _instantiate ? CopyResource<T>(original) : original;
        }

        std::string _path;
        Resource<T> _reference;
        bool _keepReference = false;
        bool _instantiate = true;
    };

    void Build() override {
        this->_implementationType = &engine::TypeOf<T>();
        if (kIsScenePart<T> && _usesInstance && this->_instance.IsNull()) {
            throw engine::ArgumentError(fmt::format("Cannot use an instance of implementation type '{}': none was set.",
                                                    this->_implementationType->FullName()));
        }
    }

    std::shared_ptr<Source> _source = std::make_shared<Source>();
    bool _usesInstance = false;
};

template <class T>
[[nodiscard]] SceneFluentDescriptor<T> CreateSceneService(IServiceContainer& container) {
    return SceneFluentDescriptor<T>(container);
}

}  // namespace foundation
