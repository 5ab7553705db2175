// The segment entry window's designed layout.
#pragma once

#include "shell/form_layout.h"

namespace catena {

extern const FormLayout kForm3Layout;

}  // namespace catena
