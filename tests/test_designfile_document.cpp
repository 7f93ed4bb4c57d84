// The design's file in the running program: File ▸ Open, Save and Save
// As, the previous version kept as a backup, failed writes, the modified
// mark through real mouse and key input and inspector commits, the Save /
// Discard / Cancel question on closing and on opening another design, the
// status bar, the recent files and the command line.
#include "designfixture.h"

#include "app/startup.h"
#include "editors/UnFontEditor.h"
#include "inspector/UnInspectorWidgets.h"
#include "inspector/UnPropertyDesc.h"
#include "scriptedmodals.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QFileDialog>
#include <QPushButton>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTabBar>
#include <QTimer>
#include <unistd.h>

namespace {

// A script step that picks a file in the file dialog.
ScriptedModals::Step PickFile(const QString& path, QFileDialog::AcceptMode mode)
{
    // The step receives the widget shown modally. A wrong widget records a failure and returns 0.
    // Otherwise it checks the accept mode, so a step meant for Save As cannot answer an Open
    // dialog, selects the path and returns Accepted as the dialog's result.
    return [path, mode](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        if (!dialog) {
            ADD_FAILURE() << "expected a file dialog";
            return 0;
        }
        EXPECT_EQ(dialog->acceptMode(), mode);
        dialog->selectFile(path);
        return int(QDialog::Accepted);
    };
}

// A script step that answers the unsaved-changes question.
ScriptedModals::Step Answer(QMessageBox::StandardButton button, QString* text = nullptr)
{
    // The question must offer exactly Save, Discard and Cancel. When the caller passes a string,
    // the box's text is copied into it so the wording can be checked after the modal has gone. The
    // chosen button is returned as the result.
    return [button, text](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        if (!box) {
            ADD_FAILURE() << "expected the question";
            return 0;
        }
        EXPECT_EQ(box->standardButtons(), QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
        if (text)
            *text = box->text();
        return int(button);
    };
}

// Adds three helpers to the design fixture: make an unsaved change, close the main window while
// seeing whether it really closed, and read the File menu as the user sees it.
class DocumentTest : public DesignFileTest {
protected:
    // A design with a change, saved nowhere yet.
    void Change() { Place<TButton>(30, 30); }
    bool ClosePm()
    {
        // Closing counts as done only when exactly one Closed signal arrives during close(). A
        // close cancelled from the unsaved-changes question emits none, so this returns false.
        QSignalSpy closed(pm, &TfUnProjectManager::Closed);
        pm->close();
        return closed.count() == 1;
    }
    QStringList FileMenu() const
    {
        // The first action of the main menu bar holds the File menu. Separators become "-" so the
        // layout can be compared. Hidden actions are skipped, so recent-file slots that are not
        // filled do not show up.
        QStringList captions;
        for (QAction* a : pm->MainMenu1->actions().first()->menu()->actions())
            if (a->isVisible())
                captions << (a->isSeparator() ? QStringLiteral("-") : a->text());
        return captions;
    }
};

TEST_F(DocumentTest, FileMenuOffersOpenSaveSaveAsAndTheyAreEnabled)
{
    // UpdateActions runs first so the enabled states read below match the current design.
    Application->UpdateActions();
    // There are seven fixed entries. The recent-files test counts a further separator plus the
    // recent entries after these.
    EXPECT_EQ(FileMenu(), (QStringList{"&Open", "&Save", "Save &As...", "&Export as Qt Designer form...", "-", "Open P&roject", "Sa&ve Project"}));
    EXPECT_TRUE(pm->aOpen->isEnabled());
    EXPECT_TRUE(pm->aSave->isEnabled());
    EXPECT_TRUE(document->aSaveAs->isEnabled());
    EXPECT_FALSE(pm->aOpenProject->isEnabled());
    // A design with no file name and no change shows just "Untitled". A change adds " *", as the
    // next test shows.
    EXPECT_EQ(StatusText(), QStringLiteral("Untitled"));
    EXPECT_TRUE(pm->sbHelp->isAncestorOf(document->lDesignFile));
}

TEST_F(DocumentTest, SaveAsAsksForANameThenSaveWritesThereKeepingTheOldVersion)
{
    Change();
    EXPECT_EQ(StatusText(), QStringLiteral("Untitled *"));
    const QString path = FilePath(QStringLiteral("form.fdesign"));
    {
        ScriptedModals modals;
        // A name typed without the extension gets it.
        modals.Then(PickFile(FilePath(QStringLiteral("form")), QFileDialog::AcceptSave));
        // The design has no file name yet, so Save opens the Save As dialog. The name picked there
        // has no extension, and the saved file must still end in .fdesign.
        pm->aSave->trigger();
        EXPECT_TRUE(modals.Done());
    }
    EXPECT_EQ(ReportedErrors(), QStringList());
    EXPECT_EQ(document->FileName(), path);
    EXPECT_EQ(StatusText(), QStringLiteral("form.fdesign"));
    EXPECT_EQ(document->lDesignFile->toolTip(), QDir::toNativeSeparators(path));
    const QByteArray first = ReadFile(path);
    EXPECT_TRUE(first.contains("\"Button1\""));
    // The first write has no earlier file, so it leaves no backup.
    EXPECT_FALSE(QFileInfo::exists(TDesignDocument::BackupName(path)));

    // Save again: no dialog, the old version becomes the backup.
    Place<TLabel>(200, 30);
    EXPECT_TRUE(document->Modified());
    // The recorded dialogs are cleared so the count below proves that the second Save opened none.
    ModalDialogs().clear();
    ScriptedModals none;
    pm->aSave->trigger();
    EXPECT_EQ(ModalDialogs().size(), 0);
    EXPECT_FALSE(document->Modified());
    EXPECT_TRUE(ReadFile(path).contains("\"Label1\""));
    // The backup holds exactly the bytes of the first save.
    EXPECT_EQ(ReadFile(TDesignDocument::BackupName(path)), first);
    // Nothing else is left in the folder (the temporary file was renamed).
    EXPECT_EQ(QDir(files.path()).entryList(QDir::Files), (QStringList{"form.fdesign", "form.fdesign.bak"}));
}

TEST_F(DocumentTest, AFailedWriteSaysSoKeepsTheOldFileAndTheModifiedMark)
{
    Change();
    const QString path = FilePath(QStringLiteral("kept.fdesign"));
    // SaveTo names the design and writes it. The bytes are kept to prove later that failed writes
    // leave this file untouched.
    document->SaveTo(path);
    const QByteArray old = ReadFile(path);
    Place<TLabel>(200, 30);
    ASSERT_TRUE(document->Modified());

    struct TTarget {
        const char* Name;
        QString Path;
    };
    // A folder that is a file, a name that is a folder, and (when the tests
    // do not run as root, who may write anywhere) a folder without the
    // right to write.
    const QString plainFile = FilePath(QStringLiteral("plain"));
    // A regular file named "plain" cannot be a folder, so plain/design.fdesign cannot be created.
    WriteFile(plainFile, "x");
    QDir(files.path()).mkdir(QStringLiteral("adir.fdesign"));
    std::vector<TTarget> targets{{"folder is a file", plainFile + QStringLiteral("/design.fdesign")},
                                 {"name is a folder", FilePath(QStringLiteral("adir.fdesign"))}};
    const QString locked = FilePath(QStringLiteral("locked"));
    QDir(files.path()).mkdir(QStringLiteral("locked"));
    WriteFile(locked + QStringLiteral("/design.fdesign"), old);
    // With owner read and execute but no write, no new file can be created in "locked". Root
    // passes permission checks, so this case is added only for other users.
    QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    if (::geteuid() != 0)
        targets.push_back({"read-only folder", locked + QStringLiteral("/design.fdesign")});
    for (const TTarget& target : targets) {
        SCOPED_TRACE(target.Name);
        ReportedErrors().clear();
        // Each target should give exactly one reported error naming its path with native
        // separators. The design keeps its old name and its modified mark, so a failed Save As
        // does not rename the design.
        Guard([&] { document->SaveTo(target.Path); });
        ASSERT_EQ(ReportedErrors().size(), 1);
        EXPECT_TRUE(ReportedErrors().first().startsWith(
            QStringLiteral("Cannot save the design to \"%1\"").arg(QDir::toNativeSeparators(target.Path))))
            << ReportedErrors().first().toStdString();
        EXPECT_TRUE(document->Modified());
        EXPECT_EQ(document->FileName(), path);
        EXPECT_EQ(StatusText(), QStringLiteral("kept.fdesign *"));
    }
    // Owner write is given back so the folder's contents can be removed later. The file inside and
    // the design's own file must still hold the old bytes.
    QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(ReadFile(locked + QStringLiteral("/design.fdesign")), old);
    EXPECT_EQ(ReadFile(path), old);
}

TEST_F(DocumentTest, PlacingDraggingNudgingDeletingAndInspectorCommitsMarkTheDesignModified)
{
    Activate();
    // Placing with the palette and a click.
    Arm(TButton::StaticClass());
    // After arming the palette with the button class, a click places one. The test takes it as the
    // first child of the handles.
    Click(100, 100);
    TControl* button = designer->FHandles->GetChild(0);
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(document->Modified());
    EXPECT_EQ(StatusText(), QStringLiteral("Untitled *"));
    document->SaveTo(FilePath(QStringLiteral("marks.fdesign")));
    EXPECT_EQ(StatusText(), QStringLiteral("marks.fdesign"));

    // Selecting is no change; a click on the selection without moving is
    // none either.
    Click(400, 300);
    Click(110, 110);
    QTest::mousePress(Surface(), Qt::LeftButton, {}, QPoint(110, 110));
    QTest::mouseRelease(Surface(), Qt::LeftButton, {}, QPoint(110, 110));
    EXPECT_FALSE(document->Modified());

    // Dragging the control with the mouse.
    Click(400, 300);
    // The press lands on the control and two moves drag it. The asserted position is where the
    // drag must end, and the move must set the mark.
    QTest::mousePress(Surface(), Qt::LeftButton, {}, QPoint(110, 110));
    QTest::mouseMove(Surface(), QPoint(130, 120));
    QTest::mouseMove(Surface(), QPoint(140, 125));
    QTest::mouseRelease(Surface(), Qt::LeftButton, {}, QPoint(140, 125));
    ASSERT_EQ(QPoint(button->Left(), button->Top()), QPoint(110, 105));
    EXPECT_TRUE(document->Modified());
    EXPECT_EQ(StatusText(), QStringLiteral("marks.fdesign *"));
    // The mark is cleared after each step so that each way of changing the design is checked on
    // its own.
    document->SetModified(false);

    // Nudging it with an arrow key.
    QTest::keyClick(designer->FHandles->Widget(), Qt::Key_Right);
    EXPECT_EQ(button->Left(), 111);
    EXPECT_TRUE(document->Modified());
    document->SetModified(false);

    // A value typed into the inspector and committed with Enter.
    TfUnObjectInspector* oi = fUnObjectInspector;
    // The row's editor text is selected first so the typed value replaces the caption instead of
    // adding to it.
    ASSERT_NO_FATAL_FAILURE(OpenInspectorRow(QStringLiteral("Caption")));
    Parts(oi).eValue->selectAll();
    QTest::keyClicks(Parts(oi).eValue, QStringLiteral("Go"));
    QTest::keyClick(Parts(oi).eValue, Qt::Key_Return);
    EXPECT_EQ(button->Caption(), QStringLiteral("Go"));
    EXPECT_TRUE(document->Modified());
    document->SetModified(false);
    // The same value committed again changes nothing.
    Parts(oi).eValue->selectAll();
    QTest::keyClicks(Parts(oi).eValue, QStringLiteral("Go"));
    QTest::keyClick(Parts(oi).eValue, Qt::Key_Return);
    EXPECT_FALSE(document->Modified());

    // Edit > Delete.
    pm->aDelete->trigger();
    EXPECT_EQ(designer->FindComponent(QStringLiteral("Button1")), nullptr);
    EXPECT_TRUE(document->Modified());
    EXPECT_EQ(ReportedErrors(), QStringList());
}

TEST_F(DocumentTest, AnEditorsDialogMarksTheDesignModifiedOnlyWhenItChangedSomething)
{
    auto* button = Place<TButton>(40, 40);
    document->SaveTo(FilePath(QStringLiteral("dialog.fdesign")));
    designer->FHandles->Attach(button);
    TfUnObjectInspector* oi = fUnObjectInspector;
    oi->InspectComponent(button);
    oi->activateWindow();
    QApplication::setActiveWindow(oi);
    ASSERT_TRUE(QTest::qWaitForWindowActive(oi));
    // The helper scrolls the Font row into view and clicks inside it at x 20. That must show the
    // select button, and clicking it opens the font editor modally.
    const auto clickDots = [&] {
        TUnPropertyDesc* font = oi->FindProp(QStringLiteral("Font"));
        ASSERT_NE(font, nullptr);
        Parts(oi).ScrollBox1->ensureVisible(0, font->Top + 8, 0, 16);
        QApplication::processEvents();
        QTest::mouseClick(Parts(oi).pbInspector, Qt::LeftButton, {}, QPoint(20, font->Top + 8));
        ASSERT_TRUE(Parts(oi).sbSelect->isVisible());
        QTest::mouseClick(Parts(oi).sbSelect, Qt::LeftButton);
    };
    // The font dialog, run by a script as a user would use it.
    const auto fontDialog = [](std::function<void(TfUnFontEditor*)> script) {
        return [script](QWidget* w) {
            auto* dialog = dynamic_cast<TfUnFontEditor*>(w);
            if (!dialog) {
                ADD_FAILURE() << "expected the font dialog";
                return 0;
            }
            dialog->show();
            dialog->setResult(-1);
            script(dialog);
            return dialog->result();
        };
    };
    {
        // Cancel: the font is as it was, and so is the mark.
        ScriptedModals modals;
        // Clicking BitBtn2 cancels, so the font and the clean mark stay as they were.
        modals.Then(fontDialog([](TfUnFontEditor* d) { QTest::mouseClick(d->BitBtn2, Qt::LeftButton); }));
        clickDots();
        EXPECT_TRUE(modals.Done());
    }
    EXPECT_FALSE(document->Modified());
    {
        // OK with the font made bold.
        ScriptedModals modals;
        modals.Then(fontDialog([](TfUnFontEditor* d) {
            // CheckBox1 makes the font bold and BitBtn1 accepts. The bold style and the new mark
            // are checked after the dialog closes.
            QTest::mouseClick(d->CheckBox1, Qt::LeftButton);
            QTest::mouseClick(d->BitBtn1, Qt::LeftButton);
        }));
        clickDots();
        EXPECT_TRUE(modals.Done());
    }
    EXPECT_TRUE(button->Font()->Style().Contains(fsBold));
    EXPECT_TRUE(document->Modified());
    EXPECT_EQ(ReportedErrors(), QStringList());
}

TEST_F(DocumentTest, AMenusItemsChangedElsewhereMarkTheDesignModified)
{
    auto* menu = Place<TMainMenu>(10, 10);
    document->SetModified(false);
    // The item is added straight to the menu's Items, not through the designer, and that must
    // still mark the design. So must a later caption change on the item alone.
    auto* item = new TMenuItem(designer);
    item->SetName(QStringLiteral("N1"));
    menu->Items()->Add(item);
    EXPECT_TRUE(document->Modified());
    document->SetModified(false);
    item->SetCaption(QStringLiteral("File"));
    EXPECT_TRUE(document->Modified());
}

TEST_F(DocumentTest, ClosingWithUnsavedChangesAsksSaveDiscardOrCancel)
{
    // Cancel: the window stays, with the design.
    Change();
    {
        ScriptedModals modals;
        QString question;
        modals.Then(Answer(QMessageBox::Cancel, &question));
        // Cancel keeps the window open. No Closed signal arrives, so ClosePm is false, and the
        // question names the untitled design.
        EXPECT_FALSE(ClosePm());
        EXPECT_TRUE(modals.Done());
        EXPECT_TRUE(question.contains(QStringLiteral("Untitled"))) << question.toStdString();
    }
    EXPECT_TRUE(pm->isVisible());
    EXPECT_NE(designer->FindComponent(QStringLiteral("Button1")), nullptr);
    EXPECT_TRUE(document->Modified());

    // Save: asks for a name, writes, then closes.
    const QString path = FilePath(QStringLiteral("closing.fdesign"));
    {
        ScriptedModals modals;
        modals.Then(Answer(QMessageBox::Save));
        // The design has no file name, so answering Save leads to the Save As dialog. Only after
        // that write does the window close.
        modals.Then(PickFile(path, QFileDialog::AcceptSave));
        EXPECT_TRUE(ClosePm());
        EXPECT_TRUE(modals.Done());
    }
    EXPECT_TRUE(ReadFile(path).contains("\"Button1\""));
    // Stop ends this window. Start gives a fresh untitled one for the next case.
    Stop();

    // Save, then Cancel in the file dialog: nothing closes.
    Start();
    Change();
    {
        ScriptedModals modals;
        modals.Then(Answer(QMessageBox::Save));
        // A step returning Rejected stands for cancelling the file dialog, and that must also stop
        // the close.
        modals.Then([](QWidget*) { return int(QDialog::Rejected); });
        EXPECT_FALSE(ClosePm());
        EXPECT_TRUE(modals.Done());
    }
    // Discard: closes, nothing written.
    {
        ScriptedModals modals;
        modals.Then(Answer(QMessageBox::Discard));
        EXPECT_TRUE(ClosePm());
        EXPECT_TRUE(modals.Done());
    }
    // Only the file written earlier is in the folder, so Discard wrote nothing.
    EXPECT_EQ(QDir(files.path()).entryList(QDir::Files), QStringList{"closing.fdesign"});
    Stop();

    // No changes: no question.
    Start();
    ModalDialogs().clear();
    {
        ScriptedModals modals;
        EXPECT_TRUE(ClosePm());
        // An unmodified design closes without any modal at all.
        EXPECT_EQ(ModalDialogs().size(), 0);
    }
}

TEST_F(DocumentTest, OpeningAnotherDesignWithUnsavedChangesAsksFirst)
{
    // other.fdesign is saved with a memo holding a line that can be found in the file. The memo is
    // then removed, and the design is saved as mine.fdesign with a button. An unsaved label
    // follows.
    auto* memo = Place<TMemo>(10, 10);
    memo->Lines()->SetStrings({QStringLiteral("other design")});
    const QString other = FilePath(QStringLiteral("other.fdesign"));
    document->SaveTo(other);
    designer->DeleteControl(memo);
    Change();
    const QString mine = FilePath(QStringLiteral("mine.fdesign"));
    document->SaveTo(mine);
    Place<TLabel>(200, 200);
    ASSERT_TRUE(document->Modified());

    // Cancel: no file dialog, nothing changes.
    ModalDialogs().clear();
    {
        ScriptedModals modals;
        modals.Then(Answer(QMessageBox::Cancel));
        pm->aOpen->trigger();
        EXPECT_TRUE(modals.Done());
        // The only modal is the question, so Cancel stops before the open dialog appears.
        EXPECT_EQ(ModalDialogs().size(), 1);
    }
    EXPECT_NE(designer->FindComponent(QStringLiteral("Label1")), nullptr);
    EXPECT_EQ(document->FileName(), mine);

    // Save: the changes go to this design's file, then the other opens.
    {
        ScriptedModals modals;
        modals.Then(Answer(QMessageBox::Save));
        // mine.fdesign already has a name, so Save writes it with no dialog. The next modal is the
        // Open dialog, which picks the other design.
        modals.Then(PickFile(other, QFileDialog::AcceptOpen));
        pm->aOpen->trigger();
        EXPECT_TRUE(modals.Done());
    }
    EXPECT_EQ(ReportedErrors(), QStringList());
    EXPECT_TRUE(ReadFile(mine).contains("\"Label1\""));
    EXPECT_EQ(document->FileName(), other);
    EXPECT_NE(designer->FindComponent(QStringLiteral("Memo1")), nullptr);
    EXPECT_EQ(designer->FindComponent(QStringLiteral("Label1")), nullptr);
    EXPECT_FALSE(document->Modified());
    EXPECT_EQ(StatusText(), QStringLiteral("other.fdesign"));

    // Discard: the changes go, the chosen design opens.
    Place<TEdit>(300, 300);
    {
        ScriptedModals modals;
        modals.Then(Answer(QMessageBox::Discard));
        modals.Then(PickFile(mine, QFileDialog::AcceptOpen));
        pm->aOpen->trigger();
        EXPECT_TRUE(modals.Done());
    }
    EXPECT_EQ(document->FileName(), mine);
    EXPECT_NE(designer->FindComponent(QStringLiteral("Label1")), nullptr);
    EXPECT_EQ(designer->FindComponent(QStringLiteral("Edit1")), nullptr);
    // Discard wrote nothing to other.fdesign. It still has its memo line and no edit.
    EXPECT_TRUE(ReadFile(other).contains("other design"));
    EXPECT_FALSE(ReadFile(other).contains("\"Edit1\""));
}

TEST_F(DocumentTest, TheLastEightFilesAreOfferedAndKeptInTheSettings)
{
    Change();
    // Ten saves under ten names. The list keeps the eight newest, newest first, so it runs from
    // d10 down to d3.
    for (int i = 1; i <= 10; ++i)
        document->SaveTo(FilePath(QStringLiteral("d%1.fdesign").arg(i)));
    QStringList expected;
    for (int i = 10; i >= 3; --i)
        expected << FilePath(QStringLiteral("d%1.fdesign").arg(i));
    EXPECT_EQ(document->RecentFiles(), expected);
    const QStringList menu = FileMenu();
    // The menu has 7 fixed entries, 1 separator and 8 recent entries. Index 8 is "&1 d10.fdesign"
    // and index 15 is "&8 d3.fdesign".
    ASSERT_EQ(menu.size(), 7 + 1 + 8);
    EXPECT_EQ(menu[8], QStringLiteral("&1 d10.fdesign"));
    EXPECT_EQ(menu[15], QStringLiteral("&8 d3.fdesign"));

    // They are there after a restart, and opening one puts it first.
    Stop();
    // After Stop, the newest file is stored under RecentFiles/File1. After Start, the same list
    // comes back.
    EXPECT_EQ(config.Value(QStringLiteral("RecentFiles/File1")).toString(), expected.first());
    Start();
    EXPECT_EQ(document->RecentFiles(), expected);
    // Triggering FRecentActions[4] must open expected[3], d7.fdesign, and move it to the front of
    // the list.
    QAction* fourth = document->FRecentActions[4];
    fourth->trigger();
    EXPECT_EQ(ReportedErrors(), QStringList());
    EXPECT_EQ(document->FileName(), expected[3]);
    EXPECT_EQ(document->RecentFiles().first(), expected[3]);
    EXPECT_NE(designer->FindComponent(QStringLiteral("Button1")), nullptr);

    // One that went is reported and no longer offered.
    QFile::remove(expected[5]);
    document->FRecentActions[6]->trigger();
    ASSERT_EQ(ReportedErrors().size(), 1);
    EXPECT_TRUE(ReportedErrors().first().contains(QStringLiteral("no longer exists")));
    // The missing file is reported once and dropped from the list.
    EXPECT_FALSE(document->RecentFiles().contains(expected[5]));
}

TEST_F(DocumentTest, ADesignFileNamedOnTheCommandLineIsOpenedAtStart)
{
    // The label's caption is saved to start.fdesign. The window is then stopped so that
    // RunMainWindow starts the program with that path as if it came from the command line.
    auto* label = Place<TLabel>(40, 50);
    label->SetCaption(QStringLiteral("From the command line"));
    const QString path = FilePath(QStringLiteral("start.fdesign"));
    document->SaveTo(path);
    Stop();

    QString caption, status;
    // While the program runs, the first lambda reads the label's caption and the status text, then
    // closes the window so the run can end. The test expects LoopStuck to report false.
    const bool stuck = LoopStuck(
        10000, 100,
        [&] {
            if (fDesigner)
                if (auto* l = dynamic_cast<TLabel*>(fDesigner->FindComponent(QStringLiteral("Label1"))))
                    caption = l->Caption();
            if (fUnProjectManager && fUnProjectManager->FDocument)
                status = fUnProjectManager->FDocument->lDesignFile->text();
            fUnProjectManager->close();
        },
        [&] { RunMainWindow(*Application, path); });
    EXPECT_FALSE(stuck);
    EXPECT_EQ(caption, QStringLiteral("From the command line"));
    EXPECT_EQ(status, QStringLiteral("start.fdesign"));
    EXPECT_EQ(ReportedErrors(), QStringList());
    Start();
}

}  // namespace
