#pragma once
namespace quaverly::bench {
// Opens a generated score of `notes` notes in a fresh process and prints the
// peak resident memory of that process.
void printPeakMemory(long notes);
}
