// Real input on the object inspector, shared by the inspector's and the
// editors' actions: scrolling a row into view, clicking it, picking an entry
// of the component list or of a floating list.
#pragma once

#include <QPoint>
#include <QString>

class QListWidget;
class QWidget;
class TfUnObjectInspector;
class TRandomSession;
class TUnPropertyDesc;

// The inspector, brought to the front; nil when there is none.
TfUnObjectInspector* ActiveInspector(TRandomSession& s);
// Number of rows of the page shown (Properties or Events).
int InspectorRowCount(const TfUnObjectInspector* oi);
// Scrolls row (of the page shown) into view and returns a point of it on
// the grid: in the name cell, or in the value cell left of the buttons.
QPoint InspectorRowPoint(TRandomSession& s, TfUnObjectInspector* oi, int row, bool valueCell);
// The row's index on the Properties page, -1 when it is gone.
int PropertyRow(const TfUnObjectInspector* oi, const TUnPropertyDesc* desc);
// Clicks the name cell of a Properties row with the left button.
void ClickPropertyRow(TRandomSession& s, TfUnObjectInspector* oi, int row);
// Opens the component list and clicks its entry index.
void PickComponentEntry(TRandomSession& s, TfUnObjectInspector* oi, int index);
// Clicks item index of a floating list (scrolled into view first).
void ClickListItem(QListWidget* list, int index);
// "Caption (TCaption)" for the log.
QString RowText(const TUnPropertyDesc* desc);
// Types text into a widget key by key; characters beyond ASCII arrive as
// an input method would hand them over (no key code, only the text).
void TypeText(QWidget* widget, const QString& text);
