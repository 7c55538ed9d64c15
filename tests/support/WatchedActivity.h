// Stands between the running game and its activity while it lives, which must not be past the
// game's closing: it writes the calls down as `FakeActivity` does, and gives its own `answers` in
// place of the real ones.
#pragma once

#include "tests/support/FakeActivity.h"

class WatchedActivity : public FakeActivity {
public:
    Result invoke(std::string_view method, Arguments arguments, Result fallback) override
    {
        const Result scripted = FakeActivity::invoke(method, arguments, fallback);
        return answers.contains(method) ? scripted : replaced->invoke(method, arguments, fallback);
    }
};
