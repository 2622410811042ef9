#pragma once

namespace lumaro {

// Bulk transfers pass through buffers that Qt and OpenSSL allocate per batch of data. With
// glibc's defaults a large one is a fresh mmap each time, or the heap top is given back right
// after it, so every batch pays page faults on new memory: measured on a 1 GiB upload that cost
// 5–7 times the CPU of the transfer itself. Keeping freed memory in the heap (up to 32 MiB idle)
// removes that. Process-wide and idempotent; does nothing outside glibc.
void tuneAllocatorForTransfers();

} // namespace lumaro
