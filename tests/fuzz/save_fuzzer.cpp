// libFuzzer's way in to the save file.
#include <cstdlib>
#include <iostream>

#include "tests/fuzz/save_promises.h"

// NOLINTNEXTLINE(readability-identifier-naming): libFuzzer chooses the name.
extern "C" int LLVMFuzzerTestOneInput(const char* bytes, std::size_t size) {
    const std::string_view broken = skyclash::test::brokenPromise({bytes, size});
    if (broken.empty()) return 0;
    std::cerr << "Broken promise: " << broken << '\n';
    std::abort();
}
