// The buttons: push button, check box and radio button.
#pragma once

#include "platform/controls.h"
#include "platform/forms.h"

#include <QObject>

class QCheckBox;
class QPushButton;
class QRadioButton;
class QShortcut;

// Must stay in the same order as the names registered for the State property type: cbUnchecked,
// cbChecked, cbGrayed.
enum TCheckBoxState { cbUnchecked, cbChecked, cbGrayed };

// ---------------------------------------------------------------- TButton

class TButton : public TWinControl {
    FD_CLASS(TButton)
public:
    explicit TButton(TComponent* owner);
    ~TButton() override;
    // The button reports its own clicks through the Qt connection made in ConnectInput.
    bool HandlesOwnClick() const override { return true; }
    // Sets the modal result of the form, then fires OnClick.
    void Click() override;
    // Also rebuilds the Return, Enter and Escape shortcuts, which exist only outside the design
    // state.
    void SetDesigning(bool value, bool setChildren = true) override;

    // Escape clicks a cancel button, Return a default one.
    bool Cancel() const { return FCancel; }
    void SetCancel(bool value);
    bool Default() const { return FDefault; }
    // Also marks the QPushButton as default, which changes how it looks, and adds or removes the
    // Return and Enter keys.
    void SetDefault(bool value);
    int ModalResult() const { return FModalResult; }
    // Only stores the value. A value of 0 leaves the form's modal result alone on Click.
    void SetModalResult(int value) { FModalResult = value; }

    QPushButton* PushButton() const { return FButton; }

protected:
    bool CaptionFollowsName() const override { return true; }
    void ApplyText() override;
    void ConnectInput() override;

private:
    void UpdateKeys();
    // FButton is a TButtonWidget created in the constructor.
    QPushButton* FButton = nullptr;
    // Each shortcut is parented to FButton, made on demand by UpdateKeys and deleted there; it is
    // null while its key is off.
    QShortcut* FReturnKey = nullptr;
    QShortcut* FEnterKey = nullptr;
    QShortcut* FEscapeKey = nullptr;
    bool FCancel = false;
    bool FDefault = false;
    int FModalResult = 0;
};

// ---------------------------------------------------------------- TCheckBox

class TCheckBox : public TWinControl {
    FD_CLASS(TCheckBox)
public:
    explicit TCheckBox(TComponent* owner);
    ~TCheckBox() override;
    bool HandlesOwnClick() const override { return true; }

    TLeftRight Alignment() const { return FAlignment; }
    void SetAlignment(TLeftRight value);
    bool AllowGrayed() const { return FAllowGrayed; }
    void SetAllowGrayed(bool value);
    bool Checked() const { return State() == cbChecked; }
    // SetChecked(false) on a grayed box makes it unchecked.
    void SetChecked(bool value) { SetState(value ? cbChecked : cbUnchecked); }
    TCheckBoxState State() const;
    void SetState(TCheckBoxState value);

    QCheckBox* CheckBox() const { return FBox; }

protected:
    bool CaptionFollowsName() const override { return true; }
    void ApplyText() override;
    void ConnectInput() override;

private:
    // Always a TCheckBoxWidget: SetAllowGrayed casts FBox to it to pass on the flag.
    QCheckBox* FBox = nullptr;
    TLeftRight FAlignment = taRightJustify;
    // Mirrors the widget's AllowGrayed, which decides whether a click can pass through the grayed
    // state.
    bool FAllowGrayed = false;
};

// ---------------------------------------------------------------- TRadioButton

class TRadioButton : public TWinControl {
    FD_CLASS(TRadioButton)
public:
    explicit TRadioButton(TComponent* owner);
    ~TRadioButton() override;
    bool HandlesOwnClick() const override { return true; }

    TLeftRight Alignment() const { return FAlignment; }
    void SetAlignment(TLeftRight value);
    // Checking one radio button unchecks its siblings.
    bool Checked() const;
    // Touches the widget only when the value differs. Checking goes through the widget, which
    // unchecks the siblings and fires Click.
    void SetChecked(bool value);

    QRadioButton* RadioButton() const { return FButton; }

protected:
    bool CaptionFollowsName() const override { return true; }
    void ApplyText() override;

private:
    // The widget calls UncheckSiblings when it becomes checked.
    friend class TRadioButtonWidget;
    // Unchecks only the TRadioButton controls that share this button's Parent; buttons in nested
    // containers are not touched.
    void UncheckSiblings();
    QRadioButton* FButton = nullptr;
    TLeftRight FAlignment = taRightJustify;
};
