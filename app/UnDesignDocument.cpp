/*
 * Keeps the state of the one design file that the project manager edits and wires it into the main
 * window. The constructor takes over Open and Save, adds Save As, the .ui export and a fixed set
 * of recent-file entries to the File menu, and adds a label to the status bar. Open and SaveTo
 * replace or write the design, then set the file name, the saved history state and the modified
 * mark, record the file as recent and refresh the label. The modified mark follows the designer's
 * change event and its undo history. The recent files live in FRecent and are copied to the
 * settings store and to the menu on every change.
 */
#include "app/UnDesignDocument.h"

#include "app/UnProgectManager.h"
#include "designer/UnDesignHistory.h"
#include "designer/UnDesignReader.h"
#include "designer/UnDesugner.h"
#include "designer/UnUiExport.h"
#include "platform/filedialogs.h"
#include "platform/registry.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QSaveFile>
#include <QStatusBar>

namespace {

// The settings section that holds the keys File1 to File8, one for each recent file.
const QString kRecentSection = QStringLiteral("RecentFiles");

// Paths are kept with '/' and converted only for display and messages; on Windows, C:/a/b is shown
// as C:\a\b.
QString Native(const QString& fileName) { return QDir::toNativeSeparators(fileName); }

// The name a design without a file goes by.
QString Untitled() { return TDesignDocument::tr("Untitled"); }

QString DialogFilter()
{
    // The filter is pairs of description and pattern separated by '|', with the design extension
    // filled in.
    return TDesignDocument::tr("Form designs|*.%1|All files|*.*").arg(DesignFile::kExtension);
}

}  // namespace

TDesignDocument::TDesignDocument(TfUnProjectManager* manager) : QObject(manager), FManager(manager)
{
    setObjectName(QStringLiteral("DesignDocument"));
    // Replaces the manager's Open and Save handlers with this document's own.
    manager->aOpen->OnExecute = [this](TObject*) { OpenWithDialog(); };
    manager->aSave->OnExecute = [this](TObject*) { Save(); };
    aSaveAs = new TAction(manager);
    aSaveAs->Category = QStringLiteral("File");
    aSaveAs->setText(tr("Save &As..."));
    SetCommandKeys(aSaveAs, {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)});
    aSaveAs->setObjectName(QStringLiteral("aSaveAs"));
    aSaveAs->OnExecute = [this](TObject*) { SaveAs(); };
    aExportUi = new TAction(manager);
    aExportUi->Category = QStringLiteral("File");
    aExportUi->setText(tr("&Export as Qt Designer form..."));
    aExportUi->setObjectName(QStringLiteral("aExportUi"));
    aExportUi->OnExecute = [this](TObject*) { ExportUi(); };

    // Save As and the export go right after Save; the recent files close
    // the menu.
    for (QObject* object : manager->aSave->associatedObjects())
        if (auto* menu = qobject_cast<QMenu*>(object))
            FFileMenu = menu;
    // Without a menu that holds Save, no entries are added and FRecentActions stays empty, which
    // UpdateRecentMenu checks for.
    if (FFileMenu) {
        const QList<QAction*> entries = FFileMenu->actions();
        const qsizetype at = entries.indexOf(manager->aSave);
        // Both actions are inserted before this entry and so land after Save, in order; a null
        // entry makes insertAction append them at the end of the menu.
        QAction* after = at + 1 < entries.size() ? entries[at + 1] : nullptr;
        FFileMenu->insertAction(after, aSaveAs);
        FFileMenu->insertAction(after, aExportUi);
        // FRecentActions[0] is this separator, and entries 1 to kMaxRecent follow it;
        // UpdateRecentMenu relies on this layout.
        FRecentActions.push_back(FFileMenu->addSeparator());
        for (int i = 0; i < kMaxRecent; ++i) {
            auto* entry = new QAction(FFileMenu);
            entry->setObjectName(QStringLiteral("aRecentFile%1").arg(i + 1));
            // The file name is read from the entry's data when it is triggered, so the slot always
            // opens whatever UpdateRecentMenu stored last.
            connect(entry, &QAction::triggered, this, [this, entry] {
                const QString fileName = entry->data().toString();
                // OpenRecent can throw EDesignFileError, so it runs inside Guard because the call
                // comes from a Qt signal.
                Guard([&] { OpenRecent(fileName); });
            });
            FFileMenu->addAction(entry);
            FRecentActions.push_back(entry);
        }
    }

    lDesignFile = new QLabel(manager->sbHelp);
    lDesignFile->setObjectName(QStringLiteral("lDesignFile"));
    lDesignFile->setIndent(4);
    manager->sbHelp->addPermanentWidget(lDesignFile);

    // The modified mark is tied to the designer only when a designer exists.
    if (fDesigner) {
        fDesigner->OnDesignChanged = [this](TObject*) { SetModified(true); };
        // Undoing back to the state saved leaves the design unmodified.
        FSavedState = fDesigner->FHistory->StateId();
        fDesigner->FHistory->AddListener([this] {
            if (fDesigner)
                SetModified(fDesigner->FHistory->StateId() != FSavedState);
        });
    }
    // The recent files are read before the menu and the label are filled for the first time.
    LoadRecent();
    UpdateRecentMenu();
    UpdateStatus();
}

