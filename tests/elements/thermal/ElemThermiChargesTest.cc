// External loads of the thermal element base on a hexahedron, its face 1 (a 4-node
// quadrangle) and its edge 1 (a 2-node segment): surface, line and volume densities and
// pressure against their closed forms at t and at t+dt, the load stiffness of every kind
// against central differences of its residual (the surface density's with the sign of the
// derivative, every other one with the opposite sign), the carried loads, the hydrostatic
// pressure, the refusals and the silent returns.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "FichierCourbes.h"
#include "KvTestSupport.h"
#include "MetOutilsTest.h"
#include "ThermiChargesEssai.h"
#include "kinematics/Met_biellette.h"
#include "reference_elements/GeomHexalin.h"
#include "reference_elements/GeomQuadrangle.h"
#include "reference_elements/GeomSeg.h"

namespace
{

using thermiloads::ThermiChargesEssai;

Tableau<Coordonnee> Points(std::initializer_list<Coordonnee> l)
{
  Tableau<Coordonnee> t(static_cast<int>(l.size()));
  int i = 0;
  for (const Coordonnee& c : l) t(++i) = c;
  return t;
}

// The box [0, 2] x [0, 1.5] x [0, 1] at 0 and t, stretched to x in [0, 4] at t+dt.
Coordonnee Boite(const Coordonnee& p) { return Coordonnee(p(1) + 1., 0.75 * (p(2) + 1.), 0.5 * (p(3) + 1.)); }
Coordonnee Boite_tdt(const Coordonnee& p)
{
  return Coordonnee(2. * (p(1) + 1.), 0.75 * (p(2) + 1.), 0.5 * (p(3) + 1.));
}

// Face: the rectangle 2 x 1.5 in the plane z = 0 (normal +z) at 0 and t, the rectangle
// 2 x 1.6 in the plane x = 3 (normal +x) at t+dt. Edge: length 2 along x at 0 and t,
// length 3 at t+dt.
Tableau<Coordonnee> Face_t()
{
  return Points({Coordonnee(0., 0., 0.), Coordonnee(2., 0., 0.), Coordonnee(2., 1.5, 0.), Coordonnee(0., 1.5, 0.)});
}
Tableau<Coordonnee> Face_tdt()
{
  return Points({Coordonnee(3., 0., 0.), Coordonnee(3., 2., 0.), Coordonnee(3., 2., 1.6), Coordonnee(3., 0., 1.6)});
}
const double aire_t = 3., aire_tdt = 3.2;
Tableau<Coordonnee> Arete_t() { return Points({Coordonnee(0., 0., 0.), Coordonnee(2., 0., 0.)}); }
Tableau<Coordonnee> Arete_tdt() { return Points({Coordonnee(0., 0., 0.), Coordonnee(1., 2., 2.)}); }
const double long_t = 2., long_tdt = 3.;

struct Fixture3D
{
  std::unique_ptr<ParaGlob> para{mettest::Dimension3()};
  GeomHexalin ref{8};
  GeomQuadrangle quad{4, 4, 0};
  GeomSeg seg{2, 2, PTI_GAUSS};
  mettest::Noeuds hexa{mettest::Positions(ref, Boite), mettest::Positions(ref, Boite),
                       mettest::Positions(ref, Boite_tdt)};
  mettest::Noeuds face{Face_t(), Face_t(), Face_tdt()};
  mettest::Noeuds arete{Arete_t(), Arete_t(), Arete_tdt()};
  DdlElement ddl_hexa{mettest::Disposition(8, 3)}, ddl_face{mettest::Disposition(4, 3)},
      ddl_arete{mettest::Disposition(2, 3)};
  Met_abstraite met_hexa{3, 3, ddl_hexa, mettest::ListeComplete(), 8};
  Met_abstraite met_face{3, 2, ddl_face, mettest::ListeComplete(), 4};
  Met_biellette met_arete{3, ddl_arete, mettest::ListeComplete(), 2};
  ThermiChargesEssai el{hexa.tab, ref, HEXAEDRE, met_hexa, 3, ddl_hexa};
  ParaAlgoControle pa;

