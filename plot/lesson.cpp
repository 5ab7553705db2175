// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/lesson.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

#include "calibration/calibration_factors.h"
#include "entry/segment_entry_layout.h"
#include "plot/plot_layout.h"
#include "shell/values.h"

namespace catena {
namespace {

// Members keep the order they were written in, so that the file reads from its format down.
using Json = nlohmann::ordered_json;

constexpr std::array<std::pair<std::string_view, double PassFields::*>, 7> kFieldValues{{
    {"INT1", &PassFields::INT1},
    {"INT2", &PassFields::INT2},
    {"INT3", &PassFields::INT3},
    {"PBX", &PassFields::PBX},
    {"PBY", &PassFields::PBY},
    {"PCX", &PassFields::PCX},
    {"PCY", &PassFields::PCY},
}};

constexpr std::array<std::pair<std::string_view, LineMode>, 3> kLineModes{{
    {"none", LineMode::None},
    {"first-level", LineMode::FirstLevel},
    {"second-level", LineMode::SecondLevel},
}};

constexpr std::string_view kActivation = "activation";
constexpr std::string_view kPass = "pass";

// A pass advances the colour index by one and draws up to two palette entries above it, and a
// pass never leaves it above 13: the palette has 16.
constexpr int kLargestColourIndex = 13;

// What a lesson of the most passes and activations holds, with room for the members around them.
constexpr std::size_t kValuesPerPass = 20;
constexpr std::size_t kValuesPerActivation = 3;
constexpr std::size_t kMostValues =
    kMostLessonPasses * kValuesPerPass + kMostLessonActivations * kValuesPerActivation + 64;

std::string Quoted(std::string_view name) {
    return "«" + std::string(name) + "»";
}

bool IsCalibrationFactor(double Incr) {
    static const std::vector<double> factors = CalibrationFactors();
    return std::find(factors.begin(), factors.end(), Incr) != factors.end();
}

std::optional<LessonError> FactorFault(double Incr) {
    if (IsCalibrationFactor(Incr)) {
        return std::nullopt;
    }
    return LessonError{"il fattore di calibrazione " + DoubleToText(Incr) +
                       " non è uno di quelli della finestra di calibrazione"};
}

std::optional<LessonError> ColourFault(std::int16_t Miocolor) {
    if (Miocolor >= 0 && Miocolor <= kLargestColourIndex) {
        return std::nullopt;
    }
    return LessonError{"l'indice del colore " + IntToText(Miocolor) + " non è tra 0 e " +
                       IntToText(kLargestColourIndex)};
}

std::optional<LessonError> TextFault(const std::string& text, std::string_view name) {
    if (text.size() <= kLongestLessonText) {
        return std::nullopt;
    }
    return LessonError{"il testo di " + std::string(name) + " è più lungo di " +
                       IntToText(kLongestLessonText) + " byte"};
}

std::optional<LessonError> PassFault(const PassInputs& pass) {
    if (auto fault = FactorFault(pass.Incr)) {
        return fault;
    }
    if (auto fault = ColourFault(pass.Miocolor)) {
        return fault;
    }
    for (const auto& [name, member] : kSegmentValues) {
        if (!std::isfinite((pass.segments.*member).AsNumber())) {
            return LessonError{"il valore di " + std::string(name) + " non è un numero finito"};
        }
    }
    for (const auto& [name, member] : kFieldValues) {
        if (!std::isfinite(pass.fields.*member)) {
            return LessonError{"il valore di " + std::string(name) + " non è un numero finito"};
        }
    }
    return std::nullopt;
}

std::optional<LessonError> DrawingFault(const DrawingModel& drawing) {
    const auto entries = drawing.Entries();
    // Every erase of the plot window is followed by its activation, and no pass comes before.
    if (entries.empty() || !std::holds_alternative<ActivationEntry>(entries.front())) {
        return LessonError{"il disegno non comincia con l'attivazione della finestra"};
    }
    if (drawing.PassCount() > kMostLessonPasses) {
        return LessonError{"il disegno ha più di " + IntToText(kMostLessonPasses) + " passate"};
    }
    if (entries.size() - drawing.PassCount() > kMostLessonActivations) {
        return LessonError{"il disegno ha più di " + IntToText(kMostLessonActivations) +
                           " attivazioni della finestra"};
    }
    std::size_t passes = 0;
    std::size_t activations = 0;
    for (const DrawingEntry& entry : entries) {
        if (const auto* activation = std::get_if<ActivationEntry>(&entry)) {
            ++activations;
            if (auto fault = FactorFault(activation->Incr)) {
                return LessonError{"nell'attivazione " + IntToText(activations) + " del disegno, " +
                                   fault->reason};
            }
        } else if (auto fault = PassFault(std::get<PassInputs>(entry))) {
            return LessonError{"nella passata " + IntToText(passes + 1) + " del disegno, " +
                               fault->reason};
        } else {
            ++passes;
        }
    }
    return std::nullopt;
}

// Reading: the first fault found ends the reading, thrown up to ParseLesson.
struct Refusal {
    std::string reason;
};

// One object of the text, with its place in the lesson for the reasons.
class Object {
  public:
    Object(const Json& json, std::string path) : json_(json), path_(std::move(path)) {
        if (!json_.is_object()) {
            throw Refusal{Quoted(path_) + " non è un oggetto"};
        }
    }

