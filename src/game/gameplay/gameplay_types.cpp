/*
 * Hands the gameplay component classes to the engine's type registry in one call, in groups by
 * area: level flow, brush input, makeup, brows, skin, character, face and props.
 */
#include "game/gameplay/gameplay_types.h"

#include "engine/reflect/type_registry.h"
#include "game/gameplay/character/clothes_color_changer.h"
#include "game/gameplay/character/emotion_responser.h"
#include "game/gameplay/character/face_animations.h"
#include "game/gameplay/character/head_rotator.h"
#include "game/gameplay/character/jewels_controller.h"
#include "game/gameplay/character/npc_animations.h"
#include "game/gameplay/character/outift_changer.h"
#include "game/gameplay/flow/face_area_effects_controller.h"
#include "game/gameplay/flow/main_game_manager.h"
#include "game/gameplay/flow/rend_tex.h"
#include "game/gameplay/props/camera_projection_change.h"
#include "game/gameplay/props/object_pool.h"
#include "game/gameplay/props/second_camera_block_controller.h"
#include "game/gameplay/props/spinners.h"
#include "game/gameplay/props/touch_multitap_detector.h"
#include "game/gameplay/props/watches_controller.h"
#include "game/gameplay/tools/blinking.h"
#include "game/gameplay/tools/brows_changer.h"
#include "game/gameplay/tools/brush_mover.h"
#include "game/gameplay/tools/cuter.h"
#include "game/gameplay/tools/hints.h"
#include "game/gameplay/tools/input_events_dispathcer.h"
#include "game/gameplay/tools/paint_brush.h"
#include "game/gameplay/tools/pimple_animation.h"
#include "game/gameplay/tools/pimple_eraser.h"
#include "game/gameplay/tools/pimples_picker.h"

namespace game {

// Keeps no list of its own and discovers nothing: a new component class has to be added to a group
// here by hand, with its header included above. The function's own header names no component, so a
// caller doesn't depend on any of these includes.
void RegisterGameplayTypes() {
    using engine::TypeRegistry;
    // One header can bring several classes, as `rend_tex.h` does with `RendTex` and
    // `FlashController`, so the includes alone don't show what is registered. `FlashController` is
    // listed like the others though it is an empty marker.
    TypeRegistry::Add<LevelsSettings, MainGameManager, RendTex, FlashController, FaceAreaEffectsController>();
    TypeRegistry::Add<InputEventsDispathcer, BrushMover, BrushAffectorPreventer, PositionalIrritant, Hints, Blinking>();
    TypeRegistry::Add<PaintBrush, MakeupLayerController, MakeupPicker>();
    TypeRegistry::Add<Cuter, BrowsController, BrowsChanger, BrowsPicker, UncutBrowStepsCounter>();
    TypeRegistry::Add<PimpleEraser, PimpleAnimation, PimplesController, PimplesPicker>();
    TypeRegistry::Add<OutiftChanger, ClothesColorChanger, JewelsController, NPCAnimations, HeadRotator>();
    TypeRegistry::Add<FaceAnimations, EmotionResponser, TestFaceAnimation>();
    TypeRegistry::Add<CameraProjectionChange, ObjectPool, SecondCameraBlockController, RotateObject, TRAutoRotation,
                      WatchesController, TouchMultitapDetector>();
}

}  // namespace game
