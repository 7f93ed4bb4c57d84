// What every editor dialog shares as a user meets it: the keyboard (Tab
// order through to OK and Cancel, Enter, Escape), layouts that follow the
// font, and names for assistive technology. One table of dialogs, each
// opened as its editor opens it, shown and driven with real key events.
#include "editordialogs.h"

#include "editors/TunColorEditor.h"
#include "editors/UnBitmapEditor.h"
#include "editors/UnConstraintsEditor.h"
#include "editors/UnCursorEditor.h"
#include "editors/UnFontEditor.h"
#include "editors/UnMenuEditor.h"
#include "editors/UnScrollBarEditor.h"
#include "editors/UnStringsEditor.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QTranslator>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>

#include <functional>
#include <memory>

namespace {

// A dialog as a test sees it: the window and its OK and Cancel buttons.
struct OpenDialog {
    std::unique_ptr<QDialog> Window;
    QAbstractButton* Ok = nullptr;
    QAbstractButton* Cancel = nullptr;
};

template <class D>
OpenDialog Open()
{
    auto* d = new D;
    return {std::unique_ptr<QDialog>(d), d->BitBtn1, d->BitBtn2};
}

// Qt's own colour chooser, as the colour editor opens it.
OpenDialog OpenColour()
{
    std::unique_ptr<QDialog> d(TunColorEditor::NewDialog());
    auto* box = d->findChild<QDialogButtonBox*>();
    QAbstractButton* ok = box ? box->button(QDialogButtonBox::Ok) : nullptr;
    QAbstractButton* cancel = box ? box->button(QDialogButtonBox::Cancel) : nullptr;
    return {std::move(d), ok, cancel};
}

struct DialogCase {
    const char* Name;
    std::function<OpenDialog()> Make;
    // The client size at the default font; empty for a window the user
    // sizes.
    QSize DesignSize;
};

const DialogCase kDialogs[] = {
    {"font", Open<TfUnFontEditor>, QSize(494, 257)},
    {"constraints", Open<TfUnConstraintsEditor>, QSize(347, 138)},
    {"scroll bar", Open<TfUnScrollBarEditor>, QSize(418, 363)},
    {"cursor", Open<TfUnCursorEditor>, QSize(456, 272)},
    {"bitmap", Open<TfUnBitmapEditor>, QSize(432, 380)},
    {"strings", Open<TfUnStringsEditor>, QSize()},
};

void PrintTo(const DialogCase& c, std::ostream* os) { *os << c.Name; }

// Shows the dialog as the modal seam does and makes it the active window,
// so that key events reach its focus widget.
void ShowActive(QDialog* d)
{
    d->show();
    d->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(d));
}

QWidget* Focus() { return QApplication::focusWidget(); }

QString Describe(const QWidget* w)
{
    if (!w)
        return QStringLiteral("(none)");
    return QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(' ') + w->objectName();
}

bool IsMultiLine(const QWidget* w) { return qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QTextEdit*>(w); }

// The focus chain as Tab walks it from the first focus, up to the return
// to the start. A Tab that leaves the focus where it was stops the walk.
QList<QWidget*> TabChain(QDialog* d)
{
    QList<QWidget*> chain;
    QWidget* start = Focus();
    if (!start)
        return chain;
    chain << start;
    for (int i = 0; i < 60; ++i) {
        QWidget* before = Focus();
        QTest::keyClick(before, Qt::Key_Tab);
        QWidget* after = Focus();
        if (!after || after == before || !d->isAncestorOf(after) || after == start)
            break;
        chain << after;
    }
    return chain;
}

class DialogKeyboardTest : public ::testing::TestWithParam<DialogCase> {};
class DialogLayoutTest : public ::testing::TestWithParam<DialogCase> {};

// Every caption in the dialog gets the room its text asks for, and lies
// wholly inside the dialog.
void ExpectNothingClipped(QDialog* d)
{
    const QRect inside = d->rect();
    QList<QWidget*> captions;
    for (QLabel* l : d->findChildren<QLabel*>())
        captions << l;
    for (QAbstractButton* b : d->findChildren<QAbstractButton*>())
        captions << b;
    for (QWidget* w : captions) {
        if (!w->isVisibleTo(d) || w->window() != d)
            continue;
        const std::string what = Describe(w).toStdString() + " \"" + w->property("text").toString().toStdString() + '"';
        const QSize need = qobject_cast<QLabel*>(w) ? w->sizeHint() : w->minimumSizeHint().expandedTo(QSize(w->sizeHint().width(), 0));
        EXPECT_GE(w->width(), need.width()) << what;
        EXPECT_GE(w->height(), need.height()) << what;
        const QRect at(w->mapTo(d, QPoint()), w->size());
        EXPECT_TRUE(inside.contains(at)) << what;
    }
}

}  // namespace

