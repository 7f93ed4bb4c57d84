// The inspector's controls as a user meets them: found by their object
// names, the way the tests and the random-input tool reach them.
#pragma once

#include "inspector/UnInspectorWidgets.h"
#include "inspector/UnObjectInspector.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QScrollArea>
#include <QTabBar>

// A floating list the inspector makes on first use: reaching it through the
// parts makes it, as the first drop-down or "+" would; until then the
// inspector has none.
struct TListMadeOnUse {
    TfUnObjectInspector* Inspector;
    // Points to the inspector member that returns the list. Each get() calls it again rather than
    // keeping a pointer, so a list made after these parts were built is still reached.
    QListWidget* (TfUnObjectInspector::*Make)();
    // A null inspector yields a null list and calls nothing.
    QListWidget* get() const { return Inspector ? (Inspector->*Make)() : nullptr; }
    QListWidget* operator->() const { return get(); }
    operator QListWidget*() const { return get(); }
};

struct TInspectorParts {
    // The two list members bind to non-const inspector methods, so the inspector is stored
    // non-const for them; every other member is looked up once, here.
    explicit TInspectorParts(const TfUnObjectInspector* oi)
        : Panel1(Find<QWidget>(oi, "Panel1")),
          cbParentObjects(Find<QComboBox>(oi, "cbParentObjects")),
          tcPages(Find<QTabBar>(oi, "tcPages")),
          ScrollBox1(Find<QScrollArea>(oi, "ScrollBox1")),
          pInspector(Find<TInspectorPanel>(oi, "pInspector")),
          pbInspector(Find<TInspectorPaintBox>(oi, "pbInspector")),
          eValue(Find<QLineEdit>(oi, "eValue")),
          sbDown(Find<TInspectorButton>(oi, "sbDown")),
          sbSelect(Find<TInspectorButton>(oi, "sbSelect")),
          spPlus(Find<TInspectorButton>(oi, "spPlus")),
          sbMinus(Find<TInspectorButton>(oi, "sbMinus")),
          sbMetods(Find<TInspectorButton>(oi, "sbMetods")),
          lbEnumeration{const_cast<TfUnObjectInspector*>(oi), &TfUnObjectInspector::ValueList},
          clbSets{const_cast<TfUnObjectInspector*>(oi), &TfUnObjectInspector::SetMemberList},
          PopupMenu1(Find<QMenu>(oi, "PopupMenu1")),
          nSortbyname(Find<QAction>(oi, "nSortbyname")),
          nSortbyindex(Find<QAction>(oi, "nSortbyindex")),
          N1(Find<QAction>(oi, "N1")),
          nStayontop(Find<QAction>(oi, "nStayontop")),
          nNormal(Find<QAction>(oi, "nNormal"))
    {
    }

    template <class T>
    static T* Find(const TfUnObjectInspector* oi, const char* name)
    {
        // findChild searches all descendants, not only direct children. A missing name or a
        // control of another type gives null, and so does a null inspector, so each pointer must
        // be checked before use.
        return oi ? oi->findChild<T*>(QString::fromLatin1(name)) : nullptr;
    }

    QWidget* Panel1;
    QComboBox* cbParentObjects;
    QTabBar* tcPages;
    QScrollArea* ScrollBox1;
    TInspectorPanel* pInspector;
    TInspectorPaintBox* pbInspector;
    QLineEdit* eValue;
    TInspectorButton* sbDown;
    TInspectorButton* sbSelect;
    TInspectorButton* spPlus;
    TInspectorButton* sbMinus;
    TInspectorButton* sbMetods;
    TListMadeOnUse lbEnumeration;
    TListMadeOnUse clbSets;
    QMenu* PopupMenu1;
    QAction* nSortbyname;
    QAction* nSortbyindex;
    QAction* N1;
    QAction* nStayontop;
    QAction* nNormal;
};

// Every call repeats all the name lookups, so the parts always reflect the inspector's current
// children, at the cost of one search per control.
inline TInspectorParts Parts(const TfUnObjectInspector* oi) { return TInspectorParts(oi); }
