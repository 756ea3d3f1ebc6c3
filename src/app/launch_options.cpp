/*
 * Turns the argument list into a LaunchOptions, or into a message about the first thing wrong with
 * it. Options are read from left to right: switches set a flag, and the others take the next
 * argument and check it before storing it. Only the text is judged here; whether a path or a scene
 * exists is left to the code that uses it.
 */
#include "app/launch_options.h"

#include <cmath>
#include <string_view>

#include "platform/base/text_number.h"

namespace vexo {

const char* launchUsage() {
    // Ends in a line break, because main prints it last and adds none.
    return "usage: vexo [--headless [--script FILE]] [--data-dir DIR] [--resources DIR]\n"
           "            [--setting KEY=VALUE]... [--seed N] [--scene NAME] [--frame-time S] [--verbose]\n"
           "            [--clock +S|-S] [--screen WxH] [--bot masher|average|skilled]\n";
}

// An option given twice keeps its last value, except --setting, which collects every pair in the
// order given. --help does not end the reading, so a mistake after it is still reported.
ParsedOptions parseLaunchOptions(int argc, const char* const* argv) {
    LaunchOptions o;
    auto fail = [](std::string message) -> ParsedOptions { return Failure{std::move(message)}; };
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Moves `i` on as it reads, so call it once per option. The next argument is taken
        // whatever it looks like: in `--scene --verbose` the scene is named "--verbose".
        auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--has-window") {
            o.hasWindowQuery = true;
        } else if (arg == "--verbose") {
            o.verbose = true;
        } else if (arg == "--help" || arg == "-h") {
            o.help = true;
        } else if (arg == "--script" || arg == "--data-dir" || arg == "--resources" || arg == "--setting" ||
                   arg == "--seed" || arg == "--scene" || arg == "--frame-time" || arg == "--clock" ||
                   arg == "--screen" || arg == "--bot") {
            const char* v = value();
            if (!v)
                return fail(std::string(arg) + " needs a value");
            const std::string_view text = v;
            // An empty name would quietly mean the default folder, or no script at all.
            if (text.empty() && (arg == "--script" || arg == "--data-dir" || arg == "--resources"))
                return fail(std::string(arg) + " needs a non-empty path");
            if (arg == "--script") {
                o.script = text;
            } else if (arg == "--data-dir") {
                o.dataDir = text;
            } else if (arg == "--resources") {
                o.resources = text;
            } else if (arg == "--scene") {
                o.scene = text;
            } else if (arg == "--setting") {
                // Split at the first "=": `a=b=c` stores b=c under a, and `a=` stores an empty
                // value, while `=b` is refused.
                const size_t eq = text.find('=');
                if (eq == std::string_view::npos || eq == 0)
                    return fail("--setting takes KEY=VALUE, not \"" + std::string(text) + "\"");
                o.settings.emplace_back(std::string(text.substr(0, eq)), std::string(text.substr(eq + 1)));
            } else if (arg == "--seed") {
                const std::optional<uint64_t> seed = numberFromText<uint64_t>(text);
                if (!seed)
                    return fail("--seed takes a whole number, not \"" + std::string(text) + "\"");
                // Without --seed the optional stays empty, which keeps "no seed given" apart from
                // a seed of 0.
                o.seed = *seed;
            } else if (arg == "--bot") {
                o.bot = botPolicyFromName(text);
                if (!o.bot)
                    return fail("--bot takes one of " + std::string(botPolicyNames()) + ", not \"" +
                                std::string(text) + "\"");
            } else if (arg == "--screen") {
                const size_t x = text.find('x');
                const auto side = [](std::string_view s) -> std::optional<int> {
                    const std::optional<int> n = numberFromText<int>(s);
                    return n && *n >= 1 && *n <= kMaxScreenSide ? n : std::nullopt;
                };
                // Without the npos checks a lone "720" would pass as both sides, since substr(0,
                // npos) is the whole text and npos + 1 wraps round to 0.
                const std::optional<int> w = x == std::string_view::npos ? std::nullopt : side(text.substr(0, x));
                const std::optional<int> h = x == std::string_view::npos ? std::nullopt : side(text.substr(x + 1));
                if (!w || !h)
                    return fail("--screen takes WIDTHxHEIGHT in pixels, 1 to " + std::to_string(kMaxScreenSide) +
                                " each, not \"" + std::string(text) + "\"");
                o.screenWidth = *w;
                o.screenHeight = *h;
            } else if (arg == "--clock") {
                // A sign is required, as the driver's clock command has it.
                const bool withSign = text.size() > 1 && (text[0] == '+' || text[0] == '-');
                // The sign is passed on with the digits, so numberFromText must take a leading "+"
                // as well as "-".
                const std::optional<double> s = withSign ? numberFromText<double>(text) : std::nullopt;
                // isfinite is needed beside the bound, because a NaN compares false with 1.0e10
                // and would get through.
                if (!s || !std::isfinite(*s) || std::fabs(*s) > 1.0e10)
                    return fail("--clock takes +SECONDS or -SECONDS, not \"" + std::string(text) + "\"");
                o.clockOffset = *s;
            } else {
                // Reached by --frame-time as the one name left of the list above. A new option
                // added to that list needs its own branch, or its value is read as a frame time.
                // The message spells out kMinFrameTime, so change the two together.
                const std::optional<double> s = numberFromText<double>(text);
                if (!s || *s < kMinFrameTime || *s > 1.0)
                    return fail("--frame-time takes seconds between 0.001 and 1, not \"" + std::string(text) + "\"");
                o.frameTime = *s;
            }
        } else {
            return fail("unknown option \"" + std::string(arg) + "\"");
        }
    }
    return o;
}

} // namespace vexo
