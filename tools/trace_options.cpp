// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/trace_options.h"

#include <array>
#include <charconv>
#include <filesystem>
#include <optional>
#include <system_error>

#include "calibration/calibration_factors.h"
#include "catena_version.h"
#include "construction/pass_record.h"
#include "construction/segment_record.h"
#include "plot/plot_layout.h"
#include "shell/values.h"

namespace catena {
namespace {

// The plot window's fields and buttons are those of its layout.
bool IsPlotControl(std::string_view name, ControlKind kind) {
    // The kind must match as well as the name, which is how --text is kept to text boxes and
    // click: to command buttons.
    return HasControl(kForm4Layout, name, kind);
}

// The usage line, what each option does and the defaults that TraceOptions holds.
std::string TraceHelp() {
    // A fresh TraceOptions is also what ParseTraceArguments starts from, so a default changed
    // there shows in the help by itself. Ranges written out in the text, such as 0 to 13 for the
    // colour, follow nothing and must be kept in step with the setters by hand.
    const TraceOptions defaults;
    return std::string(kTraceUsage) + "\n\n" +
           "Esegue la logica della finestra del grafico senza finestra e scrive ogni chiamata\n"
           "che fa al runtime, una per riga, nell'ordine in cui la fa. Ai messaggi risponde\n"
           "subito.\n"
           "\n"
           "  --incr F             il fattore di calibrazione, come la finestra di calibrazione\n"
           "                       lo mostra quando lascia proseguire (se manca, " +
           DoubleToText(defaults.Incr) + ")\n" +
           "  --color N            l'indice del colore di partenza, da 0 a 13 (se manca, " +
           IntToText(defaults.Miocolor) + ")\n" +
           "  --segment NOME=TESTO OA, BOA, AB, BAB, BC o BBC; un testo vuoto indica un valore\n"
           "                       che la finestra dei segmenti ha rifiutato\n"
           "  --text CONTROLLO=TESTO\n"
           "                       scrive TESTO in un campo del grafico, da Text1 a Text7\n"
           "  --svg FILE, --pdf FILE\n"
           "                       scrive ciò che gli eventi hanno disegnato come vettori, nella\n"
           "                       forma vera\n"
           "  --png FILE           lo scrive come i pixel della finestra, con --scale 2 o 4 volte\n"
           "                       più grande\n"
           "  --size LxA           l'area interna della finestra in pixel, larghezza x altezza\n"
           "                       (se manca, quella progettata)\n"
           "  --explore N          disegna sulle esportazioni la figura dell'esploratore per il\n"
           "                       passo N (da 1 a " +
           IntToText(kSweepSteps) + ") dell'ultima passata\n" +
           "  --gif FILE           scrive l'ultima passata come GIF animata, un fotogramma per\n"
           "                       passo, con la figura dell'esploratore di ogni passo\n"
           "  --open FILE          parte dalla lezione FILE: il suo fattore, il colore, i "
           "segmenti\n"
           "                       e i campi, e il suo disegno ridisegnato prima degli eventi (un\n"
           "                       cls, poi le righe che lo disegnarono dal suo ultimo cls; i\n"
           "                       messaggi dei campi e il loro ritorno a \"0\" non si ripetono)\n"
           "  --save-lesson FILE   scrive la lezione di ciò che gli eventi hanno lasciato\n"
           "  --help, --version    scrive questo aiuto o la versione\n"
           "\n"
           "Eventi, eseguiti in ordine: activate e click:Command1 ... click:Command6. Il primo è\n"
           "activate, perché la finestra non riceve clic prima di essere mostrata (una lezione\n"
           "aperta con --open la mostra); senza eventi né lezione, la finestra viene attivata una\n"
           "volta.\n"
           "Stato di uscita: 0; 1 se l'uscita, un'esportazione o la lezione non si può scrivere, "
           "o\n"
           "se la lezione aperta è rifiutata (allora nulla è disegnato); 2 per una riga di\n"
           "comando rifiutata.\n";
}

// NAME=TEXT split at the first "="; empty when there is none.
std::optional<std::pair<std::string_view, std::string_view>> SplitAssignment(std::string_view arg) {
    // Only the first "=" counts: "Text1=a=b" gives "Text1" and "a=b", and "OA=" gives an empty
    // text, which SetSegment treats as a value of its own. Both views point into the argument, so
    // they last no longer than its characters.
    const std::size_t equals = arg.find('=');
    if (equals == std::string_view::npos) {
        return std::nullopt;
    }
    return std::pair{arg.substr(0, equals), arg.substr(equals + 1)};
}

// The reasons never quote the user's text: it may hold line breaks, and the error is one line.
UsageError Refuse(std::string_view reason) {
    // Callers pass the bare reason, without a full stop: the program's name goes before it and the
    // usage line after it.
    return UsageError{"catena-trace: " + std::string(reason) + "; " + std::string(kTraceUsage)};
}

std::optional<UsageError> SetIncr(TraceOptions& options, std::string_view text) {
    // A factor as the calibration window shows it in its field, so that "0,57" is the factor of
    // its position 3 to the last bit.
    const std::vector<double> factors = CalibrationFactors();
    // The typed number is turned back into text before it is compared, so different spellings of
    // one number match the same factor. What is stored is the table's own double, not the parsed
    // one, because the two may differ in the last bits.
    if (IsNumeric(text)) {
        const std::string shown = DoubleToText(TextToDouble(text));
        for (double factor : factors) {
            if (DoubleToText(factor) == shown) {
                options.Incr = factor;
                return std::nullopt;
            }
        }
    }
    // The message takes the range from the two ends of the table and the step from its first two
    // entries, so the table needs at least two factors, in ascending order and evenly spaced.
    return Refuse("--incr vuole un fattore che la finestra di calibrazione possa avere, da " +
                  DoubleToText(factors.front()) + " a " + DoubleToText(factors.back()) + " di " +
                  DoubleToText(factors[1] - factors[0]));
}

std::optional<UsageError> SetColour(TraceOptions& options, std::string_view text) {
    // Each pass draws up to two palette entries above the index, and the palette has 16.
    int index = -1;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), index);
    // The whole text must be the number: "7a" parses as 7 but stops before the end, "+5" and an
    // empty text fail at once, and a number too large for an int comes back as an error. The
    // highest index accepted, 13, leaves 14 and 15 for the two entries above it.
    if (error != std::errc() || end != text.data() + text.size() || index < 0 || index > 13) {
        return Refuse("--color vuole un intero da 0 a 13");
    }
    options.Miocolor = static_cast<std::int16_t>(index);
    return std::nullopt;
}

