/*
 * Checks arithmetic on decimal numbers held as text, along with the formatting and reading of
 * numbers. The arithmetic has an exact mode and an approximate one, the default, which drops
 * digits beyond the seventh. Tables fix the edge cases, and random operands are then compared with
 * GMP, whose results are cut the same way for the approximate mode. The remaining tests fix how
 * short forms, printf patterns and number texts behave at their limits, where they cut, saturate
 * or keep what they cannot use.
 */
#include "Classes/OruUtils.h"

#include <gmock/gmock.h>
#include <gmpxx.h>

#include <climits>
#include <random>

using testing::ElementsAre;

namespace {

struct Sum {
    const char* a;
    char operation;
    const char* b;
    const char* result;
};

void expectResults(std::initializer_list<Sum> sums, bool approx)
{
    for (const Sum& sum : sums) {
        // Any sign other than plus or minus means multiplication. A function pointer carries no
        // default argument, so the mode is always passed.
        const auto operation = sum.operation == '+'   ? OruUtils::bigAddNum
                               : sum.operation == '-' ? OruUtils::bigSubNum
                                                      : OruUtils::bigMulNum;
        EXPECT_EQ(operation(sum.a, sum.b, approx), sum.result)
            << sum.a << ' ' << sum.operation << ' ' << sum.b << ", approx " << approx;
    }
}

// Rich in nines and zeros, which make the long carries and borrows.
std::string randomNumber(std::mt19937& random)
{
    constexpr std::string_view kDigits = "0000123456789999";
    // The first digit is never 0: GMP would read a leading zero as the mark of an octal number,
    // and its results have none to compare with.
    std::string number(1, static_cast<char>('1' + random() % 9));
    // Half of the numbers have up to 12 digits and half up to 100, so that operands of like and of
    // very unlike length meet.
    for (auto length = random() % (random() % 2 ? 12 : 100); length > 0; --length)
        number += kDigits[random() % kDigits.size()];
    return number;
}

// The value of the last digit that the approximate mode keeps of a number.
mpz_class lastKeptPlace(const std::string& number)
{
    mpz_class place;
    // For nine digits this is 10^2 = 100, so 123456789 is cut to 123456700. Up to seven digits it
    // is 1 and nothing is cut.
    mpz_ui_pow_ui(place.get_mpz_t(), 10, number.size() > 7 ? number.size() - 7 : 0);
    return place;
}

std::string digitsOf(const mpz_class& number)
{
    // Subtraction stops at zero, so a negative difference is expected as "0".
    return number < 0 ? "0" : number.get_str();
}

TEST(BigNumbers, ShortOperandsAndZerosGiveTheSameInBothModes)
{
    for (const bool approx : {true, false}) {
        // The table also fixes which zeros come out as an empty text: 0 + 0 and 0 * 123 do, 5 - 5
        // and 123 * 0 do not. Characters that are no digits count as 0, so "1x" is 10 and "-30" is
        // 30.
        expectResults({{"999", '+', "1", "1000"},
                       {"0", '+', "0", ""},
                       {"", '+', "12", "12"},
                       {"1x", '+', "5", "15"},
                       {"1000", '-', "1", "999"},
                       {"5", '-', "5", "0"},
                       {"5", '-', "7", "0"},
                       {"100", '-', "-30", "70"},
                       {"0012", '-', "12", "0"},
                       {"0012", '-', "13", "0"},
                       {"123", '*', "45", "5535"},
                       {"123", '*', "0", "0"},
                       {"0", '*', "123", ""},
                       {"", '*', "123", ""},
                       {"12", '*', "00", ""}},
                      approx);
    }
}

TEST(BigNumbers, TheApproximateModeCutsAtTheFirstOperandsSeventhDigit)
{
    // The place cut from the first operand, here 100, also rules the second in sums. 99 falls
    // below it and returns the first operand uncut, while 12345 becomes 12300: 123456700 + 12300 =
    // 123469000. Length is counted in characters, so "-50" reaches the hundreds, adds nothing and
    // still leaves the first operand cut. A product cuts each factor by its own length: 123456700
    // * 12345670.
    expectResults({{"5", '+', "123456789", "123456794"},
                   {"123456789", '+', "99", "123456789"},
                   {"123456789", '+', "100", "123456800"},
                   {"123456789", '+', "12345", "123469000"},
                   {"0", '+', "", "0"},
                   {"123456789", '-', "100", "123456600"},
                   {"123456789", '-', "99", "123456789"},
                   {"123456789", '-', "123456701", "0"},
                   {"123456789", '-', "-5", "123456789"},
                   {"123456789", '-', "-50", "123456700"},
                   {"123456789", '-', "-500", "123456200"},
                   {"123456789", '*', "100", "12345670000"},
                   {"123456789", '*', "12345678", "1524155677489000"}},
                  true);
}

TEST(BigNumbers, TheExactModeAgreesWithGmp)
{
    // A fixed seed repeats the same operands in every run, and the trace below names the pair that
    // fails.
    std::mt19937 random(1);
    for (int round = 0; round < 5000; ++round) {
        const std::string a = randomNumber(random);
        const std::string b = randomNumber(random);
        SCOPED_TRACE(a + " and " + b);
        const mpz_class x(a);
        const mpz_class y(b);
        ASSERT_EQ(OruUtils::bigAddNum(a, b, false), digitsOf(x + y));
        ASSERT_EQ(OruUtils::bigSubNum(a, b, false), digitsOf(x - y));
        ASSERT_EQ(OruUtils::bigMulNum(a, b, false), digitsOf(x * y));
        ASSERT_EQ(OruUtils::compareStr(a, b), x >= y);
    }
}

TEST(BigNumbers, TheApproximateModeAgreesWithGmpOnCutOperands)
{
    std::mt19937 random(2);
    for (int round = 0; round < 5000; ++round) {
        const std::string a = randomNumber(random);
        const std::string b = randomNumber(random);
        SCOPED_TRACE(a + " and " + b);
        const mpz_class place = lastKeptPlace(a);
        const mpz_class x = mpz_class(a) / place * place;
        // A summand is cut at the first operand's place, but a factor at its own.
        const mpz_class term = mpz_class(b) / place * place;
        const mpz_class factor = mpz_class(b) / lastKeptPlace(b) * lastKeptPlace(b);
        // When nothing of the second operand is left, the first comes back whole and not cut to
        // seven digits.
        ASSERT_EQ(OruUtils::bigAddNum(a, b), term == 0 ? a : digitsOf(x + term));
        ASSERT_EQ(OruUtils::bigSubNum(a, b), term == 0 ? a : digitsOf(x - term));
        ASSERT_EQ(OruUtils::bigMulNum(a, b), digitsOf(x * factor));
    }
}

TEST(BigNumbers, ComparisonGoesByLengthFirst)
{
    EXPECT_TRUE(OruUtils::compareStr("5", "5"));
    // Leading zeros count towards the length, so "010" beats "99"; callers must strip them to
    // compare by value.
    EXPECT_TRUE(OruUtils::compareStr("010", "99"));
    EXPECT_FALSE(OruUtils::compareStr("", "0"));
}

TEST(BigNumbers, PercentagesAreCutAndNeverFail)
{
    EXPECT_EQ(OruUtils::percentOf("199", 50), "99");
    // The approximate product shows here: 123456700 * 50 / 100 = 61728350, where exact arithmetic
    // would give 61728394.
    EXPECT_EQ(OruUtils::percentOf("123456789", 50), "61728350");
    EXPECT_EQ(OruUtils::percentOf("1", 5), "0");
    EXPECT_EQ(OruUtils::percentOf("", 5), "0");
    EXPECT_EQ(OruUtils::plusPercent("199", 50), "298");
    EXPECT_EQ(OruUtils::minusPercent("199", 50), "100");
    // 150% of 199 is 298, more than there is, so the result stops at 0. Negative percentages,
    // below, leave the number as it is.
    EXPECT_EQ(OruUtils::minusPercent("199", 150), "0");
    EXPECT_EQ(OruUtils::plusPercent("199", -50), "199");
    EXPECT_EQ(OruUtils::minusPercent("199", -50), "199");
}

TEST(NumberFormats, TheShortFormHasOneCutDecimalAndAUnitForAnyLength)
{
    const auto nines = [](std::size_t count) { return std::string(count, '9'); };
    // The unit's index is (digits - 1) / 3: 81 digits give 26, which is Z, and 82 give 27, which
    // is AA. 159 digits give 52, AZ, and the next digit starts BA. The decimal is cut, never
    // rounded, so 1299999 stays 1.2B.
    const std::pair<std::string, const char*> cases[] = {
        {"", ""},
        {"999", "999"},
        {"1000", "1.0A"},
        {"12345", "12.3A"},
        {"123456", "123.4A"},
        {"1299999", "1.2B"},
        {nines(81), "999.9Z"},
        {nines(82), "9.9AA"},
        {nines(86), "99.9AB"},
        {nines(159), "999.9AZ"},
        {nines(160), "9.9BA"},
    };
    for (const auto& [digits, shortForm] : cases)
        EXPECT_EQ(OruUtils::convertNumberToShort(digits), shortForm);
    EXPECT_EQ(OruUtils::convertNumberToShort("1000", true), "1.0 A");
}

TEST(NumberFormats, SeparatorsClocksAndPlainValues)
{
    EXPECT_EQ(OruUtils::addCommaToString("123"), "123");
    EXPECT_EQ(OruUtils::addCommaToString("123456"), "123,456");
    EXPECT_EQ(OruUtils::addCommaToString("1234567", 3, '.'), "1.234.567");
    EXPECT_EQ(OruUtils::clockText(3725), "01:02:05");
    // Hours run on past 99 and are not folded into days; a negative time shows as zero.
    EXPECT_EQ(OruUtils::clockText(360'000), "100:00:00");
    EXPECT_EQ(OruUtils::clockText(-1), "00:00:00");
    EXPECT_EQ(OruUtils::toString(10'000'000'000), "10000000000");
    EXPECT_EQ(OruUtils::toString(1800.0), "1800");
    // Floating values keep six significant digits, so large ones should be passed as integers to
    // stay exact.
    EXPECT_EQ(OruUtils::toString(1234567.0), "1.23457e+06");
}

TEST(NumberFormats, FormatFillsAsPrintfDoes)
{
    EXPECT_EQ(OruUtils::format("%s: %d%% %.1lf秒 %lld %03d|%-3s|", std::string("攻撃"), -5, 2.75,
                               10'000'000'000, 7, "a"),
              "攻撃: -5% 2.8秒 10000000000 007|a  |");
}

TEST(NumberFormats, FormatSurvivesAPatternThatDoesNotFitItsValues)
{
    // The value's type decides over the pattern's letter: a text fits %d, and 2.5 under %d keeps
    // its fraction.
    EXPECT_EQ(OruUtils::format("%s %d %.1f %d", 12, "text", 3, 2.5), "12 text 3.0 2.5");
    // %n and %*d stay as plain text and use up no value, so the 1 goes to the first %d. The %s,
    // left without a value, is kept too.
    EXPECT_EQ(OruUtils::format("%n %*d %d %s 100%", 1), "%n %*d 1 %s 100%");
    EXPECT_EQ(OruUtils::format("none", 1), "none");
    // Output is cut at 100 * 1024 - 1 characters, however wide the pattern asks.
    EXPECT_EQ(OruUtils::format("%200000d", 1).size(), 102399U);
}

TEST(ReadingTexts, NumbersAreReadLikeAtoiButSaturate)
{
    // Leading white space and a single sign are accepted, and reading ends at the first character
    // that is no digit. A second sign, or a space after the sign, gives 0.
    const std::pair<const char*, int> cases[] = {
        {"", 0},    {"x1", 0},  {" \n+42nd", 42},        {"-7.9", -7},
        {"+-1", 0}, {"- 1", 0}, {"2147483648", INT_MAX}, {"-99999999999999999999", INT_MIN},
    };
    for (const auto& [text, number] : cases)
        EXPECT_EQ(OruUtils::toInt(text), number) << text;
    EXPECT_EQ(OruUtils::toInt64("2147483648"), 2147483648);
    EXPECT_EQ(OruUtils::toInt64("99999999999999999999"), INT64_MAX);
}

TEST(ReadingTexts, SplittingAndTrimming)
{
    // Empty pieces are kept, even after the last comma, but an empty text gives no pieces at all.
    EXPECT_THAT(OruUtils::split("3,,1,"), ElementsAre("3", "", "1", ""));
    EXPECT_THAT(OruUtils::split(""), ElementsAre());
    // The second argument is a set of characters, not an ending: "0.0" loses 0, point and 0 in
    // turn until nothing is left.
    EXPECT_EQ(OruUtils::TrimRight("10.500", "0."), "10.5");
    EXPECT_EQ(OruUtils::TrimRight("0.0", "0."), "");
}

} // namespace
