#pragma once

namespace lumaro::platform {

// Raises this process's soft limit of open descriptors to its hard limit, once, at start: the
// receive server sizes its connection budgets from it. Returns the limit now in force.
int raiseDescriptorLimit();
// How many descriptors this process may hold open.
int descriptorLimit();

} // namespace lumaro::platform
