// A bullet flies straight, waits out cinematics, and ends on the first thing that it meets.
#include "fight/combat/bullet.h"

#include "common/sounds.h"
#include "fight/combat/impacts.h"
#include "fight/combat/projectile_types.h"
#include "fight/director/arena.h"
#include "fight/draw_layers.h"
#include "fight/fight_mode.h"

namespace skyclash {
namespace {

// takeAim enters the shooting pose and starts a short wait, while fireBullet charges the shooter
// and creates a Bullet from the row of kinds that fits its side and the foe's direction. The
// bullet is aimed once, at creation; afterwards update only switches its speed between full and
// zero. Its first contact ends it, and onCollision tells what it met by the order of stoppedBy.
constexpr double bulletSpeed = 30;
constexpr double muzzleHeight = 5;
constexpr int aimingFrames = 5;

struct BulletKind {
    const ObjectType& object;
    Sprite sprite;
    /// Its target, the bullet that it meets head-on, the other side's specials, and the walls.
    std::array<const ObjectType*, 4> stoppedBy;
};

// fireBullet picks a row by index, so the order matters: player one's pair comes first, and within
// each pair the row for a foe to the right.
const std::array<BulletKind, 4> kinds{{
    {objBullet1, "sBullet1"_sprite, {&objPlayer2, &objBullet4, &objSpecial2_Parent, &objPared}},
    {objBullet2, "sBullet2"_sprite, {&objPlayer2, &objBullet3, &objSpecial2_Parent, &objPared}},
    {objBullet3, "sBullet3"_sprite, {&objPlayer1, &objBullet2, &objSpecial_Parent, &objPared}},
    {objBullet4, "sBullet4"_sprite, {&objPlayer1, &objBullet1, &objSpecial_Parent, &objPared}},
}};

class Bullet final : public GameObject {
public:
    Bullet(Game& owner, const BulletKind& kind, Vec2 at, Vec2 target)
        : GameObject(owner, kind.object, at, draw_layer::projectile), kind_(kind) {
        sprite = kind.sprite;
        imageSpeed = game.perSecond(15);
        collisionPartners = kind.stoppedBy;
        moveToward(target, bulletSpeed);
    }

    void update() override { speed = fightRuns(room()) ? bulletSpeed : 0; }

    void onCollision(Instance& other) override {
        const auto [target, counterpart, specials, wall] = kind_.stoppedBy;
        destroy();
        if (other.is(*target)) return;  // The victim's intake shows the hit.
        // A wall's own position says nothing about where it was struck, so the burst goes where
        // the bullet is.
        showBulletBurst(game, other.is(*wall) ? position : other.position);
        if (other.is(*counterpart)) {
            showBulletBurst(game, position);
            other.destroy();
        }
    }

private:
    const BulletKind& kind_;
};

}  // namespace

void takeAim(Fighter& shooter) {
    if (shooter.enterPose(Pose::Shoot)) shooter.setTimer(Timer::Reload, aimingFrames);
}

Instance& fireBullet(Fighter& shooter, double cost, int reload, double towardFoe) {
    shooter.canShoot = false;
    shooter.setTimer(Timer::Reload, reload);
    shooter.ki -= cost;
    shooter.game.play(soundKi);

    const bool right = shooter.foeIsRight();
    // An opponent with player one to the left gets 2 + 1 = 3, which is objBullet4.
    const BulletKind& kind = kinds.at((shooter.side == Side::Player1 ? 0 : 2) + (right ? 0 : 1));
    // Y grows downwards, so the shot leaves 5 above the shooter's position.
    const Vec2 muzzle = shooter.position + Vec2{right ? towardFoe : -towardFoe, -muzzleHeight};
    return shooter.game.create<Bullet>(kind, muzzle, shooter.foe().position);
}

}  // namespace skyclash
