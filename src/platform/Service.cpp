/*
 * Builds the error for a missing service, naming its type as the compiler does.
 */
#include "platform/Service.h"

#include <stdexcept>
#include <string>

namespace Platform::Detail {

void ThrowNotProvided(const std::type_info& service) {
    throw std::logic_error(std::string("nothing provides the service ") + service.name());
}

}  // namespace Platform::Detail
