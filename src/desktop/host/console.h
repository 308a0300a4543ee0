#pragma once

namespace desktop {

/// Keeps the terminal for what a player should read: drops the log's info lines, and the page of complaints that the
/// system's sound library prints on a machine without a sound card.
void QuietenConsole();

}  // namespace desktop
