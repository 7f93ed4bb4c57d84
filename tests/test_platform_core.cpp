// The component model: ownership, names, free notification and the
// run-time type information of a small class tree; reading whole files.
#include "testutil.h"

#include "platform/controls.h"

#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

namespace {

enum TFruit { frApple, frPear, frPlum };
using TFruits = TSet<TFruit>;

// The type info is built once, on the first call, and the same pointer is returned after that.
// TypeDetails relies on this when it compares BaseType and CompType against FruitType() by
// pointer.
const TTypeInfo* FruitType()
{
    static const TTypeInfo* t = MakeEnumType("TFruit", {"frApple", "frPear", "frPlum"});
    return t;
}
// This is a subrange of TFruit covering ordinals 0..1, so only frApple and frPear belong to it.
// TextFormsAndConversionErrors expects frPlum to be refused, with the message naming TEarlyFruit.
const TTypeInfo* FruitSubrange()
{
    static const TTypeInfo* t = MakeEnumSubrange("TEarlyFruit", FruitType(), 0, 1);
    return t;
}

// A small class tree whose published lists the tests know by heart.
class TBase : public TComponent {
    FD_CLASS(TBase)
public:
    explicit TBase(TComponent* owner) : TComponent(owner) {}
    int Count() const { return FCount; }
    void SetCount(int v) { FCount = v; }
    QString Title() const { return FTitle; }
    void SetTitle(const QString& v) { FTitle = v; }
    int FCount = 0;
    QString FTitle;
};

// Adds one published property of each kind the tests use: enumeration, enum subrange, set,
// Boolean, Char, bounded integer, two object references and an event.
class TDerived : public TBase {
    FD_CLASS(TDerived)
public:
    explicit TDerived(TComponent* owner) : TBase(owner) {}
    ~TDerived() override { Destroying(); }
    TFruit Fruit() const { return FFruit; }
    void SetFruit(TFruit v) { FFruit = v; }
    TFruit Early() const { return FEarly; }
    void SetEarly(TFruit v) { FEarly = v; }
    TFruits Basket() const { return FBasket; }
    void SetBasket(TFruits v) { FBasket = v; }
    bool Ripe() const { return FRipe; }
    void SetRipe(bool v) { FRipe = v; }
    QChar Letter() const { return FLetter; }
    void SetLetter(QChar v) { FLetter = v; }
    int Small() const { return FSmall; }
    void SetSmall(int v) { FSmall = v; }
    TBase* Buddy() const { return FBuddy; }
    // Leaves the old buddy's notification list before joining the new one, so only the current
    // buddy holds this object. FreeNotificationClearsReferences deletes the holder first and then
    // the buddy, and that order must not reach the freed holder.
    void SetBuddy(TBase* b)
    {
        if (FBuddy)
            FBuddy->RemoveFreeNotification(this);
        FBuddy = b;
        if (b)
            b->FreeNotification(this);
    }
    TFont* Font() const { return FFont.get(); }
    // Copies the given font into the owned FFont through Assign instead of keeping the pointer.
    // The caller keeps ownership of its own font.
    void SetFont(TFont* f) { FFont->Assign(f); }
    TNotifyEvent OnPing;

