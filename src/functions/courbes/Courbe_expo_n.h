#ifndef COURBE_EXPO_N_H
#define COURBE_EXPO_N_H

// (gamma + alpha x)^n.

#include "functions/courbes/CourbePuissance1D.h"

class Courbe_expo_n : public CourbePuissance1D
{
 public:
  // Every parameter at its default.
  explicit Courbe_expo_n(std::string nom = "");
  Courbe_expo_n(const Courbe_expo_n& Co) = default;
  // From a curve of this kind; another kind stops.
  explicit Courbe_expo_n(const Courbe1D& Co);
  ~Courbe_expo_n() override;

 private:
  // f, f', f'' at x and whether x lies in the domain.
  ValDer2 Calcul(double x, bool& dedans) const override;
};

#endif
