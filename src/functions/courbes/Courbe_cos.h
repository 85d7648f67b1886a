#ifndef COURBE_COS_H
#define COURBE_COS_H

// A cos(alpha x + beta), x held in [a, b].

#include "functions/courbes/CourbeTrigo1D.h"

class Courbe_cos : public CourbeTrigo1D
{
 public:
  // Every parameter at its default.
  explicit Courbe_cos(std::string nom = "");
  Courbe_cos(const Courbe_cos& Co) = default;
  // From a curve of this kind; another kind stops.
  explicit Courbe_cos(const Courbe1D& Co);
  ~Courbe_cos() override;

 private:
  // f, f', f'' at x and whether x lies in the domain.
  ValDer2 Calcul(double x, bool& dedans) const override;
};

#endif
