// A window that only clears and swaps, with nothing of the game in it: the yardstick for launch time and memory.

#include <cstdio>

#include <GLES3/gl3.h>
#include <SDL.h>

int main() {
    SDL_Init(SDL_INIT_VIDEO);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_Window* window = SDL_CreateWindow("Bare", 0, 0, 540, 960, SDL_WINDOW_OPENGL);
    if (window == nullptr || SDL_GL_CreateContext(window) == nullptr) {
        std::fputs(SDL_GetError(), stderr);
        return 1;
    }
    for (int frame = 0; !SDL_QuitRequested(); ++frame) {
        glClear(GL_COLOR_BUFFER_BIT);
        SDL_GL_SwapWindow(window);
        if (frame == 0) {
            std::fputs("First frame shown\n", stderr);
        }
        SDL_Delay(16);
    }
    SDL_Quit();
}
