#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace game {

/// On a pimple set, whose children are its pimples.
class PimplesController final : public engine::Component {
public:
    /// Of the set that was shown last.
    static inline int PimplesCount = 0;

private:
    void OnCreated() override;
};

/// On the client: shows one of her pimple sets when the level has pimple stages.
class PimplesPicker final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<PimplesPicker>& type);

    void EnablePimples();
    void DisablePimples();

private:
    void OnCreated() override;
    void CheckSets() const;

    std::vector<engine::Ref<engine::SceneObject>> _pimpleSets;
};

}  // namespace game
