#pragma once
// What the undo history and the changes it records both ask of the design.
#include "designer/UnDesignHistory.h"
#include "designer/UnDesugner.h"

#include <utility>
#include <vector>

namespace DesignHistoryParts {

// A control of the design itself: not a part of another control, and a
// non-visual component's panel only while its component is the design's.
bool IsDesignControl(const TControl* control, const TComponent* designOwner);

// The references components outside a control's subtree hold into it (the
// designer form among them): a deletion of the subtree clears them.
std::vector<std::pair<TComponent*, const TPropInfo*>> ReferencesInto(TControl* control, TfDesigner* designer);

bool SameOrder(const std::vector<TDesignName>& a, const std::vector<TDesignName>& b);

}  // namespace DesignHistoryParts
