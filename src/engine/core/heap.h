#pragma once

// How the process allocates memory. Every thread allocates from one heap, set before main runs.
namespace Heap {

// How many arenas threads share at most, or 0 where the C library chooses.
int Arenas();

} // namespace Heap
