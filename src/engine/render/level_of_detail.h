#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/render/gpu/view.h"
#include "engine/scene/component.h"

namespace engine {

class BackgroundModel;
class Camera;
class Mesh;
class MeshRenderer;
class Model;
class SceneObject;

/// Draws the meshes below its object from lighter models while a camera sees the object small, as a figure across the
/// room, and from their own when it comes near.
///
/// Each of `lighter` names an object below and a model whose nodes, by their paths under that object, hold lighter
/// meshes of the same parts and morph targets; the renderers keep their materials, morph weights and skins, and
/// whatever switches them on and off or colours them works on either level. The lighter models are read on a worker
/// from the moment the template names them, and paired when the object is created. The size is the height on the screen
/// of a ball round all those meshes at rest, as a share of the screen's height: the lighter meshes are drawn below
/// `switchHeight`, the full ones above `switchHeight + margin`, and between the two what was drawn before stays, so
/// that a size at the edge never flips it back and forth.
class LevelOfDetail final : public Component {
public:
    struct Lighter {
        static void Describe(TypeBuilder<Lighter>& type);

        Ref<SceneObject> part;
        std::shared_ptr<BackgroundModel> model;
    };

    static void Describe(TypeBuilder<LevelOfDetail>& type);

    /// Called for each camera before it collects what it sees: shows the level that it should see.
    void Choose(const Camera& camera, const View& view);
    /// Whether the lighter meshes are shown now.
    bool IsLight() const { return _isLight; }
    /// The renderers that have a lighter mesh.
    std::size_t LightenedCount() const { return _pairs.size(); }

    /// Throws what would keep the lighter meshes from their renderers once the object is created, as an `AssetError` of
    /// the lighter model: a broken file, or meshes that do not fit. Waits for the models. On an object of a template,
    /// which is never created, it finds at the start what its copies would meet later.
    void CheckLighter() const;
    /// Whether `CheckLighter` would not wait.
    bool AreLighterModelsRead() const;

private:
    struct Lightened {
        Ref<MeshRenderer> renderer;
        std::shared_ptr<Mesh> full;
        std::shared_ptr<Mesh> light;
    };

    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;
    /// Throws a `DataError` for a lighter mesh that does not fit.
    std::vector<Lightened> PairsWith(SceneObject& part, const Model& model) const;
    void Show(bool isLight);

    std::vector<Lighter> _lighter;
    float _switchHeight = 0.5f;
    float _margin = 0.1f;

    std::vector<Lightened> _pairs;
    /// The ball round the meshes, in the object's space.
    Vector3 _centre{};
    float _radius = 0.0f;
    bool _isLight = false;
    /// What each camera saw last, for the margin to hold.
    std::vector<std::pair<const Camera*, bool>> _wasLight;
};

}  // namespace engine
