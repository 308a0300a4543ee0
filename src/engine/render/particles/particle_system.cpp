/*
 * Emits particles, moves them and turns them into quads that face the viewer. Each `Advance` moves
 * the living particles, then emits what is due while `_clock` holds a time, and then sees whether
 * the owner is to be ended. An empty `_clock` means that emission is over, though particles may
 * still be alive. `Collect` and `DrawOverInterface` share `AppendQuads`, and the space decides
 * which of them draws.
 */
#include "engine/render/particles/particle_system.h"

#include <algorithm>
#include <numbers>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/overlay.h"
#include "engine/render/rendering.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

constexpr Vector2 kFraction{0.0f, 1.0f};

// An empty list leaves the value it multiplies as it is. With the values 0, 1, 0 and a fraction of
// 0.75, the place is 1.5, halfway between the last two, which gives 0.5.
float ValueAt(const std::vector<float>& overLife, float fraction) {
    if (overLife.empty()) {
        return 1.0f;
    }
    const float place = Clamp01(fraction) * static_cast<float>(overLife.size() - 1);
    const auto before = static_cast<std::size_t>(place);
    return Lerp(overLife[before], overLife[std::min(before + 1, overLife.size() - 1)], glm::fract(place));
}

}  // namespace

void ParticleSystem::Describe(TypeBuilder<ParticleSystem>& type) {
    type.Base<ParticleSettings>();
}

void ParticleSystem::Play() {
    for (ParticleSystem* system : Owner().GetAllBelow<ParticleSystem>()) {
        if (system->IsActive()) {
            system->Restart();
        }
    }
}

void ParticleSystem::OnActivated() {
    Renderer::OnActivated();
    Rendering::Current().particleSystems.Add(*this);
    // Seeded before `Restart`, and anew on each activation.
    _random.seed(Rendering::Current().particleSeeds());
    if (playOnActivation) {
        Restart();
    }
}

void ParticleSystem::OnDeactivated() {
    Renderer::OnDeactivated();
    Rendering::Current().particleSystems.Remove(*this);
    _particles.clear();
    _clock.reset();
    _isEndingDue = false;
}

// Particles that are still alive stay, and so does the fraction of a particle owed.
void ParticleSystem::Restart() {
    _clock = 0.0f;
    _isEndingDue = whenDone != Ending::Nothing;
}

void ParticleSystem::Advance() {
    // Real time has no longest step, and would let a whole effect pass in one slow frame.
    const float seconds =
        _simulationSpeed * std::min<float>(Time::Delta(realTime ? TimeBase::Real : TimeBase::Game), Time::kLongestStep);
    // Moving comes before emitting, so a new particle is first drawn at its starting place with an
    // age of 0.
    Move(seconds);
    if (_clock) {
        EmitDue(seconds);
    }
    if (_isEndingDue && !IsPlaying()) {
        EndIfDone();
    }
}