TDesignDocument::~TDesignDocument()
{
    // The callback captures this, so it is cleared before the document goes away.
    if (fDesigner)
        fDesigner->OnDesignChanged = nullptr;
}

void TDesignDocument::SetModified(bool value)
{
    // An unchanged value returns early, so the label is rewritten only when the mark really
    // changes.
    if (FModified == value)
        return;
    FModified = value;
    UpdateStatus();
}

void TDesignDocument::UpdateStatus()
{
    // The label shows only the file's name, with " *" added while modified; the tooltip holds the
    // full path and is empty while there is no file.
    const QString name = FFileName.isEmpty() ? Untitled() : QFileInfo(FFileName).fileName();
    lDesignFile->setText(FModified ? name + QStringLiteral(" *") : name);
    lDesignFile->setToolTip(FFileName.isEmpty() ? QString() : Native(FFileName) + (FModified ? tr(" (modified)") : QString()));
}

// ---------------------------------------------------------------- reading and writing

TDesignReadOptions TDesignDocument::ReadOptions() const
{
    TDesignReadOptions options;
    TfUnProjectManager* manager = FManager;
    // What the palette offers is what a design may hold.
    options.Placeable = [manager](const TClassInfo* cls) {
        for (const TComponentcreator* creator : manager->Creators())
            if (creator->ComponentClass == cls)
                return true;
        return false;
    };
    options.GlyphOf = [manager](const TClassInfo* cls) { return manager->GetClassGlyph(cls); };
    return options;
}

void TDesignDocument::Open(const QString& fileName)
{
    // Without a designer there is nothing to replace, and the call does nothing.
    if (!fDesigner)
        return;
    const QFileInfo info(fileName);
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw EDesignFileError(tr("Cannot open the design \"%1\": %2.").arg(Native(fileName), file.errorString()));
    // A file longer than any design is not read in: the reader refuses it
    // by its length.
    const QByteArray text = file.read(DesignFile::kMaxFileSize + 1);
    // The error check follows the read; a file shorter than the limit is not an error.
    if (file.error() != QFileDevice::NoError)
        throw EDesignFileError(tr("Cannot read the design \"%1\": %2.").arg(Native(fileName), file.errorString()));
    // The reader names the file by its native absolute path in its messages.
    TDesignReader reader(Native(info.absoluteFilePath()), ReadOptions());
    // The text is parsed before anything is changed, so a throw here leaves the design, its name
    // and its mark untouched.
    reader.ReadDesign(text);
    ReplaceDesign(fDesigner, reader);
    // The history is cleared and its new state is taken as the saved one, so undo cannot step back
    // into the previous design.
    fDesigner->FHistory->Clear();
    FSavedState = fDesigner->FHistory->StateId();
    FFileName = info.absoluteFilePath();
    FModified = false;
    AddRecent(FFileName);
    UpdateStatus();
    if (!reader.Warnings().isEmpty()) {
        // At most ten warnings are listed; for example, 13 warnings show ten lines and then "...
        // and 3 more".
        QStringList lines = reader.Warnings().mid(0, 10);
        if (reader.Warnings().size() > lines.size())
            lines << tr("... and %1 more").arg(reader.Warnings().size() - lines.size());
        Application->MessageBox(tr("The design \"%1\" was written by a newer version of the program. What this "
                                               "version does not know was skipped:\n%2")
                                    .arg(Native(FFileName), lines.join(u'\n')),
                                Application->Title, QMessageBox::Ok);
    }
}

