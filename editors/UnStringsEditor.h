// The strings editor's window: a small rich-text editor with a menu bar, a
// tool bar and a context menu, file open and save, printing, clipboard and
// undo. It edits only its own edit box; the caller takes the lines when
// the window closes with the OK result.
#pragma once

#include "platform/forms.h"

#include <QDialog>
#include <QStringList>

#include <memory>

class QMenu;
class QMenuBar;
class QPrinter;
class QPushButton;
class QToolBar;
class TRichEditBox;
class TStringsPrinting;

class TfUnStringsEditor : public QDialog {
    Q_OBJECT
public:
    explicit TfUnStringsEditor(QWidget* parent = nullptr);
    ~TfUnStringsEditor() override;

    // Fills the edit box with the lines as plain text; nothing to undo yet.
    void SetLines(const QStringList& lines);
    // The lines of the edit box as plain text, one per paragraph.
    QStringList Lines() const;

    // The printer the print and printer set-up dialogs work on. The
    // printing is loaded the first time it is needed (see PrintingLoaded).
    QPrinter* Printer();
    bool PrintingLoaded() const { return FPrinting != nullptr; }

    QToolBar* ToolBar1 = nullptr;
    TRichEditBox* RichEdit1 = nullptr;
    QWidget* Panel2 = nullptr;
    QWidget* Panel3 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BitBtn2 = nullptr;
    QMenuBar* MainMenu1 = nullptr;
    QMenu* PopupMenu1 = nullptr;

    TAction* aOpen = nullptr;
    TAction* aSave = nullptr;
    TAction* aUndo = nullptr;
    TAction* aRedo = nullptr;
    TAction* aCopy = nullptr;
    TAction* aPaste = nullptr;
    TAction* aCut = nullptr;
    TAction* aClear = nullptr;
    TAction* aSelectAll = nullptr;
    TAction* aPrint = nullptr;
    TAction* aPrintsetup = nullptr;
    TAction* aOk = nullptr;
    TAction* aCancel = nullptr;

    // Execute handlers.
    void aOpenExecute(TObject* sender);
    void aSaveExecute(TObject* sender);
    void aPrintExecute(TObject* sender);
    void aPrintsetupExecute(TObject* sender);
    void aOkExecute(TObject* sender);
    void aCancelExecute(TObject* sender);
    void aUndoExecute(TObject* sender);
    void aCopyExecute(TObject* sender);
    void aPasteExecute(TObject* sender);
    void aCutExecute(TObject* sender);
    void aClearExecute(TObject* sender);
    void aSelectAllExecute(TObject* sender);

    // Update handlers, run when the application becomes idle.
    void aUndoUpdate(TObject* sender);
    void aCopyUpdate(TObject* sender);
    void aPasteUpdate(TObject* sender);
    void aCutUpdate(TObject* sender);
    void aClearUpdate(TObject* sender);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void CreateActions();
    void CreateMenus();
    void CreateControls();
    // A context-menu entry bound to the action: same caption, image,
    // shortcut text, enabled state and visibility; choosing it runs the
    // action. The actions hide their images in menus, as the menu bar shows
    // none; these entries show them.
    QAction* PopupEntry(TAction* action);
    void ClipboardChanged(TObject* sender);
    TStringsPrinting& Printing();

    std::unique_ptr<TStringsPrinting> FPrinting;
    bool FClipboardHasText = false;
    bool FPlaced = false;
};
