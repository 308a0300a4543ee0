#include "engine/platform/foreign_json.h"

#include <nlohmann/json.hpp>

#include "engine/core/errors.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

constexpr int kDeepestNesting = 64;
/// An object that keeps its order finds a member by walking all before it, so the cost grows with the square of this.
constexpr int kMostTokens = 20'000;

}  // namespace

Json ParseForeignJsonObject(std::string_view text) {
    int tokens = 0;
    const auto keepWithinBounds = [&](int depth, Json::parse_event_t, Json&) {
        if (depth > kDeepestNesting || ++tokens > kMostTokens) {
            throw FormatError("The JSON text is too deep or too long");
        }
        return true;
    };
    Json json = Json::parse(text, keepWithinBounds, /*allow_exceptions=*/false, /*ignore_comments=*/true);
    if (!json.is_object()) {
        throw FormatError("The text is not a JSON object");
    }
    return json;
}

std::string ToJsonText(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace engine
