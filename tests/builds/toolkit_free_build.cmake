# SPDX-FileCopyrightText: 2026 The Catena developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Configures Catena without Qt in a folder of its own, with Qt hidden from find_package so that
# nothing can still look for it, then builds everything with warnings as errors and runs its tests.
# The benchmarks are built as the build beside it builds them (not in the Debian package's); the
# page and the WebAssembly trace tool are left to the build that runs this one, which tests them.
# -DSOURCE= -DBUILD= -DGENERATOR= -DCOMPILER= -DBUILD_TYPE= -DWITH_BENCH=
execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE} -B ${BUILD} -G ${GENERATOR}
                        -DCMAKE_CXX_COMPILER=${COMPILER} -DCMAKE_BUILD_TYPE=${BUILD_TYPE}
                        -DCATENA_WITH_QT=OFF -DCATENA_WERROR=ON -DCATENA_WITH_BENCH=${WITH_BENCH}
                        -DCATENA_WITH_WEB_TESTS=OFF
                        -DCMAKE_DISABLE_FIND_PACKAGE_Qt6=ON
                OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD} OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${CMAKE_CTEST_COMMAND} --test-dir ${BUILD} --output-on-failure -j 4
                OUTPUT_VARIABLE tested COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCH "[0-9]+% tests passed[^\n]*" summary "${tested}")
message(STATUS "Without Qt: ${summary}")
