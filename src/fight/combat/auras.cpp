// Which aura, burst and roar each form has.
#include "fight/combat/auras.h"

#include <optional>

#include "common/sounds.h"
#include "fight/draw_layers.h"
#include "fight/fight_mode.h"
#include "fight/fighter/fighter_objects.h"
#include "fight/fighter/player/player_fighter.h"

namespace skyclash {
namespace {

struct Look {
    Sprite sprite;
    double picturesPerSecond;
};

struct Stage {
    Look aura;
    Look overloadedAura;
    std::optional<Look> burst;
    Sound roar;          ///< Player one's charge sound.
    Sound opponentRoar;  ///< The opponent's.
};

constexpr int godStage = 3;

// clang-format off
const std::array<Stage, godStage + 1> stages{{
    // aura                      overloaded aura                burst                              roars
    {{"sAura"_sprite,       45}, {"sOverrideAura"_sprite,  30}, std::nullopt,                      soundChargeBlue, Player2soundChargeBlue},
    {{"sAuraBurst"_sprite,  30}, {"sOverrideAura"_sprite,  30}, Look{"sAuraBurst"_sprite,    30}, soundChargeVyr,  Player2soundChargeVyr},
    {{"sAuraBurst2"_sprite, 30}, {"sOverride2Aura"_sprite, 30}, Look{"sAuraBurst2"_sprite,   30}, soundChargeVyr2, Player2soundChargeVyr2},
    {{"sAuraGod"_sprite,    45}, {"sOverrideGod"_sprite,   45}, Look{"sGodTransform"_sprite, 20}, soundChargeGod,  Player2soundChargeGod},
}};
// clang-format on

/// The stage is the form, except that the final boss reaches the last one with its second.
int stageOf(const Fighter& fighter) {
    const bool finalBoss = fighter.is(objFinalBoss) || fighter.is(objIAFinalBoss);
    return finalBoss && fighter.form == 2 ? godStage : std::clamp(fighter.form, 0, godStage);
}

Sound roarOf(const Stage& stage, Side side) {
    return side == Side::Player1 ? stage.roar : stage.opponentRoar;
}

/// A fighter roars with its current form while it charges, and with none once it stops. The transformation's
/// flare is not a roar, so it is left to play out.
void roar(const Fighter& fighter, std::optional<int> stage) {
    Audio& audio = fighter.game.ports.audio;
    for (int form = 0; form <= godStage; ++form) {
        const Sound sound = roarOf(stages.at(form), fighter.side);
        if (form != stage && audio.isPlaying(sound)) audio.stop(sound);
    }
    if (stage && !audio.isPlaying(roarOf(stages.at(*stage), fighter.side))) {
        fighter.game.play(roarOf(stages.at(*stage), fighter.side));
    }
}

void wear(GameObject& effect, const Look& look) {
    effect.sprite = look.sprite;
    effect.imageSpeed = effect.game.perSecond(look.picturesPerSecond);
}

class Dust final : public ChargeEffect {
public:
    Dust(Game& owner, const ObjectType& object, const Fighter& charging)
        : ChargeEffect(owner, object, charging, {-5, 13}) {
        scale = {0.5, 0.5};
        wear(*this, {"sDust"_sprite, 30});
    }

    void update() override {
        if (fighter.state != fighter.moves.charge) destroy();
    }
};

class Aura final : public ChargeEffect {
public:
    Aura(Game& owner, const ObjectType& object, const Fighter& charging)
        : ChargeEffect(owner, object, charging, {0, 11}) {}

    // The roar goes with the aura rather than with the charge state, because the aura updates after its
    // fighter: a charge that ends in this frame, as one let go in the pause menu ends on resume, is not
    // heard again for the frame.
    void update() override {
        const bool charging = fighter.state == fighter.moves.charge;
        roar(fighter, charging ? std::optional(stageOf(fighter)) : std::nullopt);
        if (!charging) destroy();
        angle = fighter.angle;
        const Stage& stage = stages.at(stageOf(fighter));
        const bool overloaded = fighter.side == Side::Player1 && asPlayer(fighter).Override;
        wear(*this, overloaded ? stage.overloadedAura : stage.aura);
    }
};

class Burst final : public GameObject {
public:
    Burst(Game& owner, const PlayerFighter& transforming)
        : GameObject(owner, objAuraExtra, transforming.position, draw_layer::aura), fighter_(transforming) {
        wear(*this, {"sAuraBurst"_sprite, 30});
    }

    void update() override {
        if (!fighter_.auraExtra) destroy();
        position = fighter_.position;
        angle = fighter_.angle;
        speed = fighter_.speed;
        direction = fighter_.direction;

        const int stage = stageOf(fighter_);
        wear(*this, stages.at(stage).burst.value_or(Look{sprite, 30}));
        endsWithAnimation_ = endsWithAnimation_ || stage == godStage;
    }

    void onAnimationEnd() override {
        if (endsWithAnimation_) destroy();
    }

private:
    const PlayerFighter& fighter_;
    bool endsWithAnimation_ = false;
};

}  // namespace

ChargeEffect::ChargeEffect(Game& owner, const ObjectType& object, const Fighter& charging, Vec2 offset)
    : GameObject(owner, object, charging.position + offset, draw_layer::aura), fighter(charging) {}

void ChargeEffect::update() {
    const bool gathering = fighter.state == fighter.moves.charge || fighter.state == fighter.moves.transform;
    if (!gathering && fightMode(room()) != cinematicOf(fighter.side)) destroy();
}

void keepChargeEffects(const Fighter& fighter) {
    const ObjectType& dust = fighter.side == Side::Player1 ? objDust : objDust2;
    const ObjectType& aura = fighter.side == Side::Player1 ? objAura : objAura2;
    if (fighter.grounded && !fighter.room().exists(dust)) fighter.game.create<Dust>(dust, fighter);
    if (!fighter.room().exists(aura)) fighter.game.create<Aura>(aura, fighter);
}

void hushRoars(const Game& game) {
    for (const Stage& stage : stages) {
        for (const Sound sound : {stage.roar, stage.opponentRoar}) game.ports.audio.stop(sound);
    }
}

void keepBurst(const Fighter& player1) {
    if (!player1.room().exists(objAuraExtra)) player1.game.create<Burst>(asPlayer(player1));
}

}  // namespace skyclash
