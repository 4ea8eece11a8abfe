#pragma once
// How the process keeps the memory it frees.

namespace tavoren {

// Freed memory stays with the process for its next use instead of going back to the system at once. A workstation
// reads and drops lists of thousands of rows all day; by default every list's memory is handed back when the list
// closes and the next one takes it again page by page, which costs a list about as much as reading its rows. Called
// once, at the start of the program.
void ReterMemoriaLiberada();

} // namespace tavoren
