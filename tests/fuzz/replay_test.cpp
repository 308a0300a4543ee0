/*
 * Replays the stored corpus through each fuzz target, expecting no exception. At least one input
 * per target must be accepted, or the corpus would merely test early rejection.
 */
#include "engine/core/files.h"
#include "fuzz/targets.h"
#include "support/engine_test.h"

namespace {

using FuzzCorpus = test::EngineTest;

TEST_F(FuzzCorpus, NoInputBreaksItsReader) {
    for (const auto& [name, target] : fuzz::Targets()) {
        int accepted = 0;
        for (const auto& file : std::filesystem::directory_iterator(std::filesystem::path(CORPUS_FOLDER) / name)) {
            EXPECT_NO_THROW(accepted += target(engine::ReadFile(file.path()).value()) ? 1 : 0) << file.path();
        }
        EXPECT_GT(accepted, 0) << "nothing in the corpus gets past the first check of " << name;
    }
}

}  // namespace
