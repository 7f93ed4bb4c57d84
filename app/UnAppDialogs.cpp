/*
 * Builds the program's small windows and the data they show. KeyboardShortcuts walks the menu
 * bar's top-level menus and collects each entry that has keys, then appends fixed lines for the
 * design surface, the palette and the preview. TfKeyboardShortcuts shows such a list in a
 * two-column tree. TfFindComponent offers the given names in an editable combo box and hands back
 * the trimmed text. PreviewDesign writes the designer out as design text, reads it back into a new
 * form and hands that form to the caller, who owns it.
 */
#include "app/UnAppDialogs.h"

#include "designer/UnDesignFile.h"
#include "designer/UnDesignReader.h"
#include "designer/UnDesugner.h"
#include "platform/forms.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QTreeWidget>
#include <QVBoxLayout>

#ifndef FD_VERSION
// Used only when the build does not define FD_VERSION, so ProgramVersion still returns a string.
#define FD_VERSION "0.0.0"
#endif

QString ProgramVersion() { return QStringLiteral(FD_VERSION); }

// ---------------------------------------------------------------- keyboard shortcuts

std::vector<TShortcutLine> KeyboardShortcuts(QMenuBar* bar)
{
    std::vector<TShortcutLine> lines;
    // Joins the menu's name and the entry's text into one "What" line.
    const QString arrow = QStringLiteral(" \u25B8 ");
    if (bar)
        for (QAction* top : bar->actions()) {
            // Top-level actions without a submenu have no entries to list and are skipped.
            if (!top->menu())
                continue;
            // Mnemonic markers are stripped from a copy, so "&File" is listed as "File" and the
            // action's own text is left as it is.
            const QString menu = QString(top->text()).remove(u'&');
            for (QAction* a : top->menu()->actions()) {
                // Separators and entries without any key sequence are left out of the list.
                if (a->isSeparator() || a->shortcuts().isEmpty())
                    continue;
                QStringList keys;
                // An action may carry several sequences; all of them are shown in the platform's
                // native notation and are joined with ", " below.
                for (const QKeySequence& k : a->shortcuts())
                    keys << k.toString(QKeySequence::NativeText);
                // The undo entries carry the step's name; the list names
                // the command.
                QString what = QString(a->text()).remove(u'&');
                if (a->objectName() == QLatin1String("aUndo"))
                    what = QCoreApplication::translate("TfUnProjectManager", "Undo");
                else if (a->objectName() == QLatin1String("aRedo"))
                    what = QCoreApplication::translate("TfUnProjectManager", "Redo");
                lines.push_back({menu + arrow + what, keys.join(QStringLiteral(", "))});
            }
        }
    // Uses the dialog's translation context, so these fixed lines are translated like the dialog
    // itself.
    const auto tr = [](const char* text) { return TfKeyboardShortcuts::tr(text); };
    // These keys are handled by widgets, not by menu actions, so they cannot be read from the bar;
    // they are listed by hand after the menu lines.
    lines.push_back({tr("Design surface: move the selection by a pixel"), tr("Arrow keys")});
    lines.push_back({tr("Design surface: select the container of the selection"), tr("Esc")});
    lines.push_back({tr("Design surface: place the armed class"), tr("Enter")});
    lines.push_back({tr("Palette: move between the buttons"), tr("Arrow keys")});
    lines.push_back({tr("Palette: arm the class of the button"), tr("Enter, Space")});
    lines.push_back({tr("Preview: close"), tr("Esc")});
    return lines;
}

TfKeyboardShortcuts::TfKeyboardShortcuts(QWidget* parent, const std::vector<TShortcutLine>& lines) : QDialog(parent)
{
    setObjectName(QStringLiteral("fKeyboardShortcuts"));
    setWindowTitle(tr("Keyboard shortcuts"));
    auto* layout = new QVBoxLayout(this);
    tvKeys = new QTreeWidget(this);
    tvKeys->setObjectName(QStringLiteral("tvKeys"));
    // A flat list: every line is a top-level item, so no expand decoration is needed.
    tvKeys->setRootIsDecorated(false);
    tvKeys->setHeaderLabels({tr("Command"), tr("Keys")});
    tvKeys->setAccessibleName(tr("Keyboard shortcuts"));
    for (const TShortcutLine& line : lines)
        new QTreeWidgetItem(tvKeys, {line.What, line.Keys});
    // The Command column fits its widest text.
    tvKeys->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    layout->addWidget(tvKeys);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // The only button is Close, which reports as rejected, so reject closes the dialog.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(560, 420);
}

