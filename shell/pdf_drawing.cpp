// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/pdf_drawing.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <new>
#include <set>

#include "shell/step_figure_style.h"
#include "shell/units.h"

namespace catena {
namespace {

constexpr std::size_t kPiece = 32 * 1024;  // handed on once this much waits
constexpr double kPointsPerPixel = kPointsPerInch / 96;
constexpr const char* kTitle = "Catena";
// Four cubic curves make a circle within 0.03 % of its radius.
constexpr double kCircleHandle = 0.5522847498;

// The numbers start at 1 because entry 0 of the cross-reference table is reserved. kObjects, here
// 8, is the table's size with that entry. References written out in the strings, such as "2 0 R",
// are these same numbers, so a change of order here must be made there too.
enum Object : int { kCatalog = 1, kPages, kPage, kFont, kInfo, kContent, kLength, kObjects };

// A colour channel from 0 to 1, to a thousandth: enough to come back to its byte.
std::string Channel(std::uint8_t value) {
    // The ends are handled apart: 255 would print as "1.000" and lose its 1 with the first
    // character, and 0 would be stripped down to a bare point. In between, 51 prints as "0.200"
    // and becomes ".2", and even 1 leaves ".004", so the stripping stops before the point.
    if (value == 0 || value == 255) {
        return value == 0 ? "0" : "1";
    }
    char text[8];
    std::snprintf(text, sizeof text, "%.3f", value / 255.0);
    std::string number = text + 1;  // without the leading 0
    while (number.back() == '0') {
        number.pop_back();
    }
    return number;
}

std::string Rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return Channel(r) + " " + Channel(g) + " " + Channel(b);
}

std::string Pixels(double pixels) {
    return Decimal(Hundredths(pixels));
}

// The figure's alphas, each with a graphics state for filling and one for stroking.
std::set<std::uint8_t> FigureAlphas() {
    const StepFigureColours& c = kStepFigureColours;
    // A set, so that colours sharing an alpha define its states once. FillColour and StrokeColour
    // name a state by its alpha, so a colour newly used in Figure must be listed here, or its name
    // would be missing from the page's resources.
    std::set<std::uint8_t> alphas{255};
    for (const FigureColour& colour :
         {c.chain, c.first_level, c.second_level, c.curve_point, c.chain_point, c.text, c.halo}) {
        alphas.insert(colour.alpha);
    }
    return alphas;
}

std::string FillColour(const FigureColour& colour) {
    return Rgb(colour.r, colour.g, colour.b) + " rg /Fill" + std::to_string(colour.alpha) + " gs\n";
}

std::string StrokeColour(const FigureColour& colour) {
    return Rgb(colour.r, colour.g, colour.b) + " RG /Stroke" + std::to_string(colour.alpha) +
           " gs\n";
}

// The WinAnsi byte of a character beyond ASCII, 0 when it has none.
std::uint8_t WinAnsiByte(char32_t c) {
    // From 0xa0 to 0xff WinAnsi has the same codes as Unicode; the table holds the characters that
    // sit between 0x80 and 0x9f.
    if (c >= 0xa0 && c <= 0xff) {
        return static_cast<std::uint8_t>(c);
    }
    static constexpr std::array<std::pair<char32_t, std::uint8_t>, 27> kBeyondLatin1{{
        {0x20ac, 0x80}, {0x201a, 0x82}, {0x0192, 0x83}, {0x201e, 0x84}, {0x2026, 0x85},
        {0x2020, 0x86}, {0x2021, 0x87}, {0x02c6, 0x88}, {0x2030, 0x89}, {0x0160, 0x8a},
        {0x2039, 0x8b}, {0x0152, 0x8c}, {0x017d, 0x8e}, {0x2018, 0x91}, {0x2019, 0x92},
        {0x201c, 0x93}, {0x201d, 0x94}, {0x2022, 0x95}, {0x2013, 0x96}, {0x2014, 0x97},
        {0x02dc, 0x98}, {0x2122, 0x99}, {0x0161, 0x9a}, {0x203a, 0x9b}, {0x0153, 0x9c},
        {0x017e, 0x9e}, {0x0178, 0x9f},
    }};
    for (const auto& [character, byte] : kBeyondLatin1) {
        if (character == c) {
            return byte;
        }
    }
    return 0;
}

// UTF-8 text as a PDF string in WinAnsi; what WinAnsi lacks, or is no UTF-8, becomes "?".
std::string WinAnsiString(std::string_view utf8) {
    std::string text = "(";
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        // The lead byte's high bits give the length of the sequence; 0 marks a byte that cannot
        // begin one.
        const int length = lead < 0x80           ? 1
                           : (lead >> 5) == 0x6  ? 2
                           : (lead >> 4) == 0xe  ? 3
                           : (lead >> 3) == 0x1e ? 4
                                                 : 0;
        char32_t c = length == 1 ? lead : lead & (0x3f >> length);
        // The length is checked before any further byte is read, so a sequence cut off by the end
        // of the text is not read past it.
        bool valid = length != 0 && i + length <= utf8.size();
        for (int k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(utf8[i + k]);
            valid = (next & 0xc0) == 0x80;
            c = (c << 6) | (next & 0x3f);
        }
        i += valid ? length : 1;
        if (valid && c >= 0x20 && c < 0x7f) {
            // Parentheses delimit a PDF string and the backslash begins an escape, so each of them
            // needs a backslash before it.
            if (c == '(' || c == ')' || c == '\\') {
                text += '\\';
            }
            text += static_cast<char>(c);
        } else if (const std::uint8_t byte = valid ? WinAnsiByte(c) : 0; byte != 0) {
            // Octal keeps the string in ASCII: U+00E9 becomes \351. With three digits, a digit
            // following in the text cannot be taken into the escape.
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\%03o", byte);
            text += escaped;
        } else {
            text += '?';
        }
    }
    return text + ")";
}

