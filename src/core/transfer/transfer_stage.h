#pragma once

namespace lumaro {

// Where a transfer stands for an overlay that follows it: not started (or still asking), moving
// bytes, or ended. Every state record maps its own phases onto these.
enum class TransferStage { waiting = 0, active = 1, done = 2 };

} // namespace lumaro