  Fixture3D()
  {
    el.Prepare_face(1, face.tab, met_face, quad, 12, 12);
    el.Prepare_arete(1, arete.tab, met_arete, seg, 6, 6);
  }
};

// Sum over the nodes of the m components per node.
Coordonnee Resultante(const Vecteur& R, int m)
{
  Coordonnee s(m);
  for (int r = 0; r < R.Taille() / m; ++r)
    for (int i = 1; i <= m; ++i) s(i) += R(m * r + i);
  return s;
}

void Attendu(const Coordonnee& v, const Coordonnee& a, const std::string& quoi)
{
  ASSERT_EQ(v.Dimension(), a.Dimension()) << quoi;
  for (int i = 1; i <= a.Dimension(); ++i) EXPECT_NEAR(v(i), a(i), 1e-12) << quoi << " composante " << i;
}

// Every node's m slots equal a.
void Chaque_noeud(const Vecteur& R, int m, const Coordonnee& a, const std::string& quoi)
{
  for (int r = 0; r < R.Taille() / m; ++r)
    for (int i = 1; i <= m; ++i) EXPECT_NEAR(R(m * r + i), a(i), 1e-12) << quoi << " noeud " << r + 1;
}

void Lire_controle_thermi(ParaAlgoControle& pa, const std::string& lignes)
{
  FichierCourbes f("controle\n" + lignes + "\nresultats\nfin_du_fichier\n");
  kvtest::CaptureCout([&] { pa.Lecture_paraAlgoControle(*f.lecteur); });
}

// Largest gap between K and signe dR/dx (central differences on the coordinates at t+dt
// of the nodes n, dim per node, columns in node order), relative to the largest entry.
double Ecart_raideur(mettest::Noeuds& n, int dim, const std::function<Element::ResRaid()>& calcul, double signe)
{
  const Mat_pleine K(*calcul().raid);
  const double h = 1e-6;
  double ecart = 0., maxi = 0.;
  for (int r = 1; r <= n.tab.Taille(); ++r)
    for (int i = 1; i <= dim; ++i)
    {
      const int col = (r - 1) * dim + i;
      n.Bouge_tdt(r, i, h);
      const Vecteur Rp(*calcul().res);
      n.Bouge_tdt(r, i, -2. * h);
      const Vecteur Rm(*calcul().res);
      n.Bouge_tdt(r, i, h);
      for (int l = 1; l <= K.Nb_ligne(); ++l)
      {
        ecart = std::max(ecart, std::fabs(signe * (Rp(l) - Rm(l)) / (2. * h) - K(l, col)));
        maxi = std::max(maxi, std::fabs(K(l, col)));
      }
    }
  EXPECT_GT(maxi, 0.);
  return ecart / maxi;
}

}  // namespace

// A constant density on a face, an edge or the volume puts its share of the measure on
// each node: a quarter of the face, half of the edge, an eighth of the box, at t or at t+dt.
TEST(ChargesThermi, DensitesConstantes)
{
  Fixture3D f;
  const Coordonnee F(0.3, -1.2, 2.5);
  struct Cas
  {
    const char* nom;
    std::function<const Vecteur&()> calcul;
    double part;  // share of each node
  };
  const Cas cas[] = {
      {"surface a t",
       [&]() -> const Vecteur&
       { return *f.el.SM_charge_surf_E(f.ddl_face, 1, f.quad.TaPhi(), 4, f.quad.TaWi(), F, f.pa, false); },
       aire_t / 4.},
      {"surface a tdt",
       [&]() -> const Vecteur&
       { return *f.el.SM_charge_surf_E(f.ddl_face, 1, f.quad.TaPhi(), 4, f.quad.TaWi(), F, f.pa, true); },
       aire_tdt / 4.},
      {"surface implicite",
       [&]() -> const Vecteur&
       { return *f.el.SMR_charge_surf_I(f.ddl_face, 1, f.quad.TaPhi(), 4, f.quad.TaWi(), F, f.pa).res; },
       aire_tdt / 4.},
      {"ligne a t",
       [&]() -> const Vecteur&
       { return *f.el.SM_charge_line_E(f.ddl_arete, 1, f.seg.TaPhi(), 2, f.seg.TaWi(), F, f.pa, false); },
       long_t / 2.},
      {"ligne a tdt",
       [&]() -> const Vecteur&
       { return *f.el.SM_charge_line_E(f.ddl_arete, 1, f.seg.TaPhi(), 2, f.seg.TaWi(), F, f.pa, true); },
       long_tdt / 2.},
      {"ligne implicite",
       [&]() -> const Vecteur&
       { return *f.el.SMR_charge_line_I(f.ddl_arete, 1, f.seg.TaPhi(), 2, f.seg.TaWi(), F, f.pa).res; },
       long_tdt / 2.},
      {"volume a t",
       [&]() -> const Vecteur&
       { return *f.el.SM_charge_vol_E(f.ddl_hexa, f.ref.TaPhi(), 8, f.ref.TaWi(), F, f.pa, false); },
       3. / 8.},
      {"volume implicite",
       [&]() -> const Vecteur&
       {
         f.el.SMR_charge_vol_I(f.ddl_hexa, f.ref.TaPhi(), 8, f.ref.TaWi(), F, f.pa);
         return f.el.Residu();
       },
       6. / 8.},
  };
  for (const Cas& c : cas)
  {
    f.el.Zero();
    Chaque_noeud(c.calcul(), 3, F * c.part, c.nom);
  }
  // the target is added to, never reset
  f.el.Zero();
  f.el.SM_charge_surf_E(f.ddl_face, 1, f.quad.TaPhi(), 4, f.quad.TaWi(), F, f.pa, true);
  const Vecteur& R = *f.el.SM_charge_surf_E(f.ddl_face, 1, f.quad.TaPhi(), 4, f.quad.TaWi(), F, f.pa, true);
  Attendu(Resultante(R, 3), F * (2. * aire_tdt), "deux appels");
}

