// Hydrodynamic load on a face of a hexahedron moving through a fluid: drag, transverse
// force and friction against hand values for a uniform velocity (explicit at t and at
// t+dt, implicit), the load stiffness against central differences of the residual, no
// load at rest or without fluid, and a point at rest that leaves the other points loaded.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <sstream>
#include <string>

#include "FichierCourbes.h"
#include "HexaEssai.h"
#include "KvTestSupport.h"
#include "SolideEssai.h"
#include "elements/LesChargeExtSurElement.h"
#include "PolynomeEssai.h"
#include "functions/courbes/CourbePolynomiale.h"

namespace {

using namespace hexatest;

using kvtest::Polynome;

using solidetest::Lire_controle;

// The element's control parameters made the running ones for the test's life, as in a
// run (a default set built on demand would otherwise reset the time increment).
struct Controles_actifs
{
  explicit Controles_actifs(ParaAlgoControle& pa) { ParaGlob::param->ChangeParaAlgoControleActifs(&pa); }
  ~Controles_actifs() { ParaGlob::param->ChangeParaAlgoControleActifs(nullptr); }
};

// Positions X_t = X0 + a(X0) t and X_tdt = X_t + a(X0) dt: mean velocity a at t and at
// t+dt (no velocity unknowns on the nodes).
template <class Fct>
void Vitesse(Element1& e, double t, double dt, Fct a)
{
  e.pa.Modif_temps(t, dt);
  for (int r = 1; r <= e.X0.Taille(); r++)
  {
    const Coordonnee v = a(e.X0(r));
    e.noeuds[r - 1]->Change_coord1(e.X0(r) + v * t);
    e.noeuds[r - 1]->Change_coord2(e.X0(r) + v * (t + dt));
  }
}

// The three curves of the tests: friction 0.1 + 0.02 st, normal 0.5 + 0.1 s, transverse
// 0.2 + 0.04 s (quadratic terms added for the stiffness check).
struct Courbes
{
  std::unique_ptr<CourbePolynomiale> frot = Polynome(0.1, 0.02);
  std::unique_ptr<CourbePolynomiale> n = Polynome(0.5, 0.1);
  std::unique_ptr<CourbePolynomiale> t = Polynome(0.2, 0.04);
};

void Attendu_vecteur(const Coordonnee& v, double x, double y, double z, const std::string& quoi)
{
  EXPECT_NEAR(v(1), x, 1e-12) << quoi;
  EXPECT_NEAR(v(2), y, 1e-12) << quoi;
  EXPECT_NEAR(v(3), z, 1e-12) << quoi;
}

}  // namespace

