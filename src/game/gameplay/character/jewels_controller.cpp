/*
 * Chooses a jewel by index and reveals it piece by piece, after hiding the others. On creation the
 * component hands itself to MainGameManager. The random draw without earrings relies on the data
 * check, which demands at least one jewel that is not listed in _indexesWithEarings.
 */
#include "game/gameplay/character/jewels_controller.h"

#include "engine/core/random.h"
#include "engine/scene/scene_object.h"
#include "foundation/extensions/array_extension.h"
#include "game/gameplay/flow/main_game_manager.h"
#include "game/screens/device/sound_manager.h"
#include "game/screens/progress/toolbox.h"

namespace game {

void JewelsController::Describe(engine::TypeBuilder<JewelsController>& type) {
    type.Field("_jewels", &JewelsController::_jewels).Required();
    type.Field("_indexesWithEarings", &JewelsController::_indexesWithEarings);
    type.Check(&JewelsController::CheckJewels);
}

void JewelsController::CheckJewels() const {
    for (int index = 0; index < GetJewelsNumber(); ++index) {
        if (!Contains(index)) {
            // One jewel without earrings is enough. An empty _jewels skips the loop and ends in
            // the error too.
            return;
        }
    }
    throw engine::DataError("there is no jewel without earrings");
}

void JewelsController::OnCreated() {
    MainGameManager::Instance()->jewelsController = this;
}

int JewelsController::GetRandomJevelIndex(bool woEarrings) const {
    int index = engine::Random::IndexIn(_jewels);
    // Draws again until the jewel has no earrings, which CheckJewels makes possible: with three
    // jewels and earrings on 0 and 1, only 2 ends the loop.
    while (woEarrings && Contains(index)) {
        index = engine::Random::IndexIn(_jewels);
    }
    return index;
}

void JewelsController::EnableAndSwitchToJewel(int jewelIndex) {
    constexpr double kSecondsBetweenPieces = 0.2;

    DisableAll();
    engine::SceneObject& jewel = *_jewels.at(static_cast<std::size_t>(jewelIndex));
    jewel.SetActive(true);
    for (int i = 0; i < jewel.ChildCount(); ++i) {
        // The first piece has a delay of 0 and the third one of 0.4 seconds.
        CallAfter(i * kSecondsBetweenPieces, [piece = engine::Ref(jewel.Child(i))] {
            piece->SetActive(true);
            Sounds().PlayNewToolSound();
        });
    }
}

void JewelsController::DisableAll() {
    for (const auto& jewel : _jewels) {
        // A jewel with pieces is hidden through them, which lets them come back one at a time; one
        // without children is switched off itself.
        jewel->ChildCount() > 0 ? jewel->SetChildrenActive(false) : jewel->SetActive(false);
    }
}

bool JewelsController::Contains(int ind) const {
    return foundation::ArrayExtension::Contains(_indexesWithEarings, ind);
}

}  // namespace game
