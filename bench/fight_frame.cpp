// What a headless fight frame costs, draw list included: its time and its allocations.
// bench/count_instructions runs it under callgrind.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <new>

#include "tests/support/match.h"

namespace {

std::size_t allocations = 0;  // NOLINT(*-avoid-non-const-global-variables): operator new has no other way.

}  // namespace

// NOLINTBEGIN(*-no-malloc, *-owning-memory)
[[gnu::noinline]] void* operator new(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t /*size*/) noexcept {
    std::free(memory);
}
// NOLINTEND(*-no-malloc, *-owning-memory)

namespace skyclash::test {
namespace {

/// Unlike the tests' fake, it keeps no books, which would allocate.
struct Silence final : Audio {
    void play(Sound /*sound*/, int /*priority*/, Repeat /*repeat*/) override {}
    void stop(Sound /*sound*/) override {}
    void stopAll() override {}
    void pause(Sound /*sound*/) override {}
    void resume(Sound /*sound*/) override {}
    bool isPlaying(Sound /*sound*/) const override { return false; }
};

void enterDressedFight(Game& game) {
    game.step();
    game.global.hairNumber = game.global.ropaNumber = 1;
    game.global.formMax = 3;
    game.global.stage = 1;
    game.goTo(RoomId::Fight_Story);
    do {
        game.step();
    } while (!fightRuns(game.room()));
    game.global.hair2Number = game.global.ropa2Number = 2;
}

/// Callgrind counts what happens in here.
[[gnu::noinline]] void measuredFrame(Game& game) {
    game.step();
    benchmark::ClobberMemory();
}

void fightFrame(benchmark::State& state) {
    FakePorts fakes;
    Silence silence;
    Game game({silence, fakes.storage, fakes.ads, fakes.browser, fakes.seeds, fakes.log}, {}, buildRoom);
    enterDressedFight(game);

    Random keys(1);
    double allocatingFrames = 0;
    double strayAllocations = 0;
    for ([[maybe_unused]] auto frame : state) {
        for (const Side side : {Side::Player1, Side::Player2}) fighterIn(game.room(), side)->hp = 1e9;
        game.receive(KeyEvent{static_cast<Key>(keys.oneOf(std::string_view("WASDRRRRFTYHZX"))),
                              keys.between(0, 1) == 0});
        const std::size_t allocationsBefore = allocations;
        const std::int64_t instancesBefore = game.room().instancesCreated();
        measuredFrame(game);
        if (allocations == allocationsBefore) continue;
        ++(game.room().instancesCreated() > instancesBefore ? allocatingFrames : strayAllocations);
    }
    state.counters["frames allocating for an instance"] = allocatingFrames;
    state.counters["frames allocating otherwise"] = strayAllocations;
}
BENCHMARK(fightFrame)->Iterations(20'000);

}  // namespace
}  // namespace skyclash::test

BENCHMARK_MAIN();
