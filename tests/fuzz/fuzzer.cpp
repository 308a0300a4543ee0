// libFuzzer's way in. The variable FUZZ_TARGET names the target; see scripts/fuzz.

#include <cstdint>
#include <cstdlib>

#include "fuzz/targets.h"
#include "support/headless_engine.h"

namespace {

fuzz::Target ChosenTarget() {
    const char* name = std::getenv("FUZZ_TARGET");
    return fuzz::Targets().at(name != nullptr ? name : "json");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static test::HeadlessEngine engine;
    static const fuzz::Target target = ChosenTarget();

    target({reinterpret_cast<const char*>(data), size});
    // The captured log would grow without end.
    engine.TakeLog(engine::LogLevel::Warning);
    engine.TakeLog(engine::LogLevel::Error);
    return 0;
}
