// The stretch handle: the selection frame on the design surface. It lies in
// front of the controls it holds, paints grab squares around them, and moves
// and resizes them with the mouse and the arrow keys.
#pragma once

#include "platform/controls.h"

FD_DECLARE_EXCEPTION(EBadChild, Exception)

enum TGrabZone : std::uint8_t {
    gzMove, gzTopLeft, gzTopRight, gzBottomLeft, gzBottomRight, gzTop, gzLeft, gzBottom, gzRight
};

// How far two colours stand apart on a screen, from 1 (the same) to 21
// (black on white).
double ContrastRatio(const QColor& a, const QColor& b);
// Black or white, whichever stands out more from the surface colour.
QColor ContrastingInk(const QColor& surface);

class TStretchHandle : public TCustomControl {
    FD_CLASS(TStretchHandle)
public:
    explicit TStretchHandle(TComponent* owner);
    ~TStretchHandle() override;

    // Adds a control to the selection and frames it; raises EBadChild for a
    // form. nil and a control already held change nothing.
    void Attach(TControl* control);
    // Empties the selection and returns to the detached state; a drag under
    // way ends and its frame leaves the screen.
    void Detach();
    // Holds the control alone, as Detach followed by Attach does, without
    // leaving a parent the handle keeps: on a surface of thousands, leaving
    // it and joining it again walks every sibling twice.
    void AttachAlone(TControl* control);
    int IndexOfChild(const TControl* control) const;
    // nil for a negative index or an empty selection; raises EListError past
    // the end.
    TControl* GetChild(int index) const;
    bool Attached() const { return !FChildList.empty(); }
    int ChildCount() const { return int(FChildList.size()); }
    // Whether a point in the parent's client coordinates lies on a held
    // control or within 2 pixels of it.
    bool IsOverChild(const QPoint& p) const;
    // The handle is the designer's tool: it takes the keys on the surface.
    bool TakesFocusWhileDesigning() const override { return true; }
    // It frames the controls of a panel sized by them without growing it.
    bool CountsInParentContent() const override { return false; }

    // Hands every change of the handle's bounds on to the held controls.
    void SetBounds(int left, int top, int width, int height) override;
    void Paint() override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
    void KeyDown(quint16& key, TShiftState shift) override;

    // Called before the handle moves or resizes the controls it holds, while
    // all that may follow them is still where it was.
    TNotifyEvent OnChanging;

    TColor HandleColor() const { return FColor; }
    void SetHandleColor(TColor c);
    TColor SecondaryColor() const { return FSecondaryColor; }
    void SetSecondaryColor(TColor c);
    bool Locked() const { return FLocked; }
    void SetLocked(bool v) { FLocked = v; }
    int GridX() const { return FGridX; }
    void SetGridX(int v);
    int GridY() const { return FGridY; }
    void SetGridY(int v);
    bool SnapToGrid() const { return FGridX > 1 || FGridY > 1; }
    void SetSnapToGrid(bool v);

    // The drag arithmetic, visible to tests.
    QRect CalcDragRect(int x, int y) const;
    int SnapX(int v) const;
    int SnapY(int v) const;
    TGrabZone DragZone() const { return FDragZone; }
    bool Dragging() const { return FDragging; }
    QRect DragRect() const { return FDragRect; }

protected:
    bool EraseBackground() const override { return false; }
    void DrawDragRect(int x, int y, bool show);
    void PassMouseMessage(bool press, TMouseButton button, TShiftState shift, const QPoint& p);
    void ClampToParent(int& x, int& y) const;
    void Notification(TComponent* component, TOperation operation) override;
    // The grab zone and its cursor at a point of the client area.
    TGrabZone ZoneAt(int x, int y, TCursor& cursor) const;
    // Sets the cursor and shows it on the widget at once.
    void ShowCursor(TCursor cursor);
    // Takes the drag frame off the screen, if one is drawn.
    void EraseDragFrame();
    // Frames the held controls again after one of them went away.
    void FitToChildren();
    // Frames the box of the held controls (right and bottom edges outside)
    // with the margins.
    void SetBoxBounds(qint64 left, qint64 top, qint64 right, qint64 bottom);
    // Detached, the handle's widget stays hidden in the window it framed in,
    // as long as that form lives, so that the next selection there does not
    // move it between windows.
    QWidget* ParkingWidget() const override;

    QPoint FDragOrigin;
    TGrabZone FDragZone = gzMove;
    bool FDragging = false;
    QRect FDragRect;  // left, top, width, height; all zero: no frame drawn
    bool FLocked = false;
    TColor FColor = clBlack;
    TColor FSecondaryColor = clGray;
    int FGridX = 1;
    int FGridY = 1;
    std::vector<TControl*> FChildList;
    QRect FDragScreen;  // the frame on the screen, as it was drawn
    TCustomForm* FParkedOn = nullptr;
};
