// CALCOLA: one curve pass of the plot window. It sweeps the angle from 0 to 90 degrees in 181
// steps, plots the moving end points A, B, C of the three segments and de Casteljau's
// construction L1, L2, T, and draws and reports only through the runtime adapter.
#pragma once

#include <cstdint>

#include "construction/segment_record.h"
#include "shell/runtime.h"

namespace catena {

enum class LineMode { None, FirstLevel, SecondLevel };

// The plot window's field values, as its seven readers leave them.
struct PassFields {
    double INT1 = 0;  // angle increment t1, of OA
    double INT2 = 0;  // angle increment t2, of AB
    double INT3 = 0;  // angle increment t3, of BC
    double PBX = 0;   // start point of AB; both 0: AB starts at the end of OA
    double PBY = 0;
    double PCX = 0;  // start of BC from the start of AB; both 0: BC starts at the end of AB
    double PCY = 0;
};

// What a pass needs from the window it runs in.
class PassHost {
  public:
    virtual ~PassHost() = default;
    // Runs the window's seven field readers in their order and returns what they stored.
    virtual PassFields ReadFields() = 0;
    // Asked anew at every step that reaches the construction lines.
    virtual LineMode CurrentLineMode() = 0;
};

struct PassOrigin {
    float P1 = 0;  // degrees-to-radians factor
    float CX = 0;  // user coordinates of the origin O, and the half-sizes of the field
    float CY = 0;
};

// Runs one pass. The colour index advances at the start and wraps from 14 to 1 at the end of
// every step.
void CALCOLA(Runtime& runtime, PassHost& host, const PassOrigin& origin,
             const SegmentRecord& record, std::int16_t& Miocolor);

}  // namespace catena
