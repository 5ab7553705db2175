// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/qt/adapter/form_host.h"

#include <QTimer>
#include <QWindow>
#include <string>
#include <utility>

namespace catena {

// Builds a form's window and then the runtime adapter that refers to it, which is why the window
// is declared first. Wire ties the handlers to the window's controls, and WhenOnScreen holds a
// callback back until the window is exposed or the wait runs out.
FormHost::FormHost(const FormLayout& layout, const TitleDocument* document, Navigator& navigator,
                   HandlerGate& gate)
    : gate_(gate),
      window_(std::make_unique<FormWindow>(layout, document)),
      runtime_(std::make_unique<QtRuntime>(*window_, navigator)) {}

void FormHost::Wire(FormEvents events) {
    // A handler for a control that the window lacks ends the program (FormWindow::Control).
    for (auto& [name, handler] : events.clicks) {
        QAbstractButton* button = window_->Button(name);
        QObject::connect(button, &QAbstractButton::clicked, button,
                         [this, name = std::string(name), handler = std::move(handler)] {
                             gate_.Run([&] { runtime_->RunClick(name, handler); });
                         });
    }
    for (auto& [name, handler] : events.changes) {
        QScrollBar* bar = window_->ScrollBar(name);
        // valueChanged also comes when code sets a different value, so the handler runs for that
        // as well as for the user's moves.
        QObject::connect(bar, &QScrollBar::valueChanged, bar,
                         [this, handler = std::move(handler)] { gate_.Run(handler); });
    }
    activate_ = std::move(events.activate);
}

void FormHost::WhenOnScreen(std::function<void()> ready) {
    const QWindow* handle = window_->windowHandle();
    if (handle && handle->isExposed()) {
        ready();
        return;
    }
    // Whichever comes first calls it; the other finds it gone.
    auto once = std::make_shared<std::function<void()>>(std::move(ready));
    const auto call = [once] {
        if (*once) {
            // Emptied before the call, so that an event loop run inside the callback cannot start
            // it a second time.
            std::exchange(*once, nullptr)();
        }
    };
    QObject::connect(window_.get(), &FormWindow::Exposed, window_.get(), call,
                     Qt::SingleShotConnection);
    // With the window as context, the timer's call is dropped if the window is destroyed first.
    QTimer::singleShot(kLongestWaitForScreenMilliseconds, window_.get(), call);
}

}  // namespace catena
