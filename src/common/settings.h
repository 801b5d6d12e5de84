// What is fixed for a run of the game by whoever starts it.
#pragma once

#include <string>

namespace skyclash {

struct Settings {
    /// A multiple of 10, so that an animation of ten pictures a second lands on whole frames.
    int frameRate = 30;
    std::string adUnit;
    std::string twitchAddress = "https://www.twitch.tv/";
    std::string twitterAddress = "https://twitter.com/";
    std::string instagramAddress = "https://www.instagram.com/";
};

}  // namespace skyclash
