/*
 * Answers the game's calls to QKAppsflyerManager and keeps the events in a local file. Both kinds
 * of event go through Record, which builds one JSON line, has MakeRoomFor trim the file if need
 * be, and appends. Arguments that do not match raise a JavaError, while a failure to write is not
 * reported to the game.
 */
#include "desktop/phone/attribution_plugin.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/application/application.h"
#include "engine/core/files.h"

namespace desktop {
namespace {

using engine::JavaStrings;

constexpr int kStartedSuccessfully = 1;

}  // namespace

AttributionPlugin::AttributionPlugin() : _file(engine::Application::DataFolder() / "analytics.jsonl") {
    engine::JavaObject& java = DefineModule("QKAppsflyerManager");
    java.Define("QKAppsflyerSetUserConsent", [](bool) {});
    // Contacts no server: the key is ignored and success is posted straight away.
    java.Define("QKAppsflyerInit", [](const std::string& /*devKey*/, bool /*isDebug*/, const Callback& onStarted) {
        onStarted.Post({kStartedSuccessfully});
    });
    java.Define("QKAppsflyerLogRichEvent", [this](const std::string& name, int count, const JavaStrings& keys,
                                                  const JavaStrings& values) {
        if (count != std::ssize(keys)) {
            throw engine::JavaError("java.lang.IllegalArgumentException: the count is not that of the keys");
        }
        Record(name, keys, values);
    });
    // The app and the campaign are left out of the recorded event.
    java.Define("QKAppsflyerTrackCrossPromoClick",
                [this](const std::string& /*appId*/, const std::string& /*campaign*/, const JavaStrings& keys,
                       const JavaStrings& values) { Record("cross_promo_click", keys, values); });
}

void AttributionPlugin::Record(const std::string& name, const JavaStrings& keys, const JavaStrings& values) {
    if (keys.size() != values.size()) {
        throw engine::JavaError("java.lang.IllegalArgumentException: keys and values differ in number");
    }
    nlohmann::ordered_json event{{"event", name}, {"parameters", nlohmann::ordered_json::object()}};
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // A null key or value is written as empty text. If a key occurs twice, the later value
        // replaces the earlier.
        event["parameters"][keys[i].value_or("")] = values[i].value_or("");
    }
    // Invalid UTF-8 is replaced, where by default dump() would throw. Line breaks inside values
    // are escaped, so an event stays on one line.
    const std::string line = event.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
    try {
        MakeRoomFor(line.size());
        std::ofstream(_file, std::ios::app) << line;
    } catch (const engine::IoError&) {  // NOLINT(bugprone-empty-catch)
        // On a full or read-only disk the event is lost; the preference store tells the player about the disk.
    }
}

void AttributionPlugin::MakeRoomFor(std::size_t size) const {
    std::error_code missing;
    // For a missing file, file_size gives the largest number, which wraps to a small one when
    // `size` is added. The error code is therefore needed as well, and is tested after the call
    // that sets it.
    if (std::filesystem::file_size(_file, missing) + size <= kLargestFileSize && !missing) {
        return;
    }
    std::string lines = engine::ReadFile(_file).value_or("");
    // For a file of 262000 bytes the search starts at 130928, 131072 before the end, and the cut
    // falls after the next line break, so only whole lines stay. With no break found, everything
    // goes; npos + 1 would be 0 and erase nothing.
    const std::size_t cut = lines.find('\n', lines.size() - std::min(lines.size(), kLargestFileSize / 2));
    lines.erase(0, cut == std::string::npos ? cut : cut + 1);
    engine::ReplaceFile(_file, lines);
}

}  // namespace desktop