std::optional<UsageError> SetSegment(TraceOptions& options, std::string_view arg) {
    const auto assignment = SplitAssignment(arg);
    if (!assignment) {
        return Refuse("--segment vuole NOME=TESTO");
    }
    const auto [name, text] = *assignment;
    // The table pairs each segment name with a pointer to its member, so one loop body serves all
    // the names. A name that matches leaves the function from inside the loop; only an unknown one
    // reaches the refusal after it.
    for (const auto& [known, member] : kSegmentValues) {
        if (name != known) {
            continue;
        }
        // The text is kept beside the parsed value. When a segment is given twice, the member
        // holds the later value while this list holds both texts in the order typed.
        options.segment_texts.emplace_back(name, text);
        if (text.empty()) {
            // What the entry window stores for a field it rejected.
            options.segments.*member = SegmentValue::EmptyText();
        } else if (IsNumeric(text)) {
            options.segments.*member = SegmentValue::Number(TextToDouble(text));
        } else {
            return Refuse("--segment vuole un numero o un testo vuoto");
        }
        return std::nullopt;
    }
    return Refuse("--segment nomina uno fra OA, BOA, AB, BAB, BC, BBC");
}

std::optional<UsageError> SetText(TraceOptions& options, std::string_view arg) {
    const auto assignment = SplitAssignment(arg);
    if (!assignment || !IsPlotControl(assignment->first, ControlKind::TextBox)) {
        return Refuse("--text vuole CONTROLLO=TESTO, con CONTROLLO uno fra Text1 ... Text7");
    }
    // The text is not judged here: it may be empty or no number at all, unlike a segment's.
    // Entries stay in command-line order, repeats included.
    options.texts.emplace_back(assignment->first, assignment->second);
    return std::nullopt;
}

std::optional<UsageError> AddEvent(TraceOptions& options, std::string_view arg) {
    constexpr std::string_view kClick = "click:";
    if (arg == "activate") {
        // A default-constructed event stands for activate; a click is built from the control's
        // name that follows "click:".
        options.events.emplace_back();
    } else if (arg.starts_with(kClick) &&
               IsPlotControl(arg.substr(kClick.size()), ControlKind::CommandButton)) {
        // The open path is already final here, because ParseTraceArguments refuses any option that
        // comes after an event. Only the first event can fail this test: once one is accepted, the
        // list is no longer empty.
        if (options.events.empty() && options.open_path.empty()) {
            // The window takes no click before it is shown, and showing it activates it; a
            // lesson opened shows it.
            return Refuse(
                "un clic vuole prima la finestra attivata: metti activate prima del clic");
        }
        options.events.emplace_back(arg.substr(kClick.size()));
    } else {
        return Refuse("evento sconosciuto");
    }
    return std::nullopt;
}

