// The scroll bar control.
#pragma once

#include "platform/controls.h"
#include "platform/forms.h"

#include <QObject>

class QScrollBar;

enum TScrollCode { scLineUp, scLineDown, scPageUp, scPageDown, scPosition, scTrack, scTop, scBottom, scEndScroll };
using TScrollEvent = TEventSlot<void(TObject* sender, TScrollCode scrollCode, int& scrollPos)>;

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
    void ConnectInput() override;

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
};