    TFruit FFruit = frApple;
    TFruit FEarly = frApple;
    TFruits FBasket;
    bool FRipe = false;
    QChar FLetter = u'A';
    int FSmall = 5;
    TBase* FBuddy = nullptr;
    // Created together with the object and never reset. Font() therefore always returns a usable
    // pointer, and SetFont can Assign into it.
    std::unique_ptr<TFont> FFont = std::make_unique<TFont>();

protected:
    // The base handling runs first. FBuddy is then cleared only when the buddy itself is being
    // removed. This is how Buddy() reads null after the target is deleted.
    void Notification(TComponent* c, TOperation op) override
    {
        TBase::Notification(c, op);
        if (op == opRemove && c == FBuddy)
            FBuddy = nullptr;
    }
};

// Built once as a function-local static. The parent is TComponent, instances are created through
// FdConstruct<TBase>, and the own properties are Count and Title. PropertyListsInIndexOrder
// expects the inherited Name and Tag ahead of them.
const TClassInfo* TBase::StaticClass()
{
    static const TClassInfo info(QStringLiteral("TBase"), TComponent::StaticClass(), &FdConstruct<TBase>,
                                 {OrdProp("Count", TypeInfo_Integer(), &TBase::Count, &TBase::SetCount),
                                  StrProp("Title", TypeInfo_TCaption(), &TBase::Title, &TBase::SetTitle)});
    return &info;
}

// The helper types are static too, so each is made once. The 1..10 range of TSmall produces "11 is
// not within the valid range of 1..10". The TBase class type decides which objects
// ClassPropertiesAsAddresses lets into Buddy.
const TClassInfo* TDerived::StaticClass()
{
    static const TTypeInfo* basket = MakeSetType("TFruits", FruitType());
    static const TTypeInfo* small = MakeIntegerType("TSmall", 1, 10);
    static const TTypeInfo* buddy = MakeClassType("TBase", &TBase::StaticClass);
    static const TTypeInfo* font = MakeClassType("TFont", &TFont::StaticClass);
    static const TClassInfo info(QStringLiteral("TDerived"), TBase::StaticClass(), &FdConstruct<TDerived>,
                                 {OrdProp("Fruit", FruitType(), &TDerived::Fruit, &TDerived::SetFruit),
                                  OrdProp("Early", FruitSubrange(), &TDerived::Early, &TDerived::SetEarly),
                                  OrdProp("Basket", basket, &TDerived::Basket, &TDerived::SetBasket),
                                  OrdProp("Ripe", TypeInfo_Boolean(), &TDerived::Ripe, &TDerived::SetRipe),
                                  OrdProp("Letter", TypeInfo_Char(), &TDerived::Letter, &TDerived::SetLetter),
                                  OrdProp("Small", small, &TDerived::Small, &TDerived::SetSmall),
                                  ObjProp("Buddy", buddy, &TDerived::Buddy, &TDerived::SetBuddy),
                                  ObjProp("Font", font, &TDerived::Font, &TDerived::SetFont),
                                  EventProp("OnPing", TypeInfo_TNotifyEvent(), &TDerived::OnPing)});
    return &info;
}

// Collects names in the order Properties() yields them, inherited ones included. The tests compare
// this order directly.
QStringList Names(const TClassInfo* cls)
{
    QStringList out;
    for (const TPropInfo* p : cls->Properties())
        out << p->Name;
    return out;
}

}  // namespace

// Deleting b takes it out of its owner's list, so ComponentCount drops from 2 to 1 while a stays
// at index 0. IsLive then reports the objects freed through the owner.
TEST(ComponentModel, OwnerFreesWhatItOwnsAndOwnedLeaveTheirOwner)
{
    auto* owner = new TComponent(nullptr);
    auto* a = new TBase(owner);
    auto* b = new TBase(owner);
    auto* grandchild = new TBase(a);
    EXPECT_EQ(owner->ComponentCount(), 2);
    EXPECT_EQ(a->Owner(), owner);
    EXPECT_EQ(grandchild->Owner(), a);
    delete b;
    ASSERT_EQ(owner->ComponentCount(), 1);
    EXPECT_EQ(owner->Components(0), a);
    delete owner;  // frees a and, through a, the grandchild (sanitizer-clean)
    EXPECT_FALSE(TObject::IsLive(a));
    EXPECT_FALSE(TObject::IsLive(grandchild));
}

// Notification does not depend on ownership. foreignHolder belongs to a different owner than
// target, yet its Buddy is cleared as well.
TEST(ComponentModel, FreeNotificationClearsReferences)
{
    TComponent owner(nullptr);
    auto* holder = new TDerived(&owner);
    auto* target = new TBase(&owner);
    TComponent elsewhere(nullptr);
    auto* foreignHolder = new TDerived(&elsewhere);
    holder->SetBuddy(target);
    foreignHolder->SetBuddy(target);
    // Deleting target must reach both holders through the FreeNotification registrations made by
    // SetBuddy.
    delete target;
    EXPECT_EQ(holder->Buddy(), nullptr);
    EXPECT_EQ(foreignHolder->Buddy(), nullptr);
    // The holder going first must not leave the target pointing at it.
    auto* target2 = new TBase(&owner);
    holder->SetBuddy(target2);
    delete holder;
    delete target2;
}

