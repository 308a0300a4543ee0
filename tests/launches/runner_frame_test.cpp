#include <algorithm>

#include <gtest/gtest.h>

#include "engine/core/files.h"
#include "engine/render/bitmap.h"
#include "support/child_process.h"
#include "support/temporary_folder.h"

namespace {

/// Mid-stroke in the close-up, where most frames copy in what stands still behind the client and draw the rest over it.
constexpr std::string_view kMidStroke = "play 0\ntap Start\nwork 0.3\n";

/// The pictures that a run of the runner writes, in a folder of its own.
class RunnerPictures : public testing::Test {
protected:
    void Play(std::string_view steps, std::vector<std::string> arguments) {
        const std::filesystem::path scenario = _folder.Path() / "scenario.txt";
        engine::ReplaceFile(scenario, std::string(kMidStroke) + std::string(steps));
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

/// How many pixels differ by more than `allowed` in a channel, and the most that one differs by.
struct Difference {
    std::size_t pixels = 0;
    int most = 0;
};

Difference Compare(const engine::Bitmap& one, const engine::Bitmap& other, int allowed) {
    EXPECT_EQ(one.Pixels().size(), other.Pixels().size());
    Difference difference;
    for (std::size_t i = 0; i < std::min(one.Pixels().size(), other.Pixels().size()); ++i) {
        const engine::Pixel a = one.Pixels()[i];
        const engine::Pixel b = other.Pixels()[i];
        const int most = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
        difference.pixels += most > allowed ? 1 : 0;
        difference.most = std::max(difference.most, most);
    }
    return difference;
}

TEST_F(RunnerPictures, AFrameIsTheScreenAsTheWindowShowedItAndNotAStillPicture) {
    const std::string folder = Folder();
    Play("frame " + folder + "/drawn.png\nshot " + folder + "/still.png\nframe " + folder + "/again.png\n",
         {"--render"});
    const engine::Bitmap drawn = Picture("drawn.png");

    // The same moment as the still picture, but for the edges, which a still smooths otherwise.
    const Difference fromStill = Compare(drawn, Picture("still.png"), 16);
    EXPECT_LT(fromStill.pixels, drawn.Pixels().size() / 20);
    EXPECT_GT(fromStill.most, 16);
    // Drawing that picture over the screen leaves what the window shows as it was.
    EXPECT_EQ(Compare(drawn, Picture("again.png"), 0).most, 0);
}

}  // namespace
