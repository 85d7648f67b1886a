// Every surface kind on a flat face lying on its reference element in the plane z = 0:
// projection, normal, side, edges, copies and restart record.

#include <memory>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "KvTestSupport.h"
#include "NoeudsEssai.h"
#include "boundary/Droite.h"
#include "boundary/FrontPointF.h"
#include "boundary/FrontSurface.h"
#include "boundary/Plan.h"
#include "frame/ParaGlob.h"
#include "geometry/Vecteur.h"
#include "reference_elements/ElemGeomC0.h"

namespace {

// A kind (by its constants) and the kind of its edges.
template <class G, class A>
struct Genre
{
  using Face = FrontSurface<G>;
  using Arete = A;
  static constexpr int N = G::N;
};

template <class T>
class SurfaceEssai : public ::testing::Test
{
 protected:
  using Face = typename T::Face;
  SurfaceEssai() : para(3)
  {
    // Node positions of the reference element, at z = 0, read from a throw-away face.
    const int n = T::N;
    Tableau<Noeud*> tab(n);
    for (int r = 1; r <= n; r++)
      tab(r) = noeuds.Ajoute(Coordonnee(0., 0., 0.));
    const Face gabarit(tab, DdlPosition(n));
    const Tableau<Coordonnee>& ref = gabarit.ElementGeometrique().PtelemRef();
    for (int r = 1; r <= n; r++)
      tab(r) = noeuds.Ajoute(Coordonnee(ref(r)(1), ref(r)(2), 0.));
    face = std::make_unique<Face>(tab, DdlPosition(n));
  }
  bool Triangle() const { return face->ElementGeometrique().TypeGeometrie() == TRIANGLE; }
  ParaGlob para;
  NoeudsEssai noeuds;
  std::unique_ptr<Face> face;
};

using GenresSurface = ::testing::Types<Genre<GenreTriaLine, FrontSegLine>, Genre<GenreTriaQuad, FrontSegQuad>,
                                       Genre<GenreTriaCub, FrontSegCub>,
                                       Genre<GenreQuadLine, FrontSegLine>, Genre<GenreQuadQuad, FrontSegQuad>,
                                       Genre<GenreQuadQC, FrontSegQuad>, Genre<GenreQuadCC, FrontSegCub>>;
TYPED_TEST_SUITE(SurfaceEssai, GenresSurface);

TYPED_TEST(SurfaceEssai, ProjectionNormaleEtPhi)
{
  auto& f = *this->face;
  // Inside: the foot of the perpendicular, its local coordinates and shape values.
  const Coordonnee M(0.25, 0.125, 1.5);
  Coordonnee P;
  ASSERT_TRUE(f.Projection_normale(M, P));
  EXPECT_NEAR((P - Coordonnee(0.25, 0.125, 0.)).Norme(), 0., 1e-12) << P;
  EXPECT_NEAR((f.Theta() - Coordonnee(0.25, 0.125)).Norme(), 0., 1e-12);
  const Vecteur& phi = f.Phi();
  ASSERT_EQ(phi.Taille(), TypeParam::N);
  double somme = 0., x = 0.;
  for (int r = 1; r <= TypeParam::N; r++)
  {
    somme += phi(r);
    x += phi(r) * f.TabNoeud_const()(r)->Coord0()(1);
  }
  EXPECT_NEAR(somme, 1., 1e-12);
  EXPECT_NEAR(x, 0.25, 1e-12);
  // Outside: refused, P untouched.
  Coordonnee Q(9., 9., 9.);
  EXPECT_FALSE(f.Projection_normale(Coordonnee(3., 0.25, -1.), Q));
  EXPECT_EQ(Q, Coordonnee(9., 9., 9.));
  EXPECT_FALSE(f.InSurf(0.1));
}

TYPED_TEST(SurfaceEssai, PlanTangentNormaleEtCote)
{
  auto& f = *this->face;
  Droite dr(3);
  Plan pl(3);
  int indic = 0;
  f.TangentRef(dr, pl, indic);
  EXPECT_EQ(indic, 2);
  EXPECT_EQ(pl.PointPlan(), f.Ref());
  EXPECT_NEAR((pl.Vecplan() - Coordonnee(0., 0., 1.)).Norme(), 0., 1e-14);
  struct Cas
  {
    double z;
    double dist;
    bool dehors;
  };
  const Cas cas[] = {{1., -1., true}, {-1., 1., false}};
  for (const Cas& c : cas)
  {
    double d = 0.;
    EXPECT_EQ(f.BonCote_tdt(Coordonnee(0.1, 0.1, c.z), d), c.dehors) << c.z;
    EXPECT_DOUBLE_EQ(d, c.dist);
    EXPECT_EQ(f.BonCote_t(Coordonnee(0.1, 0.1, c.z), d), c.dehors) << c.z;
  }
  for (int r = 1; r <= TypeParam::N; r++)
  {
    Coordonnee N;
    ASSERT_EQ(f.CalculNormale_noeud(TEMPS_tdt, *f.TabNoeud_const()(r), N), 1);
    EXPECT_NEAR((N - Coordonnee(0., 0., 1.)).Norme(), 0., 1e-12) << "node " << r;
  }
  // The unit normal of a flat face does not vary with the in-plane positions.
  Tableau<Coordonnee>* dN = f.DernierTangent(dr, pl, indic, true);
  ASSERT_NE(dN, nullptr);
  EXPECT_EQ(dN->Taille(), 3 * TypeParam::N);
  EXPECT_EQ(f.DernierTangent(dr, pl, indic, false), nullptr);
}

TYPED_TEST(SurfaceEssai, DomaineAvecTolerance)
{
  auto& f = *this->face;
  const double e = 0.01;
  struct Cas
  {
    double t1, t2;
    bool dedans;
  };
  const bool tri = this->Triangle();
  // The triangle's three sides bound it, each widened by the tolerance: (0.8, 0.8) is past
  // the third one, x + y = 1.
  const Cas cas_tri[] = {{0.8, 0.8, false},         {-e, 1. + e, true},           {-0.011, 0.5, false},
                         {0.5, 1.021, false},       {0.5, 0.5 + 0.9 * e, true},   {0.5, 0.5 + 1.1 * e, false},
                         {1. + 0.5 * e, 0., true}};
  const Cas cas_quad[] = {{1. + e, -1. - e, true}, {1. + 2. * e, 0., false}, {0., -1.03, false}};
  const Cas* cas = tri ? cas_tri : cas_quad;
  const int nb = tri ? 7 : 3;
  for (int k = 0; k < nb; k++)
  {
    // The local coordinates are set through the restart record.
    std::ostringstream rec;
    rec << " tag pl_tg " << f.PL() << " theta " << Coordonnee(cas[k].t1, cas[k].t2);
    std::istringstream ent(rec.str());
    f.Lecture_base_info_ElFrontiere_pour_projection(ent);
    EXPECT_EQ(f.InSurf(e), cas[k].dedans) << cas[k].t1 << " " << cas[k].t2;
  }
}

TYPED_TEST(SurfaceEssai, PasQuiSortDeLElement)
{
  auto& f = *this->face;
  // Targets in the plane of the face, from (0,0): inside, beyond a side, beyond a corner.
  // A step that takes theta out of the element is taken once: the base point goes back to
  // the border and the point found is the tangent plane's point at theta, here the target
  // itself; the following calls with the same target leave theta and the point where they
  // are, so a node beyond the border does not flip side from one iteration to the next.
  struct Cas
  {
    double t1, t2;
    bool dedans;
  };
  const Cas cas_tri[] = {{0.25, 0.5, true}, {-0.5, 0.25, false}, {1.3, 0.2, false}, {-0.2, -0.1, false}};
  const Cas cas_quad[] = {{0.5, -0.25, true}, {1.5, 0., false}, {1.2, -1.3, false}, {-0.4, 1.1, false}};
  const Cas* cas = this->Triangle() ? cas_tri : cas_quad;
  for (int k = 0; k < 4; k++)
  {
    const Coordonnee M(cas[k].t1, cas[k].t2, 0.);
    Droite dr(3);
    Plan pl(3);
    int indic = 0;
    Coordonnee P;
    f.TangentRef(dr, pl, indic);
    for (int iter = 1; iter <= 3; iter++)
    {
      f.Tangent(M, P, dr, pl, indic);
      EXPECT_NEAR((f.Theta() - Coordonnee(cas[k].t1, cas[k].t2)).Norme(), 0., 1e-12)
          << "case " << k << " call " << iter << " theta " << f.Theta();
      EXPECT_NEAR((P - M).Norme(), 0., 1e-12) << "case " << k << " call " << iter << " P " << P;
      EXPECT_EQ(f.InSurf(0.), cas[k].dedans) << "case " << k;
    }
  }
}

// A projected point beyond the border: the bases are evaluated at the point brought back
// into the face; the record carries that point, read back as written, and a record without
// it (an older file) still reads.
TYPED_TEST(SurfaceEssai, RepriseDuPointDesBases)
{
  auto& f = *this->face;
  const Coordonnee dehors = this->Triangle() ? Coordonnee(1.5, 0.25) : Coordonnee(1.5, 0.);
  std::ostringstream ancien;
  ancien << " tag pl_tg " << f.PL() << " theta " << dehors;
  std::istringstream ent_ancien(ancien.str() + " am= 0");
  f.Lecture_base_info_ElFrontiere_pour_projection(ent_ancien);
  std::string suite;
  ent_ancien >> suite;
  EXPECT_EQ(suite, "am=");  // the next word of the record is left for its reader
  EXPECT_EQ(f.Theta(), dehors);
  Droite dr(3);
  Plan pl(3);
  int indic = 0;
  f.DernierTangent(dr, pl, indic, false);
  std::ostringstream sort;
  f.Ecriture_base_info_ElFrontiere_pour_projection(sort);
  const std::string texte = sort.str();
  const std::size_t k = texte.find(" theta_base ");
  ASSERT_NE(k, std::string::npos) << texte;
  Coordonnee base(2);
  std::istringstream lu_base(texte.substr(k + 12));
  lu_base >> base;
  ASSERT_EQ(base.Dimension(), 2);
  EXPECT_NE(base, dehors);
  EXPECT_LE(base(1), 1. + 1e-12);
  std::unique_ptr<ElFrontiere> autre(f.NevezElemFront(f.TabNoeud_const(), f.DdlElem_const()));
  auto& a = static_cast<typename TypeParam::Face&>(*autre);
  std::istringstream ent(texte);
  a.Lecture_base_info_ElFrontiere_pour_projection(ent);
  std::ostringstream relu;
  a.Ecriture_base_info_ElFrontiere_pour_projection(relu);
  EXPECT_EQ(relu.str(), texte);
}

TYPED_TEST(SurfaceEssai, AretesConstruitesUneFois)
{
  auto& f = *this->face;
  Tableau<ElFrontiere*>& aretes = f.Frontiere();
  const Tableau<Tableau<int> >& nons = f.ElementGeometrique().NonS();
  ASSERT_EQ(aretes.Taille(), this->Triangle() ? 3 : 4);
  for (int a = 1; a <= aretes.Taille(); a++)
  {
    ASSERT_NE(dynamic_cast<typename TypeParam::Arete*>(aretes(a)), nullptr) << aretes(a)->TypeFrontiere();
    for (int j = 1; j <= nons(a).Taille(); j++)
      EXPECT_EQ(aretes(a)->TabNoeud_const()(j), f.TabNoeud_const()(nons(a)(j)));
    EXPECT_EQ(aretes(a)->DdlElem_const().NbDdl(), 3 * nons(a).Taille());
  }
  ElFrontiere* premiere = aretes(1);
  EXPECT_EQ(f.Frontiere()(1), premiere);
  // Edges 1 to 3 of the element: vertex 1 to vertex 2 first.
  EXPECT_EQ(premiere->TabNoeud_const()(1), f.TabNoeud_const()(1));
  EXPECT_EQ(premiere->TabNoeud_const()(nons(1).Taille()), f.TabNoeud_const()(2));
}

TYPED_TEST(SurfaceEssai, CopiesEtReprise)
{
  auto& f = *this->face;
  Coordonnee P;
  ASSERT_TRUE(f.Projection_normale(Coordonnee(0.25, 0.125, -2.), P));
  Droite dr(3);
  Plan pl(3);
  int indic = 0;
  f.DernierTangent(dr, pl, indic, true);
  std::unique_ptr<ElFrontiere> copie(f.NevezElemFront());
  auto& c = static_cast<typename TypeParam::Face&>(*copie);
  EXPECT_TRUE(c == f);
  EXPECT_EQ(c.Theta(), f.Theta());
  // Record written, read into a fresh face on the same nodes.
  std::ostringstream sort;
  f.Ecriture_base_info_ElFrontiere_pour_projection(sort);
  std::unique_ptr<ElFrontiere> autre(f.NevezElemFront(f.TabNoeud_const(), f.DdlElem_const()));
  auto& a = static_cast<typename TypeParam::Face&>(*autre);
  EXPECT_NE(a.Theta(), f.Theta());
  std::istringstream ent(sort.str());
  a.Lecture_base_info_ElFrontiere_pour_projection(ent);
  EXPECT_EQ(a.Theta(), f.Theta());
  EXPECT_EQ(a.PL().PointPlan(), f.PL().PointPlan());
  EXPECT_EQ(a.PL().Vecplan(), f.PL().Vecplan());
  std::ostringstream relu;
  a.Ecriture_base_info_ElFrontiere_pour_projection(relu);
  EXPECT_EQ(relu.str(), sort.str());
  // Assignment within the kind, refused from another kind.
  a = static_cast<const ElFrontiere&>(f);
  EXPECT_EQ(a.Theta(), f.Theta());
  Tableau<Noeud*> un(1, f.TabNoeud_const()(1));
  const FrontPointF point(un, DdlElement(1));
  KV_EXPECT_STOP(a = static_cast<const ElFrontiere&>(point),
                 std::string("\n erreur d'affectation, le deux membres non pas le meme type \n ") + f.TypeFrontiere() +
                     "& ElFrontiere::operator = (ElFrontiere& a) \n");
}

TYPED_TEST(SurfaceEssai, ProjectionGardeeRendue)
{
  auto& f = *this->face;
  Coordonnee P;
  // nothing kept yet: the state stays
  ASSERT_TRUE(f.Projection_normale(Coordonnee(0.1, 0.2, 1.), P));
  const Coordonnee theta_avant = f.Theta();
  f.Reprend_projection();
  EXPECT_EQ(f.Theta(), theta_avant);
  // kept, then another projection given up: the tangent, shares and point of the kept one
  ASSERT_TRUE(f.Projection_normale(Coordonnee(0.25, 0.125, -2.), P));
  const Coordonnee theta_garde = f.Theta();
  Droite dr(3);
  Plan pl(3);
  int indic = 0;
  f.DernierTangent(dr, pl, indic, false);
  const Coordonnee point_garde = pl.PointPlan();
  const Vecteur phi_garde = f.Phi();
  f.Garde_projection();
  std::unique_ptr<ElFrontiere> copie(f.NevezElemFront());
  ASSERT_TRUE(f.Projection_normale(Coordonnee(0.1, 0.2, 1.), P));
  ASSERT_NE(f.Theta(), theta_garde);
  f.Reprend_projection();
  EXPECT_EQ(f.Theta(), theta_garde);
  EXPECT_EQ(f.PL().PointPlan(), point_garde);
  EXPECT_EQ(f.Phi(), phi_garde);
  f.DernierTangent(dr, pl, indic, false);
  EXPECT_EQ(pl.PointPlan(), point_garde);
  // a copy carries what was kept
  auto& c = static_cast<typename TypeParam::Face&>(*copie);
  ASSERT_TRUE(c.Projection_normale(Coordonnee(0.1, 0.2, 1.), P));
  c.Reprend_projection();
  EXPECT_EQ(c.Theta(), theta_garde);
}

}  // namespace
