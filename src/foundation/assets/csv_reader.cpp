/*
 * Splits text into rows, rows into fields and both into a grid stored by column, and writes key
 * and value lines back to disk. Quotes do not open a quoted section here: a comma is literal when
 * a quote stands right before it, and the three characters quote, comma, quote are then reduced to
 * a comma. GetJsonStringWithCsvFormat produces the form that SplitCsvLine undoes. Both save
 * functions go through Save, which checks the folder first.
 */
#include "foundation/assets/csv_reader.h"

#include "engine/core/errors.h"
#include "engine/core/files.h"
#include "foundation/extensions/string_extension.h"
#include "foundation/logging/custom_debug.h"

namespace foundation::CSVReader {
namespace {

using StringExtension::ReplaceAll;

constexpr std::string_view kQuotedComma = "\",\"";

void Save(const std::filesystem::path& path, std::string_view text) {
    // Made absolute first because a bare file name has an empty parent path, which would fail the
    // folder check.
    const std::filesystem::path file = std::filesystem::absolute(path);
    if (!std::filesystem::is_directory(file.parent_path())) {
        throw engine::IoError("There is no folder for " + file.string());
    }
    engine::ReplaceFile(file, text);
}

}  // namespace

std::vector<std::string> SplitCsvGridByRows(std::string_view csvText) {
    std::vector<std::string> rows = StringExtension::Split(csvText, '\n');
    // The key counts anywhere in the line, not just at its start.
    std::erase_if(rows, [](const std::string& row) { return row.find(COMMENT_KEY) != row.npos; });
    return rows;
}

std::vector<std::string> SplitCsvLine(std::string_view line) {
    const std::string text = ReplaceAll(line, "\"\"", "\"");
    std::vector<std::string> fields(1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        // In `a,b` the comma splits. In `1","2` it follows a quote, so it stays in the field, and
        // the replacement below turns that field into `1,2`.
        if (text[i] == ',' && i + 1 < text.size() && (i == 0 || text[i - 1] != '"')) {
            fields.emplace_back();
        } else {
            fields.back() += text[i];
        }
    }
    for (std::string& field : fields) {
        field = ReplaceAll(field, kQuotedComma, ",");
    }
    return fields;
}

Grid SplitCsvGrid(std::string_view csvText) {
    const std::vector<std::string> rows = SplitCsvGridByRows(csvText);
    const Grid::value_type emptyColumn(rows.size() + 1);
    Grid grid{emptyColumn};
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const std::vector<std::string> fields = SplitCsvLine(rows[row]);
        // The grid grows to the widest row so far plus the spare column. Rows of 2 and 3 fields
        // give 4 columns of 3 cells, and cells that a short row does not reach stay null.
        grid.resize(std::max(grid.size(), fields.size() + 1), emptyColumn);
        for (std::size_t column = 0; column < fields.size(); ++column) {
            grid[column][row] = fields[column];
        }
    }
    return grid;
}

void DebugOutputGrid(const Grid& grid) {
    // Adding to the row instead of subtracting from the size leaves out the spare row without
    // wrapping below zero.
    for (std::size_t row = 0; !grid.empty() && row + 1 < grid[0].size(); ++row) {
        if (grid[0][row].value_or("").empty()) {
            continue;
        }
        std::string line;
        for (std::size_t column = 0; column + 1 < grid.size(); ++column) {
            line += grid[column].at(row).value_or("") + ", ";
        }
        CustomDebug::Log(line);
    }
}

std::string GetJsonStringWithCsvFormat(std::string_view json) {
    // Quotes must be doubled first, or the ones added around commas would be doubled too.
    return ReplaceAll(ReplaceAll(json, "\"", "\"\""), ",", kQuotedComma);
}

void SaveCSV(const OrderedMap<std::string, std::string>& keysData, const std::filesystem::path& path) {
    std::string text;
    for (const auto& [key, value] : keysData) {
        text += fmt::format("{},{}\n", key, value);
    }
    Save(path, text);
}

void SaveLineToCSV(std::string_view key, std::string_view value, std::string_view fileName) {
    const std::filesystem::path path = fmt::format("Assets/Resources/Texts/{}.csv", fileName);
    const std::optional<std::string> before = engine::ReadFile(path);
    // A file that exists but cannot be read must not pass for a new one, or saving would replace
    // its content with this single line.
    if (!before && std::filesystem::exists(path)) {
        throw engine::IoError("Cannot read " + path.string());
    }
    Save(path, fmt::format("{}{},{}\n", before.value_or(""), key, value));
}

}  // namespace foundation::CSVReader
