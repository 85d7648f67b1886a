#ifndef COURBE_EXPOAFF_H
#define COURBE_EXPOAFF_H

// gamma + alpha |x|^n.

#include "functions/courbes/CourbePuissance1D.h"

class Courbe_expoaff : public CourbePuissance1D
{
 public:
  // Every parameter at its default.
  explicit Courbe_expoaff(std::string nom = "");
  Courbe_expoaff(const Courbe_expoaff& Co) = default;
  // From a curve of this kind; another kind stops.
  explicit Courbe_expoaff(const Courbe1D& Co);
  ~Courbe_expoaff() override;

 private:
  // f, f', f'' at x and whether x lies in the domain.
  ValDer2 Calcul(double x, bool& dedans) const override;
};

#endif
