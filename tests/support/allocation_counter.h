#pragma once
// Every allocation the program linking this makes, counted by its
// replacement of the global operator new, so that a benchmark can report how
// many one call of the code it times makes and a test can show that a search
// makes none. Linked into the benchmarks and the engine's tests only.

long long allocationCount();
