// What the desktop programs have in common: their options, and how they fail. Bad input gets one
// line on standard error and a non-zero status.
#pragma once

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

#include <cstdlib>
#include <functional>
#include <iostream>
#include <string>

namespace desktop {

class CommandLine : public CLI::App {
public:
    CommandLine(const std::string& program, const std::string& summary,
                const std::string& withoutDataDir)
        : CLI::App(summary, program)
    {
        add_option("--data-dir", dataDir, "Where the save is kept; by default " + withoutDataDir)
            ->type_name("DIR");
        add_option("--settings", settingsFile, "A JSON object of settings over the defaults")
            ->type_name("FILE");
        set_version_flag("--version", program + " " + ROKUZANE_VERSION);
    }

    // Reads the options, then calls `body` for the exit status.
    int execute(int argc, char** argv, const std::function<int()>& body)
    {
        constexpr int kBadUsage = 2;
        try {
            parse(argc, argv);
            return body();
        } catch (const CLI::Success& helpOrVersion) {
            return exit(helpOrVersion);
        } catch (const CLI::ParseError& error) {
            std::cerr << get_name() << ": " << error.what() << " (see --help)\n";
            return kBadUsage;
        } catch (const std::exception& error) {
            std::cerr << get_name() << ": " << error.what() << '\n';
            return EXIT_FAILURE;
        }
    }

    std::string dataDir;
    std::string settingsFile;
};

} // namespace desktop
