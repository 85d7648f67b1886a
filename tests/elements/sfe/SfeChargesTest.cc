// External loads of the SFE shells on a flat patch, each against its exact resultant: a
// force per unit volume f gives f A h on the own nodes only, a pressure p gives -p A along
// the normal, a force per unit area f gives f A, a force per unit length q on an edge gives
// q L. Also: the load function of a volume load scales it, the implicit volume load's
// stiffness is minus the derivative of its residual, numbers of faces and edges.

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FichierCourbes.h"
#include "KvTestSupport.h"
#include "Resolin/Mat_pleine.h"
#include "boundary/ElFrontiere.h"
#include "SfeElemEssai.h"
#include "functions/fonctions_nD/Fonction_expression_litterale_nD.h"
#include "geometry/Vecteur.h"

namespace {

using namespace sfeessai;

// The own triangle (0,0), (1,0), (0,1) of the flat patch: area 1/2.
constexpr double kAire = 0.5;

// Sum by component of a face or edge residual (three components per node).
Coordonnee Somme3(const Vecteur& R)
{
  Coordonnee s(3);
  for (int r = 1; r <= R.Taille(); ++r)
    s((r - 1) % 3 + 1) += R(r);
  return s;
}

void Expect_resultante(const Coordonnee& s, double fx, double fy, double fz, double tol, const std::string& quoi)
{
  EXPECT_NEAR(s(1), fx, tol) << quoi;
  EXPECT_NEAR(s(2), fy, tol) << quoi;
  EXPECT_NEAR(s(3), fz, tol) << quoi;
}

// Force on node j of an element residual laid out as the element's degrees of freedom.
template <class C>
Coordonnee Force_noeud(const Patch<C>& p, const Vecteur& R, int j)
{
  const DdlElement& t = p.el->TableauDdl();
  int pos = 0;
  Coordonnee f(3);
  for (int a = 1; a <= t.NbNoeud(); ++a)
    for (int i = 1; i <= t.NbDdl(a); ++i)
    {
      ++pos;
      if (a == j && t(a, i) >= X1 && t(a, i) <= X3)
        f(t(a, i) - X1 + 1) = R(pos);
    }
  return f;
}

void Lire_controle(ParaAlgoControle& pa, const std::string& lignes)
{
  FichierCourbes f("controle\n" + lignes + "\nresultats\nfin_du_fichier\n");
  kvtest::CaptureCout([&] { pa.Lecture_paraAlgoControle(*f.lecteur); });
}

std::unique_ptr<Fonction_expression_litterale_nD> Fonction(const std::string& expression)
{
  FichierCourbes f("f FONCTION_EXPRESSION_LITTERALE_nD\n  fct= " + expression +
                   "\nfin_parametres_fonction_expression_litterale_\n");
  auto fct = std::make_unique<Fonction_expression_litterale_nD>();
  kvtest::CaptureCout([&] { fct->LectDonnParticulieres_Fonction_nD("f", f.lecteur.get()); });
  return fct;
}

// ---------------------------------------------------------------- volume

// Force (0, 0, -q) per unit volume: each own vertex of a linear kind takes -q A h / 3, the
// outer nodes nothing, in every form.
template <class C>
void Volume_par_sommet(double h)
{
  Patch<C> p(Positions(3), h);
  const double q = 7.;
  const Coordonnee f(0., 0., -q);
  const Vecteur Rt = p.el->SM_charge_volumique_E_t(f, nullptr, p.pa, true);
  const Vecteur Rtdt = p.el->SM_charge_volumique_E_tdt(f, nullptr, p.pa, true);
  const Vecteur Ri = *p.el->SMR_charge_volumique_I(f, nullptr, p.pa, true).res;
  for (const Vecteur* R : {&Rt, &Rtdt, &Ri})
  {
    ASSERT_EQ(R->Taille(), p.NbDdl());
    for (int j = 1; j <= 6; ++j)
    {
      const Coordonnee fj = Force_noeud(p, *R, j);
      const double attendu = j <= 3 ? -q * kAire * h / 3. : 0.;
      EXPECT_NEAR(fj(3), attendu, 1e-12) << typeid(C).name() << " node " << j;
      EXPECT_NEAR(fj(1), 0., 1e-14);
      EXPECT_NEAR(fj(2), 0., 1e-14);
    }
  }
}

TEST(SfeCharges, VolumeParSommet)
{
  Volume_par_sommet<TriaSfe1>(0.1);
  Volume_par_sommet<TriaSfe3_cm5pti>(0.2);
  Volume_par_sommet<TriaSfe3C>(0.1);
  // nodal thickness: the rows follow the element's table (EPAIS fourth on the own nodes)
  Volume_par_sommet<TriaSfe3_3D>(0.3);
}

TEST(SfeCharges, VolumeQuadratiqueResultante)
{
  Patch<TriaQSfe1> p(Positions(6), 0.1);
  const Coordonnee f(1., 2., -3.);
  const Vecteur R = p.el->SM_charge_volumique_E_tdt(f, nullptr, p.pa, true);
  Coordonnee s(3);
  for (int j = 1; j <= 9; ++j)
  {
    s += Force_noeud(p, R, j);
    if (j > 6)
    {
      EXPECT_EQ(Force_noeud(p, R, j).Norme(), 0.) << "outer node " << j;
    }
  }
  Expect_resultante(s, kAire * 0.1, 2 * kAire * 0.1, -3 * kAire * 0.1, 1e-12, "TriaQSfe1");
}

// The patch stretched to twice its area, thickness unchanged: the current volume doubles
// the load, the initial one keeps it.
TEST(SfeCharges, VolumeInitialOuFinal)
{
  Patch<TriaSfe1> p(Positions(3), 0.1);
  p.Deforme([](const Coordonnee& x) { return Coordonnee(2. * x(1), x(2), x(3)); });
  const Coordonnee f(0., 0., -1.);
  const double base = -kAire * 0.1 / 3.;
  const Vecteur Rf = p.el->SM_charge_volumique_E_tdt(f, nullptr, p.pa, true);
  const Vecteur Ri = p.el->SM_charge_volumique_E_tdt(f, nullptr, p.pa, false);
  const Vecteur Rimp = *p.el->SMR_charge_volumique_I(f, nullptr, p.pa, true).res;
  for (int j = 1; j <= 3; ++j)
  {
    EXPECT_NEAR(Force_noeud(p, Rf, j)(3), 2. * base, 1e-12);
    EXPECT_NEAR(Force_noeud(p, Rimp, j)(3), 2. * base, 1e-12);
    EXPECT_NEAR(Force_noeud(p, Ri, j)(3), base, 1e-12);
  }
  // at t the geometry has not moved
  const Vecteur Rt = p.el->SM_charge_volumique_E_t(f, nullptr, p.pa, true);
  EXPECT_NEAR(Force_noeud(p, Rt, 1)(3), base, 1e-12);
}

// The load function scales the volume force: one value scales every component, three
// values component by component; any other count stops.
TEST(SfeCharges, VolumeFonctionAppliquee)
{
  Patch<TriaSfe1> p(Positions(3), 0.1);
  const Coordonnee f(1., 2., -3.);
  const double c = kAire * 0.1 / 3.;
  auto f1 = Fonction("2.5");
  const Vecteur R1 = p.el->SM_charge_volumique_E_tdt(f, f1.get(), p.pa, true);
  Expect_resultante(Force_noeud(p, R1, 2), 2.5 * c, 5. * c, -7.5 * c, 1e-12, "one value");
  const Vecteur Ri = *p.el->SMR_charge_volumique_I(f, f1.get(), p.pa, true).res;
  Expect_resultante(Force_noeud(p, Ri, 2), 2.5 * c, 5. * c, -7.5 * c, 1e-12, "implicit");
  auto f3 = Fonction("1., 0., 2.");
  const Vecteur R3 = p.el->SM_charge_volumique_E_t(f, f3.get(), p.pa, true);
  Expect_resultante(Force_noeud(p, R3, 3), c, 0., -6. * c, 1e-12, "three values");
  auto f2 = Fonction("1., 2.");
  KV_EXPECT_STOP(p.el->SM_charge_volumique_E_t(f, f2.get(), p.pa, true), "devrait etre soit 1, soit 3");
}

// Implicit volume load: the stiffness is minus the derivative of the residual along the
// positions (central differences), placed on the element's table; none with the initial
// volume or without the load variation.
template <class C>
void Volume_raideur()
{
  Patch<C> p(Positions(3), 0.2);
  p.Deforme([](const Coordonnee& x) { return Coordonnee(1.3 * x(1) + 0.2 * x(2), 0.9 * x(2), 0.1 * x(1)); });
  const Coordonnee f(0.5, -1., 2.);
  const int n = p.NbDdl();
  const Mat_pleine K = *p.el->SMR_charge_volumique_I(f, nullptr, p.pa, true).raid;
  const DdlElement& t = p.el->TableauDdl();
  const double d = 1e-6;
  int col = 0;
  for (int a = 1; a <= t.NbNoeud(); ++a)
    for (int i = 1; i <= t.NbDdl(a); ++i)
    {
      ++col;
      if (t(a, i) == EPAIS)
        continue;  // the thickness change is not part of this load's stiffness
      const double v = p.Valeur(col);
      p.Change(col, v + d);
      const Vecteur Rp = *p.el->SMR_charge_volumique_I(f, nullptr, p.pa, true).res;
      p.Change(col, v - d);
      const Vecteur Rm = *p.el->SMR_charge_volumique_I(f, nullptr, p.pa, true).res;
      p.Change(col, v);
      for (int r = 1; r <= n; ++r)
        EXPECT_NEAR(K(r, col), -(Rp(r) - Rm(r)) / (2 * d), 1e-7) << typeid(C).name() << " row " << r << " col " << col;
    }
  for (bool initial : {true, false})
  {
    Patch<C> q(Positions(3), 0.2);
    if (!initial)
      Lire_controle(q.pa, "VARIATION_CHARGE_EXTERNE_SUR_RAIDEUR 0");
    const Mat_pleine& K0 = *q.el->SMR_charge_volumique_I(f, nullptr, q.pa, !initial).raid;
    int i = 0, j = 0;
    EXPECT_EQ(K0.MaxiValAbs(i, j), 0.) << (initial ? "initial volume" : "no load variation");
  }
}

TEST(SfeCharges, VolumeRaideur)
{
  Volume_raideur<TriaSfe1>();
  Volume_raideur<TriaSfe3_3D>();
}

// ---------------------------------------------------------------- face and edges

TEST(SfeCharges, PressionEtForceSurfacique)
{
  Patch<TriaSfe1> p(Positions(3), 0.1);
  const double pr = 3.;
  // normal g1 x g2 along +z; face 2 loads face 1 as well
  Expect_resultante(Somme3(p.el->SM_charge_pression_E_tdt(pr, nullptr, 1, p.pa)), 0., 0., -pr * kAire, 1e-12,
                    "pressure t+dt");
  Expect_resultante(Somme3(p.el->SM_charge_pression_E_t(pr, nullptr, 2, p.pa)), 0., 0., -pr * kAire, 1e-12,
                    "pressure t, face 2");
  Expect_resultante(Somme3(*p.el->SMR_charge_pression_I(pr, nullptr, 1, p.pa).res), 0., 0., -pr * kAire, 1e-12,
                    "pressure implicit");
  const Coordonnee f(1., -2., 0.5);
  Expect_resultante(Somme3(p.el->SM_charge_surfacique_E_tdt(f, nullptr, 1, p.pa)), kAire, -2 * kAire, 0.5 * kAire,
                    1e-12, "surface t+dt");
  Expect_resultante(Somme3(*p.el->SMR_charge_surfacique_I(f, nullptr, 1, p.pa).res), kAire, -2 * kAire,
                    0.5 * kAire, 1e-12, "surface implicit");
  // both explicit forms integrate the face on its geometry at t+dt
  p.Deforme([](const Coordonnee& x) { return Coordonnee(2. * x(1), x(2), x(3)); });
  Expect_resultante(Somme3(p.el->SM_charge_surfacique_E_t(f, nullptr, 1, p.pa)), 2 * kAire, -4 * kAire, kAire,
                    1e-12, "surface t after the move");
  Expect_resultante(Somme3(p.el->SM_charge_surfacique_E_tdt(f, nullptr, 1, p.pa)), 2 * kAire, -4 * kAire, kAire,
                    1e-12, "surface t+dt after the move");
}

TEST(SfeCharges, PressionQuadratique)
{
  Patch<TriaQSfe3> p(Positions(6), 0.1);
  Expect_resultante(Somme3(*p.el->SMR_charge_pression_I(2., nullptr, 1, p.pa).res), 0., 0., -2. * kAire, 1e-12,
                    "TriaQSfe3");
}

// Edge k joins own vertices k and k % 3 + 1: lengths 1, sqrt 2, 1.
TEST(SfeCharges, ForceLineique)
{
  Patch<TriaSfe1> p(Positions(3), 0.1);
  const Coordonnee q(0., 2., 1.);
  const double L[4] = {0., 1., std::sqrt(2.), 1.};
  for (int k = 1; k <= 3; ++k)
  {
    Expect_resultante(Somme3(p.el->SM_charge_lineique_E_tdt(q, nullptr, k, p.pa)), 0., 2 * L[k], L[k], 1e-12,
                      "edge " + std::to_string(k));
    Expect_resultante(Somme3(*p.el->SMR_charge_lineique_I(q, nullptr, k, p.pa).res), 0., 2 * L[k], L[k], 1e-12,
                      "edge implicit " + std::to_string(k));
  }
  // a second load on edge 1 gives the same result
  Expect_resultante(Somme3(p.el->SM_charge_lineique_E_t(q, nullptr, 1, p.pa)), 0., 2., 1., 1e-12, "edge 1 again");
}

// ---------------------------------------------------------------- nodal thickness

// A face or edge load result laid out as its boundary element's degrees of freedom: the
// entry of node a (of the boundary element), dof e; -1 when the node has no such dof.
int Place_frontiere(const ElFrontiere& fr, int a, Enum_ddl e)
{
  const DdlElement& t = fr.DdlElem_const();
  int pos = 0;
  for (int b = 1; b <= t.NbNoeud(); ++b)
    for (int i = 1; i <= t.NbDdl(b); ++i)
    {
      ++pos;
      if (b == a && t(b, i) == e)
        return pos;
    }
  return -1;
}

// The flat patch stretched, sheared and tilted.
Coordonnee Bouge_plat(const Coordonnee& x)
{
  return Coordonnee(1.2 * x(1) + 0.1 * x(2), 0.9 * x(2), 0.2 * x(1) + 0.1 * x(2));
}

// Face and edge loads of a kind with the thickness at the nodes (TriaSfe3_3D) against the
// same loads of TriaSfe3 on the same deformed patch: each node's force and each stiffness
// term between positions are the same where the boundary element places them, the EPAIS
// rows and columns are zero, and the results sum to the closed-form resultants.
TEST(SfeCharges, EpaisseurNodaleCommeSfe3)
{
  Patch<TriaSfe3> a(Positions(3), 0.1);
  Patch<TriaSfe3_3D> b(Positions(3), 0.1);
  a.Deforme(Bouge_plat);
  b.Deforme(Bouge_plat);
  const Coordonnee f(1., -2., 0.5), N(0., 0., 1.), A(0., 0., 1.);
  struct Cas
  {
    std::string nom;
    int arete;  // 0: the face
    std::function<Vecteur(Element&, const ParaAlgoControle&)> explicite;
    std::function<Element::ResRaid(Element&, const ParaAlgoControle&)> implicite;
  };
  const std::vector<Cas> cas = {
      {"pressure", 0,
       [&](Element& e, const ParaAlgoControle& pa) { return e.SM_charge_pression_E_tdt(3., nullptr, 1, pa); },
       [&](Element& e, const ParaAlgoControle& pa) { return e.SMR_charge_pression_I(3., nullptr, 1, pa); }},
      {"surface force", 0,
       [&](Element& e, const ParaAlgoControle& pa) { return e.SM_charge_surfacique_E_tdt(f, nullptr, 1, pa); },
       [&](Element& e, const ParaAlgoControle& pa) { return e.SMR_charge_surfacique_I(f, nullptr, 1, pa); }},
      {"following surface force", 0,
       [&](Element& e, const ParaAlgoControle& pa) { return e.SM_charge_presUniDir_E_tdt(f, nullptr, 1, pa); },
       [&](Element& e, const ParaAlgoControle& pa) { return e.SMR_charge_presUniDir_I(f, nullptr, 1, pa); }},
      {"hydrostatic", 0,
       [&](Element& e, const ParaAlgoControle& pa) {
         return e.SM_charge_hydrostatique_E_tdt(N, 10., 1, A, pa, false);
       },
       [&](Element& e, const ParaAlgoControle& pa) {
         return e.SMR_charge_hydrostatique_I(N, 10., 1, A, pa, false);
       }},
      {"line force, edge 2", 2,
       [&](Element& e, const ParaAlgoControle& pa) { return e.SM_charge_lineique_E_tdt(f, nullptr, 2, pa); },
       [&](Element& e, const ParaAlgoControle& pa) { return e.SMR_charge_lineique_I(f, nullptr, 2, pa); }},
  };
  const Enum_ddl X[3] = {X1, X2, X3};
  for (const Cas& c : cas)
  {
    auto frontiere = [&](Element& e) -> const ElFrontiere& {
      return c.arete == 0 ? *e.Frontiere_surfacique(1, false) : *e.Frontiere_lineique(c.arete, false);
    };
    for (bool implicite : {false, true})
    {
      const std::string quoi = c.nom + (implicite ? " implicit" : " explicit");
      Vecteur Ra, Rb;
      Mat_pleine Ka, Kb;
      if (implicite)
      {
        const Element::ResRaid ra = c.implicite(*a.el, a.pa);
        Ra = *ra.res;
        Ka = *ra.raid;
        const Element::ResRaid rb = c.implicite(*b.el, b.pa);
        Rb = *rb.res;
        Kb = *rb.raid;
      }
      else
      {
        Ra = c.explicite(*a.el, a.pa);
        Rb = c.explicite(*b.el, b.pa);
      }
      const ElFrontiere& fa = frontiere(*a.el);
      const ElFrontiere& fb = frontiere(*b.el);
      const int nbn = fa.TabNoeud_const().Taille();
      ASSERT_EQ(Ra.Taille(), fa.DdlElem_const().NbDdl()) << quoi;
      ASSERT_EQ(Rb.Taille(), fb.DdlElem_const().NbDdl()) << quoi;
      ASSERT_EQ(Rb.Taille(), 4 * nbn) << quoi;
      double maxi = 0.;
      for (int n = 1; n <= nbn; ++n)
      {
        EXPECT_EQ(Rb(Place_frontiere(fb, n, EPAIS)), 0.) << quoi << " node " << n;
        for (int i = 0; i < 3; ++i)
        {
          const double va = Ra(Place_frontiere(fa, n, X[i]));
          maxi = std::max(maxi, std::fabs(va));
          EXPECT_NEAR(Rb(Place_frontiere(fb, n, X[i])), va, 1e-12) << quoi << " node " << n << " X" << i + 1;
        }
      }
      EXPECT_GT(maxi, 0.) << quoi;
      if (!implicite)
        continue;
      for (int n = 1; n <= nbn; ++n)
        for (int m = 1; m <= nbn; ++m)
        {
          for (int i = 0; i < 3; ++i)
          {
            EXPECT_EQ(Kb(Place_frontiere(fb, n, EPAIS), Place_frontiere(fb, m, X[i])), 0.) << quoi;
            EXPECT_EQ(Kb(Place_frontiere(fb, n, X[i]), Place_frontiere(fb, m, EPAIS)), 0.) << quoi;
            for (int j = 0; j < 3; ++j)
              EXPECT_NEAR(Kb(Place_frontiere(fb, n, X[i]), Place_frontiere(fb, m, X[j])),
                          Ka(Place_frontiere(fa, n, X[i]), Place_frontiere(fa, m, X[j])), 1e-12)
                  << quoi << " rows of node " << n << ", columns of node " << m;
          }
        }
    }
  }
}

// The pressure on a TriaSfe3_3D: its load stiffness, placed as its boundary element's
// degrees of freedom, is minus the central differences of its residual (the EPAIS columns
// included, which are zero); the resultant is -p times the area vector.
TEST(SfeCharges, EpaisseurNodalePressionRaideur)
{
  Patch<TriaSfe3_3D> b(Positions(3), 0.1);
  b.Deforme(Bouge_plat);
  const double p = 3.;
  auto calcul = [&] { return b.el->SMR_charge_pression_I(p, nullptr, 1, b.pa); };
  const Mat_pleine K(*calcul().raid);
  const ElFrontiere& fr = *b.el->Frontiere_surfacique(1, false);
  const DdlElement& t = fr.DdlElem_const();
  // area vector of the deformed own triangle: (x2 - x1) x (x3 - x1) / 2
  const Coordonnee u = b.X(2) - b.X(1), v = b.X(3) - b.X(1);
  const Coordonnee aire(0.5 * (u(2) * v(3) - u(3) * v(2)), 0.5 * (u(3) * v(1) - u(1) * v(3)),
                        0.5 * (u(1) * v(2) - u(2) * v(1)));
  Coordonnee somme(3);
  const Vecteur R0(*calcul().res);
  for (int n = 1; n <= 3; ++n)
    for (int i = 1; i <= 3; ++i)
      somme(i) += R0(Place_frontiere(fr, n, Enum_ddl(X1 + i - 1)));
  Expect_resultante(somme, -p * aire(1), -p * aire(2), -p * aire(3), 1e-12, "resultant");
  const double d = 1e-6;
  int col = 0;
  for (int n = 1; n <= t.NbNoeud(); ++n)
    for (int i = 1; i <= t.NbDdl(n); ++i)
    {
      ++col;
      Noeud& noe = *fr.TabNoeud_const()(n);
      auto decale = [&](double h) {
        if (t(n, i) == EPAIS)
          noe.Change_val_tdt(EPAIS, noe.Valeur_tdt(EPAIS) + h);
        else
        {
          Coordonnee x = *noe.Coord2();
          x(t(n, i) - X1 + 1) += h;
          noe.Change_coord2(x);
        }
      };
      decale(d);
      const Vecteur Rp(*calcul().res);
      decale(-2. * d);
      const Vecteur Rm(*calcul().res);
      decale(d);
      for (int r = 1; r <= K.Nb_ligne(); ++r)
        EXPECT_NEAR(K(r, col), -(Rp(r) - Rm(r)) / (2 * d), 1e-7) << "row " << r << " col " << col;
    }
}

TEST(SfeCharges, NumerosRefuses)
{
  Patch<TriaSfe1> p(Positions(3), 0.1);
  const Coordonnee q(0., 2., 1.);
  KV_EXPECT_STOP(p.el->SM_charge_lineique_E_t(q, nullptr, 4, p.pa), "n'a pas d'arete 4");
  KV_EXPECT_STOP(p.el->SMR_charge_lineique_I(q, nullptr, 0, p.pa), "n'a pas d'arete 0");
  KV_EXPECT_STOP(p.el->SM_charge_hydrodynamique_E_t(nullptr, 1., nullptr, 2, 1., nullptr, p.pa),
                 "n'a pas de face 2");
}

// A follower line load needs a plane or axisymmetric space: refused on an SFE shell.
TEST(SfeCharges, LineiqueSuiveuseRefusee)
{
  Patch<TriaSfe1> p(Positions(3), 0.1);
  const ::kvtest::ResultatArret r =
      ::kvtest::ExecuteJusquArret([&] { p.el->SM_charge_lineique_Suiv_E_tdt(Coordonnee(1., 0., 0.), nullptr, 1, p.pa); });
  EXPECT_TRUE(r.arrete) << r.sortie;
}

TEST(SfeCharges, Hydrostatique)
{
  Patch<TriaSfe1> p(Positions(3), 0.1);
  // free surface z = 1, liquid below (normal +z): depth 1 everywhere on the flat patch
  const Coordonnee N(0., 0., 1.), A(0., 0., 1.);
  Expect_resultante(Somme3(p.el->SM_charge_hydrostatique_E_tdt(N, 10., 1, A, p.pa, false)), 0., 0., -10. * kAire,
                    1e-12, "depth 1");
  const Vecteur R0 = p.el->SM_charge_hydrostatique_E_t(N, 1e-17, 1, A, p.pa, false);
  EXPECT_EQ(Somme3(R0).Norme(), 0.);
}

}  // namespace
