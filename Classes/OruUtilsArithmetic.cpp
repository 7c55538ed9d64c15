// The arithmetic of big numbers. A result is worked out in the text that is returned, so an
// operation allocates once at most.
#include "Classes/OruUtils.h"

#include <algorithm>

namespace {

// Two factors with this many digits between them have a product that fits 64 bits.
constexpr std::size_t kMachineDigits = 19;

// The digit that counts 10^place; zero above the first.
int digitAt(std::string_view number, std::size_t place)
{
    return place < number.size() ? OruUtils::CharToInt(number[number.size() - 1 - place]) : 0;
}

// A result in the making: room for `places` digits, followed by the `shift` zeros that stand for
// what the approximate mode has cut off.
class Digits {
public:
    Digits(std::size_t places, std::size_t shift) : text_(places + shift, '0'), places_(places) {}

    std::size_t places() const { return places_; }
    int at(std::size_t place) const { return text_[places_ - 1 - place] - '0'; }
    void set(std::size_t place, int digit)
    {
        text_[places_ - 1 - place] = static_cast<char>('0' + digit);
    }

    std::string withoutLeadingZeros() &&
    {
        text_.erase(0, text_.find_first_not_of('0'));
        return std::move(text_);
    }

private:
    std::string text_;
    std::size_t places_;
};

bool approximates(bool approx)
{
    return OruUtils::approxEnabled && approx;
}

// Shortens a number to its leading digits and tells how many it lost.
std::size_t keepLeadingDigits(std::string_view& number)
{
    const std::size_t lost = number.size() - std::min(number.size(), OruUtils::approxDigits);
    number.remove_suffix(lost);
    return lost;
}

// The operands of a sum or difference, both without their last `shift` digits.
struct Terms {
    std::string_view a;
    std::string_view b;
    std::size_t shift = 0;
    bool bIsLost = false; // too small to show beside `a`
};

Terms termsOf(std::string_view a, std::string_view b, bool approx)
{
    if (!approximates(approx))
        return {a, b};
    const std::size_t shift = keepLeadingDigits(a);
    if (b.size() <= shift)
        return {a, {}, shift, true};
    return {a, b.substr(0, b.size() - shift), shift};
}

std::uint64_t valueOf(std::string_view number)
{
    std::uint64_t value = 0;
    for (const char c : number)
        value = value * 10 + static_cast<std::uint64_t>(OruUtils::CharToInt(c));
    return value;
}

void multiplyInMachine(std::string_view a, std::string_view b, Digits& product)
{
    std::size_t place = 0;
    for (std::uint64_t rest = valueOf(a) * valueOf(b); rest != 0; rest /= 10)
        product.set(place++, static_cast<int>(rest % 10));
}

void multiplyLong(std::string_view a, std::string_view b, Digits& product)
{
    for (std::size_t row = 0; row < b.size(); ++row) {
        const int factor = digitAt(b, row);
        int carry = 0;
        for (std::size_t place = 0; place <= a.size(); ++place) {
            carry += product.at(row + place) + factor * digitAt(a, place);
            product.set(row + place, carry % 10);
            carry /= 10;
        }
    }
}

} // namespace

std::string OruUtils::bigAddNum(std::string_view a, std::string_view b, bool approx)
{
    const Terms terms = termsOf(a, b, approx);
    if (terms.bIsLost)
        return std::string(a);

    Digits sum(std::max(terms.a.size(), terms.b.size()) + 1, terms.shift);
    int carry = 0;
    for (std::size_t place = 0; place < sum.places(); ++place) {
        const int total = digitAt(terms.a, place) + digitAt(terms.b, place) + carry;
        carry = total >= 10 ? 1 : 0;
        sum.set(place, total - 10 * carry);
    }
    return std::move(sum).withoutLeadingZeros();
}

std::string OruUtils::bigSubNum(std::string_view a, std::string_view b, bool approx)
{
    Terms terms = termsOf(a, b, approx);
    if (terms.bIsLost)
        return std::string(a);
    // The sign has counted as a digit in the cut; the balance of every purchase rests on that.
    if (terms.b.starts_with('-'))
        terms.b.remove_prefix(1);
    if (!compareStr(terms.a, terms.b))
        return "0";

    Digits difference(terms.a.size(), terms.shift);
    int borrow = 0;
    for (std::size_t place = 0; place < difference.places(); ++place) {
        const int rest = digitAt(terms.a, place) - digitAt(terms.b, place) - borrow;
        borrow = rest < 0 ? 1 : 0;
        difference.set(place, rest + 10 * borrow);
    }
    std::string result = std::move(difference).withoutLeadingZeros();
    // A borrow is left when leading zeros made `a` look the greater.
    if (borrow != 0 || result.empty())
        return "0";
    return result;
}

std::string OruUtils::bigMulNum(std::string_view a, std::string_view b, bool approx)
{
    const std::size_t shift =
        approximates(approx) ? keepLeadingDigits(a) + keepLeadingDigits(b) : 0;
    if (b == "0")
        return "0";

    Digits product(a.size() + b.size(), shift);
    if (product.places() <= kMachineDigits)
        multiplyInMachine(a, b, product);
    else
        multiplyLong(a, b, product);
    return std::move(product).withoutLeadingZeros();
}

std::string OruUtils::bigMulNumOld(std::string_view a, std::string_view b, bool approx)
{
    return bigMulNum(a, b, approx);
}

bool OruUtils::compareStr(std::string_view a, std::string_view b)
{
    return a.size() == b.size() ? a >= b : a.size() > b.size();
}

bool OruUtils::compareStrOld(std::string_view a, std::string_view b)
{
    return compareStr(a, b);
}

std::string OruUtils::times(std::string_view x, std::int64_t factor)
{
    return bigMulNum(x, std::to_string(factor));
}

std::string OruUtils::dropDigits(std::string_view x, std::size_t count)
{
    return std::string(x.size() > count ? x.substr(0, x.size() - count) : "0");
}

std::string OruUtils::percentOf(std::string_view x, std::int64_t percent)
{
    return dropDigits(times(x, percent), 2);
}

std::string OruUtils::plusPercent(std::string_view x, std::int64_t percent)
{
    return percent > 0 ? bigAddNum(x, percentOf(x, percent)) : std::string(x);
}

std::string OruUtils::minusPercent(std::string_view x, std::int64_t percent)
{
    return percent > 0 ? bigSubNum(x, percentOf(x, percent)) : std::string(x);
}
