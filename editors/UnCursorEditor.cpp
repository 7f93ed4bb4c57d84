/*
 * Builds a fixed-size dialog with a cursor list on the left and a test panel on the right, then
 * keeps the panel in step with the two inputs. Choosing an identifier sets the panel's mouse
 * cursor, and a colour chosen in the colour box becomes its background. FPanelColor holds that
 * colour: SetPanelColor stores it and repaints the panel. When the dialog is shown, the colour box
 * is set from FPanelColor, so a colour set before showing appears selected.
 */
#include "editors/UnCursorEditor.h"

#include "editors/EditorDialog.h"

#include "platform/colorbox.h"
#include "platform/controls.h"
#include "platform/icons.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

TfUnCursorEditor::TfUnCursorEditor(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("The are cursors"));
    // A fixed dialog border: no resizing, no minimise or maximise buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);

    Label1 = new QLabel(tr("Cursors :"), this);
    ComboBox1 = new QComboBox(this);
    ComboBox1->setEditable(false);
    ComboBox1->setMaxVisibleItems(16);
    // With this style a popup list is used, which keeps the drop-down to 16 visible rows on styles
    // that would otherwise ignore setMaxVisibleItems.
    ComboBox1->setStyleSheet(QStringLiteral("QComboBox { combobox-popup: 0; }"));
    Label1->setBuddy(ComboBox1);
    Label2 = new QLabel(tr("Color of the panel for test :"), this);
    ColorBox1 = new TColorBox(this);
    Label2->setBuddy(ColorBox1);

    Panel1 = new QLabel(tr("Test panel"), this);
    Panel1->setAlignment(Qt::AlignCenter);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel1->setAutoFillBackground(true);
    // Sets both the stored colour and the panel palette, so the panel starts painted even before
    // any colour is chosen.
    SetPanelColor(clBtnFace);

    BitBtn1 = new QPushButton(ThemeIcon(QStringLiteral("dialog-ok")),
                              tr("OK"), this);
    BitBtn1->setDefault(true);
    BitBtn2 = new QPushButton(ThemeIcon(QStringLiteral("dialog-cancel")),
                              tr("Cancel"), this);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(8, 8, 8, 8);
    grid->setHorizontalSpacing(8);
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(ComboBox1, 1, 0);
    grid->addItem(new QSpacerItem(0, 8, QSizePolicy::Minimum, QSizePolicy::Fixed), 2, 0);
    grid->addWidget(Label2, 3, 0);
    grid->addWidget(ColorBox1, 4, 0);
    grid->setRowStretch(5, 1);
    // The panel spans rows 0 to 5 beside every left-hand control, and the stretch on row 5 keeps
    // those controls packed at the top.
    grid->addWidget(Panel1, 0, 1, 6, 1);
    grid->setColumnMinimumWidth(0, 200);
    grid->setColumnStretch(1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    grid->addLayout(buttons, 6, 0, 1, 2);

    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    CtrlEnterAccepts(this, BitBtn1);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
    // activated fires only on a user choice, not when code changes the index, so filling the list
    // sets no cursor.
    connect(ComboBox1, &QComboBox::activated, this, Guarded(this, &TfUnCursorEditor::ComboBox1Change));
    connect(ColorBox1, &TColorBox::Changed, this, Guarded(this, &TfUnCursorEditor::ColorBox1Change));

    KeepDesignSize(this, QSize(456, 272));
    CentreOnScreen(this);
}

void TfUnCursorEditor::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Runs after the base show so the colour box matches a colour set through SetPanelColor before
    // the dialog opened.
    Guard([this] { FormShow(nullptr); });
}

void TfUnCursorEditor::FormShow(TObject*) { ColorBox1->SetSelected(FPanelColor); }

void TfUnCursorEditor::ColorBox1Change(TObject*) { SetPanelColor(ColorBox1->Selected()); }

void TfUnCursorEditor::ComboBox1Change(TObject*)
{
    int cursor = 0;
    // Text that IdentToCursor does not recognise leaves the panel's current cursor unchanged.
    if (IdentToCursor(ComboBox1->currentText(), cursor))
        SetPanelCursor(TCursor(cursor));
}

void TfUnCursorEditor::SetPanelColor(TColor color)
{
    FPanelColor = color;
    QPalette palette = Panel1->palette();
    const QColor background = ColorToQColor(color);
    palette.setColor(QPalette::Window, background);
    // The caption stays readable on a dark colour.
    palette.setColor(QPalette::WindowText, background.lightness() < 110 && background.alpha() > 0 ? Qt::white : Qt::black);
    Panel1->setPalette(palette);
}

void TfUnCursorEditor::SetPanelCursor(TCursor cursor) { Panel1->setCursor(CursorToQCursor(cursor)); }
