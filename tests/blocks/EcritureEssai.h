#ifndef ECRITUREESSAI_H
#define ECRITUREESSAI_H

// The text a value writes with its output operator.

#include <sstream>
#include <string>

template <class B>
std::string Ecrit(const B& b)
{
  std::ostringstream os;
  os << b;
  return os.str();
}

#endif
