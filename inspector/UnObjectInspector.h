// The object inspector window. This is the window's first form: it lists
// the inspected component's published properties and values read-only;
// the editing grid replaces it.
#pragma once

#include "platform/classes.h"

#include <QWidget>

class QTreeWidget;
class QLabel;
class TfDesigner;

class TfUnObjectInspector : public QWidget {
    Q_OBJECT
public:
    explicit TfUnObjectInspector(QWidget* parent = nullptr);
    ~TfUnObjectInspector() override;

    void SetDesigner(TfDesigner* designer);
    // Shows a component's properties; nil clears. Asking for the component
    // already shown does nothing. A panel that stands for a non-visual
    // component shows that component.
    void InspectComponent(TComponent* component);
    TComponent* Component() const { return FComponent; }

    TComponent* FComponent = nullptr;
    TfDesigner* FDesigner = nullptr;
    bool FBusy = false;

private:
    void Fill();
    QTreeWidget* FTree;
    QLabel* FTitle;
};

extern TfUnObjectInspector* fUnObjectInspector;
