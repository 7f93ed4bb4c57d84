// Panels and radio groups.
#pragma once

#include "platform/controls.h"

enum TPanelBevel { bvNone, bvLowered, bvRaised, bvSpace };

class TCustomPanel : public TCustomControl {
    FD_CLASS(TCustomPanel)
public:
    explicit TCustomPanel(TComponent* owner);
    // Bevels, border and caption.
    void Paint() override;

    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment v);
    bool AutoSize() const { return FAutoSize; }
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

    TAlignment FAlignment = taCenter;
    bool FAutoSize = false;
    TPanelBevel FBevelInner = bvNone;
    TPanelBevel FBevelOuter = bvRaised;
    int FBevelWidth = 1;
    TBorderStyle FBorderStyle = bsNone;
    int FBorderWidth = 0;
};

class TPanel : public TCustomPanel {
    FD_CLASS(TPanel)
public:
    explicit TPanel(TComponent* owner);
};
