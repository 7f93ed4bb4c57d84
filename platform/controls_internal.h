// What the units of the control base and the windowed control share; not
// for use outside them.
#pragma once

namespace controls_internal {
// The focus policy a widget had before design state took it away.
const char* const kKeptFocusPolicy = "fdKeptFocusPolicy";
}  // namespace controls_internal
