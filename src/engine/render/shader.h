#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/reflect/type_builder.h"

namespace engine {

class Program;

/// GLSL source. As an asset it is "shaders/<name>.frag", with "<name>.vert" beside it or else the standard vertex
/// stage. It is compiled when first drawn with, once for each set of definitions.
class Shader {
public:
    static void Describe(TypeBuilder<Shader>& type);

    explicit Shader(std::string fragmentPath);
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;
    ~Shader();

    bool Mentions(std::string_view word) const;
    /// Whether its vertex stage skins and morphs as the standard one does.
    bool CanDeform() const { return _canDeform; }
    /// `definitions` are lines put before the source. A compiler's complaint is an `AssetError`. Needs a context.
    const Program& Variant(const std::string& definitions) const;

private:
    std::string _path;
    std::string _vertexSource;
    std::string _fragmentSource;
    bool _canDeform = false;
    mutable std::map<std::string, std::unique_ptr<Program>> _variants;
};

}  // namespace engine
