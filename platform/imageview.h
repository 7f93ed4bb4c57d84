// A view of a picture for the library's dialogs: the picture at its own
// size, centred or at the top left, or stretched over the whole view. The
// view repaints itself whenever its picture changes.
#pragma once

#include "platform/graphics.h"

#include <QWidget>

class TImageView : public QWidget {
    Q_OBJECT
public:
    explicit TImageView(QWidget* parent = nullptr);
    ~TImageView() override;

    // Owned by the view.
    TPicture* Picture() const { return FPicture.get(); }
    bool Center() const { return FCenter; }
    void SetCenter(bool value);
    bool Stretch() const { return FStretch; }
    void SetStretch(bool value);
    // Where the picture is drawn in the view; empty when there is none.
    QRect DestRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::unique_ptr<TPicture> FPicture;
    bool FCenter = false;
    bool FStretch = false;
};