// A file name for an export; the writer reports what stops it from being written.
template <std::string TraceOptions::*Path>
std::optional<UsageError> SetPath(TraceOptions& options, std::string_view text) {
    // An empty path means "not asked for" wherever these members are read, so an empty value
    // accepted here would make the option vanish without a word.
    if (text.empty()) {
        return Refuse("un'esportazione vuole il nome di un file");
    }
    options.*Path = text;
    return std::nullopt;
}

std::optional<UsageError> SetExplore(TraceOptions& options, std::string_view text) {
    int step = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), step);
    if (error != std::errc() || end != text.data() + text.size() || step < 1 ||
        step > kSweepSteps) {
        return Refuse("--explore vuole un passo della passata, da 1 a " +
                      std::to_string(kSweepSteps));
    }
    // The step stays counted from 1. The limit here is the most steps a pass can have; whether the
    // last pass really has this one is known only after the trace has run, and the Qt exports
    // check it then.
    options.explore = step;
    return std::nullopt;
}

std::optional<UsageError> SetScale(TraceOptions& options, std::string_view text) {
    if (text != "1" && text != "2" && text != "4") {
        return Refuse("--scale vuole 1, 2 o 4");
    }
    // The text is one digit by now, so the subtraction gives its value: '4' - '0' is 4.
    options.png_scale = text[0] - '0';
    return std::nullopt;
}

// Empty when the text is not wholly a number or does not fit an int. Negative numbers and zero do
// pass, so the caller must check the range.
std::optional<int> WholeNumber(std::string_view text) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// As large as a window's drawing can be: the surface holds at most 16384 pixels a side and
// 2^26 pixels in all.
constexpr long long kLargestSide = 16384;
// This is a quarter of a full 16384 by 16384 square, so it is a limit of its own: 8192 x 8192 just
// fits, while 16384 x 4097 does not, though both its sides are allowed.
constexpr long long kLargestPixels = 1LL << 26;

std::optional<UsageError> SetSize(TraceOptions& options, std::string_view text) {
    // "800x600" splits into 800 and 600. Without an "x" the whole text is tried as the width and
    // the height stays empty; in "800x600x2" the height would be "600x2", which WholeNumber
    // rejects.
    const std::size_t by = text.find('x');
    const auto width = WholeNumber(text.substr(0, by));
    const auto height =
        by == std::string_view::npos ? std::nullopt : WholeNumber(text.substr(by + 1));
    // Only the sides are checked here. The total number of pixels depends on --scale, which may
    // come later on the line, so ParseTraceArguments checks it at the end.
    if (!width || !height || *width < 1 || *height < 1 || *width > kLargestSide ||
        *height > kLargestSide) {
        return Refuse("--size vuole LARGHEZZAxALTEZZA in pixel, ciascuna da 1 a 16384");
    }
    options.size = std::pair{*width, *height};
    return std::nullopt;
}

// True when two of the exports name one file, links and "." included: each would replace the
// other.
bool OneFileTwice(const TraceOptions& options) {
    // Only files to be written are compared. The lesson given to --open is left out, so it may be
    // saved back under its own name.
    std::vector<std::filesystem::path> files;
    for (const std::string* path : {&options.svg_path, &options.png_path, &options.pdf_path,
                                    &options.gif_path, &options.save_lesson_path}) {
        // Two options that were not given would otherwise compare as the same file.
        if (path->empty()) {
            continue;
        }
        std::error_code error;
        // Made absolute first, so that "out.svg" and "./out.svg" meet in one full path even when
        // the file does not exist yet.
        const std::filesystem::path absolute =
            std::filesystem::absolute(*path, error).lexically_normal();
        // The weak form resolves links in the part of the path that exists and accepts a missing
        // rest, as an export's file usually is before it is written. If even that fails, the path
        // is compared as plain text.
        std::filesystem::path file = std::filesystem::weakly_canonical(absolute, error);
        if (error) {
            file = absolute;
        }
        for (const std::filesystem::path& named : files) {
            if (named == file) {
                return true;
            }
        }
        files.push_back(file);
    }
    return false;
}

}  // namespace

