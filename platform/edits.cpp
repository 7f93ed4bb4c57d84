// The edit controls: the one-line edit and the memo with its lines.
#include "platform/stdctrls.h"
#include "platform/stdctrls_internal.h"
#include "platform/textbox.h"

#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QTextBlock>
#include <QTextDocument>
#include <QValidator>

using namespace stdctrls_internal;

// ---------------------------------------------------------------- TEdit

// The line edit of TEdit: entering it from the keyboard selects all of the
// text or none of it, as AutoSelect says.
class TEditWidget : public QLineEdit {
public:
    using QLineEdit::QLineEdit;
    // A copy of TEdit's FAutoSelect that SetAutoSelect keeps in step, so the widget can read it
    // when focus arrives.
    bool AutoSelect = true;

protected:
    // The base handler runs first, so the choice below replaces whatever selection it made. Focus
    // from a mouse click, window activation or a popup goes to the default case and keeps the
    // cursor where Qt put it.
    void focusInEvent(QFocusEvent* e) override
    {
        QLineEdit::focusInEvent(e);
        switch (e->reason()) {
        case Qt::TabFocusReason:
        case Qt::BacktabFocusReason:
        case Qt::ShortcutFocusReason:
        case Qt::OtherFocusReason:
            if (AutoSelect)
                selectAll();
            else
                deselect();
            break;
        default:
            break;
        }
    }
};

namespace {
// Built on the first call only (a function-local static). The names are in the same order as the
// TEditCharCase values ecNormal, ecUpperCase and ecLowerCase, so each name lines up with its
// value.
const TTypeInfo* EditCharCaseType()
{
    static const TTypeInfo* t = MakeEnumType("TEditCharCase", {"ecNormal", "ecUpperCase", "ecLowerCase"});
    return t;
}
// Built once. The names follow the order of TScrollStyle: ssNone, ssHorizontal, ssVertical,
// ssBoth.
const TTypeInfo* ScrollStyleType()
{
    static const TTypeInfo* t = MakeEnumType("TScrollStyle", {"ssNone", "ssHorizontal", "ssVertical", "ssBoth"});
    return t;
}

// Matches the main Return key and the keypad Enter key. Only Ctrl, Alt and Shift disqualify the
// key, so the keypad modifier that comes with Enter still counts as plain.
bool IsPlainReturn(const QKeyEvent* e)
{
    return (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) &&
           !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier));
}

// Turns what is typed into the edit's letter case.
class TCaseValidator : public QValidator {
public:
    // The parent is the line edit, so Qt deletes the validator along with the widget unless
    // SetCharCase deletes it first.
    explicit TCaseValidator(TEditCharCase charCase, QObject* parent) : QValidator(parent), FCase(charCase) {}
    // Rewrites the input in place, so the case changes as the user types. It returns Acceptable
    // every time and never rejects input. The cursor position argument is left as it is.
    State validate(QString& input, int&) const override
    {
        if (FCase == ecUpperCase)
            input = input.toUpper();
        else if (FCase == ecLowerCase)
            input = input.toLower();
        return Acceptable;
    }

private:
    TEditCharCase FCase;
};

// The style of an edit with a password character: Qt asks the style which
// character stands for each hidden one.
class TPasswordStyle : public QProxyStyle {
public:
    // A QProxyStyle built without a base style wraps the application style. Only the one hint
    // below differs from it.
    explicit TPasswordStyle(QChar ch) : FChar(ch) {}
    // Qt reads the password character through this hint. Every other hint goes to the wrapped
    // style.
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget, QStyleHintReturn* ret) const override
    {
        if (hint == SH_LineEdit_PasswordCharacter)
            return FChar.unicode();
        return QProxyStyle::styleHint(hint, option, widget, ret);
    }

private:
    QChar FChar;
};
}  // namespace

