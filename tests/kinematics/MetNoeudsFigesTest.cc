#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>

#include "MetOutilsTest.h"
#include "Resolin/Mat_pleine.h"
#include "frame/ParaGlob.h"
#include "geometry/BaseB.h"
#include "geometry/BaseH.h"
#include "kinematics/Met_abstraite.h"
#include "reference_elements/GeomHexaQuad.h"
#include "reference_elements/GeomHexalin.h"
#include "reference_elements/GeomQuadrangle.h"
#include "reference_elements/GeomTetraL.h"
#include "tensors/ordre2/TenseurBB.h"
#include "tensors/ordre2/TenseurHH.h"

using namespace mettest;

namespace metfiges {

std::uint64_t Motif(double x)
{
  std::uint64_t b;
  std::memcpy(&b, &x, sizeof b);
  return b;
}

// Components at t+dt (base, dual base, both metrics, Jacobian) and point whose bits differ
// between the metrics a and b.
int EcartsTdt(const Met_abstraite& a, const Met_abstraite& b)
{
  int e = Motif(a.Jacobien_tdt_val()) != Motif(b.Jacobien_tdt_val());
  for (int i = 1; i <= 3; i++)
  {
    e += Motif(a.M_tdt()(i)) != Motif(b.M_tdt()(i));
    for (int j = 1; j <= 3; j++)
    {
      e += Motif(a.GiB_tdt()(i)(j)) != Motif(b.GiB_tdt()(i)(j));
      e += Motif(a.GiH_tdt()(i)(j)) != Motif(b.GiH_tdt()(i)(j));
      e += Motif(a.GijBB_tdt()(i, j)) != Motif(b.GijBB_tdt()(i, j));
      e += Motif(a.GijHH_tdt()(i, j)) != Motif(b.GijHH_tdt()(i, j));
    }
  }
  return e;
}

// The explicit driver at t+dt and the point at t+dt of point p on the nodes of tab.
void Calcule(Met_abstraite& met, const Tableau<Noeud*>& tab, ElemGeomC0& el, int p)
{
  met.Cal_explicit_tdt(tab, false, el.Dphi(p), el.Nbne(), el.Phi(p), true);
  met.PointM_tdt(tab, el.Phi(p));
}

struct CasFiges
{
  const char* nom;
  bool tetra;
  int nbi;
};

std::unique_ptr<ElemGeomC0> Element(const CasFiges& c)
{
  if (c.tetra) return std::make_unique<GeomTetraL>(c.nbi);
  if (c.nbi == 27) return std::make_unique<GeomHexaQuad>(c.nbi);
  return std::make_unique<GeomHexalin>(c.nbi);
}

}  // namespace metfiges

using namespace metfiges;

// Through the gathered coordinates, the explicit and implicit drivers and the point give,
// at every point of the element, the bits of a metric that reads the nodes.
TEST(MetNoeudsFiges, GatheredCoordinatesGiveTheBitsOfTheNodes)
{
  ParaGlob para(3);
  const CasFiges table[] = {{"hexa8", false, 8}, {"hexa20", false, 27}, {"tetra4", true, 4}};
  for (const CasFiges& c : table)
  {
    SCOPED_TRACE(c.nom);
    std::unique_ptr<ElemGeomC0> el = Element(c);
    const int nbne = el->Nbne();
    Noeuds nd(Positions(*el, Identite), Positions(*el, Identite), Positions(*el, mettest::Distordu));
    Met_abstraite met(3, 3, Disposition(nbne, 3), ListeComplete(), nbne);
    Met_abstraite ref(3, 3, Disposition(nbne, 3), ListeComplete(), nbne);
    const Met_abstraite::Noeuds_tdt_figes figes(&met, nd.tab);
    ASSERT_TRUE(figes.Actif());
    int ecarts = 0;
    for (int p = 1; p <= el->Nbi(); p++)
    {
      Calcule(met, nd.tab, *el, p);
      Calcule(ref, nd.tab, *el, p);
      ecarts += EcartsTdt(met, ref);
      met.Cal_implicit(nd.tab, false, el->Dphi(p), nbne, el->Phi(p), false, false);
      ecarts += EcartsTdt(met, ref);
    }
    EXPECT_EQ(ecarts, 0);
  }
}

