// The inspector's own small widgets: the paint box on which the rows are
// drawn, the panel that carries it, the flat 15 x 14 speed buttons with
// their small black glyphs, and the 13-pixel item rows of the floating
// lists. Each hands its input to the window's handlers through the guard.
#pragma once

#include <QAbstractButton>
#include <QComboBox>
#include <QStyledItemDelegate>
#include <QWidget>

class TfUnObjectInspector;

class TInspectorPaintBox : public QWidget {
    Q_OBJECT
public:
    TInspectorPaintBox(TfUnObjectInspector* inspector, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    TfUnObjectInspector* FInspector;
};

// The grid panel: the paint box fills it; it reports its size changes.
class TInspectorPanel : public QWidget {
    Q_OBJECT
public:
    TInspectorPanel(TfUnObjectInspector* inspector, QWidget* parent);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    TfUnObjectInspector* FInspector;
};

class TInspectorButton : public QAbstractButton {
    Q_OBJECT
public:
    enum TGlyph { gDown, gDots, gPlus, gMinus };
    TInspectorButton(TGlyph glyph, QWidget* parent);
    TGlyph Glyph() const { return FGlyph; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    TGlyph FGlyph;
    bool FHot = false;
};

// Items of the floating lists are 13 pixels high.
class TFixedRowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

// The component list at the window's top. Its pop-up list and the row
// delegate are made when the list first opens: the closed box shows the
// current entry and keeps its items without them.
class TComponentBox : public QComboBox {
public:
    using QComboBox::QComboBox;
    void showPopup() override;
};

// Lets assistive technology read the painted grid's rows (name and value).
void InstallInspectorAccessibility();
