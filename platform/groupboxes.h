// The group boxes: a framed, captioned container for other controls.
#pragma once

#include "platform/controls.h"
#include "platform/forms.h"

class QGroupBox;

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
    void ApplyText() override;

    QGroupBox* FBox = nullptr;
};

class TGroupBox : public TCustomGroupBox {
    FD_CLASS(TGroupBox)
public:
    explicit TGroupBox(TComponent* owner);
};
