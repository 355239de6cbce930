#pragma once

#include <string>
#include <utility>

#include "core/PageAssembly.h"

namespace valedix::test {

// The inputs of a user who keeps the same page behind the pop-up, with the preview as step 4
// built it.
inline TPageInputs SamePageInputs(std::string dialog, std::string title, std::string memo) {
  TPageInputs inputs;
  inputs.DialogText = std::move(dialog);
  inputs.SalesPageTitle = std::move(title);
  inputs.SalesPageMemo = std::move(memo);
  inputs.CopyOfStep2Html = BuildSamePagePreview(inputs);
  return inputs;
}

}  // namespace valedix::test
