// Tries to break the game. A command plays one trial for each of a row of seeds; a trial that
// fails is played again by giving its seed and the same sizes.
#include "tools/soak/Soak.h"

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

#include <filesystem>

namespace {

// In the build that holds the program, as scripts/soak has them, and never in the tree.
std::string shotsBesideTheProgram()
{
    // The link names the running executable, so the result does not depend on the working
    // directory. Two parents drop the file name and then its folder: /b/bin/soak gives /b/soak.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "soak";
}

} // namespace

int main(int argc, char** argv)
{
    // These defaults must be set before the options are added, since the help text captures them
    // at that point.
    std::uint64_t firstSeed = 1;
    int trials = 1;
    std::string shotsDir = shotsBesideTheProgram();
    int inputs = 2000;
    int kills = 20;
    int cases = 20;
    int lives = 48;
    int minutes = 30;
    std::string course = "monkey";
    // Shared by --length of frames and --rounds of window. Only one command can be given, so the
    // two never compete.
    int length = 100;
    std::string path = "direct";

    CLI::App commandLine("Tries to break Rokuzane, without a display.", "soak");
    // Removes the default help flag, so that -h is free for the one below, which also prints the
    // options of every command.
    commandLine.set_help_flag();
    commandLine.set_help_all_flag("-h,--help", "Print this help message and exit");
    commandLine.option_defaults()->always_capture_default();
    // Exactly one command is needed, so run is set once parsing succeeds. Fallthrough lets --seed
    // and the other common options follow the command's name. Commands inherit these settings when
    // they are added, so this comes first.
    commandLine.require_subcommand(1)->fallthrough();
    commandLine.add_option("--seed", firstSeed, "The seed of the first trial");
    commandLine.add_option("--trials", trials, "How many seeds to play")
        ->check(CLI::PositiveNumber);
    commandLine.add_option("--shots", shotsDir, "The folder for the screens of failures");

    std::function<bool(const soak::Setup&)> run;
    // The callback copies body, because the reference is to a temporary that is gone before
    // parsing. It only stores the body; the trials start later.
    const auto addCommand = [&](const char* name, const char* summary, const decltype(run)& body) {
        return commandLine.add_subcommand(name, summary)->callback([&run, body] { run = body; });
    };
    // The option keeps a reference to size, which must therefore be a variable that outlives the
    // parsing.
    const auto addSize = [](CLI::App* command, const char* name, int& size, const char* meaning) {
        command->add_option(name, size, meaning)->check(CLI::PositiveNumber);
    };

    // The sizes are captured by reference and read when a trial runs, so the body sees the parsed
    // values.
    auto* command = addCommand("monkey", "Random input, and always a way on",
                               [&](const auto& setup) { return soak::runMonkey(setup, inputs); });
    addSize(command, "--inputs", inputs, "Inputs in a trial");

    command = addCommand("kills", "SIGKILL during play and purchases",
                         [&](const auto& setup) { return soak::runKills(setup, kills); });
    addSize(command, "--kills", kills, "Kills of one save");

    command = addCommand("mutations", "Damaged saves, cloud documents and server answers",
                         [&](const auto& setup) { return soak::runMutations(setup, cases); });
    addSize(command, "--cases", cases, "Launches in a trial");

    command = addCommand("endurance", "Long play with flat memory", [&](const auto& setup) {
        return soak::runEndurance(setup, lives, minutes);
    });
    addSize(command, "--lives", lives, "Revivals in a trial");
    addSize(command, "--minutes", minutes, "Simulated minutes in a life");

    command = addCommand("frames", "Every frame drawn by regions as it is drawn whole",
                         [&](const auto& setup) { return soak::runFrames(setup, course, length); });
    // The check applies to what is typed, not to the default, which has to be kept among the
    // courses by hand.
    command->add_option("--course", course, "What to play")
        ->check(CLI::IsMember(soak::frameCourses()));
    addSize(command, "--length", length,
            "The floor to climb to, the visits to the costume room or the inputs");

    command = addCommand("window", "A real window shows the whole picture after every present",
                         [&](const auto& setup) { return soak::runWindow(setup, path, length); });
    command->add_option("--path", path, "How the window is drawn")
        ->check(CLI::IsMember(soak::windowPaths()));
    addSize(command, "--rounds", length, "Resizes, covers and the like, with play in between");

    // Returns from main here on a bad command line or after printing help.
    CLI11_PARSE(commandLine, argc, argv);
    const std::string name = commandLine.get_subcommands().front()->get_name();
    bool allHeld = true;
    for (int trial = 0; trial < trials; ++trial) {
        const playtest::TemporaryFolder dataDir;
        // Unlike &&, &= still calls run after a failure, so every seed gets its turn. With --seed
        // 40 --trials 3 the seeds are 40, 41 and 42.
        allHeld &= run({name, firstSeed + trial, dataDir.path(), shotsDir});
    }
    return allHeld ? EXIT_SUCCESS : EXIT_FAILURE;
}
