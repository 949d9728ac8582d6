#pragma once

/// How often this thread has taken memory from the heap, in C++ or in any C library.
long HeapAllocations();
