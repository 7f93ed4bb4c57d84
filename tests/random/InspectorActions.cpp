// The actions of the object inspector: its rows are added here as the
// inspector grows them (a click on a row, a typed value with Enter or
// Escape, a drop-down choice, a set list entry toggled, the component
// list), each a row of this table like those of SurfaceActions.cpp. An
// action that reaches a fault under repair elsewhere carries its
// TKnownFault (char properties, extreme Left/Width) so that the CI sweep
// leaves it out until the fault is turned on.
#include "random/RandomInput.h"

void AddInspectorActions(TRandomActionTable&)
{
}
