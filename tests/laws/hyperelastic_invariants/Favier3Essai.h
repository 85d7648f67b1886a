#ifndef FAVIER3ESSAI_H
#define FAVIER3ESSAI_H

// What the ISOHYPER3DFAVIER3 tests share: a point whose records carry the Jacobians, their
// variations and the current base (the Cartesian components of the stress), a law read
// from a block through the registry, the four paths of the closed form.

#include <cmath>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "AppelsLoiEssai.h"
#include "FichierCourbes.h"
#include "HyperEssai.h"
#include "KvTestSupport.h"
#include "PointMetriqueEssai.h"
#include "functions/courbes/LesCourbes1D.h"
#include "geometry/Vecteur.h"
#include "kinematics/Deformation.h"
#include "Resolin/Mat_pleine.h"
#include "functions/fonctions_nD/LesFonctions_nD.h"
#include "laws/framework/LesLoisDeComp.h"
#include "laws/hyperelastic_invariants/IsoHyper3DFavier3.h"
#include "points/EnergieMeca.h"
#include "tensors/ordre4/Tenseur3HHHH.h"

namespace {

using kvtest::Mat3;

const char* const bloc_favier3 = " 160000 150 17000 220\n";

using kvtest::Det3;

// The family's test point given by its bases: G the initial one, g_ the current one (rows),
// so F = g^T G^-T.
class PointFavier : public PointHyper
{
 public:
  PointFavier(const Mat3& G_, const Mat3& g_)
      : PointHyper(G_, kvtest::Produit3(kvtest::Transpose3(g_), kvtest::Transpose3(kvtest::Inverse3(G_))))
  {
  }
};

// A law read by the registry from "materiaux" "m ISOHYPER3DFAVIER3" then the block.
struct DonneesFavier3
{
  explicit DonneesFavier3(const std::string& bloc)
      : f("les_fonctions_nD\n"
          "f_mur FONCTION_EXPRESSION_LITTERALE_nD\n  un_argument= TEMP\n  fct= 17000+TEMP\n"
          "fin_parametres_fonction_expression_litterale_\n"
          "f_mur_t FONCTION_EXPRESSION_LITTERALE_nD\n  un_argument= temps_courant\n  fct= 17000+temps_courant\n"
          "fin_parametres_fonction_expression_litterale_\n"
          "f_deux FONCTION_EXPRESSION_LITTERALE_nD\n  un_argument= temps_courant\n  fct= 160000, 1\n"
          "fin_parametres_fonction_expression_litterale_\n"
          "materiaux\nm ISOHYPER3DFAVIER3\n" +
          bloc + "suite\n")
  {
    kvtest::CaptureCout([&] { fonctions.Lecture(*f.lecteur); });
    while (f.lecteur->ligne_filtree.find("ISOHYPER3DFAVIER3") == std::string::npos) f.lecteur->NouvelleDonnee();
    f.lecteur->NouvelleDonnee();
  }
  std::unique_ptr<IsoHyper3DFavier3> Loi()
  {
    std::unique_ptr<LoiAbstraiteGeneral> l(LesLoisDeComp::Def_loi("ISOHYPER3DFAVIER3"));
    auto* o = dynamic_cast<IsoHyper3DFavier3*>(l.get());
    EXPECT_NE(o, nullptr);
    kvtest::CaptureCout([&] { o->LectureDonneesParticulieres(f.lecteur.get(), courbes, fonctions); });
    l.release();
    return std::unique_ptr<IsoHyper3DFavier3>(o);
  }
  FichierCourbes f;
  LesCourbes1D courbes;
  LesFonctions_nD fonctions{&courbes};
};

inline std::unique_ptr<IsoHyper3DFavier3> LoiFavier3(const std::string& bloc = bloc_favier3)
{
  DonneesFavier3 d(bloc);
  return d.Loi();
}

struct ResFavier3
{
  double K = 0., G = 0.;
  EnergieMeca energ;
};

inline ResFavier3 SigmaF(IsoHyper3DFavier3& loi, PointFavier& p, TenseurHH& sig)
{
  ResFavier3 r;
  kvtest::SigmaLoi(loi, p, sig, r.energ, r.K, r.G);
  return r;
}

inline ResFavier3 DSigmaF(IsoHyper3DFavier3& loi, PointFavier& p)
{
  ResFavier3 r;
  kvtest::DSigmaLoi(loi, p, r.energ, r.K, r.G);
  return r;
}

inline ResFavier3 DSigmaDepsF(IsoHyper3DFavier3& loi, PointFavier& p, bool orthonormee, TenseurHH& sig,
                              TenseurHHHH& D)
{
  const ResHyper h = DSigmaDepsH(loi, p, orthonormee, sig, D);
  ResFavier3 r;
  r.K = h.K;
  r.G = h.G;
  r.energ = h.energ;
  return r;
}

// A strain object the equivalent moduli are given (they do not read it).
class DefVideF3 : public Deformation
{
 public:
  DefVideF3() : Deformation(met_, noeuds_, dphi_, phi_, DEFORMATION_STANDART) {}

