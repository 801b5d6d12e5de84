// The figure, and the two previews that lie over it.
#include "flow/story/showcase.h"

#include <vector>

#include "common/fonts.h"
#include "flow/versus/picker.h"

namespace skyclash {
namespace {

// Places the default fighter's figure with its stats and lays the chosen clothes and hair over it.
// The previews are objects of their own that look up their place and style again on each update,
// so they follow both the figure and the customisation buttons.
constexpr Vec2 statsOffset{-66, 122};
constexpr double scaleOnPortrait = 0.7;

class Figure final : public GameObject {
public:
    Figure(Game& owner, Vec2 at) : GameObject(owner, objEsto2, at) { sprite = "EstoBody"_sprite; }

    void draw(Canvas& canvas) const override {
        canvas.sprite(picture());
        const Vec2 pen = position + statsOffset;
        // The stats are spaced by the font's own line height, so a change of font keeps them
        // apart.
        const Vec2 nextLine{0, font0.lineHeight};
        canvas.text(pen, {&font0}, "HP: ", global.maxHP);
        canvas.text(pen + nextLine, {&font0}, "Base PL: ", global.basePL);
        canvas.text(pen + nextLine * 2, {&font0}, "Max PL: ", global.maxPL);
    }
};

// One class serves both hair and clothes; the choice says which global picks the style. The list
// needs an entry for each value the choice can take, or update throws.
class LookPreview final : public GameObject {
public:
    LookPreview(Game& owner, const ObjectType& kind, const Choice& choice, std::vector<Sprite> styles)
        : GameObject(owner, kind), choice_(choice), styles_(std::move(styles)) {}

    void update() override {
        if (game.inRoom(RoomId::Character_Select_LocalVS)) {
            position = player1Portrait;
            // The negative width mirrors the preview.
            scale = {-scaleOnPortrait, scaleOnPortrait};
        } else if (const Instance* figure = room().first(objEsto2)) {
            position = figure->position;
        }
        sprite = styles_.at(global.*choice_.value);
    }

    // The last style must not be null, because its atlas is read here; a null is fine at 0.
    void listAtlases(AtlasSet& atlases) const override { atlases.insert(styles_.back()->atlas); }

private:
    const Choice& choice_;
    std::vector<Sprite> styles_;  // By the choice's value. Style 0 is the bare figure.
};

}  // namespace

// The figure must be present for the previews to find their place, except in the versus select,
// where they use the portrait's.
void placeShowcase(Game& game, Vec2 at) {
    game.create<Figure>(at);
    game.create<LookPreview>(objEsto2Ropa, clothesChoice,
                             std::vector<Sprite>{nullptr, "EstoRopa1"_sprite, "EstoRopa2"_sprite});
    game.create<LookPreview>(
        objEsto2Hair, hairChoice,
        std::vector<Sprite>{nullptr, "EstoHair1"_sprite, "EstoHair2"_sprite, "EstoHair3"_sprite});
}

}  // namespace skyclash
