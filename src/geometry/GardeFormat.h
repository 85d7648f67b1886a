#pragma once

#include <ios>

// Keeps the flags and the precision of a stream and gives them back when it goes out of
// scope: a writer that sets its own precision leaves the caller's stream as it was.
class GardeFormat
{
 public:
  explicit GardeFormat(std::ios_base& s) : flux(s), drapeaux(s.flags()), precision(s.precision()) {}
  ~GardeFormat()
  {
    flux.flags(drapeaux);
    flux.precision(precision);
  }
  GardeFormat(const GardeFormat&) = delete;
  GardeFormat& operator=(const GardeFormat&) = delete;

 private:
  std::ios_base& flux;
  std::ios_base::fmtflags drapeaux;
  std::streamsize precision;
};
