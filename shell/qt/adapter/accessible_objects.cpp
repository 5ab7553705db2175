// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/qt/adapter/accessible_objects.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QAccessibleWidget>

namespace catena {
namespace {

class StepCaptionAccessible final : public QAccessibleObject {
  public:
    explicit StepCaptionAccessible(StepCaption* caption) : QAccessibleObject(caption) {}

    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(object()->parent());
    }
    QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface* /*child*/) const override { return -1; }
    QWindow* window() const override { return parent() ? parent()->window() : nullptr; }
    // Over the drawing, whose lower-left corner shows it.
    QRect rect() const override { return parent() ? parent()->rect() : QRect(); }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? Caption().Text() : QString();
    }
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.readOnly = true;
        state.invisible = Caption().Text().isEmpty();
        return state;
    }

  private:
    const StepCaption& Caption() const { return *static_cast<const StepCaption*>(object()); }
};

// The drawing surface, with the designed controls and the step's caption on it.
class SurfaceAccessible final : public QAccessibleWidget {
  public:
    explicit SurfaceAccessible(QWidget* surface) : QAccessibleWidget(surface) {}

    // A picture once named as one: the plot window's drawing.
    QAccessible::Role role() const override {
        return widget()->accessibleName().isEmpty() ? QAccessible::Client : QAccessible::Graphic;
    }
    int childCount() const override {
        return QAccessibleWidget::childCount() + (Caption() ? 1 : 0);
    }
    QAccessibleInterface* child(int index) const override {
        if (index == QAccessibleWidget::childCount() && Caption()) {
            return QAccessible::queryAccessibleInterface(Caption());
        }
        return QAccessibleWidget::child(index);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (child && Caption() && child->object() == Caption()) {
            return QAccessibleWidget::childCount();
        }
        return QAccessibleWidget::indexOfChild(child);
    }

  private:
    StepCaption* Caption() const {
        return widget()->findChild<StepCaption*>(QString(), Qt::FindDirectChildrenOnly);
    }
};

QAccessibleInterface* MakeAccessible(const QString& key, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (key == QLatin1String("catena::StepCaption")) {
        return new StepCaptionAccessible(static_cast<StepCaption*>(object));
    }
    if (widget == nullptr) {
        return nullptr;
    }
    if (key == QLatin1String("catena::DrawingSurface")) {
        return new SurfaceAccessible(widget);
    }
    if (key == QLatin1String("catena::FormWindow")) {
        return new QAccessibleWidget(widget, QAccessible::Window);
    }
    if (key == QLatin1String("catena::TitleDocumentView")) {
        return new QAccessibleWidget(widget, QAccessible::StaticText);
    }
    return nullptr;
}

}  // namespace

void InstallAccessibleObjects() {
    static const bool installed = [] {
        QAccessible::installFactory(MakeAccessible);
        return true;
    }();
    static_cast<void>(installed);
}

StepCaption::StepCaption(QWidget& surface) : QObject(&surface) {
    InstallAccessibleObjects();
}

void StepCaption::SetText(const QString& text) {
    if (text == text_) {
        return;
    }
    text_ = text;
    QAccessibleEvent event(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

}  // namespace catena