// While the gather lives, the coordinates read are the gathered ones (a node moved meanwhile
// is not seen); once it has ended, the nodes are read again: the moved node is seen.
TEST(MetNoeudsFiges, EndOfTheGatherLeavesNoStaleCoordinates)
{
  ParaGlob para(3);
  GeomHexalin el(8);
  Noeuds nd(Positions(el, Identite), Positions(el, Identite), Positions(el, mettest::Distordu));
  Met_abstraite met(3, 3, Disposition(8, 3), ListeComplete(), 8);
  Met_abstraite ref(3, 3, Disposition(8, 3), ListeComplete(), 8);
  Calcule(ref, nd.tab, el, 3);
  {
    const Met_abstraite::Noeuds_tdt_figes figes(&met, nd.tab);
    ASSERT_TRUE(figes.Actif());
    nd.Bouge_tdt(5, 2, 0.25);
    Calcule(met, nd.tab, el, 3);
    EXPECT_EQ(EcartsTdt(met, ref), 0);
  }
  Calcule(met, nd.tab, el, 3);
  Calcule(ref, nd.tab, el, 3);
  EXPECT_EQ(EcartsTdt(met, ref), 0);
  // the moved node is in the result: the base moved with it
  Met_abstraite avant(3, 3, Disposition(8, 3), ListeComplete(), 8);
  nd.Bouge_tdt(5, 2, -0.25);
  Calcule(avant, nd.tab, el, 3);
  EXPECT_NE(Motif(met.GiB_tdt()(1)(2)), Motif(avant.GiB_tdt()(1)(2)));
  EXPECT_NE(Motif(met.M_tdt()(2)), Motif(avant.M_tdt()(2)));
}

// Cases in which nothing is gathered, or the gather is not read: the nodes are then read
// at each computation (a node moved is seen at once).
TEST(MetNoeudsFiges, NodesReadAsUsualWhenNothingIsGatheredForTheTable)
{
  ParaGlob para(3);
  GeomHexalin el(8);
  Noeuds nd(Positions(el, Identite), Positions(el, Identite), Positions(el, mettest::Distordu));
  Met_abstraite met(3, 3, Disposition(8, 3), ListeComplete(), 8);
  Met_abstraite ref(3, 3, Disposition(8, 3), ListeComplete(), 8);

  // no metric
  EXPECT_FALSE(Met_abstraite::Noeuds_tdt_figes(nullptr, nd.tab).Actif());

  // a node without coordinates at t+dt
  Noeud sans_tdt(9, nd.tab(4)->Coord0(), 1);
  ASSERT_FALSE(sans_tdt.ExisteCoord2());
  Tableau<Noeud*> trou(nd.tab);
  trou(4) = &sans_tdt;
  EXPECT_FALSE(Met_abstraite::Noeuds_tdt_figes(&met, trou).Actif());

  // an empty table
  EXPECT_FALSE(Met_abstraite::Noeuds_tdt_figes(&met, Tableau<Noeud*>()).Actif());

  const Met_abstraite::Noeuds_tdt_figes figes(&met, nd.tab);
  ASSERT_TRUE(figes.Actif());
  {
    // a second gather of the same metric does nothing, and its end leaves the first one
    const Met_abstraite::Noeuds_tdt_figes deuxieme(&met, nd.tab);
    EXPECT_FALSE(deuxieme.Actif());
  }
  // another table of the same nodes: read from the nodes
  const Tableau<Noeud*> copie(nd.tab);
  nd.Bouge_tdt(2, 1, 0.1);
  Calcule(met, copie, el, 1);
  Calcule(ref, copie, el, 1);
  EXPECT_EQ(EcartsTdt(met, ref), 0);
  // the gathered table: the first gather still serves, without the move
  Calcule(met, nd.tab, el, 1);
  EXPECT_NE(Motif(met.GiB_tdt()(1)(1)), Motif(ref.GiB_tdt()(1)(1)));
  nd.Bouge_tdt(2, 1, -0.1);
  Calcule(ref, nd.tab, el, 1);
  EXPECT_EQ(EcartsTdt(met, ref), 0);
}

// A copy of a metric whose gather runs does not take the gather: it reads the nodes.
TEST(MetNoeudsFiges, CopyOfTheMetricReadsTheNodes)
{
  ParaGlob para(3);
  GeomHexalin el(8);
  Noeuds nd(Positions(el, Identite), Positions(el, Identite), Positions(el, mettest::Distordu));
  Met_abstraite met(3, 3, Disposition(8, 3), ListeComplete(), 8);
  const Met_abstraite::Noeuds_tdt_figes figes(&met, nd.tab);
  ASSERT_TRUE(figes.Actif());
  Met_abstraite copie(met);
  nd.Bouge_tdt(7, 3, 0.2);
  Met_abstraite ref(3, 3, Disposition(8, 3), ListeComplete(), 8);
  Calcule(copie, nd.tab, el, 2);
  Calcule(ref, nd.tab, el, 2);
  EXPECT_EQ(EcartsTdt(copie, ref), 0);
  // a gather of the copy is its own
  const Met_abstraite::Noeuds_tdt_figes figes_copie(&copie, nd.tab);
  EXPECT_TRUE(figes_copie.Actif());
}

