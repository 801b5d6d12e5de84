// The launch of a special of either side: a wind-up in a cinematic, then the shot.
#pragma once

#include "fight/combat/projectile.h"

namespace skyclash {

class SpecialMove final : public State {
public:
    enum class WindUp {
        Humming,  ///< The usual sounds.
        Voiced,   ///< The usual sounds, a shout and a rush of air.
        Silent,   ///< No sound until a sharp report at the release.
    };
    struct Row {
        std::string_view name;
        Slot slot;
        int fireFrame;
        /// Under the damage rule. Without one the shot deals whatever the side's last move did.
        std::optional<double> percent;
        double cost = 0;  ///< Percent of the ki cap. It is paid in full, whatever ki there is.
        Shot shot;
        WindUp windUp = WindUp::Humming;
        double flatCost = 0;
        bool stopsApproach = false;  ///< Ends the built-in motion of an interrupted strike.
        bool shoutsUnmuted = false;  ///< The shout ignores `global.volume`.
        bool ownBackdrop = false;    ///< Makes a backdrop even if one is showing.
        void (*adjustDamage)(Fighter&) = nullptr;
    };

    explicit SpecialMove(const Row& row) : State(row.name), row_(row) {}

    void run(Fighter& self) const override;
    bool sustainsCinematic() const override { return true; }

private:
    void beginCinematic(Fighter& self) const;
    void launch(Fighter& self) const;

    Row row_;
};

}  // namespace skyclash
