#pragma once

#include <optional>
#include <vector>

#include "engine/canvas/Graphic.h"
#include "engine/particles/ParticleSettings.h"
#include "platform/Random.h"

namespace Engine {

/// Emits and draws small sprites, which move in its object's space. Hiding it clears them.
///
/// An effect may be several systems, one on its root and others below. Playing, pausing, stopping, the loop and the
/// simulation speed reach all of those below this one.
class ParticleSystem : public Graphic {
public:
    void Describe(Fields& fields) override;

    /// Goes on after a pause; starts a new run if it has stopped emitting.
    void Play();
    /// Freezes it until `Play`, also through being hidden and shown.
    void Pause();
    /// Emits no more. The particles live on.
    void Stop();

    /// Whether it is emitting or has particles, and is not paused.
    bool IsPlaying() const { return !_paused && (_emitting || !_particles.empty()); }
    size_t ParticleCount() const { return _particles.size(); }

    bool Loop() const { return _settings.loop; }
    /// With false, it emits to the end of the current `duration`.
    void SetLoop(bool loop);
    float SimulationSpeed() const { return _simulationSpeed; }
    void SetSimulationSpeed(float speed);

    /// Both are in multiples of the template's `shapeSize`.
    Vec2 ShapePosition() const { return _settings.shapePosition; }
    void SetShapePosition(Vec2 position) { _settings.shapePosition = position; }
    Vec2 ShapeScale() const { return _settings.shapeScale; }
    void SetShapeScale(Vec2 scale) { _settings.shapeScale = scale; }

    /// Until it is given a layer, it is drawn at its place in the hierarchy and its order has no effect.
    SortingLayer GetSortingLayer() const { return _sortingLayer.value_or(SortingLayer::Default); }
    void SetSortingLayer(SortingLayer layer) {
        _sortingLayer = layer;
        NoteDrawnChange();
    }
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) {
        _sortingOrder = order;
        NoteDrawnChange();
    }

    std::optional<Rect> Extent(const Rect& /*rect*/) const override { return std::nullopt; }
    std::optional<Sorting> OwnSorting() const override;
    void Draw(Painter& painter) override;
    size_t DrawnBytes() const override { return sizeof(*this); }

private:
    struct Particle {
        Sprite sprite;
        Color color;
        Vec2 position;
        Vec2 velocity;
        float size;
        float rotation;
        float spin;
        float flutter;
        float lifetime;
        float age = 0;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    template <class Visit>
    void ForEachSystem(const Visit& visit);
    void BeginRun();
    void Simulate(float seconds);
    void Move(float seconds);
    void Emit(float seconds);
    Particle NewParticle();
    float Between(ParticleSettings::Range range) { return _random->Range(range.x, range.y); }

    ParticleSettings _settings;
    bool _playOnEnable = true;
    float _simulationSpeed = 1;
    std::optional<SortingLayer> _sortingLayer;
    int _sortingOrder = 0;

    std::vector<Particle> _particles;
    std::optional<Platform::Random> _random;
    float _time = 0;  ///< Into the current `duration`; below 0 during the delay.
    float _owed = 0;  ///< Particles that are due and not yet born.
    bool _burstIsDue = false;
    bool _prewarmIsDue = false;
    bool _emitting = false;
    bool _paused = false;
};

}  // namespace Engine
