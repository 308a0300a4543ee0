/*
 * Reads a fragment shader and its vertex stage into two strings with their includes expanded, then
 * compiles them into programs on demand. The constructor does all the reading, while `Variant`
 * puts the preamble and the caller's definitions before both strings and keeps each program under
 * those definitions.
 */
#include "engine/render/shader.h"

#include <filesystem>
#include <set>
#include <sstream>

#include <fmt/format.h>

#include "engine/assets/assets.h"
#include "engine/render/gpu/program.h"

namespace engine {
namespace {

constexpr std::string_view kPreamble = "#version 300 es\nprecision highp float;\nprecision highp int;\n";
constexpr std::string_view kInclude = "#include \"";

/// Each file comes in once, and keeps its own line numbers in the compiler's complaints.
std::string ReadWithIncludes(const std::string& path, std::set<std::string>& included) {
    // The path is entered before the file's own includes are followed, so files that include each
    // other in a circle end in empty text, not in endless recursion.
    if (!included.insert(path).second) {
        return {};
    }
    std::istringstream lines(Assets::ReadBytes(path));
    std::string source = "#line 1\n";
    int lineNumber = 0;
    for (std::string line; std::getline(lines, line);) {
        ++lineNumber;
        if (line.starts_with(kInclude)) {
            const std::string name = line.substr(kInclude.size(), line.find('"', kInclude.size()) - kInclude.size());
            source += fmt::format("{}#line {}\n", ReadWithIncludes("shaders/" + name, included), lineNumber + 1);
        } else {
            source += line + '\n';
        }
    }
    return source;
}

std::string ReadSource(const std::string& path) {
    std::set<std::string> included;
    return ReadWithIncludes(path, included);
}

}  // namespace

void Shader::Describe(TypeBuilder<Shader>& type) {
    type.LoadWith([](const std::string& path) { return std::make_shared<Shader>(path); });
}

Shader::Shader(std::string fragmentPath) : _path(std::move(fragmentPath)), _fragmentSource(ReadSource(_path)) {
    const std::string vertexPath = std::filesystem::path(_path).replace_extension(".vert").string();
    _vertexSource = ReadSource(Assets::Exists(vertexPath) ? vertexPath : "shaders/standard.vert");
    _canDeform =
        _vertexSource.find("SKINNED") != std::string::npos && _vertexSource.find("MORPHED") != std::string::npos;
}

Shader::~Shader() = default;

bool Shader::Mentions(std::string_view word) const {
    return _vertexSource.find(word) != std::string::npos || _fragmentSource.find(word) != std::string::npos;
}

const Program& Shader::Variant(const std::string& definitions) const {
    std::unique_ptr<Program>& program = _variants[definitions];
    // An unusable program is replaced in its slot, which ends references to it given out earlier.
    // After a failed compile the next call tries again.
    if (!program || !program->IsUsable()) {
        // GLSL wants `#version` first, so the definitions follow the preamble.
        const std::string head = std::string(kPreamble) + definitions;
        try {
            program = std::make_unique<Program>(head + _vertexSource, head + _fragmentSource);
        } catch (const DataError& error) {
            throw AssetError(_path, error.what());
        }
    }
    return *program;
}

}  // namespace engine
