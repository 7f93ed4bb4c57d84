// The standard controls: label, edit, memo, button, check box, radio
// button, list box, combo box, scroll bar and group box, each a platform
// control over a Qt widget whose published properties show at once.
#pragma once

#include "platform/controls.h"
#include "platform/forms.h"

#include <QObject>
#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QShortcut;
class QStyle;

enum TEditCharCase { ecNormal, ecUpperCase, ecLowerCase };
enum TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };
enum TCheckBoxState { cbUnchecked, cbChecked, cbGrayed };
enum TListBoxStyle { lbStandard, lbOwnerDrawFixed, lbOwnerDrawVariable };
enum TComboBoxStyle { csDropDown, csSimple, csDropDownList, csOwnerDrawFixed, csOwnerDrawVariable };
enum TScrollCode { scLineUp, scLineDown, scPageUp, scPageDown, scPosition, scTrack, scTop, scBottom, scEndScroll };
using TScrollEvent = std::function<void(TObject* sender, TScrollCode scrollCode, int& scrollPos)>;

// Type information shared with the other control units.
namespace ti {
const TTypeInfo* TStrings();
const TTypeInfo* TScrollEvent();
}  // namespace ti

// Entries of the published property tables that many control classes
// share, reaching the members of TControl and TWinControl.
namespace publish {
TPropInfo Align();
TPropInfo Anchors();
TPropInfo Caption();
TPropInfo Color();
TPropInfo Constraints();
TPropInfo DragCursor();
TPropInfo Enabled();
TPropInfo Font();
TPropInfo ParentColor();
TPropInfo ParentFont();
TPropInfo ParentShowHint();
TPropInfo PopupMenu();
TPropInfo ShowHint();
TPropInfo TabOrder();
TPropInfo TabStop();
TPropInfo Visible();
TPropInfo OnClick();
TPropInfo OnDblClick();
TPropInfo OnEnter();
TPropInfo OnExit();
TPropInfo OnKeyDown();
TPropInfo OnKeyPress();
TPropInfo OnKeyUp();
TPropInfo OnMouseDown();
TPropInfo OnMouseMove();
TPropInfo OnMouseUp();
TPropInfo OnResize();
}  // namespace publish

// ---------------------------------------------------------------- TLabel

class TLabelMouseRouter;

// Text painted on the parent, without a window of its own. Mouse input over
// it reaches it through its parent's window.
class TLabel : public TGraphicControl {
    FD_CLASS(TLabel)
public:
    explicit TLabel(TComponent* owner);
    ~TLabel() override;
    void Paint() override;
    // An auto-sized label keeps the size of its text.
    void SetBounds(int left, int top, int width, int height) override;
    void SetDesigning(bool value, bool setChildren = true) override;

    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment value);
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool value);
    // The control that the accelerator key of the caption focuses.
    TWinControl* FocusControl() const { return FFocusControl; }
    void SetFocusControl(TWinControl* control);
    TTextLayout Layout() const { return FLayout; }
    void SetLayout(TTextLayout value);
    bool ShowAccelChar() const { return FShowAccelChar; }
    void SetShowAccelChar(bool value);
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool value);
    bool WordWrap() const { return FWordWrap; }
    void SetWordWrap(bool value);

    // The Qt text flags the caption is drawn and measured with.
    int TextFlags() const;

protected:
    bool CaptionFollowsName() const override { return true; }
    void AdjustSize() override;
    void ApplyText() override;
    void ApplyEnabled() override;
    void Notification(TComponent* component, TOperation operation) override;

private:
    friend class TLabelMouseRouter;
    // The size the caption needs; with word wrap, at the given width.
    QSize TextExtent(int width) const;
    void UpdateAccelerator();

    TAlignment FAlignment = taLeftJustify;
    bool FAutoSize = true;
    TWinControl* FFocusControl = nullptr;
    TTextLayout FLayout = tlTop;
    bool FShowAccelChar = true;
    bool FTransparent = false;
    bool FWordWrap = false;
    bool FAdjusting = false;
    QShortcut* FAccelerator = nullptr;
    std::unique_ptr<TLabelMouseRouter> FRouter;
};

