// The last things that a trial did, a line each. It uses no heap, so that it can be shared.
#pragma once

#include <algorithm>
#include <array>
#include <atomic>
#include <ostream>
#include <string>
#include <string_view>

namespace soak {

class Journal {
public:
    void add(std::string_view text)
    {
        Line& line = lines_[count_ % kKept];
        line[text.copy(line.data(), line.size() - 1)] = '\0';
        ++count_;
    }

    void addFailure(std::string_view reason)
    {
        add("FAILED: " + std::string(reason));
        hasFailed_ = true;
    }
    bool hasFailed() const { return hasFailed_; }

    // Of all the lines ever added.
    int count() const { return count_; }

    void print(std::ostream& out) const
    {
        for (int i = std::max(count_ - kKept, 0); i < count_; ++i)
            out << "  " << i + 1 << ": " << lines_[i % kKept].data() << '\n';
    }

private:
    static constexpr int kKept = 40;
    using Line = std::array<char, 256>;

    std::array<Line, kKept> lines_{};
    std::atomic<int> count_ = 0;
    std::atomic<bool> hasFailed_ = false;
};

} // namespace soak
