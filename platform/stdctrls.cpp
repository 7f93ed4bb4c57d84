#include "platform/stdctrls.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QShortcut>
#include <QStyleOptionSlider>
#include <QStyledItemDelegate>
#include <QTextBlock>
#include <QTextDocument>
#include <QValidator>

// ---------------------------------------------------------------- type information

namespace ti {
const TTypeInfo* TStrings()
{
    static const TTypeInfo* t = MakeClassType("TStrings", &::TStrings::StaticClass);
    return t;
}
const TTypeInfo* TScrollEvent()
{
    static const TTypeInfo* t = MakeMethodType("TScrollEvent", mkProcedure,
                                               {{pfAddress, "Sender", "TObject"}, {0, "ScrollCode", "TScrollCode"},
                                                {pfVar, "ScrollPos", "Integer"}});
    return t;
}
}  // namespace ti

namespace {
const TTypeInfo* EditCharCaseType()
{
    static const TTypeInfo* t = MakeEnumType("TEditCharCase", {"ecNormal", "ecUpperCase", "ecLowerCase"});
    return t;
}
const TTypeInfo* ScrollStyleType()
{
    static const TTypeInfo* t = MakeEnumType("TScrollStyle", {"ssNone", "ssHorizontal", "ssVertical", "ssBoth"});
    return t;
}
const TTypeInfo* CheckBoxStateType()
{
    static const TTypeInfo* t = MakeEnumType("TCheckBoxState", {"cbUnchecked", "cbChecked", "cbGrayed"});
    return t;
}
const TTypeInfo* ListBoxStyleType()
{
    static const TTypeInfo* t = MakeEnumType("TListBoxStyle", {"lbStandard", "lbOwnerDrawFixed", "lbOwnerDrawVariable"});
    return t;
}
const TTypeInfo* ComboBoxStyleType()
{
    static const TTypeInfo* t = MakeEnumType("TComboBoxStyle", {"csDropDown", "csSimple", "csDropDownList", "csOwnerDrawFixed", "csOwnerDrawVariable"});
    return t;
}
const TTypeInfo* ScrollBarKindType()
{
    static const TTypeInfo* t = MakeEnumType("TScrollBarKind", {"sbHorizontal", "sbVertical"});
    return t;
}
const TTypeInfo* ScrollBarIncType()
{
    static const TTypeInfo* t = MakeIntegerType("TScrollBarInc", 1, 32767, otSWord);
    return t;
}
const TTypeInfo* ModalResultType()
{
    static const TTypeInfo* t = MakeIntegerType("TModalResult", INT32_MIN, INT32_MAX);
    return t;
}

// Brings the texts a widget shows in line with the wanted ones, touching only
// the run that differs, so that adding a line to a long list does not
// rebuild it.
void SyncTexts(const QStringList& shown, const QStringList& wanted, const std::function<void(int)>& removeAt,
               const std::function<void(int, const QString&)>& insertAt)
{
    const int n = int(shown.size()), m = int(wanted.size());
    int prefix = 0;
    while (prefix < n && prefix < m && shown[prefix] == wanted[prefix])
        ++prefix;
    int suffix = 0;
    while (suffix < n - prefix && suffix < m - prefix && shown[n - 1 - suffix] == wanted[m - 1 - suffix])
        ++suffix;
    for (int i = n - suffix - 1; i >= prefix; --i)
        removeAt(i);
    for (int i = prefix; i < m - suffix; ++i)
        insertAt(i, wanted[i]);
}

// The height of an edit line for a font: the text and the frame around it,
// measured so that the default font gives the usual 21 pixels.
int EditLineHeight(const TFont* font, bool framed)
{
    static const int defaultText = QFontMetrics(TFont().ToQFont()).height();
    const int margin = qMax(framed ? 6 : 2, framed ? 21 - defaultText : 17 - defaultText);
    return QFontMetrics(font->ToQFont()).height() + margin;
}

Qt::Alignment HorizontalAlignment(TAlignment a)
{
    return a == taRightJustify ? Qt::AlignRight : a == taCenter ? Qt::AlignHCenter : Qt::AlignLeft;
}

bool IsPlainReturn(const QKeyEvent* e)
{
    return (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) &&
           !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier));
}
}  // namespace

// ---------------------------------------------------------------- shared table entries

namespace publish {
TPropInfo Align() { return OrdProp("Align", ti::TAlign(), &TControl::Align, &TControl::SetAlign); }
TPropInfo Anchors() { return OrdProp("Anchors", ti::TAnchors(), &TControl::Anchors, &TControl::SetAnchors); }
TPropInfo Caption() { return StrProp("Caption", TypeInfo_TCaption(), &TControl::Caption, &TControl::SetCaption); }
TPropInfo Color() { return OrdProp("Color", ti::TColor(), &TControl::Color, &TControl::SetColor); }
TPropInfo Constraints() { return ObjProp("Constraints", ti::TSizeConstraints(), &TControl::Constraints, &TControl::SetConstraints); }
TPropInfo DragCursor() { return OrdProp("DragCursor", ti::TCursor(), &TControl::DragCursor, &TControl::SetDragCursor); }
TPropInfo Enabled() { return OrdProp("Enabled", TypeInfo_Boolean(), &TControl::Enabled, &TControl::SetEnabled); }
TPropInfo Font() { return ObjProp("Font", ti::TFont(), &TControl::Font, &TControl::SetFont); }
TPropInfo ParentColor() { return OrdProp("ParentColor", TypeInfo_Boolean(), &TControl::ParentColor, &TControl::SetParentColor); }
TPropInfo ParentFont() { return OrdProp("ParentFont", TypeInfo_Boolean(), &TControl::ParentFont, &TControl::SetParentFont); }
TPropInfo ParentShowHint() { return OrdProp("ParentShowHint", TypeInfo_Boolean(), &TControl::ParentShowHint, &TControl::SetParentShowHint); }
TPropInfo PopupMenu() { return ObjProp("PopupMenu", ti::TPopupMenu(), &TControl::PopupMenu, &TControl::SetPopupMenu); }
TPropInfo ShowHint() { return OrdProp("ShowHint", TypeInfo_Boolean(), &TControl::ShowHint, &TControl::SetShowHint); }
TPropInfo TabOrder() { return OrdProp("TabOrder", ti::TTabOrder(), &TWinControl::TabOrder, &TWinControl::SetTabOrder); }
TPropInfo TabStop() { return OrdProp("TabStop", TypeInfo_Boolean(), &TWinControl::TabStop, &TWinControl::SetTabStop); }
TPropInfo Visible() { return OrdProp("Visible", TypeInfo_Boolean(), &TControl::Visible, &TControl::SetVisible); }
TPropInfo OnClick() { return EventProp("OnClick", TypeInfo_TNotifyEvent(), &TControl::OnClick); }
TPropInfo OnDblClick() { return EventProp("OnDblClick", TypeInfo_TNotifyEvent(), &TControl::OnDblClick); }
TPropInfo OnEnter() { return EventProp("OnEnter", TypeInfo_TNotifyEvent(), &TWinControl::OnEnter); }
TPropInfo OnExit() { return EventProp("OnExit", TypeInfo_TNotifyEvent(), &TWinControl::OnExit); }
TPropInfo OnKeyDown() { return EventProp("OnKeyDown", ti::TKeyEvent(), &TWinControl::OnKeyDown); }
TPropInfo OnKeyPress() { return EventProp("OnKeyPress", ti::TKeyPressEvent(), &TWinControl::OnKeyPress); }
TPropInfo OnKeyUp() { return EventProp("OnKeyUp", ti::TKeyEvent(), &TWinControl::OnKeyUp); }
TPropInfo OnMouseDown() { return EventProp("OnMouseDown", ti::TMouseEvent(), &TControl::OnMouseDown); }
TPropInfo OnMouseMove() { return EventProp("OnMouseMove", ti::TMouseMoveEvent(), &TControl::OnMouseMove); }
TPropInfo OnMouseUp() { return EventProp("OnMouseUp", ti::TMouseEvent(), &TControl::OnMouseUp); }
TPropInfo OnResize() { return EventProp("OnResize", TypeInfo_TNotifyEvent(), &TControl::OnResize); }
}  // namespace publish

