// The library's open and save file dialogs: a file name asked for in Qt's
// own file dialog, run through the application's modal seam. The filter is
// written as pairs of description and pattern joined by "|"
// ("Icons|*.ico|All|*.*"); a typed name without extension gets DefaultExt.
#pragma once

#include "platform/classes.h"

class QFileDialog;

class TOpenDialog : public TObject {
public:
    TOpenDialog() = default;
    ~TOpenDialog() override = default;

    // Shows the dialog; true and FileName set when the user picked a file.
    bool Execute();

    QString Filter;
    // With or without a leading "*." or ".": "*.bmp", ".bmp" and "bmp" are
    // one extension.
    QString DefaultExt;
    QString FileName;
    QString InitialDir;
    QString Title;

    // Qt's name filters of a filter text: "Icons|*.ico" is "Icons (*.ico)",
    // "*.*" is every file.
    static QStringList NameFilters(const QString& filter);
    // The extension without "*." or ".".
    static QString PlainExtension(const QString& defaultExt);

protected:
    virtual bool IsSaveDialog() const { return false; }
    // Adds what a kind of dialog shows beyond the file list.
    virtual void Prepare(QFileDialog& dialog) { (void)dialog; }
    // The name picked, with the default extension where it has none.
    QString CompleteName(const QString& name) const;
};

class TSaveDialog : public TOpenDialog {
protected:
    bool IsSaveDialog() const override { return true; }
};
