// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The trace tool built without Qt: it prints the trace and refuses to write files.
#include <string>

#include "tools/trace_exports.h"

namespace catena {
namespace {

class NoExports final : public TraceExports {
  public:
    bool Write(const PassRecord&, const DrawingModel&) override { return true; }
};

}  // namespace

std::variant<std::unique_ptr<TraceExports>, UsageError> PrepareExports(const TraceOptions& options,
                                                                       char*) {
    if (!options.svg_path.empty() || !options.png_path.empty() || !options.pdf_path.empty() ||
        options.explore || !options.gif_path.empty()) {
        return UsageError{
            "catena-trace: questa versione, costruita senza Qt, stampa solo la traccia e non "
            "accetta --svg, --png, --pdf, --explore e --gif; " +
            std::string(kTraceUsage)};
    }
    return std::make_unique<NoExports>();
}

}  // namespace catena
