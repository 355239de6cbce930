#pragma once

#include <QString>
#include <memory>

#include "tests/ui/EditScript.h"

class QWidget;

namespace valedix::test {

// What a TMemoComparison compares after each action.
struct TMemoChecks {
  bool text = true;            // BoxText against the plain box's text
  bool clipboard = true;       // the clipboard's text
  bool accessibleText = true;  // the text a screen reader gets against the plain box's text
  // Whether these alone make a difference; where they differed before another difference,
  // that is told with it either way.
  bool rows = false;  // where the rows that the box shows start in the text
  // Where the caret and the selection's anchor are in the text. Unless they are compared, the
  // plain box takes the TMemo's after each action, so that the two edit at the same places.
  bool caret = false;
};

// Runs an edit script on a TMemo and on a plain QPlainTextEdit, both set up as the program sets
// up its boxes, and tells where the TMemo first holds, copies or reads out another text than the
// plain box, which holds every line whole.
class TMemoComparison {
 public:
  explicit TMemoComparison(TMemoChecks compared = {});
  ~TMemoComparison();

  // Empty when the two boxes agree after every action; else after which action they first
  // differ and both texts around the difference. A difference in the text or the clipboard is
  // told first; then in the text a screen reader gets, then in the rows, then in the caret. Rows
  // or carets that differed before what is told are told too, as they may have led to it.
  QString Difference(const TEditScript& script);

  // What the clipboard holds before each run; pasted without a copy, it goes into both boxes.
  static const QString kClipboardText;

 private:
  TMemoChecks m_compared;
  std::unique_ptr<QWidget> m_window;
};

}  // namespace valedix::test