TEST_P(DialogKeyboardTest, TabReachesOkAndCancelAndShiftTabGoesBack)
{
    OpenDialog open = GetParam().Make();
    QDialog* d = open.Window.get();
    ShowActive(d);
    ASSERT_NE(Focus(), nullptr);
    // Text already in multi-line boxes, so that a trapped Tab shows as an
    // inserted tab character.
    QHash<QWidget*, QString> texts;
    for (QPlainTextEdit* box : d->findChildren<QPlainTextEdit*>())
        texts[box] = box->toPlainText();
    for (QTextEdit* box : d->findChildren<QTextEdit*>())
        texts[box] = box->toPlainText();

    const QList<QWidget*> chain = TabChain(d);
    QStringList names;
    for (QWidget* w : chain)
        names << Describe(w);
    EXPECT_TRUE(chain.contains(open.Ok)) << names.join(QStringLiteral(", ")).toStdString();
    EXPECT_TRUE(chain.contains(open.Cancel)) << names.join(QStringLiteral(", ")).toStdString();
    // Tab came round to where it started: no control keeps it.
    EXPECT_EQ(Focus(), chain.value(0)) << "stuck at " << Describe(Focus()).toStdString();
    for (auto it = texts.cbegin(); it != texts.cend(); ++it)
        EXPECT_EQ(it.key()->property("plainText").toString(), it.value()) << Describe(it.key()).toStdString();

    // Ctrl+Tab still types a tab character into a multi-line box.
    for (auto it = texts.cbegin(); it != texts.cend(); ++it) {
        QWidget* box = it.key();
        box->setFocus(Qt::TabFocusReason);
        QTest::keyClick(box, Qt::Key_Tab, Qt::ControlModifier);
        EXPECT_EQ(Focus(), box);
        EXPECT_TRUE(box->property("plainText").toString().contains(QLatin1Char('\t'))) << Describe(box).toStdString();
    }

    // Shift+Tab walks the same chain backwards.
    ASSERT_GE(chain.size(), 2);
    chain.last()->setFocus(Qt::BacktabFocusReason);
    for (qsizetype i = chain.size() - 2; i >= 0; --i) {
        QTest::keyClick(Focus(), Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(Focus(), chain[i]) << "back from " << Describe(chain[i + 1]).toStdString();
    }
    EXPECT_TRUE(d->isVisible());
}

// Enter in every control that is not a button accepts; in a multi-line box,
// where Enter starts a new line, Ctrl+Enter accepts. Escape anywhere
// cancels.
TEST_P(DialogKeyboardTest, EnterAcceptsAndEscapeCancelsFromEveryControl)
{
    QList<QWidget*> chain;
    {
        OpenDialog open = GetParam().Make();
        ShowActive(open.Window.get());
        chain = TabChain(open.Window.get());
        ASSERT_FALSE(chain.isEmpty());
        // The chain is kept as positions: each case below opens a fresh
        // dialog.
    }
    const int count = int(chain.size());
    for (int at = 0; at < count; ++at)
        for (const bool escape : {false, true}) {
            OpenDialog open = GetParam().Make();
            QDialog* d = open.Window.get();
            ShowActive(d);
            QList<QWidget*> here = TabChain(d);
            ASSERT_EQ(here.size(), count);
            QWidget* target = here[at];
            if (qobject_cast<QAbstractButton*>(target))
                continue;  // Enter and Space press the button that has the focus.
            target->setFocus(Qt::TabFocusReason);
            ASSERT_EQ(Focus(), target);
            d->setResult(-1);
            const std::string where = Describe(target).toStdString();
            if (escape) {
                QTest::keyClick(target, Qt::Key_Escape);
                EXPECT_EQ(d->result(), QDialog::Rejected) << where;
                EXPECT_FALSE(d->isVisible()) << where;
            } else if (IsMultiLine(target)) {
                const QString before = target->property("plainText").toString();
                QTest::keyClick(target, Qt::Key_Return);
                EXPECT_TRUE(d->isVisible()) << where;
                EXPECT_NE(target->property("plainText").toString(), before) << "Enter starts a new line in " << where;
                QTest::keyClick(target, Qt::Key_Return, Qt::ControlModifier);
                EXPECT_EQ(d->result(), QDialog::Accepted) << where;
                EXPECT_FALSE(d->isVisible()) << where;
            } else {
                QTest::keyClick(target, Qt::Key_Return);
                EXPECT_EQ(d->result(), QDialog::Accepted) << where;
                EXPECT_FALSE(d->isVisible()) << where;
            }
        }
}

TEST_P(DialogLayoutTest, DesignSizeAtTheDefaultFontAndRoomForTwiceTheFont)
{
    {
        OpenDialog open = GetParam().Make();
        QDialog* d = open.Window.get();
        ShowActive(d);
        const QSize design = GetParam().DesignSize;
        if (design.isValid()) {
            EXPECT_NEAR(d->width(), design.width(), 4);
            EXPECT_NEAR(d->height(), design.height(), 4);
        }
        ExpectNothingClipped(d);
    }
    OpenDialog open = GetParam().Make();
    QDialog* d = open.Window.get();
    QFont large = d->font();
    large.setPointSizeF(large.pointSizeF() * 2);
    d->setFont(large);
    ShowActive(d);
    ExpectNothingClipped(d);
    // It grew with the font, and grows no further by being shown again.
    const QSize grown = d->size();
    if (GetParam().DesignSize.isValid()) {
        EXPECT_GE(grown.width(), GetParam().DesignSize.width());
        EXPECT_GE(grown.height(), GetParam().DesignSize.height());
    }
    d->hide();
    ShowActive(d);
    EXPECT_EQ(d->size(), grown);
}

TEST_P(DialogLayoutTest, EveryControlHasAnAccessibleName)
{
    OpenDialog open = GetParam().Make();
    ShowActive(open.Window.get());
    ExpectEveryControlNamed(open.Window.get());
}

// Marks every text that passes through a translation, so that a text that
// shows unmarked did not.
class TMarkingTranslator : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* source, const char*, int) const override
    {
        return source && *source ? QStringLiteral("[%1]").arg(QString::fromUtf8(source)) : QString();
    }
};

