// The seam to the phone. The bridge services call the activity's methods by name; jni/ carries the
// call to a Java activity, and desktop/ answers it in C++. The activity answers later through the
// services' CB operations, always on the game thread.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <variant>

class Activity {
public:
    using Argument = std::variant<std::string_view, bool, int>;
    using Arguments = std::span<const Argument>;
    using Result = std::variant<std::monostate, std::string, bool, int>;

    virtual ~Activity() = default;

    // The types of the arguments and of `fallback` make the method's signature. The result has the
    // fallback's type, and is the fallback when there is no such method or it fails.
    virtual Result invoke(std::string_view method, Arguments arguments, Result fallback) = 0;

    // The activity that the calls below go to. With none, every method is missing. Gives the one
    // that it replaces.
    static Activity* install(Activity* activity);

    static void call(std::string_view method, std::initializer_list<Argument> arguments = {});
    static std::string askText(std::string_view method,
                               std::initializer_list<Argument> arguments = {},
                               std::string fallback = {});
    static bool askBool(std::string_view method, bool fallback);
    static int askInt(std::string_view method, int fallback);
};
