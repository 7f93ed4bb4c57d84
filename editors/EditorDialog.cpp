/*
 * Builds the parts the editor dialogs share on plain Qt calls. TEditorDialog sets fixed-border
 * flags and hands its sizing to a TDesignSizeKeeper, an event filter that refits the dialog on
 * font, style, layout, language and show events. showEvent centres the dialog. The button makers
 * wire OK to accept and Cancel to reject, and give OK the Ctrl+Enter shortcuts.
 */
#include "editors/EditorDialog.h"

#include "platform/controls.h"
#include "platform/icons.h"

#include <QComboBox>
#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStyle>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

// Sets the dialog's fixed size to the design size or to what the layout
// asks, whichever is larger, each time something that can change the
// layout's needs happens.
class TDesignSizeKeeper : public QObject {
public:
    // Parented to the dialog, the keeper is deleted with it, so KeepDesignSize keeps no pointer to
    // what it creates.
    TDesignSizeKeeper(QDialog* dialog, QSize designSize) : QObject(dialog), FDialog(dialog), FDesignSize(designSize)
    {
        dialog->installEventFilter(this);
        Fit();
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == FDialog) {
            switch (event->type()) {
            case QEvent::FontChange:
            case QEvent::StyleChange:
            case QEvent::LayoutRequest:
            case QEvent::LanguageChange:
            case QEvent::Show:
                Fit();
                break;
            default:
                break;
            }
        }
        // The event is never swallowed: the dialog still handles it after the fit.
        return QObject::eventFilter(watched, event);
    }

private:
    void Fit()
    {
        QSize size = FDesignSize;
        if (QLayout* layout = FDialog->layout()) {
            // activate makes the layout recompute now, so totalSizeHint reflects the current font
            // and widgets; a 300x200 design whose layout asks 340x180 becomes 340x200.
            layout->activate();
            size = size.expandedTo(layout->totalSizeHint());
        }
        // Only a changed size is set, so repeated events on an already fitted dialog change
        // nothing.
        if (FDialog->minimumSize() != size || FDialog->maximumSize() != size)
            FDialog->setFixedSize(size);
    }

    QDialog* FDialog;
    QSize FDesignSize;
};

}  // namespace

void KeepDesignSize(QDialog* dialog, QSize designSize) { new TDesignSizeKeeper(dialog, designSize); }

void CentreOnScreen(QWidget* window)
{
    Guard([window] {
        const QScreen* screen = window->screen();
        // Falls back to the primary screen when the window has none yet; with no screen at all the
        // window stays where it is.
        if (!screen)
            screen = QGuiApplication::primaryScreen();
        if (screen)
            window->move(screen->availableGeometry().center() - QPoint(window->width() / 2, window->height() / 2));
    });
}

TEditorDialog::TEditorDialog(const QString& caption, int clientWidth, int clientHeight, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(caption);
    // A fixed dialog border: no resizing, no minimise or maximise.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setSizeGripEnabled(false);
    KeepDesignSize(this, QSize(clientWidth, clientHeight));
}

void TEditorDialog::showEvent(QShowEvent* event)
{
    // The keeper's filter sees the Show event before this handler, so the size is already fitted
    // when the window is centred.
    CentreOnScreen(this);
    QDialog::showEvent(event);
}

QPushButton* TEditorDialog::MakeOkButton()
{
    auto* button = new QPushButton(ThemeIcon(QStringLiteral("dialog-ok")), tr("OK"), this);
    button->setObjectName(QStringLiteral("BitBtn1"));
    button->setDefault(true);
    connect(button, &QPushButton::clicked, this, &QDialog::accept);
    CtrlEnterAccepts(this, button);
    return button;
}

QPushButton* TEditorDialog::MakeCancelButton()
{
    auto* button = new QPushButton(ThemeIcon(QStringLiteral("dialog-cancel")), tr("Cancel"), this);
    button->setObjectName(QStringLiteral("BitBtn2"));
    connect(button, &QPushButton::clicked, this, &QDialog::reject);
    return button;
}

QLayout* TEditorDialog::MakeButtonColumn(QPushButton*& ok, QPushButton*& cancel)
{
    ok = MakeOkButton();
    cancel = MakeCancelButton();
    auto* column = new QVBoxLayout;
    column->setSpacing(8);
    column->addWidget(ok);
    column->addWidget(cancel);
    column->addStretch(1);
    return column;
}

QLabel* TEditorDialog::MakeLabel(const QString& caption, QWidget* control, Qt::Alignment alignment)
{
    auto* label = new QLabel(caption, this);
    // AlignVCenter is always added, so the label centres on its row's height whatever horizontal
    // alignment is passed.
    label->setAlignment(alignment | Qt::AlignVCenter);
    // The buddy: the label's mnemonic focuses the control, and assistive
    // technology reads the label as the control's name.
    label->setBuddy(control);
    return label;
}

void ReplaceItems(QComboBox* box, const QStringList& items)
{
    const QString text = box->currentText();
    // Blocked signals keep clearing and refilling from reaching the box's listeners; the
    // remembered text is put back by hand.
    const QSignalBlocker blocker(box);
    box->clear();
    box->addItems(items);
    // Without this, adding items to the emptied box would select the first one.
    box->setCurrentIndex(-1);
    if (box->isEditable())
        box->setEditText(text);
}

namespace {

template <class Box>
void TabLeaves(Box* box)
{
    // Tab now moves focus; the widget-context shortcut below keeps a way to type a tab, and only
    // in an editable box.
    box->setTabChangesFocus(true);
    auto* tab = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Tab), box);
    tab->setContext(Qt::WidgetShortcut);
    QObject::connect(tab, &QShortcut::activated, box, [box] {
        if (!box->isReadOnly())
            box->insertPlainText(QStringLiteral("\t"));
    });
}

}  // namespace

void TabMovesFocus(QPlainTextEdit* box) { TabLeaves(box); }

void TabMovesFocus(QTextEdit* box) { TabLeaves(box); }

void CtrlEnterAccepts(QDialog* dialog, QAbstractButton* ok)
{
    // Return on the main keyboard and Enter on the keypad alike.
    const QKeySequence keys[] = {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter),
                                 QKeySequence(QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, Qt::Key_Enter))};
    for (const QKeySequence& key : keys) {
        auto* shortcut = new QShortcut(key, dialog);
        // Window context lets the shortcut fire from any child of the dialog; a disabled or hidden
        // OK is not clicked.
        shortcut->setContext(Qt::WindowShortcut);
        QObject::connect(shortcut, &QShortcut::activated, ok, [ok] {
            if (ok->isEnabled() && ok->isVisible())
                ok->click();
        });
    }
}
