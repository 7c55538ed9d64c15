// An activity for tests, installed while it lives. It writes down what it is asked and has a cipher
// that can be read by eye: "12" is stored as "enc:12".
#pragma once

#include "Classes/Activity.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

class FakeActivity : public Activity {
public:
    static constexpr std::string_view kCipherMark = "enc:";

    FakeActivity() = default;
    FakeActivity(const FakeActivity&) = delete;
    FakeActivity& operator=(const FakeActivity&) = delete;
    ~FakeActivity() override { install(replaced); }

    // What a method returns; one without an entry gives the caller's fallback.
    std::map<std::string, Result, std::less<>> answers;

    // The calls since the last look, enciphering aside, each like `ShowAdsTop(, 0, true)`.
    std::vector<std::string> takeCalls() { return std::exchange(calls_, {}); }

    Result invoke(std::string_view method, Arguments arguments, Result fallback) override
    {
        if (method == "Encrypt")
            return std::string(kCipherMark) + describe(arguments[0]);
        if (method == "Decrypt") {
            const std::string text = describe(arguments[0]);
            return text.starts_with(kCipherMark) ? text.substr(kCipherMark.size()) : "";
        }

        std::string call = std::string(method) + "(";
        for (const Argument& argument : arguments)
            call += (&argument == arguments.data() ? "" : ", ") + describe(argument);
        calls_.push_back(call + ")");

        const auto answer = answers.find(method);
        return answer == answers.end() ? fallback : answer->second;
    }

protected:
    Activity* const replaced = install(this);

private:
    static std::string describe(const Argument& argument)
    {
        if (const auto* text = std::get_if<std::string_view>(&argument))
            return std::string(*text);
        if (const auto* flag = std::get_if<bool>(&argument))
            return *flag ? "true" : "false";
        return std::to_string(std::get<int>(argument));
    }

    std::vector<std::string> calls_;
};