// The class info is built once. Text is bound through TControl's accessors, but SetText is virtual
// and TEdit overrides it, so a Text value that is read in goes through Cased.
const TClassInfo* TEdit::StaticClass()
{
    static const TClassInfo info(QStringLiteral("TEdit"), TWinControl::StaticClass(), &FdConstruct<TEdit>, [] {
        return std::vector<TPropInfo>{
            publish::Anchors(),
            OrdProp("AutoSelect", TypeInfo_Boolean(), &TEdit::AutoSelect, &TEdit::SetAutoSelect),
            OrdProp("AutoSize", TypeInfo_Boolean(), &TEdit::AutoSize, &TEdit::SetAutoSize),
            OrdProp("BorderStyle", ti::TBorderStyle(), &TEdit::BorderStyle, &TEdit::SetBorderStyle),
            OrdProp("CharCase", EditCharCaseType(), &TEdit::CharCase, &TEdit::SetCharCase),
            publish::Color(),
            publish::Constraints(),
            publish::DragCursor(),
            publish::Enabled(),
            publish::Font(),
            OrdProp("MaxLength", TypeInfo_Integer(), &TEdit::MaxLength, &TEdit::SetMaxLength),
            publish::ParentColor(),
            publish::ParentFont(),
            publish::ParentShowHint(),
            OrdProp("PasswordChar", TypeInfo_Char(), &TEdit::PasswordChar, &TEdit::SetPasswordChar),
            publish::PopupMenu(),
            OrdProp("ReadOnly", TypeInfo_Boolean(), &TEdit::ReadOnly, &TEdit::SetReadOnly),
            publish::ShowHint(),
            publish::TabOrder(),
            publish::TabStop(),
            StrProp("Text", TypeInfo_TCaption(), &TControl::Text, &TControl::SetText),
            publish::Visible(),
            EventProp("OnChange", TypeInfo_TNotifyEvent(), &TEdit::OnChange),
            publish::OnClick(),
            publish::OnEnter(),
            publish::OnExit(),
            publish::OnKeyDown(),
            publish::OnKeyPress(),
            publish::OnKeyUp()};
    });
    return &info;
}

// FColor is set before ApplyColor so that the window colour is the one applied. ApplyCursor and
// SetBounds come after FEdit exists, because both branch on it. AutoSize is on by default, so the
// 21 given here is replaced by AutoHeight.
TEdit::TEdit(TComponent* owner) : TWinControl(owner)
{
    FColor = clWindow;
    FEdit = new TEditWidget(ControlWidgetHome());
    SetWidget(FEdit);
    SetTabStop(true);
    ApplyColor();
    ApplyCursor();
    SetBounds(0, 0, 121, 21);
    ConnectInputOnce();
}

void TEdit::ApplyPalette()
{
    TWinControl::ApplyPalette();
    KeepWholePalette(FEdit);
}

// Nobody types in the design state, and a change reports nothing there
// (the text is read from the edit itself): the edit hears of changes once
// it leaves that state.
void TEdit::ConnectInput()
{
    // FText starts equal to the widget's text, so GetText's fallback agrees with the widget before
    // the first textChanged arrives.
    FText = FEdit->text();
    // QLineEdit::textChanged also fires for setText, so SetText and SetCharCase reach Change and
    // OnChange as well. Using FEdit as the context ends the connection when the widget is
    // destroyed.
    QObject::connect(FEdit, &QLineEdit::textChanged, FEdit, [this] {
        if (IsDestroying())
            return;
        Guard([this] {
            FText = FEdit->text();
            Change();
        });
    });
}

// The members are destroyed after this body runs, so the widget is moved back to the application
// style before the unique_ptr frees the password style.
TEdit::~TEdit()
{
    // The widget outlives this destructor; it must not keep a style that
    // goes with it.
    if (FPasswordStyle && FEdit)
        FEdit->setStyle(nullptr);
}

QLineEdit* TEdit::LineEdit() const { return FEdit; }

void TEdit::SelectAll() { FEdit->selectAll(); }

// Reads the widget while there is one, and falls back to the cached FText when there is not.
QString TEdit::GetText() const { return FEdit ? FEdit->text() : FText; }

// For example, "Abc" becomes "ABC" under ecUpperCase, "abc" under ecLowerCase, and stays "Abc"
// under ecNormal.
QString TEdit::Cased(const QString& text) const
{
    return FCharCase == ecUpperCase ? text.toUpper() : FCharCase == ecLowerCase ? text.toLower() : text;
}

// QLineEdit::setText does not run the validator, so text set from code is cased here instead. The
// widget is written only when its text differs from the cased text.
void TEdit::SetText(const QString& text)
{
    const QString t = Cased(text);
    FText = t;
    if (FEdit && FEdit->text() != t)
        FEdit->setText(t);
}

// Virtual, so subclasses can react to each text change. The handler is held back in the design
// state.
void TEdit::Change()
{
    if (OnChange && !IsDesigning())
        OnChange(this);
}

int TEdit::AutoHeight() const { return EditLineHeight(&FontValue(), FBorderStyle == bsSingle); }

