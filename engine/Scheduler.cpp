/*
 * Runs actions, timers and updates as tasks in one list, each also entered in its node's own list.
 * A frame's step() advances those that can run; stopping a task only detaches it from its node,
 * and sweep() destroys it later. Callbacks may therefore start and stop tasks while the list is
 * being walked.
 */
#include "engine/Scheduler.h"

#include "engine/ActionRecipe.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

// A chain of actions that are each shorter than a frame can never catch up; without a limit its
// debt would grow for ever.
constexpr double kMaxBacklog = 0.1;

class ActionTask final : public Task {
public:
    ActionTask(Node& node, Action action, std::string_view key)
        : Task(node, Kind::Action, key), action_(std::move(action))
    {}

private:
    void advance(double seconds) override
    {
        // The run begins with the first advance, so not while the node is paused.
        if (!run_)
            run_ = action_.recipe().begin(*this);
        if (run_(seconds))
            stop();
    }

    Action action_;
    ActionRun run_;
};

class TimerTask final : public Task {
public:
    TimerTask(Node& node, std::string_view key, float interval, float firstDelay,
              std::function<void()> callback)
        : Task(node, Kind::Timer, key), untilDue_(firstDelay), interval_(interval),
          callback_(std::move(callback))
    {}

private:
    void advance(double seconds) override
    {
        untilDue_ -= seconds;
        // With an interval of 0.5 and 0.25 left, a frame of 1.25 s calls back three times and
        // leaves 0.5. The callback may stop the task or pause the node, hence the check before
        // each call.
        while (untilDue_ <= kTimeSlack && canRun()) {
            callback_();
            if (interval_ <= kTimeSlack)
                return; // once a frame
            untilDue_ += interval_;
        }
    }

    double untilDue_;
    double interval_;
    std::function<void()> callback_;
};

class UpdateTask final : public Task {
public:
    explicit UpdateTask(Node& node) : Task(node, Kind::Update, {}) {}

private:
    void advance(double seconds) override { node().update(static_cast<float>(seconds)); }
};

} // namespace

Task::Task(Node& node, Kind kind, std::string_view key) : node_(&node), kind_(kind), key_(key)
{
    node.tasks_.push_back(this);
}

Task::~Task()
{
    stop();
}

// May be called again, as the destructor does. The blink is undone first, while the node is still
// known.
void Task::stop()
{
    if (isStopped())
        return;
    if (blinking_)
        blinkOut(false);
    std::erase(node_->tasks_, this);
    node_ = nullptr;
}

void Task::blinkOut(bool out)
{
    blinking_ = out;
    if (std::exchange(node_->blinkedOut_, out) != out)
        node_->noteChange();
}

void Scheduler::startAction(Node& node, const Action& action, std::string_view key)
{
    tasks_.push_back(std::make_unique<ActionTask>(node, action, key));
    // This is 0 except within callLate().
    tasks_.back()->headStart_ = lateBy_;
}

void Scheduler::startTimer(Node& node, std::string_view key, float interval, float firstDelay,
                           std::function<void()> callback)
{
    tasks_.push_back(
        std::make_unique<TimerTask>(node, key, interval, firstDelay, std::move(callback)));
}

void Scheduler::startUpdates(Node& node)
{
    tasks_.push_back(std::make_unique<UpdateTask>(node));
}

void Scheduler::step(double seconds)
{
    frameSeconds_ = seconds;
    // By index: callbacks append tasks, which wait for the next frame.
    const std::size_t startedEarlier = tasks_.size();
    for (std::size_t i = 0; i < startedEarlier; ++i) {
        // The reference survives new tasks: a growing list moves the pointers, not the tasks.
        Task& task = *tasks_[i];
        // Spent at the first step, even if the node is paused then.
        const double headStart = std::exchange(task.headStart_, 0);
        if (task.canRun())
            task.advance(seconds + headStart);
    }
}

void Scheduler::sweep()
{
    // Destroying a callback may destroy a node, whose destructor may start or stop tasks, so the
    // list is put in order first.
    std::vector<std::unique_ptr<Task>> stopped;
    for (auto& task : tasks_) {
        if (task->isStopped())
            stopped.push_back(std::move(task));
    }
    // The tasks moved out left null pointers behind; the tasks themselves die on return, when the
    // list is whole again.
    if (!stopped.empty())
        std::erase(tasks_, nullptr);
}

void Scheduler::clear()
{
    for (const auto& task : tasks_)
        task->stop();
    sweep();
}

void Scheduler::callLate(const std::function<void()>& callback, double lateBy)
{
    // After a frame of 0.016 s, a lateness of 0.3 s is cut to 0.1; after one of 0.5 s it stays
    // 0.3.
    lateBy_ = std::min(lateBy, std::max(frameSeconds_, kMaxBacklog));
    callback();
    lateBy_ = 0;
}

} // namespace engine
