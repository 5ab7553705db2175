// The arithmetic of one curve pass and nothing else: the 181 steps with their sweep factor, the
// points A, B, C, L1, L2, T, the field tests and the conversion to user coordinates, without
// the adapter, the field readers or the colours. The floor under the measured passes.
#pragma once

namespace catena::bench {

struct BareChain {
    double OA, BOA, AB, BAB, BC, BBC;  // the segment record, angles in degrees
    float P1, CX, CY;
};

// The sum of the user coordinates of every point inside the field, so that nothing of the
// work can be left out.
double BareSweep(const BareChain& chain);

}  // namespace catena::bench
