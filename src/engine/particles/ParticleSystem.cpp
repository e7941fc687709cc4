/*
 * Simulates particles on the CPU and draws each as one sprite. `BeginRun` resets the clock and the
 * counters; each frame then moves the living particles, removes the expired ones and, while the
 * run is emitting, adds new ones. Emission and life are separate: when a run ends or is stopped,
 * frames go on until the last particle has died. The control methods pass their change to each
 * system found from this object, inactive ones included.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include <glm/trigonometric.hpp>

#include "engine/canvas/drawing/Painter.h"
#include "engine/core/Time.h"
#include "engine/scene/ComponentTypes.h"

namespace Engine {
namespace {

const Registered<ParticleSystem> registered;

constexpr float PrewarmStep = 1.0F / 30;
constexpr ParticleSettings::Range AcrossShape{-0.5F, 0.5F};

template <class T>
T PickFrom(const std::vector<T>& choices, Platform::Random& random) {
    // An empty list gives a default value; without the test, the remainder would divide by zero.
    return choices.empty() ? T() : choices[random.Next() % choices.size()];
}

}  // namespace

void ParticleSystem::Describe(Fields& fields) {
    Graphic::Describe(fields);
    _settings.Describe(fields);
    fields.Optional("playOnEnable", _playOnEnable);
    fields.Optional("simulationSpeed", _simulationSpeed);
    fields.Optional("sortingLayer", _sortingLayer);
    fields.Optional("sortingOrder", _sortingOrder);
}

template <class Visit>
void ParticleSystem::ForEachSystem(const Visit& visit) {
    GetObject().ForEachComponent<ParticleSystem>(Search::IncludeInactive, visit);
}

void ParticleSystem::Play() {
    ForEachSystem([](ParticleSystem& system) {
        system._paused = false;
        // A system that is still emitting goes on with its run, so calling this twice does not
        // restart the delay or the burst.
        if (!system._emitting) system.BeginRun();
    });
}

void ParticleSystem::Pause() {
    ForEachSystem([](ParticleSystem& system) { system._paused = true; });
}

void ParticleSystem::Stop() {
    // The pause is lifted as well, or the remaining particles would stay frozen instead of living
    // out their time.
    ForEachSystem([](ParticleSystem& system) { system._emitting = system._paused = false; });
}

void ParticleSystem::SetLoop(bool loop) {
    ForEachSystem([loop](ParticleSystem& system) { system._settings.loop = loop; });
}

void ParticleSystem::SetSimulationSpeed(float speed) {
    ForEachSystem([speed](ParticleSystem& system) { system._simulationSpeed = speed; });
}

std::optional<Sorting> ParticleSystem::OwnSorting() const {
    if (!_sortingLayer) return std::nullopt;
    return Sorting{*_sortingLayer, _sortingOrder};
}

void ParticleSystem::Draw(Painter& painter) {
    if (_settings.additive) painter.SetBlend(Platform::Blend::Additive);
    // Taken once before the loop: each particle replaces the painter's transform, and reading it
    // back inside would pile one particle's transform on another's.
    const Affine toWindow = painter.ToWindow();
    for (const Particle& particle : _particles) {
        // Stays below 1, because `Move` has removed each particle whose age has reached its
        // lifetime.
        const float progress = particle.age / particle.lifetime;
        const float width = particle.size * _settings.sizeCurve.Evaluate(progress);
        const float aspect = particle.sprite ? particle.sprite.Size().y / particle.sprite.Size().x : 1;
        const Vec2 size(width, width * aspect);
        // Turning over is shown by squeezing the height. At 90 degrees a second, the sprite is
        // edge-on after 1 s (cosine 0) and upside down after 2 s (cosine -1).
        const Vec2 turnedOver(1, std::cos(glm::radians(particle.flutter * particle.age)));
        const float rotation = particle.rotation + particle.spin * particle.age;
        const Color fade = Color::White().WithAlpha(Clamp01(_settings.alphaCurve.Evaluate(progress)));

        painter.SetToWindow(toWindow * Affine::Compose(particle.position, rotation, turnedOver));
        painter.AddSprite(particle.sprite, {-size / 2.0F, size}, particle.color * GetColor() * fade);
    }
}

void ParticleSystem::OnEnable() {
    if (_playOnEnable) BeginRun();
}

void ParticleSystem::OnDisable() {
    _emitting = false;
    _particles.clear();
}

void ParticleSystem::OnFrame() {
    if (!IsPlaying()) return;
    // Here and not when the run begins, so that a system paused from the start shows nothing.
    if (std::exchange(_prewarmIsDue, false)) {
        const float longestLife = std::max(_settings.lifetime.x, _settings.lifetime.y);
        // A longest life of 2 s takes about 60 steps. They are small so that births are spread
        // over that time, and they ignore the simulation speed. A delay uses up part of them.
        for (float time = 0; time < longestLife; time += PrewarmStep) Simulate(PrewarmStep);
    }
    Simulate(Time::Delta() * _simulationSpeed);
}

void ParticleSystem::BeginRun() {
    // Seeded once from the shared generator and kept for later runs, so a new run does not repeat
    // the last one.
    if (!_random) _random.emplace(Platform::Use<Platform::Random>().Next());
    _particles.reserve(_settings.maxParticles);
    _time = -_settings.delay;
    _owed = 0;
    _burstIsDue = true;
    _prewarmIsDue = _settings.prewarm;
    _emitting = true;
}

void ParticleSystem::Simulate(float seconds) {
    // Moving comes first, so a particle born in this step is not aged or moved by it.
    Move(seconds);
    if (_emitting) Emit(seconds);
}

void ParticleSystem::Move(float seconds) {
    // The exponential makes the slowing independent of the frame rate: with a drag of 2, one step
    // of 0.5 s keeps 37% of the speed, and two steps of 0.25 s keep 61% of 61%, which is the same.
    const float keptSpeed = std::exp(-_settings.drag * seconds);
    for (Particle& particle : _particles) {
        particle.age += seconds;
        particle.velocity.y -= _settings.gravity * seconds;
        particle.velocity *= keptSpeed;
        particle.position += particle.velocity * seconds;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::Emit(float seconds) {
    _time += seconds;
    if (_time < 0) return;
    if (std::exchange(_burstIsDue, false)) _owed += static_cast<float>(_settings.burst);
    // Fractions carry over. At a rate of 50 and 60 frames a second, 0.83 is owed after the first
    // frame and nothing is born; after the second it is 1.67, so one is born and 0.67 stays.
    _owed += _settings.rate * seconds;
    for (; _owed >= 1 && std::ssize(_particles) < _settings.maxParticles; --_owed) _particles.push_back(NewParticle());
    // Drops the whole particles that found no room under `maxParticles`; otherwise they would pile
    // up and pour out as soon as others died.
    _owed = std::fmod(_owed, 1.0F);

    if (_time < _settings.duration) return;
    // Keeps the overshoot, so that loops do not drift: with a duration of 1, a time of 1.02
    // becomes 0.02. The delay is not repeated.
    _time = std::fmod(_time, _settings.duration);
    _burstIsDue = true;
    _emitting = _settings.loop;
}

ParticleSystem::Particle ParticleSystem::NewParticle() {
    const Vec2 inShape{Between(AcrossShape), Between(AcrossShape)};
    const float direction = glm::radians(Between(_settings.direction));
    // With a `shapeSize` of 200, a `shapePosition` of 0.5 and a scale of 1, births fall between
    // (0.5 - 0.5) * 200 = 0 and (0.5 + 0.5) * 200 = 200.
    return {.sprite = PickFrom(_settings.sprites, *_random),
            .color = PickFrom(_settings.colors, *_random),
            .position = (_settings.shapePosition + inShape * _settings.shapeScale) * _settings.shapeSize,
            .velocity = Vec2(std::cos(direction), std::sin(direction)) * Between(_settings.speed),
            .size = Between(_settings.size),
            .rotation = Between(_settings.rotation),
            .spin = Between(_settings.spin),
            .flutter = Between(_settings.flutter),
            .lifetime = Between(_settings.lifetime)};
}

}  // namespace Engine
