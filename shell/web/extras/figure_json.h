// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The explorer's figure of one step as the page paints it over the drawing: the same figure and
// labels as the desktop's overlay, placed in logical pixels of the drawing where the pass drew
// them, with the look that every painter of the figure takes from one place.
#pragma once

#include <string>

#include "construction/pass_record.h"
#include "shell/user_scale.h"

namespace catena {

// {"segments": [{"stroke": "chain", "x1", "y1", "x2", "y2"}], "marks": [{"point": "T", "x",
// "y"}], "labels": [{"text": "A = L1 = T", "x", "y"}], "caption": ["…"], "corner": {"x", "y"}}
// where corner is the field's lower-left corner, under the caption; a coordinate that is no
// finite number is null, and nothing is painted there.
std::string FigureJson(const PassRecord& pass, int step, const UserScale& scale);

// The figure's colours, as CSS colours, and its sizes: {"colours": {"chain": "rgba(…)"},
// "sizes": {"chain_width": 2, …}}.
std::string FigureLookJson();

}  // namespace catena