// Names are checked case-insensitively among the owner's components, and a name must be an ASCII
// identifier. A refused name throws EComponentError and leaves the previous name in place.
TEST(ComponentModel, NameRules)
{
    TComponent owner(nullptr);
    auto* a = new TBase(&owner);
    auto* b = new TBase(&owner);
    a->SetName("Edit1");
    struct Case {
        const char* name;
        const char* error;
    } cases[] = {
        {"edit1", "A component named edit1 already exists."},
        {"EDIT1", "A component named EDIT1 already exists."},
        {"1abc", "'1abc' is not a valid component name"},
        {"a b", "'a b' is not a valid component name"},
        {"Ünï", "'Ünï' is not a valid component name"},
    };
    for (const Case& c : cases) {
        // Resets b before each case, so the check after the catch proves the refused name did not
        // stick.
        b->SetName("Keep");
        try {
            b->SetName(QString::fromUtf8(c.name));
            ADD_FAILURE() << "accepted " << c.name;
        } catch (const EComponentError& e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8(c.error));
        }
        EXPECT_EQ(b->Name(), "Keep");
    }
    b->SetName("");  // empty is allowed
    b->SetName("_x9");
    a->SetName("EDIT1");  // renaming oneself in another case is fine
    EXPECT_EQ(a->Name(), "EDIT1");
    // FindComponent matches names without regard to case, as the duplicate check does.
    EXPECT_EQ(owner.FindComponent("edit1"), a);
}

TEST(ComponentModel, TheNameSetThroughThePublishedPropertyIsNeverEmpty)
{
    // A component may be without a name while its code creates it; a name
    // given through the published property, as a user gives it, is an
    // identifier, and the empty text is refused like any other non-name.
    TComponent owner(nullptr);
    auto* a = new TBase(&owner);
    a->SetName("Keep");
    try {
        SetPropValueText(a, "Name", "");
        ADD_FAILURE() << "accepted the empty name";
    } catch (const EComponentError& e) {
        EXPECT_EQ(e.Message(), "'' is not a valid component name");
    }
    EXPECT_EQ(a->Name(), "Keep");
    EXPECT_EQ(owner.FindComponent("Keep"), a);
    SetPropValueText(a, "Name", "Other1");
    EXPECT_EQ(a->Name(), "Other1");
    a->SetName("");
    EXPECT_EQ(a->Name(), "");
    // The empty text is refused by the property even when the current name is already empty.
    EXPECT_THROW(SetPropValueText(a, "Name", ""), EComponentError);
}

// Turning on the design state also marks components created earlier. Components created later
// inherit it, down to the grandchild nested under after.
TEST(ComponentModel, OwnerInDesignStatePutsNewComponentsIntoIt)
{
    TComponent owner(nullptr);
    auto* before = new TBase(&owner);
    owner.SetDesigning(true);
    auto* after = new TBase(&owner);
    auto* nested = new TBase(after);
    EXPECT_TRUE(before->IsDesigning());
    EXPECT_TRUE(after->IsDesigning());
    EXPECT_TRUE(nested->IsDesigning());
}

