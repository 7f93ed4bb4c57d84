// The actions of the property editors: each editor's "..." button and its
// dialog go here, one row per editor. A dialog runs through the modal seam:
// the action scripts it with TRandomSession::SetModalScript (fill fields,
// press OK or Cancel) and names with ExpectError any message the dialog is
// meant to show for bad input; everything else the user sees fails the run.
#include "random/RandomInput.h"

void AddEditorActions(TRandomActionTable&)
{
}