// Face 1 of the unit cube (the plane X3 = 0, outward normal N = -e3, area 1) translated at
// V = (3, 0, 4): s = 5, u = (0.6, 0, 0.8), c = u.N = -0.8, tangential velocity (3, 0, 0)
// so st = 3 and t = e1, w = (c u - N)/sqrt(1 - c^2) = (-0.8, 0, 0.6). With rho = 2:
//   friction  T   = c_f(3) t       = 0.16 (1, 0, 0)
//   drag      F_n = rho c_n(5) c u = 2 x 1.0 x -0.8 u  = (-0.96, 0, -1.28)
//   transverse F_t = rho c_l(5) c w = 2 x 0.4 x -0.8 w = (0.512, 0, -0.384)
// and each of the four nodes takes lambda x 1/4 of the sum (-0.288, 0, -1.664), lambda 1.5.
TEST(HexaChargesHydrodyna, VitesseUniformeValeursALaMain)
{
  Element1 e(Genres()[0], Cube);
  ASSERT_TRUE(e.el);
  Controles_actifs actifs(e.pa);
  Courbes c;
  Vitesse(e, 1., 0.5, [](const Coordonnee&) { return Coordonnee(3., 0., 4.); });
  const Tableau<int>& nf = e.el->ElementGeometrique_const().Nonf()(1);
  for (int forme = 0; forme < 3; forme++)
  {
    const std::string quoi = forme == 0 ? "explicit at t" : forme == 1 ? "explicit at t+dt" : "implicit";
    e.el->Initialisation_avant_chargement();
    Vecteur R;
    for (int fois = 0; fois < 2; fois++)  // two loads on the face: the records add up
    {
      if (forme == 0)
        R = e.el->SM_charge_hydrodynamique_E_t(c.frot.get(), 2., c.n.get(), 1, 1.5, c.t.get(), e.pa);
      else if (forme == 1)
        R = e.el->SM_charge_hydrodynamique_E_tdt(c.frot.get(), 2., c.n.get(), 1, 1.5, c.t.get(), e.pa);
      else
        R = *e.el->SMR_charge_hydrodynamique_I(c.frot.get(), 2., c.n.get(), 1, 1.5, c.t.get(), e.pa).res;
    }
    ASSERT_EQ(R.Taille(), 12) << quoi;
    for (int k = 1; k <= 4; k++)
    {
      EXPECT_NEAR(R(3 * k - 2), -0.108, 1e-12) << quoi << " node " << nf(k);
      EXPECT_NEAR(R(3 * k - 1), 0., 1e-12) << quoi << " node " << nf(k);
      EXPECT_NEAR(R(3 * k), -0.624, 1e-12) << quoi << " node " << nf(k);
    }
    const Tableau<Force_hydroDyna>& enreg = (*e.el->Charges_ext_stockees().LesHydroDyna())(1);
    ASSERT_EQ(enreg.Taille(), 4) << quoi;
    for (int p = 1; p <= 4; p++)
    {
      Attendu_vecteur(enreg(p).T, 2 * 0.16, 0., 0., quoi + " T");
      Attendu_vecteur(enreg(p).F_n, 2 * -0.96, 0., 2 * -1.28, quoi + " F_n");
      Attendu_vecteur(enreg(p).F_t, 2 * 0.512, 0., 2 * -0.384, quoi + " F_t");
    }
  }
  EXPECT_EQ(e.el->Charges_ext_stockees().LesHydroDyna()->Taille(), 6);
}

// A null curve removes its term; a face moving along its normal has no friction and a
// face moving in its plane no drag nor transverse force.
TEST(HexaChargesHydrodyna, CourbesAbsentesEtDirectionsParticulieres)
{
  Element1 e(Genres()[0], Cube);
  ASSERT_TRUE(e.el);
  Controles_actifs actifs(e.pa);
  Courbes c;
  struct Cas
  {
    Coordonnee V;
    bool frot, n, t;
    double Rx, Rz;  // expected force on each node (lambda 1)
  };
  const Cas cas[] = {
      {Coordonnee(3., 0., 4.), true, false, false, 0.25 * 0.16, 0.},
      {Coordonnee(3., 0., 4.), false, true, false, 0.25 * -0.96, 0.25 * -1.28},
      {Coordonnee(3., 0., 4.), false, false, true, 0.25 * 0.512, 0.25 * -0.384},
      // along the normal: c n(2) c u = 2 x 0.7 x N, no friction, w is zero
      {Coordonnee(0., 0., 2.), true, true, true, 0., 0.25 * 2. * 0.7 * -1.},
      // in the plane: only the friction c_f(2) e1
      {Coordonnee(2., 0., 0.), true, true, true, 0.25 * 0.14, 0.},
  };
  for (const Cas& k : cas)
  {
    Vitesse(e, 1., 0.5, [&](const Coordonnee&) { return k.V; });
    const Vecteur R = e.el->SM_charge_hydrodynamique_E_tdt(k.frot ? c.frot.get() : nullptr, 2.,
                                                          k.n ? c.n.get() : nullptr, 1, 1.,
                                                          k.t ? c.t.get() : nullptr, e.pa);
    for (int n = 1; n <= 4; n++)
    {
      EXPECT_NEAR(R(3 * n - 2), k.Rx, 1e-12);
      EXPECT_NEAR(R(3 * n - 1), 0., 1e-12);
      EXPECT_NEAR(R(3 * n), k.Rz, 1e-12);
    }
  }
}

