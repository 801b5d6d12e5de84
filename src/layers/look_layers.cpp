// The one routine of the four look layers: sit on the fighter, and pick the picture for its pose.
#include "layers/look_layers.h"

#include "fight/draw_layers.h"
#include "fight/fighter/character.h"
#include "layers/wardrobes.h"

namespace skyclash {
namespace {

/// Debug keys that step a saved style in the middle of a fight.
struct StyleKeys {
    Choice choice;
    Key next;
    Key previous;
};

struct LayerKind {
    const ObjectType& object;
    const ObjectType& wearer;
    int drawLayer;
    int Globals::*style;
    const Wardrobe& (*wardrobe)();
    std::optional<StyleKeys> keys;
};

// clang-format off
constexpr std::array<LayerKind, 4> kinds{{
    {objHair1, objBase,   draw_layer::player1Hair,    &Globals::hairNumber,  player1Hair,    {{hairChoice, Key::O, Key::P}}},
    {objRopa1, objBase,   draw_layer::player1Clothes, &Globals::ropaNumber,  player1Clothes, {{clothesChoice, Key::U, Key::I}}},
    {objHair2, objIABase, draw_layer::player2Hair,    &Globals::hair2Number, player2Hair},
    {objRopa2, objIABase, draw_layer::player2Clothes, &Globals::ropa2Number, player2Clothes},
}};
// clang-format on

class LookLayer final : public GameObject {
public:
    LookLayer(Game& owner, const LayerKind& kind)
        : GameObject(owner, kind.object, {}, kind.drawLayer), kind_(kind) {}

    void onKeyPress(Key key) override {
        if (!kind_.keys) return;
        if (key == kind_.keys->next) game.save.step(kind_.keys->choice, +1);
        if (key == kind_.keys->previous) game.save.step(kind_.keys->choice, -1);
    }

    void update() override {
        const CharacterFighter* fighter = wearer();
        if (fighter == nullptr) {
            destroy();
            return;
        }
        sitOn(*fighter);
        // A style that the wardrobe lacks leaves the last picture as it was, facing included.
        const Style* worn = style();
        if (worn == nullptr || !fighter->hasFoe()) return;
        scale.x = fighter->scale.x;
        worn->inForm(fighter->form).show(*this, fighter->action, fighter->specialChoices());
    }

    void listAtlases(AtlasSet& atlases) const override {
        const Fighter* fighter = wearer();
        const Style* worn = style();
        if (fighter == nullptr || worn == nullptr) return;
        for (int form = 0; form <= fighter->formMax; ++form) worn->inForm(form).listAtlases(atlases);
    }

private:
    const CharacterFighter* wearer() const { return room().first<CharacterFighter>(kind_.wearer); }

    const Style* style() const {
        const Wardrobe& wardrobe = kind_.wardrobe();
        const int number = global.*kind_.style;
        return number >= 0 && number < std::ssize(wardrobe) ? &wardrobe[number] : nullptr;
    }

    // With the fighter's built-in motion too, since that moves both after the updates.
    void sitOn(const Fighter& fighter) {
        position = fighter.position;
        speed = fighter.speed;
        direction = fighter.direction;
        imageIndex = fighter.imageIndex;
        imageSpeed = fighter.imageSpeed;
        tint = fighter.tint;
        angle = fighter.angle;
    }

    const LayerKind& kind_;
};

}  // namespace

void placeLookLayers(Game& game) {
    for (const LayerKind& kind : kinds) game.create<LookLayer>(kind);
}

}  // namespace skyclash
