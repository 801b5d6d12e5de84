// The long soak: `long_soak [first seed] [games] [frames a game]`. It prints every fault with its seed.
#include <iostream>
#include <span>
#include <string>

#include "tests/support/soak.h"

int main(int argc, char** argv) {
    const std::span arguments(argv, argc);
    // Index 0 is the program's own name, so the first real argument is 1; one left out takes its
    // default.
    const auto argument = [&](std::size_t index, int otherwise) {
        return index < arguments.size() ? std::stoi(arguments[index]) : otherwise;
    };
    const int firstSeed = argument(1, 0);
    const int games = argument(2, 1024);
    const int frames = argument(3, 20'000);

    skyclash::test::SoakResult total;
    int faults = 0;
    // Each game depends on its own seed and the frame count, passed to soak() alone.
    for (int seed = firstSeed; seed < firstSeed + games; ++seed) {
        const auto result = skyclash::test::soak(seed, frames);
        // A union, so a room seen in many games counts once. Both totals are taken before the
        // fault check, so a faulty game still adds to them.
        total.roomsSeen |= result.roomsSeen;
        total.knockOuts += result.knockOuts;
        if (result.fault.empty()) continue;
        ++faults;
        std::cout << result.fault << '\n';
    }
    std::cout << games << " games of " << frames << " frames: " << total.roomsSeen.count() << " rooms, "
              << total.knockOuts << " knock-outs, " << faults << " faults\n";
    return faults == 0 ? 0 : 1;
}
