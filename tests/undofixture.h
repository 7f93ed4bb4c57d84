// The fixture of the undo tests: the real windows with a design, and the
// history, the inspector and the design text to compare.
#pragma once

#include "designfixture.h"

#include "designer/UnDesignHistory.h"
#include "editors/TunMenuEditor.h"
#include "editors/UnFontEditor.h"
#include "editors/UnMenuEditor.h"
#include "inspector/UnInspectorWidgets.h"
#include "inspector/UnPropertyDesc.h"
#include "platform/registry.h"
#include "platform/scrollbars.h"
#include "scriptedmodals.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QLineEdit>
#include <QMouseEvent>
#include <QMenuBar>
#include <QScrollArea>
#include <QToolBar>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <set>


class UndoTest : public DesignFileTest {
public:
    using DesignFileTest::designer;
    using DesignFileTest::document;
    using DesignFileTest::Place;
    using DesignFileTest::pm;
    using DesignFileTest::Arm;
    using DesignFileTest::Click;
    using DesignFileTest::Surface;

    TDesignHistory* History() const { return designer->FHistory.get(); }
    TfUnObjectInspector* Inspector() const { return fUnObjectInspector; }
    QByteArray Text() const { return DesignFile::DesignToText(designer); }

    void ActivateWindow(QWidget* w)
    {
        w->activateWindow();
        QApplication::setActiveWindow(w);
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    }
    void ActivateSurface() { Activate(); }

    void Drag(QPoint from, QPoint to)
    {
        QTest::mousePress(Surface(), Qt::LeftButton, {}, from);
        QTest::mouseMove(Surface(), (from + to) / 2);
        QTest::mouseMove(Surface(), to);
        QTest::mouseRelease(Surface(), Qt::LeftButton, {}, to);
    }
    // Selects a control with a click on the surface.
    void Select(TControl* control)
    {
        ActivateSurface();
        const QPoint at = control->Parent()->ClientWidget()->mapTo(Surface(), QPoint(control->Left() + 3, control->Top() + 3));
        Click(at.x(), at.y());
        ASSERT_EQ(designer->FHandles->GetChild(0), control);
    }

    // Drags the grab square at the stretch handle's bottom right corner by
    // the distance.
    void DragBottomRightSquare(QPoint by)
    {
        TStretchHandle* h = designer->FHandles;
        DragSquare(QPoint(h->Width() - 3, h->Height() - 3), gzBottomRight, by);
    }
    // Drags the grab square of the zone at a point of the stretch handle by
    // the distance.
    void DragSquare(QPoint onHandle, TGrabZone zone, QPoint by)
    {
        TStretchHandle* h = designer->FHandles;
        const QPoint square(h->Left() + onHandle.x(), h->Top() + onHandle.y());
        // The zone of a drag is the one hovered last; the events go to the
        // widget under the point, as a user's do.
        QWidget* top = Surface()->window();
        const QPoint inTop = h->Parent()->ClientWidget()->mapTo(top, square);
        QWidget* w = top->childAt(inTop);
        ASSERT_NE(w, nullptr);
        const QPoint at = w->mapFrom(top, inTop);
        // A move with no button held (the offscreen platform turns QTest's
        // into a cursor jump).
        QMouseEvent hover(QEvent::MouseMove, QPointF(at), QPointF(w->mapToGlobal(at)), Qt::NoButton, Qt::NoButton,
                          Qt::NoModifier);
        QApplication::sendEvent(w, &hover);
        ASSERT_EQ(h->DragZone(), zone);
        QTest::mousePress(w, Qt::LeftButton, {}, at);
        QTest::mouseMove(w, at + by / 2);
        QTest::mouseMove(w, at + by);
        QTest::mouseRelease(w, Qt::LeftButton, {}, at + by);
        QTest::mouseRelease(w, Qt::LeftButton, {}, at + by);
    }

    // Picks a row of the inspector and types a value with Enter.
    void TypeValue(const QString& prop, const QString& text)
    {
        OpenInspectorRow(prop);
        if (HasFatalFailure())
            return;
        TfUnObjectInspector* oi = Inspector();
        Parts(oi).eValue->selectAll();
        QTest::keyClick(Parts(oi).eValue, Qt::Key_Delete);
        QTest::keyClicks(Parts(oi).eValue, text);
        QTest::keyClick(Parts(oi).eValue, Qt::Key_Return);
    }
    // Picks a row and presses its "..." button.
    void ClickDots(const QString& prop)
    {
        TfUnObjectInspector* oi = Inspector();
        ActivateWindow(oi);
        TUnPropertyDesc* row = oi->FindProp(prop);
        ASSERT_NE(row, nullptr) << prop.toStdString();
        Parts(oi).ScrollBox1->ensureVisible(0, row->Top + 8, 0, 16);
        QApplication::processEvents();
        QTest::mouseClick(Parts(oi).pbInspector, Qt::LeftButton, {}, QPoint(20, row->Top + 8));
        ASSERT_TRUE(Parts(oi).sbSelect->isVisible());
        QTest::mouseClick(Parts(oi).sbSelect, Qt::LeftButton);
    }
    void FontDialogOk(const std::function<void(TfUnFontEditor*)>& script)
    {
        ScriptedModals modals;
        modals.Then([script](QWidget* w) {
            auto* dialog = dynamic_cast<TfUnFontEditor*>(w);
            if (!dialog) {
                ADD_FAILURE() << "expected the font dialog";
                return 0;
            }
            dialog->show();
            dialog->setResult(-1);
            script(dialog);
            QTest::mouseClick(dialog->BitBtn1, Qt::LeftButton);
            return dialog->result();
        });
        ClickDots(QStringLiteral("Font"));
        EXPECT_TRUE(modals.Done());
    }

