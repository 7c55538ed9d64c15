// The play tester as a program: commands on standard input, answers on standard output.
#include "desktop/CommandLine.h"
#include "tools/playtest/Commands.h"
#include "tools/playtest/Driver.h"

#include <sstream>

namespace {

// Takes a number, one character and a number, and then the text must end: "750x1334" passes, while
// "750x" and "750x1334px" are refused. A number too large for an `int` fails in the stream and is
// refused as well.
engine::Size parseSize(const std::string& text)
{
    constexpr int kShortestSide = 64;
    constexpr int kLongestSide = 8192;
    std::istringstream stream(text);
    int width = 0;
    int height = 0;
    char cross = 0;
    // The shorter side is held to the lower limit and the longer to the upper, both inclusive,
    // which also keeps out zero and negative sides.
    if (!(stream >> width >> cross >> height) || !stream.eof() || cross != 'x' ||
        std::min(width, height) < kShortestSide || std::max(width, height) > kLongestSide)
        throw CLI::ValidationError("--size", text + " is not a screen size such as 750x1334");
    return {static_cast<float>(width), static_cast<float>(height)};
}

} // namespace

int main(int argc, char** argv)
{
    playtest::DriverOptions options;
    desktop::CommandLine commandLine("playtest",
                                     "Plays Rokuzane without a display, on a simulated clock.",
                                     "a temporary folder");
    commandLine.add_option("--seed", options.seed, "The seed of chance; by default 1")
        ->type_name("N");
    commandLine
        .add_option_function<std::string>(
            "--size", [&options](const std::string& text) { options.screenSize = parseSize(text); },
            "The screen in pixels; by default 750x1334")
        ->type_name("WxH");
    commandLine.footer("Commands, one a line; each is answered with one line of JSON:\n" +
                       playtest::describeCommands());

    // The folder and the settings file are known only after the arguments are parsed, so they are
    // copied in here and not above.
    return commandLine.execute(argc, argv, [&] {
        options.dataDir = commandLine.dataDir;
        options.settingsFile = commandLine.settingsFile;
        playtest::Driver driver(options);
        // The result is kept until the driver has been closed, and then becomes the exit status.
        const bool allWentWell = playtest::serveCommands(driver, std::cin, std::cout);
        driver.closeForGood();
        return allWentWell ? EXIT_SUCCESS : EXIT_FAILURE;
    });
}
