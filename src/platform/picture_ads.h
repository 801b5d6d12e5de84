// The interstitial: a picture file that covers the window between fights. Nothing touches the network.
#pragma once

#include <future>

#include "platform/console.h"
#include "platform/graphics/pictures.h"
#include "platform/window.h"

namespace skyclash {

class PictureAds final : public Ads {
public:
    PictureAds(Window& window, Console& console) : window_(window), console_(console) {}

    /// The unit is the picture's path, or empty for no ads.
    void initialise(std::string_view unit) override { unit_ = unit; }
    void loadInterstitial() override;
    void showInterstitial() override { showing_ = picture_.texture != nullptr; }
    std::optional<AsyncEvent> nextAnswer() override;

    /// While this holds, the game waits and the window shows the picture.
    bool showing() const { return showing_; }
    void paint();
    void dismiss() { showing_ = false; }

private:
    void finishLoading();

    Window& window_;
    Console& console_;
    std::string unit_;
    std::future<Surface> loading_;
    Page picture_;  ///< Once loaded, it serves every show.
    int answersOwed_ = 0;
    bool warned_ = false;
    bool showing_ = false;
};

}  // namespace skyclash