// ---------------------------------------------------------------- TLabel

// The label's widget lets the mouse through, so its input arrives at the
// parent's window. This filter on that window hands what falls on the label
// to the label's dispatch instead, outside the design state.
class TLabelMouseRouter : public QObject {
public:
    explicit TLabelMouseRouter(TLabel* label) : FLabel(label) {}

    void Watch(QWidget* labelWidget)
    {
        labelWidget->installEventFilter(this);
        Rehost();
    }

    bool eventFilter(QObject* obj, QEvent* event) override
    {
        if (obj == FLabel->Widget()) {
            if (event->type() == QEvent::ParentChange)
                Rehost();
            return false;
        }
        if (obj != FHost)
            return false;
        bool consumed = false;
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
            Guard([&] { consumed = RouteMouse(static_cast<QMouseEvent*>(event)); });
            break;
        case QEvent::ContextMenu:
            Guard([&] { consumed = RouteContextMenu(static_cast<QContextMenuEvent*>(event)); });
            break;
        case QEvent::Leave:
            ShowCursor(false);
            break;
        default:
            break;
        }
        return consumed;
    }

private:
    void Rehost()
    {
        QWidget* host = FLabel->Widget() ? FLabel->Widget()->parentWidget() : nullptr;
        if (host == FHost)
            return;
        if (FHost) {
            ShowCursor(false);
            FHost->removeEventFilter(this);
        }
        FHost = host;
        FButtons = Qt::NoButton;
        if (FHost)
            FHost->installEventFilter(this);
    }

    bool Reachable() const
    {
        const TLabel* l = FLabel;
        return !l->IsDestroying() && !l->IsDesigning() && l->Parent() && l->Visible() && l->Enabled();
    }

    QPoint LabelPoint(const QPoint& hostPoint) const { return hostPoint - QPoint(FLabel->Left(), FLabel->Top()); }
    bool Inside(const QPoint& p) const { return QRect(0, 0, FLabel->Width(), FLabel->Height()).contains(p); }

    bool RouteMouse(QMouseEvent* me)
    {
        if (!Reachable()) {
            FButtons = Qt::NoButton;
            if (FCursorShown && !FLabel->IsDestroying())
                ShowCursor(false);
            return false;
        }
        // A point over a windowed control is not over the label: input that
        // reached the parent from there was addressed to that control.
        if (FButtons == Qt::NoButton && FHost->childAt(me->position().toPoint()))
            return false;
        const QPoint p = LabelPoint(me->position().toPoint());
        const TShiftState shift = ShiftStateFromQt(me->modifiers(), me->buttons());
        QPointer<QWidget> alive(FLabel->Widget());
        TMouseButton button = mbLeft;
        // A button the platform has no name for is not the label's: the
        // parent gets it as it is.
        if (me->type() != QEvent::MouseMove && !MouseButtonFromQt(me->button(), button))
            return false;
        switch (me->type()) {
        case QEvent::MouseButtonPress:
            if (!Inside(p))
                return false;
            FButtons |= me->button();
            FLabel->MouseDown(button, shift, p.x(), p.y());
            return true;
        case QEvent::MouseButtonDblClick:
            if (!Inside(p))
                return false;
            FButtons |= me->button();
            FLabel->DblClick();
            if (alive)
                FLabel->MouseDown(button, TShiftState(shift).Include(ssDouble), p.x(), p.y());
            return true;
        case QEvent::MouseButtonRelease: {
            // Only a button pressed on the label is released on it; any
            // other release belongs to the parent that saw the press.
            if (!(FButtons & me->button()))
                return false;
            FButtons &= ~me->button();
            FLabel->MouseUp(button, shift, p.x(), p.y());
            if (alive && me->button() == Qt::LeftButton && Inside(p))
                FLabel->Click();
            return true;
        }
        default:
            if (FButtons == Qt::NoButton && (me->buttons() != Qt::NoButton || !Inside(p))) {
                ShowCursor(false);
                return false;
            }
            ShowCursor(Inside(p));
            FLabel->MouseMove(shift, p.x(), p.y());
            return true;
        }
    }

    // Qt shows the cursor of the widget under the mouse, which is the
    // parent's: while the mouse is over the label the parent's window
    // shows the label's cursor.
    void ShowCursor(bool over)
    {
        if (!FHost) {
            FCursorShown = false;
            return;
        }
        if (over && FLabel->Cursor() != crDefault) {
            FHost->setCursor(CursorToQCursor(FLabel->Cursor()));
            FCursorShown = true;
        } else if (FCursorShown) {
            FCursorShown = false;
            const TWinControl* parent = FLabel->Parent();
            if (parent && parent->Widget() == FHost && parent->Cursor() != crDefault)
                FHost->setCursor(CursorToQCursor(parent->Cursor()));
            else
                FHost->unsetCursor();
        }
    }

    bool RouteContextMenu(QContextMenuEvent* e)
    {
        if (!Reachable() || !Inside(LabelPoint(e->pos())) || FHost->childAt(e->pos()))
            return false;
        TPopupMenu* menu = FLabel->PopupMenu();
        if (!menu || !menu->AutoPopup())
            return false;
        menu->Popup(e->globalPos().x(), e->globalPos().y());
        return true;
    }

    TLabel* FLabel;
    QPointer<QWidget> FHost;
    Qt::MouseButtons FButtons;
    bool FCursorShown = false;
};

const TClassInfo* TLabel::StaticClass()
{
    static const TClassInfo info(
        QStringLiteral("TLabel"), TGraphicControl::StaticClass(), &FdConstruct<TLabel>,
        {publish::Align(),
         OrdProp("Alignment", ti::TAlignment(), &TLabel::Alignment, &TLabel::SetAlignment),
         publish::Anchors(),
         OrdProp("AutoSize", TypeInfo_Boolean(), &TLabel::AutoSize, &TLabel::SetAutoSize),
         publish::Caption(),
         publish::Color(),
         publish::Constraints(),
         publish::DragCursor(),
         publish::Enabled(),
         ObjProp("FocusControl", ti::TWinControl(), &TLabel::FocusControl, &TLabel::SetFocusControl),
         publish::Font(),
         OrdProp("Layout", ti::TTextLayout(), &TLabel::Layout, &TLabel::SetLayout),
         publish::ParentColor(),
         publish::ParentFont(),
         publish::ParentShowHint(),
         publish::PopupMenu(),
         OrdProp("ShowAccelChar", TypeInfo_Boolean(), &TLabel::ShowAccelChar, &TLabel::SetShowAccelChar),
         publish::ShowHint(),
         OrdProp("Transparent", TypeInfo_Boolean(), &TLabel::Transparent, &TLabel::SetTransparent),
         publish::Visible(),
         OrdProp("WordWrap", TypeInfo_Boolean(), &TLabel::WordWrap, &TLabel::SetWordWrap),
         publish::OnClick(),
         publish::OnDblClick(),
         publish::OnMouseDown(),
         publish::OnMouseMove(),
         publish::OnMouseUp()});
    return &info;
}

TLabel::TLabel(TComponent* owner) : TGraphicControl(owner)
{
    // A label takes the colour of what it lies on until given its own.
    FParentColor = true;
    SetWidget(new TPaintWidget(this));
    FRouter = std::make_unique<TLabelMouseRouter>(this);
    FRouter->Watch(Widget());
}

TLabel::~TLabel()
{
    delete FAccelerator;
    FAccelerator = nullptr;
    if (FFocusControl)
        FFocusControl->RemoveFreeNotification(this);
}

int TLabel::TextFlags() const
{
    int flags = int(HorizontalAlignment(FAlignment));
    flags |= FLayout == tlCenter ? Qt::AlignVCenter : FLayout == tlBottom ? Qt::AlignBottom : Qt::AlignTop;
    if (FWordWrap)
        flags |= Qt::TextWordWrap;
    if (FShowAccelChar)
        flags |= Qt::TextShowMnemonic;
    return flags;
}

