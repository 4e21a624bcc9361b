// SPDX-License-Identifier: GPL-3.0-or-later
// Where the bench's current work function came from: the one drawn at
// start-up, one drawn later (the dialog's "задать автоматически", its close
// box, or a text that is no number), one typed in the dialog, or a named
// metal's chosen there.
#pragma once

namespace model {

// New ways of setting a work function become new values here; whatever the
// student chose, rather than the bench drew, counts as chosen wherever the
// value's origin matters.
enum class WorkFunctionOrigin {
  kStart,  // drawn when the bench started, before any use of the dialog
  kDrawn,  // drawn anew through the dialog
  kTyped,  // typed in the dialog
  kNamed,  // a named metal's tabulated value, chosen in the dialog
};

// Whether the student chose the value, so that it was known to them.
constexpr bool chosenByStudent(WorkFunctionOrigin origin) {
  return origin == WorkFunctionOrigin::kTyped || origin == WorkFunctionOrigin::kNamed;
}

}  // namespace model
