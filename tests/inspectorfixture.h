// The program's three windows with the inspector shown and active, the
// input helpers that drive its grid, and a small property editor for the
// tests that need one.
#pragma once

#include "testutil.h"
#include "inspectorparts.h"

#include "app/UnProgectManager.h"
#include "designer/UnDesugner.h"
#include "editors/UnEditorProperty.h"
#include "handles/Handles.h"
#include "inspector/UnInspectorWidgets.h"
#include "inspector/UnObjectInspector.h"
#include "inspector/UnPropertyDesc.h"
#include "platform/stdctrls.h"

#include <QColorDialog>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTest>

// An editor of one type that shows values through a table of names
// (value -> display text) and offers those names as choices.
class TTestEditor : public TUnEditorProperty {
public:
    TTestEditor(TTypeKind kind, QString typeName, QString propName = {})
        : FKind(kind), FTypeName(std::move(typeName)), FPropName(std::move(propName)) {}
    QString GetTypeName() override { return FTypeName; }
    QString GetPropName() override { return FPropName; }
    TTypeKind GetTypeKind() override { return FKind; }
    void GetValues(TUnPropertyDesc* desc) override { desc->Values->SetStrings(Names.values()); }
    void GetText(TUnPropertyDesc* desc, QString& text) override
    {
        ++GetTextCalls;
        text = Names.value(desc->Value, desc->Value);
    }
    void SetValue(TUnPropertyDesc* desc, QVariant& v) override
    {
        const QString key = Names.key(desc->Value.trimmed());
        if (!key.isEmpty()) {
            v = key;
        } else {
            bool ok = false;
            desc->Value.trimmed().toLongLong(&ok);
            if (!ok)
                throw EConvertError(QStringLiteral("'%1' is not a valid %2").arg(desc->Value, FTypeName));
            v = desc->Value.trimmed();
        }
        desc->Value = v.toString();
    }
    void Edit(TUnPropertyDesc* desc) override
    {
        ++EditCalls;
        if (EditResult)
            EditResult(desc);
    }

    QMap<QString, QString> Names;
    std::function<void(TUnPropertyDesc*)> EditResult;
    int EditCalls = 0;
    int GetTextCalls = 0;

private:
    TTypeKind FKind;
    QString FTypeName;
    QString FPropName;
};

// A step of the modal seam for the colour dialog: picks the colour and
// answers OK.
inline std::function<int(QWidget*)> ChooseColour(const QColor& colour)
{
    return [colour](QWidget* dialog) {
        auto* chooser = qobject_cast<QColorDialog*>(dialog);
        EXPECT_NE(chooser, nullptr);
        if (!chooser)
            return 0;
        chooser->setCurrentColor(colour);
        return int(QDialog::Accepted);
    };
}

class InspectorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ReportedErrors().clear();
        pm = new TfUnProjectManager;
        pm->show();
        designer = fDesigner;
        oi = fUnObjectInspector;
        ASSERT_NE(designer, nullptr);
        ASSERT_NE(oi, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(oi));
        ActivateInspector();
    }

    void TearDown() override
    {
        for (TUnEditorProperty* e : FTestEditors) {
            std::erase(designer->FEditors, e);
            delete e;
        }
        // The designer's own editors go back in their places; it frees them.
        for (const auto& [at, e] : FStandIns)
            designer->FEditors.insert(designer->FEditors.begin() + std::min(at, designer->FEditors.size()), e);
        delete pm;
        pm = nullptr;
    }

    void ActivateInspector()
    {
        oi->activateWindow();
        QApplication::setActiveWindow(oi);
        ASSERT_TRUE(QTest::qWaitForWindowActive(oi));
    }

    // Registers an editor for the rest of the test; it stands in for the
    // designer's own editor of the same type and property, if any.
    TTestEditor* AddEditor(TTypeKind kind, const QString& typeName, const QString& propName = {})
    {
        auto* e = new TTestEditor(kind, typeName, propName);
        auto& editors = designer->FEditors;
        for (size_t i = 0; i < editors.size(); ++i) {
            TUnEditorProperty* known = editors[i];
            if (known->GetTypeKind() == kind && known->GetTypeName() == typeName && known->GetPropName() == propName) {
                FStandIns.emplace_back(i, known);
                editors.erase(editors.begin() + std::ptrdiff_t(i));
                break;
            }
        }
        designer->RegisterPropertyEditor(e);
        FTestEditors.push_back(e);
        return e;
    }

    template <class T>
    T* Place(int x = 40, int y = 40)
    {
        TControl* created = designer->CreateComponentAt(T::StaticClass(), x, y);
        T* result = nullptr;
        if (auto* sub = dynamic_cast<TUnSubComponent*>(created))
            result = dynamic_cast<T*>(sub->FPlacedComponent);
        else
            result = dynamic_cast<T*>(created);
        return result;
    }

    // Lets the scroll box follow the grid's new height.
    void Settle() { QApplication::processEvents(); }

    void Inspect(TComponent* c)
    {
        oi->InspectComponent(c);
        Settle();
    }

    QWidget* Grid() const { return Parts(oi).pbInspector; }
    int RowY(const QString& prop) const { return oi->FindProp(prop)->Top + 8; }
    void Press(int x, int y) { QTest::mousePress(Grid(), Qt::LeftButton, {}, QPoint(x, y)); }
    void Release(int x, int y) { QTest::mouseRelease(Grid(), Qt::LeftButton, {}, QPoint(x, y)); }
    void ClickAt(int x, int y)
    {
        Press(x, y);
        Release(x, y);
    }
    // Clicks the name cell of a row, as a user picks a property.
    void ClickRow(const QString& prop)
    {
        ScrollTo(prop);
        ClickAt(20, RowY(prop));
    }
    void ScrollTo(const QString& prop)
    {
        Parts(oi).ScrollBox1->ensureVisible(0, RowY(prop), 0, 16);
        Settle();
    }
    void Key(Qt::Key key, Qt::KeyboardModifiers mods = {})
    {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : oi;
        QTest::keyClick(target, key, mods);
    }
    void TypeAndEnter(const QString& text)
    {
        Parts(oi).eValue->selectAll();
        QTest::keyClick(Parts(oi).eValue, Qt::Key_Delete);
        QTest::keyClicks(Parts(oi).eValue, text);
        QTest::keyClick(Parts(oi).eValue, Qt::Key_Return);
    }
    QStringList PropNames() const
    {
        QStringList names;
        for (const auto& d : oi->Rows())
            names << d->PropName;
        return names;
    }
    int Scroll() const { return Parts(oi).ScrollBox1->verticalScrollBar()->value(); }

    TfUnProjectManager* pm = nullptr;
    TfDesigner* designer = nullptr;
    TfUnObjectInspector* oi = nullptr;
    TempConfig config;

private:
    std::vector<TUnEditorProperty*> FTestEditors;
    std::vector<std::pair<size_t, TUnEditorProperty*>> FStandIns;
};