// Only the height is replaced, and only when AutoHeightFor accepts the current Align. The FEdit
// check covers calls made before the widget exists.
void TEdit::SetBounds(int left, int top, int width, int height)
{
    if (FAutoSize && FEdit && AutoHeightFor(Align()))
        height = AutoHeight();
    TWinControl::SetBounds(left, top, width, height);
}

// Passes the current bounds to SetBounds again, which recomputes the height. After a font change,
// for example, the height follows the new line height.
void TEdit::AdjustSize()
{
    if (FAutoSize && FEdit)
        SetBounds(FLeft, FTop, FWidth, FHeight);
}

// The default cursor on an edit is shown as an I-beam. Any other cursor, and every call made
// before the widget exists, goes to the base class.
void TEdit::ApplyCursor()
{
    if (FEdit && Cursor() == crDefault)
        FEdit->setCursor(Qt::IBeamCursor);
    else
        TWinControl::ApplyCursor();
}

void TEdit::SetAutoSelect(bool value)
{
    FAutoSelect = value;
    FEdit->AutoSelect = value;
}

// Turning AutoSize on resizes the edit at once. Turning it off keeps the height it has now.
void TEdit::SetAutoSize(bool value)
{
    if (FAutoSize == value)
        return;
    FAutoSize = value;
    AdjustSize();
}

// AdjustSize is needed because AutoHeight depends on whether there is a border.
void TEdit::SetBorderStyle(TBorderStyle value)
{
    if (FBorderStyle == value)
        return;
    FBorderStyle = value;
    FEdit->setFrame(value == bsSingle);
    AdjustSize();
}

// setValidator does not delete the old validator, so it is deleted here first (deleting null does
// nothing). SetText(GetText()) recases the text already present: "Abc" switched to upper case
// becomes "ABC", while a switch back to ecNormal leaves "ABC" as it is.
void TEdit::SetCharCase(TEditCharCase value)
{
    if (FCharCase == value)
        return;
    FCharCase = value;
    delete FEdit->validator();
    FEdit->setValidator(value == ecNormal ? nullptr : new TCaseValidator(value, FEdit));
    SetText(GetText());
}

// A negative value is stored as 0. MaxLength() then returns 0 while the widget holds 32767.
void TEdit::SetMaxLength(int value)
{
    FMaxLength = qMax(0, value);
    // 0 is no limit; Qt's own default is the longest it allows.
    FEdit->setMaxLength(FMaxLength > 0 ? FMaxLength : 32767);
}

// Holding the old style in `old` until the function returns keeps it alive until the widget has
// been switched to the new style or to none. A null character turns masking off and restores the
// application style.
void TEdit::SetPasswordChar(QChar value)
{
    if (FPasswordChar == value)
        return;
    FPasswordChar = value;
    std::unique_ptr<QStyle> old = std::move(FPasswordStyle);
    if (value.isNull()) {
        FEdit->setStyle(nullptr);
        FEdit->setEchoMode(QLineEdit::Normal);
    } else {
        FPasswordStyle = std::make_unique<TPasswordStyle>(value);
        FEdit->setStyle(FPasswordStyle.get());
        // The edit reads the character when its echo mode is set.
        FEdit->setEchoMode(QLineEdit::Normal);
        FEdit->setEchoMode(QLineEdit::Password);
    }
    ApplyFont();
    ApplyColor();
}

// Stored on the control and passed to the widget, which blocks typing but still lets the user
// select text.
void TEdit::SetReadOnly(bool value)
{
    FReadOnly = value;
    FEdit->setReadOnly(value);
}

// ---------------------------------------------------------------- TMemo

// The text edit of TMemo: the keys it leaves to the form (Return when it
// does not want returns) and the length limit on what the user types.
class TMemoWidget : public TPlainTextBox {
public:
    using TPlainTextBox::TPlainTextBox;
    // A copy of TMemo's FMaxLength. 0 means no limit, and it is checked only against typing and
    // pasting.
    int MaxLength = 0;
    // A copy of TMemo's FWantReturns, read by the event and key handlers below.
    bool WantReturns = true;

protected:
    // Qt sends ShortcutOverride before the key press so a widget can claim a key that is also a
    // shortcut. Ignoring it for a plain Return lets the shortcut fire instead of a line break.
    bool event(QEvent* e) override
    {
        // Without returns, Return is free to reach the form's default button.
        if (e->type() == QEvent::ShortcutOverride && !WantReturns && IsPlainReturn(static_cast<QKeyEvent*>(e))) {
            e->ignore();
            return false;
        }
        return TPlainTextBox::event(e);
    }