// A positive pressure pushes against the face's own normal g1 x g2 (+z at t, +x at t+dt);
// a hydrostatic pressure is the weight of the liquid above each point.
TEST(ChargesThermi, PressionEtHydrostatique)
{
  Fixture3D f;
  const double p = 1.7;
  f.el.Zero();
  Attendu(Resultante(*f.el.SM_charge_pres_E(f.ddl_face, 1, f.quad.TaPhi(), 4, f.quad.TaWi(), p, f.pa, false), 3),
          Coordonnee(0., 0., -p * aire_t), "pression a t");
  f.el.Zero();
  Attendu(Resultante(*f.el.SMR_charge_pres_I(f.ddl_face, 1, f.quad.TaPhi(), 4, f.quad.TaWi(), p, f.pa).res, 3),
          Coordonnee(-p * aire_tdt, 0., 0.), "pression implicite");
  // free surface z = 5, liquid of specific weight 2: the integral of the depth over the
  // face at t+dt (z from 0 to 1.6) is its area times 5 - 0.8
  const Coordonnee haut(0., 0., 1.), surface(0., 0., 5.);
  const double poidvol = 2., attendu = -poidvol * aire_tdt * (5. - 0.8);
  f.el.Zero();
  Attendu(Resultante(*f.el.SM_charge_hydro_E(f.ddl_face, 1, f.quad.TaPhi(), 4, f.quad.TaWi(), haut, poidvol, surface,
                                             f.pa, true),
                     3),
          Coordonnee(attendu, 0., 0.), "hydro a tdt");
  // at t the face's metric at t (normal +z, area 3), the depths still those at t+dt
  f.el.Zero();
  Attendu(Resultante(*f.el.SM_charge_hydro_E(f.ddl_face, 1, f.quad.TaPhi(), 4, f.quad.TaWi(), haut, poidvol, surface,
                                             f.pa, false),
                     3),
          Coordonnee(0., 0., -poidvol * aire_t * (5. - 0.8)), "hydro a t");
  f.el.Zero();
  Attendu(
      Resultante(
          *f.el.SMR_charge_hydro_I(f.ddl_face, 1, f.quad.TaPhi(), 4, f.quad.TaWi(), haut, poidvol, surface, f.pa).res,
          3),
      Coordonnee(attendu, 0., 0.), "hydro implicite");
  // a face above the free surface, or no liquid: nothing, and no check of the face
  f.el.Zero();
  const Vecteur& R = *f.el.SMR_charge_hydro_I(f.ddl_face, 1, f.quad.TaPhi(), 4, f.quad.TaWi(), haut, poidvol,
                                              Coordonnee(0., 0., -1.), f.pa)
                          .res;
  Attendu(Resultante(R, 3), Coordonnee(0., 0., 0.), "au-dessus");
  Attendu(
      Resultante(
          *f.el.SM_charge_hydro_E(f.ddl_face, 1, f.quad.TaPhi(), 4, f.quad.TaWi(), haut, 0., surface, f.pa, true), 3),
      Coordonnee(0., 0., 0.), "sans liquide");
}