    // A component placed as a user does: its palette button, a click on
    // the surface.
    void PlaceWithPalette(const TClassInfo* cls, int x, int y)
    {
        Arm(cls);
        Click(x, y);
    }
    // The Delete key on the selection, pressed on the surface.
    void DeleteKey()
    {
        ActivateSurface();
        QTest::keyClick(designer->FHandles->Widget(), Qt::Key_Delete);
    }
    // Undoes every step, comparing the design with the states from the
    // last back to the first, then redoes them all.
    void UndoAndRedoAll(const std::vector<QByteArray>& states)
    {
        ASSERT_EQ(History()->UndoCount() + 1, int(states.size())) << "one step per change";
        for (size_t i = states.size() - 1; i > 0; --i) {
            pm->aUndo->trigger();
            EXPECT_EQ(QString::fromUtf8(Text()), QString::fromUtf8(states[i - 1])) << "undoing step " << i;
        }
        EXPECT_FALSE(History()->CanUndo());
        for (size_t i = 1; i < states.size(); ++i) {
            pm->aRedo->trigger();
            EXPECT_EQ(QString::fromUtf8(Text()), QString::fromUtf8(states[i])) << "redoing step " << i;
        }
    }
    // Picks a component in the inspector's component list as a user does:
    // the list opened, the entry clicked. A non-visual component's panel
    // is then what the stretch handle holds.
    void PickInComponentList(const QString& name)
    {
        TfUnObjectInspector* oi = Inspector();
        ActivateWindow(oi);
        QComboBox* list = Parts(oi).cbParentObjects;
        const int index = list->findText(name + QStringLiteral(": "), Qt::MatchStartsWith);
        ASSERT_GE(index, 0) << name.toStdString();
        list->showPopup();
        QAbstractItemView* view = list->view();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(view->model()->index(index, 0)).center());
        QApplication::processEvents();
        ASSERT_EQ(oi->Component(), name == designer->Name() ? designer : designer->FindComponent(name));
    }

    TfUnMenuEditor* MenuEditor() const { return static_cast<TunMenuEditor*>(designer->FMenuEditor)->FForm; }
    // Opens the menu editor on a menu through the inspector's Items row.
    void OpenMenuEditor(TMenu* menu)
    {
        Inspector()->InspectComponent(menu);
        ClickDots(QStringLiteral("Items"));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(MenuEditor()));
        ActivateWindow(MenuEditor());
    }
    void MenuButton(TAction* action) { QTest::mouseClick(MenuEditor()->ToolBar1->widgetForAction(action), Qt::LeftButton); }
    void ClickNode(const QString& text)
    {
        QTreeWidget* tree = MenuEditor()->TreeView1;
        for (QTreeWidgetItemIterator it(tree); *it; ++it)
            if ((*it)->text(0) == text) {
                tree->scrollToItem(*it);
                QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(*it).center());
                return;
            }
        ADD_FAILURE() << "no node " << text.toStdString();
    }
    QStringList Nodes() const
    {
        QStringList texts;
        for (QTreeWidgetItemIterator it(MenuEditor()->TreeView1); *it; ++it)
            texts << (*it)->text(0);
        return texts;
    }

    // A main menu with File (Open, Save) and Edit.
    TMainMenu* MenuWithItems()
    {
        auto* menu = Place<TMainMenu>(300, 10);
        OpenMenuEditor(menu);
        MenuButton(MenuEditor()->aAdd);     // N1
        MenuButton(MenuEditor()->aAddChilde);  // N2 under N1
        MenuButton(MenuEditor()->aAdd);     // N3 under N1
        ClickNode(QStringLiteral("N1"));
        MenuButton(MenuEditor()->aAdd);     // N4
        return menu;
    }
    template <class T>
    T* Named(const QString& name) const
    {
        return dynamic_cast<T*>(designer->FindComponent(name));
    }
    TUnSubComponent* PanelOf(TComponent* component) const
    {
        for (TComponent* c : designer->ComponentList())
            if (auto* panel = dynamic_cast<TUnSubComponent*>(c); panel && panel->FPlacedComponent == component)
                return panel;
        return nullptr;
    }
};
