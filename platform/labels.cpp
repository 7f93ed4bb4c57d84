// The label: a graphic control that draws its caption and hands its
// accelerator to the control it names.
#include "platform/stdctrls.h"
#include "platform/stdctrls_internal.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QShortcut>

using namespace stdctrls_internal;

// ---------------------------------------------------------------- TLabel

// The label's widget lets the mouse through, so its input arrives at the
// parent's window. This filter on that window hands what falls on the label
// to the label's dispatch instead, outside the design state.
class TLabelMouseRouter : public QObject {
public:
    explicit TLabelMouseRouter(TLabel* label) : FLabel(label) {}
    ~TLabelMouseRouter() override
    {
        if (FHostKey)
            RemoveHostFilter(FHostKey, this);
    }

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

    // Watches the window the label lies on, while the label takes input:
    // in design state the input is the designer's, and a surface holding a
    // thousand labels would pass every event of its window through a
    // thousand filters.
    void Rehost()
    {
        QWidget* host = FLabel->Widget() && !FLabel->IsDesigning() ? FLabel->Widget()->parentWidget() : nullptr;
        if (host == FHost)
            return;
        if (FHostKey) {
            if (FHost)
                ShowCursor(false);
            RemoveHostFilter(FHostKey, this);
        }
        FHost = host;
        FHostKey = host;
        FButtons = Qt::NoButton;
        if (FHost)
            AddHostFilter(FHost, this);
    }

private:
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
    // The window the filter was added for, to take it off after it went.
    const QWidget* FHostKey = nullptr;
    Qt::MouseButtons FButtons;
    bool FCursorShown = false;
};

const TClassInfo* TLabel::StaticClass()
{
    static const TClassInfo info(QStringLiteral("TLabel"), TGraphicControl::StaticClass(), &FdConstruct<TLabel>, [] {
        return std::vector<TPropInfo>{
            publish::Align(),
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
            publish::OnMouseUp()};
    });
    return &info;
}

TLabel::TLabel(TComponent* owner) : TGraphicControl(owner)
{
    // A label takes the colour of what it lies on until given its own.
    FParentColor = true;
    SetWidget(new TPaintWidget(this));
    // In design state the mouse is the designer's: the router is made when
    // the label first leaves it.
    if (!IsDesigning())
        MakeRouter();
}

void TLabel::MakeRouter()
{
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
    const QFontMetrics fm(FontValue().ToQFont());
    // An empty caption still measures as a blank, so that the label keeps
    // a size that can be seen and grabbed.
    const QString text = Caption().isEmpty() ? QStringLiteral(" ") : Caption();
    const QRect bounds(0, 0, FWordWrap ? qMax(1, width) : 1 << 20, 1 << 20);
    const QRect r = fm.boundingRect(bounds, TextFlags() & ~int(Qt::AlignVertical_Mask), text);
    return QSize(r.width(), qMax(r.height(), fm.height()));
}

namespace {
bool AutoWidthFor(TAlign align, bool wordWrap) { return !wordWrap && align != alTop && align != alBottom && align != alClient; }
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
    if (!value && !FRouter && Widget())
        MakeRouter();
    else if (FRouter)
        FRouter->Rehost();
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
