#pragma once

#include <string>

namespace engine {

/// A fresh random GUID in its standard text form. It does not come from the game's seeded random numbers.
std::string NewGuid();

}  // namespace engine