// ---------------------------------------------------------------- find component

TfFindComponent::TfFindComponent(QWidget* parent, const QStringList& names) : QDialog(parent)
{
    setObjectName(QStringLiteral("fFindComponent"));
    setWindowTitle(tr("Find component"));
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(tr("&Name of the component:"), this);
    cbName = new QComboBox(this);
    cbName->setObjectName(QStringLiteral("cbName"));
    cbName->setEditable(true);
    // NoInsert keeps typed text out of the item list; the text can still be read through Name.
    cbName->setInsertPolicy(QComboBox::NoInsert);
    cbName->addItems(names);
    // No name is preselected, so the edit starts empty instead of showing the first component.
    cbName->setCurrentIndex(-1);
    cbName->setAccessibleName(tr("Name of the component"));
    // The buddy makes the label's &N mnemonic move the focus to the combo box.
    label->setBuddy(cbName);
    layout->addWidget(label);
    layout->addWidget(cbName);
    Buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(Buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(Buttons);
    cbName->setFocus();
}

// Whitespace around the typed or chosen name is dropped; an empty result means no name was given.
QString TfFindComponent::Name() const { return cbName->currentText().trimmed(); }

// ---------------------------------------------------------------- preview

std::unique_ptr<TForm> PreviewDesign(TfDesigner* designer, const TDesignReadOptions& options)
{
    // The reader names its source in messages; here that is "the design" rather than a file path.
    TDesignReader reader(QCoreApplication::translate("TfUnProjectManager", "the design"), options);
    // The design is written out and read back, as a save and an open would do, so the preview
    // shows what a file would hold.
    reader.ReadDesign(DesignFile::DesignToText(designer));
    // Owned by nothing that designs: the form and what it holds run.
    std::unique_ptr<TForm> form(Create<TForm>(nullptr));
    if (TWinControl* container = reader.Container()) {
        // The children are collected first, because moving or deleting one while looping would
        // change ControlCount and shift the indices.
        std::vector<TControl*> controls;
        for (int i = 0; i < container->ControlCount(); ++i)
            controls.push_back(container->Controls(i));
        for (TControl* control : controls) {
            // The panel of a non-visual component is the surface's stand-in:
            // a running form shows the component itself (its menu), not it.
            if (dynamic_cast<TUnSubComponent*>(control))
                delete control;
            else
                control->SetParent(form.get());
        }
        // Called only after every child of the container was moved to the form or deleted.
        reader.ReleaseContainer();
    }
    reader.AdoptInto(form.get());
    // The reader builds in design state; the preview runs.
    form->SetDesigning(false);
    reader.ApplyFormTo(form.get(), true);
    QWidget* window = form->Widget();
    window->setObjectName(QStringLiteral("fPreview"));
    // Told apart from the designer it would otherwise cover exactly: its
    // title says what it is, and it stands a little off.
    window->window()->setWindowTitle(
        QCoreApplication::translate("TfUnProjectManager", "%1 - Preview").arg(form->Caption()));
    // Moves the preview 32 pixels right and down and keeps its size; for example, a form at (100,
    // 80) opens at (132, 112).
    form->SetBounds(form->Left() + 32, form->Top() + 32, form->Width(), form->Height());
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), window);
    // With WindowShortcut, Escape fires anywhere in the preview window, not only on the widget
    // that has the focus.
    escape->setContext(Qt::WindowShortcut);
    // A raw pointer is captured because the unique_ptr is moved out on return; the shortcut is a
    // child of the window, so it cannot outlive it.
    TForm* raw = form.get();
    // The close runs inside Guard, as the other signal handlers in these files do.
    QObject::connect(escape, &QShortcut::activated, window, [raw] { Guard([raw] { raw->Close(); }); });
    return form;
}
