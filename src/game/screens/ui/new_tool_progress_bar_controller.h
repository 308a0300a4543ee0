#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace game {

/// The win screen's bar that fills towards the next tool.
class NewToolProgressBarController final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<NewToolProgressBarController>& type);

    /// `callback` may be empty.
    void AnimateCapProcentProgress(float from, float to, std::shared_ptr<engine::Sprite> toolSpr,
                                   engine::Action callback);
    void SetProgress(float value);

private:
    engine::Routine Fill(float from, float to);

    engine::Ref<engine::Text> _procentText;
    engine::Ref<engine::Image> _progressImage;
    engine::Ref<engine::Image> _toolImage;

    engine::Action _callback;
};

}  // namespace game