// FindClassInfo looks up a class by name ignoring case. Create builds the instance through the
// class's constructor function and gives it the owner passed in.
TEST(TypeInfo, PropertyListsInIndexOrder)
{
    EXPECT_EQ(Names(TBase::StaticClass()), QStringList({"Name", "Tag", "Count", "Title"}));
    EXPECT_EQ(Names(TDerived::StaticClass()),
              QStringList({"Name", "Tag", "Count", "Title", "Fruit", "Early", "Basket", "Ripe", "Letter", "Small", "Buddy", "Font", "OnPing"}));
    EXPECT_TRUE(TDerived::StaticClass()->InheritsFrom(TBase::StaticClass()));
    EXPECT_FALSE(TBase::StaticClass()->InheritsFrom(TDerived::StaticClass()));
    EXPECT_EQ(FindClassInfo("tderived"), TDerived::StaticClass());
    TComponent owner(nullptr);
    TComponent* made = TDerived::StaticClass()->Create(&owner);
    EXPECT_EQ(made->ClassName(), "TDerived");
    EXPECT_EQ(made->Owner(), &owner);
}

// A class's own property table is made the first time its properties are
// asked for, once: naming the class, finding it by name, testing
// inheritance and creating an instance make none.
TEST(TypeInfo, APropertyTableIsMadeWhenFirstAskedFor)
{
    // Counts how often the table maker runs. It is static so the captureless lambda below can
    // reach it.
    static int made = 0;
    struct TLazy : TComponent {
        using TComponent::TComponent;
        int Count() const { return 3; }
        void SetCount(int) {}
    };
    // The fourth argument is the maker for this class's own properties. Registration, lookup by
    // name and InheritsFrom are checked below before it may run.
    static const TClassInfo lazy(QStringLiteral("TLazyTable"), TComponent::StaticClass(), nullptr, [] {
        ++made;
        return std::vector<TPropInfo>{OrdProp("Count", TypeInfo_Integer(), &TLazy::Count, &TLazy::SetCount)};
    });
    EXPECT_EQ(FindClassInfo(QStringLiteral("tlazytable")), &lazy);
    EXPECT_EQ(lazy.ClassName, "TLazyTable");
    EXPECT_TRUE(lazy.InheritsFrom(TComponent::StaticClass()));
    EXPECT_FALSE(lazy.OwnPropertiesMade());
    EXPECT_EQ(made, 0);

    // Asking for the properties runs the maker. Count gets NameIndex 2 because the inherited Name
    // and Tag take 0 and 1.
    EXPECT_EQ(Names(&lazy), QStringList({"Name", "Tag", "Count"}));
    EXPECT_TRUE(lazy.OwnPropertiesMade());
    EXPECT_EQ(lazy.FindProp(QStringLiteral("count"))->NameIndex, 2);
    TComponent owner(nullptr);
    TLazy instance(&owner);
    EXPECT_EQ(GetPropValueText(&instance, lazy.FindProp(QStringLiteral("Count"))), "3");
    // A second request reuses the table already made, so made stays at 1.
    lazy.Properties();
    EXPECT_EQ(made, 1);

    // A class that introduces none has its (empty) table from the start.
    static const TClassInfo none(QStringLiteral("TNoTable"), TComponent::StaticClass(), nullptr, TPropTableMaker(nullptr));
    EXPECT_TRUE(none.OwnPropertiesMade());
    EXPECT_EQ(none.Properties().size(), TComponent::StaticClass()->Properties().size());
}

// A subrange keeps its base enumeration, and EnumName(1) still reads frPear. The set type names
// its component type, the class type names its class, and event types list their parameters with
// flags such as pfVar. Boolean is an enumeration.
TEST(TypeInfo, TypeDetails)
{
    const TClassInfo* cls = TDerived::StaticClass();
    const TTypeInfo* early = cls->FindProp("Early")->PropType;
    EXPECT_EQ(early->Kind, tkEnumeration);
    EXPECT_EQ(early->MinValue, 0);
    EXPECT_EQ(early->MaxValue, 1);
    EXPECT_EQ(early->BaseType, FruitType());
    EXPECT_EQ(early->EnumName(1), "frPear");
    EXPECT_EQ(cls->FindProp("Basket")->PropType->CompType, FruitType());
    EXPECT_EQ(cls->FindProp("Buddy")->PropType->ClassType, TBase::StaticClass());
    const TTypeInfo* ping = cls->FindProp("OnPing")->PropType;
    EXPECT_EQ(ping->Kind, tkMethod);
    ASSERT_EQ(ping->Params.size(), 1u);
    EXPECT_EQ(ping->Params[0].Name, "Sender");
    EXPECT_EQ(ping->Params[0].TypeName, "TObject");
    const TTypeInfo* key = ti::TKeyEvent();
    EXPECT_TRUE(key->Params[1].Flags & pfVar);
    EXPECT_EQ(TypeInfo_Boolean()->Kind, tkEnumeration);
}

