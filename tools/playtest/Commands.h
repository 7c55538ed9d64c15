// The play tester's line protocol: one command a line in, exactly one line of JSON out.
#pragma once

#include <iosfwd>
#include <string>

namespace playtest {

class Driver;

// Serves commands to the end of the input. False when any failed or met a missing resource.
bool serveCommands(Driver& driver, std::istream& input, std::ostream& output);

// Every command's form and meaning, one a line.
std::string describeCommands();

} // namespace playtest