    // The checks run in this order: a plain Return is passed on, then Ctrl+Return, then the length
    // limit, and only after that does the base handler insert anything.
    void keyPressEvent(QKeyEvent* e) override
    {
        // An ignored key press travels up to the parent widgets.
        if (!WantReturns && IsPlainReturn(e)) {
            e->ignore();
            return;
        }
        // Without returns, Ctrl+Return still breaks the line.
        if (!WantReturns && (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) &&
            (e->modifiers() & Qt::ControlModifier) && !ReadOnlyOrFull()) {
            textCursor().insertBlock();
            return;
        }
        const QString typed = e->text();
        // Counts a key as inserting text when its first character is printable, a carriage return
        // or a tab, and neither Ctrl nor Alt is held. Shift+A ("A") counts. Ctrl+V does not,
        // because pastes go through insertFromMimeData.
        const bool inserts = !typed.isEmpty() && (typed[0].isPrint() || typed[0] == u'\r' || typed[0] == u'\t') &&
                             !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
        // A key refused at the limit is accepted, so it is swallowed and goes no further. Because
        // Room counts the selection as free, typing over a selection still works when the text is
        // full.
        if (MaxLength > 0 && inserts && Room() < 1) {
            e->accept();
            return;
        }
        TPlainTextBox::keyPressEvent(e);
    }

    // Handles paste and drop. With a limit set, only as much plain text as fits is inserted; with
    // MaxLength 10, 8 characters used and "hello" pasted, "he" goes in.
    void insertFromMimeData(const QMimeData* source) override
    {
        if (MaxLength <= 0) {
            TPlainTextBox::insertFromMimeData(source);
            return;
        }
        const int room = Room();
        if (room > 0 && !isReadOnly())
            insertPlainText(PlainTextOf(source).left(room));
    }

private:
    // True when the memo cannot take even one more character, so Ctrl+Return inserts nothing.
    bool ReadOnlyOrFull() const { return isReadOnly() || (MaxLength > 0 && Room() < 1); }
    // characterCount includes the document's final paragraph separator, hence the -1. Selected
    // text is counted as free because typing replaces it. Example: text "abc" with nothing
    // selected gives a count of 4, so 3 used; with MaxLength 5, Room is 2.
    int Room() const
    {
        const int used = document()->characterCount() - 1 - int(textCursor().selectedText().size());
        return MaxLength - used;
    }
};

// The lines of a memo, kept in the memo's document: reading asks the
// document, each change shows at once. Between BeginUpdate and EndUpdate the
// changes collect and show together.
class TMemoStrings : public TStrings {
public:
    // FMemo is the TMemo that owns this list through a unique_ptr. The list does not own the memo.
    explicit TMemoStrings(TMemo* memo) : FMemo(memo) {}

    // Examples: "a\nb\n" has blocks "a", "b" and "", so Count is 2. An empty document has one
    // empty block, so Count is 0. "a" gives 1.
    int Count() const override
    {
        if (FCollecting)
            return int(FCollected.size());
        const QTextDocument* doc = Document();
        int n = doc->blockCount();
        // The empty paragraph after a final line break is not a line.
        if (doc->lastBlock().text().isEmpty())
            --n;
        return n;
    }

    // While an update is open, reads come from the collected list, so they see changes that have
    // not been shown yet.
    QString Get(int index) const override
    {
        CheckIndex(index, false);
        return FCollecting ? FCollected[index] : Document()->findBlockByNumber(index).text();
    }

    // Each change reads every line, changes one, and writes the whole list back. Outside an
    // update, that rewrites the memo's whole text once per call.
    void Put(int index, const QString& s) override
    {
        CheckIndex(index, false);
        QStringList lines = Lines();
        lines[index] = s;
        Write(lines);
    }

    // allowEnd is true here, so index == Count appends a line.
    void Insert(int index, const QString& s) override
    {
        CheckIndex(index, true);
        QStringList lines = Lines();
        lines.insert(index, s);
        Write(lines);
    }

    void Delete(int index) override
    {
        CheckIndex(index, false);
        QStringList lines = Lines();
        lines.removeAt(index);
        Write(lines);
    }

