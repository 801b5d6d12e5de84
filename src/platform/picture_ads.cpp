// Decodes the interstitial's picture on another thread, and answers within the frame loop.
#include "platform/picture_ads.h"

#include <utility>

#include "platform/background.h"

namespace skyclash {

// Every request adds one to answersOwed_ and nextAnswer pays back one event per call, so a request
// that starts no load still gets its answer. Decoding runs in the background, while the upload to
// the renderer waits for nextAnswer and happens on its caller's thread.
void PictureAds::loadInterstitial() {
    ++answersOwed_;
    if (unit_.empty() || picture_.texture || loading_.valid()) return;
    loading_ = inBackground([file = unit_] { return loadPicture(file); });
}

std::optional<AsyncEvent> PictureAds::nextAnswer() {
    if (answersOwed_ == 0) return std::nullopt;
    if (loading_.valid()) {
        // A zero wait only polls, so the frame loop is not held up by the decoder.
        if (loading_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return std::nullopt;
        finishLoading();
    }
    --answersOwed_;
    return AsyncEvent{{"type", std::string(loadAnswer)}, {"loaded", picture_.texture ? "1" : "0"}};
}

void PictureAds::paint() {
    const Vec2 shape{static_cast<double>(picture_.size.x), static_cast<double>(picture_.size.y)};
    const SDL_Rect place = wholePixels(letterbox(shape, window_.sizeInPixels()));
    window_.clear();
    SDL_RenderCopy(window_.renderer(), picture_.texture.get(), nullptr, &place);
}

void PictureAds::finishLoading() {
    try {
        // get() empties loading_ even when it throws, so the next request after a failure tries
        // again.
        picture_ = upload(window_.renderer(), {loading_.get(), Alpha::Straight});
    } catch (const PlatformError& error) {
        if (!std::exchange(warned_, true)) console_.warn(std::string("no ads will show: ") + error.what());
    }
}

}  // namespace skyclash
