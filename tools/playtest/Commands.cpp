/*
 * Each input line becomes a Call, whose first word is looked up in kCommands; among the entries of
 * that name, the first whose form fits the number of words left is run. Its handler cuts arguments
 * off the line from the left, acts on the Driver and may replace the default answer. Failures
 * travel as exceptions up to serveCommands, which turns them into an error answer, so a bad
 * command does not end the session. The usage messages and the help text come from the same table.
 */
#include "tools/playtest/Commands.h"

#include "tools/playtest/Answers.h"
#include "tools/playtest/Driver.h"
#include "tools/playtest/GuideFollower.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <iomanip>
#include <iostream>
#include <sstream>
#include <stdexcept>

namespace playtest {
namespace {

constexpr std::string_view kBlanks = " \t";
// Far beyond any screen or stay away, and well within what the clock and a float can hold.
constexpr double kLargestNumber = 1e10;

// The words of one line, taken from the left.
class Words {
public:
    explicit Words(std::string_view line) : rest_(line) { skipBlanks(); }

    std::string_view word()
    {
        const std::string_view first = rest_.substr(0, rest_.find_first_of(kBlanks));
        rest_.remove_prefix(first.size());
        skipBlanks();
        return first;
    }
    std::string rest() const { return std::string(rest_); }

    std::size_t count() const
    {
        std::size_t words = 0;
        for (Words others = *this; !others.word().empty();)
            ++words;
        return words;
    }

    // Braces evaluate their elements from left to right, so x is read before y; the arguments of a
    // plain call would not promise that order.
    engine::Vec2 point() { return {static_cast<float>(number()), static_cast<float>(number())}; }

    // The fraction is dropped, 2.7 giving 2. The clamp comes before the cast because a double
    // outside the range of int has no defined conversion: 3e9 gives INT_MAX.
    int whole() { return static_cast<int>(std::clamp<double>(number(), INT_MIN, INT_MAX)); }

    double seconds()
    {
        const double value = number();
        if (value < 0)
            throw std::runtime_error("time does not run backwards");
        return value;
    }

private:
    double number()
    {
        const std::string_view text = word();
        const char* end = text.data() + text.size();
        // Stays NAN when nothing can be parsed, as with a missing word or 1e999, and the range
        // test is a negated <= so that NAN fails it too. Comparing the end pointer turns down
        // trailing text, as in 12px.
        double value = NAN;
        if (std::from_chars(text.data(), end, value).ptr != end ||
            !(std::abs(value) <= kLargestNumber))
            throw std::runtime_error("not a number in range: " + std::string(text));
        return value;
    }

    void skipBlanks()
    {
        // When only blanks are left the search gives npos, and removing more than the view holds
        // is undefined, hence the min.
        rest_.remove_prefix(std::min(rest_.find_first_not_of(kBlanks), rest_.size()));
    }

    // Looks into the caller's line, which has to outlive this object and the views that word()
    // gave.
    std::string_view rest_;
};

engine::Store::Value parsePlainValue(const std::string& json)
{
    rapidjson::Document value;
    // Iterative parsing keeps deeply nested input from using up the stack. A parse error leaves
    // the document null, so it ends in the throw below, as do 1.5 and 2147483648, which fit no
    // int.
    value.Parse<rapidjson::kParseIterativeFlag>(json.c_str());
    if (value.IsString())
        return std::string(value.GetString(), value.GetStringLength());
    if (value.IsInt())
        return value.GetInt();
    if (value.IsBool())
        return value.GetBool();
    throw std::runtime_error("not a JSON text, int or bool: " + json);
}

// One command being carried out.
struct Call {
    Driver& driver;
    Words words;
    std::string answer = "{}";
};

struct Command {
    // The name, then a word for each argument. The last may be TEXT, JSON or FILE, which take the
    // rest of the line; only TEXT may be empty.
    std::string_view form;
    std::string_view meaning;
    void (*run)(Call&);

    std::string_view name() const { return Words(form).word(); }

