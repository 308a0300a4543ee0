/*
 * Dresses the character in a regular or fantastic outfit and matches lashes, hair, brows and
 * pimple textures to it. Both kinds go through Wear, which clears every set, shows the new one and
 * colours hair and brows from the set's own values or a random preset. ColorBrows records the brow
 * colour in _browsDefColor, from which blinking starts and to which stopping returns. The wardrobe
 * check ensures what the random draw and the paired colour lists depend on.
 */
#include "game/gameplay/character/outift_changer.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/random.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"
#include "foundation/extensions/array_extension.h"
#include "game/gameplay/character/clothes_color_changer.h"
#include "game/gameplay/flow/main_game_manager.h"
#include "game/gameplay/tools/brows_changer.h"
#include "game/gameplay/tools/color_pulse.h"
#include "game/screens/device/my_debug.h"

namespace game {
namespace {

using foundation::ArrayExtension::IsIndexOf;

/// Its headdress leaves room for the first brow preset only.
constexpr int kOutfitWithOwnBrows = 5;

template <class Items>
const auto& At(const Items& items, int index) {
    // An index out of range, -1 included, throws here instead of reading outside the list.
    return items.at(static_cast<std::size_t>(index));
}

/// A hair model with ribbons or clips has those as its first material.
void DyeHair(const engine::MeshRenderer& hair, engine::Color color, engine::Color emission) {
    // With a single material, entry 0 is the hair; with two or more, entry 1 is. The materials are
    // shared, so whatever else uses the same one changes colour too.
    const auto& materials = hair.SharedMaterials();
    Dye(*materials.at(materials.size() > 1 ? 1 : 0), color, emission);
}

// Hides only the objects that the set names; its colours and textures stay until something sets
// them again.
void TakeOff(const OutiftChanger::OutfitSet& set) {
    for (const auto& element : set.outfitElements) {
        element->SetActive(false);
    }
    if (set.specialHairModel) {
        set.specialHairModel->SetActive(false);
    }
}

}  // namespace

void OutiftChanger::OutfitSet::Describe(engine::TypeBuilder<OutfitSet>& type) {
    type.Field("name", &OutfitSet::name);
    type.Field("disableLashes", &OutfitSet::disableLashes);
    type.Field("disableBrowsLevel", &OutfitSet::disableBrowsLevel);
    type.Field("outfitElements", &OutfitSet::outfitElements);
    type.Field("useSpecialHairAndBrowsColor", &OutfitSet::useSpecialHairAndBrowsColor);
    type.Field("specialHairColor", &OutfitSet::specialHairColor);
    type.Field("specialHairEmission", &OutfitSet::specialHairEmission);
    type.Field("specialBrowColor", &OutfitSet::specialBrowColor);
    type.Field("specialBrowEmission", &OutfitSet::specialBrowEmission);
    type.Field("specialHairModel", &OutfitSet::specialHairModel);
    type.Field("specialHairRenderer", &OutfitSet::specialHairRenderer);
    type.Field("specialFrontPimpleTex", &OutfitSet::specialFrontPimpleTex);
    type.Field("specialBackPimpleTex", &OutfitSet::specialBackPimpleTex);
}

void OutiftChanger::Describe(engine::TypeBuilder<OutiftChanger>& type) {
    type.Field("_regularOutfit", &OutiftChanger::_regularOutfit);
    type.Field("_fantasticOutfit", &OutiftChanger::_fantasticOutfit);
    type.Field("_hairColorDebug", &OutiftChanger::_hairColorDebug);
    type.Field("outfitSets", &OutiftChanger::outfitSets);
    type.Field("fantasticOutfitSets", &OutiftChanger::fantasticOutfitSets).Required();
    type.Field("_lashesMat", &OutiftChanger::_lashesMat).Required();
    type.Field("hairs", &OutiftChanger::hairs);
    type.Field("hairColorPresets", &OutiftChanger::hairColorPresets).Required();
    type.Field("hairEmissionPresets", &OutiftChanger::hairEmissionPresets);
    type.Field("_cutableBrowsMat", &OutiftChanger::_cutableBrowsMat).Required();
    type.Field("_unCutableBrowsMat", &OutiftChanger::_unCutableBrowsMat).Required();
    type.Field("_browHighLightColor", &OutiftChanger::_browHighLightColor);
    type.Field("_browsChanger", &OutiftChanger::_browsChanger).Required();
    type.Field("_pimpleFrontMat", &OutiftChanger::_pimpleFrontMat).Required();
    type.Field("_pimpleBackMat", &OutiftChanger::_pimpleBackMat).Required();
    type.Field("_defFrontPimpleTex", &OutiftChanger::_defFrontPimpleTex).Required();
    type.Field("_defBackPimpleTex", &OutiftChanger::_defBackPimpleTex).Required();
    type.Field("_defAfroFrontPimpleTex", &OutiftChanger::_defAfroFrontPimpleTex).Required();
    type.Field("_defAfroBackPimpleTex", &OutiftChanger::_defAfroBackPimpleTex).Required();
    type.Check(&OutiftChanger::CheckWardrobe);
}

void OutiftChanger::CheckWardrobe() const {
    // This is also true of an empty list, so a wardrobe without regular outfits fails here. An
    // outfit that shows the brows is what lets the loop in UpdateToRandomOutfit end.
    if (std::ranges::all_of(outfitSets, &OutfitSet::disableBrowsLevel)) {
        throw engine::DataError("there is no outfit that shows the brows");
    }
    // One index reads both lists, so the emissions may outnumber the colours but not fall short of
    // them.
    if (hairEmissionPresets.size() < hairColorPresets.size()) {
        throw engine::DataError("hairEmissionPresets needs an entry for each of hairColorPresets");
    }
}

void OutiftChanger::OnCreated() {
    MainGameManager::Instance()->outfitChanger = this;
}

bool OutiftChanger::UpdateToRandomOutfit(bool willUseBrowsCutter) {
    int index = engine::Random::IndexIn(outfitSets);
    // Draws again while the brows are to be cut and the outfit hides them. If only outfit 2 of 0
    // to 2 shows them, the loop ends at 2.
    while (willUseBrowsCutter && At(outfitSets, index).disableBrowsLevel) {
        index = engine::Random::IndexIn(outfitSets);
    }
    UpdateToRegularOutfit(index);
    // Tells the caller whether the outfit rules out the brows' level. After a call with
    // willUseBrowsCutter set this is false, as the loop has passed over such outfits.
    return At(outfitSets, index).disableBrowsLevel;
}

void OutiftChanger::UpdateToRandomFantasticOutfit() {
    UpdateToFantasticOutfit(engine::Random::IndexIn(fantasticOutfitSets));
}

void OutiftChanger::UpdateToRegularOutfit(int index) {
    MyDebug::Log(fmt::format("[OutfitChanger] Random set # {}", index));
    Wear(At(outfitSets, index));
}

void OutiftChanger::UpdateToFantasticOutfit(int fantOutfitindex) {
    MyDebug::Log(fmt::format("[OutfitChanger] fantastic set # {}", fantOutfitindex));
    Wear(At(fantasticOutfitSets, fantOutfitindex));
    // Wear does not choose a brow preset, so this outfit gets its own afterwards; the others keep
    // the preset in use.
    if (fantOutfitindex == kOutfitWithOwnBrows) {
        _browsChanger->EnableBrowByIndex(0);
    }
}

void OutiftChanger::ClearOutfit() {
    // Every set is taken off, so nothing has to record which one is being worn.
    std::ranges::for_each(outfitSets, TakeOff);
    std::ranges::for_each(fantasticOutfitSets, TakeOff);
}

void OutiftChanger::Wear(const OutfitSet& set) {
    // This has to come first: an element that belongs to both the old and the new set would
    // otherwise end up hidden.
    ClearOutfit();
    for (const auto& element : set.outfitElements) {
        element->SetActive(true);
    }
    // The lashes are hidden by their alpha, which keeps their colour. Writing 1 in the other case
    // brings them back after an outfit that hid them.
    _lashesMat->SetColor(_lashesMat->GetColor().WithAlpha(set.disableLashes ? 0.0f : 1.0f));
    if (set.useSpecialHairAndBrowsColor) {
        SetNewSpecialHairAndColor(set);
    } else {
        SetNewRandomHairAndColor();
    }
    UpdatePimples(set);
}

void OutiftChanger::SetNewRandomHairAndColor() {
    DyeHairAndBrows(engine::Random::IndexIn(hairColorPresets));
}

void OutiftChanger::SetNewHairAndColor(int colorIndex) {
    MyDebug::Log(fmt::format("[OutfitChanger] set #{}", colorIndex));
    DyeHairAndBrows(colorIndex);
}

void OutiftChanger::DyeHairAndBrows(int colorIndex) {
    const engine::Color color = At(hairColorPresets, colorIndex);
    const engine::Color emission = At(hairEmissionPresets, colorIndex);
    // All of the listed hairs are dyed, whether or not they are being shown.
    for (const auto& hair : hairs) {
        DyeHair(*hair, color, emission);
    }
    ColorBrows(color, emission);
}

void OutiftChanger::SetNewSpecialHairAndColor(const OutfitSet& set) {
    // The model and the renderer are each optional. A set with neither changes only the brows'
    // colour, and the models in hairs are not dyed on this path.
    if (set.specialHairModel) {
        set.specialHairModel->SetActive(true);
    }
    if (set.specialHairRenderer) {
        DyeHair(*set.specialHairRenderer, set.specialHairColor, set.specialHairEmission);
    }
    ColorBrows(set.specialBrowColor, set.specialBrowEmission);
}

void OutiftChanger::ColorBrows(engine::Color color, engine::Color emission) {
    // Both materials get the same colour, so that the hairs that can be cut match those that
    // cannot.
    Dye(*_cutableBrowsMat, color, emission);
    Dye(*_unCutableBrowsMat, color, emission);
    // Has to follow each change of brow colour, or the end of a blink would bring back the
    // previous outfit's colour.
    _browsDefColor = color;
    MainGameManager::Instance()->ChangeCuterParticlesColor(color);
}

void OutiftChanger::UpdatePimples(const OutfitSet& set) {
    // Front and back fall back separately: a set with only a special front texture gets the
    // default back.
    _pimpleFrontMat->SetTexture("_MainTex", set.specialFrontPimpleTex ? set.specialFrontPimpleTex : _defFrontPimpleTex);
    _pimpleBackMat->SetTexture("_MainTex", set.specialBackPimpleTex ? set.specialBackPimpleTex : _defBackPimpleTex);
}

// Wear sets these textures again for every outfit, so this has to be called after the outfit has
// been put on.
void OutiftChanger::SwitchToAfroPimples() {
    _pimpleFrontMat->SetTexture("_MainTex", _defAfroFrontPimpleTex);
    _pimpleBackMat->SetTexture("_MainTex", _defAfroBackPimpleTex);
}

void OutiftChanger::StartBlinking(bool withDelay) {
    MyDebug::Log("[Outfit] Start blink");
    // The earlier routine is stopped before its handle is replaced, so that two pulses do not
    // write to the same material.
    _blinkRoutine.Stop();
    _blinkRoutine = Start(Blink(withDelay));
    _hasBlinked = true;
}

engine::Routine OutiftChanger::Blink(bool withDelay) {
    if (withDelay) {
        co_await engine::WaitSeconds(0.8);
    }
    MyDebug::Log("[Outfit] Start blink");
    // The colour is read after the delay, so an outfit put on during those 0.8 seconds still gives
    // the pulse its starting colour.
    co_await PulseColor(_cutableBrowsMat, _browsDefColor, _browHighLightColor);
}

void OutiftChanger::StopBrowBlinking() {
    // Before the first blink there is no highlight to undo. The flag is not cleared here, so a
    // repeated call just writes the stored colour again.
    if (_hasBlinked) {
        MyDebug::Log("[Outfit] Stop blink");
        _blinkRoutine.Stop();
        _cutableBrowsMat->SetColor(_browsDefColor);
    }
}

// This and the next two functions take their index from a field and test it first, since the
// functions they call throw on an index outside the list.
void OutiftChanger::SwitchToRegularOutfit() {
    if (IsIndexOf(outfitSets, _regularOutfit)) {
        UpdateToRegularOutfit(_regularOutfit);
    }
}

void OutiftChanger::SwitchToFantasticOutfit() {
    if (IsIndexOf(fantasticOutfitSets, _fantasticOutfit)) {
        UpdateToFantasticOutfit(_fantasticOutfit);
    }
}

// Changes the hair, the brows and the cutter's particles only; clothes, lashes and pimples stay as
// they are.
void OutiftChanger::SwitchHairColor() {
    if (IsIndexOf(hairColorPresets, _hairColorDebug)) {
        SetNewHairAndColor(_hairColorDebug);
    }
}

}  // namespace game
