// Ports that remember what the game asked of them.
#pragma once

#include <deque>
#include <set>
#include <vector>

#include "runtime/ports.h"
#include "runtime/random.h"

namespace skyclash::test {

// Stands in for the game's ports with objects that act at once and leave a record in public
// fields, so a test can read what the game asked for or set what it will be told. Sounds move
// between sets of names, storage is a single table in memory, and ad answers wait in a queue until
// the game polls for them. The struct at the end owns one of each and hands them out together.
struct FakeAudio final : Audio {
    void play(Sound sound, int /*priority*/, Repeat repeat) override {
        ++plays[sound.name];
        playing.insert(sound.name);
        if (repeat == Repeat::Loop) looping.insert(sound.name);
    }
    void stop(Sound sound) override {
        playing.erase(sound.name);
        looping.erase(sound.name);
    }
    void stopAll() override {
        playing.clear();
        looping.clear();
        paused.clear();
    }
    // Extracting a name that is not there gives an empty node, and inserting that does nothing, so
    // pausing a silent sound has no effect. The looping mark stays through a pause.
    void pause(Sound sound) override { paused.insert(playing.extract(sound.name)); }
    void resume(Sound sound) override { playing.insert(paused.extract(sound.name)); }
    bool isPlaying(Sound sound) const override { return playing.contains(sound.name); }

    // The lookup is guarded because at() throws for a sound that was never played.
    int timesPlayed(Sound sound) const { return plays.contains(sound.name) ? plays.at(sound.name) : 0; }

    std::map<std::string_view, int> plays;
    std::set<std::string_view> playing;  ///< A sound plays until it is stopped.
    std::set<std::string_view> looping;  ///< Those of them that were asked to loop.
    std::set<std::string_view> paused;
};

/// Holds the one file that the game uses.
struct FakeStorage final : Storage {
    bool exists(std::string_view /*file*/) const override { return numbers.has_value(); }
    std::optional<Numbers> read(std::string_view /*file*/, std::string_view /*section*/) override {
        return numbers;
    }
    void write(std::string_view /*file*/, std::string_view /*section*/,
               std::span<const Entry> entries) override {
        // The first write creates the file. Later ones merge into it: keys that are not among the
        // entries keep their old values, and sections are not told apart.
        if (!numbers) numbers.emplace();
        lastKeys.clear();
        // The key is first copied into lastKeys, which keeps the order of the latest write, and
        // that copy then indexes the table.
        for (const auto& [key, value] : entries) (*numbers)[lastKeys.emplace_back(key)] = value;
        ++writes;
    }
    void warn(std::string_view /*file*/, std::string_view trouble) override {
        warnings.emplace_back(trouble);
    }

    std::optional<Numbers> numbers;
    std::vector<std::string> lastKeys;
    int writes = 0;
    std::vector<std::string> warnings;
};

struct FakeAds final : Ads {
    void initialise(std::string_view name) override { unit = name; }
    void loadInterstitial() override {
        ++loads;
        // The answer is queued within the request but reaches the game only through nextAnswer.
        answers.push_back({{"type", std::string(loadAnswer)}, {"loaded", "1"}});
    }
    void showInterstitial() override { ++shows; }
    std::optional<AsyncEvent> nextAnswer() override {
        if (answers.empty()) return std::nullopt;
        AsyncEvent answer = std::move(answers.front());
        answers.pop_front();
        return answer;
    }

    // Empty until initialise is called.
    std::optional<std::string> unit;
    std::deque<AsyncEvent> answers;
    int loads = 0;
    int shows = 0;
};

struct FakeBrowser final : Browser {
    void open(std::string_view address) override { opened.emplace_back(address); }

    std::vector<std::string> opened;
};

struct FakeSeeds final : Seeds {
    std::uint64_t fresh() override { return source.next(); }

    Random source;
};

struct FakeLog final : DebugLog {
    void write(std::string_view message) override {
        if (recording) lines.emplace_back(message);
    }

    bool recording = false;
    std::vector<std::string> lines;
};

// A driver inherits this, so the ports are built before its game and outlive it.
struct FakePorts {
    Ports ports() { return {audio, storage, ads, browser, seeds, log}; }

    FakeAudio audio;
    FakeStorage storage;
    FakeAds ads;
    FakeBrowser browser;
    FakeSeeds seeds;
    FakeLog log;
};

}  // namespace skyclash::test
