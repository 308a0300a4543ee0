#pragma once

#include <optional>
#include <string_view>

#include "engine/core/errors.h"
#include "foundation/json/json_convert.h"
#include "sdk/web/abtest/json_object.h"

namespace sdk {

/// None unless the body is a JSON object that fits the record. The SDK's codec alone is too forgiving for this: it
/// must not make a reply out of a captive portal's page or an answer that was cut off.
template <class Reply>
std::optional<Reply> ReadReply(std::string_view body) {
    try {
        return foundation::JsonConvert::DeserializeObject<Reply>(JsonObject::Parse(body).ToText());
    } catch (const engine::Error&) {
        return std::nullopt;
    }
}

}  // namespace sdk