QSize TLabel::TextExtent(int width) const
{
    const QFontMetrics fm(Font()->ToQFont());
    // An empty caption still measures as a blank, so that the label keeps
    // a size that can be seen and grabbed.
    const QString text = Caption().isEmpty() ? QStringLiteral(" ") : Caption();
    const QRect bounds(0, 0, FWordWrap ? qMax(1, width) : 1 << 20, 1 << 20);
    const QRect r = fm.boundingRect(bounds, TextFlags() & ~int(Qt::AlignVertical_Mask), text);
    return QSize(r.width(), qMax(r.height(), fm.height()));
}

namespace {
bool AutoWidthFor(TAlign align, bool wordWrap) { return !wordWrap && align != alTop && align != alBottom && align != alClient; }
bool AutoHeightFor(TAlign align) { return align != alLeft && align != alRight && align != alClient; }
}  // namespace

void TLabel::SetBounds(int left, int top, int width, int height)
{
    if (FAutoSize && Widget()) {
        const QSize s = TextExtent(width);
        if (AutoWidthFor(Align(), FWordWrap))
            width = s.width();
        if (AutoHeightFor(Align()))
            height = s.height();
    }
    TGraphicControl::SetBounds(left, top, width, height);
}

void TLabel::AdjustSize()
{
    if (!FAutoSize || !Widget())
        return;
    int left = FLeft;
    // A right-justified label grows to the left: its right edge stays.
    if (FAlignment == taRightJustify && FWidth > 0 && AutoWidthFor(Align(), FWordWrap))
        left = FLeft + FWidth - TextExtent(FWidth).width();
    SetBounds(left, FTop, FWidth, FHeight);
}

namespace {
// A control covers what lies beneath it with its colour (the design grid
// too), except inside a group box following the box's colour: a style may
// shade the box's inside, which a fill with the plain colour would break.
bool InsideShadedParent(const TControl* control)
{
    return control->ParentColor() && dynamic_cast<const TCustomGroupBox*>(control->Parent());
}

void FillUnlessShaded(const TControl* control, QWidget* widget)
{
    if (widget)
        widget->setAutoFillBackground(!InsideShadedParent(control));
}
}  // namespace

void TLabel::Paint()
{
    TCanvas* c = Canvas();
    const QRect r = ClientRect();
    if (!FTransparent && !InsideShadedParent(this)) {
        c->Brush()->SetColor(Color());
        c->FillRect(r);
    }
    if (!Enabled())
        c->Font()->SetColor(clGrayText);
    c->DrawText(r, TextFlags(), Caption());
}

void TLabel::SetDesigning(bool value, bool setChildren)
{
    TGraphicControl::SetDesigning(value, setChildren);
    UpdateAccelerator();
}

void TLabel::SetAlignment(TAlignment value)
{
    if (FAlignment == value)
        return;
    FAlignment = value;
    Invalidate();
}

void TLabel::SetAutoSize(bool value)
{
    if (FAutoSize == value)
        return;
    FAutoSize = value;
    AdjustSize();
}

void TLabel::SetFocusControl(TWinControl* control)
{
    if (FFocusControl == control)
        return;
    if (FFocusControl)
        FFocusControl->RemoveFreeNotification(this);
    FFocusControl = control;
    if (control)
        control->FreeNotification(this);
    UpdateAccelerator();
}

void TLabel::SetLayout(TTextLayout value)
{
    if (FLayout == value)
        return;
    FLayout = value;
    Invalidate();
}

void TLabel::SetShowAccelChar(bool value)
{
    if (FShowAccelChar == value)
        return;
    FShowAccelChar = value;
    AdjustSize();
    UpdateAccelerator();
    Invalidate();
}

void TLabel::SetTransparent(bool value)
{
    if (FTransparent == value)
        return;
    FTransparent = value;
    Invalidate();
}

void TLabel::SetWordWrap(bool value)
{
    if (FWordWrap == value)
        return;
    FWordWrap = value;
    AdjustSize();
    Invalidate();
}

void TLabel::ApplyText() { UpdateAccelerator(); }

void TLabel::ApplyEnabled()
{
    TGraphicControl::ApplyEnabled();
    Invalidate();
}

void TLabel::Notification(TComponent* component, TOperation operation)
{
    TGraphicControl::Notification(component, operation);
    if (operation == opRemove && component == FFocusControl) {
        FFocusControl = nullptr;
        UpdateAccelerator();
    }
}

void TLabel::UpdateAccelerator()
{
    const QKeySequence key = FShowAccelChar ? QKeySequence::mnemonic(Caption()) : QKeySequence();
    // In the design state the keys belong to the designer.
    if (key.isEmpty() || !FFocusControl || IsDesigning() || IsDestroying() || !Widget()) {
        delete FAccelerator;
        FAccelerator = nullptr;
        return;
    }
    if (!FAccelerator) {
        FAccelerator = new QShortcut(Widget());
        FAccelerator->setContext(Qt::WindowShortcut);
        QObject::connect(FAccelerator, &QShortcut::activated, FAccelerator, [this] {
            Guard([this] {
                if (FFocusControl && !IsDesigning() && FFocusControl->CanFocus())
                    FFocusControl->SetFocus();
            });
        });
    }
    FAccelerator->setKey(key);
}

// ---------------------------------------------------------------- TEdit

// The line edit of TEdit: entering it from the keyboard selects all of the
// text or none of it, as AutoSelect says.
class TEditWidget : public QLineEdit {
public:
    bool AutoSelect = true;

protected:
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
// Turns what is typed into the edit's letter case.
class TCaseValidator : public QValidator {
public:
    explicit TCaseValidator(TEditCharCase charCase, QObject* parent) : QValidator(parent), FCase(charCase) {}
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
    explicit TPasswordStyle(QChar ch) : FChar(ch) {}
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

const TClassInfo* TEdit::StaticClass()
{
    static const TClassInfo info(
        QStringLiteral("TEdit"), TWinControl::StaticClass(), &FdConstruct<TEdit>,
        {publish::Anchors(),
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
         publish::OnKeyUp()});
    return &info;
}

TEdit::TEdit(TComponent* owner) : TWinControl(owner)
{
    FColor = clWindow;
    FEdit = new TEditWidget;
    SetWidget(FEdit);
    QObject::connect(FEdit, &QLineEdit::textChanged, &FSignals, [this] {
        Guard([this] {
            FText = FEdit->text();
            Change();
        });
    });
    SetTabStop(true);
    ApplyColor();
    ApplyCursor();
    SetBounds(0, 0, 121, 21);
}

TEdit::~TEdit()
{
    // The widget outlives this destructor; it must not keep a style that
    // goes with it.
    if (FPasswordStyle && FEdit)
        FEdit->setStyle(nullptr);
}

QLineEdit* TEdit::LineEdit() const { return FEdit; }

void TEdit::SelectAll() { FEdit->selectAll(); }

QString TEdit::GetText() const { return FEdit ? FEdit->text() : FText; }

QString TEdit::Cased(const QString& text) const
{
    return FCharCase == ecUpperCase ? text.toUpper() : FCharCase == ecLowerCase ? text.toLower() : text;
}

void TEdit::SetText(const QString& text)
{
    const QString t = Cased(text);
    FText = t;
    if (FEdit && FEdit->text() != t)
        FEdit->setText(t);
}

void TEdit::Change()
{
    if (OnChange && !IsDesigning())
        OnChange(this);
}

int TEdit::AutoHeight() const { return EditLineHeight(Font(), FBorderStyle == bsSingle); }

void TEdit::SetBounds(int left, int top, int width, int height)
{
    if (FAutoSize && FEdit && AutoHeightFor(Align()))
        height = AutoHeight();
    TWinControl::SetBounds(left, top, width, height);
}

void TEdit::AdjustSize()
{
    if (FAutoSize && FEdit)
        SetBounds(FLeft, FTop, FWidth, FHeight);
}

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

void TEdit::SetAutoSize(bool value)
{
    if (FAutoSize == value)
        return;
    FAutoSize = value;
    AdjustSize();
}

void TEdit::SetBorderStyle(TBorderStyle value)
{
    if (FBorderStyle == value)
        return;
    FBorderStyle = value;
    FEdit->setFrame(value == bsSingle);
    AdjustSize();
}

void TEdit::SetCharCase(TEditCharCase value)
{
    if (FCharCase == value)
        return;
    FCharCase = value;
    delete FEdit->validator();
    FEdit->setValidator(value == ecNormal ? nullptr : new TCaseValidator(value, FEdit));
    SetText(GetText());
}

void TEdit::SetMaxLength(int value)
{
    FMaxLength = qMax(0, value);
    // 0 is no limit; Qt's own default is the longest it allows.
    FEdit->setMaxLength(FMaxLength > 0 ? FMaxLength : 32767);
}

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

void TEdit::SetReadOnly(bool value)
{
    FReadOnly = value;
    FEdit->setReadOnly(value);
}

// ---------------------------------------------------------------- TMemo

// The text edit of TMemo: the keys it leaves to the form (Return when it
// does not want returns) and the length limit on what the user types.
class TMemoWidget : public QPlainTextEdit {
public:
    int MaxLength = 0;
    bool WantReturns = true;

protected:
    bool event(QEvent* e) override
    {
        // Without returns, Return is free to reach the form's default button.
        if (e->type() == QEvent::ShortcutOverride && !WantReturns && IsPlainReturn(static_cast<QKeyEvent*>(e))) {
            e->ignore();
            return false;
        }
        return QPlainTextEdit::event(e);
    }

