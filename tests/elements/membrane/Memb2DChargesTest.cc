// Loads of the plane and membrane elements in a 3D workspace (membranes), each against its
// exact resultant on a flat patch: pressure p on the face gives -p A along the normal,
// a force per unit area f gives f A, a force per unit length q on an edge q L, a force per
// unit volume f A h (h the thickness); the face loads act on face 1 whatever number is
// given, an edge or face the element does not have stops the run.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "Memb2DFormesEssai.h"
#include "Memb2DSuiteEssai.h"
#include "Resolin/Mat_pleine.h"
#include "assembly/Assemblage.h"
#include "boundary/ElFrontiere.h"
#include "elements/membrane/QuadranglesMemb.h"
#include "elements/membrane/TrianglesMemb.h"
#include "geometry/Vecteur.h"

namespace {

using namespace memb2dsuite;

// A quadrangle of area 3 in the plane z = 0 (Tri3 is the shared triangle of area 1).
const std::vector<Coordonnee> Quad4_aire3 = {Coordonnee(0., 0., 0.), Coordonnee(2., 0., 0.),
                                             Coordonnee(2., 1.5, 0.), Coordonnee(0., 1.5, 0.)};

class Charges2D : public ::testing::Test
{
 protected:
  void SetUp() override { Espace3D(); }
};

void Resultante(const Vecteur& v, int nn, double fx, double fy, double fz, const char* quoi)
{
  EXPECT_NEAR(Somme(v, 1, 3, nn), fx, 1e-12) << quoi;
  EXPECT_NEAR(Somme(v, 2, 3, nn), fy, 1e-12) << quoi;
  EXPECT_NEAR(Somme(v, 3, 3, nn), fz, 1e-12) << quoi;
}

TEST_F(Charges2D, PressionSurLaFace)
{
  const double p = 3.;
  Element2D t = Element2D::Nouveau<TriaMembL1>(Tri3, 0.1);
  // normal g1 x g2 along +z: the pressure pushes along -z over the area 1
  const Vecteur v = t.el->SM_charge_pression_E_tdt(p, nullptr, 1, t.pa);
  Resultante(v, 3, 0., 0., -p * 1., "triangle t+dt");
  const Vecteur vt = t.el->SM_charge_pression_E_t(p, nullptr, 7, t.pa);
  Resultante(vt, 3, 0., 0., -p * 1., "triangle t, face 7");
  const Element::ResRaid rr = t.el->SMR_charge_pression_I(p, nullptr, 1, t.pa);
  Resultante(*rr.res, 3, 0., 0., -p * 1., "triangle implicite");
  Element2D q = Element2D::Nouveau<Quad>(Quad4_aire3, 0.1);
  Resultante(q.el->SM_charge_pression_E_tdt(p, nullptr, 1, q.pa), 4, 0., 0., -p * 3., "quadrangle");
  Element2D q6 = Element2D::Nouveau<TriaMembQ3>(Tri6, 0.1);
  Resultante(*q6.el->SMR_charge_pression_I(p, nullptr, 1, q6.pa).res, 6, 0., 0., -p * 1., "triangle quadratique");
}

// The ten-node triangle as a membrane: a face load is assembled, as the load manager does,
// on the face frontier's nodes and layout; each of the ten nodes gets its exact share of the
// resultant (a vertex 1/30, an edge node 3/40, the centre 9/20).
TEST_F(Charges2D, FaceDuTriangleCubiqueSurSesDixNoeuds)
{
  const std::vector<Coordonnee> Tri10 = {
      Coordonnee(0., 0., 0.),           Coordonnee(2., 0., 0.),           Coordonnee(0., 1., 0.),
      Coordonnee(2. / 3., 0., 0.),      Coordonnee(4. / 3., 0., 0.),      Coordonnee(4. / 3., 1. / 3., 0.),
      Coordonnee(2. / 3., 2. / 3., 0.), Coordonnee(0., 2. / 3., 0.),      Coordonnee(0., 1. / 3., 0.),
      Coordonnee(2. / 3., 1. / 3., 0.)};
  const double p = 3.;
  const Coordonnee f(1., -2., 0.5);
  struct Cas
  {
    const char* nom;
    Coordonnee total;  // resultant over the area 1
    std::function<Vecteur(ElemMemb2D&, const ParaAlgoControle&)> charge;
  };
  const std::vector<Cas> cas = {
      {"pression explicite", Coordonnee(0., 0., -p),
       [&](ElemMemb2D& e, const ParaAlgoControle& pa) { return e.SM_charge_pression_E_tdt(p, nullptr, 1, pa); }},
      {"pression implicite", Coordonnee(0., 0., -p),
       [&](ElemMemb2D& e, const ParaAlgoControle& pa) { return *e.SMR_charge_pression_I(p, nullptr, 1, pa).res; }},
      {"force surfacique explicite", f,
       [&](ElemMemb2D& e, const ParaAlgoControle& pa) { return e.SM_charge_surfacique_E_tdt(f, nullptr, 1, pa); }},
      {"force surfacique implicite", f,
       [&](ElemMemb2D& e, const ParaAlgoControle& pa) { return *e.SMR_charge_surfacique_I(f, nullptr, 1, pa).res; }},
  };
  for (const Cas& c : cas)
    for (const bool cm4pti : {false, true}) {
      SCOPED_TRACE(std::string(c.nom) + (cm4pti ? " TriaCub_cm4pti" : " TriaCub"));
      Element2D t = cm4pti ? Element2D::Nouveau<TriaCub_cm4pti>(Tri10, 0.1) : Element2D::Nouveau<TriaCub>(Tri10, 0.1);
      // unknowns X1..X3 of node k at global positions 3(k-1)+1..3k
      for (int k = 0; k < 10; k++) {
        t.noeuds[k]->InitNouveauCasAssemb(1);
        t.noeuds[k]->Enreg_ordre_variable_ddl_actives(1);
        t.noeuds[k]->ChangePosiAssemb(3 * k, 1);
      }
      const Vecteur res = c.charge(*t.el, t.pa);
      const ElFrontiere* fr = t.el->Frontiere_surfacique(1, false);
      ASSERT_NE(fr, nullptr);
      Vecteur global(30, 0.);
      Assemblage assemb{Nb_assemb(1)};
      assemb.AssemSM(global, res, fr->DdlElem_const(), fr->TabNoeud_const());
      for (int k = 1; k <= 10; k++) {
        const double part = k <= 3 ? 1. / 30. : (k <= 9 ? 3. / 40. : 9. / 20.);
        for (int i = 1; i <= 3; i++) EXPECT_NEAR(global(3 * (k - 1) + i), part * c.total(i), 1e-12) << k << " " << i;
      }
    }
}

TEST_F(Charges2D, ForceSurfacique)
{
  const Coordonnee f(1., -2., 0.5);
  Element2D q = Element2D::Nouveau<Quad>(Quad4_aire3, 0.1);
  Resultante(q.el->SM_charge_surfacique_E_tdt(f, nullptr, 1, q.pa), 4, 3., -6., 1.5, "explicite");
  // the explicit forms are the non-virtual member at each time level
  const Vecteur a = q.el->SM_charge_surfacique_E_t(f, nullptr, 1, q.pa);
  const Vecteur b = q.el->SM_charge_surfacique_E(f, nullptr, 1, false, q.pa);
  ASSERT_EQ(a.Taille(), b.Taille());
  for (int i = 1; i <= a.Taille(); i++) EXPECT_EQ(a(i), b(i));
  Resultante(*q.el->SMR_charge_surfacique_I(f, nullptr, 1, q.pa).res, 4, 3., -6., 1.5, "implicite");
  // after the nodes moved, the explicit form at t keeps the area at t, the one at t+dt not
  q.Place(1, Coordonnee(4., 0., 0.));
  q.Place(2, Coordonnee(4., 1.5, 0.));
  Resultante(q.el->SM_charge_surfacique_E_t(f, nullptr, 1, q.pa), 4, 3., -6., 1.5, "a t");
  Resultante(q.el->SM_charge_surfacique_E_tdt(f, nullptr, 1, q.pa), 4, 6., -12., 3., "a t+dt");
}

TEST_F(Charges2D, ForceLineiqueSurLArete)
{
  const Coordonnee f(0., 2., 1.);
  Element2D t = Element2D::Nouveau<TriaMembL1>(Tri3, 0.1);
  // edge 1: nodes 1 and 2, length 2; edge 3: nodes 3 and 1, length 1
  const Vecteur v1 = t.el->SM_charge_lineique_E_tdt(f, nullptr, 1, t.pa);
  Resultante(v1, 2, 0., 4., 2., "arete 1");
  const Vecteur v3 = t.el->SM_charge_lineique_E_tdt(f, nullptr, 3, t.pa);
  // the edge storage is zeroed by each load: only edge 3's share
  Resultante(v3, 2, 0., 2., 1., "arete 3");
  Resultante(*t.el->SMR_charge_lineique_I(f, nullptr, 3, t.pa).res, 2, 0., 2., 1., "arete 3 implicite");
  KV_EXPECT_STOP(t.el->SM_charge_lineique_E_tdt(f, nullptr, 4, t.pa), "n'a pas d'arete numero 4");
  KV_EXPECT_STOP(t.el->SMR_charge_lineique_I(f, nullptr, 0, t.pa), "n'a pas d'arete numero 0");
  Element2D q = Element2D::Nouveau<Quad>(Quad4_aire3, 0.1);
  // edge 2 of the quadrangle: nodes 2 and 3, length 1.5
  Resultante(q.el->SM_charge_lineique_E_t(f, nullptr, 2, q.pa), 2, 0., 3., 1.5, "quadrangle arete 2");
  KV_EXPECT_STOP(q.el->SM_charge_lineique_E_t(f, nullptr, 5, q.pa), "n'a pas d'arete numero 5");
}

TEST_F(Charges2D, ForceVolumiqueFoisLEpaisseur)
{
  const Coordonnee f(0., 0., -10.);
  const double h = 0.25;
  Element2D q = Element2D::Nouveau<Quad>(Quad4_aire3, h);
  const Vecteur v = q.el->SM_charge_volumique_E_tdt(f, nullptr, q.pa, true);
  Resultante(v, 4, 0., 0., -10. * 3. * h, "explicite");
  const Vecteur vt = q.el->SM_charge_volumique_E_t(f, nullptr, q.pa, true);
  Resultante(vt, 4, 0., 0., -10. * 3. * h, "explicite a t");
  const Element::ResRaid rr = q.el->SMR_charge_volumique_I(f, nullptr, q.pa, true);
  Resultante(*rr.res, 4, 0., 0., -10. * 3. * h, "implicite");
  // without the thickness step: the surface integral
  Element2D t = Element2D::Nouveau<TriaMembL1>(Tri3, 2.);
  Resultante(t.el->SM_charge_volumique_E_tdt(f, nullptr, t.pa, true), 3, 0., 0., -10. * 1. * 2., "triangle");
}

TEST_F(Charges2D, PressionUnidirectionnelleEtHydrostatique)
{
  Element2D t = Element2D::Nouveau<TriaMembL1>(Tri3, 0.1);
  const Coordonnee pu(0., 0., 4.);
  Resultante(t.el->SM_charge_presUniDir_E_tdt(pu, nullptr, 1, t.pa), 3, 0., 0., 4., "unidirectionnelle");
  // oblique, on faces whose natural base is not orthonormal: the given force times the area
  const Coordonnee po(0.6, -0.3, -1.2);
  Resultante(t.el->SM_charge_presUniDir_E_t(po, nullptr, 1, t.pa), 3, 0.6, -0.3, -1.2, "oblique");
  Resultante(*t.el->SMR_charge_presUniDir_I(po, nullptr, 1, t.pa).res, 3, 0.6, -0.3, -1.2, "oblique implicite");
  Element2D q = Element2D::Nouveau<Quad>(Quad4_aire3, 0.1);
  Resultante(q.el->SM_charge_presUniDir_E_t(po, nullptr, 1, q.pa), 4, 1.8, -0.9, -3.6, "quadrangle oblique");
  // liquid of weight 10 whose free surface z = 1 lies above the face z = 0, its normal +z
  // out of the liquid: depth 1, pressure 10 on the area 1
  const Coordonnee N(0., 0., 1.), A(0., 0., 1.);
  const Vecteur v = t.el->SM_charge_hydrostatique_E_tdt(N, 10., 3, A, t.pa, false);
  Resultante(v, 3, 0., 0., -10., "hydrostatique");
  Resultante(*t.el->SMR_charge_hydrostatique_I(N, 10., 1, A, t.pa, false).res, 3, 0., 0., -10., "implicite");
}

TEST_F(Charges2D, HydrodynamiqueSurUneFaceAbsente)
{
  Element2D t = Element2D::Nouveau<TriaMembL1>(Tri3, 0.1);
  KV_EXPECT_STOP(t.el->SM_charge_hydrodynamique_E_tdt(nullptr, 1., nullptr, 2, 1., nullptr, t.pa),
                 "n'a pas de face numero 2");
  // at rest, the load is nothing, on face 1
  const Vecteur v = t.el->SM_charge_hydrodynamique_E_tdt(nullptr, 1., nullptr, 1, 1., nullptr, t.pa);
  for (int i = 1; i <= v.Taille(); i++) EXPECT_EQ(v(i), 0.);
}

}  // namespace