// ---------------------------------------------------------------- TEdit

class TEditWidget;

class TEdit : public TWinControl {
    FD_CLASS(TEdit)
public:
    explicit TEdit(TComponent* owner);
    ~TEdit() override;
    // An auto-sized edit keeps the height of its font.
    void SetBounds(int left, int top, int width, int height) override;
    QString GetText() const override;
    void SetText(const QString& text) override;

    bool AutoSelect() const { return FAutoSelect; }
    void SetAutoSelect(bool value);
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool value);
    TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle value);
    TEditCharCase CharCase() const { return FCharCase; }
    void SetCharCase(TEditCharCase value);
    int MaxLength() const { return FMaxLength; }
    void SetMaxLength(int value);
    QChar PasswordChar() const { return FPasswordChar; }
    void SetPasswordChar(QChar value);
    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool value);

    QLineEdit* LineEdit() const;
    void SelectAll();

    TNotifyEvent OnChange;

protected:
    bool CaptionFollowsName() const override { return true; }
    void AdjustSize() override;
    void ApplyCursor() override;
    virtual void Change();

private:
    int AutoHeight() const;
    QString Cased(const QString& text) const;

    TEditWidget* FEdit = nullptr;
    bool FAutoSelect = true;
    bool FAutoSize = true;
    TBorderStyle FBorderStyle = bsSingle;
    TEditCharCase FCharCase = ecNormal;
    int FMaxLength = 0;
    QChar FPasswordChar;
    bool FReadOnly = false;
    std::unique_ptr<QStyle> FPasswordStyle;
    QObject FSignals;  // context of the widget's connections; goes first
};

// ---------------------------------------------------------------- TMemo

class TMemoWidget;
class TMemoStrings;

class TMemo : public TWinControl {
    FD_CLASS(TMemo)
public:
    explicit TMemo(TComponent* owner);
    ~TMemo() override;
    QString GetText() const override;
    void SetText(const QString& text) override;

    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment value);
    TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle value);
    // The lines of the text, read from and written to the widget.
    TStrings* Lines() const;
    void SetLines(TStrings* lines);
    int MaxLength() const { return FMaxLength; }
    void SetMaxLength(int value);
    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool value);
    TScrollStyle ScrollBars() const { return FScrollBars; }
    void SetScrollBars(TScrollStyle value);
    bool WantReturns() const { return FWantReturns; }
    void SetWantReturns(bool value);
    bool WantTabs() const { return FWantTabs; }
    void SetWantTabs(bool value);
    bool WordWrap() const { return FWordWrap; }
    void SetWordWrap(bool value);

    QPlainTextEdit* TextEdit() const;

    TNotifyEvent OnChange;

protected:
    bool CaptionFollowsName() const override { return true; }
    void ApplyCursor() override;
    virtual void Change();

private:
    friend class TMemoStrings;
    TMemoWidget* FMemo = nullptr;
    std::unique_ptr<TMemoStrings> FLines;
    TAlignment FAlignment = taLeftJustify;
    TBorderStyle FBorderStyle = bsSingle;
    int FMaxLength = 0;
    bool FReadOnly = false;
    TScrollStyle FScrollBars = ssNone;
    bool FWantReturns = true;
    bool FWantTabs = false;
    bool FWordWrap = true;
    QObject FSignals;
};

// ---------------------------------------------------------------- TButton

class TButton : public TWinControl {
    FD_CLASS(TButton)
public:
    explicit TButton(TComponent* owner);
    ~TButton() override;
    bool HandlesOwnClick() const override { return true; }
    // Sets the modal result of the form, then fires OnClick.
    void Click() override;
    void SetDesigning(bool value, bool setChildren = true) override;