void ParticleSystem::Move(float seconds) {
    if (_particles.empty()) {
        return;
    }
    // World particles no longer pass through the object's transform when drawn, so its scale has
    // to be put into the gravity here.
    const Vector3 pull = space == Space::World ? gravity * GetTransform().Scale().y : gravity;
    // An exponential, so that two half steps keep as much of the speed as one whole step.
    const float speedKept = std::exp(-drag * seconds);
    for (Particle& particle : _particles) {
        particle.age += seconds;
        particle.velocity = (particle.velocity + pull * seconds) * speedKept;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::EmitDue(float seconds) {
    const float from = *_clock;
    const float to = std::min(from + seconds, duration);
    for (const Burst& burst : bursts) {
        // The end is left out, so a burst that falls exactly between two steps comes once, in the
        // later one.
        if (burst.time >= from && burst.time < to) {
            Emit(burst.count);
        }
    }
    _owedParticles += rate * (to - from);
    Emit(TruncateToInt(_owedParticles));
    // Keeps the remainder for the next step. At a rate of 30 and steps of 0.02 seconds, 0.6 is
    // owed and nothing comes; then 1.2 is owed, one comes and 0.2 stays.
    _owedParticles = glm::fract(_owedParticles);

    _clock = to;
    if (to >= duration) {
        _clock = loop ? std::optional(0.0f) : std::nullopt;
    }
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) {
        const Ray start = PickStart();
        // The lifetime is held above zero because `AppendQuads` divides by it. The tile is held
        // below the count because a pick can be exactly 1: with 4 columns that would give column
        // 4, where 3 is the last.
        Particle particle{
            .position = start.origin,
            .velocity = start.direction * Pick(speed) + velocity,
            .color = colors.empty() ? kWhite : colors[_random() % colors.size()],
            .lifetime = std::max(Pick(lifetime), 0.001f),
            .size = Pick(size),
            .rotation = Pick(rotation),
            .spin = Pick(spin),
            .tumble = Pick(tumble),
            .tile = glm::min(glm::floor(Vector2{Pick(kFraction), Pick(kFraction)} * tiles), tiles - 1.0f),
        };
        // Placed in the world once, at birth, so that later movement of the object leaves the
        // particle behind. The 0 keeps the object's position out of the velocity.
        if (space == Space::World) {
            particle.position = GetTransform().TransformPoint(particle.position);
            particle.velocity = GetTransform().LocalToWorld() * Vector4(particle.velocity, 0.0f);
        }
        _particles.push_back(particle);
    }
}

Ray ParticleSystem::PickStart() {
    const float around = Pick({0.0f, 2.0f * std::numbers::pi_v<float>});
    if (shape == Shape::Circle) {
        const Vector3 outwards(std::cos(around), std::sin(around), 0.0f);
        return {outwards * radius, outwards};
    }
    const Vector3 sideways(std::cos(around), 0.0f, std::sin(around));
    // Drawing the height evenly, rather than the angle, spreads directions evenly over the sphere
    // or its cap.
    const float up = Pick({shape == Shape::Sphere ? -1.0f : std::cos(glm::radians(angle)), 1.0f});
    const Vector3 direction = kUp * up + sideways * std::sqrt(std::max(1.0f - up * up, 0.0f));
    if (shape == Shape::Sphere) {
        return {direction * radius, direction};
    }
    if (shape == Shape::Box) {
        return {(Vector3{Pick(kFraction), Pick(kFraction), Pick(kFraction)} - 0.5f) * box, direction};
    }
    // The root spreads the starts evenly over the disc: a pick of 0.25 gives half the radius,
    // within which lies a quarter of the area.
    return {sideways * radius * std::sqrt(Pick(kFraction)), direction};
}

float ParticleSystem::Pick(Vector2 range) {
    return Lerp(range.x, range.y, static_cast<float>(_random()) / static_cast<float>(std::minstd_rand::max()));
}

void ParticleSystem::EndIfDone() {
    // While any system below still plays, the ending stays due and is asked for again on the next
    // `Advance`.
    if (std::ranges::any_of(Owner().GetAllBelow<ParticleSystem>(), &ParticleSystem::IsPlaying)) {
        return;
    }
    _isEndingDue = false;
    if (whenDone == Ending::Destroy) {
        Owner().Destroy();
    } else {
        Owner().SetActive(false);
    }
}

void ParticleSystem::Collect(DrawList& list) {
    if (space != Space::Interface && !_particles.empty()) {
        const Surface surface{.material = material.get(), .state = material->State()};
        AppendQuads(list.Facing(), list.AddGeometry(surface, GetTransform().Position()));
    }
}

void ParticleSystem::DrawOverInterface() {
    if (space == Space::Interface && !_particles.empty()) {
        _overlayQuads.Clear();
        AppendQuads(Matrix4(1.0f), _overlayQuads);
        for (Vertex& vertex : _overlayQuads.vertices) {
            vertex.position.z = 0.0f;
        }
        Overlay::Draw(_overlayQuads, *material);
    }
}

void ParticleSystem::AppendQuads(const Matrix4& facing, Geometry& geometry) const {
    const float scale = GetTransform().Scale().y;
    for (const Particle& particle : _particles) {
        const float life = particle.age / particle.lifetime;
        const float height = particle.size * scale * ValueAt(sizeOverLife, life);
        // Tumbling is shown by narrowing the quad: at 60 degrees it has half its width, and past
        // 90 the width turns negative, which mirrors it.
        const float width = height * aspect * std::cos(glm::radians(particle.tumble * particle.age));
        const Color color = particle.color.WithAlpha(particle.color.a * ValueAt(alphaOverLife, life));
        const Vector3 centre =
            space == Space::World ? particle.position : GetTransform().TransformPoint(particle.position);

        Matrix4 placement = glm::rotate(facing, glm::radians(particle.rotation), kForward);
        // Replaces whatever position `facing` brought along, so that only its directions count.
        placement[3] = Vector4(centre, 1.0f);
        // With 4 by 2 tiles, tile (1, 0) covers (0.25, 0) to (0.5, 0.5) of the texture.
        const Rect tile{particle.tile / tiles, (particle.tile + 1.0f) / tiles};
        geometry.AddQuad(MakeQuad(Rect::Around({}, {width, height}), tile, color, placement));
    }
}

}  // namespace engine
