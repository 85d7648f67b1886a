#ifndef ALGORIDEUXSTRING_H
#define ALGORIDEUXSTRING_H

// (file name, mesh name) pair of an external data flow of an algorithm, known to the
// algorithms as Algori::DeuxString; a list of them is Algori::ListDeuxString.

#include <iosfwd>
#include <string>

#include "containers/List_io.h"

class AlgoriDeuxString
{
 public:
  AlgoriDeuxString() = default;
  AlgoriDeuxString(const std::string& n1, const std::string& n2) : nom1(n1), nom2(n2) {}
  AlgoriDeuxString(const AlgoriDeuxString&) = default;
  AlgoriDeuxString& operator=(const AlgoriDeuxString&) = default;

  std::string nom1;  // file name
  std::string nom2;  // mesh name
};

// "Algori::DeuxString " nom1 " " nom2 and a line feed. An empty name would break the word
// reading back: it is written as "_" and read back empty.
std::ostream& operator<<(std::ostream& sort, const AlgoriDeuxString& a);
// Expects the word "Algori::DeuxString" (another word: Sortie(1)), then the two names.
std::istream& operator>>(std::istream& ent, AlgoriDeuxString& a);

// List of pairs; written in the List_io form, never read from a stream.
using AlgoriListDeuxString = List_io<AlgoriDeuxString>;

#endif
