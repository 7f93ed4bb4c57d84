// The actions of the property editors: the "..." button of an editor row
// opens the editor's dialog, which runs through the modal seam. The script
// plays with the dialog's own controls (typing into its fields, copy and
// paste in its text boxes, clicking its lists and boxes) and then presses
// OK or Cancel; a file dialog or a
// message box the dialog opens in turn is cancelled. Cancel must leave the
// row's value as it was. The menu editor is not modal: its window is opened
// from the Items row, its tool buttons and tree are used (with the copy and
// paste keys too), and it is closed.
#include "random/RandomInput.h"
#include "inspectorparts.h"

#include "designer/UnDesugner.h"
#include "editors/TunMenuEditor.h"
#include "editors/UnMenuEditor.h"
#include "inspector/UnInspectorWidgets.h"
#include "inspector/UnObjectInspector.h"
#include "inspector/UnPropertyDesc.h"
#include "random/ClipboardInput.h"
#include "random/InspectorInput.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeWidget>

namespace {

// Collects the descendants of type T (findChildren searches the whole tree) that would show when
// the dialog shows and that are enabled. isVisibleTo works before the dialog itself is on screen,
// and it skips a control on a hidden tab page, so a play step never picks a hidden or disabled
// control.
template <class T>
std::vector<T*> Visible(QWidget* dialog)
{
    std::vector<T*> result;
    for (T* w : dialog->findChildren<T*>())
        if (w->isVisibleTo(dialog) && w->isEnabled())
            result.push_back(w);
    return result;
}

// Compares captions with the '&' markers removed and the spaces trimmed, so "&OK" matches "OK". It
// returns the first match among the visible, enabled buttons, or nullptr when none has that
// caption; the callers then accept or reject the dialog directly.
QPushButton* ButtonNamed(QWidget* dialog, const QString& caption)
{
    for (QPushButton* b : Visible<QPushButton>(dialog))
        if (b->text().remove(u'&').trimmed() == caption)
            return b;
    return nullptr;
}

// Copy and paste in a text box of the dialog: its edits, the font dialog's
// Test box, the strings editor's text; a multi-line box half of the time.
void PlayWithClipboard(TRandomSession& s, QWidget* dialog)
{
    // Single-line boxes and multi-line boxes are gathered apart so that the choice below can weigh
    // the two kinds.
    std::vector<QWidget*> lines, multi;
    for (QWidget* w : Visible<QLineEdit>(dialog))
        lines.push_back(w);
    for (QWidget* w : Visible<QPlainTextEdit>(dialog))
        multi.push_back(w);
    for (QWidget* w : Visible<QTextEdit>(dialog))
        multi.push_back(w);
    // With no multi-line box the line edits are used. With no line edit the multi-line boxes are
    // used. With both, s.Chance(50) picks the line edits. With neither, boxes is the empty line
    // list and the step does nothing.
    const std::vector<QWidget*>& boxes = multi.empty() || (!lines.empty() && s.Chance(50)) ? lines : multi;
    if (boxes.empty())
        return;
    QWidget* box = s.Pick(boxes);
    s.Log(QStringLiteral("  copy and paste in a %1").arg(QString::fromLatin1(box->metaObject()->className())));
    ClipboardGestures(s, box);
}

// One thing a user does inside a dialog before closing it.
void PlayWith(TRandomSession& s, QWidget* dialog)
{
    // Cases 0 to 4, 6 and 7 each reach one kind of control; the default branch takes 5, typing
    // lines into a text box. A case whose controls the dialog lacks does nothing, so the step is
    // spent.
    switch (s.Below(8)) {
    case 7:
        PlayWithClipboard(s, dialog);
        break;
    case 6:
        // Another button of the dialog (Load, Save, Clear, ...); a dialog
        // it opens in turn is cancelled.
        if (const auto buttons = Visible<QPushButton>(dialog); !buttons.empty()) {
            QPushButton* b = s.Pick(buttons);
            const QString caption = b->text().remove(u'&').trimmed();
            // OK and Cancel are left to DialogScript, which closes the dialog only after all the
            // play steps, with the answer it drew.
            if (caption != QLatin1String("OK") && caption != QLatin1String("Cancel")) {
                s.Log(QStringLiteral("  click button \"%1\"").arg(caption));
                QTest::mouseClick(b, Qt::LeftButton);
            }
        }
        break;
    case 0:
        if (const auto edits = Visible<QLineEdit>(dialog); !edits.empty()) {
            QLineEdit* e = s.Pick(edits);
            const QString text = s.Pick(std::vector<QString>{QStringLiteral("12"), QStringLiteral("0"),
                                                             QStringLiteral("-5"), QStringLiteral("abc"),
                                                             QStringLiteral("99999999"), QString(),
                                                             QStringLiteral("#00ff80"), QStringLiteral("Sans")});
            s.Log(QStringLiteral("  type \"%1\" into %2").arg(text, e->objectName()));
            // Ctrl+A selects the box's current text so that the typed text replaces it rather than
            // joining it.
            e->setFocus();
            QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
            TypeText(e, text);
            // Tab moves the focus out of the box, which lets a dialog that checks a field on
            // leaving it react before OK or Cancel.
            if (s.Chance(50))
                QTest::keyClick(e, Qt::Key_Tab);
        }
        break;
    case 1:
        if (const auto spins = Visible<QAbstractSpinBox>(dialog); !spins.empty()) {
            QAbstractSpinBox* spin = s.Pick(spins);
            const int key = s.Pick(std::vector<int>{Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown});
            s.Log(QStringLiteral("  step %1").arg(spin->objectName()));
            // The same key is repeated a drawn number of times, so a spin box can be pushed past
            // its limits.
            for (int i = s.Between(1, 5); i > 0; --i)
                QTest::keyClick(spin, Qt::Key(key));
        }
        break;
    case 2:
        if (const auto boxes = Visible<QAbstractButton>(dialog); !boxes.empty()) {
            QAbstractButton* b = s.Pick(boxes);
            // Visible<QAbstractButton> also returns push and tool buttons; only a check box or a
            // radio button is clicked, and any other draw leaves this step empty. The click lands
            // 6 pixels from the left edge, where these controls draw their indicator.
            if (qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b)) {
                s.Log(QStringLiteral("  click %1 \"%2\"").arg(b->objectName(), b->text()));
                QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
            }
        }
        break;
    case 3:
        if (const auto views = Visible<QAbstractItemView>(dialog); !views.empty()) {
            QAbstractItemView* view = s.Pick(views);
            QAbstractItemModel* model = view->model();
            // A view with an empty model is skipped. scrollTo brings the row into view first, so
            // visualRect gives a point inside the viewport, which is the widget that receives the
            // mouse events of an item view.
            if (model && model->rowCount() > 0) {
                const QModelIndex index = model->index(s.Below(model->rowCount()), 0);
                s.Log(QStringLiteral("  click row %1 of %2").arg(index.row()).arg(view->objectName()));
                view->scrollTo(index);
                QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
            }
        }
        break;
    case 4:
        if (const auto combos = Visible<QComboBox>(dialog); !combos.empty()) {
            QComboBox* combo = s.Pick(combos);
            s.Log(QStringLiteral("  step through %1").arg(combo->objectName()));
            // One arrow key moves the current item by one. At the first or last item the arrow in
            // that direction leaves it unchanged.
            QTest::keyClick(combo, s.Chance(50) ? Qt::Key_Down : Qt::Key_Up);
        }
        break;
    default:
        // A QTextEdit is preferred when the dialog has one. The second line holds a backslash,
        // braces and a non-ASCII letter, the characters a text value must carry through unchanged.
        if (const auto texts = Visible<QTextEdit>(dialog); !texts.empty()) {
            QTextEdit* t = s.Pick(texts);
            s.Log(QStringLiteral("  type lines into %1").arg(t->objectName()));
            t->setFocus();
            TypeText(t, QStringLiteral("one"));
            QTest::keyClick(t, Qt::Key_Return);
            TypeText(t, QStringLiteral("two \\ { } \u00e9"));
        } else if (const auto plains = Visible<QPlainTextEdit>(dialog); !plains.empty()) {
            QPlainTextEdit* t = s.Pick(plains);
            s.Log(QStringLiteral("  type lines into %1").arg(t->objectName()));
            TypeText(t, QStringLiteral("one\ntwo"));
        }
    }
}

