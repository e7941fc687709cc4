/*
 * Ties each setting to its name in the data and, when the pass is one that reads, rejects values
 * that the simulation could not work with.
 */
#include "engine/particles/ParticleSettings.h"

namespace Engine {

void ParticleSettings::Describe(Fields& fields) {
    fields.Required("sprites", sprites);
    fields.Optional("colors", colors);
    fields.Optional("duration", duration);
    fields.Optional("loop", loop);
    fields.Optional("prewarm", prewarm);
    fields.Optional("delay", delay);
    fields.Optional("burst", burst);
    fields.Optional("rate", rate);
    fields.Optional("maxParticles", maxParticles);
    fields.Optional("shapeSize", shapeSize);
    fields.Optional("shapePosition", shapePosition);
    fields.Optional("shapeScale", shapeScale);
    fields.Optional("lifetime", lifetime);
    fields.Optional("size", size);
    fields.Optional("speed", speed);
    fields.Optional("direction", direction);
    fields.Optional("rotation", rotation);
    fields.Optional("spin", spin);
    fields.Optional("flutter", flutter);
    fields.Optional("gravity", gravity);
    fields.Optional("drag", drag);
    fields.Optional("sizeCurve", sizeCurve);
    fields.Optional("alphaCurve", alphaCurve);
    fields.Optional("additive", additive);
    // A pass that does not read has brought in no new values, so there is nothing to check.
    if (!fields.Reading()) return;
    if (sprites.empty()) fields.Fail("sprites is empty");
    // A particle's age is divided by its lifetime, and the run's time is wrapped by `duration`, so
    // neither may be 0. Both ends of `lifetime` are tested because a particle may draw either.
    if (duration <= 0 || lifetime.x <= 0 || lifetime.y <= 0 || maxParticles <= 0) {
        fields.Fail("duration, lifetime and maxParticles must be above 0");
    }
}

}  // namespace Engine
