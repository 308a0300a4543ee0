#pragma once

#include <memory>
#include <vector>

#include "engine/render/material.h"

namespace engine {

/// What a `ParticleSystem` emits, as docs/rendering.md explains it. A `Vector2` here is a range to draw from, and a
/// list "over life" holds values spread evenly from a particle's birth to its death.
struct ParticleSettings {
    enum class Shape { Cone, Sphere, Circle, Box };
    enum class Space { World, Local, Interface };
    enum class Ending { Nothing, Deactivate, Destroy };

    struct Burst {
        static void Describe(TypeBuilder<Burst>& type);

        float time = 0.0f;
        int count = 0;
    };

    static void Describe(TypeBuilder<ParticleSettings>& type);
    friend void DescribeEnum(TypeBuilder<Shape>& type);
    friend void DescribeEnum(TypeBuilder<Space>& type);
    friend void DescribeEnum(TypeBuilder<Ending>& type);

    bool playOnActivation = true;
    bool loop = false;
    bool realTime = false;
    float duration = 1.0f;
    Ending whenDone = Ending::Nothing;
    Space space = Space::World;

    std::vector<Burst> bursts;
    float rate = 0.0f;
    Shape shape = Shape::Cone;
    float radius = 0.0f;
    float angle = 25.0f;
    Vector3 box{};

    Vector2 lifetime{1.0f};
    Vector2 speed{1.0f};
    Vector3 velocity{};
    Vector3 gravity{};
    float drag = 0.0f;
    Vector2 rotation{};
    Vector2 spin{};
    Vector2 tumble{};

    Vector2 size{0.1f};
    float aspect = 1.0f;
    std::vector<float> sizeOverLife;
    std::vector<float> alphaOverLife;
    std::vector<Color> colors;
    std::shared_ptr<Material> material;
    Vector2 tiles{1.0f};
};

}  // namespace engine