// The four curves of a circle, as a closed path.
std::string Circle(double cx, double cy, double r) {
    // The path runs through the four quarter points, starting and ending at (cx + r, cy), with
    // handles k long: about 5.52 for a radius of 10. It is only built here; the caller adds the
    // painting operator.
    const double k = r * kCircleHandle;
    const auto p = [](double x, double y) { return Pixels(x) + " " + Pixels(y) + " "; };
    return p(cx + r, cy) + "m\n" + p(cx + r, cy + k) + p(cx + k, cy + r) + p(cx, cy + r) + "c\n" +
           p(cx - k, cy + r) + p(cx - r, cy + k) + p(cx - r, cy) + "c\n" + p(cx - r, cy - k) +
           p(cx - k, cy - r) + p(cx, cy - r) + "c\n" + p(cx + k, cy - r) + p(cx + r, cy - k) +
           p(cx + r, cy) + "c\nh\n";
}

}  // namespace

// Writes all that precedes the drawing and leaves the content stream open. From then on drawing
// goes through Content, which compresses it, and Finish closes the stream and adds the length, the
// table and the trailer. The objects go out as they are made, so the only record of where each
// begins is offsets_.
PdfDrawing::PdfDrawing(Sink sink, double width, double height, double basis_width,
                       double basis_height, const UserScale& final_scale, const VectorLook& look)
    : VectorDrawing(width, height, basis_width, basis_height, final_scale, look.foreground),
      sink_(std::move(sink)),
      offsets_(kObjects - 1, 0) {
    // The fastest level: a quarter of the default's time for a fifth more bytes.
    if (deflateInit(&zlib_, Z_BEST_SPEED) != Z_OK) {
        // A constructor that throws does not run its destructor, so deflateEnd is not called for a
        // stream that was never set up.
        throw std::bad_alloc();
    }
    const std::string page_width = Pixels(Width() * kPointsPerPixel);
    const std::string page_height = Pixels(Height() * kPointsPerPixel);
    // A binary comment first, so that the file is taken as binary.
    Put("%PDF-1.4\n%\xe2\xe3\xcf\xd3\n");
    BeginObject(kCatalog);
    Put("<< /Type /Catalog /Pages 2 0 R >>\nendobj\n");
    BeginObject(kPages);
    Put("<< /Type /Pages /Kids [3 0 R] /Count 1 >>\nendobj\n");
    BeginObject(kPage);
    Put("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 " + page_width + " " + page_height +
        "]\n/Resources << /Font << /F1 4 0 R >> /ExtGState <<");
    // ca is the alpha for filling and CA the one for stroking. The names must match those that
    // FillColour and StrokeColour write.
    for (const std::uint8_t alpha : FigureAlphas()) {
        const std::string name = std::to_string(alpha);
        Put(" /Fill" + name + " << /ca " + Channel(alpha) + " >> /Stroke" + name + " << /CA " +
            Channel(alpha) + " >>");
    }
    Put(" >> >>\n/Contents 6 0 R >>\nendobj\n");
    BeginObject(kFont);
    Put("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>\n"
        "endobj\n");
    BeginObject(kInfo);
    Put(std::string("<< /Title (") + kTitle + ") /Creator (" + kTitle + ") >>\nendobj\n");
    BeginObject(kContent);
    // The compressed length is not known until the stream ends, so it is given as a reference to
    // object 7, which Finish writes afterwards.
    Put("<< /Length 7 0 R /Filter /FlateDecode >>\nstream\n");
    // The document's pixels, down from the top left corner as on screen, onto the page's points.
    const std::string scale = Decimal(Hundredths(kPointsPerPixel));
    // PDF's y axis points up, so y is negated and moved by the page height: pixel (0, 0) lands on
    // the page's top left corner. The "q" opened here stays open for the whole drawing and is
    // closed by the "Q" in Finish.
    Content("q " + scale + " 0 0 -" + scale + " 0 " + page_height + " cm\n" +
            Rgb(look.background.r, look.background.g, look.background.b) + " rg 0 0 " +
            Pixels(Width()) + " " + Pixels(Height()) + " re f\n");
}

