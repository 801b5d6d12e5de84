// Inks and cel-shades a puppet.
#pragma once

#include <optional>

#include "art/fighters/rig/puppet.h"

namespace skyclash::art {

/// Paints the whole puppet, or `only` one layer with whatever the body hides of it cut out.
void paintPuppet(cairo_t* cr, const Puppet& puppet, std::optional<Layer> only = {});

}  // namespace skyclash::art
