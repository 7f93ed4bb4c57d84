/*
 * Builds the strings dialog: a rich edit box with a tool bar, a menu bar, a context menu and OK
 * and Cancel buttons, all driven by one table of actions. CreateActions turns each kActions row
 * into a TAction with its caption, shortcut, icon and handlers. The tool bar, the menus and the
 * buttons only hold or mirror those actions, so enabling or hiding an action changes every place
 * it appears. CreateActions must run before CreateControls and CreateMenus, which read the action
 * fields. Text moves through SetLines and Lines, files through Open and Save, and printing through
 * a TStringsPrinting loaded on first use.
 */
#include "editors/UnStringsEditor.h"

#include "editors/EditorDialog.h"
#include "editors/StringsPrinting.h"
#include "platform/icons.h"
#include "platform/richedit.h"
#include "platform/windowbounds.h"

#include <QClipboard>
#include <QFileInfo>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// The shortcut codes of the platform: key code plus these for the keys held.
constexpr TShortCut kCtrl = 16384;
// For example, Ctrl+Shift+Z is 16384 + 8192 + 'Z' (90) = 24666.
constexpr TShortCut kShift = 8192;

// The images of ImageList1 by image number, by their theme names.
const char* const kImageList1[] = {"document-open", "document-print", "document-page-setup", "edit-copy",
                                   "edit-cut",      "edit-paste",     "dialog-ok",           "dialog-cancel",
                                   "document-save", "edit-clear"};
// A row with this index gets no icon; any other index must be below the 10 entries of kImageList1.
constexpr int kNoImage = -1;

using Handler = void (TfUnStringsEditor::*)(TObject*);

// One row of kActions: the member that receives the created action, an untranslated caption for
// tr, the shortcut code (0 for none), the image index, and the execute and update handlers (nil
// for none).
struct ActionEntry {
    TAction* TfUnStringsEditor::*Field;
    const char* Caption;
    TShortCut ShortCut;
    int ImageIndex;
    Handler Execute;
    Handler Update;
};

// The action list, one line per action.
const ActionEntry kActions[] = {
    {&TfUnStringsEditor::aOpen, QT_TRANSLATE_NOOP("TfUnStringsEditor", "Open"), kCtrl + 'O', 0, &TfUnStringsEditor::aOpenExecute, nullptr},
    {&TfUnStringsEditor::aSave, QT_TRANSLATE_NOOP("TfUnStringsEditor", "Save"), kCtrl + 'S', 8, &TfUnStringsEditor::aSaveExecute, nullptr},
    {&TfUnStringsEditor::aUndo, QT_TRANSLATE_NOOP("TfUnStringsEditor", "Undo"), kCtrl + 'Z', kNoImage, &TfUnStringsEditor::aUndoExecute,
     &TfUnStringsEditor::aUndoUpdate},
    {&TfUnStringsEditor::aRedo, QT_TRANSLATE_NOOP("TfUnStringsEditor", "Redo"), kCtrl + kShift + 'Z', kNoImage, nullptr, nullptr},
    {&TfUnStringsEditor::aCopy, QT_TRANSLATE_NOOP("TfUnStringsEditor", "Copy"), kCtrl + 'C', 3, &TfUnStringsEditor::aCopyExecute,
     &TfUnStringsEditor::aCopyUpdate},
    {&TfUnStringsEditor::aPaste, QT_TRANSLATE_NOOP("TfUnStringsEditor", "Paste"), kCtrl + 'V', 5, &TfUnStringsEditor::aPasteExecute,
     &TfUnStringsEditor::aPasteUpdate},
    {&TfUnStringsEditor::aCut, QT_TRANSLATE_NOOP("TfUnStringsEditor", "Cut"), kCtrl + 'X', 4, &TfUnStringsEditor::aCutExecute, &TfUnStringsEditor::aCutUpdate},
    {&TfUnStringsEditor::aClear, QT_TRANSLATE_NOOP("TfUnStringsEditor", "Clear"), 0, 9, &TfUnStringsEditor::aClearExecute, &TfUnStringsEditor::aClearUpdate},
    {&TfUnStringsEditor::aSelectAll, QT_TRANSLATE_NOOP("TfUnStringsEditor", "SelectAll"), kCtrl + 'A', kNoImage, &TfUnStringsEditor::aSelectAllExecute,
     nullptr},
    {&TfUnStringsEditor::aPrint, QT_TRANSLATE_NOOP("TfUnStringsEditor", "Print"), 0, 1, &TfUnStringsEditor::aPrintExecute, nullptr},
    {&TfUnStringsEditor::aPrintsetup, QT_TRANSLATE_NOOP("TfUnStringsEditor", "Printsetup"), 0, 2, &TfUnStringsEditor::aPrintsetupExecute, nullptr},
    {&TfUnStringsEditor::aOk, QT_TRANSLATE_NOOP("TfUnStringsEditor", "Ok"), 0, 6, &TfUnStringsEditor::aOkExecute, nullptr},
    {&TfUnStringsEditor::aCancel, QT_TRANSLATE_NOOP("TfUnStringsEditor", "Cancel"), 0, 7, &TfUnStringsEditor::aCancelExecute, nullptr},
};

