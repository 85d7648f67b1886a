#ifndef COURBE_EXPO2_N_H
#define COURBE_EXPO2_N_H

// (gamma + alpha x^2)^n.

#include "functions/courbes/CourbePuissance1D.h"

class Courbe_expo2_n : public CourbePuissance1D
{
 public:
  // Every parameter at its default.
  explicit Courbe_expo2_n(std::string nom = "");
  Courbe_expo2_n(const Courbe_expo2_n& Co) = default;
  // From a curve of this kind; another kind stops.
  explicit Courbe_expo2_n(const Courbe1D& Co);
  ~Courbe_expo2_n() override;

 private:
  // f, f', f'' at x and whether x lies in the domain.
  ValDer2 Calcul(double x, bool& dedans) const override;
};

#endif
