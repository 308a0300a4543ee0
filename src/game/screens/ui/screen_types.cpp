/*
 * Enters the components of the screens, popups, debug tools and economy in the engine's type
 * registry, through one function that takes no arguments and returns nothing.
 */
#include "game/screens/ui/screen_types.h"

#include "engine/reflect/type_registry.h"
#include "game/screens/economy/coin.h"
#include "game/screens/economy/coin_raycaster.h"
#include "game/screens/economy/coins_handler.h"
#include "game/screens/economy/move_dollars.h"
#include "game/screens/economy/upgrade_button_controller.h"
#include "game/screens/economy/upgrade_controller.h"
#include "game/screens/economy/upgrade_room.h"
#include "game/screens/economy/upgrade_settings.h"
#include "game/screens/ui/bg_close_controller.h"
#include "game/screens/ui/brow_stage_control.h"
#include "game/screens/ui/btn_scale_script.h"
#include "game/screens/ui/day_block_controller.h"
#include "game/screens/ui/debug/debug_access.h"
#include "game/screens/ui/debug/debug_popup_controller.h"
#include "game/screens/ui/debug/fps_counter.h"
#include "game/screens/ui/new_tool_progress_bar_controller.h"
#include "game/screens/ui/popups/day_popup_controller.h"
#include "game/screens/ui/popups/info_popup_controller.h"
#include "game/screens/ui/popups/jewelry_popup_controller.h"
#include "game/screens/ui/popups/lose_it_button_appear.h"
#include "game/screens/ui/popups/new_tool_popup_controller.h"
#include "game/screens/ui/popups/rate_us_popup_controller.h"
#include "game/screens/ui/popups/settings_popup_controller.h"
#include "game/screens/ui/popups/tools_popup_controller.h"
#include "game/screens/ui/screen_fitting.h"
#include "game/screens/ui/tool_progress_bar_controller.h"
#include "game/screens/ui/tutorial_object_controller.h"
#include "game/screens/ui/ui_manager.h"

namespace game {

// The types are template arguments, so a class that is renamed or removed without a change here
// stops the build instead of going unnoticed until run time. A new component needs its header
// above and its name in one of the lists.
void RegisterScreenTypes() {
    // ActivationPopScale has no header of its own name above; its declaration comes in through one
    // of the others, so an include that seems unneeded may still be required.
    engine::TypeRegistry::Add<ActivationPopScale, BGCloseController, BrowStageControl, BtnScaleScript,
                              DayBlockController, NewToolProgressBarController, ToolProgressBarController,
                              TutorialObjectController, UIManager, XFixer, iPhoneXAutoMove>();
    // Only the concrete popups are listed; CommonPopupController, the base of the settings and
    // tools popups, is not.
    engine::TypeRegistry::Add<DayPopupController, InfoPopupController, JewelryPopupController, LoseItButtonAppear,
                              NewToolPopupController, RateUsPopupController, SettingsPopupController,
                              ToolsPopupController>();
    engine::TypeRegistry::Add<DebugAccess, DebugPopupController, FPSCounter>();
    // The lower-case target is a class like its neighbours, not a variable.
    engine::TypeRegistry::Add<Coin, Coin_Raycaster, Coins_Handler, MoveDollars, target, UpgradeButtonController,
                              UpgradeController, UpgradeRoom, UpgradeSettings>();
}

}  // namespace game