    bool takes(std::size_t words) const
    {
        // The name is not counted. For set KEY TEXT wanted is 2, so one word is enough; set-plain
        // KEY JSON needs at least two; tap X Y needs exactly two, which tells it from tap NAME.
        const std::size_t wanted = Words(form).count() - 1;
        if (form.ends_with("TEXT"))
            return words >= wanted - 1;
        if (form.ends_with("JSON") || form.ends_with("FILE"))
            return words >= wanted;
        return words == wanted;
    }
};

constexpr Command kCommands[] = {
    {"set KEY TEXT", "store an enciphered value",
     [](Call& c) {
         // Taken in a statement of its own: the order in which a call's arguments are evaluated is
         // unspecified, and rest() might run before the key is off the line.
         const std::string_view key = c.words.word();
         c.driver.set(key, c.words.rest());
     }},
    {"get KEY", "read an enciphered value",
     [](Call& c) { c.answer = valueAnswer(c.driver.get(c.words.word())); }},
    {"set-plain KEY JSON", "store a plain text, int or bool",
     [](Call& c) {
         const std::string_view key = c.words.word();
         c.driver.setPlain(key, parsePlainValue(c.words.rest()));
     }},
    {"get-plain KEY", "read a plain value",
     [](Call& c) { c.answer = valueAnswer(c.driver.getPlain(c.words.word())); }},
    {"launch", "a cold start, up to the first frame", [](Call& c) { c.driver.launch(); }},
    {"start", "a cold start, up to the game scene", [](Call& c) { c.driver.start(); }},
    {"close", "close the game as the window does", [](Call& c) { c.driver.close(); }},
    {"restart", "close, then start", [](Call& c) { c.driver.restart(); }},
    {"wait SECONDS", "let the game run", [](Call& c) { c.driver.wait(c.words.seconds()); }},
    {"away SECONDS", "go to the background and come back",
     [](Call& c) { c.driver.away(c.words.seconds()); }},
    {"back", "press the Back key", [](Call& c) { c.driver.back(); }},
    {"tap X Y", "tap a point, counted in design points from the bottom left",
     [](Call& c) { c.driver.tap(c.words.point()); }},
    {"tap NAME", "tap the topmost button with that name or picture",
     [](Call& c) { c.driver.tap(c.words.word()); }},
    {"hold X Y SECONDS", "press a point and let go later",
     [](Call& c) {
         const engine::Vec2 point = c.words.point();
         c.driver.hold(point, c.words.seconds());
     }},
    {"drag X1 Y1 X2 Y2", "drag, rest and let go",
     [](Call& c) {
         const engine::Vec2 from = c.words.point();
         c.driver.drag(from, c.words.point());
     }},
    {"down X Y", "put the finger down", [](Call& c) { c.driver.fingerDown(c.words.point()); }},
    {"move X Y", "move the finger", [](Call& c) { c.driver.fingerMove(c.words.point()); }},
    {"up X Y", "lift the finger", [](Call& c) { c.driver.fingerUp(c.words.point()); }},
    {"follow-guide", "do what the guided tutorial asks, to its end",
     [](Call& c) { followGuide(c.driver); }},
    {"follow-guide STEP", "the same, until that step is shown",
     [](Call& c) { followGuide(c.driver, c.words.whole()); }},
    {"screen", "list the labels and buttons in view",
     [](Call& c) { c.answer = screenAnswer(c.driver.screen()); }},
    {"shot FILE", "write the screen as a PNG", [](Call& c) { c.driver.shot(c.words.rest()); }},
};

std::string carryOut(Driver& driver, std::string_view line)
{
    Call call{driver, Words(line)};
    const std::string_view name = call.words.word();
    if (name.empty())
        return call.answer;

    // Gathers the forms that share the name but not the word count, so a bare tap fails with
    // "usage: tap X Y, or tap NAME".
    std::string forms;
    for (const Command& command : kCommands) {
        if (command.name() != name)
            continue;
        if (command.takes(call.words.count())) {
            command.run(call);
            return call.answer;
        }
        forms.append(forms.empty() ? "usage: " : ", or ").append(command.form);
    }
    throw std::runtime_error(forms.empty() ? "unknown command: " + std::string(name) : forms);
}

} // namespace

bool serveCommands(Driver& driver, std::istream& input, std::ostream& output)
{
    bool allWentWell = true;
    for (std::string line; std::getline(input, line);) {
        if (line.ends_with('\r'))
            line.pop_back();
        std::string answer;
        std::string error;
        try {
            answer = carryOut(driver, line);
        } catch (const std::exception& failure) {
            error = failure.what();
        }
        // Asked after failed commands as well, so a missing resource is reported with the command
        // that met it and not with the next one.
        for (const std::string& path : driver.takeMissingResources())
            error.append(error.empty() ? "" : "; ").append("missing resource: ").append(path);

        allWentWell = allWentWell && error.empty();
        output << (error.empty() ? answer : errorAnswer(error)) << std::endl;
    }
    return allWentWell;
}

std::string describeCommands()
{
    // A minimum that setw pads to, for the next output only. The longest form, set-plain KEY JSON,
    // has 18 characters and leaves four blanks; one of 22 or more would touch its meaning.
    constexpr int kFormWidth = 22;
    std::ostringstream text;
    for (const Command& command : kCommands)
        text << "  " << std::left << std::setw(kFormWidth) << command.form << command.meaning
             << '\n';
    return text.str();
}

} // namespace playtest