// At rest, or without fluid, the face gets nothing: no residual, no stiffness; without
// fluid not even a record.
TEST(HexaChargesHydrodyna, ReposOuSansFluideRien)
{
  Element1 e(Genres()[0], Distordu);
  ASSERT_TRUE(e.el);
  Controles_actifs actifs(e.pa);
  Courbes c;
  for (double rho : {2., 1e-17})
  {
    if (rho > 1.)
      Vitesse(e, 1., 0.5, [](const Coordonnee&) { return Coordonnee(0., 0., 0.); });
    else
      Vitesse(e, 1., 0.5, [](const Coordonnee&) { return Coordonnee(1., 2., 3.); });
    const Element::ResRaid rr = e.el->SMR_charge_hydrodynamique_I(c.frot.get(), rho, c.n.get(), 2, 1., c.t.get(), e.pa);
    for (int i = 1; i <= rr.res->Taille(); i++) EXPECT_EQ((*rr.res)(i), 0.) << rho;
    for (int i = 1; i <= rr.raid->Nb_ligne(); i++)
      for (int j = 1; j <= rr.raid->Nb_colonne(); j++) EXPECT_EQ((*rr.raid)(i, j), 0.) << rho;
    const Vecteur R = e.el->SM_charge_hydrodynamique_E_t(c.frot.get(), rho, c.n.get(), 2, 1., c.t.get(), e.pa);
    for (int i = 1; i <= R.Taille(); i++) EXPECT_EQ(R(i), 0.) << rho;
    const auto* tab = e.el->Charges_ext_stockees().LesHydroDyna();
    if (rho > 1.)
    {
      ASSERT_NE(tab, nullptr);
      for (int p = 1; p <= (*tab)(2).Taille(); p++)
        for (int i = 1; i <= 3; i++)
          EXPECT_EQ((*tab)(2)(p).F_n(i) + (*tab)(2)(p).F_t(i) + (*tab)(2)(p).T(i), 0.);
    }
  }
  Element1 sans(Genres()[0], Distordu);
  Controles_actifs actifs_sans(sans.pa);
  Vitesse(sans, 1., 0.5, [](const Coordonnee&) { return Coordonnee(1., 2., 3.); });
  sans.el->SM_charge_hydrodynamique_E_tdt(c.frot.get(), 0., c.n.get(), 2, 1., c.t.get(), sans.pa);
  EXPECT_EQ(sans.el->Charges_ext_stockees().LesHydroDyna(), nullptr);
}

// On the nine points of a face of Hexa_cm27pti, a velocity 3 (X1 - 1/2) e3 along the
// face's initial normal (nodal velocities -+1.5, exact zero on the middle line X1 = 1/2):
// the three points on that line are at rest and give nothing, wherever they come in the
// loop. At t+dt the face is the plane X3 = 4.5 (X1 - 1/2), of unit normal N with
// N3 = -1/sqrt(1 + 4.5^2) and area element sqrt(1 + 4.5^2)/4; the six moving points (two
// rows of weight 10/9) have s = 1.5 sqrt(0.6) and F_n = rho c_n(s) (u.N) u, that is
// F_n3 = rho c_n(s) N3, so the face takes -(10/9) rho/2 c_n(s) along X3.
TEST(HexaChargesHydrodyna, UnPointAuReposNArretePasLaFace)
{
  Element1 e(Genres()[2], Cube);
  ASSERT_TRUE(e.el);
  Controles_actifs actifs(e.pa);
  Courbes c;
  Vitesse(e, 1., 0.5, [&](const Coordonnee& X) { return Coordonnee(0., 0., 3. * (X(1) - 0.5)); });
  const Element::ResRaid rr = e.el->SMR_charge_hydrodynamique_I(nullptr, 2., c.n.get(), 1, 1., nullptr, e.pa);
  double Fz = 0.;
  for (int k = 1; k <= 4; k++) Fz += (*rr.res)(3 * k);
  const double cn = 0.5 + 0.1 * 1.5 * std::sqrt(0.6);
  EXPECT_NEAR(Fz, -10. / 9. * cn, 1e-12);
  const Tableau<Force_hydroDyna>& enreg = (*e.el->Charges_ext_stockees().LesHydroDyna())(1);
  ASSERT_EQ(enreg.Taille(), 9);
  int au_repos = 0;
  for (int p = 1; p <= 9; p++)
  {
    bool erreur = false;
    const double x1 = e.el->CoordPtIntFace(1, TEMPS_0, p, erreur)(1);
    if (std::fabs(x1 - 0.5) < 1e-12)
    {
      au_repos++;
      EXPECT_EQ(enreg(p).F_n(3), 0.) << p;
    }
    else
      EXPECT_NEAR(enreg(p).F_n(3), -2. * cn / std::sqrt(1. + 4.5 * 4.5), 1e-12) << p;
  }
  EXPECT_EQ(au_repos, 3);
}

