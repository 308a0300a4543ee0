#pragma once

#include <memory>
#include <vector>

#include "game/screens/ui/popups/common_popup_controller.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace game {

/// Offers the client a piece of jewelry for a video. Each offer ends in exactly one of the two events.
class JewelryPopupController final : public CommonPopupController {
public:
    static void Describe(engine::TypeBuilder<JewelryPopupController>& type);

    int PictureCount() const { return static_cast<int>(_jewelrySprites.size()); }
    void InitWithPicIndex(int picIndex);
    void GetItButtonPressed();
    void SkipButtonPressed();

    static inline engine::Event<> OnVideoViewed;
    static inline engine::Event<> OnSkipPressed;

private:
    void CloseWith(const engine::Event<>& outcome);

    engine::Ref<engine::Image> _rewardImage;
    std::vector<std::shared_ptr<engine::Sprite>> _jewelrySprites;
};

}  // namespace game
