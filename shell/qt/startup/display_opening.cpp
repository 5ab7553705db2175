// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/qt/startup/display_opening.h"

#include <QByteArrayList>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string_view>
#include <vector>

namespace catena {
namespace {

// What the message handler needs while the application object is built.
struct Opening {
    std::string no_display;
    std::function<void()> before_exit;
    QtMessageHandler previous = nullptr;
    // Qt's warnings on the way, passed on once the display is open, or dropped with the one line.
    struct Held {
        QtMsgType type;
        QByteArray category;
        QString message;
    };
    std::vector<Held> held{};
    std::mutex holding{};  // Qt may log from a thread of its own while it starts
};

Opening* opening = nullptr;

void HoldOrFail(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtFatalMsg) {
        // The only fatal message while the application object is built: no platform started.
        std::fprintf(stderr, "%s\n", opening->no_display.c_str());
        std::fflush(stderr);
        opening->before_exit();
        std::_Exit(1);
    }
    const std::lock_guard lock(opening->holding);
    opening->held.push_back({type, context.category, message});
}

// The value of an option of Qt's, "-platform NAME" or "-platform=NAME", or empty.
QByteArray QtOption(int argc, char* argv[], std::string_view name) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == name && i + 1 < argc) {
            return argv[i + 1];
        }
        if (arg.starts_with(name) && arg.size() > name.size() && arg[name.size()] == '=') {
            return QByteArray(argv[i] + name.size() + 1);
        }
    }
    return {};
}

std::string Quoted(const QByteArray& text) {
    return QByteArray('"' + text + '"').toStdString();
}

std::string XDisplay(int argc, char* argv[]) {
    const QByteArray given = QtOption(argc, argv, "-display");
    if (!given.isEmpty()) {
        return "lo schermo X " + Quoted(given) + " (-display)";
    }
    const QByteArray display = qgetenv("DISPLAY");
    return display.isEmpty() ? std::string("lo schermo X, ma DISPLAY non è impostata")
                             : "lo schermo X " + Quoted(display) + " (DISPLAY)";
}

std::string WaylandDisplay() {
    const QByteArray display = qgetenv("WAYLAND_DISPLAY");
    return display.isEmpty() ? std::string("lo schermo Wayland \"wayland-0\" (predefinito)")
                             : "lo schermo Wayland " + Quoted(display) + " (WAYLAND_DISPLAY)";
}

}  // namespace

std::string NoDisplayMessage(int argc, char* argv[]) {
    QByteArray platforms = QtOption(argc, argv, "-platform");
    const char* source = "-platform";
    if (platforms.isEmpty()) {
        platforms = qgetenv("QT_QPA_PLATFORM");
        source = "QT_QPA_PLATFORM";
    }
    std::vector<std::string> tried;
    if (platforms.isEmpty()) {
        // Qt's default platform on this desktop: X, or Wayland where a session names one.
        tried.push_back(XDisplay(argc, argv));
        if (qEnvironmentVariableIsSet("WAYLAND_DISPLAY")) {
            tried.push_back(WaylandDisplay());
        }
    }
    for (const QByteArray& platform : platforms.split(';')) {
        // A platform's options follow a colon: "xcb:...".
        const QByteArray name = platform.split(':').front();
        if (name == "xcb") {
            tried.push_back(XDisplay(argc, argv));
        } else if (name.startsWith("wayland")) {
            tried.push_back(WaylandDisplay());
        } else if (!name.isEmpty()) {
            tried.push_back("la piattaforma " + Quoted(name) + " (" + source + ")");
        }
    }
    std::string message = "catena: impossibile aprire uno schermo grafico; provato: ";
    for (std::size_t i = 0; i < tried.size(); ++i) {
        message += (i == 0 ? "" : "; ") + tried[i];
    }
    return message;
}

std::unique_ptr<QApplication> OpenDisplay(int& argc, char* argv[],
                                          const std::function<void()>& before_exit) {
    Opening state{NoDisplayMessage(argc, argv), before_exit};
    opening = &state;
    state.previous = qInstallMessageHandler(HoldOrFail);
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(state.previous);
    opening = nullptr;
    for (const Opening::Held& held : state.held) {
        QMessageLogContext context;
        context.category = held.category.constData();
        qt_message_output(held.type, context, held.message);
    }
    return application;
}

}  // namespace catena
