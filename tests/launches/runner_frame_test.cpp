#include <algorithm>

#include <gtest/gtest.h>

#include "engine/core/files.h"
#include "engine/render/bitmap.h"
#include "support/child_process.h"
#include "support/temporary_folder.h"

namespace {

/// The salon as the first client waits: the room has stood still for long, so each frame copies it in and draws over it
/// only where she breathes and blinks.
constexpr std::string_view kInTheSalon = "play 0\nwait 1\n";

/// The pictures that a run of the runner writes, in a folder of its own.
class RunnerPictures : public testing::Test {
protected:
    void Play(std::string_view steps, std::vector<std::string> arguments) {
        const std::filesystem::path scenario = _folder.Path() / "scenario.txt";
        engine::ReplaceFile(scenario, std::string(kInTheSalon) + std::string(steps));
        arguments.push_back(scenario);
        test::ChildProcess runner("playtest", std::move(arguments));
        std::string output;
        while (const std::optional<std::string> line = runner.ReadLine()) {
            output += *line;
        }
        ASSERT_EQ(runner.ExitStatus(), 0) << output;
    }

    /// A picture named in the steps as `{folder}/NAME`.
    engine::Bitmap Picture(const std::string& name) const {
        return engine::Bitmap::Decode(engine::ReadFile(_folder.Path() / name).value()).value();
    }

    std::string Folder() const { return _folder.Path(); }

private:
    test::TemporaryFolder _folder;
};

/// The most that a channel of a pixel differs by.
int LargestDifference(const engine::Bitmap& one, const engine::Bitmap& other) {
    EXPECT_EQ(one.Size(), other.Size());
    int largest = 0;
    for (std::size_t i = 0; i < std::min(one.Pixels().size(), other.Pixels().size()); ++i) {
        const engine::Pixel a = one.Pixels()[i];
        const engine::Pixel b = other.Pixels()[i];
        largest = std::max({largest, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
    }
    return largest;
}

TEST_F(RunnerPictures, AFrameIsTheScreenAsTheWindowShowedItAfterDrawingOverWhatStoodStill) {
    const std::string folder = Folder();
    Play("frame " + folder + "/drawn.png\nshot " + folder + "/still.png\nframe " + folder + "/again.png\n",
         {"--render"});
    Play("frame " + folder + "/alone.png\n", {});
    const engine::Bitmap drawn = Picture("drawn.png");

    // As the same moment drawn on its own, whole. Two runs draw even their still pictures a step of colour apart here
    // and there.
    EXPECT_LE(LargestDifference(drawn, Picture("alone.png")), 1);
    // Not the still picture, whose edges are smoothed otherwise; and that picture, drawn over the screen, leaves what
    // the window shows as it was.
    EXPECT_GT(LargestDifference(drawn, Picture("still.png")), 16);
    EXPECT_TRUE(std::ranges::equal(drawn.Pixels(), Picture("again.png").Pixels()));
}

}  // namespace
