#ifndef COURBE_SIN_H
#define COURBE_SIN_H

// A sin(alpha x + beta), x held in [a, b].

#include "functions/courbes/CourbeTrigo1D.h"

class Courbe_sin : public CourbeTrigo1D
{
 public:
  // Every parameter at its default.
  explicit Courbe_sin(std::string nom = "");
  Courbe_sin(const Courbe_sin& Co) = default;
  // From a curve of this kind; another kind stops.
  explicit Courbe_sin(const Courbe1D& Co);
  ~Courbe_sin() override;

 private:
  // f, f', f'' at x and whether x lies in the domain.
  ValDer2 Calcul(double x, bool& dedans) const override;
};

#endif
