// Freed memory kept for reuse by the process.
//
// A redraw of a large drawing makes and frees blocks of a few hundred
// kilobytes to a few megabytes (the lines held back, the kept strokes and
// pixels of the labels, a window's picture).  By default the C library hands
// such blocks back to the system when they are freed and asks for them again
// on the next redraw, and every page of them is then cleared and mapped
// afresh on first touch, a cost that can match the drawing itself.  Blocks up
// to 32 MB are therefore taken from the process's own heap, and up to 128 MB
// of free heap is kept before any of it is handed back.
#pragma once

namespace kov {

// Call once at the start of the program (nothing where the C library offers
// no such setting).
void keep_freed_memory_for_reuse();

}  // namespace kov