// Each kind: a text that is accepted (and how it reads back), and one that
// is refused with the message the user sees, the value staying as it was.
TEST(TypeInfo, TextFormsAndConversionErrors)
{
    // A case whose bad text is null checks only the accepted form.
    struct Case {
        const char* prop;
        const char* good;
        const char* readBack;
        const char* bad;
        const char* error;
    } cases[] = {
        {"Count", "42", "42", "4x2", "'4x2' is not a valid integer value"},
        {"Count", "$FF", "255", "99999999999", "99999999999 is not within the valid range of -2147483648..2147483647"},
        {"Count", "-7", "-7", "", "'' is not a valid integer value"},
        {"Small", "10", "10", "11", "11 is not within the valid range of 1..10"},
        {"Fruit", "frplum", "frPlum", "frKiwi", "Invalid property value: 'frKiwi' is not a member of TFruit"},
        {"Early", "frPear", "frPear", "frPlum", "Invalid property value: 'frPlum' is not a member of TEarlyFruit"},
        {"Ripe", "True", "True", "Yes", "Invalid property value: 'Yes' is not a member of Boolean"},
        {"Basket", "[frPlum, frApple]", "frApple,frPlum", "frApple,frKiwi", "Invalid property element: frKiwi"},
        {"Basket", "", "", "[frApple;frPear]", "Invalid property element: frApple;frPear"},
        {"Letter", "90", "90", "70000", "70000 is not within the valid range of 0..65535"},
        {"Letter", "0", "0", "Z", "'Z' is not a valid integer value"},
        {"Letter", "7", "7", "-1", "-1 is not within the valid range of 0..65535"},
        {"Letter", "$41", "65", "65536", "65536 is not within the valid range of 0..65535"},
        {"Letter", "66", "66", "x1", "'x1' is not a valid integer value"},
        {"Title", "Hello, world", "Hello, world", nullptr, nullptr},
    };
    TComponent owner(nullptr);
    auto* d = new TDerived(&owner);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prop);
        SetPropValueText(d, c.prop, c.good);
        EXPECT_EQ(GetPropValueText(d, c.prop), c.readBack);
        if (!c.bad)
            continue;
        // After each refusal the read-back must equal the good value, so a failed conversion
        // changes nothing.
        try {
            SetPropValueText(d, c.prop, c.bad);
            ADD_FAILURE() << "accepted " << c.bad;
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message(), c.error);
        }
        EXPECT_EQ(GetPropValueText(d, c.prop), c.readBack);
    }
}

// An object reference reads and writes as the object's address in decimal, and "0" stands for nil.
// SetObjectProp ignores an object outside the property's class but accepts a TDerived for a TBase
// reference.
TEST(TypeInfo, ClassPropertiesAsAddresses)
{
    TComponent owner(nullptr);
    auto* d = new TDerived(&owner);
    auto* buddy = new TBase(&owner);
    const TPropInfo* prop = GetPropInfo(d, "Buddy");
    EXPECT_EQ(GetPropValueText(d, prop), "0");
    SetPropValueText(d, prop, ObjectToText(buddy));
    EXPECT_EQ(d->Buddy(), buddy);
    EXPECT_EQ(GetPropValueText(d, prop), QString::number(quintptr(buddy)));
    // An object of another class is ignored; nil clears.
    TFont stranger;
    SetObjectProp(d, prop, &stranger);
    EXPECT_EQ(d->Buddy(), buddy);
    auto* derivedBuddy = new TDerived(&owner);
    SetObjectProp(d, prop, derivedBuddy);
    EXPECT_EQ(d->Buddy(), derivedBuddy);
    SetPropValueText(d, prop, "0");
    EXPECT_EQ(d->Buddy(), nullptr);
    // A number that is no live object is refused instead of being followed.
    EXPECT_THROW(SetPropValueText(d, prop, "12345"), EConvertError);
    EXPECT_EQ(d->Buddy(), nullptr);
}

