// Undo and redo of a deletion that clears references to what it deletes:
// the components holding them change with it, and so may their place in the
// tab order and their bounds, which follow the deleted control. Every state
// of the design comes back exactly, undoing and redoing the whole history.
#include "undofixture.h"

#include <QClipboard>
#include <QJsonDocument>
#include <QMimeData>

namespace {

struct TReferenceCase {
    const char* Name;
    // Builds the design through the windows, a step at a time.
    std::function<void(UndoTest&)> Build;
    // The component deleted, picked in the inspector's component list.
    const char* Deleted;
    // Deletes what the stretch handle holds.
    std::function<void(UndoTest&)> Delete;
};

void PrintTo(const TReferenceCase& c, std::ostream* os) { *os << c.Name; }

class UndoDeletingAReferredComponent : public UndoTest, public ::testing::WithParamInterface<TReferenceCase> {};

const auto kDeleteKey = [](UndoTest& t) { t.DeleteKey(); };

// Another design's edit box referring to a pop-up menu by name, pasted
// as text: it refers to this design's menu of that name.
void PasteAnEditBoxReferringToPopupMenu1(UndoTest& t)
{
    const QJsonObject edit{{DesignFile::kKeyClass, QStringLiteral("TEdit")},
                           {DesignFile::kKeyName, QStringLiteral("Edit1")},
                           {DesignFile::kKeyProperties, QJsonObject{{QStringLiteral("PopupMenu"), QStringLiteral("PopupMenu1")}}}};
    const QJsonObject document{{DesignFile::kKeyFormat, DesignFile::kFormat},
                               {DesignFile::kKeyVersion, DesignFile::VersionText()},
                               {DesignFile::kKeyComponents, QJsonArray{edit}}};
    auto* data = new QMimeData;
    data->setText(QString::fromUtf8(QJsonDocument(document).toJson()));
    QGuiApplication::clipboard()->setMimeData(data);
    t.ActivateSurface();
    t.designer->FHandles->Detach();
    t.pm->aPaste->trigger();
}

TEST_P(UndoDeletingAReferredComponent, EveryStateComesBackUndoingAndRedoingAll)
{
    const TReferenceCase& c = GetParam();
    std::vector<QByteArray> states{Text()};
    c.Build(*this);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(ReportedErrors(), QStringList());
    // Each change of the build was a step: the states between them are
    // the history's own, read back below.
    const int built = History()->UndoCount();
    for (int i = 0; i < built; ++i)
        pm->aUndo->trigger();
    ASSERT_EQ(QString::fromUtf8(Text()), QString::fromUtf8(states.front()));
    for (int i = 0; i < built; ++i) {
        pm->aRedo->trigger();
        states.push_back(Text());
    }
    ASSERT_EQ(ReportedErrors(), QStringList());

    PickInComponentList(QString::fromLatin1(c.Deleted));
    ASSERT_TRUE(designer->FHandles->Attached());
    c.Delete(*this);
    ASSERT_EQ(designer->FindComponent(QString::fromLatin1(c.Deleted)), nullptr) << "deleted";
    ASSERT_EQ(History()->UndoCount(), built + 1) << "one step for the deletion";
    states.push_back(Text());
    ASSERT_EQ(History()->UndoLabel(), QStringLiteral("Delete ") + QString::fromLatin1(c.Deleted));

    // The deletion taken back and done again, twice.
    for (int round = 0; round < 2; ++round) {
        pm->aUndo->trigger();
        EXPECT_EQ(QString::fromUtf8(Text()), QString::fromUtf8(states[states.size() - 2])) << "undo, round " << round;
        ASSERT_NE(designer->FInspector->Component(), nullptr);
        EXPECT_EQ(designer->FInspector->Component()->Name(), QString::fromLatin1(c.Deleted)) << "what came back is shown";
        pm->aRedo->trigger();
        EXPECT_EQ(QString::fromUtf8(Text()), QString::fromUtf8(states.back())) << "redo, round " << round;
        EXPECT_EQ(designer->FInspector->Component(), designer) << "a deletion leaves the form shown";
    }
    // The whole history back to the empty design, and forward again.
    UndoAndRedoAll(states);
    EXPECT_EQ(ReportedErrors(), QStringList());
}

INSTANTIATE_TEST_SUITE_P(
    Table, UndoDeletingAReferredComponent,
    ::testing::Values(
        // The menu's panel lies before the edit box among the form's
        // controls: the deletion moves the edit box up in the tab order.
        TReferenceCase{"APopupMenuPlacedBeforeTheEditBoxReferringToIt",
                       [](UndoTest& t) {
                           t.PlaceWithPalette(TPopupMenu::StaticClass(), 300, 40);
                           t.PlaceWithPalette(TEdit::StaticClass(), 40, 40);
                           t.TypeValue(QStringLiteral("PopupMenu"), QStringLiteral("PopupMenu1"));
                       },
                       "PopupMenu1", kDeleteKey},
        TReferenceCase{"APopupMenuAnEditBoxPastedAfterItRefersTo",
                       [](UndoTest& t) {
                           t.PlaceWithPalette(TButton::StaticClass(), 40, 100);
                           t.PlaceWithPalette(TPopupMenu::StaticClass(), 300, 40);
                           PasteAnEditBoxReferringToPopupMenu1(t);
                       },
                       "PopupMenu1", [](UndoTest& t) { t.pm->aCut->trigger(); }},
        // Between the referring edit boxes.
        TReferenceCase{"APopupMenuTwoEditBoxesAroundItReferTo",
                       [](UndoTest& t) {
                           t.PlaceWithPalette(TEdit::StaticClass(), 40, 40);
                           t.TypeValue(QStringLiteral("PopupMenu"), QStringLiteral("PopupMenu1"));
                           t.PlaceWithPalette(TPopupMenu::StaticClass(), 300, 40);
                           t.PlaceWithPalette(TEdit::StaticClass(), 40, 100);
                           t.TypeValue(QStringLiteral("PopupMenu"), QStringLiteral("PopupMenu1"));
                       },
                       "PopupMenu1", kDeleteKey},
        TReferenceCase{"TheFormsMainMenu",
                       [](UndoTest& t) {
                           t.PlaceWithPalette(TMainMenu::StaticClass(), 300, 40);
                           t.PlaceWithPalette(TEdit::StaticClass(), 40, 40);
                           t.PickInComponentList(QStringLiteral("fDesigner"));
                           t.TypeValue(QStringLiteral("Menu"), QStringLiteral("MainMenu1"));
                       },
                       "MainMenu1", kDeleteKey},
        // The label fills what the panel above it leaves: the deletion
        // grows it.
        TReferenceCase{"AnAlignedPanelHoldingWhatALabelFocuses",
                       [](UndoTest& t) {
                           t.PlaceWithPalette(TPanel::StaticClass(), 40, 40);
                           t.TypeValue(QStringLiteral("Align"), QStringLiteral("alTop"));
                           t.PlaceWithPalette(TEdit::StaticClass(), 20, 10);
                           t.PlaceWithPalette(TLabel::StaticClass(), 40, 200);
                           t.TypeValue(QStringLiteral("Align"), QStringLiteral("alClient"));
                           t.TypeValue(QStringLiteral("FocusControl"), QStringLiteral("Edit1"));
                       },
                       "Panel1", kDeleteKey}),
    [](const ::testing::TestParamInfo<TReferenceCase>& info) { return std::string(info.param.Name); });

}  // namespace