 private:
  static inline Met_abstraite met_;
  static inline Tableau<Noeud*> noeuds_;
  static inline Tableau<Mat_pleine> dphi_;
  static inline Tableau<Vecteur> phi_{1, Vecteur(8)};
};

const Mat3 I3f = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};

// The current base vectors (rows) of the deformation gradient F from the Cartesian base:
// g_i = F e_i, row i holds the column i of F.
inline Mat3 Base_de(const Mat3& F) { return kvtest::Transpose3(F); }

// The four paths: uniaxial, equibiaxial (lambda 1.2), simple shear (gamma 0.3), dilatation
// (V = 1.1).
inline Mat3 Uniaxial(double l) { return {{{l, 0, 0}, {0, 1 / std::sqrt(l), 0}, {0, 0, 1 / std::sqrt(l)}}}; }
inline Mat3 Equibiaxial(double l) { return {{{l, 0, 0}, {0, l, 0}, {0, 0, 1 / (l * l)}}}; }
inline Mat3 Cisaillement(double g) { return {{{1, g, 0}, {0, 1, 0}, {0, 0, 1}}}; }
inline Mat3 Dilatation(double V)
{
  const double c = std::cbrt(V);
  return {{{c, 0, 0}, {0, c, 0}, {0, 0, c}}};
}

// The law's Cartesian Cauchy stress for F from its potential w(V, Q), Q = |dev e|:
// sigma = a0 I + a1 e + a2 e^2, a0 = w + V w_V - (w_Q/Q) Ieps/3, a1 = (w_Q/Q)(1 + 2 Ieps/3),
// a2 = -2 w_Q/Q (the constant parameters K, Qor, mur, mu_inf, no phase).
inline Mat3 Cauchy_Favier3(const Mat3& F, double K, double Qor, double mur, double mu_inf)
{
  const Mat3 Binv = kvtest::Inverse3(kvtest::Produit3(F, kvtest::Transpose3(F)));
  Mat3 e;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) e[i][j] = 0.5 * ((i == j ? 1. : 0.) - Binv[i][j]);
  const double I = e[0][0] + e[1][1] + e[2][2];
  double q2 = 0.;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
    {
      const double d = e[i][j] - (i == j ? I / 3. : 0.);
      q2 += d * d;
    }
  const double Q = std::sqrt(q2), V = Det3(F), lnV = std::log(V);
  const double d = 2. * mur * Q / Qor;
  const double w = mu_inf * Q * Q + K / 6. * lnV * lnV + Qor * Qor / (2. * mur) * std::log(std::cosh(d));
  const double wV = K / 3. * lnV / V;
  const double r = Q > 0. ? (2. * mu_inf * Q + Qor * std::tanh(d)) / Q : 2. * (mu_inf + mur);
  const double a0 = w + V * wV - r * I / 3., a1 = r * (1. + 2. * I / 3.), a2 = -2. * r;
  const Mat3 ee = kvtest::Produit3(e, e);
  Mat3 s;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) s[i][j] = a0 * (i == j ? 1. : 0.) + a1 * e[i][j] + a2 * ee[i][j];
  return s;
}

}  // namespace

#endif
