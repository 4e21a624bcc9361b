// SPDX-License-Identifier: GPL-3.0-or-later
// libsodium made ready once for the whole program before any of its calls.
#pragma once

namespace teacher {

// Initialises libsodium on the first call (later calls return at once);
// throws std::runtime_error when it cannot, which happens only where the
// system offers no random source.
void requireSodium();

}  // namespace teacher
