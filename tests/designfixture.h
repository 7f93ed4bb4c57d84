// The program's windows with a design to write and read: a folder for the
// design files, placing helpers, and a dump of the whole design taken
// through the run-time type information on its own (not through the design
// file's writer), so that a round trip is compared property by property.
#pragma once

#include "testutil.h"
#include "inspectorparts.h"

#include "app/UnDesignDocument.h"
#include "app/UnProgectManager.h"
#include "designer/UnDesignFile.h"
#include "designer/UnDesignReader.h"
#include "designer/UnDesugner.h"
#include "handles/Handles.h"
#include "inspector/UnInspectorWidgets.h"
#include "inspector/UnObjectInspector.h"
#include "inspector/UnPropertyDesc.h"
#include "platform/extctrls.h"
#include "platform/stdctrls.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QScrollArea>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>

#include <map>

using TDump = std::map<QString, QString>;

// Describes a picture by its size and a SHA-1 of its pixels, so that two pictures give equal text
// when size and pixels match. A 16x16 image gives "16x16 " followed by 40 hex digits.
inline QString PictureText(const QImage& image)
{
    // Hashing the ARGB32 conversion means the same pixels held in different storage formats give
    // the same text.
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    const QByteArray bytes(reinterpret_cast<const char*>(argb.constBits()), qsizetype(argb.sizeInBytes()));
    return QStringLiteral("%1x%2 %3")
        .arg(image.width())
        .arg(image.height())
        .arg(QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex()));
}

// Walks the object's published properties and writes one entry per value, each keyed prefix.Name.
// Plain values use their text form. Class-typed values are reduced to a name, a list or a picture
// text, or are descended into.
inline void DumpObject(TObject* object, const QString& prefix, TDump& out)
{
    for (const TPropInfo* prop : object->ClassInfo()->Properties()) {
        const QString key = prefix + u'.' + prop->Name;
        // Event properties are skipped here because DumpDesign records events from MethodNames.
        if (prop->PropType->Kind == tkMethod)
            continue;
        if (prop->PropType->Kind != tkClass) {
            out[key] = GetPropValueText(object, prop);
            continue;
        }
        TObject* value = GetObjectProp(object, prop);
        if (!value) {
            out[key] = QStringLiteral("(nil)");
        } else if (auto* item = dynamic_cast<TMenuItem*>(value); item && !item->Owner()) {
            QStringList names;
            for (int i = 0; i < item->Count(); ++i)
                names << item->Items(i)->Name();
            out[key] = names.join(u',');
        } else if (auto* component = dynamic_cast<TComponent*>(value)) {
            out[key] = QStringLiteral("-> ") + component->Name();
        } else if (auto* strings = dynamic_cast<TStrings*>(value)) {
            // The lines are joined with a literal backslash-n, so a list becomes one value. A list
            // of "a" and "b" becomes a\nb.
            out[key] = strings->ToStringList().join(QStringLiteral("\\n"));
        } else if (auto* bitmap = dynamic_cast<TBitmap*>(value)) {
            out[key] = bitmap->Empty() ? QStringLiteral("(empty)") : PictureText(bitmap->Image());
        } else if (auto* icon = dynamic_cast<TIcon*>(value)) {
            QStringList images;
            for (const QImage& image : icon->Images())
                images << PictureText(image);
            out[key] = images.join(u';');
        } else {
            // Any other object is a nested value, dumped with the key as its prefix, giving keys
            // such as Button1.Font.Size.
            DumpObject(value, key, out);
        }
    }
}

// Where a control lies: its parent and its place among the design's
// controls there (the stretch handle left out).
inline QString PlaceText(TControl* control, const TComponent* designOwner)
{
    TWinControl* parent = control->Parent();
    if (!parent)
        return QStringLiteral("(no parent)");
    // Only siblings owned by designOwner are counted, so other controls on the parent do not shift
    // the index. With siblings [handle, Edit1, Button1], where only the edit and the button are
    // the design's, Button1 gets index 1.
    int index = 0;
    for (int i = 0; i < parent->ControlCount(); ++i) {
        TControl* sibling = parent->Controls(i);
        if (sibling == control)
            break;
        if (sibling->Owner() == designOwner)
            ++index;
    }
    // " windowed" is appended so that a control read back as the other kind of control shows up as
    // a different place.
    return parent->Name() + u':' + QString::number(index) + (control->IsWindowed() ? QStringLiteral(" windowed") : QString());
}

