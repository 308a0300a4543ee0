#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "foundation/json/ordered_map.h"

/// The SDK's own dialect: a doubled double quote stands for one, and a comma in double quotes for a comma.
namespace foundation::CSVReader {

inline constexpr std::string_view COMMENT_KEY = "[@comment]";

/// By column, then row, with one empty column and one empty row to spare.
using Grid = std::vector<std::vector<std::optional<std::string>>>;

/// Without the lines that hold the comment key.
std::vector<std::string> SplitCsvGridByRows(std::string_view csvText);
/// A comma at the very end belongs to the last field.
std::vector<std::string> SplitCsvLine(std::string_view line);
Grid SplitCsvGrid(std::string_view csvText);
void DebugOutputGrid(const Grid& grid);
std::string GetJsonStringWithCsvFormat(std::string_view json);

// Both replace the file whole or not at all, and throw `IoError` then, as when its folder is missing.
void SaveCSV(const OrderedMap<std::string, std::string>& keysData, const std::filesystem::path& path);
/// Appends to a file below the working directory, which has to be the project's.
void SaveLineToCSV(std::string_view key, std::string_view value, std::string_view fileName);

}  // namespace foundation::CSVReader
