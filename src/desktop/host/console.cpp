#include "desktop/host/console.h"

#include <dlfcn.h>
#include <fmt/format.h>

#include "engine/core/log.h"

namespace desktop {
namespace {

void IgnoreSoundError(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                      const char* /*format*/, ...) {}

}  // namespace

void QuietenConsole() {
    engine::Log::SetSink([](engine::LogLevel level, std::string_view line) {
        if (level != engine::LogLevel::Info) {
            fmt::print(stderr, "{}: {}\n", engine::LogLevelName(level), line);
        }
    });

    // Looked up by name, because SDL may have been built without that library.
    using SetHandler = int (*)(decltype(&IgnoreSoundError));
    if (const auto setHandler = reinterpret_cast<SetHandler>(dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler"))) {
        setHandler(&IgnoreSoundError);
    }
}

}  // namespace desktop
