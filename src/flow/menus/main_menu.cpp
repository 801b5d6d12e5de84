// The main menu: the three modes, the credits and the three links.
#include "flow/menus/menus.h"
#include "flow/tournament/tournament.h"
#include "flow/ui/button.h"
#include "flow/ui/menu_room.h"
#include "flow/versus/versus.h"

namespace skyclash {
namespace {

template <RoomId Destination>
void enter(Game& game) {
    clickThroughTo(game, Destination);
}

template <std::string Settings::*Address>
void openLink(Game& game) {
    game.ports.browser.open(game.settings.*Address);
}

constexpr Vec2 logoPlace{320, 98};

// The links keep clear of both corners, where a second click on another room's way out would land.
constexpr std::array<ButtonRow, 7> buttons{{
    {{"objStory"}, "sStoryButton", {320, 215}, Trigger::Release, enter<RoomId::MenuStory>},
    {{"objSimpleMatch"}, "sVersusButton", {320, 270}, Trigger::Release, startVersus},
    {{"objTournament"}, "sTournamentButton", {320, 325}, Trigger::Release, startTournament},
    {{"objCredits"}, "sCreditsButton", {320, 380}, Trigger::Press, enter<RoomId::Credits>},
    {{"objTwitch"}, "sTwitchButton", {226, 448}, Trigger::Press, openLink<&Settings::twitchAddress>},
    {{"objTwitter"}, "sTwitterButton", {320, 448}, Trigger::Press, openLink<&Settings::twitterAddress>},
    {{"objInstagram"}, "sInstagramButton", {414, 448}, Trigger::Press, openLink<&Settings::instagramAddress>},
}};

}  // namespace

void buildMainMenu(Game& game) {
    openMenu(game, "sTitleBackdrop"_sprite);
    decorate(game, "sLogo"_sprite, logoPlace);
    placeButtons(game, buttons);
}

}  // namespace skyclash
