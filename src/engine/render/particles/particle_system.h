#pragma once

#include <optional>
#include <random>
#include <vector>

#include "engine/render/particles/particle_settings.h"
#include "engine/render/renderer.h"
#include "engine/render/vertex.h"

namespace engine {

/// Small pictures that face the camera, fly and fade. It draws on random numbers of its own, so that an effect never
/// changes the course of a seeded game.
class ParticleSystem final : public Renderer, public ParticleSettings {
public:
    static void Describe(TypeBuilder<ParticleSystem>& type);

    /// Emits from the start again, also in the active systems below this one. Particles in flight stay.
    void Play();
    /// Ends the emission of this system alone.
    void Stop() { _clock.reset(); }
    void Clear() { _particles.clear(); }
    void SetSimulationSpeed(float speed) { _simulationSpeed = speed; }
    /// Emitting, or with particles still in flight.
    bool IsPlaying() const { return _clock.has_value() || !_particles.empty(); }
    int ParticleCount() const { return static_cast<int>(_particles.size()); }
    /// For the particles emitted from now on.
    void SetStartColor(Color color) { colors = {color}; }

    // The engine's side.
    void Advance();
    void Collect(DrawList& list) override;
    void DrawOverInterface();

private:
    struct Particle {
        Vector3 position{};
        Vector3 velocity{};
        Color color;
        float age = 0.0f;
        float lifetime = 0.0f;
        float size = 0.0f;
        /// In degrees, and degrees a second.
        float rotation = 0.0f;
        float spin = 0.0f;
        float tumble = 0.0f;
        Vector2 tile{};
    };

    void OnActivated() override;
    void OnDeactivated() override;

    void Restart();
    void Move(float seconds);
    void EmitDue(float seconds);
    void Emit(int count);
    /// Where a particle starts and which way it flies, in the object's space.
    Ray PickStart();
    float Pick(Vector2 range);
    void EndIfDone();
    /// `facing` turns the XY plane towards the viewer.
    void AppendQuads(const Matrix4& facing, Geometry& geometry) const;

    std::vector<Particle> _particles;
    /// Seconds into the emission; none outside it.
    std::optional<float> _clock;
    float _simulationSpeed = 1.0f;
    float _owedParticles = 0.0f;
    bool _isEndingDue = false;
    std::minstd_rand _random;
    Geometry _overlayQuads;
};

}  // namespace engine