// BeginUpdate and EndUpdate fold the Add and Delete into one OnChange. Text ends each line with
// "\n". SetText splits on "\r\n", "\r" and "\n" alike. Get(3) is out of range for three items.
// Switching to sorted reorders the existing items. IndexOf("Y") finds "y" at 2, ignoring case.
TEST(Strings, ListOperationsAndChangeNotification)
{
    TStringList list;
    int changes = 0;
    list.OnChange = [&](TObject*) { ++changes; };
    list.Add("b");
    list.Add("a");
    EXPECT_EQ(changes, 2);
    list.BeginUpdate();
    list.Add("c");
    list.Delete(0);
    list.EndUpdate();
    EXPECT_EQ(changes, 3);  // one notification for the whole update
    EXPECT_EQ(list.Text(), "a\nc\n");
    TStringList other;
    other.SetText("x\r\ny\rz");
    list.Assign(&other);
    EXPECT_EQ(list.ToStringList(), QStringList({"x", "y", "z"}));
    EXPECT_THROW(list.Get(3), EListError);
    list.SetSorted(true);
    list.Add("a");
    EXPECT_EQ(list.ToStringList(), QStringList({"a", "x", "y", "z"}));
    EXPECT_EQ(list.IndexOf("Y"), 2);
}

// Only regular files are read, and no more than the limit: a pipe would
// wait for a writer, a device might never end, and a file whose size says
// nothing (as those of /proc) is stopped while it is read.
TEST(ReadRegularFile, ReadsFilesUpToTheLimitAndRefusesTheRest)
{
    // The limit is inclusive: the 10-byte file is read with a limit of 10 but refused with 9.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("ten.txt"));
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("0123456789");
    }
    const QString pipe = dir.filePath(QStringLiteral("pipe"));
    // The pipe has no writer, so this test would hang if ReadRegularFile tried to read it instead
    // of refusing it.
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    EXPECT_EQ(ReadRegularFile(file, 10), QByteArray("0123456789"));
    EXPECT_FALSE(ReadRegularFile(QStringLiteral("/proc/self/status"), 1024 * 1024).isEmpty());

    const struct {
        QString name;
        qint64 limit;
        bool tooLong;
        QString reason;  // the end of the message
    } refused[] = {
        {file, 9, true, QStringLiteral("It is longer than 9 bytes, the most this program reads")},
        {QStringLiteral("/proc/self/status"), 16, true, QStringLiteral("It is longer than 16 bytes, the most this program reads")},
        {pipe, 1024, false, QStringLiteral("It is not a regular file")},
        {QStringLiteral("/dev/zero"), 1024, false, QStringLiteral("It is not a regular file")},
        {dir.path(), 1024, false, QString()},
        {dir.filePath(QStringLiteral("missing")), 1024, false, QString()},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(r.name.toStdString());
        try {
            ReadRegularFile(r.name, r.limit);
            ADD_FAILURE() << "read";
        } catch (const EFOpenError& e) {
            // EFileTooLong is caught as an EFOpenError. The cast tells the size refusals apart
            // from the others.
            EXPECT_EQ(dynamic_cast<const EFileTooLong*>(&e) != nullptr, r.tooLong);
            // A directory and a missing file have an empty reason, which any message ends with, so
            // only their common prefix is checked.
            EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Cannot open file \"%1\". ").arg(r.name))) << e.Message().toStdString();
            EXPECT_TRUE(e.Message().endsWith(r.reason)) << e.Message().toStdString();
        }
    }
    EXPECT_EQ(ReadRegularFile(file, 16 * 1024 * 1024), QByteArray("0123456789"));
}
