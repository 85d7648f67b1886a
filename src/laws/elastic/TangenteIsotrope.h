#ifndef TANGENTEISOTROPE_H
#define TANGENTEISOTROPE_H

// The tangent d sigma / d eps of the isotropic elastic laws as a combination of the
// metric g and the contravariant strain e:
//   D = a g(x)g + b g(x)e + c g(x)bar g + d g(x)bar e  [+ f s(x)t]
// with (u (x)bar v)^ijkl = (u^ik v^jl + u^jl v^ik + u^il v^jk + u^jk v^il) / 4. Written on
// the 36 stored components of the minor-symmetric tensor, from local copies of the
// components (no work tensor, no allocation).

class TenseurHHHH;
class TenseurHH;

class TangenteIsotrope
{
 public:
  static void Combinaison(TenseurHHHH& D, const TenseurHH& g, const TenseurHH& e, double a, double b, double c,
                          double d, const TenseurHH* s = nullptr, const TenseurHH* t = nullptr, double f = 0.);
};

#endif
