// The ports: all that the simulation asks of the world outside. The platform implements them for play,
// and the tests with fakes.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "runtime/assets.h"

namespace skyclash {

class Port {
public:
    Port() = default;
    Port(const Port&) = delete;
    Port& operator=(const Port&) = delete;
    virtual ~Port() = default;
};

class Audio : public Port {
public:
    enum class Repeat { Once, Loop };

    /// When every voice is busy, a sound takes the place of one whose priority is no higher.
    virtual void play(Sound sound, int priority, Repeat repeat) = 0;
    virtual void stop(Sound sound) = 0;
    virtual void stopAll() = 0;
    virtual void pause(Sound sound) = 0;
    virtual void resume(Sound sound) = 0;
    virtual bool isPlaying(Sound sound) const = 0;
};

/// INI files of numbers. Trouble is the storage's to report; play goes on whatever happens.
class Storage : public Port {
public:
    using Numbers = std::map<std::string, double, std::less<>>;
    struct Entry {
        std::string_view key;
        double value;
    };

    virtual bool exists(std::string_view file) const = 0;

    /// The section's finite numbers, or nothing when there is no file to go on from. A file without the
    /// section is put aside under another name. One that cannot be read is left alone, and writes to it
    /// are dropped until a later read succeeds.
    virtual std::optional<Numbers> read(std::string_view file, std::string_view section) = 0;

    /// Sets these keys and keeps all others, creating the file if need be: all at once or not at all.
    virtual void write(std::string_view file, std::string_view section, std::span<const Entry> entries) = 0;

    /// Reports what its reader found wrong with what the file holds, and has made good.
    virtual void warn(std::string_view file, std::string_view trouble) = 0;
};

/// The key-value map of an answer that arrives later than its request.
using AsyncEvent = std::map<std::string, std::string, std::less<>>;

class Ads : public Port {
public:
    /// The "type" of the answer to a load. Its "loaded" is "1" or "0".
    static constexpr std::string_view loadAnswer = "intersitial_load";

    virtual void initialise(std::string_view unit) = 0;
    virtual void loadInterstitial() = 0;
    /// Does nothing unless a load has succeeded.
    virtual void showInterstitial() = 0;
    /// Asked once a frame.
    virtual std::optional<AsyncEvent> nextAnswer() = 0;
};

class Browser : public Port {
public:
    virtual void open(std::string_view address) = 0;
};

class Seeds : public Port {
public:
    virtual std::uint64_t fresh() = 0;
};

class DebugLog : public Port {
public:
    virtual void write(std::string_view message) = 0;
};

struct Ports {
    Audio& audio;
    Storage& storage;
    Ads& ads;
    Browser& browser;
    Seeds& seeds;
    DebugLog& log;
};

}  // namespace skyclash
