#include "editors/EditorDialog.h"

#include "platform/controls.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStyle>
#include <QTextEdit>

TEditorDialog::TEditorDialog(const QString& caption, int clientWidth, int clientHeight) : QDialog(nullptr)
{
    setWindowTitle(caption);
    // A fixed dialog border: no resizing, no minimise or maximise.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(clientWidth, clientHeight);
}

void TEditorDialog::showEvent(QShowEvent* event)
{
    Guard([this] {
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            const QRect area = screen->availableGeometry();
            move(area.center() - QPoint(width() / 2, height() / 2));
        }
    });
    QDialog::showEvent(event);
}

static QIcon ButtonIcon(const char* themeName, QStyle::StandardPixmap fallback, const QWidget* widget)
{
    return QIcon::fromTheme(QLatin1String(themeName), widget->style()->standardIcon(fallback, nullptr, widget));
}

QPushButton* TEditorDialog::MakeOkButton(const QRect& bounds)
{
    auto* button = new QPushButton(ButtonIcon("dialog-ok", QStyle::SP_DialogOkButton, this), QStringLiteral("OK"), this);
    button->setGeometry(bounds);
    button->setDefault(true);
    connect(button, &QPushButton::clicked, this, &QDialog::accept);
    CtrlEnterAccepts(this, button);
    return button;
}

QPushButton* TEditorDialog::MakeCancelButton(const QRect& bounds)
{
    auto* button = new QPushButton(ButtonIcon("dialog-cancel", QStyle::SP_DialogCancelButton, this), QStringLiteral("Cancel"), this);
    button->setGeometry(bounds);
    connect(button, &QPushButton::clicked, this, &QDialog::reject);
    return button;
}

QLabel* TEditorDialog::MakeLabel(const QString& caption, const QRect& bounds, Qt::Alignment alignment)
{
    auto* label = new QLabel(caption, this);
    label->setGeometry(bounds);
    label->setAlignment(alignment | Qt::AlignVCenter);
    return label;
}

void ReplaceItems(QComboBox* box, const QStringList& items)
{
    const QString text = box->currentText();
    const QSignalBlocker blocker(box);
    box->clear();
    box->addItems(items);
    box->setCurrentIndex(-1);
    if (box->isEditable())
        box->setEditText(text);
}

namespace {

template <class Box>
void TabLeaves(Box* box)
{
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
        shortcut->setContext(Qt::WindowShortcut);
        QObject::connect(shortcut, &QShortcut::activated, ok, [ok] {
            if (ok->isEnabled() && ok->isVisible())
                ok->click();
        });
    }
}
