/*
 * Works a make-up stage by moving the finger over the world places that still need it. Each turn,
 * the main loop lists what is left, drops the spots tried a moment ago and heads for the nearest,
 * gliding if the finger is down and the way is clear, else pressing anew. `_place` holds where the
 * tool was last sent and carries over from one move to the next; it is turned into a pixel just as
 * the finger moves. The loops that move the finger check that the stage is still within reach, so
 * a popup or an ad ends them early.
 */
#include "playtest/beautician.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/interface.h"
#include "game/gameplay/flow/main_game_manager.h"
#include "game/gameplay/tools/input_events_dispathcer.h"
#include "playtest/game_state.h"

namespace playtest {
namespace {

using engine::Vector2;
using game::MakeUpType;

/// Metres a second, on a face 0.38 wide.
constexpr float kHandSpeed = 0.2f;
/// For the tool to catch up with the finger.
constexpr double kReachSeconds = 0.3;

// Starts well in front of the plane z = 0, so what is hit depends on x and y alone.
engine::Ray LookAt(Vector2 place) {
    return {{place, -10.0f}, engine::kForward};
}

// Inactive spheres are passed over, so a thing already dealt with drops out once its collider is
// switched off. The depth of the centre is lost here.
template <class Filter>
std::vector<Vector2> Spheres(Filter isWanted) {
    std::vector<Vector2> places;
    for (const engine::SphereCollider* sphere : engine::Scene::FindAll<engine::SphereCollider>()) {
        if (sphere->IsActive() && isWanted(sphere->Owner())) {
            places.emplace_back(sphere->WorldCenter());
        }
    }
    return places;
}

// The layer is looked up once, on capture, and not again for each sphere.
std::vector<Vector2> Hairs(std::string_view layerName) {
    return Spheres([layer = engine::Layer::Named(layerName)](const auto& hair) { return hair.GetLayer() == layer; });
}

// Goes through all hits along the ray, since hairs and other colliders may lie in front of the
// face. It throws when the face is missed, because a made-up coordinate would bend the whole
// mapping built from it.
Vector2 TextureCoordinateAt(Vector2 place) {
    for (const engine::RayHit& hit : engine::Physics::RayCastAll(LookAt(place), engine::Physics::kUnlimited, {})) {
        if (hit.collider->Owner().Tag() == "Player") {
            return hit.textureCoordinate;
        }
    }
    throw StepFailure("the face is not where it should be");
}

/// The face's texture is a projection from the front, so two points that no expression moves tell the whole mapping.
std::vector<Vector2> UnpaintedCells() {
    const Vector2 face = engine::Ref(engine::Scene::FindFirst<engine::MeshCollider>())->GetTransform().Position();
    const Vector2 forehead = face + Vector2(-0.03f, 0.11f);
    const Vector2 temple = face + Vector2(0.14f, 0.05f);
    const Vector2 foreheadUv = TextureCoordinateAt(forehead);
    // Divides x and y apart, so the two points must differ in both. They are 0.17 apart across and
    // 0.06 apart in height.
    const Vector2 metresPerUv = (temple - forehead) / (TextureCoordinateAt(temple) - foreheadUv);

    const auto makeup = engine::Assets::LoadSettings<game::MakeupLayerController>();
    const auto& wanted = makeup->MakeupGrid().Grid();
    std::vector<Vector2> places;
    for (std::size_t column = 0; column < wanted.size(); ++column) {
        for (std::size_t row = 0; row < wanted.size(); ++row) {
            // Both grids are indexed column first and must be square and of one size, as one
            // `size()` bounds both loops.
            if (wanted[column][row] > makeup->MaskGrid().Grid()[column][row]) {
                // In a grid of 10, column 4 and row 0 give (0.5, 0.1).
                const Vector2 uv = Vector2(column + 1, row + 1) / static_cast<float>(wanted.size());
                places.push_back(forehead + (uv - foreheadUv) * metresPerUv);
            }
        }
    }
    return places;
}

// Tells whether a glide would touch hairs that have to stay. The start is not tested, but the end
// is. A way of 0.02 gives 1 + 2 = 3 samples about 0.0067 apart, less than the berth, so no hair
// slips between two of them.
bool PassesShapeHairs(Vector2 from, Vector2 to) {
    constexpr float kBerth = 0.009f;
    const engine::LayerMask shape = engine::LayerMask::Of(engine::Layer::Named("ShapeHair"));
    const int samples = 1 + static_cast<int>(glm::distance(from, to) / kBerth);
    for (int i = 1; i <= samples; ++i) {
        const Vector2 place = engine::Lerp(from, to, static_cast<float>(i) / static_cast<float>(samples));
        if (!engine::Physics::SphereCastAll(LookAt(place), kBerth, engine::Physics::kUnlimited, shape).empty()) {
            return true;
        }
    }
    return false;
}

// `places` must not be empty, since the result of the search is dereferenced unchecked. The
// callers test for that first.
Vector2 Nearest(const std::vector<Vector2>& places, Vector2 to) {
    return *std::ranges::min_element(places, {}, [to](Vector2 place) { return glm::distance(place, to); });
}

/// Where the finger must be for the tool to be at `place`.
Vector2 FingerFor(Vector2 place) {
    const engine::Ref camera(engine::Camera::Main());
    const engine::Ref surface(engine::Scene::FindFirst<game::InputEventsDispathcer>());
    const Vector2 pixel = camera->WorldToScreenPoint({place, 0.0f});
    // The tool sits at an offset from the finger, so the finger is moved back by the offset found
    // at the target pixel. If a finger at (300, 500) puts the tool at (300, 620), the answer is
    // (300, 380). This takes the offset to be much the same at both pixels.
    return 2.0f * pixel - Vector2(camera->WorldToScreenPoint(surface->DestinationOf(pixel)));
}

}  // namespace

void Beautician::Work(std::optional<float> untilProgress) {
    const auto progress = [] { return game::MainGameManager::Instance()->CurrentStageProgress(); };
    Patience patience(_run, "the stage to be done");
    std::vector<Vector2> tried;
    // When a progress is given, Done is not looked for.
    while (CanWork() && !(untilProgress ? progress() >= *untilProgress : FindControl("Done").has_value())) {
        patience.Check(progress());
        // A stage was found in the loop's condition and no frame has run since, so the fallback is
        // not reached.
        const MakeUpType stage = ActiveStage().value_or(MakeUpType::Cutter);
        std::vector<Vector2> left = PlacesLeft(stage);
        // Without this the finger would stay at a nearest place that its visit did not finish, and
        // never get to the others.
        std::erase_if(left, [&](Vector2 place) {
            return !tried.empty() && glm::distance(Nearest(tried, place), place) < 0.002f;
        });
        // All that is left has been tried, so the next round may try it again after a short rest
        // with the finger up.
        if (left.empty()) {
            tried.clear();
            _finger.Lift();
            _run.Pass(0.1);
            continue;
        }
        const Vector2 next = tried.emplace_back(Nearest(left, _place));
        const bool mustLift = stage == MakeUpType::Cutter && PassesShapeHairs(_place, next);
        _finger.IsDown() && !mustLift ? GlideTo(next) : PressAt(next);
    }
    _finger.Lift();
}

void Beautician::RuinBrows() {
    Patience patience(_run, "the brows to be ruined");
    // Counted once, before the first cut: of 50 hairs, 20 are left. Multiplying first keeps the
    // whole-number division from losing more than it must.
    const std::size_t toLeave = Hairs("ShapeHair").size() * 2 / 5;
    // The stage may end meanwhile, when Done was pressed and an ad is holding it up.
    const auto canTrim = [this] { return CanWork() && ActiveStage() == MakeUpType::Cutter; };
    for (auto hairs = Hairs("ShapeHair"); canTrim() && hairs.size() > toLeave; hairs = Hairs("ShapeHair")) {
        // No headway is passed, so the whole scrubbing has to fit into one minute of game time.
        patience.Check();
        const Vector2 next = Nearest(hairs, _place);
        _finger.IsDown() ? GlideTo(next) : PressAt(next);
    }
    _finger.Lift();
}

std::vector<Vector2> Beautician::PlacesLeft(MakeUpType stage) {
    if (stage == MakeUpType::Cutter) {
        return Hairs("StrayHair");
    }
    if (stage == MakeUpType::PimpleEraser || stage == MakeUpType::PimpleCleaner) {
        return Spheres([](const engine::SceneObject& object) { return object.Tag() == "Pimple"; });
    }
    return UnpaintedCells();
}

// Whatever lies on top at the middle of the screen would take the touch, so the work goes on only
// while that is the input surface.
bool Beautician::CanWork() const {
    const engine::SceneObject* top = engine::Interface::ObjectAt(OnScreen({0.5f, 0.5f}));
    return ActiveStage() && top != nullptr && top->Get<game::InputEventsDispathcer>() != nullptr;
}

void Beautician::PressAt(Vector2 place) {
    _finger.Press(FingerFor(_place = place));
    // The view zooms in under the finger, which follows what it sees.
    for (const double end = _run.Seconds() + kReachSeconds; _run.Seconds() < end && CanWork();) {
        _finger.MoveTo(FingerFor(place));
    }
}

void Beautician::GlideTo(Vector2 place) {
    // About 0.0033 a frame.
    constexpr auto kStep = static_cast<float>(kHandSpeed * GameRun::kFrameSeconds);
    constexpr int kLingerFrames = 4;
    // Counts the frames spent at the goal, the one of arrival included, so that the tool can catch
    // up. A way of 0.012 takes 4 frames to arrive and 3 more to linger.
    for (int lingered = 0; lingered < kLingerFrames && CanWork(); lingered += _place == place ? 1 : 0) {
        _place = engine::MoveTowards({_place, 0.0f}, {place, 0.0f}, kStep);
        _finger.MoveTo(FingerFor(_place));
    }
}

}  // namespace playtest
