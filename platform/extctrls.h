// Panels and radio groups.
#pragma once

#include "platform/controls.h"
#include "platform/stdctrls.h"

#include <QPointer>

class QRadioButton;

enum TPanelBevel { bvNone, bvLowered, bvRaised, bvSpace };

class TCustomPanel : public TCustomControl {
    FD_CLASS(TCustomPanel)
public:
    explicit TCustomPanel(TComponent* owner);
    ~TCustomPanel() override;
    // Bevels, border and caption.
    void Paint() override;
    // An auto-sized panel keeps the size that holds its controls.
    void SetBounds(int left, int top, int width, int height) override;

    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment v);
    bool AutoSize() const { return FAutoSize; }
    bool SizedByContent() const override { return FAutoSize; }
    void SetAutoSize(bool v);
    TPanelBevel BevelInner() const { return FBevelInner; }
    void SetBevelInner(TPanelBevel v);
    TPanelBevel BevelOuter() const { return FBevelOuter; }
    void SetBevelOuter(TPanelBevel v);
    int BevelWidth() const { return FBevelWidth; }
    void SetBevelWidth(int v);
    TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle v);
    int BorderWidth() const { return FBorderWidth; }
    void SetBorderWidth(int v);
    QRect AlignRect() const override;

protected:
    bool CaptionFollowsName() const override { return true; }
    void AdjustSize() override;
    void ChildBoundsChanged(TControl* child) override;
    // The platform inserts a control by giving its widget the panel's
    // widget as parent: an auto-sized panel follows.
    void ChildWidgetsChanged() override { AdjustSize(); }
    // The frame changed: the aligned controls, the size and the look follow.
    void FrameChanged();
    // The size the controls need, where they decide it.
    bool ContentSize(int& width, int& height) const;

    TAlignment FAlignment = taCenter;
    bool FAutoSize = false;
    TPanelBevel FBevelInner = bvNone;
    TPanelBevel FBevelOuter = bvRaised;
    int FBevelWidth = 1;
    TBorderStyle FBorderStyle = bsNone;
    int FBorderWidth = 0;
    bool FSizing = false;
};

class TPanel : public TCustomPanel {
    FD_CLASS(TPanel)
public:
    explicit TPanel(TComponent* owner);
};

// A group box showing one radio button per line of Items, in Columns
// columns filled top to bottom; ItemIndex is the checked one (-1: none).
// The buttons are parts of the group's widget, not controls.
class TRadioGroup : public TCustomGroupBox {
    FD_CLASS(TRadioGroup)
public:
    explicit TRadioGroup(TComponent* owner);
    ~TRadioGroup() override;
    bool HandlesOwnClick() const override { return true; }

    int Columns() const { return FColumns; }
    void SetColumns(int value);
    int ItemIndex() const { return FItemIndex; }
    void SetItemIndex(int value);
    // Made when first asked for: a group placed holds no items yet.
    TStrings* Items() const;
    void SetItems(TStrings* items);
    // The items, read without making the list.
    const TStrings& ItemsValue() const;

    int ButtonCount() const { return int(FButtons.size()); }
    QRadioButton* Buttons(int index) const { return FButtons.at(size_t(index)); }

protected:
    void Resize() override;
    void ApplyFont() override;
    void ApplyText() override;

private:
    void ItemsChanged();
    void ArrangeButtons();
    void UpdateChecks();
    void ButtonClicked(int index);

    mutable std::unique_ptr<TStringList> FItems;
    std::vector<QRadioButton*> FButtons;
    int FColumns = 1;
    int FItemIndex = -1;
};
