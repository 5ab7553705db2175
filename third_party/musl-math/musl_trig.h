/*
 * SPDX-FileCopyrightText: 2026 The Catena developers
 *
 * SPDX-License-Identifier: MIT
 */

/* musl's sine and cosine, compiled into every build, so that the model computes the same
 * doubles whichever C library the build links. */
#ifndef CATENA_MUSL_TRIG_H
#define CATENA_MUSL_TRIG_H

#ifdef __cplusplus
extern "C" {
#endif

double catena_sin(double x);
double catena_cos(double x);

#ifdef __cplusplus
}
#endif

#endif
