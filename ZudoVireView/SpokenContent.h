#pragma once

#include "ZudoVire/ZudoVire.h"

#include <QString>

namespace ZudoVireView {

// What a screen reader says for the content of a choice or of an orderer or matcher item: its
// text with formulas in words and no markup, pictures counted ("3 apples"), a number frame by
// its counters ("number frame with 4 circles"), and "empty" for content that shows nothing.
QString spokenContent(const ZudoVire::ZudoVire& content);

} // namespace ZudoVireView
