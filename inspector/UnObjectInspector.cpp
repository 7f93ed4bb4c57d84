#include "inspector/UnObjectInspector.h"

#include "designer/UnDesugner.h"
#include "platform/windowbounds.h"

#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

TfUnObjectInspector* fUnObjectInspector = nullptr;

TfUnObjectInspector::TfUnObjectInspector(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("fUnObjectInspector"));
    setWindowTitle(QStringLiteral("Object Inspector"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    FTitle = new QLabel(this);
    FTree = new QTreeWidget(this);
    FTree->setColumnCount(2);
    FTree->setHeaderLabels({QStringLiteral("Property"), QStringLiteral("Value")});
    FTree->setRootIsDecorated(false);
    FTree->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    layout->addWidget(FTitle);
    layout->addWidget(FTree);
    // The window with its frame at the top-left corner, not its client
    // area: the title bar stays on the screen.
    SetWindowBounds(this, QRect(0, 0, 250, 400));
}

TfUnObjectInspector::~TfUnObjectInspector() = default;

void TfUnObjectInspector::SetDesigner(TfDesigner* designer) { FDesigner = designer; }

void TfUnObjectInspector::InspectComponent(TComponent* component)
{
    if (component == FComponent || FBusy)
        return;
    FComponent = component;
    if (auto* sub = dynamic_cast<TUnSubComponent*>(component))
        FComponent = sub->FPlacedComponent;
    Fill();
}

void TfUnObjectInspector::Fill()
{
    FTree->clear();
    if (!FComponent) {
        FTitle->clear();
        return;
    }
    FTitle->setText(FComponent->Name() + QStringLiteral(": ") + FComponent->ClassName());
    for (const TPropInfo* p : FComponent->ClassInfo()->Properties()) {
        if (p->PropType->Kind == tkMethod)
            continue;
        auto* item = new QTreeWidgetItem(FTree);
        item->setText(0, p->Name);
        item->setText(1, GetPropValueText(FComponent, p));
    }
}