// The window's outer size including its frame, applied by showEvent on the first show; until then
// the constructor's resize uses it as the inner size.
constexpr QSize kOuterSize(696, 480);

}  // namespace

TfUnStringsEditor::TfUnStringsEditor(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("Strings"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowCloseButtonHint);
    resize(kOuterSize);
    CreateActions();
    CreateControls();
    CreateMenus();

    // Reading the clipboard can be a round trip to another program; the
    // paste update uses what it held when it last changed.
    QClipboard* clipboard = QGuiApplication::clipboard();
    connect(clipboard, &QClipboard::dataChanged, this, Guarded(this, &TfUnStringsEditor::ClipboardChanged));
    // Read once now, so FClipboardHasText is right before the first dataChanged arrives.
    ClipboardChanged(nullptr);

    // The enabled states are right before the first idle update.
    for (const ActionEntry& entry : kActions)
        if (entry.Update)
            (this->*entry.Update)(nullptr);
    // The edit box takes the focus, so typing goes there as soon as the dialog opens.
    RichEdit1->setFocus();
}

TfUnStringsEditor::~TfUnStringsEditor() = default;

void TfUnStringsEditor::CreateActions()
{
    for (const ActionEntry& entry : kActions) {
        auto* action = new TAction(this);
        // Stores the action in the member the row names, e.g. aOpen for the first row.
        this->*entry.Field = action;
        // The table keeps the caption untranslated (QT_TRANSLATE_NOOP), and it is translated here
        // in this class's context.
        action->setText(tr(entry.Caption));
        action->setToolTip(action->text());
        if (entry.ShortCut)
            action->setShortcut(QKeySequence(ShortCutToText(entry.ShortCut), QKeySequence::PortableText));
        if (entry.ImageIndex != kNoImage)
            action->setIcon(ThemeIcon(QString::fromLatin1(kImageList1[entry.ImageIndex])));
        // Icons show on the tool bar and the buttons but not in the menu bar's menus; PopupEntry
        // turns them back on for the context menu's own entries.
        action->setIconVisibleInMenu(false);
        if (entry.Execute)
            action->OnExecute = [this, handler = entry.Execute](TObject* sender) { (this->*handler)(sender); };
        if (entry.Update)
            action->OnUpdate = [this, handler = entry.Update](TObject* sender) { (this->*handler)(sender); };
        // Added to the dialog so that each action's shortcut works in its window, whichever menu
        // or bar shows the action.
        addAction(action);
    }
    // Redo has no execute handler in the table, so it is hidden and disabled in the Edit menu.
    aRedo->setVisible(false);
    aRedo->setEnabled(false);
}

