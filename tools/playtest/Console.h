#pragma once

#include <string>
#include <string_view>

namespace Playtest {

class Driver;

/// Carries out one line of the playtest language (see docs/playtest.md) and answers with one line of JSON. A line that
/// cannot be carried out is answered too; only the game's own fatal failure is thrown.
std::string Execute(Driver& driver, std::string_view line);

}  // namespace Playtest
