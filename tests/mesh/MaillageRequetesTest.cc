// Geometric queries on a mesh: nearest node, element containing a point, nearest
// centroid, largest displacement of the increment, smallest node spacing, bounding box.

#include <cmath>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ElementFactice.h"
#include "KvTestSupport.h"
#include "MaillageLu.h"
#include "control/ParaAlgoControle.h"
#include "enums/Ddl_enum_etendu.h"
#include "frame/ParaGlob.h"
#include "geometry/Coordonnee.h"
#include "geometry/Vecteur.h"
#include "nodes/Ddl.h"
#include "Resolin/Nb_assemb.h"
#include "mesh/Maillage.h"
#include "nodes/Noeud.h"

namespace {

// A mesh built from nodes and test elements (lists of node numbers); the problem
// (ParaGlob) must exist before the nodes.
struct Morceaux
{
  std::map<std::string, int> noms;
  std::unique_ptr<Maillage> mail;

  Morceaux(int dim, const std::list<Noeud*>& noeuds, const std::vector<std::vector<int> >& connexions = {})
  {
    std::vector<Noeud*> parNum(noeuds.begin(), noeuds.end());
    std::list<Element*> elements;
    int e = 0;
    for (const auto& c : connexions)
    {
      auto* el = new ElementFactice(1, ++e, LINEAIRE, SEGMENT, MECA_SOLIDE_DEFORMABLE, "");
      Tableau<Noeud*> tn(static_cast<int>(c.size()));
      for (int i = 1; i <= tn.Taille(); ++i) tn(i) = parNum[c[i - 1] - 1];
      el->Tab_noeud() = tn;
      elements.push_back(el);
    }
    std::list<Noeud*> ln(noeuds);
    mail = std::make_unique<Maillage>(noms, dim, ln, elements, 1, "m");
  }
};

Noeud* N0(int n, const Coordonnee& c0) { return new Noeud(n, c0, 1); }
// A node with coordinates at 0, t and t+dt.
Noeud* N3(int n, const Coordonnee& c0, const Coordonnee& c1, const Coordonnee& c2)
{
  Tableau<Ddl> x(c0.Dimension());
  for (int i = 1; i <= x.Taille(); ++i) x(i).Change_nom(static_cast<Enum_ddl>(X1 + i - 1));
  return new Noeud(n, c0, c1, c2, x, 1);
}

// ------------------------------------------------------------------ nearest node

TEST(MaillageRequetes, NoeudLePlusProcheAuxTroisTempsLePlusGrandNumeroSurEgalite)
{
  ParaGlob para(3);
  // Initially nodes 1 and 3 are equally near the origin, node 2 at t, nodes 2 and 3 at t+dt.
  Morceaux m(3, {N3(1, Coordonnee(1., 0., 0.), Coordonnee(5., 0., 0.), Coordonnee(0., 0., 3.)),
                 N3(2, Coordonnee(2., 0., 0.), Coordonnee(0., 0.5, 0.), Coordonnee(0., 2., 0.)),
                 N3(3, Coordonnee(0., -1., 0.), Coordonnee(0., 0., 4.), Coordonnee(2., 0., 0.))});
  const Coordonnee O(0., 0., 0.);
  EXPECT_EQ(m.mail->Noeud_le_plus_proche_0(O), 3);
  EXPECT_EQ(m.mail->Noeud_le_plus_proche_t(O), 2);
  EXPECT_EQ(m.mail->Noeud_le_plus_proche_tdt(O), 3);
  EXPECT_EQ(m.mail->Noeud_le_plus_proche_0(Coordonnee(1.9, 0., 0.)), 2);
}

TEST(MaillageRequetes, NoeudLePlusProcheSansNoeudOuSansCoordonnees)
{
  ParaGlob para(3);
  Morceaux vide(3, {});
  EXPECT_EQ(vide.mail->Noeud_le_plus_proche_0(Coordonnee(0., 0., 0.)), 0);
  Morceaux m(3, {N0(1, Coordonnee(1., 0., 0.))});
  KV_EXPECT_STOP(m.mail->Noeud_le_plus_proche_tdt(Coordonnee(0., 0., 0.)),
                 "\n *** erreur, le noeud 1 du maillage 1 n'a pas de coordonnees a ");
}

// ------------------------------------------------------------------ element containing a point

// Two unit hexahedra side by side along x.
const char* const kor_barre_requetes =
    "nom_maillage barre\nnoeuds\n12 NOEUDS\n"
    "1 0 0 0\n2 1 0 0\n3 2 0 0\n4 0 1 0\n5 1 1 0\n6 2 1 0\n"
    "7 0 0 1\n8 1 0 1\n9 2 0 1\n10 0 1 1\n11 1 1 1\n12 2 1 1\n"
    "elements\n2 ELEMENTS\n"
    "1 HEXAEDRE LINEAIRE 1 2 5 4 7 8 11 10\n"
    "2 HEXAEDRE LINEAIRE 2 3 6 5 8 9 12 11\n";

TEST(MaillageRequetes, ElementLePlusProcheEtSonPointDIntegration)
{
  MaillageLu l(kor_barre_requetes);
  ParaAlgoControle pa;
  ParaGlob::param->ChangeParaAlgoControleActifs(&pa);
  Maillage& m = *l.mail;
  List_io<Ddl_enum_etendu> sig{Ddl_enum_etendu(SIG11), Ddl_enum_etendu(EPS11)};
  // A point of element 2 near its corner (2, 1, 1): the nearest integration point is the
  // one nearest to that corner.
  const Coordonnee M(1.9, 0.9, 0.9);
  const Maillage::NBelemEtptInteg r = m.Element_le_plus_proche(TEMPS_0, sig, M);
  EXPECT_EQ(r.nbElem, 2);
  Element& el = m.Element_mail(2);
  int attendu = 0;
  double dmin = 1e30;
  for (int p = 1; p <= el.NbPtInteg(SIG11); ++p)
  {
    bool erreur = false;
    const double d = (el.CoordPtInteg(TEMPS_0, SIG11, p, erreur) - M).Norme();
    if (d < dmin) { dmin = d; attendu = p; }
  }
  EXPECT_EQ(r.nbPtInteg, attendu);
  EXPECT_GT(attendu, 0);
  // Outside every element, an empty list, a time other than the three: (0, 0).
  const Maillage::NBelemEtptInteg zero{0, 0};
  EXPECT_TRUE(m.Element_le_plus_proche(TEMPS_0, sig, Coordonnee(2.5, 0.5, 0.5)) == zero);
  EXPECT_TRUE(m.Element_le_plus_proche(TEMPS_0, List_io<Ddl_enum_etendu>(), M) == zero);
  EXPECT_TRUE(m.Element_le_plus_proche(static_cast<Enum_dure>(7), sig, M) == zero);
  // Inside element 1 only.
  EXPECT_EQ(m.Element_le_plus_proche(TEMPS_0, sig, Coordonnee(0.5, 0.5, 0.5)).nbElem, 1);
  ParaGlob::param->ChangeParaAlgoControleActifs(nullptr);
}

// An element that contains every point, whose nearest point is 3, with 8 points for the
// stresses and 1 for the error estimate.
class ElemDeuxSchemas : public ElementFactice
{
 public:
  using ElementFactice::ElementFactice;
  int Interne_0(const Coordonnee&, Coordonnee*) override { return 1; }
  int PointLePlusPres(Enum_dure, Enum_ddl, const Coordonnee&) override { return 3; }
  bool Existe_pt_integ(int iteg, Enum_ddl enu) const override
  {
    return iteg >= 1 && iteg <= (enu == ERREUR ? 1 : 8);
  }
};

TEST(MaillageRequetes, ElementLePlusProcheQuantitesDeSchemasDifferents)
{
  ParaGlob para(3);
  std::map<std::string, int> noms;
  std::list<Noeud*> noeuds{N0(1, Coordonnee(0., 0., 0.))};
  std::list<Element*> elements{new ElementFactice(1, 1, LINEAIRE, SEGMENT, MECA_SOLIDE_DEFORMABLE, ""),
                               new ElemDeuxSchemas(1, 2, LINEAIRE, SEGMENT, MECA_SOLIDE_DEFORMABLE, "")};
  Maillage m(noms, 3, noeuds, elements, 1, "m");
  const Coordonnee M(0., 0., 0.);
  const Maillage::NBelemEtptInteg r1 = m.Element_le_plus_proche(TEMPS_0, {Ddl_enum_etendu(SIG11)}, M);
  EXPECT_EQ(r1.nbElem, 2);
  EXPECT_EQ(r1.nbPtInteg, 3);
  const Maillage::NBelemEtptInteg r2 =
      m.Element_le_plus_proche(TEMPS_0, {Ddl_enum_etendu(SIG11), Ddl_enum_etendu(ERREUR)}, M);
  EXPECT_EQ(r2.nbElem, 2);
  EXPECT_EQ(r2.nbPtInteg, -1);
}

// ------------------------------------------------------------------ centroid

TEST(MaillageRequetes, CentreDeGraviteLePlusProche)
{
  ParaGlob para(3);
  // Elements 1 and 2 have the centroid (1, 0, 0) (2 at t+dt too); element 3 has (5, 0, 0).
  Morceaux m(3,
             {N3(1, Coordonnee(0., 0., 0.), Coordonnee(0., 0., 0.), Coordonnee(4., 0., 0.)),
              N3(2, Coordonnee(2., 0., 0.), Coordonnee(2., 0., 0.), Coordonnee(6., 0., 0.)),
              N3(3, Coordonnee(1., -1., 0.), Coordonnee(1., -1., 0.), Coordonnee(1., -1., 0.)),
              N3(4, Coordonnee(1., 1., 0.), Coordonnee(1., 1., 0.), Coordonnee(1., 1., 0.)),
              N3(5, Coordonnee(5., 0., 0.), Coordonnee(5., 0., 0.), Coordonnee(5., 0., 0.))},
             {{1, 2}, {3, 4}, {5}});
  EXPECT_EQ(m.mail->Centre_de_Gravite_Element_le_plus_proche(TEMPS_0, Coordonnee(1., 0.2, 0.)),
            &m.mail->Element_mail(1));
  EXPECT_EQ(m.mail->Centre_de_Gravite_Element_le_plus_proche(TEMPS_0, Coordonnee(4., 0., 0.)),
            &m.mail->Element_mail(3));
  // At t+dt element 1 has moved to (5, 0, 0): element 2 is nearest to (1, 0, 0).
  EXPECT_EQ(m.mail->Centre_de_Gravite_Element_le_plus_proche(TEMPS_tdt, Coordonnee(1., 0., 0.)),
            &m.mail->Element_mail(2));
  Morceaux vide(3, {N0(1, Coordonnee(0., 0., 0.))});
  EXPECT_EQ(vide.mail->Centre_de_Gravite_Element_le_plus_proche(TEMPS_0, Coordonnee(0., 0., 0.)), nullptr);
}

// ------------------------------------------------------------------ displacement of the increment

TEST(MaillageRequetes, MaxVarDepTaTdt)
{
  ParaGlob para(3);
  Morceaux sans(3, {N0(1, Coordonnee(1., 2., 3.)), N0(2, Coordonnee(0., 0., 0.))});
  EXPECT_EQ(sans.mail->Max_var_dep_t_a_tdt(), 0.);
  Morceaux m(3, {N3(1, Coordonnee(0., 0., 0.), Coordonnee(1., 1., 1.), Coordonnee(1.5, 0.8, 1.)),
                 N3(2, Coordonnee(0., 0., 0.), Coordonnee(2., 0., 0.), Coordonnee(2., 0., -0.7)),
                 N0(3, Coordonnee(9., 9., 9.))});
  EXPECT_DOUBLE_EQ(m.mail->Max_var_dep_t_a_tdt(), 0.7);
}

// ------------------------------------------------------------------ smallest spacing

TEST(MaillageRequetes, MinDist2NoeudCarreTourneEtTemps)
{
  ParaGlob para(3);
  // A square of side 2 rotated by 45 degrees: the spacing is the largest component of a
  // side, sqrt(2), not the side length. At t+dt the square has shrunk by half.
  const double r = std::sqrt(2.);
  std::list<Noeud*> noeuds;
  const double coins[4][2] = {{r, 0.}, {0., r}, {-r, 0.}, {0., -r}};
  for (int i = 0; i < 4; ++i)
  {
    const Coordonnee c(coins[i][0], coins[i][1], 0.);
    noeuds.push_back(N3(i + 1, c, c, c * 0.5));
  }
  Morceaux m(3, noeuds, {{1, 2, 3, 4}});
  EXPECT_NEAR(m.mail->Min_dist2Noeud_des_elements(TEMPS_0), r, 1e-14);
  EXPECT_NEAR(m.mail->Min_dist2Noeud_des_elements(TEMPS_t), r, 1e-14);
  EXPECT_NEAR(m.mail->Min_dist2Noeud_des_elements(TEMPS_tdt), r / 2., 1e-14);
  KV_EXPECT_STOP(m.mail->Min_dist2Noeud_des_elements(static_cast<Enum_dure>(5)),
                 "Erreur : valeur incorrecte du type Enum_dure !\nMaillage::Min_dist2Noeud_des_elements(... ");
  Morceaux vide(3, {N0(1, Coordonnee(0., 0., 0.))});
  EXPECT_EQ(vide.mail->Min_dist2Noeud_des_elements(static_cast<Enum_dure>(5)), 1e16);
}

// ------------------------------------------------------------------ bounding box

std::vector<double> V(const Vecteur& v)
{
  std::vector<double> r;
  for (int i = 1; i <= v.Taille(); ++i) r.push_back(v(i));
  return r;
}

TEST(MaillageRequetes, BoiteContientLOrigineEtLesTroisTemps)
{
  ParaGlob para(3);
  Morceaux un(3, {N0(1, Coordonnee(5., 5., 5.))});
  Tableau<Vecteur> b = un.mail->Taille_boiteMail();
  ASSERT_EQ(b.Taille(), 2);
  EXPECT_EQ(V(b(1)), (std::vector<double>{0., 0., 0.}));
  EXPECT_EQ(V(b(2)), (std::vector<double>{5., 5., 5.}));
  // Each call starts again from zero: the box does not grow.
  b = un.mail->Taille_boiteMail();
  EXPECT_EQ(V(b(1)), (std::vector<double>{0., 0., 0.}));
  EXPECT_EQ(V(b(2)), (std::vector<double>{5., 5., 5.}));

  Morceaux m(3, {N3(1, Coordonnee(1., 1., 1.), Coordonnee(-2., 1., 1.), Coordonnee(1., 1., 7.)),
                 N0(2, Coordonnee(3., -1., 2.))});
  b = m.mail->Taille_boiteMail();
  EXPECT_EQ(V(b(1)), (std::vector<double>{-2., -1., 0.}));
  EXPECT_EQ(V(b(2)), (std::vector<double>{3., 1., 7.}));

  Morceaux vide(3, {});
  b = vide.mail->Taille_boiteMail();
  ASSERT_EQ(b.Taille(), 2);
  EXPECT_EQ(b(1).Taille(), 0);
  EXPECT_EQ(b(2).Taille(), 0);
}

}  // namespace

TEST(MaillageRequetes, TousXiFixesSeulementQuandChaqueCoordonneeEstFixee)
{
  MaillageLu m(Kor_cube_hexa(1));
  Maillage& mail = *m.mail;
  const Nb_assemb cas(1);
  EXPECT_FALSE(mail.Tous_Xi_fixes(cas));
  for (int n = 1; n <= mail.Nombre_noeud(); ++n)
    for (Enum_ddl e : {X1, X2, X3}) mail.Noeud_mail(n).Change_fixe(e, true);
  EXPECT_TRUE(mail.Tous_Xi_fixes(cas));
  mail.Noeud_mail(8).Change_fixe(X3, false);
  EXPECT_FALSE(mail.Tous_Xi_fixes(cas));
}