    void keyPressEvent(QKeyEvent* e) override
    {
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
        const bool inserts = !typed.isEmpty() && (typed[0].isPrint() || typed[0] == u'\r' || typed[0] == u'\t') &&
                             !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
        if (MaxLength > 0 && inserts && Room() < 1) {
            e->accept();
            return;
        }
        QPlainTextEdit::keyPressEvent(e);
    }

    void insertFromMimeData(const QMimeData* source) override
    {
        if (MaxLength <= 0 || !source->hasText()) {
            QPlainTextEdit::insertFromMimeData(source);
            return;
        }
        const int room = Room();
        if (room > 0)
            insertPlainText(source->text().left(room));
    }

private:
    bool ReadOnlyOrFull() const { return isReadOnly() || (MaxLength > 0 && Room() < 1); }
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
    explicit TMemoStrings(TMemo* memo) : FMemo(memo) {}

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

    QString Get(int index) const override
    {
        CheckIndex(index, false);
        return FCollecting ? FCollected[index] : Document()->findBlockByNumber(index).text();
    }

    void Put(int index, const QString& s) override
    {
        CheckIndex(index, false);
        QStringList lines = Lines();
        lines[index] = s;
        Write(lines);
    }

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

    void Clear() override { Write({}); }

protected:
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
    const QTextDocument* Document() const { return FMemo->FMemo->document(); }

