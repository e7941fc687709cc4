/*
 * Computes easing curves as stateless functions of progress t, all with the `Easer` signature so
 * that a tween can hold one as a pointer. Quad, Cube, Back, Expo and Elastic each write out one
 * curve; Mirrored derives its counterpart and Joined puts the two together. FromType turns an
 * enumerator into its function.
 */
#include "engine/tween/Ease.h"

#include <array>
#include <cmath>
#include <numbers>

namespace Engine::Ease {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;
constexpr float BackOvershoot = 1.70158F;
constexpr float Steepness = 10;
constexpr float ElasticPeriod = 0.3F;

float Mirrored(Easer ease, float t) {
    return 1 - ease(1 - t);
}

// Each half runs at double speed over half the height: QuadInOut(0.25) is QuadIn(0.5) / 2 = 0.125,
// and QuadInOut(0.75) is QuadOut(0.5) / 2 + 0.5 = 0.875.
float Joined(Easer in, Easer out, float t) {
    return t <= 0.5F ? in(2 * t) / 2 : out(2 * t - 1) / 2 + 0.5F;
}

}  // namespace

float Linear(float t) {
    return t;
}

float QuadIn(float t) {
    return t * t;
}

float QuadOut(float t) {
    return Mirrored(QuadIn, t);
}

float QuadInOut(float t) {
    return Joined(QuadIn, QuadOut, t);
}

float CubeIn(float t) {
    return t * t * t;
}

float CubeOut(float t) {
    return Mirrored(CubeIn, t);
}

float CubeInOut(float t) {
    return Joined(CubeIn, CubeOut, t);
}

float BackIn(float t) {
    return t * t * ((BackOvershoot + 1) * t - BackOvershoot);
}

float BackOut(float t) {
    return Mirrored(BackIn, t);
}

float BackInOut(float t) {
    return Joined(BackIn, BackOut, t);
}

float ExpoIn(float t) {
    // Starts on 2^-10, not on 0; TweenState::Apply bypasses the easer at both ends.
    return std::exp2(Steepness * (t - 1));
}

float ExpoOut(float t) {
    return Mirrored(ExpoIn, t);
}

float ExpoInOut(float t) {
    return Joined(ExpoIn, ExpoOut, t);
}

float SineIn(float t) {
    return 1 - std::cos(t * Pi / 2);
}

float SineOut(float t) {
    return std::sin(t * Pi / 2);
}

float SineInOut(float t) {
    return (1 - std::cos(t * Pi)) / 2;
}

float ElasticIn(float t) {
    return Mirrored(ElasticOut, t);
}

float ElasticOut(float t) {
    // The shift by a quarter period makes the sine -1 at t = 0, so that the curve starts on 0.
    return std::exp2(-Steepness * t) * std::sin((t - ElasticPeriod / 4) * 2 * Pi / ElasticPeriod) + 1;
}

float ElasticInOut(float t) {
    return Joined(ElasticIn, ElasticOut, t);
}

Easer FromType(EaseType type) {
    // Indexed by the enumerator's value, so the order must match EaseType entry by entry.
    static constexpr std::array Easers{Linear,  QuadIn,    QuadOut,   QuadInOut,  CubeIn,      CubeOut,   CubeInOut,
                                       BackIn,  BackOut,   BackInOut, ExpoIn,     ExpoOut,     ExpoInOut, SineIn,
                                       SineOut, SineInOut, ElasticIn, ElasticOut, ElasticInOut};
    const auto index = static_cast<size_t>(type);
    return index < Easers.size() ? Easers[index] : Linear;
}

}  // namespace Engine::Ease
