// Everything that runs over time (actions, timers, per-frame updates) stands in one flat list in
// the order started, so a frame costs nothing for the nodes that are idle.
#pragma once

#include "engine/Node.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

// Frame times are rounded, so a moment counts as reached when it is this close.
inline constexpr double kTimeSlack = 1e-5;

// One action, timer or update of one node. It may be stopped from within its own callback: the
// scheduler destroys it only after the frame's last task has run.
class Task {
public:
    enum class Kind { Action, Timer, Update };

    Task(Node& node, Kind kind, std::string_view key);
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    virtual ~Task();

    bool is(Kind kind) const { return kind_ == kind; }
    bool is(Kind kind, std::string_view key) const { return kind_ == kind && key_ == key; }
    bool isStopped() const { return node_ == nullptr; }
    bool canRun() const { return node_ != nullptr && !node_->isPaused(); }
    Node& node() const { return *node_; }

    void stop();
    // Hides the node for the dark half of a blink, at most until this task stops.
    void blinkOut(bool out);

private:
    friend class Scheduler;

    virtual void advance(double seconds) = 0;

    Node* node_;
    double headStart_ = 0;
    Kind kind_;
    bool blinking_ = false;
    std::string key_;
};

class Scheduler {
public:
    void startAction(Node& node, const Action& action, std::string_view key);
    void startTimer(Node& node, std::string_view key, float interval, float firstDelay,
                    std::function<void()> callback);
    void startUpdates(Node& node);

    void step(double seconds);
    // Destroys the stopped tasks, and with them whatever their callbacks hold.
    void sweep();
    void clear();
    bool empty() const { return tasks_.empty(); }

    // Calls back at a moment `lateBy` seconds before the end of this frame. The actions that the
    // callback starts make up for that time.
    void callLate(const std::function<void()>& callback, double lateBy);

private:
    std::vector<std::unique_ptr<Task>> tasks_;
    double frameSeconds_ = 0;
    double lateBy_ = 0;
};

} // namespace engine
