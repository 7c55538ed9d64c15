// Runs the benchmarks, and then sets the figures that the game is held to beside their targets.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <map>
#include <string>
#include <utility>

namespace {

// Keeps what it prints. A figure that was not measured is NaN, and so is all that follows from it.
class Results : public benchmark::ConsoleReporter {
public:
    Results() : ConsoleReporter(OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred || run.run_type != Run::RT_Iteration)
                continue;
            // Time on the processor holds on a busy machine too; a launch is timed by the clock.
            const double seconds = run.run_name.time_type.empty() ? run.cpu_accumulated_time
                                                                  : run.real_accumulated_time;
            figures_[run.benchmark_name()] = 1000 * seconds / static_cast<double>(run.iterations);
            for (const auto& [name, counter] : run.counters)
                figures_[name] = counter;
        }
    }

    // The largest among the counters, and the milliseconds an iteration, whose names begin so.
    double operator[](std::string_view name) const
    {
        double largest = NAN;
        for (const auto& [known, figure] : figures_) {
            if (known.starts_with(name))
                largest = std::fmax(largest, figure);
        }
        return largest;
    }

private:
    std::map<std::string, double> figures_;
};

enum Bound { AT_MOST, AT_LEAST };

struct Target {
    const char* what;
    double measured;
    const char* unit;
    Bound bound;
    double limit;
};

// Each way to the screen that eachWayToTheScreen watched, side by side.
void printWays(const Results& results)
{
    constexpr std::pair<const char*, const char*> kWays[] = {
        {"Direct", "24 bits, straight into the window"},
        {"Deep", "30 bits, on its visual of 32"},
        {"SoftwareGl", "beside a device, OpenGL in software"},
        {"DeepRenderer", "30 bits alone, through a renderer"},
    };
    for (const auto& [name, what] : kWays) {
        const std::string on = std::string("on") + name;
        if (std::isnan(results[on + "Percent"]))
            continue;
        std::printf("%-40s %8.2f %%    %5.0f MB at the peak   in %.0f x %.0f\n", what,
                    results[on + "Percent"], results[on + "PeakMB"], results[on + "Width"],
                    results[on + "Height"]);
    }
}

void printTargets(const Results& results)
{
    const Target targets[] = {
        {"Late game undrawn, against real time", 1000 / results["lateGame"], "x", AT_LEAST, 300},
        {"Artifacts at level 99,999, against 10",
         results["endlessFight/artifacts:99999/"] / results["endlessFight/artifacts:10/"], "x",
         AT_MOST, 1.5},
        {"A drawn frame of the fullest screen", results["drawnFrame"], "ms", AT_MOST, 8},
        {"Launch to first frame", results["firstFrame"], "ms", AT_MOST, 300},
        {"Building and drawing the late scene", results["lateScene"], "ms", AT_MOST, 100},
        {"A costume purchase, drawn", results["costumePurchase"], "ms", AT_MOST, 16.7},
        {"Peak memory in a window of 24 bits", results["peakMB"], "MB", AT_MOST, 100},
        {"Share of one core, 3 s after a tour", results["busyPercent"], "%", AT_MOST, 50},
        // Runs on a machine shared with other work give 0.35 to 0.41 ×, as the hero's walk has the
        // battle strip painted again in most frames; drawn whole every frame, it would be 1.
        {"A minute in a window, by regions to whole", results["regionsAgainstWhole"], "x", AT_MOST,
         0.45},
        {"The late game on 30 bits, to 24 bits",
         results["onDeepPercent"] / results["onDirectPercent"], "x", AT_MOST, 1.5},
        {"Beside a device with OpenGL in software",
         results["onSoftwareGlPercent"] / results["onDirectPercent"], "x", AT_MOST, 1.5},
        {"An approximate big-number operation",
         1e6 * std::max({results["bigNumbers/add"], results["bigNumbers/subtract"],
                         results["bigNumbers/multiply/"]}),
         "ns", AT_MOST, 150},
    };
    std::puts("");
    for (const auto& [what, measured, unit, bound, limit] : targets) {
        if (std::isnan(measured))
            continue;
        const bool met = bound == AT_MOST ? measured <= limit : measured >= limit;
        std::printf("%-40s %8.2f %-2s   %-8s %4.3g %-2s   %s\n", what, measured, unit,
                    bound == AT_MOST ? "at most" : "at least", limit, unit, met ? "met" : "MISSED");
    }
    printWays(results);
    if (const double whole = results["wholeCpuSecondsAMinute"]; !std::isnan(whole)) {
        std::printf("%-40s %8.2f s drawn whole, %.2f s by regions\n",
                    "A minute in a window, on the processor", whole,
                    results["regionCpuSecondsAMinute"]);
    }
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return EXIT_FAILURE;
    Results results;
    // The game's log would break up the table at every launch.
    results.SetErrorStream(&std::cout);
    std::cerr.setstate(std::ios::failbit);
    benchmark::RunSpecifiedBenchmarks(&results);
    printTargets(results);
    benchmark::Shutdown();
    return EXIT_SUCCESS;
}
