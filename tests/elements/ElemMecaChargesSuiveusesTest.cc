// Following surface load on a 4-node face: the nodal resultant on a turned and stretched
// face, the load stiffness against finite differences of the residual, the given force on
// the face as it was, the record of the applied force, a negligible force.

#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "ElemMecaEssai.h"
#include "RaideurChargeEssai.h"
#include "FichierCourbes.h"
#include "KvTestSupport.h"
#include "MetOutilsTest.h"
#include "functions/fonctions_nD/Fonction_expression_litterale_nD.h"
#include "elements/LesChargeExtSurElement.h"
#include "reference_elements/GeomQuadrangle.h"

namespace {

using elemtest::HexaEssai;

// The hexahedron kind with face 1 prepared as the element families do before a face load:
// its strain computer on the face's own nodes and metric, its load residual and stiffness.
class HexaSuiv : public HexaEssai
{
 public:
  HexaSuiv(const Tableau<Noeud*>& hexa, Tableau<Noeud*>& face, Loi_comp_abstraite* loi = nullptr)
    : HexaEssai(hexa, loi), quad(4, 4, 0), ddl_face(mettest::Disposition(4, 3)),
      met(3, 2, ddl_face, mettest::ListeComplete(), 4), r_face(12), k_face(12, 12, 0.), tab_r(6, nullptr),
      tab_k(6, nullptr)
  {
    defSurf.Change_taille(6, nullptr);
    defSurf(1) = new Deformation(met, face, quad.TaDphi(), quad.TaPhi(), DEFORMATION_STANDART);
    tab_r(1) = &r_face;
    tab_k(1) = &k_face;
    res_extS = &tab_r;
    raid_extS = &tab_k;
  }
  ResRaid Implicite(const Coordonnee& F0, const ParaAlgoControle& pa, Fonction_nD* f = nullptr)
  {
    r_face.Zero();
    k_face.Zero();
    return SMR_charge_surf_Suiv_I(ddl_face, 1, quad.TaPhi(), 4, quad.TaWi(), F0, f, pa);
  }
  Vecteur& Explicite(const Coordonnee& F0, const ParaAlgoControle& pa, bool atdt)
  {
    r_face.Zero();
    return SM_charge_surf_Suiv_E(ddl_face, 1, quad.TaPhi(), 4, quad.TaWi(), F0, nullptr, pa, atdt);
  }
  const LesChargeExtSurElement* Charges() const { return lesChargesExt; }

 private:
  GeomQuadrangle quad;
  DdlElement ddl_face;
  Met_abstraite met;
  Vecteur r_face;
  Mat_pleine k_face;
  Tableau<Vecteur*> tab_r;
  Tableau<Mat_pleine*> tab_k;
};

using elemtest::Cube;

// Initial face counter-clockwise in the plane z = 0 (normal +z), a skew quadrangle; at t
// the same; at t+dt turned into the plane x = 3 (normal +x) and reshaped.
struct FixtureSuiveuses
{
  explicit FixtureSuiveuses(bool avec_loi = false) : avec_loi(avec_loi) {}
  bool avec_loi;  // the hexahedron gets a law, its points and strain computer
  std::unique_ptr<ParaGlob> para{ParaGlob::param ? nullptr : std::make_unique<ParaGlob>(3)};
  GeomHexalin ref{8};
  mettest::Noeuds hexa{mettest::Positions(ref, Cube), mettest::Positions(ref, Cube), mettest::Positions(ref, Cube)};
  mettest::Noeuds face{Plan0(), Plan0(), PlanTdt()};
  elemtest::LoiElasEssai loi;
  HexaSuiv el{hexa.tab, face.tab, avec_loi ? &loi : nullptr};
  ParaAlgoControle pa;

