// A state: what a fighter does in each frame until it, a timer or a hit hands over to another.
#pragma once

#include <string_view>

namespace skyclash {

class Fighter;

/// States are constants, shared by every fighter that uses them and told apart by their address.
class State {
public:
    State(const State&) = delete;
    State& operator=(const State&) = delete;

    virtual void run(Fighter& self) const = 0;
    /// Whether a special's cinematic may go on while its caster is in this state.
    virtual bool sustainsCinematic() const { return false; }

    const std::string_view name;

protected:
    constexpr explicit State(std::string_view stateName) : name(stateName) {}
    ~State() = default;
};

/// A state that is just a function, for the fighters of class `Subject`.
template <typename Subject>
class Routine final : public State {
public:
    constexpr Routine(std::string_view stateName, void (*function)(Subject&))
        : State(stateName), function_(function) {}

    void run(Fighter& self) const override { function_(static_cast<Subject&>(self)); }

private:
    void (*function_)(Subject&);
};

}  // namespace skyclash
