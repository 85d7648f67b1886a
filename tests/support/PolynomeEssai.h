#ifndef POLYNOMEESSAI_H
#define POLYNOMEESSAI_H

// A polynomial curve c0 + c1 x + c2 x^2 for the tests, read from its restart record.

#include <memory>
#include <sstream>

#include "containers/Tableau.h"
#include "functions/courbes/CourbePolynomiale.h"

namespace kvtest {

inline std::unique_ptr<CourbePolynomiale> Polynome(double c0, double c1, double c2 = 0.)
{
  Tableau<double> c(3);
  c(1) = c0;
  c(2) = c1;
  c(3) = c2;
  std::ostringstream os;
  os << "COURBEPOLYNOMIALE " << c;
  std::istringstream is(os.str());
  auto p = std::make_unique<CourbePolynomiale>("_");
  p->Lecture_base_info(is, 1);
  return p;
}

}  // namespace kvtest

#endif