// The script of an editor's dialog: a few things done in it, then OK or
// Cancel. Dialogs it opens in turn (a file dialog, a message box) are
// cancelled. okAllowed false: always Cancel.
std::function<int(QWidget*)> DialogScript(TRandomSession& s, bool ok, std::shared_ptr<bool> cancelled,
                                         void (*play)(TRandomSession&, QWidget*) = PlayWith)
{
    // depth is shared by every call of the returned script. A modal dialog opened while a script
    // is running sees depth above zero and is rejected at once; this is how a file dialog or a
    // message box opened from the editor gets cancelled. A widget that is no QDialog is rejected
    // too.
    auto depth = std::make_shared<int>(0);
    // s is captured by reference, so the session must outlive every modal call the script answers.
    return [&s, ok, cancelled, depth, play](QWidget* widget) {
        auto* dialog = qobject_cast<QDialog*>(widget);
        if (!dialog || *depth > 0)
            return int(QDialog::Rejected);
        ++*depth;
        dialog->show();
        // -1 is neither Accepted nor Rejected. It marks the dialog as not yet closed, so the check
        // further down can tell that neither button took effect.
        dialog->setResult(-1);
        // alive turns null if a play step deletes the dialog, and every later use of the dialog is
        // guarded by it.
        QPointer<QDialog> alive(dialog);
        for (int i = s.Between(0, 4); i > 0 && alive && dialog->isVisible(); --i)
            play(s, dialog);
        if (alive && dialog->isVisible()) {
            // A random RGB colour gives a colour dialog a new value for OK to commit, or for
            // Cancel to throw away.
            if (auto* colors = qobject_cast<QColorDialog*>(dialog); colors && s.Chance(50))
                colors->setCurrentColor(QColor::fromRgb(s.Below(256), s.Below(256), s.Below(256)));
            QPushButton* button = ButtonNamed(dialog, ok ? QStringLiteral("OK") : QStringLiteral("Cancel"));
            s.Log(QStringLiteral("  press %1").arg(ok ? "OK" : "Cancel"));
            // Without a visible, enabled button of that caption, accept() or reject() stands in
            // for the click.
            if (button)
                QTest::mouseClick(button, Qt::LeftButton);
            else if (ok)
                dialog->accept();
            else
                dialog->reject();
        }
        --*depth;
        // A dialog that was deleted is reported as Rejected without being touched again.
        if (!alive)
            return int(QDialog::Rejected);
        // A dialog that refused OK (bad input) stays open: the user cancels.
        if (dialog->isVisible() || dialog->result() == -1) {
            s.Log(QStringLiteral("  still open: Cancel"));
            if (QPushButton* cancel = ButtonNamed(dialog, QStringLiteral("Cancel")))
                QTest::mouseClick(cancel, Qt::LeftButton);
            else
                dialog->reject();
        }
        // cancelled is set for every result but Accepted, including the -1 marker if both closing
        // attempts failed. The result returned is what the modal seam hands back as the dialog's
        // answer.
        dialog->hide();
        *cancelled = dialog->result() != QDialog::Accepted;
        return dialog->result();
    };
}