QString TDesignDocument::BackupName(const QString& fileName) { return fileName + QStringLiteral(".bak"); }

void TDesignDocument::SaveTo(const QString& fileName)
{
    if (!fDesigner)
        return;
    // The same absolute path is used for the write, the message and the stored file name.
    const QString absolute = QFileInfo(fileName).absoluteFilePath();
    const auto fail = [&](const QString& reason) {
        throw EDesignFileError(tr("Cannot save the design to \"%1\": %2.").arg(Native(absolute), reason));
    };
    const QByteArray text = DesignFile::DesignToText(fDesigner);
    // Written beside the file and renamed over it only when complete: a
    // failed write leaves the previous file as it was.
    QSaveFile file(absolute);
    if (!file.open(QIODevice::WriteOnly))
        fail(file.errorString());
    // A short write cancels the temporary file, which leaves the target unchanged; the reason is
    // read before the cancel.
    if (file.write(text) != text.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        fail(reason);
    }
    // The backup is copied from the file still on disk, after the new text was written in full but
    // before the commit. An old backup is removed first because QFile::copy does not overwrite.
    if (QFileInfo::exists(absolute)) {
        const QString backup = BackupName(absolute);
        QFile::remove(backup);
        if (!QFile::copy(absolute, backup)) {
            file.cancelWriting();
            fail(tr("the previous version cannot be kept as \"%1\"").arg(Native(backup)));
        }
    }
    // The commit renames the temporary file over the target; only after it succeeds does the
    // document take the new name and clear its mark.
    if (!file.commit())
        fail(file.errorString());
    FFileName = absolute;
    FModified = false;
    // Recording the history's state here means an undo back to this point clears the mark again.
    FSavedState = fDesigner->FHistory->StateId();
    AddRecent(FFileName);
    UpdateStatus();
}

bool TDesignDocument::Save()
{
    // A design that was never saved goes through the file dialog.
    if (FFileName.isEmpty())
        return SaveAs();
    SaveTo(FFileName);
    return true;
}

bool TDesignDocument::SaveAs()
{
    TSaveDialog dialog;
    dialog.Title = tr("Save the design as");
    dialog.Filter = DialogFilter();
    dialog.DefaultExt = DesignFile::kExtension;
    dialog.InitialDir = StartFolder();
    // Suggests "Untitled" plus the extension for a new design, and the current path otherwise.
    dialog.FileName = FFileName.isEmpty() ? Untitled() + u'.' + DesignFile::kExtension : FFileName;
    if (!dialog.Execute())
        return false;
    SaveTo(dialog.FileName);
    return true;
}

bool TDesignDocument::ExportUi()
{
    if (!fDesigner)
        return false;
    TSaveDialog dialog;
    dialog.Title = tr("Export the design as a Qt Designer form");
    dialog.Filter = tr("Qt Designer form|*.%1").arg(UiExport::kExtension);
    dialog.DefaultExt = UiExport::kExtension;
    dialog.InitialDir = StartFolder();
    // The suggested name is the design file's name without its last suffix, or the designer's name
    // when there is no file; for example, /x/plan.v2.design gives plan.v2.
    const QString base = FFileName.isEmpty() ? fDesigner->Name() : QFileInfo(FFileName).completeBaseName();
    dialog.FileName = QDir(dialog.InitialDir).filePath(base + u'.' + UiExport::kExtension);
    if (!dialog.Execute())
        return false;
    // What the form could not take comes back as a list; an empty list means no message is shown.
    const QStringList leftOut = UiExport::ExportDesignToFile(fDesigner, dialog.FileName);
    if (!leftOut.isEmpty())
        Application->MessageBox(UiExport::LeftOutMessage(leftOut, QFileInfo(dialog.FileName).absoluteFilePath()), Application->Title,
                                QMessageBox::Ok);
    return true;
}

void TDesignDocument::OpenWithDialog()
{
    // Cancelling the question stops before the file dialog appears.
    if (!QuerySaveChanges())
        return;
    TOpenDialog dialog;
    dialog.Title = tr("Open a design");
    dialog.Filter = DialogFilter();
    dialog.DefaultExt = DesignFile::kExtension;
    dialog.InitialDir = StartFolder();
    if (dialog.Execute())
        Open(dialog.FileName);
}

