// The level panel's preview, its texts, and the start of a level.
#include "flow/story/level_panel.h"

#include <map>

#include "common/fonts.h"
#include "flow/fight_room.h"
#include "flow/story/levels.h"
#include "flow/story/sagas.h"
#include "flow/ui/menu_room.h"

namespace skyclash {
namespace {

// From the middle of the preview.
constexpr Vec2 titleOffset{-196, -144};
// These two share a height and lie on opposite sides: the enemy count runs from the left edge, the
// power is right-aligned to the right one.
constexpr Vec2 enemiesOffset{-196, 127};
constexpr Vec2 powerOffset{196, 127};
constexpr Vec2 rewardTagOffset{0, 171};
constexpr Vec2 rewardOffset{0, 161};

/// A boss's preview shows player one too, in the chosen hair and clothes.
Sprite previewOf(const Level& level, const Progress& look) {
    using std::to_string;
    // Arenas count from 0 but their pictures from 1, so arena 0 shows sprStage1.
    if (!level.hasBoss()) return spriteNamed("sprStage" + to_string(level.arena + 1));
    // Boss picture 2 with hair 1 and clothes 0 gives sprBoss2Hair1Ropa0, so each such combination
    // needs a sprite of that name.
    return spriteNamed("sprBoss" + to_string(level.boss.picture) + "Hair" + to_string(look.hairNumber) +
                       "Ropa" + to_string(look.ropaNumber));
}

// The arrows of the saga room change global.stage, and this object follows it: update picks the
// matching preview and enemy count, draw writes the texts, and a click starts the fight. The
// previews are looked up once, on creation, for each level of the saga.
class LevelPanel final : public GameObject {
public:
    LevelPanel(Game& owner, Vec2 at) : GameObject(owner, objStages, at) {
        // Comes from the frame, not from the preview, which update replaces whenever the stage
        // changes.
        mask = &"sLevelFrame"_sprite->mask;
        const Saga& saga = sagaOf(game.roomId());
        for (int number = saga.firstLevel; number <= saga.lastLevel; ++number) {
            previews_[number] = previewOf(storyLevel(number), global);
        }
    }

    void onMouseRelease() override {
        game.reseed();
        // The arena goes to the fight room before the move there. The level itself travels in
        // global.stage and global.enemies, which the fight's builder reads.
        game.setBackground(RoomId::Fight_Story, global.mapas.at(level().arena));
        chooseRandomMusic(game);
        clickThroughTo(game, RoomId::Fight_Story);
    }

    void update() override {
        // Counts the fights still to follow after the first, so a level with three fights starts
        // at 2. Setting it here also undoes the countdown of a fight that was lost halfway.
        global.enemies = level().fightCount() - 1;
        // Throws if the stage lies outside this room's saga, so whoever changes the stage must
        // keep it within the saga's levels.
        sprite = previews_.at(global.stage);
    }

    void draw(Canvas& canvas) const override {
        canvas.sprite(picture());
        canvas.sprite({"sLevelFrame"_sprite, position, covers(game.mousePosition()) ? 1 : 0});
        drawTitle(canvas);
        // Adds back the one that update took off, so three fights read as 3.
        canvas.text(position + enemiesOffset, {&font0}, "Enemies:", global.enemies + 1);
        drawRecommendedPower(canvas);
        drawReward(canvas);
    }

    void listAtlases(AtlasSet& atlases) const override {
        atlases.insert("sLevelFrame"_sprite->atlas);
        // Lists the previews of the whole saga, since the arrows can bring up another one without
        // a change of room.
        for (const auto& [number, preview] : previews_) atlases.insert(preview->atlas);
    }

private:
    const Level& level() const { return storyLevel(global.stage); }

    void drawTitle(Canvas& canvas) const {
        if (level().title.empty()) {
            canvas.text(position + titleOffset, {&font0}, "Level ", global.stage);
        } else {
            canvas.text(position + titleOffset, {&font0}, level().title);
        }
    }

    void drawRecommendedPower(Canvas& canvas) const {
        // Takes auto because the power is either a number from the last fight or a text that
        // stands in for it.
        const auto write = [&](auto power) {
            canvas.text(position + powerOffset, {.font = &font0, .align = Align::Right},
                        "Recomended PL:", power);
        };
        if (level().powerShown.empty()) {
            write(level().fights.back().power);
        } else {
            write(level().powerShown);
        }
    }

    void drawReward(Canvas& canvas) const {
        if (level().reward.empty()) return;
        canvas.sprite({"sRewardTag"_sprite, position + rewardTagOffset});
        canvas.text(position + rewardOffset, {.font = &font0, .align = Align::Centre},
                    "Reward:", level().reward);
    }

    std::map<int, Sprite> previews_;  // By level number.
};

}  // namespace

void placeLevelPanel(Game& game, Vec2 at) {
    game.create<LevelPanel>(at);
}

}  // namespace skyclash
