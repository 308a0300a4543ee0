/*
 * Turns a line of a scenario into a callable that acts on the cast later. The name at the start of
 * the line picks a parser from a table, the parser reads its arguments from the same stream, and
 * words left over are refused. Bad text thus throws ScenarioError while it is parsed, whereas a
 * missing button or an unexpected state throws StepFailure when the step runs. The steps hold
 * their arguments by value, since the stream is gone by then.
 */
#include "playtest/steps.h"

#include <map>
#include <sstream>

#include <nlohmann/json.hpp>

#include "foundation/extensions/number_text.h"
#include "playtest/game_state.h"
#include "playtest/report.h"

namespace playtest {
namespace {

using Json = nlohmann::ordered_json;

/// The words after a step's name.
class Arguments {
public:
    // Without a '#', find gives npos and substr keeps the whole line. A '#' within an argument
    // cuts the line too.
    explicit Arguments(const std::string& line) : _words(line.substr(0, line.find('#'))) {}

    // White space is skipped first, so trailing blanks do not count as another argument.
    bool IsAtEnd() { return (_words >> std::ws).eof(); }

    std::string Word() {
        std::string word;
        if (!(_words >> word)) {
            throw ScenarioError("an argument is missing");
        }
        return word;
    }

    // Joins the remaining words with single blanks, so a longer gap in the line shrinks to one.
    // Throws if no word is left.
    std::string Rest() {
        std::string rest = Word();
        while (!IsAtEnd()) {
            rest += " " + Word();
        }
        return rest;
    }

    template <class Number>
    Number From0To(Number max) {
        const std::string word = Word();
        const std::optional<Number> number = foundation::ParseNumber<Number>(word);
        // The range test is negated as a whole so that NaN, for which both comparisons are false,
        // is refused as well.
        if (!number || !(*number >= 0 && *number <= max)) {
            throw ScenarioError("\"" + word + "\" is not a number in the range that the step takes");
        }
        return *number;
    }

    double Seconds() { return From0To(1e9); }
    // A braced list is evaluated from left to right, so x is read before y.
    engine::Vector2 Point() { return {From0To(1.0f), From0To(1.0f)}; }

