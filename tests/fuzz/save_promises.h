// What must hold when the game starts on a save file, whatever is in it.
#pragma once

#include <string_view>

namespace skyclash::test {

/// Loads the bytes as the save file, plays on and saves. Returns the promise that was broken, or "".
std::string_view brokenPromise(std::string_view bytes);

}  // namespace skyclash::test
