// The label: text painted on its parent, naming the control its accelerator
// focuses.
#pragma once

#include "platform/controls.h"
#include "platform/forms.h"

#include <memory>

class QShortcut;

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
    bool SizedByContent() const override { return FAutoSize; }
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
    void MakeRouter();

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
