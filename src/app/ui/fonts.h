#pragma once

#include <QStringList>

namespace lumaro {

// Registers the bundled typefaces (Sora, DM Sans, Inter, Space Grotesk) and makes DM Sans the
// application font. Returns the families that loaded.
QStringList loadBundledFonts();

} // namespace lumaro