void TfUnStringsEditor::CreateControls()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    ToolBar1 = new QToolBar(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setIconSize(QSize(16, 16));
    ToolBar1->setToolButtonStyle(Qt::ToolButtonIconOnly);
    ToolBar1->addAction(aOpen);
    ToolBar1->addAction(aSave);
    ToolBar1->addSeparator();
    ToolBar1->addAction(aPrint);
    ToolBar1->addAction(aPrintsetup);
    ToolBar1->addSeparator();
    ToolBar1->addAction(aCopy);
    ToolBar1->addAction(aPaste);
    ToolBar1->addSeparator();
    ToolBar1->addAction(aCut);
    ToolBar1->addSeparator();
    ToolBar1->addAction(aClear);
    layout->addWidget(ToolBar1);

    RichEdit1 = new TRichEditBox(this);
    RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
    // The box's built-in menu gives way to PopupMenu1, which CreateMenus opens from
    // customContextMenuRequested.
    RichEdit1->setContextMenuPolicy(Qt::CustomContextMenu);
    TabMovesFocus(RichEdit1);
    // No label names the box.
    RichEdit1->setAccessibleName(tr("Lines"));
    layout->addWidget(RichEdit1, 1);

    Panel2 = new QWidget(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    // The design's height at the default font; taller when the buttons
    // need more with a larger font.
    Panel2->setMinimumHeight(41);
    Panel2->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* bottom = new QHBoxLayout(Panel2);
    bottom->setContentsMargins(0, 0, 0, 0);
    bottom->addStretch(1);
    Panel3 = new QWidget(Panel2);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    // The button panel keeps a fixed width of at least 224 and is pushed to the right by the
    // stretch before it.
    Panel3->setMinimumWidth(224);
    Panel3->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    auto* buttons = new QHBoxLayout(Panel3);
    buttons->setContentsMargins(8, 6, 8, 6);
    // Each button copies its action's icon and caption, triggers the action on a click, and
    // follows the action's text, enabled and visible state on every change.
    const auto bindButton = [this, buttons](QPushButton*& button, TAction* action, const char* name) {
        button = new QPushButton(action->icon(), action->text(), Panel3);
        button->setObjectName(QString::fromLatin1(name));
        button->setEnabled(action->isEnabled());
        connect(button, &QPushButton::clicked, action, &QAction::trigger);
        connect(action, &QAction::changed, button, [button, action] {
            button->setText(action->text());
            button->setEnabled(action->isEnabled());
            button->setVisible(action->isVisible());
        });
        buttons->addWidget(button);
    };
    bindButton(BitBtn1, aOk, "BitBtn1");
    bindButton(BitBtn2, aCancel, "BitBtn2");
    // The OK kind of button answers Enter where the focus allows it.
    BitBtn1->setDefault(true);
    // Enter starts a new line in the edit box: Ctrl+Enter is OK there.
    CtrlEnterAccepts(this, BitBtn1);
    bottom->addWidget(Panel3);
    layout->addWidget(Panel2);
}

void TfUnStringsEditor::CreateMenus()
{
    MainMenu1 = new QMenuBar(this);
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    QMenu* file = MainMenu1->addMenu(tr("File"));
    file->addAction(aOpen);
    file->addAction(aSave);
    file->addSeparator();
    file->addAction(aPrint);
    file->addAction(aPrintsetup);
    file->addSeparator();
    file->addAction(aOk);
    file->addAction(aCancel);
    QMenu* edit = MainMenu1->addMenu(tr("Edit"));
    edit->addAction(aCut);
    edit->addAction(aCopy);
    edit->addAction(aPaste);
    edit->addAction(aClear);
    edit->addSeparator();
    edit->addAction(aSelectAll);
    edit->addSeparator();
    edit->addAction(aUndo);
    edit->addAction(aRedo);
    // As the layout's menu bar it sits above the tool bar, and the layout leaves room for it.
    layout()->setMenuBar(MainMenu1);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    // The context menu gets its own entries that mirror the actions instead of the actions
    // themselves; see PopupEntry.
    PopupMenu1->addAction(PopupEntry(aCut));
    PopupMenu1->addAction(PopupEntry(aCopy));
    PopupMenu1->addAction(PopupEntry(aPaste));
    PopupMenu1->addSeparator();
    PopupMenu1->addAction(PopupEntry(aSelectAll));
    PopupMenu1->addSeparator();
    PopupMenu1->addAction(PopupEntry(aUndo));
    connect(RichEdit1, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        // pos is in viewport coordinates, because a scroll area reports its context menu request
        // from its viewport.
        Guard([&] { PopupMenu1->popup(RichEdit1->viewport()->mapToGlobal(pos)); });
    });
}

QAction* TfUnStringsEditor::PopupEntry(TAction* action)
{
    auto* entry = new QAction(action->icon(), action->text(), PopupMenu1);
    // Shown beside the caption; the action's own shortcut does the work.
    entry->setShortcut(action->shortcut());
    // WidgetShortcut fires only while the menu itself has the focus, so the key is not bound a
    // second time next to the action's window-wide shortcut.
    entry->setShortcutContext(Qt::WidgetShortcut);
    entry->setIconVisibleInMenu(true);
    const auto sync = [entry, action] {
        entry->setText(action->text());
        entry->setEnabled(action->isEnabled());
        entry->setVisible(action->isVisible());
    };
    sync();
    connect(action, &QAction::changed, entry, sync);
    // Triggering the entry triggers the action, so the handler runs once, through the action's
    // OnExecute.
    connect(entry, &QAction::triggered, action, &QAction::trigger);
    return entry;
}

void TfUnStringsEditor::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    Guard([this] {
        // Placed on the first show only; later shows keep wherever the user moved or sized the
        // window.
        if (FPlaced)
            return;
        FPlaced = true;
        // The outer size counts the window frame, which the window system
        // may tell only a moment after the window is on the screen; the
        // window is centred on its screen.
        QRect outer(QPoint(), kOuterSize);
        // Without a screen the rectangle stays at the origin.
        if (const QScreen* screen = this->screen())
            outer.moveCenter(screen->availableGeometry().center());
        SetWindowBounds(this, outer);
    });
}