// The load stiffness of each kind against central differences of its residual over the
// coordinates at t+dt, on faces made skew first: the surface density's entries are the
// derivative of the residual, every other kind's its opposite.
TEST(ChargesThermi, RaideursDifferencesCentrees)
{
  Fixture3D f;
  f.face.Bouge_tdt(3, 1, 0.4);  // face and edge out of their planes
  f.face.Bouge_tdt(2, 2, -0.3);
  f.arete.Bouge_tdt(2, 3, 0.5);
  f.hexa.Bouge_tdt(7, 2, 0.2);
  const Coordonnee F(0.3, -1.2, 2.5);
  const Coordonnee haut(0., 0., 1.), surface(0., 0., 5.);
  struct Cas
  {
    const char* nom;
    mettest::Noeuds* noeuds;
    std::function<Element::ResRaid()> calcul;
    double signe;
  };
  const Cas cas[] = {
      {"surface", &f.face,
       [&] { return f.el.SMR_charge_surf_I(f.ddl_face, 1, f.quad.TaPhi(), 4, f.quad.TaWi(), F, f.pa); }, 1.},
      {"ligne", &f.arete,
       [&] { return f.el.SMR_charge_line_I(f.ddl_arete, 1, f.seg.TaPhi(), 2, f.seg.TaWi(), F, f.pa); }, -1.},
      {"pression", &f.face,
       [&] { return f.el.SMR_charge_pres_I(f.ddl_face, 1, f.quad.TaPhi(), 4, f.quad.TaWi(), 1.7, f.pa); }, -1.},
      // normal to the initial face: the carried direction keeps the force's magnitude
      {"surface suiveuse", &f.face,
       [&] {
         return f.el.SMR_charge_surf_Suiv_I(f.ddl_face, 1, f.quad.TaPhi(), 4, f.quad.TaWi(), Coordonnee(0., 0., 2.),
                                            f.pa);
       },
       -1.},
      {"hydrostatique", &f.face,
       [&]
       { return f.el.SMR_charge_hydro_I(f.ddl_face, 1, f.quad.TaPhi(), 4, f.quad.TaWi(), haut, 2., surface, f.pa); },
       -1.},
      {"volume", &f.hexa,
       [&]
       {
         f.el.SMR_charge_vol_I(f.ddl_hexa, f.ref.TaPhi(), 8, f.ref.TaWi(), F, f.pa);
         Element::ResRaid rr;
         rr.res = &f.el.Residu();
         rr.raid = &f.el.Raideur();
         return rr;
       },
       -1.},
  };
  for (const Cas& c : cas)
  {
    auto calcul = [&]
    {
      f.el.Zero();
      return c.calcul();
    };
    EXPECT_LT(Ecart_raideur(*c.noeuds, 3, calcul, c.signe), 1e-6) << c.nom;
  }
  // without the stiffness: the same residual, the matrix untouched
  f.el.Zero();
  const Vecteur R(*f.el.SMR_charge_pres_I(f.ddl_face, 1, f.quad.TaPhi(), 4, f.quad.TaWi(), 1.7, f.pa).res);
  Lire_controle_thermi(f.pa, "VARIATION_CHARGE_EXTERNE_SUR_RAIDEUR 0");
  ASSERT_FALSE(f.pa.Var_charge_externe());
  f.el.Zero();
  const Element::ResRaid rr = f.el.SMR_charge_pres_I(f.ddl_face, 1, f.quad.TaPhi(), 4, f.quad.TaWi(), 1.7, f.pa);
  for (int l = 1; l <= R.Taille(); ++l) EXPECT_EQ((*rr.res)(l), R(l));
  for (int i = 1; i <= rr.raid->Nb_ligne(); ++i)
    for (int j = 1; j <= rr.raid->Nb_colonne(); ++j) EXPECT_EQ((*rr.raid)(i, j), 0.);
}

// A force carried by the face keeps its components on the face's frame: normal to the
// initial face, it is normal to the current one with its magnitude, explicit or implicit.
TEST(ChargesThermi, SurfaceSuiveuse)
{
  Fixture3D f;
  const double q = 2.;
  f.el.Zero();
  Attendu(Resultante(
              *f.el.SMR_charge_surf_Suiv_I(f.ddl_face, 1, f.quad.TaPhi(), 4, f.quad.TaWi(), Coordonnee(0., 0., q), f.pa)
                   .res,
              3),
          Coordonnee(q * aire_tdt, 0., 0.), "implicite");
  f.el.Zero();
  Attendu(Resultante(*f.el.SM_charge_surf_Suiv_E(f.ddl_face, 1, f.quad.TaPhi(), 4, f.quad.TaWi(), Coordonnee(0., 0., q),
                                                 f.pa, false),
                     3),
          Coordonnee(0., 0., q * aire_t), "a t");
}

