// Numbers as the player reads them, and texts read as numbers.
#include "Classes/OruUtils.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <limits>

namespace {

constexpr std::size_t kDigitsPerUnit = 3;
// Limits each printed value as well as the whole filled text, so a width such as that of
// "%999999d" can't make either longer.
constexpr std::size_t kLongestFormattedText = 102399;

// The unit of 1000^power: A to Z, then AA, AB and on, as the columns of a spreadsheet.
std::string unitName(std::size_t power)
{
    constexpr std::string_view letters = OruUtils::unitLetters;
    std::string name;
    // The letters have no zero, hence the "- 1" in both places. Power 26 gives Z and ends; 27
    // gives A with 1 left over, which puts another A in front: AA. Power 0 gives an empty name.
    for (; power > 0; power = (power - 1) / letters.size())
        name.insert(name.begin(), letters[(power - 1) % letters.size()]);
    return name;
}

// One printf directive, such as "%05.1lf".
struct Directive {
    // Includes the length letters, which `options` leaves out, because printing adds the length
    // that suits the value really passed.
    std::string_view whole;
    std::string options;    // from the percent sign to the precision
    char conversion = '\0'; // none when the pattern ends first

    bool isOneOf(std::string_view conversions) const
    {
        // The '\0' of an unfinished directive is in none of the sets, as a string_view made from a
        // literal excludes the terminator.
        return conversions.find(conversion) != std::string_view::npos;
    }
};

constexpr std::string_view kWholeConversions = "diuxXo";
constexpr std::string_view kRealConversions = "fFeEgG";

Directive directiveAtStartOf(std::string_view pattern)
{
    const auto skip = [pattern](std::string_view set, std::size_t from) {
        return std::min(pattern.find_first_not_of(set, from), pattern.size());
    };
    // "%05.1lf" has its options up to index 5 and its conversion, f, at index 6. A '*' is no
    // option, so it becomes the conversion itself; no value is taken for it and the text keeps it.
    // That way snprintf is never asked for a width argument that nobody passes.
    const std::size_t optionsEnd = skip("-+ #.0123456789", 1);
    const std::size_t end = skip("hljztL", optionsEnd);
    return {pattern.substr(0, end + 1), std::string(pattern.substr(0, optionsEnd)),
            end < pattern.size() ? pattern[end] : '\0'};
}

// The value passes through C variable arguments, so T must be the type that the directive names.
// The `written` overloads build the directive to match.
template <class T>
std::string print(const std::string& directive, T value)
{
    const int length = std::snprintf(nullptr, 0, directive.c_str(), value);
    // A negative length reports a failed format and gives an empty text. The extra character
    // allowed below is the terminator, which falls on the string's own.
    std::string text(std::min<std::size_t>(std::max(length, 0), kLongestFormattedText), '\0');
    std::snprintf(text.data(), text.size() + 1, directive.c_str(), value);
    return text;
}

std::string written(const Directive& directive, std::string_view text)
{
    // Under another conversion the text goes in as it is, without width or precision. For 's' it
    // is copied first, since a string_view need not end in the null that printf looks for.
    if (directive.conversion != 's')
        return std::string(text);
    return print(directive.options + 's', std::string(text).c_str());
}

std::string written(const Directive& directive, double number)
{
    if (directive.isOneOf(kRealConversions))
        return print(directive.options + directive.conversion, number);
    // A real number under a whole directive keeps its fraction: 2.5 for "%d" is written as "2.5".
    return written(directive, OruUtils::toString(number));
}

std::string written(const Directive& directive, std::int64_t number)
{
    if (directive.isOneOf(kWholeConversions)) {
        // "%02d" becomes "%02lld", so the full 64 bits are printed whatever length the pattern
        // gave.
        return print(directive.options + "ll" + directive.conversion,
                     static_cast<long long>(number));
    }
    if (directive.isOneOf(kRealConversions))
        return written(directive, static_cast<double>(number));
    if (directive.conversion == 'c')
        return print(directive.options + 'c', static_cast<int>(number));
    return written(directive, std::to_string(number));
}

} // namespace

