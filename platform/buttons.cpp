// The buttons: push button, check box and radio button.
#include "platform/facecache.h"
#include "platform/stdctrls.h"
#include "platform/stdctrls_internal.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QStyleOptionButton>
#include <QStylePainter>

using namespace stdctrls_internal;

namespace {
const TTypeInfo* CheckBoxStateType()
{
    static const TTypeInfo* t = MakeEnumType("TCheckBoxState", {"cbUnchecked", "cbChecked", "cbGrayed"});
    return t;
}
const TTypeInfo* ModalResultType()
{
    static const TTypeInfo* t = MakeIntegerType("TModalResult", INT32_MIN, INT32_MAX);
    return t;
}
}  // namespace

// ---------------------------------------------------------------- TButton

// The push button of TButton. A button far larger than what shows of it
// has its face drawn over the part that shows only (Qt's styles paint the
// face of the whole button into a picture first); the caption and the
// focus frame stay where they are on the whole button.
class TButtonWidget : public QPushButton {
public:
    using QPushButton::QPushButton;
    ~TButtonWidget() override { ButtonFaces().Forget(this); }

protected:
    void paintEvent(QPaintEvent* e) override
    {
        QStyleOptionButton option;
        initStyleOption(&option);
        const QRect part = FShown.Part(this, option.rect, e->rect());
        if (part == option.rect) {
            ButtonFaces().Paint(this, option, e);
            return;
        }
        QStylePainter p(this);
        QStyleOptionButton face = option;
        face.rect = part;
        p.drawControl(QStyle::CE_PushButtonBevel, face);
        QStyleOptionButton label = option;
        label.rect = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
        p.drawControl(QStyle::CE_PushButtonLabel, label);
        if (option.state & QStyle::State_HasFocus) {
            QStyleOptionFocusRect focus;
            focus.QStyleOption::operator=(option);
            focus.rect = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &option, this) & part;
            p.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
        }
    }

private:
    TShownPart FShown;
};

const TClassInfo* TButton::StaticClass()
{
    static const TClassInfo info(QStringLiteral("TButton"), TWinControl::StaticClass(), &FdConstruct<TButton>, [] {
        return std::vector<TPropInfo>{
            publish::Anchors(),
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
            publish::OnMouseUp()};
    });
    return &info;
}

TButton::TButton(TComponent* owner) : TWinControl(owner)
{
    FButton = new TButtonWidget(ControlWidgetHome());
    // Return is handled by the Default property, not by Qt's dialog rules.
    FButton->setAutoDefault(false);
    SetWidget(FButton);
    SetTabStop(true);
    SetBounds(0, 0, 75, 25);
    ConnectInputOnce();
}

// A click does nothing in the design state: the button hears of clicks
// once it leaves it.
void TButton::ConnectInput()
{
    QObject::connect(FButton, &QPushButton::clicked, FButton, [this] {
        if (IsDestroying())
            return;
        Guard([this] { Click(); });
    });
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
        QObject::connect(shortcut, &QShortcut::activated, shortcut, [this] {
            if (IsDestroying())
                return;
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
    using QCheckBox::QCheckBox;
    bool AllowGrayed = false;

protected:
    void paintEvent(QPaintEvent* e) override
    {
        FillUnlessShaded(this);
        QCheckBox::paintEvent(e);
    }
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
    static const TClassInfo info(QStringLiteral("TCheckBox"), TWinControl::StaticClass(), &FdConstruct<TCheckBox>, [] {
        return std::vector<TPropInfo>{
            OrdProp("Alignment", ti::TLeftRight(), &TCheckBox::Alignment, &TCheckBox::SetAlignment),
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
            publish::OnKeyDown()};
    });
    return &info;
}

TCheckBox::TCheckBox(TComponent* owner) : TWinControl(owner)
{
    FParentColor = true;
    auto* box = new TCheckBoxWidget(ControlWidgetHome());
    FBox = box;
    // Buttons fill with the button colour; Color is the window colour.
    FBox->setBackgroundRole(QPalette::Window);
    SetWidget(FBox);
    SetTabStop(true);
    ApplyColor();
    SetBounds(0, 0, 97, 17);
    ConnectInputOnce();
}

TCheckBox::~TCheckBox() = default;

// Every change of the state is a click, whoever made it; a click does
// nothing in the design state, so the box hears of changes once it leaves
// it.
void TCheckBox::ConnectInput()
{
    QObject::connect(FBox, &QCheckBox::stateChanged, FBox, [this] {
        if (IsDestroying())
            return;
        Guard([this] { Click(); });
    });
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
public:
    explicit TRadioButtonWidget(TRadioButton* owner) : QRadioButton(ControlWidgetHome()), FOwner(owner) {}

protected:
    void paintEvent(QPaintEvent* e) override
    {
        FillUnlessShaded(this);
        QRadioButton::paintEvent(e);
    }
    void nextCheckState() override
    {
        if (!isChecked())
            setChecked(true);
        // A click sets the state without passing checkStateSet.
        StateSet();
    }
    void checkStateSet() override
    {
        QRadioButton::checkStateSet();
        StateSet();
    }

private:
    // Every setting of the state passes here, by the one way or the other,
    // as Qt reports a change: a button newly checked unchecks its siblings
    // and is a click (heard here rather than through a connection).
    void StateSet()
    {
        const bool on = isChecked();
        if (on == FChecked)
            return;
        FChecked = on;
        if (!on || FOwner->IsDestroying())
            return;
        Guard([this] {
            FOwner->UncheckSiblings();
            FOwner->Click();
        });
    }

    TRadioButton* FOwner;
    bool FChecked = false;
};

const TClassInfo* TRadioButton::StaticClass()
{
    static const TClassInfo info(QStringLiteral("TRadioButton"), TWinControl::StaticClass(), &FdConstruct<TRadioButton>, [] {
        return std::vector<TPropInfo>{
            OrdProp("Alignment", ti::TLeftRight(), &TRadioButton::Alignment, &TRadioButton::SetAlignment),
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
            publish::OnExit()};
    });
    return &info;
}

TRadioButton::TRadioButton(TComponent* owner) : TWinControl(owner)
{
    FParentColor = true;
    FButton = new TRadioButtonWidget(this);
    FButton->setAutoExclusive(false);
    FButton->setBackgroundRole(QPalette::Window);
    SetWidget(FButton);
    SetTabStop(true);
    ApplyColor();
    SetBounds(0, 0, 113, 17);
}

TRadioButton::~TRadioButton() = default;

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
