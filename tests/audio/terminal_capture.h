#pragma once
// Catches what is written to standard output and standard error while it
// runs, at the file descriptors, so that C libraries writing straight to fd 2
// are caught as well as std::cerr. Make no test assertions while capturing:
// their messages would be caught too.
#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <string>

namespace quaverly::testing {

struct TerminalText {
  std::string out;
  std::string err;
};

class TerminalCapture {
 public:
  TerminalCapture() : out_(1), err_(2) {}
  TerminalCapture(const TerminalCapture&) = delete;
  TerminalCapture& operator=(const TerminalCapture&) = delete;

  TerminalText stop() { return {out_.stop(), err_.stop()}; }

 private:
  class Descriptor {
   public:
    explicit Descriptor(int fd) : fd_(fd), file_(std::tmpfile()) {
      flushAll();
      saved_ = dup(fd_);
      if (file_ != nullptr && saved_ >= 0) dup2(fileno(file_), fd_);
    }
    ~Descriptor() {
      stop();
      if (file_ != nullptr) std::fclose(file_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    std::string stop() {
      if (saved_ < 0) return text_;
      flushAll();
      dup2(saved_, fd_);
      close(saved_);
      saved_ = -1;
      if (file_ != nullptr) {
        std::rewind(file_);
        for (int c; (c = std::fgetc(file_)) != EOF;) text_.push_back(static_cast<char>(c));
      }
      return text_;
    }

   private:
    static void flushAll() {
      std::cout.flush();
      std::cerr.flush();
      std::fflush(stdout);
      std::fflush(stderr);
    }
    int fd_;
    std::FILE* file_;
    int saved_ = -1;
    std::string text_;
  };

  Descriptor out_;
  Descriptor err_;
};

}  // namespace quaverly::testing