    // An empty list is shown as empty text.
    void Clear() override { Write({}); }

protected:
    // Lines() is called before FCollecting is set, because while collecting it returns FCollected,
    // which would still be empty. On leaving, the collected lines are shown in a single
    // setPlainText.
    void SetUpdateState(bool updating) override
    {
        if (updating) {
            FCollected = Lines();
            FCollecting = true;
        } else {
            FCollecting = false;
            Show(FCollected);
            FCollected.clear();
        }
    }

private:
    // Reaches the memo's private widget through the friend declaration in TMemo.
    const QTextDocument* Document() const { return FMemo->FMemo->document(); }

    // With Count 3, Get, Put and Delete accept 0 to 2, and Insert also accepts 3.
    void CheckIndex(int index, bool allowEnd) const
    {
        const int n = Count();
        if (index < 0 || index > n || (!allowEnd && index == n))
            Error(QStringLiteral("List index out of bounds (%1)"), index);
    }

    // The loop runs Count times, so the empty block after a final line break is not copied.
    QStringList Lines() const
    {
        if (FCollecting)
            return FCollected;
        QStringList out;
        const int n = Count();
        out.reserve(n);
        QTextBlock b = Document()->begin();
        for (int i = 0; i < n; ++i, b = b.next())
            out << b.text();
        return out;
    }

    void Write(const QStringList& lines)
    {
        if (FCollecting)
            FCollected = lines;
        else
            Show(lines);
    }

    // Examples: ["a","b"] becomes "a\nb". ["a",""] becomes "a\n\n", whose blocks "a", "", "" read
    // back as Count 2. setPlainText clears the undo history and fires textChanged, so it runs only
    // when the text differs.
    void Show(const QStringList& lines)
    {
        QString text = lines.join(u'\n');
        // A last line that is empty needs its own break to stay a line.
        if (!lines.isEmpty() && lines.last().isEmpty())
            text += u'\n';
        if (FMemo->FMemo->toPlainText() != text)
            FMemo->FMemo->setPlainText(text);
    }

    TMemo* FMemo;
    QStringList FCollected;
    bool FCollecting = false;
};

// Lines is an object property: reading returns the live TMemoStrings, and SetLines copies the
// contents rather than replacing the object.
const TClassInfo* TMemo::StaticClass()
{
    static const TClassInfo info(QStringLiteral("TMemo"), TWinControl::StaticClass(), &FdConstruct<TMemo>, [] {
        return std::vector<TPropInfo>{
            publish::Align(),
            OrdProp("Alignment", ti::TAlignment(), &TMemo::Alignment, &TMemo::SetAlignment),
            publish::Anchors(),
            OrdProp("BorderStyle", ti::TBorderStyle(), &TMemo::BorderStyle, &TMemo::SetBorderStyle),
            publish::Color(),
            publish::Constraints(),
            publish::DragCursor(),
            publish::Enabled(),
            publish::Font(),
            ObjProp("Lines", ti::TStrings(), &TMemo::Lines, &TMemo::SetLines),
            OrdProp("MaxLength", TypeInfo_Integer(), &TMemo::MaxLength, &TMemo::SetMaxLength),
            publish::ParentColor(),
            publish::ParentFont(),
            publish::ParentShowHint(),
            publish::PopupMenu(),
            OrdProp("ReadOnly", TypeInfo_Boolean(), &TMemo::ReadOnly, &TMemo::SetReadOnly),
            OrdProp("ScrollBars", ScrollStyleType(), &TMemo::ScrollBars, &TMemo::SetScrollBars),
            publish::ShowHint(),
            publish::TabOrder(),
            publish::TabStop(),
            publish::Visible(),
            OrdProp("WantReturns", TypeInfo_Boolean(), &TMemo::WantReturns, &TMemo::SetWantReturns),
            OrdProp("WantTabs", TypeInfo_Boolean(), &TMemo::WantTabs, &TMemo::SetWantTabs),
            OrdProp("WordWrap", TypeInfo_Boolean(), &TMemo::WordWrap, &TMemo::SetWordWrap),
            EventProp("OnChange", TypeInfo_TNotifyEvent(), &TMemo::OnChange),
            publish::OnClick(),
            publish::OnEnter(),
            publish::OnExit(),
            publish::OnKeyDown(),
            publish::OnKeyPress(),
            publish::OnKeyUp()};
    });
    return &info;
}