    // Escape clicks a cancel button, Return a default one.
    bool Cancel() const { return FCancel; }
    void SetCancel(bool value);
    bool Default() const { return FDefault; }
    void SetDefault(bool value);
    int ModalResult() const { return FModalResult; }
    void SetModalResult(int value) { FModalResult = value; }

    QPushButton* PushButton() const { return FButton; }

protected:
    bool CaptionFollowsName() const override { return true; }
    void ApplyText() override;

private:
    void UpdateKeys();
    QPushButton* FButton = nullptr;
    QShortcut* FReturnKey = nullptr;
    QShortcut* FEnterKey = nullptr;
    QShortcut* FEscapeKey = nullptr;
    bool FCancel = false;
    bool FDefault = false;
    int FModalResult = 0;
    QObject FSignals;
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
    void SetChecked(bool value) { SetState(value ? cbChecked : cbUnchecked); }
    TCheckBoxState State() const;
    void SetState(TCheckBoxState value);

    QCheckBox* CheckBox() const { return FBox; }

protected:
    bool CaptionFollowsName() const override { return true; }
    void ApplyColor() override;
    void ApplyText() override;

private:
    QCheckBox* FBox = nullptr;
    TLeftRight FAlignment = taRightJustify;
    bool FAllowGrayed = false;
    QObject FSignals;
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
    void SetChecked(bool value);

    QRadioButton* RadioButton() const { return FButton; }

protected:
    bool CaptionFollowsName() const override { return true; }
    void ApplyColor() override;
    void ApplyText() override;

private:
    void UncheckSiblings();
    QRadioButton* FButton = nullptr;
    TLeftRight FAlignment = taRightJustify;
    QObject FSignals;
};

// ---------------------------------------------------------------- TListBox

class TItemHeightDelegate;

class TListBox : public TWinControl {
    FD_CLASS(TListBox)
public:
    explicit TListBox(TComponent* owner);
    ~TListBox() override;
    bool HandlesOwnClick() const override { return true; }

    TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle value);
    // 0: one column scrolled vertically; more: that many columns of equal
    // width, scrolled horizontally.
    int Columns() const { return FColumns; }
    void SetColumns(int value);
    bool ExtendedSelect() const { return FExtendedSelect; }
    void SetExtendedSelect(bool value);
    // The height of each line: at least this for lbStandard, exactly this
    // for the owner-draw styles.
    int ItemHeight() const { return FItemHeight; }
    void SetItemHeight(int value);
    TStrings* Items() const;
    void SetItems(TStrings* items);
    bool MultiSelect() const { return FMultiSelect; }
    void SetMultiSelect(bool value);
    bool Sorted() const { return FSorted; }
    void SetSorted(bool value);
    TListBoxStyle Style() const { return FStyle; }
    void SetStyle(TListBoxStyle value);
    int ItemIndex() const;
    void SetItemIndex(int index);
    bool Selected(int index) const;
    void SetSelected(int index, bool value);

    QListWidget* ListWidget() const { return FList; }

protected:
    void Resize() override;
    void ApplyFont() override;

private:
    void ItemsChanged();
    void UpdateLayout();

    QListWidget* FList = nullptr;
    TItemHeightDelegate* FDelegate = nullptr;
    std::unique_ptr<TStringList> FItems;
    TBorderStyle FBorderStyle = bsSingle;
    int FColumns = 0;
    bool FExtendedSelect = true;
    int FItemHeight = 13;
    bool FMultiSelect = false;
    bool FSorted = false;
    TListBoxStyle FStyle = lbStandard;
    bool FSyncing = false;
    QObject FSignals;
};

// ---------------------------------------------------------------- TComboBox

class TComboWidget;

class TComboBox : public TWinControl {
    FD_CLASS(TComboBox)
public:
    explicit TComboBox(TComponent* owner);
    ~TComboBox() override;
    bool HandlesOwnClick() const override { return true; }
    // The height follows the font except in the csSimple style.
    void SetBounds(int left, int top, int width, int height) override;
    QString GetText() const override;
    void SetText(const QString& text) override;

