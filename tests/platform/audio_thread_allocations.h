// What is allocated on SDL's audio thread, through any allocator: the C library's, C++'s or SDL's.
#pragma once

#include <string_view>

namespace skyclash::test {

/// SDL names the thread on which it mixes a playing device "SDLAudioP" and the device's number.
inline bool namesTheAudioThread(std::string_view name) {
    return name.starts_with("SDLAudioP");
}

/// Whether a thread of this process is named so now, as the system lists them.
bool audioThreadRuns();

/// Counts the allocations made on the audio thread while it lives. One at a time. It first makes sure that it
/// counts them: it throws when an allocation through new, or one through malloc, on a thread named as the
/// audio thread is, goes uncounted.
class AudioThreadAllocations {
public:
    AudioThreadAllocations();
    ~AudioThreadAllocations();
    AudioThreadAllocations(const AudioThreadAllocations&) = delete;
    AudioThreadAllocations& operator=(const AudioThreadAllocations&) = delete;

    int count() const;
};

}  // namespace skyclash::test
