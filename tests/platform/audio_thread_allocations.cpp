// Counts every allocation on SDL's audio thread. Without a sanitizer, this program replaces the C library's
// allocator with one that counts and hands on to the library's own, and C++'s allocator and SDL's go through
// it; a sanitizer keeps the allocator for itself, and tells of each allocation through a hook instead.
#include "tests/platform/audio_thread_allocations.h"

#include <sys/prctl.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <thread>

// GCC tells of a sanitizer by a macro, and Clang by a feature.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define SKYCLASH_SANITIZED_ALLOCATOR
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define SKYCLASH_SANITIZED_ALLOCATOR
#endif
#endif

#ifdef SKYCLASH_SANITIZED_ALLOCATOR
// The sanitizers' allocators have this, though GCC ships no header for it.
using AllocationHook = void (*)(const volatile void* block, std::size_t size);
using ReleaseHook = void (*)(const volatile void* block);
// NOLINTNEXTLINE(readability-identifier-naming): the sanitizers choose the name.
extern "C" int __sanitizer_install_malloc_and_free_hooks(AllocationHook onAllocation, ReleaseHook onRelease);
#endif

namespace skyclash::test {
namespace {

// The allocator's replacement is called before anything is constructed, and by every thread, so its state
// is plain atomics, set up before the program starts.
// NOLINTBEGIN(*-avoid-non-const-global-variables)
constinit std::atomic<bool> armed{false};
constinit std::atomic<int> counted{0};
// NOLINTEND(*-avoid-non-const-global-variables)

/// The thread's name, as the system keeps it: a system call, which allocates nothing.
bool onAudioThread() {
    constexpr std::size_t longestName = 16;  // With its terminating zero.
    std::array<char, longestName> name{};
    ::prctl(PR_GET_NAME, name.data());
    return namesTheAudioThread(name.data());
}

void noteAllocation() {
    if (armed.load(std::memory_order_relaxed) && onAudioThread()) counted.fetch_add(1);
}

#ifdef SKYCLASH_SANITIZED_ALLOCATOR
void noteAllocation(const volatile void* /*block*/, std::size_t /*size*/) {
    noteAllocation();
}

void ignoreRelease(const volatile void* /*block*/) {}

/// The sanitizer takes hooks for good, so they are installed once and only count while armed.
void installHooks() {
    static const bool installed =
        __sanitizer_install_malloc_and_free_hooks(noteAllocation, ignoreRelease) != 0;
    if (!installed) throw std::runtime_error("the sanitizer took no allocation hooks");
}
#else
void installHooks() {}
#endif

/// Where a trial allocation is kept, so that the compiler cannot see that nothing uses it and leave it out.
// NOLINTNEXTLINE(*-avoid-non-const-global-variables)
void* volatile kept = nullptr;

/// Makes an allocation `how` on a thread named as the audio thread is, and says whether it was counted.
/// A counter that stopped counting would otherwise pass every test of what it counts.
bool counts(void* (*how)(), void (*release)(void*)) {
    counted = 0;
    armed = true;
    std::thread([how] {
        ::prctl(PR_SET_NAME, "SDLAudioP-trial");
        kept = how();
    }).join();
    armed = false;
    release(kept);
    return counted > 0;
}

void checkItCounts() {
    const bool countsNew = counts([]() -> void* { return new char[40]; },
                                  [](void* block) { delete[] static_cast<char*>(block); });
    if (!countsNew) throw std::runtime_error("the counter missed an allocation through new");
    const bool countsMalloc = counts([] { return std::malloc(40); }, [](void* block) { std::free(block); });
    if (!countsMalloc) throw std::runtime_error("the counter missed an allocation through malloc");
}

}  // namespace

bool audioThreadRuns() {
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::string name;
        std::getline(std::ifstream(task.path() / "comm"), name);
        if (namesTheAudioThread(name)) return true;
    }
    return false;
}

AudioThreadAllocations::AudioThreadAllocations() {
    installHooks();
    checkItCounts();
    counted = 0;
    armed = true;
}

AudioThreadAllocations::~AudioThreadAllocations() {
    armed = false;
}

int AudioThreadAllocations::count() const {
    return counted;
}

}  // namespace skyclash::test

#ifndef SKYCLASH_SANITIZED_ALLOCATOR
// The C library's own allocator, under the names that it exports for a replacement to call. Its free()
// takes back what these give, so free() stays as it is.
// NOLINTBEGIN(readability-identifier-naming, readability-inconsistent-declaration-parameter-name): the C
// library chooses these names, and its headers name the parameters with names reserved to it.
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void* __libc_valloc(std::size_t size);
void* __libc_pvalloc(std::size_t size);

[[gnu::visibility("default")]] void* malloc(std::size_t size) noexcept {
    skyclash::test::noteAllocation();
    return __libc_malloc(size);
}

[[gnu::visibility("default")]] void* calloc(std::size_t count, std::size_t size) noexcept {
    skyclash::test::noteAllocation();
    return __libc_calloc(count, size);
}

[[gnu::visibility("default")]] void* realloc(void* block, std::size_t size) noexcept {
    skyclash::test::noteAllocation();
    return __libc_realloc(block, size);
}

[[gnu::visibility("default")]] void* reallocarray(void* block, std::size_t count, std::size_t size) noexcept {
    std::size_t total = 0;
    if (__builtin_mul_overflow(count, size, &total)) {
        errno = ENOMEM;
        return nullptr;
    }
    return realloc(block, total);
}

[[gnu::visibility("default")]] void* memalign(std::size_t alignment, std::size_t size) noexcept {
    skyclash::test::noteAllocation();
    return __libc_memalign(alignment, size);
}

[[gnu::visibility("default")]] void* aligned_alloc(std::size_t alignment, std::size_t size) noexcept {
    return memalign(alignment, size);
}

[[gnu::visibility("default")]] int posix_memalign(void** block, std::size_t alignment,
                                                  std::size_t size) noexcept {
    const bool powerOfTwo = alignment != 0 && (alignment & (alignment - 1)) == 0;
    if (!powerOfTwo || alignment % sizeof(void*) != 0) return EINVAL;
    void* const aligned = memalign(alignment, size);
    if (aligned == nullptr) return ENOMEM;
    *block = aligned;
    return 0;
}

[[gnu::visibility("default")]] void* valloc(std::size_t size) noexcept {
    skyclash::test::noteAllocation();
    return __libc_valloc(size);
}

[[gnu::visibility("default")]] void* pvalloc(std::size_t size) noexcept {
    skyclash::test::noteAllocation();
    return __libc_pvalloc(size);
}
}
// NOLINTEND(readability-identifier-naming, readability-inconsistent-declaration-parameter-name)
#endif