PdfDrawing::~PdfDrawing() {
    // Frees zlib's memory whether or not Finish was called. Nothing is written here, so a drawing
    // dropped before Finish has no table or trailer.
    deflateEnd(&zlib_);
}

// The colour is set for filling and for stroking, since dots are filled and lines are stroked.
// Alpha is not set: Figure restores the state after its own changes, so runs stay opaque.
void PdfDrawing::BeginRun(const Run& run) {
    const std::string colour = Rgb(run.colour.r, run.colour.g, run.colour.b);
    Content(colour + " rg " + colour + " RG " + Decimal(run.pen) + " w\n");
}

// The waiting lines must be painted while this run's colour and width still hold; later they would
// take those of the next run.
void PdfDrawing::CloseRun() {
    PaintStrokes();
}

void PdfDrawing::Dot(double cx, double cy, double side) {
    // Each square a path of its own: viewers put a lone rectangle on whole pixels, as the screen
    // has it, where the rectangles of one path would blur.
    const std::string length = Pixels(side);
    // The dot goes out at once while lines wait in strokes_; written into their path, its "f"
    // would end that path. Both have the run's one opaque colour, so their order does not show.
    Content(Pixels(cx - side / 2) + " " + Pixels(cy - side / 2) + " " + length + " " + length +
            " re f\n");
}

void PdfDrawing::Stroke(const Segment& line) {
    strokes_ += Pixels(line.x1) + " " + Pixels(line.y1) + " m " + Pixels(line.x2) + " " +
                Pixels(line.y2) + " l\n";
    // Splitting a long run into several paths bounds the text held in memory.
    if (strokes_.size() >= kPiece) {
        PaintStrokes();
    }
}

void PdfDrawing::PaintStrokes() {
    if (!strokes_.empty()) {
        Content(strokes_ + "S\n");
        strokes_.clear();
    }
}

