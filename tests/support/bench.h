// What the benches share: the numbers they take on their command line, and the shares they print.
#pragma once

#include <span>
#include <string>

namespace skyclash::test {

/// The number at `index` of a program's arguments, or `otherwise` when it was given fewer.
inline int numberArgument(std::span<char*> arguments, std::size_t index, int otherwise) {
    return index < arguments.size() ? std::stoi(arguments[index]) : otherwise;
}

inline double percent(double part, double whole) {
    return whole == 0 ? 0 : 100.0 * part / whole;
}

}  // namespace skyclash::test
