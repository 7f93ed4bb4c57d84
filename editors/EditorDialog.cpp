#include "editors/EditorDialog.h"

#include "platform/controls.h"
#include "platform/icons.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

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

QPushButton* TEditorDialog::MakeOkButton(const QRect& bounds)
{
    auto* button = new QPushButton(ThemeIcon(QStringLiteral("dialog-ok")), QStringLiteral("OK"), this);
    button->setGeometry(bounds);
    button->setDefault(true);
    connect(button, &QPushButton::clicked, this, &QDialog::accept);
    return button;
}

QPushButton* TEditorDialog::MakeCancelButton(const QRect& bounds)
{
    auto* button = new QPushButton(ThemeIcon(QStringLiteral("dialog-cancel")), QStringLiteral("Cancel"), this);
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
