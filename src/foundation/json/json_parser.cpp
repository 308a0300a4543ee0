/*
 * Reads JSON text in one forward pass towards a wanted type, by recursive descent over a view that
 * shrinks as characters are taken. One token of lookahead picks the reader for an object, array,
 * text or number, and the wanted type then decides between a dictionary, a described class and a
 * list. Broken structure comes back as a null value, while too deep nesting, unfit elements and
 * unusable keys throw. A parser serves a single call of `Parse`, so an exception may leave its
 * position and depth as they are.
 */
#include "foundation/json/json_parser.h"

#include "engine/core/errors.h"
#include "foundation/json/json_converters.h"
#include "foundation/json/json_scalars.h"
#include "foundation/json/json_string.h"

namespace foundation {
namespace {

using engine::Type;
using engine::TypeKind;
using engine::TypeOf;

bool IsWhiteSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

bool CanStandForNull(const Type& type) {
    // Booleans, reals and whatever has an integer form cannot take null, so [1, null] read as a
    // list of `int` throws.
    return type.kind != TypeKind::Bool && type.kind != TypeKind::Real && type.getInteger == nullptr;
}

/// Unlike a field, an element that does not fit is an error.
void Insert(const JsonValue& container, const void* key, const JsonValue& value) {
    const Type& type = container.GetType()->element();
    // For an accepted null the element is inserted just as `Create` made it.
    const JsonValue element = JsonValue::Create(type);
    const bool fits = value.IsNull() ? CanStandForNull(type) : TryStore(value, type, element.Address());
    if (!fits) {
        value.ThrowInvalidCast(type);
    }
    container.GetType()->insert(container.Address(), key, element.Address());
}

/// What the converter that an object names makes of it; else the object.
JsonValue Converted(const JsonValue& dictionary) {
    const JsonObject* object = dictionary.TryAs<JsonObject>();
    if (object == nullptr || !object->contains(kJsonTypeKey)) {
        // Also the way out for a map of another type, which is not a `JsonObject`.
        return dictionary;
    }
    const std::string* name = object->find(kJsonTypeKey)->second.TryAs<std::string>();
    const JSONCustomConverter* converter = name != nullptr ? FindJsonConverter(*name) : nullptr;
    // The name in the text decides here, not the wanted type. An unknown name, or one that is not
    // a text, leaves the dictionary as it is.
    return converter != nullptr ? converter->Deserialize(*object) : dictionary;
}

}  // namespace

JsonValue JSONParser::Parse(std::string_view jsonString, const Type& type) {
    if (jsonString.empty()) {
        throw engine::FormatError("The JSON text is empty");
    }
    return JSONParser(jsonString).ParseValue(type);
}

JSONParser::TOKEN JSONParser::NextToken() {
    while (!_rest.empty() && IsWhiteSpace(_rest.front())) {
        Skip();
    }
    if (_rest.empty()) {
        return TOKEN::NONE;
    }
    const char next = _rest.front();
    switch (next) {
        case '{':
            return TOKEN::CURLY_OPEN;
        case '[':
            return TOKEN::SQUARED_OPEN;
        case ':':
            return TOKEN::COLON;
        case '"':
            return TOKEN::STRING;
        case '}':
            // Closers and commas are taken at once, since no later step reads them. The openers,
            // the colon and the quote above stay in `_rest` for the step that does.
            Skip();
            return TOKEN::CURLY_CLOSE;
        case ']':
            Skip();
            return TOKEN::SQUARED_CLOSE;
        case ',':
            Skip();
            return TOKEN::COMMA;
        default:
            break;
    }
    if (next == '-' || (next >= '0' && next <= '9')) {
        return TOKEN::NUMBER;
    }
    // Unlike a number, a word is already taken when its token is returned, so the caller must use
    // the token and not read again. An unknown word is taken too and counts as NONE.
    const std::string_view word = NextWord();
    if (word == "true" || word == "false") {
        return word == "true" ? TOKEN::TRUE : TOKEN::FALSE;
    }
    return word == "null" ? TOKEN::NULL_WORD : TOKEN::NONE;
}

JSONParser::TOKEN JSONParser::NextItem() {
    TOKEN token = NextToken();
    // Commas are skipped rather than checked, so [1,,2,] reads as two elements.
    while (token == TOKEN::COMMA) {
        token = NextToken();
    }
    return token;
}

std::string_view JSONParser::NextWord() {
    const auto endsWord = [](char c) { return IsWhiteSpace(c) || WORD_BREAK.find(c) != std::string_view::npos; };
    // The word is a view into the source text, and it ends before the break character, which stays
    // for the next token.
    const std::string_view word(_rest.begin(), std::ranges::find_if(_rest, endsWord));
    _rest.remove_prefix(word.size());
    return word;
}

void JSONParser::Skip() {
    _rest.remove_prefix(_rest.empty() ? 0 : 1);
}

bool JSONParser::TakeColon() {
    if (NextToken() != TOKEN::COLON) {
        return false;
    }
    Skip();
    return true;
}

JsonValue JSONParser::ParseValue(const Type& type) {
    // Read even where the converter decides the token, because this also moves past the white
    // space before the value.
    const TOKEN token = NextToken();
    return ParseByToken(FindJsonConverter(type) != nullptr ? TOKEN::CURLY_OPEN : token, type);
}

JsonValue JSONParser::ParseByToken(TOKEN token, const Type& declaredType) {
    const Type& type = WithoutNullable(declaredType);
    switch (token) {
        case TOKEN::CURLY_OPEN:
        case TOKEN::SQUARED_OPEN: {
            // Objects and arrays recurse through here, so this limit bounds the call stack. The
            // count drops again once the value is complete, so siblings do not add up.
            if (++_depth > kMaxJsonDepth) {
                throw engine::FormatError("The JSON text is nested too deeply");
            }
            Skip();
            JsonValue value = token == TOKEN::CURLY_OPEN ? ParseObject(type) : ParseArray(type);
            --_depth;
            return value;
        }
        case TOKEN::STRING:
            return ReadJsonText(TakeJsonString(_rest), type);
        case TOKEN::NUMBER:
            return ReadJsonNumber(NextWord(), type);
        case TOKEN::TRUE:
        case TOKEN::FALSE:
            return token == TOKEN::TRUE;
        default:
            return {};
    }
}

JsonValue JSONParser::ParseObject(const Type& type) {
    // A type with a converter is first read as a dictionary, because the converter works on named
    // entries and not on text.
    if (&type == &TypeOf<JsonValue>() || FindJsonConverter(type) != nullptr) {
        return ParseDictionary(TypeOf<JsonObject>());
    }
    if (type.kind == TypeKind::String) {
        throw engine::InvalidCastError("A JSON object cannot be read as a text");
    }
    return type.kind == TypeKind::Map ? ParseDictionary(type) : ParseClass(type);
}

JsonValue JSONParser::ParseDictionary(const Type& type) {
    const JsonValue dictionary = JsonValue::Create(type);
    for (TOKEN token = NextItem(); token != TOKEN::CURLY_CLOSE; token = NextItem()) {
        // The end of the text gives NONE and so a null key, which ends the loop on a cut-off
        // object.
        const JsonValue key = token != TOKEN::NONE ? ParseValue(type.key()) : JsonValue();
        if (key.IsNull() || !TakeColon()) {
            return {};
        }
        const JsonValue value = ParseValue(type.element());
        // The converted key is a temporary that lives until the end of this statement, long enough
        // for `Insert` to use its address.
        Insert(dictionary, ConvertJsonKey(key, type.key()).Address(), value);
    }
    return Converted(dictionary);
}

JsonValue JSONParser::ParseClass(const Type& type) {
    JsonValue record = JsonValue::Create(type);
    const std::vector<const engine::Field*> fields = PublicFields(type);
    for (TOKEN token = NextItem(); token != TOKEN::CURLY_CLOSE; token = NextItem()) {
        if (token == TOKEN::CURLY_OPEN) {
            // `NextToken` leaves the brace in place, so without this step the loop would meet it
            // forever.
            Skip();
            continue;
        }
        if (token != TOKEN::STRING) {
            return {};
        }
        // Taking the name also moves past it, so the colon must be looked for afterwards.
        const auto found = std::ranges::find(fields, TakeJsonString(_rest), &engine::Field::name);
        if (!TakeColon()) {
            return {};
        }
        if (found == fields.end()) {
            // The value of an unknown field is still read, to bring the position to the next
            // field; the result is dropped.
            ParseValue(TypeOf<JsonValue>());
        } else {
            const engine::Field& field = **found;
            // An unfit value is not an error here, so the result of `TryStore` is ignored.
            TryStore(ParseValue(field.type()), field.type(), field.In(record.Address()));
        }
    }
    return record;
}

JsonValue JSONParser::ParseArray(const Type& type) {
    // When no list is wanted, the elements are gathered as a `JsonArray`.
    JsonValue list = JsonValue::Create(type.kind == TypeKind::List ? type : TypeOf<JsonArray>());
    for (TOKEN token = NextItem(); token != TOKEN::SQUARED_CLOSE; token = NextItem()) {
        if (token == TOKEN::NONE || token == TOKEN::COLON) {
            return {};
        }
        // The token is passed on because a word such as true has already been taken; `ParseValue`
        // would look at what follows it.
        Insert(list, nullptr, ParseByToken(token, list.GetType()->element()));
    }
    return list;
}

}  // namespace foundation
