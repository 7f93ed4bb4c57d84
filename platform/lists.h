// The list controls: list box and combo box.
#pragma once

#include "platform/controls.h"
#include "platform/forms.h"

#include <QObject>
#include <memory>

class QComboBox;
class QListWidget;

enum TListBoxStyle { lbStandard, lbOwnerDrawFixed, lbOwnerDrawVariable };
enum TComboBoxStyle { csDropDown, csSimple, csDropDownList, csOwnerDrawFixed, csOwnerDrawVariable };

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
};

// ---------------------------------------------------------------- TComboBox

class TComboWidget;

class TComboBox : public TWinControl {
    FD_CLASS(TComboBox)
public:
    // Its height follows its font.
    bool SizedByContent() const override { return true; }
    explicit TComboBox(TComponent* owner);
    ~TComboBox() override;
    bool HandlesOwnClick() const override { return true; }
    // The height follows the font except in the csSimple style.
    void SetBounds(int left, int top, int width, int height) override;
    QString GetText() const override;
    void SetText(const QString& text) override;
    void SetDesigning(bool value, bool setChildren = true) override;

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

    // The box ready to be typed into and dropped down: its parts (the edit
    // line, its own list of items) are made on the way.
    QComboBox* Combo() const;
    // Whether those parts exist. A box in the design state is never typed
    // into nor dropped down; it has them only once something needs them,
    // and paints and reports the same without them.
    bool PartsMade() const { return FPartsMade; }
    void MakeParts();
    virtual void DropDown();
    // Gives the drop-down list the item height; its list is made on the way.
    void PrepareList();

    TNotifyEvent OnChange;
    TNotifyEvent OnDropDown;

protected:
    bool CaptionFollowsName() const override { return true; }
    void AdjustSize() override;
    void ApplyFont() override;
    void ApplyPalette() override;
    void ApplyCursor() override;
    virtual void Change();

private:
    int AutoHeight() const;
    bool Editable() const { return FStyle == csDropDown || FStyle == csSimple; }
    void SetEditable(bool editable);
    void ItemsChanged();
    void ConnectLineEdit();
    void ApplyCompleter();
    // What the box shows while it has no parts.
    QString ShownText() const;
    QString LimitedEditText(const QString& text) const;
    void ItemsChangedWithoutParts();
    friend class TComboWidget;

    TComboWidget* FCombo = nullptr;
    TItemHeightDelegate* FDelegate = nullptr;
    std::unique_ptr<TStringList> FItems;
    int FDropDownCount = 8;
    int FItemHeight = 13;
    int FMaxLength = 0;
    bool FSorted = false;
    TComboBoxStyle FStyle = csDropDown;
    bool FPartsMade = false;
    // The selected item while the box has no parts (its text is FText).
    int FItemIndex = -1;
    // The items as they were before their last change, while no parts
    // hold them.
    QStringList FShownItems;
};