void TfUnStringsEditor::SetLines(const QStringList& lines) { RichEdit1->SetLines(lines); }

QStringList TfUnStringsEditor::Lines() const { return RichEdit1->Lines(); }

void TfUnStringsEditor::ClipboardChanged(TObject*)
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    // Text that is present but empty counts as none, so Paste stays disabled for it.
    FClipboardHasText = data && data->hasText() && !data->text().isEmpty();
}

void TfUnStringsEditor::aOpenExecute(TObject*)
{
    QFileDialog dialog(this);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // Cancelling, or accepting with nothing chosen, leaves the box unchanged.
    if (Application->ExecuteModal(&dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    RichEdit1->LoadFromFile(dialog.selectedFiles().constFirst());
}

void TfUnStringsEditor::aSaveExecute(TObject*)
{
    QFileDialog dialog(this);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The box is written as rich text, whatever the name says.
    dialog.setNameFilters({tr("Rich text (*.rtf)"), tr("All files (*)")});
    dialog.setDefaultSuffix(QStringLiteral("rtf"));
    if (Application->ExecuteModal(&dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    // A name typed without a suffix gets one, also where the dialog did not
    // add it.
    QString name = dialog.selectedFiles().constFirst();
    // E.g. notes becomes notes.rtf, while notes.txt keeps its name and still holds rich text.
    if (QFileInfo(name).suffix().isEmpty())
        name += QStringLiteral(".rtf");
    RichEdit1->SaveToFile(name);
}

TStringsPrinting& TfUnStringsEditor::Printing()
{
    // Loaded on the first print or page setup and kept for the dialog's life, so a page setup
    // carries over to later prints.
    if (!FPrinting)
        FPrinting = LoadStringsPrinting();
    return *FPrinting;
}

// Calling this loads the printing settings if they are not loaded yet.
QPrinter* TfUnStringsEditor::Printer() { return Printing().Printer(); }

void TfUnStringsEditor::aPrintExecute(TObject*)
{
    const std::unique_ptr<QDialog> dialog(Printing().NewPrintDialog(this));
    if (Application->ExecuteModal(dialog.get()) != QDialog::Accepted)
        return;
    // FPrinting is set here because Printing() ran above; Print returns an empty string on success
    // and otherwise the name it could not print to, which goes into the error.
    const QString failed = FPrinting->Print(RichEdit1->document(), QStringLiteral("StringsEditor"));
    if (!failed.isEmpty())
        throw EFCreateError(tr("Cannot print to \"%1\"").arg(failed));
}

void TfUnStringsEditor::aPrintsetupExecute(TObject*)
{
    const std::unique_ptr<QDialog> dialog(Printing().NewPageSetupDialog(this));
    Application->ExecuteModal(dialog.get());
}

// done ends the modal run with this result, so Ctrl+Enter, the OK button and File > Ok all end
// here.
void TfUnStringsEditor::aOkExecute(TObject*) { done(QDialog::Accepted); }

void TfUnStringsEditor::aCancelExecute(TObject*) { done(QDialog::Rejected); }

void TfUnStringsEditor::aUndoExecute(TObject*) { RichEdit1->undo(); }

void TfUnStringsEditor::aCopyExecute(TObject*) { RichEdit1->copy(); }

void TfUnStringsEditor::aPasteExecute(TObject*) { RichEdit1->paste(); }

void TfUnStringsEditor::aCutExecute(TObject*) { RichEdit1->cut(); }

// Clear removes only the selected text, which is why its update enables it only while there is a
// selection.
void TfUnStringsEditor::aClearExecute(TObject*) { RichEdit1->ClearSelection(); }

void TfUnStringsEditor::aSelectAllExecute(TObject*) { RichEdit1->selectAll(); }

void TfUnStringsEditor::aUndoUpdate(TObject*) { aUndo->setEnabled(RichEdit1->CanUndo()); }

void TfUnStringsEditor::aCopyUpdate(TObject*) { aCopy->setEnabled(RichEdit1->HasSelection()); }

// Uses the cached flag instead of asking the clipboard on every idle update.
void TfUnStringsEditor::aPasteUpdate(TObject*) { aPaste->setEnabled(FClipboardHasText); }

void TfUnStringsEditor::aCutUpdate(TObject*) { aCut->setEnabled(RichEdit1->HasSelection()); }

void TfUnStringsEditor::aClearUpdate(TObject*) { aClear->setEnabled(RichEdit1->HasSelection()); }
