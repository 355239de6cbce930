#pragma once

#include <stdexcept>
#include <string>

namespace valedix {

// The one error type of the program: a message for the user. Handlers let it propagate to the
// default error display, which shows the message.
class Error : public std::runtime_error {
 public:
  explicit Error(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace valedix
