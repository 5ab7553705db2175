// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// catena_model_sweep: the model's double-precision coordinates over many chains, increments and
// start points, every step of a pass, as the bits of each double in hexadecimal. Two builds that
// print the same text compute the same model, to the last bit: the field's border test, made in
// double precision, then decides alike everywhere.
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "construction/curve_step.h"
#include "shell/values.h"

namespace catena {
namespace {

constexpr int kChains = 512;

// A fixed sequence of whole numbers, the same in every build (Knuth's MMIX multiplier).
class Sequence {
  public:
    // A number of hundredths from -range to range, so that every value is a decimal as typed.
    double Next(std::int64_t range) {
        state_ = state_ * 6364136223846793005u + 1442695040888963407u;
        const auto hundredths = static_cast<std::int64_t>((state_ >> 33) % (2 * range * 100 + 1));
        return static_cast<double>(hundredths - range * 100) / 100;
    }

  private:
    std::uint64_t state_ = 1;
};

// Angles that a user may type, beyond what a sweep of small values reaches: a quarter turn, a
// whole one, and those large enough to need the long reduction by pi/2.
constexpr double kLargeAngles[] = {90, 360, -1e6, 12345678.9, 1e22, -3.5e300};

// By memcpy: emscripten's libc++ has no std::bit_cast.
void PrintBits(double value) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    std::printf(" %016" PRIx64, bits);
}

void PrintPoint(const ModelPoint& p) {
    PrintBits(p.x);
    PrintBits(p.y);
}

SegmentRecord Chain(Sequence& sequence, int index) {
    SegmentRecord record{
        .OA = SegmentValue::Number(sequence.Next(200)),
        .BOA = SegmentValue::Number(sequence.Next(720)),
        .AB = SegmentValue::Number(sequence.Next(200)),
        .BAB = SegmentValue::Number(sequence.Next(720)),
        .BC = SegmentValue::Number(sequence.Next(200)),
        .BBC = SegmentValue::Number(sequence.Next(720)),
    };
    constexpr int kLargeCount = sizeof kLargeAngles / sizeof kLargeAngles[0];
    if (index % 16 == 0) {
        record.BAB = SegmentValue::Number(kLargeAngles[(index / 16) % kLargeCount]);
    }
    return record;
}

PassFields Fields(Sequence& sequence, int index) {
    // Increments of whole and fractional values, up to those whose angle no longer fits a
    // 16-bit integer; every fourth chain with start points of its own.
    PassFields fields{
        .INT1 = sequence.Next(10), .INT2 = sequence.Next(10), .INT3 = sequence.Next(400)};
    if (index % 8 == 1) {
        fields.INT2 = 0;
    }
    if (index % 4 == 3) {
        fields.PBX = sequence.Next(150);
        fields.PBY = sequence.Next(150);
        fields.PCX = sequence.Next(150);
        fields.PCY = sequence.Next(150);
    }
    return fields;
}

void Sweep() {
    // A field so large that every step computes all its points.
    const PassOrigin origin{.P1 = kP1, .CX = 1e30f, .CY = 1e30f};
    Sequence sequence;
    for (int index = 0; index < kChains; ++index) {
        const SegmentRecord record = Chain(sequence, index);
        const PassFields fields = Fields(sequence, index);
        const PassChain chain = ChainFromRecord(record, origin.P1);
        std::printf("chain %d\n", index);
        for (double sweep_angle = 0; sweep_angle <= 90; sweep_angle += 0.5) {
            const double t = SweepFactor(origin.P1, sweep_angle);
            const StepPoints step = CurveStep(sweep_angle, t, chain, fields, origin);
            std::printf("%d", step.increment_too_large.value_or(0));
            PrintBits(t);
            for (const ModelPoint* p :
                 {&step.S2, &step.S3, &step.A, &step.B, &step.C, &step.L1, &step.L2, &step.T}) {
                PrintPoint(*p);
            }
            std::printf("\n");
        }
    }
}

}  // namespace
}  // namespace catena

int main() {
    catena::Sweep();
    return std::fflush(stdout) == 0 ? 0 : 1;
}
