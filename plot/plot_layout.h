// The plot window's designed layout.
#pragma once

#include "shell/form_layout.h"

namespace catena {

extern const FormLayout kForm4Layout;

}  // namespace catena