    // After its members were read: anything else in it is no part of a lesson of this version.
    void NothingElse() const {
        for (const auto& item : json_.items()) {
            if (std::find(read_.begin(), read_.end(), item.key()) == read_.end()) {
                throw Refusal{Quoted(Path(item.key())) + " non fa parte di una lezione"};
            }
        }
    }

    const Json& Member(std::string_view name) const {
        const auto found = json_.find(name);
        if (found == json_.end()) {
            throw Refusal{"manca " + Quoted(Path(name))};
        }
        read_.emplace_back(name);
        return *found;
    }

    Object Nested(std::string_view name) const { return Object(Member(name), Path(name)); }

    double Number(std::string_view name) const {
        const Json& value = Member(name);
        if (!value.is_number()) {
            throw Refusal{Quoted(Path(name)) + " non è un numero"};
        }
        return value.get<double>();
    }

    // Any integer, held to the range of a 64-bit one.
    std::int64_t Integer(std::string_view name) const {
        const Json& value = Member(name);
        if (!value.is_number_integer()) {
            throw Refusal{Quoted(Path(name)) + " non è un intero"};
        }
        if (value.is_number_unsigned()) {
            return static_cast<std::int64_t>(std::min<std::uint64_t>(
                value.get<std::uint64_t>(), std::numeric_limits<std::int64_t>::max()));
        }
        return value.get<std::int64_t>();
    }

    std::int16_t ColourIndex(std::string_view name) const {
        const std::int64_t index = Integer(name);
        if (index < 0 || index > kLargestColourIndex) {
            throw Refusal{Quoted(Path(name)) + " non è un indice del colore tra 0 e " +
                          IntToText(kLargestColourIndex)};
        }
        return static_cast<std::int16_t>(index);
    }

    std::string Text(std::string_view name) const {
        const Json& value = Member(name);
        if (!value.is_string()) {
            throw Refusal{Quoted(Path(name)) + " non è un testo"};
        }
        return value.get<std::string>();
    }

    const Json& List(std::string_view name) const {
        const Json& value = Member(name);
        if (!value.is_array()) {
            throw Refusal{Quoted(Path(name)) + " non è un elenco"};
        }
        return value;
    }

    std::string Path(std::string_view name) const {
        return path_.empty() ? std::string(name) : path_ + "." + std::string(name);
    }

