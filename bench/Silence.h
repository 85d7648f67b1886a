#ifndef BENCH_SILENCE_H
#define BENCH_SILENCE_H

// Standard output discarded for the life of a Silence object, so that the program's
// banners and messages stay out of the benchmark's report.

#include <iostream>
#include <streambuf>

namespace bench {

// Discards everything written to it.
class Puits : public std::streambuf
{
 protected:
  int_type overflow(int_type c) override { return traits_type::not_eof(c); }
  std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

class Silence
{
 public:
  Silence() : ancien_(std::cout.rdbuf(&puits_)) {}
  ~Silence() { std::cout.rdbuf(ancien_); }
  Silence(const Silence&) = delete;
  Silence& operator=(const Silence&) = delete;

 private:
  Puits puits_;
  std::streambuf* ancien_;
};

}  // namespace bench

#endif