void TDesignDocument::OpenRecent(const QString& fileName)
{
    if (!QuerySaveChanges())
        return;
    // Checked before Open so that a vanished file is removed from the list, not only reported.
    if (!QFileInfo::exists(fileName)) {
        // A file that went is no longer offered.
        RemoveRecent(fileName);
        throw EDesignFileError(tr("Cannot open the design \"%1\": the file no longer exists.").arg(Native(fileName)));
    }
    Open(fileName);
}

bool TDesignDocument::QuerySaveChanges()
{
    if (!FModified)
        return true;
    const QString name = FFileName.isEmpty() ? Untitled() : Native(FFileName);
    const int answer = Application->MessageBox(
        tr("The design \"%1\" has changes that are not saved.\nSave them?").arg(name), Application->Title,
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    // Save still returns false when its Save As dialog is cancelled, and the design is then kept.
    if (answer == QMessageBox::Save)
        return Save();
    // Anything but Save and Discard (the window closed) keeps the design.
    return answer == QMessageBox::Discard;
}

QString TDesignDocument::StartFolder() const
{
    // The folder offered by the file dialogs: the current file's, else the newest recent file's,
    // else the home folder.
    if (!FFileName.isEmpty())
        return QFileInfo(FFileName).absolutePath();
    if (!FRecent.isEmpty())
        return QFileInfo(FRecent.first()).absolutePath();
    return QDir::homePath();
}

// ---------------------------------------------------------------- recent files

void TDesignDocument::LoadRecent()
{
    FRecent.clear();
    TRegIniFile ini(kSettingsKey);
    // The keys File1 to File8 are read in order; empty and duplicate names are skipped, so the
    // list can come out shorter.
    for (int i = 1; i <= kMaxRecent; ++i) {
        const QString name = ini.ReadString(kRecentSection, QStringLiteral("File%1").arg(i), QString());
        if (!name.isEmpty() && !FRecent.contains(name))
            FRecent << name;
    }
}

void TDesignDocument::StoreRecent()
{
    // Kept at once: a program that ends abruptly still remembers them.
    Guard([this] {
        TRegIniFile ini(kSettingsKey);
        // All kMaxRecent keys are written, empty past the list's end, so names removed earlier do
        // not stay in the settings store.
        for (int i = 0; i < kMaxRecent; ++i)
            ini.WriteString(kRecentSection, QStringLiteral("File%1").arg(i + 1), i < FRecent.size() ? FRecent[i] : QString());
    });
}

void TDesignDocument::AddRecent(const QString& fileName)
{
    // A name already in the list moves to the front instead of appearing twice; beyond kMaxRecent,
    // the oldest names are dropped.
    FRecent.removeAll(fileName);
    FRecent.prepend(fileName);
    while (FRecent.size() > kMaxRecent)
        FRecent.removeLast();
    StoreRecent();
    UpdateRecentMenu();
}

void TDesignDocument::RemoveRecent(const QString& fileName)
{
    FRecent.removeAll(fileName);
    StoreRecent();
    UpdateRecentMenu();
}

void TDesignDocument::UpdateRecentMenu()
{
    if (FRecentActions.empty())
        return;
    // The separator shows only while there is at least one recent file.
    FRecentActions.front()->setVisible(!FRecent.isEmpty());
    for (int i = 0; i < kMaxRecent; ++i) {
        // The index is offset by one because entry 0 is the separator.
        QAction* entry = FRecentActions[size_t(i) + 1];
        const bool used = i < FRecent.size();
        entry->setVisible(used);
        if (!used)
            continue;
        // "&1 name.fdesign", the folder in the tip.
        QString shown = QFileInfo(FRecent[i]).fileName();
        // A '&' in a file name is doubled so that it shows as text instead of becoming a mnemonic.
        shown.replace(u'&', QStringLiteral("&&"));
        // Using i + 1 gives the entries the mnemonic digits 1 to 8.
        entry->setText(QStringLiteral("&%1 %2").arg(i + 1).arg(shown));
        entry->setToolTip(Native(FRecent[i]));
        entry->setStatusTip(Native(FRecent[i]));
        // The full path kept in data is what the triggered slot opens.
        entry->setData(FRecent[i]);
    }
}
