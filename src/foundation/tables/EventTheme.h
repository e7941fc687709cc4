#pragma once

namespace Velmora {

/// A set of tables. The value is the name of its folder under CSV/.
enum class EventTheme { MainMap = 0, Donut = 1, Jail = 2, Pet = 4 };

}  // namespace Velmora