inline TDump DumpDesign(TfDesigner* designer)
{
    TDump out;
    DumpObject(designer, QStringLiteral("(form)"), out);
    // This is set after the walk, so the entry holds designer->Name() whatever DumpObject wrote
    // under this key.
    out[QStringLiteral("(form).Name")] = designer->Name();
    // Events come from MethodNames and are keyed with " (event)", because DumpObject skipped
    // method properties.
    for (auto it = designer->MethodNames().cbegin(); it != designer->MethodNames().cend(); ++it)
        out[QStringLiteral("(form).") + it.key() + QStringLiteral(" (event)")] = it.value();
    for (TComponent* c : designer->ComponentList()) {
        // A panel is keyed by the name of the component placed on it, or "(none)" when it has
        // none. The entry records the panel's position and place, not its properties.
        if (auto* panel = dynamic_cast<TUnSubComponent*>(c)) {
            const QString name = panel->FPlacedComponent ? panel->FPlacedComponent->Name() : QStringLiteral("(none)");
            out[name + QStringLiteral(" (panel)")] =
                QStringLiteral("%1,%2 %3").arg(panel->Left()).arg(panel->Top()).arg(PlaceText(panel, designer));
            continue;
        }
        const QString name = c->Name();
        out[name + QStringLiteral(" (class)")] = c->ClassName();
        DumpObject(c, name, out);
        for (auto it = c->MethodNames().cbegin(); it != c->MethodNames().cend(); ++it)
            out[name + u'.' + it.key() + QStringLiteral(" (event)")] = it.value();
        if (auto* control = dynamic_cast<TControl*>(c))
            out[name + QStringLiteral(" (place)")] = PlaceText(control, designer);
        if (auto* item = dynamic_cast<TMenuItem*>(c)) {
            TMenuItem* parent = item->Parent();
            // A parent with an owner is given by its name, and an ownerless parent belonging to a
            // menu by "MenuName.Items". Anything else gives "(root)". The menu index follows, as
            // in "MainMenu1.Items:0".
            const QString parentName = !parent ? QStringLiteral("(none)")
                                       : parent->Owner() ? parent->Name()
                                       : parent->GetParentMenu() ? parent->GetParentMenu()->Name() + QStringLiteral(".Items")
                                                                 : QStringLiteral("(root)");
            out[name + QStringLiteral(" (in)")] = parentName + u':' + QString::number(item->MenuIndex());
        }
    }
    return out;
}

// Compares two dumps key by key, so that a failure names the property.
inline void ExpectSameDesign(const TDump& expected, const TDump& actual)
{
    // The first pass reports each expected key that is missing or different. The second pass
    // reports keys that only the read design has, so both losses and additions name their
    // property.
    for (const auto& [key, value] : expected) {
        auto found = actual.find(key);
        if (found == actual.end())
            ADD_FAILURE() << "missing after reading: " << key.toStdString();
        else
            EXPECT_EQ(found->second, value) << key.toStdString();
    }
    for (const auto& [key, value] : actual)
        if (!expected.count(key))
            ADD_FAILURE() << "not in the design written: " << key.toStdString() << " = " << value.toStdString();
}

class DesignFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Clearing these records before Start means each test sees only the errors and dialogs
        // that it caused itself.
        ReportedErrors().clear();
        ModalDialogs().clear();
        Start();
    }
    void TearDown() override { Stop(); }

    // In a void helper an ASSERT only returns from Start, so SetUp ends there and the test body
    // sees the null pointer left in designer or document.
    void Start()
    {
        pm = new TfUnProjectManager;
        pm->show();
        designer = fDesigner;
        ASSERT_NE(designer, nullptr);
        document = pm->FDocument;
        ASSERT_NE(document, nullptr);
    }
    void Stop()
    {
        // The fixture's pointers are reset after the delete so that no later helper uses the old
        // windows.
        delete pm;
        pm = nullptr;
        designer = nullptr;
        document = nullptr;
    }

    // The files live in the temporary folder that QTemporaryDir removes when the fixture is
    // destroyed.
    QString FilePath(const QString& name) const { return QDir(files.path()).filePath(name); }
    static void WriteFile(const QString& path, const QByteArray& bytes)
    {
        QFile f(path);
        // A failed ASSERT returns only from WriteFile, leaving the file unwritten.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    static QByteArray ReadFile(const QString& path)
    {
        QFile f(path);
        // An unreadable or missing file gives an empty array, just as an empty file does.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    template <class T>
    T* Place(int x, int y)
    {
        // CreateComponentAt may return a panel wrapping the placed component, and the component on
        // that panel is the one returned. The result is nullptr when the created object is not a
        // T.
        TControl* created = designer->CreateComponentAt(T::StaticClass(), x, y);
        if (auto* sub = dynamic_cast<TUnSubComponent*>(created))
            return dynamic_cast<T*>(sub->FPlacedComponent);
        return dynamic_cast<T*>(created);
    }

    QString StatusText() const { return document->lDesignFile->text(); }

    // A control of the class on parent, named as the designer names it;
    // a width or height of 0 keeps the class's own.
    TControl* Add(const TClassInfo* cls, TWinControl* parent, int x, int y, int width = 0, int height = 0)
    {
        auto* control = dynamic_cast<TControl*>(cls->Create(designer));
        control->SetName(UniqueComponentName(cls->ClassName, designer));
        control->SetParent(parent);
        control->SetBounds(x, y, width > 0 ? width : control->Width(), height > 0 ? height : control->Height());
        return control;
    }
    // A menu item at the end of parent's items.
    TMenuItem* Item(TMenuItem* parent, const QString& caption)
    {
        auto* item = new TMenuItem(designer);
        item->SetName(UniqueComponentName(QStringLiteral("TN"), designer));
        item->SetCaption(caption);
        parent->Add(item);
        return item;
    }
    // Real input: the designer made the active window, a palette button
    // clicked to arm a class, clicks on the surface.
    void Activate()
    {
        // The window is both activated and made the application's active window, then the helper
        // waits until the window system reports it as active.
        designer->Widget()->activateWindow();
        QApplication::setActiveWindow(designer->Widget());
        ASSERT_TRUE(QTest::qWaitForWindowActive(designer->Widget()));
    }
    // Real input in the inspector: its window made active and the name cell
    // of the row clicked, which opens the value box on the row.
    void OpenInspectorRow(const QString& prop)
    {
        TfUnObjectInspector* oi = fUnObjectInspector;
        oi->activateWindow();
        QApplication::setActiveWindow(oi);
        ASSERT_TRUE(QTest::qWaitForWindowActive(oi));
        TUnPropertyDesc* row = oi->FindProp(prop);
        ASSERT_NE(row, nullptr) << prop.toStdString();
        // The row is scrolled into view and events are processed before the click, so that the
        // click at row->Top + 8 lands on the row. x = 20 falls in the name cell.
        Parts(oi).ScrollBox1->ensureVisible(0, row->Top + 8, 0, 16);
        QApplication::processEvents();
        QTest::mouseClick(Parts(oi).pbInspector, Qt::LeftButton, {}, QPoint(20, row->Top + 8));
        ASSERT_TRUE(Parts(oi).eValue->isVisible());
    }
    QWidget* Surface() const { return designer->ClientWidget(); }
    void Arm(const TClassInfo* cls)
    {
        // The creator's index in this list is matched against each button's Tag. The palette page
        // is chosen first by a case-insensitive name match, so that the button is on the page
        // shown.
        const auto& creators = pm->Creators();
        for (size_t i = 0; i < creators.size(); ++i)
            if (creators[i]->ComponentClass == cls) {
                for (int t = 0; t < pm->tcPalette->count(); ++t)
                    if (SameText(pm->tcPalette->tabText(t), creators[i]->PageName))
                        pm->tcPalette->setCurrentIndex(t);
                for (TComponentButton* b : pm->ComponentButtons())
                    if (b->Tag == int(i)) {
                        // Two moves, to a corner and then to the centre, give the button a real
                        // pointer entry before it is clicked.
                        QTest::mouseMove(b, QPoint(5, 5));
                        QTest::mouseMove(b);
                        QTest::mouseClick(b, Qt::LeftButton);
                    }
            }
        // The class must be the one the palette reports as selected before the surface is
        // activated for the clicks.
        ASSERT_EQ(pm->SelectedClass(), cls);
        Activate();
    }
    void Click(int x, int y)
    {
        // The press and release are at the same point, so no drag happens between them.
        QTest::mousePress(Surface(), Qt::LeftButton, {}, QPoint(x, y));
        QTest::mouseRelease(Surface(), Qt::LeftButton, {}, QPoint(x, y));
    }

    TfUnProjectManager* pm = nullptr;
    TfDesigner* designer = nullptr;
    TDesignDocument* document = nullptr;
    TempConfig config;
    QTemporaryDir files;
};