    template <class Value>
    Value OneOf(const std::map<std::string, Value>& choices) {
        const std::string word = Word();
        const auto found = choices.find(word);
        if (found == choices.end()) {
            throw ScenarioError("\"" + word + "\" is not known here");
        }
        return found->second;
    }

private:
    std::istringstream _words;
};

void PressDialogButton(GameRun& run, const std::string& label) {
    run.Await("a dialog", [&] { return run.Phone().OpenDialog() != nullptr; });
    if (!run.Phone().PressDialogButton(label)) {
        throw StepFailure("the dialog has no button " + label);
    }
    run.Frame();
}

void Expect(GameRun& run, const std::string& member, const Json& expected) {
    // A member that the state lacks yields null, so expecting `null` also passes for a name that
    // does not exist.
    const Json actual = DescribeState(run.Phone()).value(member, Json());
    if (actual != expected) {
        throw StepFailure(member + " is " + actual.dump());
    }
}

Step ParseExpect(Arguments& arguments) {
    const std::string member = arguments.Word();
    // With exceptions turned off, text that is not JSON comes back as a discarded value. A string
    // has to be written with its quotes.
    const Json expected = Json::parse(arguments.Rest(), nullptr, false);
    if (expected.is_discarded()) {
        throw ScenarioError("the expected value is not JSON");
    }
    return [=](Cast& cast) { Expect(cast.run, member, expected); };
}

Step ParseWork(Arguments& arguments) {
    const std::optional<float> progress = arguments.IsAtEnd() ? std::nullopt : std::optional(arguments.From0To(1.0f));
    return [=](Cast& cast) { cast.player.Work(progress); };
}

Step ParsePlay(Arguments& arguments) {
    const int levels = arguments.From0To(1'000'000);
    // The map holds just the one accepted word: `play 3` is not careless, `play 3 careless` is,
    // and any other word throws instead of counting as false.
    const bool isCareless = !arguments.IsAtEnd() && arguments.OneOf<bool>({{"careless", true}});
    return [=](Cast& cast) { cast.player.Play(levels, isCareless); };
}

Step ParseDrag(Arguments& arguments) {
    const engine::Vector2 from = arguments.Point();
    const engine::Vector2 to = arguments.Point();
    // The seconds are read here, after both points, so the line `drag 0.2 0.5 0.8 0.5 1` goes from
    // (0.2, 0.5) to (0.8, 0.5) in one second.
    return
        [=, seconds = arguments.Seconds()](Cast& cast) { cast.finger.Stroke(OnScreen(from), OnScreen(to), seconds); };
}

Step ParseAds(Arguments& arguments) {
    using enum desktop::AdMode;
    const auto mode =
        arguments.OneOf<desktop::AdMode>({{"watch", Watch}, {"skip", Skip}, {"fail", Fail}, {"none", None}});
    return [=](Cast& cast) { cast.run.Phone().SetAdMode(mode); };
}

Step ParseNetwork(Arguments& arguments) {
    const bool isOnline = arguments.OneOf<bool>({{"on", true}, {"off", false}});
    return [=](Cast& cast) { cast.run.Phone().SetNetwork(isOnline); };
}

Step ParseWatch(Arguments& arguments) {
    const bool lingers = !arguments.IsAtEnd() && arguments.OneOf<bool>({{"slowly", true}});
    return [=](Cast& cast) { cast.run.WatchProgress(lingers); };
}

// clang-format off
const std::map<std::string, Step (*)(Arguments&)> kParsers{
    {"wait", [](Arguments& a) -> Step { return [s = a.Seconds()](Cast& c) { c.run.Pass(s); }; }},
    {"tap", [](Arguments& a) -> Step { return [name = a.Rest()](Cast& c) { c.finger.Tap(name); }; }},
    {"touch", [](Arguments& a) -> Step { return [p = a.Point()](Cast& c) { c.finger.Touch(OnScreen(p)); }; }},
    {"dialog", [](Arguments& a) -> Step { return [label = a.Rest()](Cast& c) { PressDialogButton(c.run, label); }; }},
    {"ruin", [](Arguments&) -> Step { return [](Cast& c) { c.player.RuinBrows(); }; }},
    {"shop", [](Arguments&) -> Step { return [](Cast& c) { c.player.Shop(); }; }},
    {"monkey", [](Arguments& a) -> Step { return [s = a.Seconds()](Cast& c) { c.monkey.Rampage(s); }; }},
    {"background", [](Arguments& a) -> Step { return [s = a.Seconds()](Cast& c) { c.run.VisitBackground(s); }; }},
    {"shot", [](Arguments& a) -> Step { return [file = a.Rest()](Cast& c) { c.run.SaveScreenshot(file); }; }},
    {"frame", [](Arguments& a) -> Step { return [file = a.Rest()](Cast& c) { c.run.SaveFrame(file); }; }},
    {"state", [](Arguments&) -> Step {
        return [](Cast& c) { Report(c.run.Seconds(), {{"state", DescribeState(c.run.Phone())}}); }; }},
    {"stats", [](Arguments&) -> Step {
        return [](Cast& c) { Report(c.run.Seconds(), {{"stats", c.run.Statistics().Take()}}); }; }},
    {"drag", ParseDrag},
    {"work", ParseWork},
    {"play", ParsePlay},
    {"network", ParseNetwork},
    {"ads", ParseAds},
    {"watch", ParseWatch},
    {"expect", ParseExpect},
};
// clang-format on

}  // namespace

Step ParseStep(const std::string& line) {
    Arguments arguments(line);
    if (arguments.IsAtEnd()) {
        return [](Cast&) {};
    }
    // OneOf consumes the step's name, and the parser it finds carries on behind it with the same
    // arguments.
    Step step = arguments.OneOf(kParsers)(arguments);
    // A parser takes just the words it knows, so `ruin now` ends here with "now" as too much.
    if (!arguments.IsAtEnd()) {
        throw ScenarioError("\"" + arguments.Rest() + "\" is too much");
    }
    return step;
}

}  // namespace playtest