void PdfDrawing::Figure(const PlacedFigure& placed) {
    // Lines still waiting in strokes_ would otherwise be painted later, over the figure.
    EndRun();
    const StepFigureSizes& size = kStepFigureSizes;
    const StepFigureColours& colour = kStepFigureColours;
    const StepFigure& figure = placed.figure;
    for (const FigureSegment& segment : figure.segments) {
        const auto [x1, y1] = At(placed, segment.from);
        const auto [x2, y2] = At(placed, segment.to);
        // The chain is solid with round caps. The other lines are dashed in multiples of their
        // width and keep the default flat caps, as round ones would lengthen each dash into its
        // gaps.
        std::string look;
        if (segment.stroke == FigureStroke::Chain) {
            look = StrokeColour(colour.chain) + Pixels(size.chain_width) + " w 1 J\n";
        } else {
            look = StrokeColour(segment.stroke == FigureStroke::FirstLevel ? colour.first_level
                                                                           : colour.second_level) +
                   Pixels(size.line_width) + " w [" + Pixels(size.dash * size.line_width) + " " +
                   Pixels(size.gap * size.line_width) + "] 0 d\n";
        }
        // Each line has its own "q" and "Q", so that its dashes, caps and alpha do not carry over
        // to what follows.
        Content("q " + look + Pixels(x1) + " " + Pixels(y1) + " m " + Pixels(x2) + " " +
                Pixels(y2) + " l S Q\n");
    }
    for (const FigureMark& mark : figure.marks) {
        const auto [x, y] = At(placed, mark.at);
        // The marks come after the lines and cover their ends. T has a colour and radius of its
        // own, and L1 and L2 share the colour of the first level's lines.
        const bool curve = mark.point == StepPoint::T;
        const FigureColour fill = curve ? colour.curve_point
                                  : mark.point == StepPoint::L1 || mark.point == StepPoint::L2
                                      ? colour.first_level
                                      : colour.chain_point;
        Content("q " + FillColour(fill) + StrokeColour(colour.chain) + Pixels(size.outline_width) +
                " w\n" + Circle(x, y, curve ? size.curve_mark_radius : size.mark_radius) + "B Q\n");
    }
    // Text upright in the document's downward pixels.
    const auto text = [&](double x, double y, std::string_view line) {
        // The page's matrix turns y downwards, which would show letters upside down; the -1 in the
        // text matrix turns them back. x and y are the start of the baseline.
        return "BT /F1 " + std::to_string(size.text_pixels) + " Tf 1 0 0 -1 " + Pixels(x) + " " +
               Pixels(y) + " Tm " + WinAnsiString(line) + " Tj ET\n";
    };
    // Above and to the right of the point, on a halo that keeps it legible over any drawing.
    for (const FigureMark& mark : figure.marks) {
        // A second loop over the marks, so that no mark is painted over a label. Up is a smaller y
        // here, hence the subtraction for the baseline.
        const auto [x, y] = At(placed, mark.at);
        const std::string name(PointName(mark.point));
        const double left = x + size.label_offset;
        const double base = y - size.label_offset;
        // The name is written twice: outlined in the halo's colour, then filled on top. The "Q"
        // between them also ends outline mode (1 Tr), without which the second writing would be
        // outlined too.
        Content("q " + StrokeColour(colour.halo) + Pixels(size.halo_width) + " w 1 j 1 J 1 Tr\n" +
                text(left, base, name) + "Q q " + FillColour(colour.text) + text(left, base, name) +
                "Q\n");
    }
    // The caption's box comes last and lies over the rest of the figure. The second "q" stays open
    // so that all the caption's lines share one text colour, until the "Q" after the loop.
    const CaptionPlace caption = Caption(placed);
    Content("q " + FillColour(colour.halo) + StrokeColour(colour.chain) + "1 w " +
            Pixels(caption.left) + " " + Pixels(caption.top) + " " + Pixels(caption.width) + " " +
            Pixels(caption.height) + " re B Q\nq " + FillColour(colour.text));
    for (std::size_t i = 0; i < figure.caption.size(); ++i) {
        Content(text(caption.text_left, caption.baselines[i], figure.caption[i]));
    }
    Content("Q\n");
}

