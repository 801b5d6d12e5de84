// The yardstick: an SDL window that draws one full-screen picture thirty times a second, and nothing else.
#include <SDL.h>
#include <SDL_image.h>

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <span>
#include <thread>

int main(int argc, char* argv[]) {
    const std::span arguments(argv, argc);
    if (arguments.size() != 2 || SDL_Init(SDL_INIT_VIDEO) != 0) return EXIT_FAILURE;
    // SDL reads this hint when a texture is created, so it has to be set before the picture is
    // loaded.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_Window* window = SDL_CreateWindow("Empty", 0, 0, 1280, 720, SDL_WINDOW_RESIZABLE);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
    SDL_Texture* picture = IMG_LoadTexture(renderer, arguments[1]);
    if (picture == nullptr) return EXIT_FAILURE;

    const auto paint = [&] {
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, picture, nullptr, nullptr);
        SDL_RenderPresent(renderer);
    };
    // The first picture is presented before the word goes out, and std::endl flushes it, so a
    // program waiting on a pipe hears of it at once.
    paint();
    std::cout << "Showing" << std::endl;

    // Each deadline is counted from the last one, 33,333 microseconds on, and not from the time of
    // waking, so a late frame does not delay all that follow.
    for (auto due = std::chrono::steady_clock::now(); SDL_QuitRequested() == 0; paint()) {
        due += std::chrono::microseconds(1'000'000 / 30);
        std::this_thread::sleep_until(due);
    }
    SDL_Quit();
    return EXIT_SUCCESS;
}