// On a distorted body moving at a non-uniform velocity, the load stiffness is minus the
// derivative of the load residual (the positions at t+dt carry both the geometry and the
// mean velocity); without the load variation the stiffness stays zero.
TEST(HexaChargesHydrodyna, RaideurEgaleDifferencesFinies)
{
  std::unique_ptr<CourbePolynomiale> frot = Polynome(0.1, 0.02, 0.01);
  std::unique_ptr<CourbePolynomiale> cn = Polynome(0.5, 0.1, 0.03);
  std::unique_ptr<CourbePolynomiale> ct = Polynome(0.2, 0.04, -0.02);
  for (const Genre& g : {Genres()[0], Genres()[4]})
  {
    Element1 e(g, Distordu);
    ASSERT_TRUE(e.el);
    Controles_actifs actifs(e.pa);
    const M3 F = {{{1.10, 0.20, -0.05}, {0.05, 0.95, 0.10}, {-0.10, 0.08, 1.05}}};
    Vitesse(e, 1., 0.5, [&](const Coordonnee& X) {
      Coordonnee v(0.6, -0.4, 1.0);
      for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++) v(i + 1) += (F[i][j] - (i == j ? 1. : 0.)) * X(j + 1);
      return v;
    });
    for (int f : {1, 4})
    {
      const Tableau<int>& nf = e.el->ElementGeometrique_const().Nonf()(f);
      auto calcul = [&] {
        return e.el->SMR_charge_hydrodynamique_I(frot.get(), 1.3, cn.get(), f, 1.7, ct.get(), e.pa);
      };
      const Element::ResRaid rr = calcul();
      const Mat_pleine K(*rr.raid);
      const double h = 1e-6;
      double ecart = 0., maxi = 0.;
      for (int k = 1; k <= nf.Taille(); k++)
        for (int i = 1; i <= 3; i++)
        {
          const int col = 3 * (k - 1) + i;
          e.Bouge(nf(k), i, h);
          const Vecteur Rp(*calcul().res);
          e.Bouge(nf(k), i, -2. * h);
          const Vecteur Rm(*calcul().res);
          e.Bouge(nf(k), i, h);
          for (int l = 1; l <= K.Nb_ligne(); l++)
          {
            ecart = std::max(ecart, std::fabs(-(Rp(l) - Rm(l)) / (2. * h) - K(l, col)));
            maxi = std::max(maxi, std::fabs(K(l, col)));
          }
        }
      EXPECT_GT(maxi, 0.);
      EXPECT_LT(ecart / maxi, 1e-6) << g.nom << " face " << f;
    }
    const Vecteur R(*e.el->SMR_charge_hydrodynamique_I(frot.get(), 1.3, cn.get(), 4, 1.7, ct.get(), e.pa).res);
    Lire_controle(e.pa, "VARIATION_CHARGE_EXTERNE_SUR_RAIDEUR 0");
    ASSERT_FALSE(e.pa.Var_charge_externe());
    const Element::ResRaid rr = e.el->SMR_charge_hydrodynamique_I(frot.get(), 1.3, cn.get(), 4, 1.7, ct.get(), e.pa);
    for (int r = 1; r <= R.Taille(); r++) EXPECT_EQ((*rr.res)(r), R(r));
    for (int i = 1; i <= rr.raid->Nb_ligne(); i++)
      for (int j = 1; j <= rr.raid->Nb_colonne(); j++) EXPECT_EQ((*rr.raid)(i, j), 0.);
  }
}
