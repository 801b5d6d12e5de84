// A saga's level select: the level panel, the arrows that step it, and the track that shows the way so far.
#include <algorithm>

#include "flow/story/level_panel.h"
#include "flow/story/levels.h"
#include "flow/story/sagas.h"
#include "flow/story/story.h"
#include "flow/ui/button.h"
#include "flow/ui/menu_room.h"

namespace skyclash {
namespace {

// Builds the level select of whichever saga the current room belongs to. The arrows, the panel and
// the track work together through global.stage alone: an arrow changes it, and the others read it
// when they update or draw. hasPrevious and hasNext keep it within the saga and within what is
// unlocked, which the panel's preview lookup depends on.
constexpr ObjectType objLevelTrack{"objLevelTrack"};

constexpr Vec2 panelPlace{320, 235};
constexpr Vec2 trackPlace{320, 451};
constexpr double markSpacing = 34;

class LevelTrack final : public GameObject {
public:
    LevelTrack(Game& owner, const Saga& saga) : GameObject(owner, objLevelTrack, trackPlace), saga_(saga) {
        sprite = "sLevelMark"_sprite;
    }

    void draw(Canvas& canvas) const override {
        for (int level = saga_.firstLevel; level <= saga_.lastLevel; ++level) {
            const Sprite mark = storyLevel(level).hasBoss() ? "sBossMark"_sprite : sprite;
            canvas.sprite({mark, placeOf(level), markFrame(level)});
        }
        // Drawn after the loop, so that the cursor lies over the marks.
        canvas.sprite({"sLevelCursor"_sprite, placeOf(global.stage)});
    }

private:
    enum MarkFrame { Locked, Newest, Cleared };

    // Once a whole saga is cleared, stageUnlocked lies beyond its last level and each of its marks
    // is Cleared.
    MarkFrame markFrame(int level) const {
        if (level == global.stageUnlocked) return Newest;
        return level < global.stageUnlocked ? Cleared : Locked;
    }

    // Centres the track for any number of levels. Levels 0 to 10 have their middle at 5 and run
    // from x 150 to 490; levels 11 to 20 have it at 15.5, so dividing by 2.0 matters.
    Vec2 placeOf(int level) const {
        const double middle = (saga_.firstLevel + saga_.lastLevel) / 2.0;
        return position + Vec2{(level - middle) * markSpacing, 0};
    }

    const Saga& saga_;
};

bool hasPrevious(const Game& game) {
    return game.global.stage > sagaOf(game.roomId()).firstLevel;
}

bool hasNext(const Game& game) {
    // With levels 0 to 10 and stageUnlocked at 4 the arrow stops at 4; with stageUnlocked at 12 it
    // stops at 10, where the saga ends.
    return game.global.stage < std::min(sagaOf(game.roomId()).lastLevel, game.global.stageUnlocked);
}

void showPrevious(Game& game) {
    if (hasPrevious(game)) --game.global.stage;
}

void showNext(Game& game) {
    if (hasNext(game)) ++game.global.stage;
}

constexpr std::array<ButtonRow, 2> arrows{{
    {{"objStageMinus"}, "sLeftButton", {60, 235}, Trigger::Release, showPrevious, hasPrevious},
    {{"objStagePlus"}, "sRightButton", {580, 235}, Trigger::Release, showNext, hasNext},
}};

}  // namespace

void buildSagaRoom(Game& game) {
    const Saga& saga = sagaOf(game.roomId());
    // The end of a cleared level reads this to find its way back to the right saga.
    game.global.room_behind_pause2 = saga.room;
    openMenu(game, spriteNamed(saga.backdrop));
    decorate(game, spriteNamed(saga.heading), headingPlace);
    placeLevelPanel(game, panelPlace);
    game.create<LevelTrack>(saga);
    placeButtons(game, arrows);
    placeBackStory(game);
}

}  // namespace skyclash
