// Hair and clothes: which picture each shows, and that they never part from their fighter.
#include "layers/look_layers.h"

#include <gtest/gtest.h>

#include "layers/wardrobes.h"
#include "tests/support/match.h"

namespace skyclash::test {
namespace {

// Checks hair and clothes from three sides. A table puts single styles, forms and poses on a lone
// layer and compares the picture's name; long fights under random keys compare the layers drawn
// with the body beneath them; and a match between named characters must have no layers at all. The
// fights go through expectDressed, which looks only at the list of sprites drawn, not at the
// layers themselves.
TEST(LookLayers, ShowTheirSubstitutesAndOddNames) {
    struct Case {
        const Wardrobe& wardrobe;
        int style;
        int form;
        Pose pose;
        int special;
        std::string_view picture;
    };
    // Each layer starts with this picture. A row that expects it says that show() must leave the
    // layer as it was, while an empty name says that the picture must be taken away.
    constexpr std::string_view asBefore = "sHit";
    // The rows pick cases where the name does not follow from the style and pose. Hair style 1
    // shows pictures named Hair3, and a teleport in style 0 has a picture for player 1 but none
    // for player 2.
    const std::vector<Case> cases{
        {player1Hair(), 0, 0, Pose::Idle, 0, ""},
        {player1Hair(), 0, 0, Pose::Teleport, 0, "sTeleport"},
        {player1Hair(), 0, 2, Pose::Idle, 0, "Hair0Vyrldle"},
        {player1Hair(), 0, 3, Pose::Dead, 0, ""},
        {player1Hair(), 1, 1, Pose::Ground5, 0, "Hair3Combo1Attack5"},
        {player1Hair(), 1, 2, Pose::Special1Hold, 3, "Hair3VyrSpecial1Hold"},
        {player1Hair(), 1, 0, Pose::Special1, 5, asBefore},
        {player1Hair(), 1, 4, Pose::Idle, 0, asBefore},
        {player1Hair(), 2, 0, Pose::Special2Hold, 1, "DrusselHairSpecial6Hold"},
        {player1Hair(), 2, 3, Pose::Special2Hold, 1, "DrusselGodHairSpecial6"},
        {player1Hair(), 2, 1, Pose::Hurt3, 0, ""},
        {player1Hair(), 3, 3, Pose::Entrance, 0, "PellamHairEntrance"},
        {player1Hair(), 3, 3, Pose::DownAttack, 0, "PellamHairGodIdle"},
        {player2Hair(), 0, 0, Pose::Teleport, 0, ""},
        {player2Hair(), 1, 1, Pose::AirIdle, 0, "Hair3Idle"},
        {player2Hair(), 1, 1, Pose::Hurt2, 0, "Hair3VyrDamage5"},
        {player2Hair(), 2, 1, Pose::Hurt2, 0, "DrusselHairDamage5"},
        {player2Hair(), 2, 2, Pose::Special1, 0, asBefore},
        {player2Hair(), 3, 0, Pose::Transform, 0, "BaseTransform"},
        {player1Clothes(), 1, 3, Pose::Special1Hold, 3, "Ropa1Special2Hold"},
        {player1Clothes(), 2, 0, Pose::Special1Hold, 3, "Ropa2Special1Hold"},
        {player2Clothes(), 2, 0, Pose::Special2Hold, 1, "Ropa2Special6"},
        {player2Clothes(), 1, 0, Pose::Hurt3, 0, "Ropa1Damage3"},
    };
    Room room(0);
    for (const auto& [wardrobe, style, form, pose, special, picture] : cases) {
        // A new layer for each row keeps one row's picture from passing for the next one's.
        Instance layer(room, objHair1);
        layer.sprite = spriteNamed(asBefore);
        wardrobe.at(style).inForm(form).show(layer, pose, {special, special});
        EXPECT_EQ(layer.sprite == nullptr ? "" : layer.sprite->name, picture);
    }
}

void expectDressed(const Match& match, const Fighter& fighter, std::string_view clothes,
                   std::string_view hair) {
    // The two layers are expected right after their body in this list, the clothes first and then
    // the hair.
    const std::vector<SpriteDraw> drawn = match.sprites();
    // The sprite alone would not do, as both fighters may show the same one, so the position must
    // match too.
    const auto body = std::ranges::find_if(drawn, [&](const SpriteDraw& draw) {
        return draw.sprite == fighter.sprite && draw.position == fighter.position;
    });
    // The body and two more entries must remain. A body that was not found leaves 0 and fails
    // here, before anything is read past the end.
    ASSERT_LE(3, drawn.end() - body);
    ASSERT_TRUE(body[1].sprite->name.starts_with(clothes)) << body[1].sprite->name;
    ASSERT_TRUE(body[2].sprite->name.starts_with(hair)) << body[2].sprite->name;
    for (const SpriteDraw& layer : {body[1], body[2]}) {
        ASSERT_TRUE(layer.position == body->position && layer.frame == body->frame &&
                    layer.scale == body->scale && layer.angle == body->angle && layer.tint == body->tint)
            << layer.sprite->name << " has left " << body->sprite->name;
    }
}

TEST(LookLayers, NeverTrailTheirFighterInAWildFight) {
    // The two fighters wear different styles, so layers that went to the wrong one are noticed:
    // hair 3 and clothes 1 here, hair 1 and clothes 2 for the opponent below.
    const Progress dressed{.hairNumber = 3, .ropaNumber = 1, .maxHP = 1e6, .formMax = 3};
    for (const RoomId room : {RoomId::Fight_Story, RoomId::Fight_LocalVS, RoomId::Fight_Tournament}) {
        Match match({.room = room, .progress = dressed, .aiDecides = true});
        match.global.hair2Number = 1;
        match.global.ropa2Number = 2;
        match.player().Override = true;
        // The fixed seed is set anew for each room, so a failure can be repeated.
        Random random(7);
        // An ASSERT in expectDressed leaves only that function, so the loop itself has to stop at
        // the first failure.
        for (int frame = 0; frame < 3000 && !HasFailure(); ++frame) {
            // Health is refilled before every frame, so that damage does not add up and end the
            // fight early.
            match.player().hp = match.opponent().hp = match.global.hp = 1e9;
            const auto key = static_cast<Key>(random.oneOf(std::string_view("WASDRRRRFTYHZX")));
            match.game.receive(KeyEvent{key, random.between(0, 1) == 0});
            // This comes on frames 499, 999 and so on up to 2999, six times in a room.
            if (frame % 500 == 499) match.tap(Key::Escape).click({320, 215});
            match.run();
            // Fighters on the same spot with the same sprite could not be told apart by
            // expectDressed.
            if (match.player().position == match.opponent().position) continue;
            expectDressed(match, match.player(), "Ropa1", "PellamHair");
            expectDressed(match, match.opponent(), "Ropa2", "Hair3");
        }
    }
}

TEST(LookLayers, LeaveANamedCharacterAloneFromTheFirstFrame) {
    // Hair and clothes are chosen here, so there is something to leave out, and the intro is kept
    // so that the check falls on the entrance.
    Match match({.player1 = FighterNumber::objSting,
                 .player2 = FighterNumber::objIARogue,
                 .progress = {.hairNumber = 1, .ropaNumber = 1},
                 .skipIntro = false});
    for (const ObjectType* layer : {&objHair1, &objRopa1, &objHair2, &objRopa2})
        EXPECT_EQ(match.count(*layer), 0);
    EXPECT_FALSE(match.shows("Hair3Entrance"));
}

}  // namespace
}  // namespace skyclash::test