// Every caption, title, menu and action text a user reads is translated.
TEST(EditorTexts, EveryVisibleTextGoesThroughTheTranslation)
{
    TMarkingTranslator marking;
    QCoreApplication::installTranslator(&marking);
    const std::pair<const char*, std::function<QWidget*()>> windows[] = {
        {"font", [] { return new TfUnFontEditor; }},
        {"constraints", [] { return new TfUnConstraintsEditor; }},
        {"scroll bar", [] { return new TfUnScrollBarEditor; }},
        {"cursor", [] { return new TfUnCursorEditor; }},
        {"bitmap", [] { return new TfUnBitmapEditor; }},
        {"strings", [] { return new TfUnStringsEditor; }},
        {"menu",
         [] {
             auto* w = new TfUnMenuEditor;
             w->BuildContents();
             return w;
         }},
    };
    const auto marked = [](const QString& text) {
        const QString plain = QString(text).remove(QLatin1Char('&'));
        return plain.isEmpty() || (plain.startsWith(QLatin1Char('[')) && plain.endsWith(QLatin1Char(']')));
    };
    for (const auto& [name, make] : windows) {
        SCOPED_TRACE(name);
        std::unique_ptr<QWidget> w(make());
        EXPECT_TRUE(marked(w->windowTitle())) << w->windowTitle().toStdString();
        for (QLabel* l : w->findChildren<QLabel*>())
            EXPECT_TRUE(marked(l->text())) << l->text().toStdString();
        for (QAbstractButton* b : w->findChildren<QAbstractButton*>()) {
            EXPECT_TRUE(marked(b->text())) << b->text().toStdString();
            EXPECT_TRUE(marked(b->toolTip())) << b->toolTip().toStdString();
        }
        for (QAction* a : w->findChildren<QAction*>())
            EXPECT_TRUE(marked(a->text())) << a->text().toStdString();
        for (QMenu* m : w->findChildren<QMenu*>())
            EXPECT_TRUE(marked(m->title())) << m->title().toStdString();
        for (QPlainTextEdit* e : w->findChildren<QPlainTextEdit*>())
            EXPECT_TRUE(marked(e->toPlainText())) << e->toPlainText().toStdString();
        for (QWidget* c : w->findChildren<QWidget*>())
            EXPECT_TRUE(marked(c->accessibleName())) << c->accessibleName().toStdString();
    }
    QCoreApplication::removeTranslator(&marking);
}

std::string CaseName(const ::testing::TestParamInfo<DialogCase>& info)
{
    std::string name = info.param.Name;
    for (char& c : name)
        if (c == ' ')
            c = '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(EveryDialog, DialogKeyboardTest, ::testing::ValuesIn(kDialogs), CaseName);
INSTANTIATE_TEST_SUITE_P(EveryDialog, DialogLayoutTest, ::testing::ValuesIn(kDialogs), CaseName);
// Qt's own dialogs are laid out by Qt; their keys are the program's care.
INSTANTIATE_TEST_SUITE_P(QtDialog, DialogKeyboardTest, ::testing::Values(DialogCase{"colour", OpenColour, QSize()}), CaseName);
