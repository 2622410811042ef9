#pragma once

namespace lumaro {

// Registers the resources compiled into the core library (the string catalogues). A static
// library's resource initialisers are not pulled in by the linker on their own.
void initCoreResources();

} // namespace lumaro