// FLines is created in the initializer list before FMemo exists, and it touches the widget only
// when called. The widget's starting wrap, scroll bar and tab settings match the field defaults
// WordWrap true, ssNone and WantTabs false, so no setter needs to run here.
TMemo::TMemo(TComponent* owner) : TWinControl(owner), FLines(std::make_unique<TMemoStrings>(this))
{
    FColor = clWindow;
    FMemo = new TMemoWidget(ControlWidgetHome());
    FMemo->setTabChangesFocus(true);
    FMemo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    FMemo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SetWidget(FMemo);
    // textChanged fires for typing and for setPlainText alike, so writes through Lines or SetText
    // also reach Change and OnChange.
    QObject::connect(FMemo, &QPlainTextEdit::textChanged, FMemo, [this] {
        if (IsDestroying())
            return;
        Guard([this] { Change(); });
    });
    SetTabStop(true);
    ApplyColor();
    ApplyCursor();
    SetBounds(0, 0, 185, 89);
}

TMemo::~TMemo() = default;

QPlainTextEdit* TMemo::TextEdit() const { return FMemo; }

QString TMemo::GetText() const { return FMemo ? FMemo->toPlainText() : FText; }

// Unlike TEdit there is no case conversion. The widget is rewritten only on a difference, which
// keeps its undo history when the text is unchanged.
void TMemo::SetText(const QString& text)
{
    FText = text;
    if (FMemo && FMemo->toPlainText() != text)
        FMemo->setPlainText(text);
}

// Returns the memo's own list. The caller does not own it.
TStrings* TMemo::Lines() const { return FLines.get(); }

// Copies the contents through Assign. A null list, or the memo's own list, is ignored.
void TMemo::SetLines(TStrings* lines)
{
    if (lines && lines != FLines.get())
        FLines->Assign(lines);
}

void TMemo::Change()
{
    if (OnChange && !IsDesigning())
        OnChange(this);
}

void TMemo::ApplyCursor()
{
    // Before the widget exists nothing is done here, unlike TEdit, which falls back to the base
    // class.
    if (!FMemo)
        return;
    TWinControl::ApplyCursor();
    // The text area has a cursor of its own.
    if (Cursor() == crDefault)
        FMemo->viewport()->setCursor(Qt::IBeamCursor);
    else
        FMemo->viewport()->setCursor(CursorToQCursor(Cursor()));
}

// The alignment is set as the document's default text option, so it applies to every paragraph.
// The viewport is repainted so the change shows at once.
void TMemo::SetAlignment(TAlignment value)
{
    FAlignment = value;
    QTextDocument* doc = FMemo->document();
    QTextOption option = doc->defaultTextOption();
    option.setAlignment(HorizontalAlignment(value));
    doc->setDefaultTextOption(option);
    FMemo->viewport()->update();
}

// TMemo has no AutoSize, so a border change resizes nothing.
void TMemo::SetBorderStyle(TBorderStyle value)
{
    FBorderStyle = value;
    FMemo->setFrameShape(value == bsSingle ? QFrame::StyledPanel : QFrame::NoFrame);
}

// The limit applies only to later typing and pasting. Text that is already longer, or that is set
// through SetText or Lines, is not cut.
void TMemo::SetMaxLength(int value)
{
    FMaxLength = qMax(0, value);
    FMemo->MaxLength = FMaxLength;
}

// Qt's setReadOnly sets the viewport cursor itself, so ApplyCursor puts the control's own cursor
// back afterwards.
void TMemo::SetReadOnly(bool value)
{
    FReadOnly = value;
    FMemo->setReadOnly(value);
    ApplyCursor();
}

// Each bar is either always shown or always hidden, never shown only as needed. ssVertical, for
// example, turns the vertical bar on and the horizontal bar off.
void TMemo::SetScrollBars(TScrollStyle value)
{
    FScrollBars = value;
    const bool h = value == ssHorizontal || value == ssBoth;
    const bool v = value == ssVertical || value == ssBoth;
    FMemo->setHorizontalScrollBarPolicy(h ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    FMemo->setVerticalScrollBarPolicy(v ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

void TMemo::SetWantReturns(bool value)
{
    FWantReturns = value;
    FMemo->WantReturns = value;
}

// With WantTabs on, Tab is typed as a character (which also counts against MaxLength). With it
// off, Tab moves the focus.
void TMemo::SetWantTabs(bool value)
{
    FWantTabs = value;
    FMemo->setTabChangesFocus(!value);
}

// WidgetWidth wraps lines at the edge of the viewport. NoWrap leaves long lines to scroll
// sideways.
void TMemo::SetWordWrap(bool value)
{
    FWordWrap = value;
    FMemo->setLineWrapMode(value ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
}
