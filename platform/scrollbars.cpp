// The scroll bar control.
#include "platform/stdctrls.h"

#include <QMouseEvent>
#include <QScrollBar>
#include <QStyleOptionSlider>

namespace {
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
}  // namespace

// ---------------------------------------------------------------- TScrollBar

// The scroll bar of TScrollBar. Its thumb shows PageSize while a click in
// the track moves by LargeChange; Qt uses one page step for both.
class TScrollBarWidget : public QScrollBar {
public:
    explicit TScrollBarWidget(TScrollBar* owner) : QScrollBar(Qt::Horizontal, ControlWidgetHome()), FOwner(owner) {}

protected:
    void paintEvent(QPaintEvent* e) override
    {
        FPainting = e->rect();
        QScrollBar::paintEvent(e);
        FPainting = QRect();
    }

    void initStyleOption(QStyleOptionSlider* option) const override
    {
        QScrollBar::initStyleOption(option);
        // A bar far thicker than what shows of it is painted across the
        // part that shows only (Qt's styles paint its arrows into pictures
        // as thick as the bar); along the bar the whole length places the
        // thumb.
        if (!FPainting.isNull()) {
            const QRect part = FShown.Part(const_cast<TScrollBarWidget*>(this), option->rect, FPainting);
            if (option->orientation == Qt::Horizontal)
                option->rect = QRect(option->rect.left(), part.top(), option->rect.width(), part.height());
            else
                option->rect = QRect(part.left(), option->rect.top(), part.width(), option->rect.height());
        }
        option->pageStep = FOwner->FPageSize;
        // Qt's styles size the thumb by page / (range + page), the divisor
        // taken as a 32-bit unsigned number: Max - Min + 1 = 2^32 makes it
        // 0. The drawn range then starts one higher, which moves nothing by
        // a whole pixel; a position below it is drawn at the start.
        const qint64 divisor = qint64(option->maximum) - option->minimum + option->pageStep;
        if (option->pageStep > 0 && divisor > qint64(UINT32_MAX)) {
            option->minimum = int(qint64(option->minimum) + (divisor - qint64(UINT32_MAX)));
            option->sliderPosition = qMax(option->sliderPosition, option->minimum);
            option->sliderValue = qMax(option->sliderValue, option->minimum);
        }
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
    QRect FPainting;
    mutable TShownPart FShown;
};

const TClassInfo* TScrollBar::StaticClass()
{
    static const TClassInfo info(QStringLiteral("TScrollBar"), TWinControl::StaticClass(), &FdConstruct<TScrollBar>, [] {
        return std::vector<TPropInfo>{
            publish::Align(),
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
            EventProp("OnScroll", ti::TScrollEvent(), &TScrollBar::OnScroll)};
    });
    return &info;
}

TScrollBar::TScrollBar(TComponent* owner) : TWinControl(owner)
{
    FBar = new TScrollBarWidget(this);
    SetWidget(FBar);
    ApplyRange();
    SetTabStop(true);
    SetBounds(0, 0, 121, 17);
    ConnectInputOnce();
}

TScrollBar::~TScrollBar() = default;

// Only the user moves the bar, which the design state keeps from it: the
// bar hears of moves once it leaves that state (three connections cost
// more than the bar's own data).
void TScrollBar::ConnectInput()
{
    QObject::connect(FBar, &QScrollBar::valueChanged, FBar, [this](int value) {
        if (IsDestroying())
            return;
        if (FApplying)
            return;
        Guard([this, value] {
            FPosition = value;
            Change();
        });
    });
    QObject::connect(FBar, &QScrollBar::actionTriggered, FBar, [this](int action) {
        if (IsDestroying())
            return;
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
    QObject::connect(FBar, &QScrollBar::sliderReleased, FBar, [this] {
        if (IsDestroying())
            return;
        Guard([this] {
            int pos = FBar->value();
            Scroll(scPosition, pos);
            Scroll(scEndScroll, pos);
            SetPosition(pos);
        });
    });
}

QScrollBar* TScrollBar::Bar() const { return FBar; }

int TScrollBar::LastPosition() const
{
    // Wide: Min = Max = the lowest integer with a page of 1 goes below it.
    return FPageSize > 0 ? int(qMax(qint64(FMin), qint64(FMax) - FPageSize + 1)) : FMax;
}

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
