// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A form's window, built from its designed layout: the drawing surface fills the client area,
// and the controls sit on it, placed from their twips at the screen's logical DPI.
#pragma once

#include <QAbstractButton>
#include <QLineEdit>
#include <QScrollBar>
#include <QWidget>
#include <map>
#include <string>
#include <string_view>

#include "shell/form_layout.h"
#include "shell/qt/adapter/drawing_surface.h"
#include "shell/title_document.h"

namespace catena {

class FormWindow : public QWidget {
    Q_OBJECT

  public:
    // The document, when given, is what the layout's document container shows.
    explicit FormWindow(const FormLayout& layout, const TitleDocument* document = nullptr);

    DrawingSurface& Surface() { return *surface_; }
    const FormLayout& Layout() const { return layout_; }

    // The control of that name, of that kind. Naming a control that the layout lacks, or one
    // of another kind, ends the program with the name (UnknownControl).
    QWidget* Control(std::string_view name) const;
    QLineEdit* TextBox(std::string_view name) const;
    QAbstractButton* Button(std::string_view name) const;
    QScrollBar* ScrollBar(std::string_view name) const;

    // Shows the window as designed, maximised where so designed, the first time; afterwards
    // as it was left, and brought back from the task bar when minimised. Raises and activates.
    void ShowAsDesigned();

  signals:
    // The window is on screen after a show, at the size that the window manager gave it.
    void Exposed();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    QWidget* Build(const ControlSpec& design, QWidget* parent, const TitleDocument* document);
    template <typename Widget>
    Widget* Expect(std::string_view name, ControlKind kind) const;
    void NameFieldsAfterTheirLabels();
    void SetTabOrder();
    int X(int twips) const;
    int Y(int twips) const;

    const FormLayout& layout_;
    DrawingSurface* surface_ = nullptr;
    std::map<std::string, QWidget*, std::less<>> controls_;
    bool shown_before_ = false;
};

}  // namespace catena
