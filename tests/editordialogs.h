// What the tests of the editors' dialogs share: a dialog of one class run
// by a script in place of the modal loop, its OK and Cancel buttons, and
// input as a user gives it.
#pragma once

#include "testutil.h"

#include "inspector/UnPropertyDesc.h"
#include "platform/colorbox.h"
#include "platform/typinfo.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QPointer>
#include <QTest>

#include <functional>

// Runs a script on dialog D in place of the modal loop; the script ends by
// pressing a button, whose result the dialog returns.
template <class D>
class Scripted {
public:
    explicit Scripted(std::function<void(D*)> script)
    {
        FOld = Application->ModalRunner;
        Application->ModalRunner = [this, script](QWidget* widget) {
            auto* dialog = dynamic_cast<D*>(widget);
            if (!dialog) {
                ADD_FAILURE() << "another dialog";
                return 0;
            }
            ++Runs;
            Dialog = dialog;
            dialog->show();
            dialog->setResult(-1);
            script(dialog);
            return dialog->result();
        };
    }
    ~Scripted() { Application->ModalRunner = FOld; }
    Scripted(const Scripted&) = delete;
    Scripted& operator=(const Scripted&) = delete;
    int Runs = 0;
    QPointer<D> Dialog;

private:
    std::function<int(QWidget*)> FOld;
};

template <class D>
void ClickOk(D* d)
{
    QTest::mouseClick(d->BitBtn1, Qt::LeftButton);
}

template <class D>
void ClickCancel(D* d)
{
    QTest::mouseClick(d->BitBtn2, Qt::LeftButton);
}

// Replaces a box's text as a user does: select all, then type.
inline void TypeInto(QWidget* box, const QString& text)
{
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
}

// Picks a colour in the box as the user does.
inline void Choose(TColorBox* box, TColor color)
{
    for (int i = 0; i < box->count(); ++i)
        if (box->Colors(i) == color) {
            box->setCurrentIndex(i);
            return;
        }
    ADD_FAILURE() << "colour not listed";
}

// Fills desc as the inspector fills a class-typed row with an editor whose
// value is object's address, and returns it.
inline TUnPropertyDesc* ClassRow(TUnPropertyDesc& desc, const QString& prop, const QString& type, TObject* object)
{
    desc.PropName = prop;
    desc.TypeName = type;
    desc.Kind = tkClass;
    desc.Value = ObjectToText(object);
    desc.HasEditor = true;
    return &desc;
}

// The controls a user reaches: whatever takes the focus by Tab or a click,
// and every button, also those of a tool bar that take no focus. The parts
// of a compound control (the line of a drop-down) are the control's.
inline QList<QWidget*> Controls(QWidget* window)
{
    QList<QWidget*> controls;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(window) || w->window() != window)
            continue;
        QWidget* parent = w->parentWidget();
        if (qobject_cast<QComboBox*>(parent) || qobject_cast<QAbstractSpinBox*>(parent))
            continue;
        if (qobject_cast<QAbstractScrollArea*>(parent) || (parent && qobject_cast<QAbstractScrollArea*>(parent->parentWidget())))
            continue;  // viewports and scroll bars
        if (qobject_cast<QAbstractButton*>(w) || (w->focusPolicy() & Qt::TabFocus))
            controls << w;
    }
    return controls;
}

inline void ExpectEveryControlNamed(QWidget* window)
{
    const QList<QWidget*> controls = Controls(window);
    EXPECT_FALSE(controls.isEmpty());
    for (QWidget* w : controls) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
        ASSERT_NE(face, nullptr) << w->metaObject()->className() << ' ' << w->objectName().toStdString();
        EXPECT_FALSE(face->text(QAccessible::Name).trimmed().isEmpty()) << w->metaObject()->className() << ' ' << w->objectName().toStdString();
    }
}