    void CheckIndex(int index, bool allowEnd) const
    {
        const int n = Count();
        if (index < 0 || index > n || (!allowEnd && index == n))
            Error(QStringLiteral("List index out of bounds (%1)"), index);
    }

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

const TClassInfo* TMemo::StaticClass()
{
    static const TClassInfo info(
        QStringLiteral("TMemo"), TWinControl::StaticClass(), &FdConstruct<TMemo>,
        {publish::Align(),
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
         publish::OnKeyUp()});
    return &info;
}

TMemo::TMemo(TComponent* owner) : TWinControl(owner), FLines(std::make_unique<TMemoStrings>(this))
{
    FColor = clWindow;
    FMemo = new TMemoWidget;
    FMemo->setTabChangesFocus(true);
    FMemo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    FMemo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SetWidget(FMemo);
    QObject::connect(FMemo, &QPlainTextEdit::textChanged, &FSignals, [this] { Guard([this] { Change(); }); });
    SetTabStop(true);
    ApplyColor();
    ApplyCursor();
    SetBounds(0, 0, 185, 89);
}

TMemo::~TMemo() = default;

QPlainTextEdit* TMemo::TextEdit() const { return FMemo; }

QString TMemo::GetText() const { return FMemo ? FMemo->toPlainText() : FText; }

void TMemo::SetText(const QString& text)
{
    FText = text;
    if (FMemo && FMemo->toPlainText() != text)
        FMemo->setPlainText(text);
}

TStrings* TMemo::Lines() const { return FLines.get(); }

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
    if (!FMemo)
        return;
    TWinControl::ApplyCursor();
    // The text area has a cursor of its own.
    if (Cursor() == crDefault)
        FMemo->viewport()->setCursor(Qt::IBeamCursor);
    else
        FMemo->viewport()->setCursor(CursorToQCursor(Cursor()));
}

void TMemo::SetAlignment(TAlignment value)
{
    FAlignment = value;
    QTextDocument* doc = FMemo->document();
    QTextOption option = doc->defaultTextOption();
    option.setAlignment(HorizontalAlignment(value));
    doc->setDefaultTextOption(option);
    FMemo->viewport()->update();
}

void TMemo::SetBorderStyle(TBorderStyle value)
{
    FBorderStyle = value;
    FMemo->setFrameShape(value == bsSingle ? QFrame::StyledPanel : QFrame::NoFrame);
}

void TMemo::SetMaxLength(int value)
{
    FMaxLength = qMax(0, value);
    FMemo->MaxLength = FMaxLength;
}

void TMemo::SetReadOnly(bool value)
{
    FReadOnly = value;
    FMemo->setReadOnly(value);
    ApplyCursor();
}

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

void TMemo::SetWantTabs(bool value)
{
    FWantTabs = value;
    FMemo->setTabChangesFocus(!value);
}

void TMemo::SetWordWrap(bool value)
{
    FWordWrap = value;
    FMemo->setLineWrapMode(value ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
}

// ---------------------------------------------------------------- TButton

const TClassInfo* TButton::StaticClass()
{
    static const TClassInfo info(
        QStringLiteral("TButton"), TWinControl::StaticClass(), &FdConstruct<TButton>,
        {publish::Anchors(),
         OrdProp("Cancel", TypeInfo_Boolean(), &TButton::Cancel, &TButton::SetCancel),
         publish::Caption(),
         publish::Constraints(),
         OrdProp("Default", TypeInfo_Boolean(), &TButton::Default, &TButton::SetDefault),
         publish::DragCursor(),
         publish::Enabled(),
         publish::Font(),
         OrdProp("ModalResult", ModalResultType(), &TButton::ModalResult, &TButton::SetModalResult),
         publish::ParentFont(),
         publish::ParentShowHint(),
         publish::PopupMenu(),
         publish::ShowHint(),
         publish::TabOrder(),
         publish::TabStop(),
         publish::Visible(),
         publish::OnClick(),
         publish::OnEnter(),
         publish::OnExit(),
         publish::OnKeyDown(),
         publish::OnMouseDown(),
         publish::OnMouseMove(),
         publish::OnMouseUp()});
    return &info;
}

TButton::TButton(TComponent* owner) : TWinControl(owner)
{
    FButton = new QPushButton;
    // Return is handled by the Default property, not by Qt's dialog rules.
    FButton->setAutoDefault(false);
    SetWidget(FButton);
    QObject::connect(FButton, &QPushButton::clicked, &FSignals, [this] { Guard([this] { Click(); }); });
    SetTabStop(true);
    SetBounds(0, 0, 75, 25);
}

TButton::~TButton() = default;

void TButton::Click()
{
    if (!IsDesigning() && FModalResult != 0)
        if (TCustomForm* form = ParentForm())
            form->SetModalResult(FModalResult);
    TWinControl::Click();
}

void TButton::ApplyText()
{
    if (FButton)
        FButton->setText(FText);
}

void TButton::SetDesigning(bool value, bool setChildren)
{
    TWinControl::SetDesigning(value, setChildren);
    UpdateKeys();
}

void TButton::SetCancel(bool value)
{
    FCancel = value;
    UpdateKeys();
}

void TButton::SetDefault(bool value)
{
    FDefault = value;
    FButton->setDefault(value);
    UpdateKeys();
}

void TButton::UpdateKeys()
{
    // The keys act in the button's window, and not in the design state,
    // where they belong to the designer.
    auto key = [this](QShortcut*& shortcut, Qt::Key qtKey, bool wanted) {
        if (!wanted || IsDesigning() || !FButton) {
            delete shortcut;
            shortcut = nullptr;
            return;
        }
        if (shortcut)
            return;
        shortcut = new QShortcut(QKeySequence(qtKey), FButton);
        shortcut->setContext(Qt::WindowShortcut);
        QObject::connect(shortcut, &QShortcut::activated, &FSignals, [this] {
            Guard([this] {
                if (!IsDesigning() && Enabled() && Visible())
                    Click();
            });
        });
    };
    key(FReturnKey, Qt::Key_Return, FDefault);
    key(FEnterKey, Qt::Key_Enter, FDefault);
    key(FEscapeKey, Qt::Key_Escape, FCancel);
}

// ---------------------------------------------------------------- TCheckBox

// The check box of TCheckBox: a click steps Unchecked, Grayed (when
// allowed), Checked, Unchecked.
class TCheckBoxWidget : public QCheckBox {
public:
    bool AllowGrayed = false;

protected:
    void nextCheckState() override
    {
        const Qt::CheckState next = checkState() == Qt::Unchecked ? (AllowGrayed ? Qt::PartiallyChecked : Qt::Checked)
                                    : checkState() == Qt::PartiallyChecked ? Qt::Checked
                                                                           : Qt::Unchecked;
        setCheckState(next);
        // Qt reports the grayed state only while the box is tristate.
        setTristate(AllowGrayed || next == Qt::PartiallyChecked);
    }
};

const TClassInfo* TCheckBox::StaticClass()
{
    static const TClassInfo info(
        QStringLiteral("TCheckBox"), TWinControl::StaticClass(), &FdConstruct<TCheckBox>,
        {OrdProp("Alignment", ti::TLeftRight(), &TCheckBox::Alignment, &TCheckBox::SetAlignment),
         OrdProp("AllowGrayed", TypeInfo_Boolean(), &TCheckBox::AllowGrayed, &TCheckBox::SetAllowGrayed),
         publish::Anchors(),
         publish::Caption(),
         OrdProp("Checked", TypeInfo_Boolean(), &TCheckBox::Checked, &TCheckBox::SetChecked),
         publish::Color(),
         publish::Constraints(),
         publish::DragCursor(),
         publish::Enabled(),
         publish::Font(),
         publish::ParentColor(),
         publish::ParentFont(),
         publish::ParentShowHint(),
         publish::PopupMenu(),
         publish::ShowHint(),
         OrdProp("State", CheckBoxStateType(), &TCheckBox::State, &TCheckBox::SetState),
         publish::TabOrder(),
         publish::TabStop(),
         publish::Visible(),
         publish::OnClick(),
         publish::OnEnter(),
         publish::OnExit(),
         publish::OnKeyDown()});
    return &info;
}

TCheckBox::TCheckBox(TComponent* owner) : TWinControl(owner)
{
    FParentColor = true;
    auto* box = new TCheckBoxWidget;
    FBox = box;
    // Buttons fill with the button colour; Color is the window colour.
    FBox->setBackgroundRole(QPalette::Window);
    SetWidget(FBox);
    // Every change of the state is a click, whoever made it.
    QObject::connect(FBox, &QCheckBox::stateChanged, &FSignals, [this] { Guard([this] { Click(); }); });
    SetTabStop(true);
    ApplyColor();
    SetBounds(0, 0, 97, 17);
}

TCheckBox::~TCheckBox() = default;


void TCheckBox::ApplyColor()
{
    TWinControl::ApplyColor();
    FillUnlessShaded(this, FBox);
}

void TCheckBox::ApplyText()
{
    if (FBox)
        FBox->setText(FText);
}

void TCheckBox::SetAlignment(TLeftRight value)
{
    FAlignment = value;
    // Text on the left puts the box at the right end.
    FBox->setLayoutDirection(value == taLeftJustify ? Qt::RightToLeft : Qt::LeftToRight);
}

void TCheckBox::SetAllowGrayed(bool value)
{
    FAllowGrayed = value;
    static_cast<TCheckBoxWidget*>(FBox)->AllowGrayed = value;
    FBox->setTristate(value || State() == cbGrayed);
}

TCheckBoxState TCheckBox::State() const
{
    switch (FBox->checkState()) {
    case Qt::Checked: return cbChecked;
    case Qt::PartiallyChecked: return cbGrayed;
    default: return cbUnchecked;
    }
}

void TCheckBox::SetState(TCheckBoxState value)
{
    if (State() == value)
        return;
    FBox->setCheckState(value == cbGrayed ? Qt::PartiallyChecked : value == cbChecked ? Qt::Checked : Qt::Unchecked);
    // The program may gray the box without AllowGrayed; Qt reports the
    // grayed state only while the box is tristate.
    FBox->setTristate(FAllowGrayed || value == cbGrayed);
}

// ---------------------------------------------------------------- TRadioButton

// The radio button of TRadioButton. Qt's automatic exclusion reaches into
// nested containers; here only siblings exclude each other, so the control
// does it, and a click never unchecks a checked button.
class TRadioButtonWidget : public QRadioButton {
protected:
    void nextCheckState() override
    {
        if (!isChecked())
            setChecked(true);
    }
};

const TClassInfo* TRadioButton::StaticClass()
{
    static const TClassInfo info(
        QStringLiteral("TRadioButton"), TWinControl::StaticClass(), &FdConstruct<TRadioButton>,
        {OrdProp("Alignment", ti::TLeftRight(), &TRadioButton::Alignment, &TRadioButton::SetAlignment),
         publish::Anchors(),
         publish::Caption(),
         OrdProp("Checked", TypeInfo_Boolean(), &TRadioButton::Checked, &TRadioButton::SetChecked),
         publish::Color(),
         publish::Constraints(),
         publish::DragCursor(),
         publish::Enabled(),
         publish::Font(),
         publish::ParentColor(),
         publish::ParentFont(),
         publish::ParentShowHint(),
         publish::PopupMenu(),
         publish::ShowHint(),
         publish::TabOrder(),
         publish::TabStop(),
         publish::Visible(),
         publish::OnClick(),
         publish::OnDblClick(),
         publish::OnEnter(),
         publish::OnExit()});
    return &info;
}

TRadioButton::TRadioButton(TComponent* owner) : TWinControl(owner)
{
    FParentColor = true;
    FButton = new TRadioButtonWidget;
    FButton->setAutoExclusive(false);
    FButton->setBackgroundRole(QPalette::Window);
    SetWidget(FButton);
    QObject::connect(FButton, &QRadioButton::toggled, &FSignals, [this](bool on) {
        if (on)
            Guard([this] {
                UncheckSiblings();
                Click();
            });
    });
    SetTabStop(true);
    ApplyColor();
    SetBounds(0, 0, 113, 17);
}

TRadioButton::~TRadioButton() = default;

void TRadioButton::ApplyColor()
{
    TWinControl::ApplyColor();
    FillUnlessShaded(this, FButton);
}

void TRadioButton::ApplyText()
{
    if (FButton)
        FButton->setText(FText);
}

void TRadioButton::SetAlignment(TLeftRight value)
{
    FAlignment = value;
    FButton->setLayoutDirection(value == taLeftJustify ? Qt::RightToLeft : Qt::LeftToRight);
}

bool TRadioButton::Checked() const { return FButton->isChecked(); }

void TRadioButton::SetChecked(bool value)
{
    if (FButton->isChecked() != value)
        FButton->setChecked(value);
}

void TRadioButton::UncheckSiblings()
{
    TWinControl* parent = Parent();
    if (!parent)
        return;
    for (int i = 0; i < parent->ControlCount(); ++i)
        if (auto* sibling = dynamic_cast<TRadioButton*>(parent->Controls(i)); sibling && sibling != this)
            sibling->SetChecked(false);
}

// ---------------------------------------------------------------- item height

// Gives every line of a list the same height and, for columns, the same
// width.
class TItemHeightDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    int Height = 13;
    int Width = 0;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize s = QStyledItemDelegate::sizeHint(option, index);
        s.setHeight(qMax(1, Height));
        if (Width > 0)
            s.setWidth(Width);
        return s;
    }
};

// ---------------------------------------------------------------- TListBox

const TClassInfo* TListBox::StaticClass()
{
    static const TClassInfo info(
        QStringLiteral("TListBox"), TWinControl::StaticClass(), &FdConstruct<TListBox>,
        {publish::Align(),
         publish::Anchors(),
         OrdProp("BorderStyle", ti::TBorderStyle(), &TListBox::BorderStyle, &TListBox::SetBorderStyle),
         publish::Color(),
         OrdProp("Columns", TypeInfo_Integer(), &TListBox::Columns, &TListBox::SetColumns),
         publish::Constraints(),
         publish::DragCursor(),
         publish::Enabled(),
         OrdProp("ExtendedSelect", TypeInfo_Boolean(), &TListBox::ExtendedSelect, &TListBox::SetExtendedSelect),
         publish::Font(),
         OrdProp("ItemHeight", TypeInfo_Integer(), &TListBox::ItemHeight, &TListBox::SetItemHeight),
         ObjProp("Items", ti::TStrings(), &TListBox::Items, &TListBox::SetItems),
         OrdProp("MultiSelect", TypeInfo_Boolean(), &TListBox::MultiSelect, &TListBox::SetMultiSelect),
         publish::ParentColor(),
         publish::ParentFont(),
         publish::ParentShowHint(),
         publish::PopupMenu(),
         publish::ShowHint(),
         OrdProp("Sorted", TypeInfo_Boolean(), &TListBox::Sorted, &TListBox::SetSorted),
         OrdProp("Style", ListBoxStyleType(), &TListBox::Style, &TListBox::SetStyle),
         publish::TabOrder(),
         publish::TabStop(),
         publish::Visible(),
         publish::OnClick(),
         publish::OnDblClick(),
         publish::OnEnter(),
         publish::OnExit(),
         publish::OnKeyDown()});
    return &info;
}

TListBox::TListBox(TComponent* owner) : TWinControl(owner), FItems(std::make_unique<TStringList>())
{
    FColor = clWindow;
    FList = new QListWidget;
    FDelegate = new TItemHeightDelegate(FList);
    FList->setItemDelegate(FDelegate);
    FList->setSelectionMode(QAbstractItemView::SingleSelection);
    FList->setTextElideMode(Qt::ElideNone);
    SetWidget(FList);
    FItems->OnChange = [this](TObject*) { ItemsChanged(); };
    // A selection the user makes is a click; one the program makes is not.
    QObject::connect(FList, &QListWidget::currentRowChanged, &FSignals, [this] {
        if (!FSyncing)
            Guard([this] { Click(); });
    });
    SetTabStop(true);
    ApplyColor();
    SetBounds(0, 0, 121, 97);
    UpdateLayout();
}

TListBox::~TListBox() { FItems->OnChange = nullptr; }

TStrings* TListBox::Items() const { return FItems.get(); }

void TListBox::SetItems(TStrings* items)
{
    if (items && items != FItems.get())
        FItems->Assign(items);
}

void TListBox::ItemsChanged()
{
    FSyncing = true;
    QStringList shown;
    for (int i = 0; i < FList->count(); ++i)
        shown << FList->item(i)->text();
    SyncTexts(
        shown, FItems->ToStringList(), [this](int i) { delete FList->takeItem(i); },
        [this](int i, const QString& s) { FList->insertItem(i, s); });
    FSyncing = false;
}

void TListBox::UpdateLayout()
{
    if (!FList || !FDelegate)
        return;
    const int fontHeight = QFontMetrics(Font()->ToQFont()).height();
    FDelegate->Height = FStyle == lbStandard ? qMax(FItemHeight, fontHeight) : FItemHeight;
    if (FColumns > 0) {
        FList->setWrapping(true);
        FList->setResizeMode(QListView::Adjust);
        FList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        FDelegate->Width = qMax(1, (FWidth - 2 * FList->frameWidth()) / FColumns);
    } else {
        FList->setWrapping(false);
        FList->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        FDelegate->Width = 0;
    }
    FList->doItemsLayout();
}

void TListBox::Resize()
{
    if (FColumns > 0)
        UpdateLayout();
    TWinControl::Resize();
}

void TListBox::ApplyFont()
{
    TWinControl::ApplyFont();
    UpdateLayout();
}

void TListBox::SetBorderStyle(TBorderStyle value)
{
    FBorderStyle = value;
    FList->setFrameShape(value == bsSingle ? QFrame::StyledPanel : QFrame::NoFrame);
    UpdateLayout();
}

void TListBox::SetColumns(int value)
{
    FColumns = qMax(0, value);
    UpdateLayout();
}

namespace {
QAbstractItemView::SelectionMode ListSelectionMode(bool multi, bool extended)
{
    if (!multi)
        return QAbstractItemView::SingleSelection;
    return extended ? QAbstractItemView::ExtendedSelection : QAbstractItemView::MultiSelection;
}
}  // namespace

void TListBox::SetExtendedSelect(bool value)
{
    FExtendedSelect = value;
    FList->setSelectionMode(ListSelectionMode(FMultiSelect, FExtendedSelect));
}

void TListBox::SetMultiSelect(bool value)
{
    FMultiSelect = value;
    FList->setSelectionMode(ListSelectionMode(FMultiSelect, FExtendedSelect));
}

void TListBox::SetItemHeight(int value)
{
    FItemHeight = qMax(1, value);
    UpdateLayout();
}

void TListBox::SetSorted(bool value)
{
    FSorted = value;
    FItems->SetSorted(value);
}

void TListBox::SetStyle(TListBoxStyle value)
{
    FStyle = value;
    UpdateLayout();
}

int TListBox::ItemIndex() const { return FList->currentRow(); }

void TListBox::SetItemIndex(int index)
{
    if (index < -1 || index >= FList->count())
        index = -1;
    FSyncing = true;
    FList->setCurrentRow(index);
    if (index < 0)
        FList->clearSelection();
    FSyncing = false;
}

bool TListBox::Selected(int index) const
{
    QListWidgetItem* item = FList->item(index);
    if (!item)
        throw EListError(QStringLiteral("List index out of bounds (%1)").arg(index));
    return item->isSelected();
}

void TListBox::SetSelected(int index, bool value)
{
    QListWidgetItem* item = FList->item(index);
    if (!item)
        throw EListError(QStringLiteral("List index out of bounds (%1)").arg(index));
    FSyncing = true;
    item->setSelected(value);
    FSyncing = false;
}

// ---------------------------------------------------------------- TComboBox

// The combo box of TComboBox: it tells the control before its list drops
// down, and never drops down in the design state.
class TComboWidget : public QComboBox {
public:
    explicit TComboWidget(TComboBox* owner) : FOwner(owner) {}
    void showPopup() override
    {
        if (FOwner->IsDesigning())
            return;
        Guard([this] { FOwner->DropDown(); });
        QComboBox::showPopup();
    }

private:
    TComboBox* FOwner;
};

const TClassInfo* TComboBox::StaticClass()
{
    static const TClassInfo info(
        QStringLiteral("TComboBox"), TWinControl::StaticClass(), &FdConstruct<TComboBox>,
        {publish::Anchors(),
         publish::Color(),
         publish::Constraints(),
         publish::DragCursor(),
         OrdProp("DropDownCount", TypeInfo_Integer(), &TComboBox::DropDownCount, &TComboBox::SetDropDownCount),
         publish::Enabled(),
         publish::Font(),
         OrdProp("ItemHeight", TypeInfo_Integer(), &TComboBox::ItemHeight, &TComboBox::SetItemHeight),
         OrdProp("ItemIndex", TypeInfo_Integer(), &TComboBox::ItemIndex, &TComboBox::SetItemIndex),
         ObjProp("Items", ti::TStrings(), &TComboBox::Items, &TComboBox::SetItems),
         OrdProp("MaxLength", TypeInfo_Integer(), &TComboBox::MaxLength, &TComboBox::SetMaxLength),
         publish::ParentColor(),
         publish::ParentFont(),
         publish::ParentShowHint(),
         publish::PopupMenu(),
         publish::ShowHint(),
         OrdProp("Sorted", TypeInfo_Boolean(), &TComboBox::Sorted, &TComboBox::SetSorted),
         OrdProp("Style", ComboBoxStyleType(), &TComboBox::Style, &TComboBox::SetStyle),
         publish::TabOrder(),
         publish::TabStop(),
         StrProp("Text", TypeInfo_TCaption(), &TControl::Text, &TControl::SetText),
         publish::Visible(),
         EventProp("OnChange", TypeInfo_TNotifyEvent(), &TComboBox::OnChange),
         publish::OnClick(),
         EventProp("OnDropDown", TypeInfo_TNotifyEvent(), &TComboBox::OnDropDown),
         publish::OnEnter(),
         publish::OnExit()});
    return &info;
}

TComboBox::TComboBox(TComponent* owner) : TWinControl(owner), FItems(std::make_unique<TStringList>())
{
    FColor = clWindow;
    FCombo = new TComboWidget(this);
    FCombo->setEditable(true);
    // What the user types is text, not a new item.
    FCombo->setInsertPolicy(QComboBox::NoInsert);
    FDelegate = new TItemHeightDelegate(FCombo);
    FCombo->setItemDelegate(FDelegate);
    FCombo->setMaxVisibleItems(FDropDownCount);
    SetWidget(FCombo);
    ConnectLineEdit();
    FItems->OnChange = [this](TObject*) { ItemsChanged(); };
    QObject::connect(FCombo, qOverload<int>(&QComboBox::activated), &FSignals, [this] {
        Guard([this] {
            Click();
            Change();
        });
    });
    SetTabStop(true);
    ApplyColor();
    ApplyCursor();
    SetItemHeight(FItemHeight);
    SetBounds(0, 0, 145, 21);
}

TComboBox::~TComboBox() { FItems->OnChange = nullptr; }

QComboBox* TComboBox::Combo() const { return FCombo; }

void TComboBox::ConnectLineEdit()
{
    QLineEdit* edit = FCombo->lineEdit();
    if (!edit)
        return;
    edit->setMaxLength(FMaxLength > 0 ? FMaxLength : 32767);
    QObject::connect(edit, &QLineEdit::textEdited, &FSignals, [this] { Guard([this] { Change(); }); });
    // The edit is new: the design state must cover it too.
    AdoptInnerWidgets();
    ApplyCursor();
}

void TComboBox::DropDown()
{
    if (OnDropDown && !IsDesigning())
        OnDropDown(this);
}

void TComboBox::Change()
{
    if (OnChange && !IsDesigning())
        OnChange(this);
}

QString TComboBox::GetText() const { return FCombo ? FCombo->currentText() : FText; }

void TComboBox::SetText(const QString& text)
{
    FText = text;
    if (!FCombo)
        return;
    if (Editable()) {
        if (FCombo->currentText() != text)
            FCombo->setEditText(text);
    } else {
        // A list without an edit can only show one of its items.
        FCombo->setCurrentIndex(FItems->IndexOf(text));
    }
}

int TComboBox::AutoHeight() const { return EditLineHeight(Font(), true); }

void TComboBox::SetBounds(int left, int top, int width, int height)
{
    if (FCombo && FStyle != csSimple && AutoHeightFor(Align()))
        height = AutoHeight();
    TWinControl::SetBounds(left, top, width, height);
}

void TComboBox::AdjustSize()
{
    if (FCombo)
        SetBounds(FLeft, FTop, FWidth, FHeight);
}

void TComboBox::ApplyFont()
{
    TWinControl::ApplyFont();
    if (FDelegate)
        SetItemHeight(FItemHeight);
}

void TComboBox::ApplyColor()
{
    TWinControl::ApplyColor();
    if (!FCombo)
        return;
    // A list-only combo box paints its face with the button colour.
    QPalette pal = FCombo->palette();
    pal.setColor(QPalette::Button, ColorToQColor(FColor));
    FCombo->setPalette(pal);
}

void TComboBox::ApplyCursor()
{
    if (!FCombo)
        return;
    TWinControl::ApplyCursor();
    if (QLineEdit* edit = FCombo->lineEdit())
        edit->setCursor(Cursor() == crDefault ? QCursor(Qt::IBeamCursor) : CursorToQCursor(Cursor()));
}

TStrings* TComboBox::Items() const { return FItems.get(); }

void TComboBox::SetItems(TStrings* items)
{
    if (items && items != FItems.get())
        FItems->Assign(items);
}

void TComboBox::ItemsChanged()
{
    const int index = FCombo->currentIndex();
    const QString oldItem = index >= 0 ? FCombo->itemText(index) : QString();
    const QString text = FCombo->currentText();
    QStringList shown;
    for (int i = 0; i < FCombo->count(); ++i)
        shown << FCombo->itemText(i);
    SyncTexts(
        shown, FItems->ToStringList(), [this](int i) { FCombo->removeItem(i); },
        [this](int i, const QString& s) { FCombo->insertItem(i, s); });
    // Qt selects the first item put into an empty list and moves to a
    // neighbour when the selected one goes; the selection here stays with
    // its item or becomes none, and typed text stays.
    int now = FCombo->currentIndex();
    if (index < 0 || now < 0 || FCombo->itemText(now) != oldItem)
        now = -1;
    if (FCombo->currentIndex() != now)
        FCombo->setCurrentIndex(now);
    if (Editable() && FCombo->currentText() != text)
        FCombo->setEditText(text);
}

void TComboBox::SetDropDownCount(int value)
{
    FDropDownCount = qMax(1, value);
    FCombo->setMaxVisibleItems(FDropDownCount);
}

void TComboBox::SetItemHeight(int value)
{
    FItemHeight = qMax(1, value);
    const bool ownerDraw = FStyle == csOwnerDrawFixed || FStyle == csOwnerDrawVariable;
    FDelegate->Height = ownerDraw ? FItemHeight : qMax(FItemHeight, QFontMetrics(Font()->ToQFont()).height());
}

int TComboBox::ItemIndex() const { return FCombo->currentIndex(); }

void TComboBox::SetItemIndex(int index)
{
    if (index < -1 || index >= FCombo->count())
        index = -1;
    FCombo->setCurrentIndex(index);
}

void TComboBox::SetMaxLength(int value)
{
    FMaxLength = qMax(0, value);
    if (QLineEdit* edit = FCombo->lineEdit())
        edit->setMaxLength(FMaxLength > 0 ? FMaxLength : 32767);
}

void TComboBox::SetSorted(bool value)
{
    FSorted = value;
    FItems->SetSorted(value);
}

void TComboBox::SetStyle(TComboBoxStyle value)
{
    if (FStyle == value)
        return;
    FStyle = value;
    const bool editable = Editable();
    if (FCombo->isEditable() != editable) {
        FCombo->setEditable(editable);
        if (editable) {
            FCombo->setInsertPolicy(QComboBox::NoInsert);
            ConnectLineEdit();
        }
    }
    SetItemHeight(FItemHeight);
    AdjustSize();
}

// ---------------------------------------------------------------- TScrollBar

// The scroll bar of TScrollBar. Its thumb shows PageSize while a click in
// the track moves by LargeChange; Qt uses one page step for both.
class TScrollBarWidget : public QScrollBar {
public:
    explicit TScrollBarWidget(TScrollBar* owner) : QScrollBar(Qt::Horizontal), FOwner(owner) {}

protected:
    void initStyleOption(QStyleOptionSlider* option) const override
    {
        QScrollBar::initStyleOption(option);
        option->pageStep = FOwner->FPageSize;
    }

