#pragma once

#include <algorithm>
#include <optional>

namespace LocalServer {

/// Lets a few things happen at once, and then one every so often.
class Pace {
public:
    Pace(int atOnce, double secondsEach) : atOnce_(atOnce), secondsEach_(secondsEach), allowance_(atOnce) {}

    /// Whether one more may happen now; if so, it counts.
    bool Take(double now) {
        if (last_) {
            allowance_ = std::min<double>(atOnce_, allowance_ + std::max(0.0, now - *last_) / secondsEach_);
        }
        last_ = now;
        if (allowance_ < 1) {
            return false;
        }
        allowance_ -= 1;
        return true;
    }

private:
    int atOnce_;
    double secondsEach_;
    double allowance_;
    std::optional<double> last_;
};

} // namespace LocalServer
