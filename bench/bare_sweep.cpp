/*
 * Sweeps an angle from 0 to 90 degrees, stretching three chained segments by its sine and
 * interpolating between their end points down to T. Points within the field add their converted
 * coordinates to one sum.
 */
#include "bench/bare_sweep.h"

#include <cmath>
#include <initializer_list>

namespace catena::bench {
namespace {

struct Point {
    double x, y;
};

bool Inside(const Point& p, const BareChain& c) {
    return std::fabs(p.x) <= c.CX && std::fabs(p.y) <= c.CY;
}

// Each coordinate is rounded to float before the addition, and y is flipped: with CX = CY = 100,
// (10, 20) gives 110 + 80 = 190.
double UserSum(const Point& p, const BareChain& c) {
    return static_cast<float>(c.CX + p.x) + static_cast<float>(c.CY - p.y);
}

Point Between(const Point& from, const Point& to, double t) {
    return {from.x + t * (to.x - from.x), from.y + t * (to.y - from.y)};
}

}  // namespace

double BareSweep(const BareChain& c) {
    const double BETA1 = c.P1 * c.BOA;
    const double BETA2 = c.P1 * c.BAB;
    const double BETA3 = c.P1 * c.BBC;
    // No increments and no typed start points: every angle factor is 1, AB starts at the end of
    // OA and BC at the end of AB.
    const Point S2{c.OA * std::cos(BETA1), c.OA * std::sin(BETA1)};
    const Point S3{S2.x + c.AB * std::cos(BETA2), S2.y + c.AB * std::sin(BETA2)};
    double sum = 0;
    // A step of 0.5 is exact in binary, so the last angle is exactly 90.
    for (double sweep_angle = 0; sweep_angle <= 90; sweep_angle += 0.5) {
        const double t = std::sin(c.P1 * sweep_angle);
        const Point A{t * c.OA * std::cos(BETA1), t * c.OA * std::sin(BETA1)};
        const Point B{t * c.AB * std::cos(BETA2) + S2.x, t * c.AB * std::sin(BETA2) + S2.y};
        const Point C{t * c.BC * std::cos(BETA3) + S3.x, t * c.BC * std::sin(BETA3) + S3.y};
        const Point L1 = Between(A, B, t);
        const Point L2 = Between(B, C, t);
        const Point T = Between(L1, L2, t);
        for (const Point& p : {A, B, C, L1, L2, T}) {
            // Order matters: if C is outside, A and B still count, L1, L2 and T do not, and the
            // sweep goes on.
            if (!Inside(p, c)) {
                break;
            }
            sum += UserSum(p, c);
        }
    }
    return sum;
}

}  // namespace catena::bench
