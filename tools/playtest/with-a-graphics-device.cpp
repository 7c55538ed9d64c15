// Runs a program as on a machine with a graphics device that draws no 3D, for the tests and the
// benchmarks of the real launcher.
// usage: with-a-graphics-device PROGRAM [ARGUMENTS...]
#include "tools/playtest/GraphicsDevice.h"

#include <unistd.h>

#include <iostream>
#include <system_error>

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::cerr << "usage: with-a-graphics-device PROGRAM [ARGUMENTS...]\n";
        return 2;
    }
    try {
        playtest::seeAGraphicsDevice();
    } catch (const std::system_error& refused) {
        std::cerr << "with-a-graphics-device: " << refused.what() << '\n';
        return 1;
    }
    execvp(argv[1], argv + 1);
    std::cerr << "with-a-graphics-device: cannot run " << argv[1] << '\n';
    return 127;
}