// Brings a row of typeName to the inspector: on the component shown, or on
// a component picked from the component list. Returns its index, or -1.
int FindEditorRow(TRandomSession& s, TfUnObjectInspector* oi, const QString& typeName)
{
    // Finds the first row of the shown component that has an editor and the wanted type name. It
    // returns -1 when no component is shown.
    const auto rowOf = [&]() {
        if (!oi->Component())
            return -1;
        for (size_t i = 0; i < oi->Rows().size(); ++i)
            if (oi->Rows()[i]->HasEditor && oi->Rows()[i]->TypeName == typeName)
                return int(i);
        return -1;
    };
    int row = rowOf();
    // At most four components are tried, and only while the component list has entries; the search
    // stops at the first row found. Tries after the first draw random entries, which may repeat.
    for (int tries = 0; row < 0 && tries < 4 && Parts(oi).cbParentObjects->count() > 0; ++tries) {
        // The form itself (entry 0) has most of them.
        const int entry = tries == 0 ? 0 : s.Below(Parts(oi).cbParentObjects->count());
        PickComponentEntry(s, oi, entry);
        row = rowOf();
    }
    return row;
}

void EditorDialog(TRandomSession& s, const std::vector<QString>& types, void (*play)(TRandomSession&, QWidget*))
{
    TfUnObjectInspector* oi = ActiveInspector(s);
    if (!oi)
        return;
    const QString type = s.Pick(types);
    const int row = FindEditorRow(s, oi, type);
    if (row < 0) {
        s.Log(QStringLiteral("editor: no %1 row to open").arg(type));
        return;
    }
    TUnPropertyDesc* desc = oi->Rows()[size_t(row)].get();
    // The icon editor is only ever cancelled.
    const bool ok = type != QLatin1String("TIcon") && s.Chance(60);
    const QString prop = desc->PropName;
    TComponent* component = oi->Component();
    s.Log(QStringLiteral("editor: \"...\" of %1 of %2, then %3").arg(RowText(desc), component->Name(), ok ? "OK" : "Cancel"));
    ClickPropertyRow(s, oi, row);
    // sbSelect is the "..." button. If the click did not show it, or the click moved the inspector
    // to another component, the action ends without opening a dialog or checking anything.
    if (!Parts(oi).sbSelect->isVisible() || oi->Component() != component)
        return;
    // The shown text is captured after the click and before the dialog opens; an empty string
    // stands for a property the inspector no longer finds.
    const QString before = oi->FindProp(prop) ? oi->DisplayText(oi->FindProp(prop)) : QString();
    // cancelled stays false when no dialog reaches the script, so the check below is skipped in
    // that case.
    auto cancelled = std::make_shared<bool>(false);
    s.SetModalScript(DialogScript(s, ok, cancelled, play));
    QTest::mouseClick(Parts(oi).sbSelect, Qt::LeftButton);
    s.Settle();
    // Only a Cancel is checked, and only while the same live component is still shown; a value
    // committed with OK is not compared.
    if (*cancelled && oi->Component() == component && TObject::IsLive(component)) {
        TUnPropertyDesc* after = oi->FindProp(prop);
        if (after && oi->DisplayText(after) != before)
            s.Violate(QStringLiteral("Cancel in the editor of %1 changed it from \"%2\" to \"%3\"")
                          .arg(prop, before, oi->DisplayText(after)));
    }
}

