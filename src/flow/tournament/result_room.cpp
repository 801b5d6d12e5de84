// The room that tells the player how a tournament run went.
#include "common/fonts.h"
#include "flow/tournament/tournament.h"
#include "flow/ui/menu_room.h"

namespace skyclash {
namespace {

// Shows the outcome of a tournament run from the counters the run left in the globals. It
// calculates no reward itself, since the payout is made before this room is entered. The counters
// must therefore last until the player leaves, and the exit button placed here is what clears
// them.
constexpr ObjectType objSurvivalText{"objSurvivalText"};

constexpr Vec2 panelPlace{320, 320};
constexpr Vec2 verdictOffset{0, -46};
constexpr Vec2 detailOffset{0, 0};
constexpr TextStyle verdictStyle{.font = &font0, .align = Align::Centre};
constexpr TextStyle detailStyle{.font = &font3, .align = Align::Centre};

class RunResult final : public GameObject {
public:
    explicit RunResult(Game& owner) : GameObject(owner, objSurvivalText, panelPlace) {
        sprite = "sResultPanel"_sprite;
    }

    void draw(Canvas& canvas) const override {
        // Uses the same limit as the payout, so two wins read as a loss and three as a success.
        const bool paid = global.tournamentEnemie >= firstPaidWin;
        const Vec2 pen = position + detailOffset;
        const Vec2 nextLine{0, font3.lineHeight};
        canvas.sprite({sprite, position, paid ? 1 : 0});
        canvas.text(position + verdictOffset, verdictStyle, paid ? "CONGRATULATIONS" : "YOU LOSE");
        if (paid) {
            canvas.text(pen, detailStyle, "You defeated ", global.tournamentEnemie, " enemies.");
            // One number is enough for both, as the payout adds the same amount to maximum life
            // and maximum power.
            canvas.text(pen + nextLine, detailStyle, "You earned ", global.tournamentPower, " HP and PL.");
        } else {
            // Half a line down, this single text sits midway between the two lines of the other
            // case.
            canvas.text(pen + nextLine * 0.5, detailStyle, "You did not defeat enough enemies.");
        }
    }
};

}  // namespace

void buildTournamentResult(Game& game) {
    openMenu(game, "sResultBackdrop"_sprite);
    decorate(game, "sResultHeading"_sprite, headingPlace);
    game.create<RunResult>();
    placeCreditsExit(game);
}

}  // namespace skyclash
