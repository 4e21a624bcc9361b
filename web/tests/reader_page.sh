# SPDX-License-Identifier: GPL-3.0-or-later
# The page's light switch and fields driven through Chromium's AT-SPI objects (reader_page.mjs,
# named by READER_PAGE, on the page built in PAGE_DIR); Orca keeps the desktop's accessibility on.
# Sourced by tests/a11y/run_with_orca.sh.

node "$READER_PAGE" "$PAGE_DIR" "$here/atspi_client.py" || fail "the page's light switch or a field did not follow"
