#pragma once

#include <memory>

#include "engine/ui/graphic.h"

namespace engine {

class Sprite;
class Texture;

/// A sprite stretched over the element, in nine slices if it has a border. Without a sprite, a plain colour.
class Image final : public Graphic {
public:
    static void Describe(TypeBuilder<Image>& type);

    void SetSprite(std::shared_ptr<Sprite> sprite) { _sprite = std::move(sprite); }
    /// Shown in place of the image's own sprite until it is set to null.
    void SetOverrideSprite(std::shared_ptr<Sprite> sprite) { _overrideSprite = std::move(sprite); }
    const std::shared_ptr<Sprite>& ShownSprite() const { return _overrideSprite ? _overrideSprite : _sprite; }

    /// The share of the width that is shown, from the left.
    void SetFillAmount(float amount) { _fillAmount = Clamp01(amount); }

    void OnCreated() override;
    void Paint(InterfacePainter& painter) override;
    bool HidesWhatIsBehind() const override {
        return ShownSprite() == nullptr && _fillAmount >= 1.0f && GetColor().a >= 1.0f;
    }

private:
    std::shared_ptr<Sprite> _sprite;
    std::shared_ptr<Sprite> _overrideSprite;
    float _fillAmount = 1.0f;
    /// Keeps the sprite's proportions, and cuts off what does not fit.
    bool _covers = false;
};

/// A texture over the element, such as one that a camera draws into. Without a texture, nothing.
class RawImage final : public Graphic {
public:
    static void Describe(TypeBuilder<RawImage>& type);

    void Paint(InterfacePainter& painter) override;

private:
    std::shared_ptr<Texture> _texture;
    /// The part of the texture that is shown.
    Vector2 _uvMin{0.0f};
    Vector2 _uvMax{1.0f};
};

}  // namespace engine
