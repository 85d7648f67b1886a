#ifndef GARDEPRECISION_H
#define GARDEPRECISION_H

#include <ios>

// Sets a stream's precision for the life of the object, then gives the old one back.
class GardePrecision
{
 public:
  GardePrecision(std::ios_base& s, std::streamsize p) : s_(s), ancienne_(s.precision(p)) {}
  ~GardePrecision() { s_.precision(ancienne_); }
  GardePrecision(const GardePrecision&) = delete;
  GardePrecision& operator=(const GardePrecision&) = delete;

 private:
  std::ios_base& s_;
  std::streamsize ancienne_;
};

#endif
