// Runs the showcase scene in a real window, as the game would be run. It prints "shown" once the scene is on the
// screen, and where the pointer was each time its button is clicked.

#include <iostream>

#include "desktop/host/window.h"
#include "desktop/host/window_loop.h"
#include "desktop/phone/phone.h"
#include "engine/application/application.h"
#include "engine/assets/assets.h"
#include "engine/core/files.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "support/temporary_folder.h"

int main() {
    const test::TemporaryFolder dataFolder;
    engine::ApplicationOptions options{
        .assetFolders = engine::Assets::InstalledFolders(),
        .dataFolder = dataFolder.Path(),
        .drawsEveryFrame = true,
    };
    options.assetFolders.push_back(engine::ProgramFolder().parent_path() / "test-assets");
    const engine::SystemClock clock;
    const engine::Application application(options, clock);
    desktop::Window window(engine::PixelSize{360, 640});
    desktop::Phone phone;
    desktop::WindowLoop loop(window, phone);

    engine::Scene::Load("scenes/showcase.json");
    loop.RunFrame();
    engine::Scene::FindFirst<engine::Button>()->clicked.Subscribe([] {
        const glm::ivec2 pointer = glm::round(engine::Input::PointerPosition());
        std::cout << "clicked at " << pointer.x << ", " << pointer.y << std::endl;
    });
    loop.RunFrame();
    std::cout << "shown" << std::endl;
    loop.RunToTheEnd();
}