std::string OruUtils::convertNumberToShort(std::string_view s, bool space)
{
    if (s.size() <= kDigitsPerUnit)
        return std::string(s);
    // The "- 1" keeps one to three digits before the point: 123456 has power 1 and three whole
    // digits, giving 123.4A. As the power is at least 1 here, a digit always follows the whole
    // ones.
    const std::size_t power = (s.size() - 1) / kDigitsPerUnit;
    const std::size_t wholeDigits = s.size() - power * kDigitsPerUnit;

    std::string text(s.substr(0, wholeDigits));
    text += '.';
    text += s[wholeDigits];
    if (space)
        text += ' ';
    text += unitName(power);
    return text;
}

std::string OruUtils::addCommaToString(std::string_view s, int group, char separator)
{
    std::string text(s);
    // A group of zero or less would never bring the loop below to its end.
    if (group < 1)
        return text;
    // Works from the right, so the places still to come don't shift: 1234567 gets a separator at 4
    // and then at 1. The signed size lets `place` drop below zero, and stopping at zero keeps a
    // separator from the front of 123.
    for (auto place = std::ssize(s) - group; place > 0; place -= group)
        text.insert(text.begin() + place, separator);
    return text;
}

std::string OruUtils::clockText(std::int64_t seconds)
{
    seconds = std::max<std::int64_t>(seconds, 0);
    // 3725 gives 01:02:05. Hours don't wrap into days, so 100 hours are 100:00:00.
    return format("%02d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

std::string OruUtils::fill(std::string_view pattern, std::initializer_list<FormatValue> values)
{
    std::string text;
    const FormatValue* next = values.begin();
    for (auto start = pattern.find('%'); start != pattern.npos; start = pattern.find('%')) {
        text += pattern.substr(0, start);
        const Directive directive = directiveAtStartOf(pattern.substr(start));
        // The pattern shrinks past each directive, and written values go only into `text`; a
        // percent sign inside a value is therefore never read as a directive.
        pattern.remove_prefix(start + directive.whole.size());

        const bool takesValue = directive.isOneOf(kWholeConversions) ||
                                directive.isOneOf(kRealConversions) || directive.isOneOf("sc");
        // Takes no value, so the next one stays for the directive after it. Values left over at
        // the end are ignored.
        if (directive.whole == "%%")
            text += '%';
        else if (takesValue && next != values.end())
            text += std::visit([&](auto value) { return written(directive, value); }, *next++);
        else
            text += directive.whole;
    }
    text += pattern;
    text.resize(std::min(text.size(), kLongestFormattedText));
    return text;
}

bool OruUtils::isDigits(std::string_view text)
{
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

int OruUtils::toInt(std::string_view text)
{
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(toInt64(text), Limits::min(), Limits::max()));
}

std::int64_t OruUtils::toInt64(std::string_view text)
{
    using Limits = std::numeric_limits<std::int64_t>;
    text.remove_prefix(std::min(text.find_first_not_of(" \t\n\v\f\r"), text.size()));
    // from_chars accepts no plus sign, so one is removed here. In "+-5" it stays, which makes the
    // reading fail and give 0 instead of -5.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);

    std::int64_t number = 0;
    const auto error = std::from_chars(text.data(), text.data() + text.size(), number).ec;
    // Out of range leaves `number` untouched, so the sign picks the end of the range. Other
    // failures leave the 0 it began with, while "12ab" gives 12.
    if (error == std::errc::result_out_of_range)
        return text.starts_with('-') ? Limits::min() : Limits::max();
    return number;
}

std::vector<std::string> OruUtils::split(std::string_view text, char separator)
{
    std::vector<std::string> pieces;
    if (text.empty())
        return pieces;
    for (auto end = text.find(separator); end != text.npos; end = text.find(separator)) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // What follows the last separator is a piece even when empty: "a," gives "a" and "".
    pieces.emplace_back(text);
    return pieces;
}

std::string OruUtils::TrimRight(std::string_view s, std::string_view set)
{
    // Nothing is found when `s` is empty or wholly made of the set, and the result is then empty.
    const std::size_t last = s.find_last_not_of(set);
    return std::string(s.substr(0, last == s.npos ? 0 : last + 1));
}
