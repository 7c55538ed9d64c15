// Big numbers and the game's number formats.
//
// Gold, hit points and most prices outgrow every machine integer, so they are texts of decimal
// digits without sign or leading zeros. The empty text counts as zero, and is what a sum or product
// of zero gives. Saves and balance rest on these exact digits.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

class OruUtils {
public:
    // The approximate mode keeps this many leading digits and turns the rest into zeros: cut, never
    // rounded. A sum or difference cuts `b` where it cuts `a`, and gives `a` whole when nothing is
    // left of `b`. A product cuts each factor on its own.
    static constexpr bool approxEnabled = true;
    static constexpr std::size_t approxDigits = 7;
    static constexpr std::string_view unitLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

    // Arithmetic. A difference is never below "0", and a minus sign on its `b` is ignored.
    static std::string bigAddNum(std::string_view a, std::string_view b, bool approx = true);
    static std::string bigSubNum(std::string_view a, std::string_view b, bool approx = true);
    static std::string bigMulNum(std::string_view a, std::string_view b, bool approx = true);
    static std::string bigMulNumOld(std::string_view a, std::string_view b, bool approx = true);
    // Whether a >= b, by length and then by digits; so the empty text ranks below "0".
    static bool compareStr(std::string_view a, std::string_view b);
    static bool compareStrOld(std::string_view a, std::string_view b);

    // Whole factors and percentages, in the approximate mode.
    static std::string times(std::string_view x, std::int64_t factor);
    static std::string dropDigits(std::string_view x, std::size_t count); // "0" when none is left
    static std::string percentOf(std::string_view x, std::int64_t percent);
    // These two give `x` unchanged unless the percentage is above zero.
    static std::string plusPercent(std::string_view x, std::int64_t percent);
    static std::string minusPercent(std::string_view x, std::int64_t percent);

    // For the player's eyes. The short form of 1234 is 1.2A: one decimal, cut, and a letter for
    // every three digits. After Z come AA, AB and so on.
    static std::string convertNumberToShort(std::string_view s, bool space = false);
    static std::string addCommaToString(std::string_view s, int group = 3, char separator = ',');
    static std::string clockText(std::int64_t seconds); // HH:MM:SS

    // Fills a printf format, which may come from the language table: each value is written as what
    // it is, whatever its directive claims, and a directive without a value stays in the text.
    template <class... Values>
    static std::string format(std::string_view pattern, const Values&... values)
    {
        return fill(pattern, {formatValue(values)...});
    }

    // What a default stream writes, so a double has six significant digits.
    template <class T>
    static std::string toString(const T& value)
    {
        if constexpr (std::is_enum_v<T>) {
            return std::to_string(static_cast<std::int64_t>(value));
        } else if constexpr (std::is_integral_v<T> && sizeof(T) > 1) {
            return std::to_string(value);
        } else {
            std::ostringstream stream;
            stream << value;
            return stream.str();
        }
    }

    // Reading texts. `toInt` and `toInt64` read as atoi does, but stop at the ends of their range.
    static constexpr int CharToInt(char c) { return c >= '1' && c <= '9' ? c - '0' : 0; }
    static bool isDigits(std::string_view text); // one or more, and nothing else
    static int toInt(std::string_view text);
    static std::int64_t toInt64(std::string_view text);
    // Empty pieces are kept, but the empty text has none.
    static std::vector<std::string> split(std::string_view text, char separator = ',');
    static std::string TrimRight(std::string_view s, std::string_view set);

private:
    using FormatValue = std::variant<std::int64_t, double, std::string_view>;

    template <class T>
    static FormatValue formatValue(const T& value)
    {
        if constexpr (std::is_integral_v<T> || std::is_enum_v<T>)
            return static_cast<std::int64_t>(value);
        else if constexpr (std::is_floating_point_v<T>)
            return static_cast<double>(value);
        else
            return std::string_view(value);
    }
    static std::string fill(std::string_view pattern, std::initializer_list<FormatValue> values);
};
