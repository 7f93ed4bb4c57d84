// The design file the project manager works on: its name, whether the
// design changed since it was opened or saved (shown with the name in the
// status bar), the last files opened (kept in the settings store), and the
// File commands: Open, Save, Save As and the recent files, each asking
// Save / Discard / Cancel before unsaved changes would be lost; and the
// export as a Qt Designer form. Every dialog and question runs through the
// application's modal seam.
#pragma once

#include "platform/forms.h"

#include <QObject>
#include <QStringList>
#include <vector>

class QLabel;
class QMenu;
class TfUnProjectManager;
struct TDesignReadOptions;

class TDesignDocument : public QObject {
    Q_OBJECT
public:
    // Takes over the project manager's File actions and adds Save As and
    // the recent files to its File menu and the file name to its status bar.
    explicit TDesignDocument(TfUnProjectManager* manager);
    ~TDesignDocument() override;

    // The absolute name of the design's file; empty while it has none.
    QString FileName() const { return FFileName; }
    bool Modified() const { return FModified; }
    void SetModified(bool value);

    // Reads the file and replaces the design with it. A bad file raises
    // EDesignFileError naming the file and the place in it; the design,
    // its file name and its modified mark stay as they were. Does not ask
    // about unsaved changes (see QuerySaveChanges).
    void Open(const QString& fileName);
    // Writes the design to the file through a temporary file renamed over
    // it, the previous version kept as fileName + ".bak". A failed write
    // raises EDesignFileError; the old file stays and the design stays
    // marked modified.
    void SaveTo(const QString& fileName);
    // Save: to the design's file, or Save As when it has none. False when
    // the user cancelled the file dialog.
    bool Save();
    // Asks for a file name, then saves there; false when cancelled.
    bool SaveAs();
    // File > Open: asks about unsaved changes, then for a file, and opens it.
    void OpenWithDialog();
    // File > Export as Qt Designer form: asks for a file name, writes the
    // design there as a .ui file, then lists in one message what the form
    // could not take. A failed write raises EDesignFileError and writes
    // nothing. False when the user cancelled the file dialog.
    bool ExportUi();
    // A recent file: asks about unsaved changes, then opens it.
    void OpenRecent(const QString& fileName);
    // With unsaved changes, asks Save / Discard / Cancel. True when the
    // design may be left: no changes, saved, or discarded.
    bool QuerySaveChanges();

    // Newest first, at most kMaxRecent.
    QStringList RecentFiles() const { return FRecent; }
    static constexpr int kMaxRecent = 8;
    // The backup a save keeps of the previous version.
    static QString BackupName(const QString& fileName);

    // Closing the main window asks about unsaved changes unless this is
    // cleared (the program asked to terminate by a signal).
    bool FAskOnClose = true;

    TAction* aSaveAs = nullptr;
    TAction* aExportUi = nullptr;
    // The status bar's file name with the modified mark.
    QLabel* lDesignFile = nullptr;
    // The entries of the recent files in the File menu.
    std::vector<QAction*> FRecentActions;

    // What a design read here may hold (the palette's classes) and the
    // glyphs of its non-visual components' panels: for Open and Paste.
    TDesignReadOptions ReadOptions() const;

private:
    void AddRecent(const QString& fileName);
    void RemoveRecent(const QString& fileName);
    void LoadRecent();
    void StoreRecent();
    void UpdateRecentMenu();
    void UpdateStatus();
    QString StartFolder() const;

    TfUnProjectManager* FManager;
    QMenu* FFileMenu = nullptr;
    QString FFileName;
    bool FModified = false;
    // The undo history's state when the design was opened or saved.
    quint64 FSavedState = 0;
    QStringList FRecent;
};
