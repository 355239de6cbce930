#pragma once

#include <cstddef>
#include <string>

namespace valedix::bench {

// A sales page body as a user pastes it: HTML in lines of a few dozen bytes with CR LF between
// them, mostly ASCII with the odd curly quote, dash, accent or euro sign (Windows-1252 bytes).
// Exactly `size` bytes; `variant` picks another mix of the same lines, so that two texts of the
// same size differ from their first line on.
std::string SalesPageBody(size_t size, int variant = 0);

constexpr size_t KiB = 1024;
constexpr size_t MiB = 1024 * KiB;

}  // namespace valedix::bench
