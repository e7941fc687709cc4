#pragma once

namespace Engine {

/// Turns even progress from 0 to 1 into eased progress, which may overshoot.
using Easer = float (*)(float t);

enum class EaseType {
    Linear,
    QuadIn,
    QuadOut,
    QuadInOut,
    CubeIn,
    CubeOut,
    CubeInOut,
    BackIn,
    BackOut,
    BackInOut,
    ExpoIn,
    ExpoOut,
    ExpoInOut,
    SineIn,
    SineOut,
    SineInOut,
    ElasticIn,
    ElasticOut,
    ElasticInOut,
};

/// Penner's easing equations.
namespace Ease {

float Linear(float t);
float QuadIn(float t);
float QuadOut(float t);
float QuadInOut(float t);
float CubeIn(float t);
float CubeOut(float t);
float CubeInOut(float t);
float BackIn(float t);
float BackOut(float t);
float BackInOut(float t);
float ExpoIn(float t);
float ExpoOut(float t);
float ExpoInOut(float t);
float SineIn(float t);
float SineOut(float t);
float SineInOut(float t);
float ElasticIn(float t);
float ElasticOut(float t);
float ElasticInOut(float t);

/// `Linear` for a value outside the enumeration.
Easer FromType(EaseType type);

}  // namespace Ease

}  // namespace Engine
