#ifndef TRELOARESSAI_H
#define TRELOARESSAI_H

// What the Treloar law tests share: a point whose Jacobians follow its bases, a law read
// from a block through the registry, the calls of the three computations, the deformation
// paths and the Cauchy stress of compressible neo-Hooke C (I1bar - 3) + K J (ln J)^2 / 2 in
// closed form.

#include <cmath>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "AppelsLoiEssai.h"
#include "FichierCourbes.h"
#include "KvTestSupport.h"
#include "PointMetriqueEssai.h"
#include "functions/courbes/LesCourbes1D.h"
#include "functions/fonctions_nD/LesFonctions_nD.h"
#include "laws/framework/LesLoisDeComp.h"
#include "laws/hyperelastic_invariants/TreloarN.h"
#include "points/EnergieMeca.h"
#include "tensors/ordre2/Tenseur3BB.h"
#include "tensors/ordre2/Tenseur3HH.h"
#include "tensors/ordre4/Tenseur3HHHH.h"

namespace {

using kvtest::Mat3;

using kvtest::Det3;

// A point of PointMetriqueEssai whose Jacobians (and the variations of the current one)
// follow the bases: J = det of the rows, dJ / dg_ac = J (g^-1)_ca.
class PointTreloar : public kvtest::PointMetriqueEssai
{
 public:
  PointTreloar(const Mat3& G_, const Mat3& g_) : PointMetriqueEssai(G_, g_)
  {
    ex_umat.jacobien_0 = &jacobien_0;
    ex_umat.jacobien_tdt = &jacobien;
    Jacobiens();
  }
  void Jacobiens()
  {
    jacobien_0 = Det3(G);
    jacobien = Det3(g);
    const Mat3 gi = kvtest::Inverse3(g);
    for (int a = 0; a < 3; ++a)
      for (int c = 0; c < 3; ++c) d_jacobien(3 * a + c + 1) = jacobien * gi[c][a];
  }
  void Bouge(int r, double h)
  {
    PointMetriqueEssai::Bouge(r, h);
    Jacobiens();
  }
};

// The current base of a deformation F of the identity base: g_i = F e_i (rows of g).
inline Mat3 BaseDe(const Mat3& F) { return kvtest::Transpose3(F); }

// A law read by the registry from "materiaux" "m TRELOAR" then the block.
inline std::unique_ptr<TreloarN> LoiTreloar(const std::string& bloc)
{
  FichierCourbes f("materiaux\nm TRELOAR\n" + bloc + "suite\n");
  while (f.lecteur->ligne_filtree.find("TRELOAR") == std::string::npos) f.lecteur->NouvelleDonnee();
  f.lecteur->NouvelleDonnee();
  LesCourbes1D courbes;
  LesFonctions_nD fonctions(&courbes);
  std::unique_ptr<LoiAbstraiteGeneral> l(LesLoisDeComp::Def_loi("TRELOAR"));
  auto* t = dynamic_cast<TreloarN*>(l.get());
  EXPECT_NE(t, nullptr);
  kvtest::CaptureCout([&] { t->LectureDonneesParticulieres(f.lecteur.get(), courbes, fonctions); });
  l.release();
  return std::unique_ptr<TreloarN>(t);
}

struct ResTreloar
{
  double K = -1., G = -1.;
  EnergieMeca energ;
};

inline ResTreloar SigmaT(TreloarN& loi, PointTreloar& p, TenseurHH& sig)
{
  ResTreloar r;
  kvtest::SigmaLoi(loi, p, sig, r.energ, r.K, r.G);
  return r;
}

inline ResTreloar DSigmaT(TreloarN& loi, PointTreloar& p)
{
  ResTreloar r;
  kvtest::DSigmaLoi(loi, p, r.energ, r.K, r.G);
  return r;
}

// eps: the strain handed (natural components, or Cartesian ones when ortho).
inline ResTreloar DSigmaDepsT(TreloarN& loi, PointTreloar& p, bool ortho, TenseurBB& eps, double& J0, double& J,
                              TenseurHH& sig, TenseurHHHH& D)
{
  ResTreloar r;
  loi.Calcul_dsigma_deps(ortho, p.sigHH_t, p.DepsBB, eps, p.delta_epsBB, J0, J, sig, D, r.energ, EnergieMeca(), r.K,
                         r.G, p.ex_umat);
  return r;
}

// The four paths of the family and a skew finite deformation.
struct Chemin
{
  const char* nom;
  Mat3 F;
};
inline const Chemin* Chemins(int& n)
{
  static const double l = 1.2, v = std::cbrt(1.1);
  static const Chemin c[] = {
      {"uniaxial", {{{l, 0, 0}, {0, 1 / std::sqrt(l), 0}, {0, 0, 1 / std::sqrt(l)}}}},
      {"equibiaxial", {{{l, 0, 0}, {0, l, 0}, {0, 0, 1 / (l * l)}}}},
      {"cisaillement", {{{1, 0.3, 0}, {0, 1, 0}, {0, 0, 1}}}},
      {"dilatation", {{{v, 0, 0}, {0, v, 0}, {0, 0, v}}}},
      {"quelconque", {{{1.05, 0.17, 0.02}, {0.12, 0.93, -0.14}, {0.03, 0.08, 1.02}}}},
  };
  n = sizeof(c) / sizeof(c[0]);
  return c;
}

// Cauchy stress of C (I1bar - 3) + K J (ln J)^2 / 2:
//   sigma = (2C / J) J^(-2/3) (B - tr(B)/3 I) + K ((ln J)^2 / 2 + ln J) I.
inline Mat3 CauchyNeoHooke(const Mat3& F, double K, double C)
{
  const Mat3 B = kvtest::Produit3(F, kvtest::Transpose3(F));
  const double J = Det3(F), L = std::log(J), tr = B[0][0] + B[1][1] + B[2][2];
  Mat3 s;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      s[i][j] = 2. * C / J * std::pow(J, -2. / 3.) * (B[i][j] - (i == j ? tr / 3. : 0.)) +
                (i == j ? K * (L * L / 2. + L) : 0.);
  return s;
}

// The same potential per unit of reference volume.
inline double PotentielNeoHooke(const Mat3& F, double K, double C)
{
  const Mat3 B = kvtest::Produit3(F, kvtest::Transpose3(F));
  const double J = Det3(F), L = std::log(J);
  return C * (std::pow(J, -2. / 3.) * (B[0][0] + B[1][1] + B[2][2]) - 3.) + K * J * L * L / 2.;
}

// Almansi strain (I - B^-1) / 2 of F, Cartesian.
inline Mat3 Almansi(const Mat3& F)
{
  const Mat3 Bi = kvtest::Inverse3(kvtest::Produit3(F, kvtest::Transpose3(F)));
  Mat3 e;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) e[i][j] = 0.5 * ((i == j ? 1. : 0.) - Bi[i][j]);
  return e;
}

inline double MaxAbs(const Mat3& a)
{
  double m = 0.;
  for (auto& l : a)
    for (double x : l) m = std::max(m, std::fabs(x));
  return m;
}

const Mat3 I3t = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};

// A skew initial base (rows).
inline Mat3 ElementsBase() { return {{{1.0, 0.1, 0.0}, {0.2, 0.9, 0.1}, {0.0, -0.1, 1.1}}}; }

}  // namespace

#endif
