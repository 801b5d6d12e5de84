// The main loop: sleep, take the input, run the frames that are due, show the last of them.
#include "platform/desktop.h"

#include <thread>

#include "platform/background.h"

namespace skyclash {

Desktop::Desktop(const Setup& setup, Console& console)
    : console_(console),
      typefaces_(setup.assetFolder / "fonts", setup.fonts),
      firstAtlases_(setup.assetFolder / "atlases", setup.firstAtlases),
      icon_(inBackground([file = setup.assetFolder / "icon.png"] { return loadPicture(file); })),
      window_(setup.title),
      painter_(window_, setup.assetFolder, typefaces_, console, std::move(firstAtlases_)),
      mixer_(setup.assetFolder / "sounds", setup.sounds, console),
      storage_(setup.saveFolder, console) {
    window_.setIcon(icon_.get());
}

void Desktop::run(World& world) {
    const auto now = FrameClock::Clock::now;
    FrameClock clock(world.frameRate, now());
    while (true) {
        std::this_thread::sleep_until(clock.nextFrame());
        const int loadsBefore = painter_.loads();
        if (!advance(world, clock.takeDueFrames(now()))) return;
        if (painter_.loads() != loadsBefore) clock.forgetDelay(now());
    }
}

bool Desktop::advance(World& world, int frames) {
    if (!takeInput(world)) return false;
    simulate(world, frames);
    show(world);
    return true;
}

bool Desktop::takeInput(World& world) {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        if (event.type == SDL_QUIT) return false;  // SDL turns SIGINT and SIGTERM into this as well.
        const auto input = controls_.translate(event);
        if (input && (!ads_.showing() || std::holds_alternative<PadConnectionEvent>(*input))) {
            world.receive(*input);
        }
        if (isPress(event)) ads_.dismiss();
    }
    return true;
}

void Desktop::simulate(World& world, int frames) {
    const int roomsEntered = world.drawList().roomsEntered;
    for (; frames > 0 && !ads_.showing(); --frames) {
        world.step();
        // The game hears nothing behind an ad, so what is held now must not stay held.
        if (ads_.showing()) world.receive(FocusLostEvent{});
        if (world.drawList().roomsEntered != roomsEntered) break;  // A room is seen from its first frame.
    }
}

void Desktop::show(const World& world) {
    if (ads_.showing()) {
        ads_.paint();
    } else {
        painter_.paint(world.drawList());
    }
    window_.present();
    if (ads_.showing() || roomsShown_ == world.drawList().roomsEntered) return;
    roomsShown_ = world.drawList().roomsEntered;
    console_.write("Showing room " + std::to_string(world.room().number));
}

}  // namespace skyclash
