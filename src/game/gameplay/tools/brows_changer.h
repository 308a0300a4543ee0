#pragma once

#include <memory>
#include <optional>

#include "game/gameplay/tools/brows_controller.h"
#include "game/gameplay/tools/unique_randomizer.h"

namespace game {

/// The settings asset that deals out the brow presets without repeats.
class BrowsPicker {
public:
    static void Describe(engine::TypeBuilder<BrowsPicker>& type);

    int PickBrowPreset();

    int browsPresetsCount = 1;

private:
    std::optional<UniqueRandomizer> browsRandomizer;
};

/// Gives a new client one of the brow presets that are this object's children.
class BrowsChanger final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<BrowsChanger>& type);

    /// The preset of the newest client.
    static inline engine::Ref<game::BrowsController> BrowsController;

    void DisableAll();
    void EnableBrowByIndex(int browIndex);

private:
    void OnCreated() override;
    void CheckPresets() const;

    std::shared_ptr<BrowsPicker> browsPicker;
};

}  // namespace game