    int DropDownCount() const { return FDropDownCount; }
    void SetDropDownCount(int value);
    int ItemHeight() const { return FItemHeight; }
    void SetItemHeight(int value);
    int ItemIndex() const;
    void SetItemIndex(int index);
    TStrings* Items() const;
    void SetItems(TStrings* items);
    int MaxLength() const { return FMaxLength; }
    void SetMaxLength(int value);
    bool Sorted() const { return FSorted; }
    void SetSorted(bool value);
    TComboBoxStyle Style() const { return FStyle; }
    void SetStyle(TComboBoxStyle value);

    QComboBox* Combo() const;
    virtual void DropDown();

    TNotifyEvent OnChange;
    TNotifyEvent OnDropDown;

protected:
    bool CaptionFollowsName() const override { return true; }
    void AdjustSize() override;
    void ApplyFont() override;
    void ApplyColor() override;
    void ApplyCursor() override;
    virtual void Change();

private:
    int AutoHeight() const;
    bool Editable() const { return FStyle == csDropDown || FStyle == csSimple; }
    void ItemsChanged();
    void ConnectLineEdit();

    TComboWidget* FCombo = nullptr;
    TItemHeightDelegate* FDelegate = nullptr;
    std::unique_ptr<TStringList> FItems;
    int FDropDownCount = 8;
    int FItemHeight = 13;
    int FMaxLength = 0;
    bool FSorted = false;
    TComboBoxStyle FStyle = csDropDown;
    QObject FSignals;
};

// ---------------------------------------------------------------- TScrollBar

class TScrollBarWidget;

class TScrollBar : public TWinControl {
    FD_CLASS(TScrollBar)
public:
    explicit TScrollBar(TComponent* owner);
    ~TScrollBar() override;

    // Changing the kind turns the bar: width and height swap.
    TScrollBarKind Kind() const { return FKind; }
    void SetKind(TScrollBarKind value);
    int LargeChange() const { return FLargeChange; }
    void SetLargeChange(int value);
    int SmallChange() const { return FSmallChange; }
    void SetSmallChange(int value);
    int Max() const { return FMax; }
    void SetMax(int value) { SetParams(FPosition, FMin, value); }
    int Min() const { return FMin; }
    void SetMin(int value) { SetParams(FPosition, value, FMax); }
    // The size of the thumb in position units; 0 for the style's default.
    int PageSize() const { return FPageSize; }
    void SetPageSize(int value);
    int Position() const { return FPosition; }
    void SetPosition(int value) { SetParams(value, FMin, FMax); }
    // Raises EInvalidOperation, changing nothing, when max is below min or
    // the page does not fit the range; the position is kept within it.
    void SetParams(int position, int min, int max);

    QScrollBar* Bar() const;

    TNotifyEvent OnChange;
    TScrollEvent OnScroll;

protected:
    virtual void Change();
    virtual void Scroll(TScrollCode code, int& pos);

private:
    friend class TScrollBarWidget;
    void ApplyRange();
    int LastPosition() const;

    TScrollBarWidget* FBar = nullptr;
    TScrollBarKind FKind = sbHorizontal;
    int FLargeChange = 1;
    int FSmallChange = 1;
    int FMax = 100;
    int FMin = 0;
    int FPageSize = 0;
    int FPosition = 0;
    bool FApplying = false;
    QObject FSignals;
};

// ---------------------------------------------------------------- group boxes

// A framed container with a caption; the controls on it are placed below
// the caption when aligned.
class TCustomGroupBox : public TWinControl {
    FD_CLASS(TCustomGroupBox)
public:
    explicit TCustomGroupBox(TComponent* owner);
    QRect AlignRect() const override;
    QGroupBox* GroupBox() const { return FBox; }

protected:
    bool CaptionFollowsName() const override { return true; }
    void ApplyColor() override;
    void ApplyText() override;

    QGroupBox* FBox = nullptr;
};

class TGroupBox : public TCustomGroupBox {
    FD_CLASS(TGroupBox)
public:
    explicit TGroupBox(TComponent* owner);
};
