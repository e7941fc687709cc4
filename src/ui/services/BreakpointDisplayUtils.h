#pragma once

#include <string>

namespace Velmora {

class Breakpoint;
struct BreakpointConfig;

/// The name of the business that a milestone belongs to, or "All".
namespace BreakpointDisplayUtils {

std::string DisplayName(const Breakpoint& breakpoint);
std::string DisplayName(const BreakpointConfig& config);

}  // namespace BreakpointDisplayUtils
}  // namespace Velmora