  private:
    const Json& json_;
    std::string path_;
    mutable std::vector<std::string> read_;
};

SegmentRecord ReadSegments(const Object& object) {
    SegmentRecord segments;
    for (const auto& [name, member] : kSegmentValues) {
        segments.*member = SegmentValue::Number(object.Number(name));
    }
    object.NothingElse();
    return segments;
}

PassFields ReadFields(const Object& object) {
    PassFields fields;
    for (const auto& [name, member] : kFieldValues) {
        fields.*member = object.Number(name);
    }
    object.NothingElse();
    return fields;
}

LineMode ReadLineMode(const Object& object, std::string_view name) {
    const std::string text = object.Text(name);
    for (const auto& [known, mode] : kLineModes) {
        if (text == known) {
            return mode;
        }
    }
    throw Refusal{Quoted(object.Path(name)) +
                  " non è \"none\", \"first-level\" né \"second-level\""};
}

DrawingEntry ReadEntry(const Object& entry) {
    const std::string kind = entry.Text("kind");
    if (kind == kActivation) {
        const ActivationEntry activation{.Incr = entry.Number("Incr")};
        entry.NothingElse();
        return activation;
    }
    if (kind == kPass) {
        const PassInputs pass{.segments = ReadSegments(entry.Nested("segments")),
                              .fields = ReadFields(entry.Nested("fields")),
                              .line_mode = ReadLineMode(entry, "line_mode"),
                              .Incr = entry.Number("Incr"),
                              .Miocolor = entry.ColourIndex("Miocolor")};
        entry.NothingElse();
        return pass;
    }
    throw Refusal{Quoted(entry.Path("kind")) + " non è \"activation\" né \"pass\""};
}

Lesson ReadLesson(const Json& json) {
    const auto format = json.is_object() ? json.find("format") : json.end();
    if (format == json.end() || !format->is_string() ||
        format->get<std::string>() != kLessonFormat) {
        throw Refusal{"non è una lezione di Catena"};
    }
    const Object root(json, "");
    const std::int64_t version = root.Integer("version");
    if (version > kLessonVersion) {
        throw Refusal{"è una lezione della versione " + IntToText(version) +
                      ", più recente della " + IntToText(kLessonVersion) +
                      " che questo programma sa aprire"};
    }
    if (version < 1) {
        throw Refusal{"la versione " + IntToText(version) + " delle lezioni non esiste"};
    }
    root.Member("format");

    Lesson lesson;
    lesson.Incr = root.Number("Incr");
    const Object segment_texts = root.Nested("segment_texts");
    for (std::size_t i = 0; i < kSegmentFields.size(); ++i) {
        lesson.segment_texts[i] = segment_texts.Text(kSegmentFields[i]);
    }
    segment_texts.NothingElse();
    lesson.segments = ReadSegments(root.Nested("segments"));
    lesson.Miocolor = root.ColourIndex("Miocolor");
    const Object plot_texts = root.Nested("plot_texts");
    for (std::size_t i = 0; i < kPlotFields.size(); ++i) {
        lesson.plot_texts[i] = plot_texts.Text(kPlotFields[i]);
    }
    plot_texts.NothingElse();

    const Json& entries = root.List("drawing");
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const DrawingEntry entry = ReadEntry(Object(entries[i], "drawing[" + IntToText(i) + "]"));
        if (const auto* activation = std::get_if<ActivationEntry>(&entry)) {
            lesson.drawing.AddActivation(activation->Incr);
        } else {
            lesson.drawing.AddPass(std::get<PassInputs>(entry));
        }
    }
    root.NothingElse();
    return lesson;
}

Json SegmentsJson(const SegmentRecord& segments) {
    Json json = Json::object();
    for (const auto& [name, member] : kSegmentValues) {
        json[name] = (segments.*member).AsNumber();
    }
    return json;
}

Json EntryJson(const DrawingEntry& entry) {
    if (const auto* activation = std::get_if<ActivationEntry>(&entry)) {
        return Json{{"kind", kActivation}, {"Incr", activation->Incr}};
    }
    const PassInputs& pass = std::get<PassInputs>(entry);
    Json fields = Json::object();
    for (const auto& [name, member] : kFieldValues) {
        fields[name] = pass.fields.*member;
    }
    std::string_view mode;
    for (const auto& [name, known] : kLineModes) {
        if (known == pass.line_mode) {
            mode = name;
        }
    }
    return Json{{"kind", kPass},
                {"line_mode", mode},
                {"Incr", pass.Incr},
                {"Miocolor", pass.Miocolor},
                {"segments", SegmentsJson(pass.segments)},
                {"fields", std::move(fields)}};
}

}  // namespace

