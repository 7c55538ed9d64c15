/*
 * Sends named calls to the one installed activity. The ask functions share one template, which
 * wraps the fallback for invoke and unwraps the answer as the same type.
 */
#include "Classes/Activity.h"

#include <utility>

namespace {

Activity* installed = nullptr;

template <class T>
T ask(std::string_view method, std::initializer_list<Activity::Argument> arguments, T fallback)
{
    if (!installed)
        return fallback;
    // The fallback's type picks the alternative, so invoke must answer with that same type;
    // std::get throws on another.
    return std::get<T>(installed->invoke(method, arguments, std::move(fallback)));
}

} // namespace

Activity* Activity::install(Activity* activity)
{
    return std::exchange(installed, activity);
}

void Activity::call(std::string_view method, std::initializer_list<Argument> arguments)
{
    ask(method, arguments, std::monostate{});
}

std::string Activity::askText(std::string_view method, std::initializer_list<Argument> arguments,
                              std::string fallback)
{
    return ask(method, arguments, std::move(fallback));
}

bool Activity::askBool(std::string_view method, bool fallback)
{
    return ask(method, {}, fallback);
}

int Activity::askInt(std::string_view method, int fallback)
{
    return ask(method, {}, fallback);
}