void MenuEditor(TRandomSession& s)
{
    TfUnObjectInspector* oi = ActiveInspector(s);
    if (!oi)
        return;
    int menuEntry = -1;
    // The first menu entry is always taken, and each later one replaces it on s.Chance(50), so any
    // menu on the form can be the one opened.
    for (int i = 0; i < Parts(oi).cbParentObjects->count(); ++i) {
        const QString entry = Parts(oi).cbParentObjects->itemText(i);
        if (entry.endsWith(QLatin1String(": TMainMenu")) || entry.endsWith(QLatin1String(": TPopupMenu")))
            if (menuEntry < 0 || s.Chance(50))
                menuEntry = i;
    }
    if (menuEntry < 0) {
        s.Log(QStringLiteral("menu editor: no menu on the form"));
        return;
    }
    s.Log(QStringLiteral("menu editor: open it on %1").arg(Parts(oi).cbParentObjects->itemText(menuEntry)));
    PickComponentEntry(s, oi, menuEntry);
    int row = -1;
    // The last TMenuItem row with an editor wins. The loop also stops if the inspector loses its
    // component.
    for (size_t i = 0; i < oi->Rows().size() && oi->Component(); ++i)
        if (oi->Rows()[i]->TypeName == QLatin1String("TMenuItem") && oi->Rows()[i]->HasEditor)
            row = int(i);
    if (row < 0)
        return;
    ClickPropertyRow(s, oi, row);
    if (!Parts(oi).sbSelect->isVisible())
        return;
    QTest::mouseClick(Parts(oi).sbSelect, Qt::LeftButton);
    s.Settle();
    TfDesigner* designer = s.Designer();
    // editor is null unless FMenuEditor is a TunMenuEditor. form turns null if the window is
    // deleted while the steps run.
    auto* editor = designer ? dynamic_cast<TunMenuEditor*>(designer->FMenuEditor) : nullptr;
    QPointer<TfUnMenuEditor> form(editor ? editor->FForm : nullptr);
    if (!form || !form->isVisible()) {
        s.Violate(QStringLiteral("the \"...\" button of Items did not open the menu editor"));
        return;
    }
    s.Activate(form);
    for (int i = s.Between(1, 8); i > 0 && form && form->isVisible(); --i) {
        // Draws 0 to 4 pick one of the five tool buttons listed below, in that order; 5 clicks a
        // tree node; 6 uses the clipboard keys.
        const int what = s.Below(7);
        if (what == 6) {
            // The keys go to the window's focus, the tree.
            s.Log(QStringLiteral("  copy and paste in the menu editor"));
            ClipboardGestures(s, form->focusWidget() ? form->focusWidget() : form->TreeView1);
            continue;
        }
        if (what == 5) {
            const int count = form->NodeCount();
            if (count > 0) {
                QTreeWidgetItem* node = form->NodeAt(s.Below(count));
                s.Log(QStringLiteral("  click node \"%1\"").arg(node->text(0)));
                form->TreeView1->scrollToItem(node);
                QTest::mouseClick(form->TreeView1->viewport(), Qt::LeftButton, {},
                                  form->TreeView1->visualItemRect(node).center());
            }
            continue;
        }
        QToolButton* button = std::vector<QToolButton*>{form->ToolButton1, form->ToolButton2, form->ToolButton3,
                                                        form->ToolButton5, form->ToolButton6}[size_t(what)];
        // A disabled button is still clicked, as a user might; the log marks it, and Qt ignores a
        // click on a disabled button.
        s.Log(QStringLiteral("  %1%2").arg(button->text(), button->isEnabled() ? QString() : QStringLiteral(" (disabled)")));
        QTest::mouseClick(button, Qt::LeftButton);
        s.Settle();
    }
    // The Bitmap of an item the tree handed to the inspector.
    auto* item = dynamic_cast<TMenuItem*>(oi->Component());
    // The inspector shows a TMenuItem only after the tree has handed it an item, so the Bitmap row
    // exists only in that case.
    if (form && form->isVisible() && item && s.Chance(50)) {
        int bitmapRow = -1;
        for (size_t i = 0; i < oi->Rows().size(); ++i)
            if (oi->Rows()[i]->TypeName == QLatin1String("TBitmap") && oi->Rows()[i]->HasEditor)
                bitmapRow = int(i);
        if (bitmapRow >= 0) {
            const bool ok = s.Chance(60);
            s.Log(QStringLiteral("  \"...\" of Bitmap of %1, then %2").arg(item->Name(), ok ? "OK" : "Cancel"));
            // The menu editor window was active, so the inspector is activated again before its
            // row is clicked.
            s.Activate(oi);
            ClickPropertyRow(s, oi, bitmapRow);
            if (Parts(oi).sbSelect->isVisible()) {
                // The cancel flag is thrown away: the Bitmap dialog is exercised here, but its
                // value is not checked.
                s.SetModalScript(DialogScript(s, ok, std::make_shared<bool>(false)));
                QTest::mouseClick(Parts(oi).sbSelect, Qt::LeftButton);
                s.Settle();
            }
        }
    }
    if (form && form->isVisible()) {
        s.Log(QStringLiteral("  close the menu editor"));
        form->close();
    }
}

}  // namespace

