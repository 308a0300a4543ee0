/*
 * Keeps a client's pimple sets hidden until one is picked at random, and publishes the number of
 * pimples in a set when its controller is created.
 */
#include "game/gameplay/tools/pimples_picker.h"

#include "engine/core/random.h"
#include "engine/scene/scene_object.h"
#include "game/gameplay/flow/main_game_manager.h"

namespace game {

void PimplesController::OnCreated() {
    // One static count serves all sets, so each controller created overwrites it.
    PimplesCount = Owner().ChildCount();
}

void PimplesPicker::Describe(engine::TypeBuilder<PimplesPicker>& type) {
    type.Field("_pimpleSets", &PimplesPicker::_pimpleSets).Required();
    type.Check(&PimplesPicker::CheckSets);
}

void PimplesPicker::CheckSets() const {
    for (const auto& set : _pimpleSets) {
        // The null test comes first, as the others dereference the set.
        if (!set || set->IsActiveSelf() || set->ChildCount() == 0 || set->Get<PimplesController>() == nullptr) {
            throw engine::DataError("each pimple set must be inactive, and have pimples and a PimplesController");
        }
    }
}

void PimplesPicker::OnCreated() {
    MainGameManager::Instance()->pimplesPicker = this;
}

void PimplesPicker::EnablePimples() {
    // Hiding all sets first leaves exactly one active, even when another was shown before.
    DisablePimples();
    _pimpleSets[static_cast<std::size_t>(engine::Random::IndexIn(_pimpleSets))]->SetActive(true);
}

void PimplesPicker::DisablePimples() {
    for (const auto& set : _pimpleSets) {
        set->SetActive(false);
    }
}

}  // namespace game
