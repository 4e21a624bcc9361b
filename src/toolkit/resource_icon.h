// SPDX-License-Identifier: GPL-3.0-or-later
// An icon whose sizes are read from compiled-in PNG files each time one is
// asked for, and never kept.
#pragma once

#include <QIcon>
#include <QList>
#include <QString>

namespace toolkit {

// The icon of the files `pattern`.arg(size) for every size in `sizes` (square,
// in pixels). A window system reads every size once when a window is made,
// so keeping them decoded would hold several hundred kilobytes for the whole
// run; reading them again for the next window costs less than a millisecond.
QIcon resourceIcon(const QString& pattern, const QList<int>& sizes);

}  // namespace toolkit