    // Qt's own menu of a scroll bar runs a modal loop of its own; without a
    // PopupMenu the click goes on to the parent instead.
    void contextMenuEvent(QContextMenuEvent* e) override { e->ignore(); }

    // A focused scroll bar moves with the arrow, page and end keys.
    void keyPressEvent(QKeyEvent* e) override
    {
        const bool vertical = orientation() == Qt::Vertical;
        SliderAction action = SliderNoAction;
        switch (e->key()) {
        case Qt::Key_Left: action = vertical ? SliderNoAction : SliderSingleStepSub; break;
        case Qt::Key_Right: action = vertical ? SliderNoAction : SliderSingleStepAdd; break;
        case Qt::Key_Up: action = vertical ? SliderSingleStepSub : SliderNoAction; break;
        case Qt::Key_Down: action = vertical ? SliderSingleStepAdd : SliderNoAction; break;
        case Qt::Key_PageUp: action = SliderPageStepSub; break;
        case Qt::Key_PageDown: action = SliderPageStepAdd; break;
        case Qt::Key_Home: action = SliderToMinimum; break;
        case Qt::Key_End: action = SliderToMaximum; break;
        default: break;
        }
        if (action == SliderNoAction) {
            QScrollBar::keyPressEvent(e);
            return;
        }
        triggerAction(action);
        e->accept();
    }

private:
    TScrollBar* FOwner;
};

const TClassInfo* TScrollBar::StaticClass()
{
    static const TClassInfo info(
        QStringLiteral("TScrollBar"), TWinControl::StaticClass(), &FdConstruct<TScrollBar>,
        {publish::Align(),
         publish::Anchors(),
         publish::Constraints(),
         publish::DragCursor(),
         publish::Enabled(),
         OrdProp("Kind", ScrollBarKindType(), &TScrollBar::Kind, &TScrollBar::SetKind),
         OrdProp("LargeChange", ScrollBarIncType(), &TScrollBar::LargeChange, &TScrollBar::SetLargeChange),
         OrdProp("Max", TypeInfo_Integer(), &TScrollBar::Max, &TScrollBar::SetMax),
         OrdProp("Min", TypeInfo_Integer(), &TScrollBar::Min, &TScrollBar::SetMin),
         OrdProp("PageSize", TypeInfo_Integer(), &TScrollBar::PageSize, &TScrollBar::SetPageSize),
         publish::ParentShowHint(),
         publish::PopupMenu(),
         OrdProp("Position", TypeInfo_Integer(), &TScrollBar::Position, &TScrollBar::SetPosition),
         publish::ShowHint(),
         OrdProp("SmallChange", ScrollBarIncType(), &TScrollBar::SmallChange, &TScrollBar::SetSmallChange),
         publish::TabOrder(),
         publish::TabStop(),
         publish::Visible(),
         EventProp("OnChange", TypeInfo_TNotifyEvent(), &TScrollBar::OnChange),
         publish::OnEnter(),
         publish::OnExit(),
         EventProp("OnScroll", ti::TScrollEvent(), &TScrollBar::OnScroll)});
    return &info;
}

TScrollBar::TScrollBar(TComponent* owner) : TWinControl(owner)
{
    FBar = new TScrollBarWidget(this);
    SetWidget(FBar);
    ApplyRange();
    QObject::connect(FBar, &QScrollBar::valueChanged, &FSignals, [this](int value) {
        if (FApplying)
            return;
        Guard([this, value] {
            FPosition = value;
            Change();
        });
    });
    QObject::connect(FBar, &QScrollBar::actionTriggered, &FSignals, [this](int action) {
        TScrollCode code;
        switch (action) {
        case QAbstractSlider::SliderSingleStepAdd: code = scLineDown; break;
        case QAbstractSlider::SliderSingleStepSub: code = scLineUp; break;
        case QAbstractSlider::SliderPageStepAdd: code = scPageDown; break;
        case QAbstractSlider::SliderPageStepSub: code = scPageUp; break;
        case QAbstractSlider::SliderToMinimum: code = scTop; break;
        case QAbstractSlider::SliderToMaximum: code = scBottom; break;
        case QAbstractSlider::SliderMove: code = scTrack; break;
        default: return;
        }
        Guard([this, code] {
            // The handler may move the target; the bar goes where it says.
            int pos = FBar->sliderPosition();
            Scroll(code, pos);
            pos = qBound(FMin, pos, LastPosition());
            if (pos != FBar->sliderPosition())
                FBar->setSliderPosition(pos);
        });
    });
    QObject::connect(FBar, &QScrollBar::sliderReleased, &FSignals, [this] {
        Guard([this] {
            int pos = FBar->value();
            Scroll(scPosition, pos);
            Scroll(scEndScroll, pos);
            SetPosition(pos);
        });
    });
    SetTabStop(true);
    SetBounds(0, 0, 121, 17);
}

TScrollBar::~TScrollBar() = default;

QScrollBar* TScrollBar::Bar() const { return FBar; }

int TScrollBar::LastPosition() const { return FPageSize > 0 ? qMax(FMin, FMax - FPageSize + 1) : FMax; }

void TScrollBar::ApplyRange()
{
    FApplying = true;
    FBar->setRange(FMin, LastPosition());
    FBar->setSingleStep(FSmallChange);
    FBar->setPageStep(FLargeChange);
    FBar->setValue(FPosition);
    FApplying = false;
    FBar->update();
}

void TScrollBar::SetParams(int position, int min, int max)
{
    if (max < min)
        throw EInvalidOperation(QStringLiteral("Scroll bar property out of range: Max (%1) is less than Min (%2)").arg(max).arg(min));
    if (FPageSize > 0 && qint64(FPageSize) > qint64(max) - min + 1)
        throw EInvalidOperation(QStringLiteral("Scroll bar property out of range: the page size %1 exceeds the range %2..%3")
                                    .arg(FPageSize).arg(min).arg(max));
    FMin = min;
    FMax = max;
    position = qBound(FMin, position, LastPosition());
    const bool moved = position != FPosition;
    FPosition = position;
    ApplyRange();
    if (moved)
        Change();
}

void TScrollBar::SetPageSize(int value)
{
    if (value < 0 || qint64(value) > qint64(FMax) - FMin + 1)
        throw EInvalidOperation(QStringLiteral("Scroll bar property out of range: the page size %1 exceeds the range %2..%3")
                                    .arg(value).arg(FMin).arg(FMax));
    FPageSize = value;
    SetParams(FPosition, FMin, FMax);
}

void TScrollBar::SetKind(TScrollBarKind value)
{
    if (FKind == value)
        return;
    FKind = value;
    FBar->setOrientation(value == sbVertical ? Qt::Vertical : Qt::Horizontal);
    SetBounds(FLeft, FTop, FHeight, FWidth);
}

void TScrollBar::SetLargeChange(int value)
{
    FLargeChange = qBound(1, value, 32767);
    ApplyRange();
}

void TScrollBar::SetSmallChange(int value)
{
    FSmallChange = qBound(1, value, 32767);
    ApplyRange();
}

void TScrollBar::Change()
{
    if (OnChange && !IsDesigning())
        OnChange(this);
}

void TScrollBar::Scroll(TScrollCode code, int& pos)
{
    if (OnScroll && !IsDesigning())
        OnScroll(this, code, pos);
}

// ---------------------------------------------------------------- group boxes

const TClassInfo* TCustomGroupBox::StaticClass()
{
    static const TClassInfo info(QStringLiteral("TCustomGroupBox"), TWinControl::StaticClass(), nullptr, {});
    return &info;
}

TCustomGroupBox::TCustomGroupBox(TComponent* owner) : TWinControl(owner)
{
    FParentColor = true;
    FBox = new QGroupBox;
    SetWidget(FBox);
    SetTabStop(false);
    ApplyColor();
    SetBounds(0, 0, 185, 105);
}

void TCustomGroupBox::ApplyColor()
{
    TWinControl::ApplyColor();
    FillUnlessShaded(this, FBox);
}

QRect TCustomGroupBox::AlignRect() const { return FBox ? FBox->contentsRect() : ClientRect(); }

void TCustomGroupBox::ApplyText()
{
    if (FBox)
        FBox->setTitle(FText);
}

const TClassInfo* TGroupBox::StaticClass()
{
    static const TClassInfo info(
        QStringLiteral("TGroupBox"), TCustomGroupBox::StaticClass(), &FdConstruct<TGroupBox>,
        {publish::Align(),
         publish::Anchors(),
         publish::Caption(),
         publish::Color(),
         publish::Constraints(),
         publish::DragCursor(),
         publish::Enabled(),
         publish::Font(),
         publish::ParentColor(),
         publish::ParentFont(),
         publish::ParentShowHint(),
         publish::PopupMenu(),
         publish::ShowHint(),
         publish::TabOrder(),
         publish::TabStop(),
         publish::Visible(),
         publish::OnClick(),
         publish::OnDblClick(),
         publish::OnEnter(),
         publish::OnExit()});
    return &info;
}

TGroupBox::TGroupBox(TComponent* owner) : TCustomGroupBox(owner) {}
