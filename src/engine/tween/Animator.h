#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/tween/AnimationTrack.h"

namespace Engine {

/// Plays the keyframed states that a template gives it, one at a time. A state that has run out holds its last values.
/// Leaving it (for another, by `Stop`, or by being hidden) puts back the values that it found.
class Animator : public Component {
public:
    void Describe(Fields& fields) override;

    /// From the state's start. Does nothing while the animator is inactive; throws for an unknown state.
    void Play(std::string_view state);
    /// Plays the state that the template names in `play`.
    void Restart();
    /// Runs the current state from where it is back to its start.
    void PlayBackwards() { _backwards = _current != nullptr; }
    void Stop();

    /// Empty when there is none.
    std::string_view CurrentState() const;
    void SetSpeed(float speed) { _speed = speed; }

private:
    struct State {
        void Describe(Fields& fields);
        float Seconds() const;

        std::vector<AnimationTrack> tracks;
        bool loop = false;
        std::string next;
    };
    using States = std::map<std::string, State, std::less<>>;

    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void OnFrame() override;
    void Show();

    States _states;
    std::string _firstState;
    bool _playOnEnable = true;
    float _speed = 1;

    States::value_type* _current = nullptr;
    float _time = 0;
    bool _backwards = false;
};

}  // namespace Engine
