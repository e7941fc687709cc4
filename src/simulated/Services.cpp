#include "simulated/Services.h"

namespace Simulated {

struct Services::StandIns {
    // WIRE: one member for each stand-in, as Platform::Provided<Interface, StandIn>. The local backend puts its address
    // into the empty URL settings with Platform::Settings::SetText.
};

Services::Services() : _standIns(std::make_unique<StandIns>()) {}

Services::~Services() = default;

void Services::Update() {}

}  // namespace Simulated
