// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/qt/adapter/caption_wrapping.h"

#include <QRegularExpression>
#include <QStringList>

namespace catena {
namespace {

QStringList Phrases(const QString& caption) {
    static const QRegularExpression kBreak(" {2,}");
    return caption.split(kBreak, Qt::SkipEmptyParts);
}

QStringList Words(const QString& phrase) {
    return phrase.split(u' ', Qt::SkipEmptyParts);
}

// The blanks that a caption starts with.
QString LeadingBlanks(const QString& caption) {
    qsizetype count = 0;
    while (count < caption.size() && caption[count] == u' ') {
        ++count;
    }
    return caption.left(count);
}

class LineFiller {
  public:
    // The first line starts with lead, the caption's own leading blanks.
    LineFiller(const QFontMetrics& metrics, int width, const QString& lead)
        : metrics_(metrics), width_(width), lead_(lead) {}

    // Adds the text to the present line when it fits there, else starts a new line with it;
    // returns false when it does not fit on a line of its own either (it is then not added).
    bool Add(const QString& text) {
        if (Fits(Joined(text))) {
            line_ = Joined(text);
            return true;
        }
        if (!Fits(Started(text))) {
            return false;
        }
        Break();
        line_ = Started(text);
        return true;
    }

    // Adds a word that fits nowhere: it takes a line of its own.
    void AddAlone(const QString& word) {
        Break();
        line_ = Started(word);
        Break();
    }

    QString Lines() {
        Break();
        return lines_.join(u'\n');
    }

  private:
    // The text as the start of a new line: the first line keeps the caption's leading blanks.
    QString Started(const QString& text) const {
        return lines_.isEmpty() && line_.isEmpty() ? lead_ + text : text;
    }
    QString Joined(const QString& text) const {
        return line_.isEmpty() ? Started(text) : line_ + u' ' + text;
    }
    bool Fits(const QString& text) const { return metrics_.horizontalAdvance(text) <= width_; }
    void Break() {
        if (!line_.isEmpty()) {
            lines_.append(line_);
            line_.clear();
        }
    }

    const QFontMetrics& metrics_;
    int width_;
    QString lead_;
    QStringList lines_;
    QString line_;
};

}  // namespace

QString WrapCaption(const QString& caption, const QFontMetrics& metrics, int width) {
    if (metrics.horizontalAdvance(caption) <= width) {
        return caption;
    }
    LineFiller filler(metrics, width, LeadingBlanks(caption));
    for (const QString& phrase : Phrases(caption)) {
        const QString single_blanks = Words(phrase).join(u' ');
        if (filler.Add(single_blanks)) {
            continue;
        }
        for (const QString& word : Words(phrase)) {
            if (!filler.Add(word)) {
                filler.AddAlone(word);
            }
        }
    }
    return filler.Lines();
}

}  // namespace catena