// One walk from left to right, in which the first refusal ends the parse, then the rules that join
// several options. Those wait for the end because options may come in any order among themselves.
std::variant<TraceOptions, UsageError, TraceAnswer> ParseTraceArguments(
    std::span<const std::string_view> args) {
    using Setter = std::optional<UsageError> (*)(TraceOptions&, std::string_view);
    // Every option in this table takes exactly one value, and its setter returns nothing when it
    // accepts it. A new option needs a row here and a line in TraceHelp, and a mention in
    // state_given if a lesson would set the same thing.
    constexpr std::array kOptions{
        std::pair<std::string_view, Setter>{"--incr", SetIncr},
        std::pair<std::string_view, Setter>{"--color", SetColour},
        std::pair<std::string_view, Setter>{"--segment", SetSegment},
        std::pair<std::string_view, Setter>{"--text", SetText},
        std::pair<std::string_view, Setter>{"--svg", SetPath<&TraceOptions::svg_path>},
        std::pair<std::string_view, Setter>{"--png", SetPath<&TraceOptions::png_path>},
        std::pair<std::string_view, Setter>{"--pdf", SetPath<&TraceOptions::pdf_path>},
        std::pair<std::string_view, Setter>{"--scale", SetScale},
        std::pair<std::string_view, Setter>{"--size", SetSize},
        std::pair<std::string_view, Setter>{"--explore", SetExplore},
        std::pair<std::string_view, Setter>{"--gif", SetPath<&TraceOptions::gif_path>},
        std::pair<std::string_view, Setter>{"--open", SetPath<&TraceOptions::open_path>},
        std::pair<std::string_view, Setter>{"--save-lesson",
                                            SetPath<&TraceOptions::save_lesson_path>},
    };

    TraceOptions options;
    bool state_given = false;  // what a lesson opened would also give
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        std::optional<UsageError> refused;
        // Answered at once, even after events, but an earlier refusal wins. As the value of
        // another option it is never seen here: "--svg --help" names a file.
        if (arg == "--help") {
            return TraceAnswer{TraceHelp()};
        }
        if (arg == "--version") {
            return TraceAnswer{std::string("catena-trace ") + kVersion + "\n" +
                               kCopyrightAndLicence};
        }
        if (arg.starts_with("--")) {
            Setter setter = nullptr;
            for (const auto& [name, set] : kOptions) {
                if (arg == name) {
                    setter = set;
                }
            }
            if (setter == nullptr) {
                refused = Refuse("opzione sconosciuta");
            } else if (!options.events.empty()) {
                // An option after an event would read as typing between events, which it is not.
                refused = Refuse("le opzioni vengono prima degli eventi");
            } else if (i + 1 == args.size()) {
                // This test must come before the setter is called, since args[++i] would otherwise
                // read past the end of the span.
                refused = Refuse(std::string(arg) + " vuole un valore");
            } else {
                // A flag, because the options alone cannot tell: a factor or colour typed equal to
                // its default leaves them as they were. --text is not counted, so it can be joined
                // with --open.
                state_given =
                    state_given || setter == SetIncr || setter == SetColour || setter == SetSegment;
                // The increment steps over the value, which is taken as it stands even when it
                // begins with "--".
                refused = setter(options, args[++i]);
            }
        } else {
            refused = AddEvent(options, arg);
        }
        if (refused) {
            return *refused;
        }
    }
    if (OneFileTwice(options)) {
        return Refuse(
            "--svg, --png, --pdf, --gif e --save-lesson nominano due volte lo stesso file");
    }
    // The scale is optional rather than 1 by default, so even "--scale 1" is refused without
    // --png.
    if (options.png_scale && options.png_path.empty()) {
        return Refuse("--scale è la scala del file di --png");
    }
    // --gif does not count as a file for this option, since the animation draws the figure of
    // every step anyway.
    if (options.explore && options.svg_path.empty() && options.png_path.empty() &&
        options.pdf_path.empty()) {
        return Refuse("--explore disegna nel file di --svg, --png o --pdf");
    }
    if (options.size) {
        // Widened before multiplying: a side of 16384 at scale 4 is 65536, and the product of two
        // such sides is 2^32, more than a 32-bit int holds. For example, 4096x4096 at scale 2
        // gives 8192 x 8192, exactly the limit, and passes; 8192x8192 at scale 2 keeps its sides
        // within bounds but has 2^28 pixels and is refused.
        const long long scale = options.png_scale.value_or(1);
        const long long width = options.size->first * scale;
        const long long height = options.size->second * scale;
        if (width > kLargestSide || height > kLargestSide || width * height > kLargestPixels) {
            return Refuse(
                "--size per --scale dà un'immagine di più di 16384 pixel per lato "
                "o di più di 2^26 pixel in tutto");
        }
    }
    if (state_given && !options.open_path.empty()) {
        return Refuse("--open prende dalla lezione il fattore, il colore e i segmenti");
    }
    // With neither events nor a lesson the window is activated once, as the help says. With a
    // lesson the list stays empty, because opening it already shows the window.
    if (options.events.empty() && options.open_path.empty()) {
        options.events.emplace_back();
    }
    return options;
}

}  // namespace catena
