/*
 * SPDX-FileCopyrightText: 2005-2020 Rich Felker, et al.
 * SPDX-FileCopyrightText: 2026 The Catena developers
 *
 * SPDX-License-Identifier: MIT
 */

/* What musl's sin.c, cos.c and their kernels take from musl's internal libm.h (src/internal),
 * and nothing else: their functions under names of Catena's own, so that they never stand in
 * for the C library's. */
#ifndef CATENA_MUSL_LIBM_H
#define CATENA_MUSL_LIBM_H

#include <float.h>
#include <math.h>
#include <stdint.h>

#include "third_party/musl-math/musl_trig.h"

#define sin catena_sin
#define cos catena_cos
#define __sin catena_musl_kernel_sin
#define __cos catena_musl_kernel_cos
#define __rem_pio2 catena_musl_rem_pio2
#define __rem_pio2_large catena_musl_rem_pio2_large

#define hidden __attribute__((__visibility__("hidden")))

#ifdef __EMSCRIPTEN__
/* WebAssembly has no floating-point exceptions to raise. */
#define FORCE_EVAL(x)
#else
#define FORCE_EVAL(x)                             \
	do {                                      \
		if (sizeof(x) == sizeof(float)) { \
			volatile float y_ = (x);  \
			(void)y_;                 \
		} else {                          \
			volatile double y_ = (x); \
			(void)y_;                 \
		}                                 \
	} while (0)
#endif

#define asuint64(f) ((union {double _f; uint64_t _i;}){f})._i

#define GET_HIGH_WORD(hi, d)              \
	do {                              \
		(hi) = asuint64(d) >> 32; \
	} while (0)

#ifdef __GNUC__
#define predict_false(x) __builtin_expect(x, 0)
#else
#define predict_false(x) (x)
#endif

hidden int __rem_pio2_large(double *, double *, int, int, int);
hidden int __rem_pio2(double, double *);
hidden double __sin(double, double, int);
hidden double __cos(double, double);

#endif
