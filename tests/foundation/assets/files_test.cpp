/*
 * Exercises path helpers, the lookup files and CSV reading and writing on files that the tests lay
 * out themselves. Failures are mostly judged by the log: TakeLog picks the lines of one level, and
 * the matchers demand an exact number of them, so an additional message fails a test as surely as
 * a lacking one.
 */
#include "engine/core/files.h"

#include "foundation/assets/build_info.h"
#include "foundation/assets/csv_reader.h"
#include "foundation/assets/guid_mapper.h"
#include "foundation/assets/path_utils.h"
#include "foundation/foundation_types.h"
#include "support/engine_test.h"

namespace foundation {
namespace {

using engine::LogLevel;
using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

struct SdkFiles : test::EngineTest {
    SdkFiles() : EngineTest(test::DevelopmentBuild) {}
};

TEST_F(SdkFiles, PathsAreTakenApartAndFound) {
    using namespace PathUtils;
    EXPECT_EQ(RemovePathExtension("a/b.png"), "a/b");
    EXPECT_EQ(RemovePathExtension("name") + RemoveLastPathComponent("/x"), "");
    EXPECT_EQ(RemoveLastPathComponent("a/b/"), "a");
    // The file prefix is asked for twice but may appear only once in the result.
    EXPECT_EQ(AppendWwwFilePrefix(AppendWwwJarPrefix(AppendWwwFilePrefix("/a"))), "jar:file:///a");
    EXPECT_EQ(ValidatePathSeparators("\\a//b/"), "a/b");

    // Two folders named lib make a short pattern ambiguous. The first one is then returned with a
    // warning, which quotes the pattern without its outer separators. Folder names must match
    // whole, so "wo/lib" does not find "two/lib".
    WriteAsset("one/lib/a.txt", "");
    WriteAsset("two/lib/a.txt", "");
    EXPECT_THAT(FindPathByPattern("two\\lib/*.txt", PathPatternType::File), EndsWith("two/lib/a.txt"));
    EXPECT_EQ(FindPathByPattern("wo/lib", PathPatternType::Directory), "");
    EXPECT_THAT(FindPathByPattern("\\lib/", PathPatternType::Directory), EndsWith("one/lib"));
    EXPECT_THAT(TakeLog(LogLevel::Warning), ElementsAre(HasSubstr("Found multiple paths with pattern: lib.")));
}

TEST_F(SdkFiles, TheShippedGuidMapIsReadAtTheStartWithoutAnError) {
    RunLoadTimeHooks();
    EXPECT_THAT(TakeLog(LogLevel::Error), IsEmpty());
    EXPECT_THAT(LogLines(), ElementsAre(HasSubstr("GUIDMapper.Parse by : ")));
}

TEST_F(SdkFiles, AMissingGuidMapIsOneErrorAndBuildInformationIsOptional) {
    // This makes the folder exist without a map in it. Two lookups must log a single error, and
    // the absent build information none.
    WriteAsset("StreamingAssets/other", "");
    EXPECT_EQ(GUIDMapper::GUIDToAssetPath("a") + GUIDMapper::GUIDToAssetPath("b") + BuildInfo::GetInfoByKey("c"), "");
    EXPECT_THAT(TakeLog(LogLevel::Error), ElementsAre(HasSubstr("GUIDMapper.Error can't find file : ")));
}

TEST_F(SdkFiles, AFileThatIsNoObjectOfStringsIsLoggedAndEmpty) {
    // In turn: an empty file, a list, a value that is no string, and an object that is never
    // closed.
    for (const char* text : {"", "[1]", R"({"a": 1})", R"({"a": "b")"}) {
        WriteAsset("map", text);
        EXPECT_EQ(ReadStringMap(PathUtils::ApplicationDataFolder() / "map"), StringMap()) << text;
        EXPECT_EQ(TakeLog(LogLevel::Error).size(), 1u) << text;
    }
    WriteAsset(BuildInfo::BuildInfoFilePath, R"({"BuildNumber": "42"})");
    EXPECT_EQ(BuildInfo::GetInfoByKey(BuildInfo::BuildNumberKey), "42");
}

TEST_F(SdkFiles, CsvCarriesJsonThroughAFile) {
    using namespace CSVReader;
    // Quotes may open in the middle of a cell and protect the comma between them. A comma at the
    // very end stays in the last cell.
    EXPECT_THAT(SplitCsvLine(R"(,x","y,z,)"), ElementsAre("", "x,y", "z,"));

    const test::TemporaryFolder folder;
    const std::string json = R"({"a":1,"b":2})";
    // The JSON is escaped first, so its comma stays within one cell, while the bare "1,2" falls
    // into two. The comment row is missing from the logged output.
    SaveCSV({{"key", GetJsonStringWithCsvFormat(json)}, {"[@comment]", "no"}, {"last", "1,2"}},
            folder.Path() / "a.csv");
    const Grid grid = SplitCsvGrid(*engine::ReadFile(folder.Path() / "a.csv"));
    // Both sizes are one more than the three rows saved and the three cells of the widest row.
    EXPECT_EQ(std::pair(grid.size(), grid[0].size()), std::pair(4ul, 4ul));
    DebugOutputGrid(grid);
    EXPECT_THAT(LogLines(), ElementsAre("key, " + json + ", , ", "last, 1, 2, "));

    const auto before = std::filesystem::current_path();
    // SaveLineToCSV goes by the working directory, which the whole process shares, so it must be
    // set back before the test ends. Saving creates no folders, hence the error before the folder
    // is made; later calls append.
    std::filesystem::current_path(folder.Path());
    EXPECT_THROW(SaveLineToCSV("a", "1", "texts"), engine::IoError);
    std::filesystem::create_directories("Assets/Resources/Texts");
    SaveLineToCSV("a", "1", "texts");
    SaveLineToCSV("b", "2", "texts");
    EXPECT_EQ(engine::ReadFile("Assets/Resources/Texts/texts.csv"), "a,1\nb,2\n");
    std::filesystem::current_path(before);
}

}  // namespace
}  // namespace foundation
