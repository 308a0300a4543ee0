#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace engine {
class Material;
class MeshRenderer;
class Texture;
}  // namespace engine

namespace game {

class BrowsChanger;

/// On the client: dresses her, colours her hair and brows, picks the pimples' textures, and makes the stray brow
/// hairs blink while they are to be trimmed.
class OutiftChanger final : public engine::Component {
public:
    struct OutfitSet {
        static void Describe(engine::TypeBuilder<OutfitSet>& type);

        std::string name;
        bool disableLashes = false;
        /// Covers the brows, and the ears with them.
        bool disableBrowsLevel = false;
        std::vector<engine::Ref<engine::SceneObject>> outfitElements;
        bool useSpecialHairAndBrowsColor = false;
        engine::Color specialHairColor;
        engine::Color specialHairEmission;
        engine::Color specialBrowColor;
        engine::Color specialBrowEmission;
        engine::Ref<engine::SceneObject> specialHairModel;
        engine::Ref<engine::MeshRenderer> specialHairRenderer;
        std::shared_ptr<engine::Texture> specialFrontPimpleTex;
        std::shared_ptr<engine::Texture> specialBackPimpleTex;
    };

    static void Describe(engine::TypeBuilder<OutiftChanger>& type);

    /// True when the set covers the brows, which it never does when they are to be trimmed.
    bool UpdateToRandomOutfit(bool willUseBrowsCutter);
    void UpdateToRandomFantasticOutfit();
    void UpdateToRegularOutfit(int index);
    void UpdateToFantasticOutfit(int fantOutfitindex);
    void ClearOutfit();
    std::size_t FantasticOutfitCount() const { return fantasticOutfitSets.size(); }

    void SetNewRandomHairAndColor();
    void SetNewHairAndColor(int colorIndex);
    void SetNewSpecialHairAndColor(const OutfitSet& set);

    void UpdatePimples(const OutfitSet& set);
    void SwitchToAfroPimples();

    void StartBlinking(bool withDelay);
    void StopBrowBlinking();

    // For trying out content: each applies the index in its field, if there is such an entry.
    void SwitchToRegularOutfit();
    void SwitchToFantasticOutfit();
    void SwitchHairColor();

private:
    void OnCreated() override;
    void CheckWardrobe() const;
    void Wear(const OutfitSet& set);
    void DyeHairAndBrows(int colorIndex);
    void ColorBrows(engine::Color color, engine::Color emission);
    engine::Routine Blink(bool withDelay);

    int _regularOutfit = 0;
    int _fantasticOutfit = 0;
    int _hairColorDebug = 0;
    std::vector<OutfitSet> outfitSets;
    /// Each belongs to the fantastic face of the same index.
    std::vector<OutfitSet> fantasticOutfitSets;
    std::shared_ptr<engine::Material> _lashesMat;
    std::vector<engine::Ref<engine::MeshRenderer>> hairs;
    std::vector<engine::Color> hairColorPresets;
    std::vector<engine::Color> hairEmissionPresets;
    std::shared_ptr<engine::Material> _cutableBrowsMat;
    std::shared_ptr<engine::Material> _unCutableBrowsMat;
    engine::Color _browHighLightColor{0.5f, 0.5f, 0.5f};
    engine::Ref<BrowsChanger> _browsChanger;
    std::shared_ptr<engine::Material> _pimpleFrontMat;
    std::shared_ptr<engine::Material> _pimpleBackMat;
    std::shared_ptr<engine::Texture> _defFrontPimpleTex;
    std::shared_ptr<engine::Texture> _defBackPimpleTex;
    std::shared_ptr<engine::Texture> _defAfroFrontPimpleTex;
    std::shared_ptr<engine::Texture> _defAfroBackPimpleTex;

    engine::Color _browsDefColor;
    engine::RoutineHandle _blinkRoutine;
    bool _hasBlinked = false;
};

}  // namespace game