  static Tableau<Coordonnee> Plan0()
  {
    const double xy[4][2] = {{0., 0.}, {1.5, 0.3}, {1.7, 1.2}, {-0.2, 0.9}};
    Tableau<Coordonnee> X(4);
    for (int r = 1; r <= 4; r++) X(r) = Coordonnee(xy[r - 1][0], xy[r - 1][1], 0.);
    return X;
  }
  static Tableau<Coordonnee> PlanTdt()
  {
    const double yz[4][2] = {{0., 0.}, {2., 0.}, {2.5, 1.}, {0., 1.5}};
    Tableau<Coordonnee> X(4);
    for (int r = 1; r <= 4; r++) X(r) = Coordonnee(3., yz[r - 1][0], yz[r - 1][1]);
    return X;
  }
};

Coordonnee Resultante(const Vecteur& R)
{
  Coordonnee s(3);
  for (int a = 0; a < 4; ++a)
    for (int i = 1; i <= 3; ++i) s(i) += R(3 * a + i);
  return s;
}

}  // namespace

// A force normal to the initial face stays normal to the current face with its magnitude:
// the resultant is |F0| times the current area along the current normal.
TEST(ChargeSurfSuiveuse, NormaleSuitLaFace)
{
  FixtureSuiveuses f;
  const double p = 2.5;
  const Element::ResRaid rr = f.el.Implicite(Coordonnee(0., 0., p), f.pa);
  const double aire = 2.875;  // shoelace area of the face at t+dt
  const Coordonnee s = Resultante(*rr.res);
  EXPECT_NEAR(s(1), p * aire, 1e-12);
  EXPECT_NEAR(s(2), 0., 1e-12);
  EXPECT_NEAR(s(3), 0., 1e-12);

  // every point records the carried force, assigned
  ASSERT_NE(f.el.Charges(), nullptr);
  const Tableau<Tableau<Coordonnee> >* t = f.el.Charges()->LesPressDir();
  ASSERT_NE(t, nullptr);
  ASSERT_EQ(t->Taille(), 6);  // one list per face of the hexahedron
  ASSERT_EQ((*t)(1).Taille(), 4);
  EXPECT_EQ((*t)(2).Taille(), 0);
  f.el.Implicite(Coordonnee(0., 0., p), f.pa);  // a second evaluation replaces, not adds
  for (int ip = 1; ip <= 4; ++ip)
  {
    EXPECT_NEAR((*t)(1)(ip)(1), p, 1e-13) << ip;
    EXPECT_NEAR((*t)(1)(ip)(2), 0., 1e-13) << ip;
    EXPECT_NEAR((*t)(1)(ip)(3), 0., 1e-13) << ip;
  }

  // the explicit form at t+dt gives the same residual; at t the face is still in z = 0
  const Vecteur R = *rr.res;
  const Vecteur& Re = f.el.Explicite(Coordonnee(0., 0., p), f.pa, true);
  for (int r = 1; r <= 12; ++r) EXPECT_NEAR(Re(r), R(r), 1e-13) << r;
  const Coordonnee st = Resultante(f.el.Explicite(Coordonnee(0., 0., p), f.pa, false));
  const double aire0 = 0.5 * ((1.5 * 1.2 - 1.7 * 0.3) + (1.7 * 0.9 + 0.2 * 1.2) + 0.);
  EXPECT_NEAR(st(3), p * aire0, 1e-12);
  EXPECT_NEAR(st(1), 0., 1e-12);
}

// A general force on a skew face: the load stiffness is minus the derivative of the
// residual with respect to the face's positions at t+dt.
TEST(ChargeSurfSuiveuse, RaideurContreDifferencesFinies)
{
  FixtureSuiveuses f;
  const Coordonnee F0(0.3, -0.7, 1.2);
  f.el.Implicite(F0, f.pa);
  Mat_pleine K(12, 12, 0.);
  {
    const Element::ResRaid rr = f.el.Implicite(F0, f.pa);
    K = *rr.raid;
  }
  kvtest::RaideurContreDifferences(K, f.face, 12, 3, [&] { return *f.el.Implicite(F0, f.pa).res; });
  // the magnitude of the applied force is kept
  const Tableau<Coordonnee>& l = (*f.el.Charges()->LesPressDir())(1);
  for (int ip = 1; ip <= 4; ++ip) EXPECT_NEAR(l(ip).Norme(), F0.Norme(), 1e-13);
}

