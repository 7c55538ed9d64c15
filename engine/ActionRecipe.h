// The inside of an action, shared by the functions that make one and the scheduler that runs it.
#pragma once

#include "engine/Action.h"

#include <functional>
#include <optional>

namespace engine {

class Task;

// The time that a run did not need; nothing while it is still under way.
using Leftover = std::optional<double>;
// One run of an action on one node: takes it on by some seconds. It may refer to its task and its
// recipe, which both outlive it.
using ActionRun = std::function<Leftover(double seconds)>;

struct Action::Recipe {
    double duration = 0;
    std::function<ActionRun(Task&)> begin;
};

} // namespace engine
