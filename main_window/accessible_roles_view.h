#pragma once
// What assistive technologies are told of two kinds of widget where Qt's own answer would mislead
// them: a window made of a plain widget (the analysis window, the choosers) is a window, not a
// nameless panel; a horizontal rule is a separator that says nothing, not a panel named after the
// frame it lies in.

namespace obt {

// Lets Qt's accessibility find these interfaces; idempotent.
void installAccessibleRoles();

}  // namespace obt
