// What each fighter is made of and wears.
#pragma once

#include "art/fighters/figure.h"
#include "art/fighters/rig/puppet.h"

namespace skyclash::art {

/// `look.form` tells apart the forms of those who have several.
using Costume = void (*)(Puppet& puppet, const FigureLook& look);

/// The body, and the clothes and hair that the look asks for, each on its own layer.
void dressMartialArtist(Puppet& puppet, const FigureLook& look);
void addHair(Puppet& puppet, const FigureLook& look);

void dressBrute(Puppet& puppet, const FigureLook& look);
void dressDuellist(Puppet& puppet, const FigureLook& look);
void dressMonk(Puppet& puppet, const FigureLook& look);
void dressWasp(Puppet& puppet, const FigureLook& look);
void dressKnight(Puppet& puppet, const FigureLook& look);
void dressThief(Puppet& puppet, const FigureLook& look);
void dressMonarch(Puppet& puppet, const FigureLook& look);

}  // namespace skyclash::art
