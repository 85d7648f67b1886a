// Every reference element interpolates exactly, with its derivatives, the polynomials of the
// degree its nodes carry: linear elements the affine fields, quadratic ones (complete or not)
// every polynomial of degree 2, cubic ones every polynomial of degree 3.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "CasElements.h"
#include "Resolin/Mat_pleine.h"
#include "geometry/Vecteur.h"

namespace {

using namespace cas_ref;

// Total degree held by an element of that domain and node count.
int DegreTenu(Domaine d, int nbne)
{
  switch (d)
  {
    case D_POINT: return 0;
    case D_SEG: return nbne - 1;
    case D_TRI: return nbne == 3 ? 1 : (nbne == 10 ? 3 : 2);
    case D_QUAD: return nbne == 4 ? 1 : (nbne == 16 ? 3 : 2);
    case D_HEXA: return nbne == 8 ? 1 : 2;
    case D_PENTA: return nbne == 6 ? 1 : 2;
    case D_TETRA: return nbne == 4 ? 1 : 2;
  }
  return 0;
}

// x^a y^b z^c at p (missing coordinates 0) and its gradient.
double Monome(const Coordonnee& p, const int e[3], double grad[3])
{
  const int dim = p.Dimension();
  double x[3] = {0., 0., 0.};
  for (int i = 0; i < dim; ++i) x[i] = p(i + 1);
  double v = 1.;
  for (int i = 0; i < 3; ++i) v *= std::pow(x[i], e[i]);
  for (int i = 0; i < 3; ++i)
  {
    if (e[i] == 0) { grad[i] = 0.; continue; }
    double g = e[i] * std::pow(x[i], e[i] - 1);
    for (int j = 0; j < 3; ++j)
      if (j != i) g *= std::pow(x[j], e[j]);
    grad[i] = g;
  }
  return v;
}

TEST(ReproductionPolynomes, EveryElementHoldsThePolynomialsOfItsDegree)
{
  for (const Cas& c : TousLesCas())
  {
    std::unique_ptr<ElemGeomC0> el(c.construit());
    const int dim = Dim(c.domaine);
    if (dim == 0) continue;
    const int degre = DegreTenu(c.domaine, el->Nbne());
    const Tableau<Coordonnee>& noeuds = el->PtelemRef();
    unsigned graine = 12345;
    for (int essai = 0; essai < 4; ++essai)
    {
      const Coordonnee M = PointAuHasard(c.domaine, graine);
      const Vecteur phi = el->Phi_point(M);
      const Mat_pleine dphi = el->Dphi_point(M);
      for (int a = 0; a <= degre; ++a)
        for (int b = 0; b <= (dim > 1 ? degre - a : 0); ++b)
          for (int k = 0; k <= (dim > 2 ? degre - a - b : 0); ++k)
          {
            // the 6-node quadrangle is quadratic along x1 only
            if (c.domaine == D_QUAD && el->Nbne() == 6 && b > 1) continue;
            const int e[3] = {a, b, k};
            double g[3];
            const double attendu = Monome(M, e, g);
            double v = 0., dv[3] = {0., 0., 0.};
            for (int n = 1; n <= el->Nbne(); ++n)
            {
              double gn[3];
              const double pn = Monome(noeuds(n), e, gn);
              v += phi(n) * pn;
              for (int i = 0; i < dim; ++i) dv[i] += dphi(i + 1, n) * pn;
            }
            EXPECT_NEAR(v, attendu, 1e-13) << c.nom << " monome " << a << b << k;
            for (int i = 0; i < dim; ++i)
              EXPECT_NEAR(dv[i], g[i], 1e-12) << c.nom << " derivee " << i + 1 << " monome " << a << b << k;
          }
    }
  }
}

}  // namespace
