// make_score NOTES TRACKS SEED > file.sco: a generated score on standard output.
#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "score_generator.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: make_score NOTES TRACKS SEED\n");
    return 2;
  }
  quaverly::bench::ScoreShape shape;
  shape.notes = std::atoi(argv[1]);
  shape.tracks = std::atoi(argv[2]);
  shape.seed = static_cast<std::uint32_t>(std::strtoul(argv[3], nullptr, 10));
  std::cout << quaverly::bench::generateScore(shape);
  return 0;
}
