// Helpers shared by the tests: a temporary settings folder, collected
// exception messages and a scripted modal seam.
#pragma once

#include "platform/forms.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <ostream>

// Readable failure messages for Qt strings.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList& l, std::ostream* os) { *os << '[' << l.join(QStringLiteral(" | ")).toStdString() << ']'; }

// Points the per-user configuration at a fresh folder for one test.
class TempConfig {
public:
    TempConfig();
    ~TempConfig();
    QString Dir() const { return FDir.path(); }
    QString IniPath() const;

private:
    QTemporaryDir FDir;
    QByteArray FOld;
    bool FHadOld;
};

// Messages that reached the application's exception handler.
QStringList& ReportedErrors();
// Modal dialogs the code under test asked to run, in order.
QList<QWidget*>& ModalDialogs();