std::optional<LessonError> LessonFault(const Lesson& lesson) {
    if (auto fault = FactorFault(lesson.Incr)) {
        return fault;
    }
    for (std::size_t i = 0; i < kSegmentValues.size(); ++i) {
        const std::string_view name = kSegmentValues[i].first;
        const std::string& text = lesson.segment_texts[i];
        // The entry window's own test of its fields.
        if (text.size() > kLongestLessonText || !IsNumeric(text)) {
            return LessonError{"il testo di " + std::string(name) +
                               " nella finestra dei segmenti non è un numero"};
        }
        const SegmentValue& value = lesson.segments.*kSegmentValues[i].second;
        if (value.IsEmptyText() || value.IsUnset() || !std::isfinite(value.AsNumber())) {
            return LessonError{"il valore di " + std::string(name) + " non è un numero"};
        }
    }
    if (auto fault = ColourFault(lesson.Miocolor)) {
        return fault;
    }
    for (std::size_t i = 0; i < kPlotFields.size(); ++i) {
        if (auto fault = TextFault(lesson.plot_texts[i], kPlotFields[i])) {
            return fault;
        }
    }
    return DrawingFault(lesson.drawing);
}

std::variant<std::string, LessonError> LessonText(const Lesson& lesson) {
    if (auto fault = LessonFault(lesson)) {
        return *fault;
    }
    Json head{{"format", kLessonFormat}, {"version", kLessonVersion}, {"Incr", lesson.Incr}};
    Json& segment_texts = head["segment_texts"] = Json::object();
    for (std::size_t i = 0; i < kSegmentFields.size(); ++i) {
        segment_texts[kSegmentFields[i]] = lesson.segment_texts[i];
    }
    head["segments"] = SegmentsJson(lesson.segments);
    head["Miocolor"] = lesson.Miocolor;
    Json& plot_texts = head["plot_texts"] = Json::object();
    for (std::size_t i = 0; i < kPlotFields.size(); ++i) {
        plot_texts[kPlotFields[i]] = lesson.plot_texts[i];
    }
    std::string text;
    try {
        // The members one a line, and the drawing's entries one a line after them.
        text = head.dump(2);
        text.resize(text.size() - 2);  // the closing "\n}"
        text += ",\n  \"drawing\": [";
        const char* separator = "\n    ";
        for (const DrawingEntry& entry : lesson.drawing.Entries()) {
            text += separator;
            text += EntryJson(entry).dump();
            separator = ",\n    ";
        }
        text += "\n  ]\n}\n";
    } catch (const Json::type_error&) {
        return LessonError{"il testo di un campo non è UTF-8 valido"};
    }
    if (text.size() > kLargestLessonBytes) {
        return LessonError{"la lezione sarebbe più grande di " +
                           IntToText(kLargestLessonBytes / (1024 * 1024)) + " MB"};
    }
    return text;
}

std::variant<Lesson, LessonError> ParseLesson(std::string_view text) {
    if (text.empty()) {
        return LessonError{"il file è vuoto"};
    }
    if (text.size() > kLargestLessonBytes) {
        return LessonError{"il file è più grande di " +
                           IntToText(kLargestLessonBytes / (1024 * 1024)) +
                           " MB, più di quanto una lezione possa essere"};
    }
    std::size_t values = 0;
    const Json::parser_callback_t bounded = [&values](int depth, Json::parse_event_t event, Json&) {
        using Event = Json::parse_event_t;
        const bool starts = event == Event::object_start || event == Event::array_start;
        if (starts && depth >= kDeepestLessonNesting) {
            throw Refusal{"è annidato più a fondo di " + IntToText(kDeepestLessonNesting) +
                          " livelli"};
        }
        if ((starts || event == Event::value) && ++values > kMostValues) {
            throw Refusal{"ha più valori di quanti una lezione ne possa avere"};
        }
        return true;
    };
    try {
        const Json json = Json::parse(text.begin(), text.end(), bounded);
        Lesson lesson = ReadLesson(json);
        if (auto fault = LessonFault(lesson)) {
            return *fault;
        }
        return lesson;
    } catch (const Refusal& refusal) {
        return LessonError{refusal.reason};
    } catch (const Json::parse_error& error) {
        if (error.byte > text.size()) {
            return LessonError{"il file finisce prima della fine della lezione"};
        }
        return LessonError{"non è un testo JSON valido (errore al byte " +
                           IntToText(static_cast<long long>(error.byte)) + ")"};
    } catch (const Json::out_of_range&) {
        return LessonError{"ha un numero troppo grande"};
    } catch (const Json::exception&) {
        return LessonError{"non è un testo JSON valido"};
    }
}

}  // namespace catena
