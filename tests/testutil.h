// Helpers shared by the tests: a temporary settings folder, collected
// exception messages and a scripted modal seam.
#pragma once

#include "platform/forms.h"

#include <QPalette>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

// Readable failure messages for Qt strings.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList& l, std::ostream* os) { *os << '[' << l.join(QStringLiteral(" | ")).toStdString() << ']'; }

// The palette a dark desktop theme gives: dark grey windows, buttons and
// fields with white text.
inline QPalette DarkPalette(const QPalette& from)
{
    QPalette dark = from;
    for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Button, QPalette::Base})
        dark.setColor(role, QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::ButtonText, Qt::white);
    return dark;
}

// Points the per-user configuration at a fresh folder for one test.
class TempConfig {
public:
    TempConfig();
    ~TempConfig();
    QString Dir() const { return FDir.path(); }
    QString IniPath() const;
    // The settings file's whole text; empty when there is none.
    QString Read() const;
    // Replaces the settings file with text.
    void Write(const QByteArray& text) const;
    // One entry ("Section/Key") as the settings file holds it; an invalid
    // value when it holds none.
    QVariant Value(const QString& key) const;
    void SetValue(const QString& key, const QVariant& value) const;

private:
    QTemporaryDir FDir;
    QByteArray FOld;
    bool FHadOld;
};

// Runs an event loop (loop, e.g. Application->Run()) and, delayMs after it
// starts, action (which should end it). A watchdog ends a loop still running
// after limitMs so that a hang fails the test instead of blocking it;
// returns true when the watchdog had to.
bool LoopStuck(int limitMs, int delayMs, const std::function<void()>& action, const std::function<void()>& loop);

// Messages that reached the application's exception handler.
QStringList& ReportedErrors();
// Modal dialogs the code under test asked to run, in order.
QList<QWidget*>& ModalDialogs();
