#pragma once

#include <string_view>

#include "foundation/json/json_value.h"

namespace foundation {

/// Reads JSON text towards a wanted type. It is lenient on purpose, because stored texts and peers rely on that: a
/// broken structure gives null, an unreadable number zero, and a value of the wrong type leaves its field as it was.
class JSONParser {
public:
    /// Reads the first value and ignores the rest. The result is not always a `type`.
    static JsonValue Parse(std::string_view jsonString, const engine::Type& type);

private:
    enum class TOKEN {
        NONE,
        CURLY_OPEN,
        CURLY_CLOSE,
        SQUARED_OPEN,
        SQUARED_CLOSE,
        COLON,
        COMMA,
        STRING,
        NUMBER,
        TRUE,
        FALSE,
        NULL_WORD,
    };

    static constexpr std::string_view WORD_BREAK = "{}[],:\"";

    explicit JSONParser(std::string_view text) : _rest(text) {}

    /// Leaves what opens a value, and a colon, for the step that reads it.
    TOKEN NextToken();
    /// The next token that is not a comma.
    TOKEN NextItem();
    std::string_view NextWord();
    void Skip();
    bool TakeColon();

    JsonValue ParseValue(const engine::Type& type);
    JsonValue ParseByToken(TOKEN token, const engine::Type& declaredType);
    JsonValue ParseObject(const engine::Type& type);
    JsonValue ParseDictionary(const engine::Type& type);
    JsonValue ParseClass(const engine::Type& type);
    JsonValue ParseArray(const engine::Type& type);

    std::string_view _rest;
    int _depth = 0;
};

}  // namespace foundation
