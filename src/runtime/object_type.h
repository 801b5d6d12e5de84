// An object type: the name under which instances are found, alone or together with their kin.
#pragma once

#include <string_view>

namespace skyclash {

/// Types are constants, and are told apart by their address.
struct ObjectType {
    std::string_view name;
    const ObjectType* parent = nullptr;

    /// Whether this is `kind` or descends from it.
    constexpr bool is(const ObjectType& kind) const {
        for (const ObjectType* type = this; type != nullptr; type = type->parent) {
            if (type == &kind) return true;
        }
        return false;
    }
};

}  // namespace skyclash