// The base at t alone gives the bits of the explicit driver's base at t, at every point;
// a metric that is not a plain 3D one gives none.
TEST(MetNoeudsFiges, BaseAtTAloneGivesTheBitsOfTheDriver)
{
  ParaGlob para(3);
  const CasFiges table[] = {{"hexa8", false, 8}, {"hexa20", false, 27}, {"tetra4", true, 4}};
  for (const CasFiges& c : table)
  {
    SCOPED_TRACE(c.nom);
    std::unique_ptr<ElemGeomC0> el = Element(c);
    const int nbne = el->Nbne();
    Noeuds nd(Positions(*el, Identite), Positions(*el, mettest::Distordu), Positions(*el, Identite));
    Met_abstraite met(3, 3, Disposition(nbne, 3), ListeComplete(), nbne);
    Met_abstraite ref(3, 3, Disposition(nbne, 3), ListeComplete(), nbne);
    int ecarts = 0;
    for (int p = 1; p <= el->Nbi(); p++)
    {
      const BaseB* g = met.Base_t_3D(nd.tab, el->Dphi(p), nbne);
      ASSERT_NE(g, nullptr);
      ref.Cal_explicit_t(nd.tab, false, el->Dphi(p), nbne, el->Phi(p), true);
      for (int i = 1; i <= 3; i++)
        for (int j = 1; j <= 3; j++) ecarts += Motif((*g)(i)(j)) != Motif(ref.GiB_t()(i)(j));
    }
    EXPECT_EQ(ecarts, 0);
  }
  GeomHexalin el(8);
  Noeuds nd(Positions(el, Identite), Positions(el, mettest::Distordu), Positions(el, Identite));
  // a node without coordinates at t
  Noeud sans_t(9, nd.tab(4)->Coord0(), 1);
  ASSERT_FALSE(sans_t.ExisteCoord1());
  Tableau<Noeud*> trou(nd.tab);
  trou(4) = &sans_t;
  Met_abstraite met(3, 3, Disposition(8, 3), ListeComplete(), 8);
  EXPECT_EQ(met.Base_t_3D(trou, el.Dphi(1), 8), nullptr);
  // two vectors in 3D
  Met_abstraite plan(3, 2, Disposition(8, 3), ListeComplete(), 8);
  EXPECT_EQ(plan.Base_t_3D(nd.tab, el.Dphi(1), 8), nullptr);
}

// The metric at t+dt with the variations of its base and Jacobian alone gives, on a surface
// in space, the bits of the Jacobian and of its variations of the implicit driver; a metric
// of three vectors in 3D gets none.
TEST(MetNoeudsFiges, JacobianAtTdtAloneGivesTheBitsOfTheDriver)
{
  ParaGlob para(3);
  GeomQuadrangle quad(4, 4, 0);
  struct Cas
  {
    const char* nom;
    ElemGeomC0* el;
    int nbvec;
  } table[] = {{"quadrangle", &quad, 2}};
  const double pos[4][3] = {{0., 0., 0.1}, {2.1, 0.2, 0.}, {1.9, 1.7, 0.3}, {-0.1, 1.2, 0.}};
  for (const Cas& c : table)
  {
    SCOPED_TRACE(c.nom);
    const int nbne = c.el->Nbne();
    Tableau<Coordonnee> X0(nbne, Coordonnee(3)), Xtdt(nbne, Coordonnee(3));
    for (int r = 1; r <= nbne; r++)
      for (int i = 1; i <= 3; i++)
      {
        X0(r)(i) = pos[r - 1][i - 1];
        Xtdt(r)(i) = 1.1 * pos[r - 1][i - 1] + 0.03 * r * i;
      }
    Noeuds nd(X0, X0, Xtdt);
    Met_abstraite met(3, c.nbvec, Disposition(nbne, 3), ListeComplete(), nbne);
    Met_abstraite ref(3, c.nbvec, Disposition(nbne, 3), ListeComplete(), nbne);
    int ecarts = 0;
    for (int p = 1; p <= c.el->Nbi(); p++)
    {
      const Met_abstraite::Impli* ex = met.Cal_jacobien_tdt(nd.tab, c.el->Dphi(p), nbne, c.el->Phi(p));
      ASSERT_NE(ex, nullptr);
      ref.Cal_implicit(nd.tab, false, c.el->Dphi(p), nbne, c.el->Phi(p), true, true);
      ecarts += Motif(*ex->jacobien_tdt) != Motif(ref.Jacobien_tdt_val());
      ASSERT_EQ(ex->d_jacobien_tdt->Taille(), 3 * nbne);
      for (int e = 1; e <= 3 * nbne; e++) ecarts += Motif((*ex->d_jacobien_tdt)(e)) != Motif(ref.D_jacobien_tdt()(e));
    }
    EXPECT_EQ(ecarts, 0);
  }
  GeomHexalin hexa(8);
  Noeuds nd(Positions(hexa, Identite), Positions(hexa, Identite), Positions(hexa, mettest::Distordu));
  Met_abstraite volume(3, 3, Disposition(8, 3), ListeComplete(), 8);
  EXPECT_EQ(volume.Cal_jacobien_tdt(nd.tab, hexa.Dphi(1), 8, hexa.Phi(1)), nullptr);
}
