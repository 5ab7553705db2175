// The calibration window's designed layout.
#pragma once

#include "shell/form_layout.h"

namespace catena {

extern const FormLayout kForm2Layout;

}  // namespace catena