// The order matters: the run's last lines and the closing "Q" must be in the stream before it is
// finished, and its length is final only after that. A second call does nothing, as it would add
// another ending.
void PdfDrawing::Finish() {
    if (finished_) {
        return;
    }
    EndRun();
    Content("Q\n");
    Deflate(Z_FINISH);
    Put("\nendstream\nendobj\n");
    BeginObject(kLength);
    Put(std::to_string(stream_length_) + "\nendobj\n");
    // Taken before the table is written, since startxref must give the byte where "xref" begins.
    const std::uint64_t table = written_;
    Put("xref\n0 " + std::to_string(kObjects) + "\n0000000000 65535 f \n");
    // Readers find an entry by its position, so each must be exactly 20 bytes, counting the space
    // and the newline at its end. offsets_ is in order of object number, whatever order the
    // objects were written in.
    for (const std::uint64_t offset : offsets_) {
        char entry[24];
        std::snprintf(entry, sizeof entry, "%010llu 00000 n \n",
                      static_cast<unsigned long long>(offset));
        Put(entry);
    }
    Put("trailer\n<< /Size " + std::to_string(kObjects) +
        " /Root 1 0 R /Info 5 0 R >>\nstartxref\n" + std::to_string(table) + "\n%%EOF\n");
    Flush();
    finished_ = true;
}

// For drawing operators only, which are compressed; Put takes the file's own bytes. While the
// stream is open, only Deflate may call Put, or plain text would land among the compressed bytes.
void PdfDrawing::Content(std::string_view text) {
    content_ += text;
    if (content_.size() >= kPiece) {
        Deflate(Z_NO_FLUSH);
    }
}

void PdfDrawing::Deflate(int flush) {
    zlib_.next_in = reinterpret_cast<Bytef*>(content_.data());
    zlib_.avail_in = static_cast<uInt>(content_.size());
    deflated_.resize(kPiece);
    int status = Z_OK;
    // A full output buffer may mean that more is waiting, so deflate is called again: 40000 bytes
    // come out as 32768 and then 7232. If nothing was left, the extra call makes 0 bytes and the
    // loop ends. Finishing goes on until zlib reports the end of the stream.
    do {
        zlib_.next_out = reinterpret_cast<Bytef*>(deflated_.data());
        zlib_.avail_out = static_cast<uInt>(deflated_.size());
        status = deflate(&zlib_, flush);
        const std::size_t made = deflated_.size() - zlib_.avail_out;
        stream_length_ += made;
        Put(std::string_view(deflated_.data(), made));
    } while (zlib_.avail_out == 0 || (flush == Z_FINISH && status != Z_STREAM_END));
    // Cleared only now, because zlib reads straight from content_ through next_in during the loop.
    content_.clear();
}

void PdfDrawing::Put(std::string_view text) {
    buffer_ += text;
    // Counts bytes as they are accepted, not as they reach the sink, so an offset is right even
    // while earlier bytes still wait in buffer_.
    written_ += text.size();
    if (buffer_.size() >= kPiece) {
        Flush();
    }
}

void PdfDrawing::BeginObject(int number) {
    // Recorded before the header is put, because the table must point at the object's number.
    // Object 6 goes to offsets_[5], as object 0 has no slot.
    offsets_[number - 1] = written_;
    Put(std::to_string(number) + " 0 obj\n");
}

void PdfDrawing::Flush() {
    // The sink is never called with an empty piece.
    if (!buffer_.empty()) {
        sink_(buffer_);
        buffer_.clear();
    }
}

std::optional<std::string> SavePdf(const VectorRequest& request, const std::string& path,
                                   const ReplayedPass& progress) {
    return SaveDocument(path, progress, [&](DocumentSink sink, const ReplayedPass& told) {
        return WriteDocument<PdfDrawing>(request, std::move(sink), told);
    });
}

}  // namespace catena
