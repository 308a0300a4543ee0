#pragma once

#include <string>

namespace desktop {

/// Starts the user's browser on an http or https address, without a shell. Anything else is refused with a warning.
void OpenInBrowser(const std::string& url);

}  // namespace desktop