// On the skew face as it was (at t), whose natural base is neither unit nor orthogonal and
// changes from point to point, every point takes the given force and the face carries F0
// times its area.
TEST(ChargeSurfSuiveuse, ForceDonneeSurLaFaceInitiale)
{
  FixtureSuiveuses f;
  const Coordonnee F0(0.6, -0.3, -1.2);
  const Coordonnee s = Resultante(f.el.Explicite(F0, f.pa, false));
  const double aire0 = 0.5 * ((1.5 * 1.2 - 1.7 * 0.3) + (1.7 * 0.9 + 0.2 * 1.2));
  for (int i = 1; i <= 3; ++i) EXPECT_NEAR(s(i), F0(i) * aire0, 1e-12) << i;
  const Tableau<Coordonnee>& l = (*f.el.Charges()->LesPressDir())(1);
  for (int ip = 1; ip <= 4; ++ip)
    for (int i = 1; i <= 3; ++i) EXPECT_NEAR(l(ip)(i), F0(i), 1e-13) << ip << " " << i;
}

TEST(ChargeSurfSuiveuse, ForceNegligeable)
{
  FixtureSuiveuses f;
  const Element::ResRaid rr = f.el.Implicite(Coordonnee(1e-17, 0., 0.), f.pa);
  for (int r = 1; r <= 12; ++r) EXPECT_EQ((*rr.res)(r), 0.);
  EXPECT_EQ(f.el.Charges(), nullptr);
  f.el.Explicite(Coordonnee(0., 0., 0.), f.pa, true);
  EXPECT_EQ(f.el.Charges(), nullptr);
}

// A following load scaled by 2 + SIG11 / 10 takes the stress of the hexahedron's points:
// sigma^11 = 40 on the unit cube (g_1 = e_1 / 2) is a Cartesian SIG11 of 10, a factor of 3
// on the force; the load stiffness, the function's factor in it, is minus the derivative
// of the residual with respect to the face's positions (the hexahedron's points held).
TEST(ChargeSurfSuiveuse, FonctionDeLaContrainte)
{
  FixtureSuiveuses f(true);
  for (int p = 1; p <= f.el.Points().NbPti(); ++p) f.el.Points()(p).SigHH().Coor(1, 1) = 40.;
  FichierCourbes fc("f FONCTION_EXPRESSION_LITTERALE_nD\n  un_argument= SIG11\n  fct= 2. + SIG11/10."
                    "\nfin_parametres_fonction_expression_litterale_\n");
  Fonction_expression_litterale_nD fct;
  kvtest::CaptureCout([&] { fct.LectDonnParticulieres_Fonction_nD("f", fc.lecteur.get()); });
  const Coordonnee F0(0.3, -0.7, 1.2);
  const Vecteur R0 = *f.el.Implicite(F0, f.pa).res;
  const Vecteur R = *f.el.Implicite(F0, f.pa, &fct).res;
  for (int r = 1; r <= 12; ++r) EXPECT_NEAR(R(r), 3. * R0(r), 1e-12 * (1. + std::fabs(R0(r)))) << r;
  const Mat_pleine K = *f.el.Implicite(F0, f.pa, &fct).raid;
  kvtest::RaideurContreDifferences(K, f.face, 12, 3, [&] { return *f.el.Implicite(F0, f.pa, &fct).res; });
  // without points, the element has no stress to give
  FixtureSuiveuses nu;
  KV_EXPECT_STOP(nu.el.Implicite(F0, nu.pa, &fct), " : l'argument CONTRAINTE_COURANTE");
}
