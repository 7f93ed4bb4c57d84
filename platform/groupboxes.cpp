// The group boxes: a framed, captioned container for other controls.
#include "platform/stdctrls.h"
#include "platform/stdctrls_internal.h"

#include <QGroupBox>

using namespace stdctrls_internal;

// ---------------------------------------------------------------- group boxes

const TClassInfo* TCustomGroupBox::StaticClass()
{
    // Registers under TWinControl with no construct function and an empty property list;
    // TGroupBox's entry supplies both for the derived class.
    static const TClassInfo info(QStringLiteral("TCustomGroupBox"), TWinControl::StaticClass(), nullptr, {});
    return &info;
}

namespace {
// The frame of a group box, covering what lies beneath it as check boxes do.
class TGroupBoxWidget : public QGroupBox {
public:
    using QGroupBox::QGroupBox;

protected:
    // The fill is drawn first and the frame and caption after it; in the other order, the fill
    // would cover them.
    void paintEvent(QPaintEvent* e) override
    {
        FillUnlessShaded(this);
        QGroupBox::paintEvent(e);
    }
};
}  // namespace

TCustomGroupBox::TCustomGroupBox(TComponent* owner) : TWinControl(owner)
{
    // Set before ApplyColor runs below, so the box starts out following its parent's colour.
    FParentColor = true;
    // FBox keeps a typed pointer to the widget that SetWidget hands to the control, so the title
    // and contents rectangle can be reached later.
    FBox = new TGroupBoxWidget(ControlWidgetHome());
    SetWidget(FBox);
    SetTabStop(false);
    ApplyColor();
    // The default size is 185 by 105 pixels, placed at the parent's origin.
    SetBounds(0, 0, 185, 105);
}

// contentsRect leaves out the frame and caption, so aligned children sit inside them. Before the
// box exists, the plain client rectangle is used.
QRect TCustomGroupBox::AlignRect() const { return FBox ? FBox->contentsRect() : ClientRect(); }

void TCustomGroupBox::ApplyText()
{
    // FBox is null until the constructor creates the widget; text applied before then sets no
    // title.
    if (FBox)
        FBox->setTitle(FText);
}

const TClassInfo* TGroupBox::StaticClass()
{
    // The lambda builds the published property list for this class; FdConstruct lets the class be
    // made from its registered name.
    static const TClassInfo info(QStringLiteral("TGroupBox"), TCustomGroupBox::StaticClass(), &FdConstruct<TGroupBox>, [] {
        return std::vector<TPropInfo>{
            publish::Align(),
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
            publish::OnExit()};
    });
    return &info;
}

TGroupBox::TGroupBox(TComponent* owner) : TCustomGroupBox(owner) {}
