// The twelve virtual keys on the GUI layer, and when each move icon shows.
#include "fight/director/touch_controls.h"

#include <algorithm>

#include "fight/draw_layers.h"
#include "fight/fighter/player/player_fighter.h"

namespace skyclash {
namespace {

constexpr double controlsAlpha = 0.5;
// Nobody needs the keys while no finger is on the screen, and a fighter behind them must still be seen.
constexpr double untouchedAlpha = 0.2;

// clang-format off
constexpr std::array<VirtualKey, 12> virtualKeys{{
    //       left top  width height
    {Box::at(85,  147, 25.6, 25.6), Key::Z},
    {Box::at(115, 147, 25.6, 25.6), Key::X},
    {Box::at(145, 147, 25.6, 25.6), Key::H},
    {Box::at(144, 0,   32,   32),   Key::Escape},
    {Box::at(227, 127, 25.6, 25.6), Key::Y},
    {Box::at(287, 127, 25.6, 25.6), Key::R},
    {Box::at(258, 107, 25.6, 25.6), Key::F},
    {Box::at(258, 147, 25.6, 25.6), Key::T},
    {Box::at(8,   120, 64,   27.2), Key::W},
    {Box::at(0,   142, 32,   32),   Key::A},
    {Box::at(46,  142, 32,   32),   Key::D},
    {Box::at(8,   165, 64,   27.2), Key::S},
}};
// clang-format on

class TouchPicture : public GameObject {
public:
    TouchPicture(Game& owner, const ObjectType& object, Sprite look, Vec2 at)
        : GameObject(owner, object, at, draw_layer::touchControls) {
        sprite = look;
        alpha = controlsAlpha;
    }

    void draw(Canvas& /*canvas*/) const override {}
    void drawGui(Canvas& canvas) const override { canvas.sprite(picture()); }
};

/// The panel's frames are its clusters of keys, and all are drawn. As one picture it would cover the whole
/// screen, mostly with nothing, which is dear without a graphics card. Only the keys fade while nothing
/// touches the screen: the move icons keep their strength, as on a desktop they are the one sign that a
/// move is ready.
class TouchPanel final : public TouchPicture {
public:
    explicit TouchPanel(Game& owner) : TouchPicture(owner, objGUI, "sTouchPanel"_sprite, {}) {}

    void drawGui(Canvas& canvas) const override {
        SpriteDraw cluster = picture();
        const Vec2 screen = room().guiSize;
        if (!game.input().touchWithin(Box::at(0, 0, screen.x, screen.y), screen))
            cluster.alpha = untouchedAlpha;
        for (cluster.frame = 0; cluster.frame < sprite->frames; ++cluster.frame) canvas.sprite(cluster);
    }
};

/// Lights up its key while the move is on offer.
class MoveIcon final : public TouchPicture {
public:
    using Rule = bool (*)(const PlayerFighter&);

    MoveIcon(Game& owner, const ObjectType& object, Sprite look, Key key, Rule onOffer)
        : TouchPicture(owner, object, look,
                       std::ranges::find(virtualKeys, key, &VirtualKey::key)->area.centre()),
          onOffer_(onOffer) {}

    void drawGui(Canvas& canvas) const override {
        const Fighter* player1 = fighterIn(room(), Side::Player1);
        if (player1 != nullptr && onOffer_(asPlayer(*player1))) TouchPicture::drawGui(canvas);
    }

private:
    Rule onOffer_;
};

}  // namespace

void placeTouchControls(Game& game) {
    game.room().virtualKeys = virtualKeys;
    game.create<TouchPanel>();
    game.create<MoveIcon>(objSpecial1, "sSpecial1Icon"_sprite, Key::Z,
                          [](const PlayerFighter& player1) { return player1.hasKiFor(Slot::First); });
    game.create<MoveIcon>(objSpecial2, "sSpecial2Icon"_sprite, Key::X,
                          [](const PlayerFighter& player1) { return player1.hasKiFor(Slot::Second); });
    game.create<MoveIcon>(objTransform, "sTransformIcon"_sprite, Key::H,
                          [](const PlayerFighter& player1) { return player1.form < player1.formMax; });
}

}  // namespace skyclash
