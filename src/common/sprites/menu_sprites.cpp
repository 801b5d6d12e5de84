// The title, the backdrops, the panels and the buttons of the menus. Each screen has an atlas of its own.
#include <string>

#include "common/menu_view.h"
#include "common/progress.h"
#include "common/sprites.h"
#include "common/sprites/sections.h"

namespace skyclash {
namespace {

// Adds the menus' sprites to the catalog: first the three pictures of each saga, then a table that
// goes screen by screen. The sizes here are those of button faces. The helper button() turns a
// face into a click-sized mask and a wider picture frame, and backdrop() gives each screen's
// background its own atlas. Names must stay unique across the whole catalog, as a repeated one
// throws when the catalog is built.
constexpr Vec2 largeButton{216, 42};
constexpr Vec2 linkButton{88, 22};
constexpr Vec2 cornerButton{104, 34};
constexpr Vec2 arrowButton{44, 56};
constexpr Vec2 stepButton{30, 44};
// Sizes both the saga buttons and sSagaLocked, so the two keep the same frame.
constexpr Vec2 sagaButton{304, 58};
constexpr Vec2 startButton{150, 34};
/// A level's preview with a bar of text above and below it.
constexpr Box levelCard{-214, -150, 214, 154};
// Shared by the saga, story and result headings, so a change here resizes them all.
constexpr Box headingBounds = Box::centred(854, 76);

/// The mask is the button's face, and the frame leaves room for its shadow and glow.
Box withMargin(Vec2 face) {
    // Added on both sides, hence the doubling below: a 216 x 42 face gets a 244 x 70 frame.
    constexpr double margin = 14;
    return Box::centred(face.x + 2 * margin, face.y + 2 * margin);
}

// The face and its frame move together by the given centre, so the margin stays even around the
// mask. With the start button's 150 x 34 face and centre {0, 13}, the mask runs from -4 to 30 in y
// and the frame from -18 to 44.
SpriteInfo button(const std::string& name, const std::string& atlas, Vec2 face, Vec2 centre = {}) {
    const Box area = Box::centred(face.x, face.y).moved(centre);
    return {name, atlas, 2, withMargin(face).moved(centre), Mask::box(area)};
}

/// A backdrop has an atlas to itself, so that its page is opaque and no larger than the picture.
SpriteInfo backdrop(const std::string& screen) {
    // The screen's name goes into both the sprite and its atlas: "Title" gives sTitleBackdrop in
    // backdropTitle.
    return {"s" + screen + "Backdrop", "backdrop" + screen, 1, menuView};
}

void addSagas(SpriteList& sprites) {
    // The loop variable is a std::string, not a const char*, so that the literals below can be
    // joined to it with +.
    for (const std::string saga : {"Saga0", "Saga1", "Saga2", "Saga3"}) {
        // All saga buttons share the story atlas, while each backdrop and each heading gets an
        // atlas per saga, such as headingSaga0.
        sprites.push_back(button("s" + saga + "Button", "story", sagaButton));
        sprites.push_back(backdrop(saga));
        sprites.push_back({"s" + saga + "Heading", "heading" + saga, 1, headingBounds});
    }
}

}  // namespace

void addMenuSprites(SpriteList& sprites) {
    addSagas(sprites);
    // Where a picture has a frame per value, its count comes from the constant that bounds the
    // value: the emblems have one more than the last special, as numbering starts at 0, and
    // sArenaFrame has arenaCount.
    const SpriteList screens{
        {"sWindowIcon", "icon", 1, Box::centred(64, 64)},
        {"sSpark", "spark", 1, Box::centred(16, 16)},

        button("sBackButton", "navigation", cornerButton),
        button("sExitButton", "navigation", cornerButton),
        button("sLeftButton", "navigation", arrowButton),
        button("sRightButton", "navigation", arrowButton),

        backdrop("Title"),
        {"sLogo", "title", 1, Box::centred(560, 190)},
        button("sStoryButton", "title", largeButton),
        button("sVersusButton", "title", largeButton),
        button("sTournamentButton", "title", largeButton),
        button("sCreditsButton", "title", largeButton),
        button("sTwitchButton", "title", linkButton),
        button("sTwitterButton", "title", linkButton),
        button("sInstagramButton", "title", linkButton),

        backdrop("Story"),
        {"sStoryHeading", "story", 1, headingBounds},
        {"sFighterPanel", "story", 1, withMargin({468, 324})},
        {"sChoicePlate", "story", 4, Box::centred(250, 88)},
        {"sChoicePip", "story", 3, Box::centred(14, 14)},
        {"sSpecial1Emblem", "story", lastSpecial1 + 1, Box::centred(42, 42)},
        {"sSpecial2Emblem", "story", lastSpecial2 + 1, Box::centred(42, 42)},
        {"sControlsHint", "story", 1, withMargin({304, 34})},
        {"sSagaLocked", "story", 3, withMargin(sagaButton)},
        button("sMinusButton", "story", stepButton),
        button("sPlusButton", "story", stepButton),

        {"sLevelFrame", "saga", 2, Box::centred(470, 350), Mask::box(levelCard)},
        {"sRewardTag", "saga", 1, withMargin({290, 26})},
        {"sLevelMark", "saga", 3, Box::centred(40, 40)},
        {"sBossMark", "saga", 3, Box::centred(44, 44)},
        {"sLevelCursor", "saga", 1, Box::centred(56, 56)},

        backdrop("Select"),
        {"sVersusMark", "select", 1, Box::centred(150, 130)},
        {"sPortraitLight", "select", 2, Box::centred(320, 260)},
        {"sNamePlate", "select", 2, withMargin({300, 32})},
        {"sPickedStamp", "select", 2, withMargin({300, 32})},
        {"sSelectPrompt", "select", 3, withMargin({300, 24})},

        {"sCellCursor", "select", 2, Box::centred(92, 92)},
        {"sArenaFrame", "select", arenaCount, Box::centred(176, 96)},
        button("sStartButton", "select", startButton, {0, 13}),  // Clear of the arena's thumbnail.

        backdrop("Pause"),
        {"sControlsPane", "pause", 2, withMargin({276, 300})},
        button("sResumeButton", "pause", largeButton),
        button("sPauseExitButton", "pause", largeButton),

        backdrop("Credits"),
        {"sCreditsColumn", "credits", 1, Box::at(-34, 0, 330, 480)},

        backdrop("Result"),
        {"sResultHeading", "result", 1, headingBounds},
        {"sResultPanel", "result", 2, {-240, -250, 240, 90}},
    };
    // Appended rather than assigned, since the list already holds the sagas and whatever earlier
    // sections put there.
    sprites.insert(sprites.end(), screens.begin(), screens.end());
}

}  // namespace skyclash