void AddEditorActions(TRandomActionTable& table)
{
    // Each entry gives the action's name, a number, its known fault and the function that runs it.
    // This list is the only one that reaches TCursor, TBitmap and TIcon dialogs.
    table.push_back({QStringLiteral("editor dialog"), 6, TKnownFault::None, [](TRandomSession& s) {
                         EditorDialog(s,
                                      {QStringLiteral("TColor"), QStringLiteral("TCursor"), QStringLiteral("TFont"),
                                       QStringLiteral("TSizeConstraints"), QStringLiteral("TControlScrollBar"),
                                       QStringLiteral("TStrings"), QStringLiteral("TBitmap"), QStringLiteral("TIcon")},
                                      PlayWith);
                     }});
    // The dialogs with text boxes, played with through the clipboard only.
    table.push_back({QStringLiteral("editor dialog clipboard"), 3, TKnownFault::None, [](TRandomSession& s) {
                         EditorDialog(s,
                                      {QStringLiteral("TFont"), QStringLiteral("TStrings"), QStringLiteral("TColor"),
                                       QStringLiteral("TSizeConstraints"), QStringLiteral("TControlScrollBar")},
                                      PlayWithClipboard);
                     }});
    table.push_back({QStringLiteral("menu editor"), 3, TKnownFault::None, MenuEditor});
}