// Refusals: no volume or hydrostatic load in an axisymmetric problem (before the target is
// touched), a pressure needs a face of two vectors in space, a carried line force a plane.
TEST(ChargesThermi, Refus)
{
  Fixture3D f;
  const Coordonnee F(1., 0., 0.);
  KV_EXPECT_STOP(f.el.SM_charge_line_Suiv_E(f.ddl_arete, 1, f.seg.TaPhi(), 2, f.seg.TaWi(), F, f.pa, true),
                 "\n erreur, pour l'instant seul la dimension 2 est permise avec les forces suiveuses"
                 " ElemThermi::SM_charge_line_Suiv_E ( ... \n dim = 3");
  f.el.Zero();
  ParaGlob::Change_en_AxiSymetrie();
  KV_EXPECT_STOP(f.el.SMR_charge_vol_I(f.ddl_hexa, f.ref.TaPhi(), 8, f.ref.TaWi(), F, f.pa),
                 "\n erreur, les charges volumique ne sont utilisable avec les elements axisymetriques"
                 "\n utilisez à la place les charges surfaciques !!  ElemThermi::SMR_charge_vol_I ( ...");
  KV_EXPECT_STOP(f.el.SM_charge_hydro_E(f.ddl_face, 1, f.quad.TaPhi(), 4, f.quad.TaWi(), F, 1., F, f.pa, true),
                 "\n erreur, les charges hydro ne sont pas testees avec les elements axisymetriques"
                 " ElemThermi::SM_charge_hydro_E ( ...");
  Attendu(Resultante(f.el.Residu(), 3), Coordonnee(0., 0., 0.), "cible intacte");
  // in an axisymmetric problem the pressure takes edge 1, of one vector
  KV_EXPECT_STOP(f.el.SMR_charge_pres_I(f.ddl_arete, 1, f.seg.TaPhi(), 2, f.seg.TaWi(), 1., f.pa),
                 "\n erreur, il doit y avoir deux vecteurs pour la surface  de dimension 3"
                 " ElemThermi::SM_charge_pres (DdlElement & ...nbvec=  1 dim = 3");
}

// In a plane: a carried line force on an edge that has not turned is the line density; on
// a turned edge its stiffness is the opposite of the residual's derivative. A negligible
// carried surface force returns before its dimension check.
TEST(ChargesThermiPlan, LigneSuiveuse)
{
  ParaGlob para(2);
  GeomSeg seg{2, 2, PTI_GAUSS};
  const Tableau<Coordonnee> X0 = Points({Coordonnee(0., 0.), Coordonnee(2., 0.5)});
  mettest::Noeuds arete{X0, X0, X0};
  mettest::Noeuds elem{X0, X0, X0};
  DdlElement ddl{mettest::Disposition(2, 2)};
  Met_biellette met{2, ddl, mettest::ListeComplete(), 2};
  Met_biellette met_arete{2, ddl, mettest::ListeComplete(), 2};
  ThermiChargesEssai el{elem.tab, seg, SEGMENT, met, 1, ddl};
  el.Prepare_arete(1, arete.tab, met_arete, seg, 4, 4);
  ParaAlgoControle pa;
  const Coordonnee F(0.7, -1.1);
  el.Zero();
  const Vecteur suiv(*el.SMR_charge_line_Suiv_I(ddl, 1, seg.TaPhi(), 2, seg.TaWi(), F, pa).res);
  el.Zero();
  const Vecteur& dens = *el.SMR_charge_line_I(ddl, 1, seg.TaPhi(), 2, seg.TaWi(), F, pa).res;
  for (int l = 1; l <= 4; ++l) EXPECT_NEAR(suiv(l), dens(l), 1e-12) << l;
  arete.Bouge_tdt(2, 1, -1.);  // turned and shortened
  arete.Bouge_tdt(2, 2, 0.8);
  auto calcul = [&]
  {
    el.Zero();
    return el.SMR_charge_line_Suiv_I(ddl, 1, seg.TaPhi(), 2, seg.TaWi(), F, pa);
  };
  EXPECT_LT(Ecart_raideur(arete, 2, calcul, -1.), 1e-6);
  el.Zero();
  EXPECT_EQ(el.SMR_charge_surf_Suiv_I(ddl, 1, seg.TaPhi(), 2, seg.TaWi(), Coordonnee(0., 1e-17), pa).res, nullptr);
}
