// The platform's tests start as the game does: with the processor's features settled before any thread.
#include <gmock/gmock.h>

#include "platform/sdl.h"

int main(int argc, char** argv) {
    skyclash::settleProcessorFeatures();
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
