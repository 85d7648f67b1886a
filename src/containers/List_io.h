#ifndef LIST_IO_H
#define LIST_IO_H

// A standard list with a text form for the console and diagnostics. It cannot be read
// back: owners that keep a list in a restart file write and read its elements themselves.

#include <istream>
#include <list>
#include <ostream>

namespace List_ioErreur {
// Prints the refusal of the generic reader and stops the run.
[[noreturn]] void Lecture();
// Digits of the reals of a computation file.
int Precision();
}

template <class T>
class List_io : public std::list<T>
{
 public:
  using std::list<T>::list;
  List_io() = default;
  List_io(const List_io<T>&) = default;
  List_io<T>& operator=(const List_io<T>&) = default;
};

// Writes "\n debut_List_IO= (taille= n ) e1 e2 ... \n", each element at the computation
// precision (left set on the stream).
template <class T>
std::ostream& operator<<(std::ostream& sort, const List_io<T>& l)
{
  sort << "\n debut_List_IO= " << "(taille= " << static_cast<unsigned long>(l.size()) << " ) ";
  for (const T& x : l)
  {
    sort.precision(List_ioErreur::Precision());
    sort << x << " ";
  }
  sort << "\n";
  return sort;
}

// Refused for every element type: stops the run, nothing is read.
template <class T>
std::istream& operator>>(std::istream& ent, List_io<T>&)
{
  List_ioErreur::Lecture();
  return ent;
}

#endif
