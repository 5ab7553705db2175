// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/qt/adapter/title_document_view.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStringList>

#include "shell/qt/adapter/form_fonts.h"
#include "shell/qt/adapter/qt_text.h"
#include "shell/qt/adapter/twips.h"

namespace catena {

// Paints a title document and offers the same text to assistive tools. The constructor joins each
// line's runs into the accessible name, while paintEvent lays the runs out afresh on every
// repaint. The document is held by reference, so it must outlive the view.
TitleDocumentView::TitleDocumentView(const TitleDocument& document, QWidget* parent)
    : QWidget(parent), document_(document) {
    // Qt then leaves the background unerased, which is right only while paintEvent fills the whole
    // rectangle first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    // Its text, for assistive tools: the page is only painted.
    QStringList lines;
    for (const DocumentLine& line : document_.lines) {
        QString text;
        for (const DocumentRun& run : line.runs) {
            text += ToQString(run.text);
        }
        lines << text.simplified();
    }
    // A line of nothing but spaces is empty once simplified, and is dropped here.
    lines.removeAll(QString());
    setAccessibleName(lines.join('\n'));
}

void TitleDocumentView::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setPen(Qt::black);

    const QFont regular = FormFont(document_.font, font());
    QFont bold = regular;
    bold.setBold(true);
    const QFontMetrics metrics(regular);
    const int margin_x = TwipsToPixels(document_.page_margin, logicalDpiX());
    const int margin_y = TwipsToPixels(document_.page_margin, logicalDpiY());

    // drawText takes the baseline, not the top, so the ascent puts the top of the first line at
    // the margin.
    int baseline = margin_y + metrics.ascent();
    for (const DocumentLine& line : document_.lines) {
        int x = margin_x + TwipsToPixels(line.indent, logicalDpiX());
        for (const DocumentRun& run : line.runs) {
            painter.setFont(run.bold ? bold : regular);
            const QString text = ToQString(run.text);
            painter.drawText(x, baseline, text);
            // Measured in the font just drawn with, since a bold run may be wider than a regular
            // one.
            x += QFontMetrics(painter.font()).horizontalAdvance(text);
        }
        baseline += metrics.lineSpacing();
    }

    // The container's own thin frame.
    painter.setPen(palette().color(QPalette::Dark));
    // A one-pixel outline covers one pixel more than the rectangle's size: at width 100, a
    // rectangle of 99 draws columns 0 to 99.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace catena
