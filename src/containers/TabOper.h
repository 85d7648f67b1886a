#ifndef TABOPER_H
#define TABOPER_H

// An array in everything; the owners use it for variations with respect to the
// degrees of freedom.

#include "containers/Tableau.h"

template <class T>
class TabOper : public Tableau<T>
{
 public:
  TabOper() : Tableau<T>() {}
  // n elements of default value.
  explicit TabOper(int n) : Tableau<T>(n) {}
  // n copies of x.
  TabOper(int n, T x) : Tableau<T>(n, x) {}
  TabOper(const TabOper<T>& a) : Tableau<T>(a) {}
  ~TabOper() override = default;
  TabOper<T>& operator=(const TabOper<T>& a)
  {
    Tableau<T>::operator=(a);
    return *this;
  }
};

#endif
