// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/caption_wrapping.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace catena {
namespace {

// The parts of the text between runs of at least `blanks` blanks, empty ones left out.
std::vector<std::string> Split(std::string_view text, std::size_t blanks) {
    std::vector<std::string> parts;
    std::string part;
    std::size_t run = 0;
    for (const char c : text) {
        if (c == ' ') {
            ++run;
            continue;
        }
        if (run > 0) {
            if (run >= blanks) {
                if (!part.empty()) {
                    parts.push_back(std::move(part));
                }
                part.clear();
            } else {
                part.append(run, ' ');
            }
            run = 0;
        }
        part += c;
    }
    if (!part.empty()) {
        parts.push_back(std::move(part));
    }
    return parts;
}

std::string Joined(const std::vector<std::string>& words) {
    std::string joined;
    for (const std::string& word : words) {
        if (!joined.empty()) {
            joined += ' ';
        }
        joined += word;
    }
    return joined;
}

class LineFiller {
  public:
    // The first line starts with lead, the caption's own leading blanks.
    LineFiller(const TextWidth& width_of, double width, std::string lead)
        : width_of_(width_of), width_(width), lead_(std::move(lead)) {}

    // Adds the text to the present line when it fits there, else starts a new line with it;
    // returns false when it does not fit on a line of its own either (it is then not added).
    bool Add(const std::string& text) {
        if (const std::string joined = Joined(text); Fits(joined)) {
            line_ = joined;
            return true;
        }
        const std::string started = Started(text);
        if (!Fits(started)) {
            return false;
        }
        Break();
        line_ = started;
        return true;
    }

    // Adds a word that fits nowhere: it takes a line of its own.
    void AddAlone(const std::string& word) {
        Break();
        line_ = Started(word);
        Break();
    }

    std::string Lines() {
        Break();
        std::string lines;
        for (const std::string& line : lines_) {
            if (!lines.empty()) {
                lines += '\n';
            }
            lines += line;
        }
        return lines;
    }

  private:
    // The text as the start of a new line: the first line keeps the caption's leading blanks.
    std::string Started(const std::string& text) const {
        return lines_.empty() && line_.empty() ? lead_ + text : text;
    }
    std::string Joined(const std::string& text) const {
        return line_.empty() ? Started(text) : line_ + ' ' + text;
    }
    bool Fits(const std::string& text) const { return width_of_(text) <= width_; }
    void Break() {
        if (!line_.empty()) {
            lines_.push_back(std::move(line_));
            line_.clear();
        }
    }

    const TextWidth& width_of_;
    double width_;
    std::string lead_;
    std::vector<std::string> lines_;
    std::string line_;
};

}  // namespace

std::string WrapCaption(std::string_view caption, const TextWidth& width_of, double width) {
    if (width_of(caption) <= width) {
        return std::string(caption);
    }
    const std::size_t lead = std::min(caption.find_first_not_of(' '), caption.size());
    LineFiller filler(width_of, width, std::string(lead, ' '));
    for (const std::string& phrase : Split(caption, 2)) {
        const std::vector<std::string> words = Split(phrase, 1);
        if (filler.Add(Joined(words))) {
            continue;
        }
        for (const std::string& word : words) {
            if (!filler.Add(word)) {
                filler.AddAlone(word);
            }
        }
    }
    return filler.Lines();
}

}  // namespace catena
