// Boundaries of plane meshes made of test elements (triangles, quadrangles, bars whose
// boundaries are their edges or end points), and the removal of elements with two nearly
// coincident nodes.

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ElementFactice.h"
#include "KvTestSupport.h"
#include "boundary/Front.h"
#include "boundary/FrontPointF.h"
#include "frame/ParaGlob.h"
#include "nodes/LesReferences.h"
#include "mesh/Maillage.h"
#include "nodes/Noeud.h"
#include "nodes/ReferenceAF.h"
#include "nodes/ReferenceNE.h"

namespace {

// An edge whose own boundary is its two end points.
class AreteEssai : public FrontFactice
{
 public:
  explicit AreteEssai(const Tableau<Noeud*>& tab) : FrontFactice(tab, DdlElement(tab.Taille())) {}
  AreteEssai(const AreteEssai& a) = default;
  std::string TypeFrontiere() const override { return "AreteEssai"; }
  ElFrontiere* NevezElemFront() const override { return new AreteEssai(*this); }
  Tableau<ElFrontiere*>& Frontiere() override
  {
    if (tabfront.Taille() == 0)
    {
      tabfront.Change_taille(2);
      for (int i = 1; i <= 2; ++i)
        tabfront(i) = new FrontPointF(Tableau<Noeud*>(1, tabNoeud(i)), DdlElement(1));
    }
    return tabfront;
  }
};

// A polygon (its edges as boundary) or a bar (its end points as boundary).
class ElemEssai : public ElementFactice
{
 public:
  ElemEssai(int num, const std::vector<Noeud*>& noeuds)
      : ElementFactice(1, num, LINEAIRE, noeuds.size() == 2 ? SEGMENT : (noeuds.size() == 3 ? TRIANGLE : QUADRANGLE),
                       MECA_SOLIDE_DEFORMABLE, "")
  {
    Tableau<Noeud*> t(static_cast<int>(noeuds.size()));
    for (int i = 1; i <= t.Taille(); ++i)
      t(i) = noeuds[i - 1];
    Tab_noeud() = t;
  }
  const Tableau<ElFrontiere*>& Frontiere(bool force) override
  {
    if (force)
      SupprimeFront();
    if (Ind_front_lin() != 0 || Ind_front_point() != 0)
      return tabb;
    const Tableau<Noeud*>& tn = Tab_noeud_const();
    const int n = tn.Taille();
    if (n == 2)
    {
      tabb.Change_taille(2);
      for (int i = 1; i <= 2; ++i)
        tabb(i) = new FrontPointF(Tableau<Noeud*>(1, tn(i)), DdlElement(1));
      Etats(0, 0, 1, 0, 0);
      return tabb;
    }
    tabb.Change_taille(n);
    for (int i = 1; i <= n; ++i)
    {
      Tableau<Noeud*> arete(2);
      arete(1) = tn(i);
      arete(2) = tn(i % n + 1);
      tabb(i) = new AreteEssai(arete);
    }
    Etats(0, 1, 0, 0, n);
    return tabb;
  }
};

// A plane mesh of test elements; node i at coordinates xy[i-1].
struct Plan2D
{
  std::unique_ptr<ParaGlob> para = std::make_unique<ParaGlob>(2);
  std::map<std::string, int> noms;
  LesReferences refs;
  std::unique_ptr<Maillage> mail;

  ~Plan2D()
  {
    if (ParaGlob::param != nullptr)
      ParaGlob::param->Change_niveau_impression(2);
  }
  Plan2D(const std::vector<std::pair<double, double> >& xy, const std::vector<std::vector<int> >& elements)
  {
    refs.MiseAJourMap(noms);
    std::vector<Noeud*> nds;
    std::list<Noeud*> ln;
    for (size_t i = 0; i < xy.size(); ++i)
    {
      nds.push_back(new Noeud(static_cast<int>(i + 1), Coordonnee(xy[i].first, xy[i].second), 1));
      ln.push_back(nds.back());
    }
    std::list<Element*> le;
    for (size_t e = 0; e < elements.size(); ++e)
    {
      std::vector<Noeud*> n;
      for (int k : elements[e])
        n.push_back(nds[k - 1]);
      le.push_back(new ElemEssai(static_cast<int>(e + 1), n));
    }
    mail = std::make_unique<Maillage>(noms, 2, ln, le, 1, "plan");
    Tableau<int> tous(static_cast<int>(elements.size()));
    for (int i = 1; i <= tous.Taille(); ++i)
      tous(i) = i;
    refs.Ajout_reference(new ReferenceNE(tous, 1, 2, "E_tout"));
  }
};

// Node numbers of a Front's boundary element, sorted.
std::vector<int> NoeudsTries(const Front& f)
{
  std::vector<int> v;
  const Tableau<Noeud*>& t = f.Eleme_const()->TabNoeud_const();
  for (int i = 1; i <= t.Taille(); ++i)
    v.push_back(t(i)->Num_noeud());
  std::sort(v.begin(), v.end());
  return v;
}

int Non_nuls_plan(Element& el)
{
  const Tableau<ElFrontiere*>& t = el.Frontiere(false);
  return static_cast<int>(std::count_if(&t(1), &t(1) + t.Taille(), [](ElFrontiere* p) { return p != nullptr; }));
}

// The unit square cut along its diagonal 1-3.
const std::vector<std::pair<double, double> > carre = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};

}  // namespace

TEST(FrontieresPlan, DeuxTrianglesAretesVoisinesParLeursBouts)
{
  Plan2D p(carre, {{1, 2, 3}, {1, 3, 4}});
  p.mail->CreeElemFront();
  const std::list<Front>& lf = p.mail->ListFront();
  ASSERT_EQ(lf.size(), 4u);
  // In element order, numbered within the element.
  std::vector<std::vector<int> > aretes;
  std::vector<std::pair<int, int> > origines;
  for (const Front& f : lf)
  {
    aretes.push_back(NoeudsTries(f));
    origines.emplace_back(f.PtEI()->Num_elt_const(), f.Num_frontiere());
  }
  EXPECT_EQ(aretes, (std::vector<std::vector<int> >{{1, 2}, {2, 3}, {3, 4}, {1, 4}}));
  EXPECT_EQ(origines, (std::vector<std::pair<int, int> >{{1, 1}, {1, 2}, {2, 2}, {2, 3}}));
  // Each edge has as neighbours the two edges sharing one of its ends.
  for (const Front& f : lf)
  {
    ASSERT_NE(f.TabMitoyen(), nullptr);
    const Tableau<Front*>& m = *f.TabMitoyen();
    ASSERT_EQ(m.Taille(), 2);
    const std::vector<int> a = NoeudsTries(f);
    for (int i = 1; i <= 2; ++i)
    {
      const std::vector<int> b = NoeudsTries(*m(i));
      std::vector<int> commun;
      std::set_intersection(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(commun));
      EXPECT_EQ(commun.size(), 1u);
    }
  }
  // The diagonal is emptied in both triangles.
  EXPECT_EQ(Non_nuls_plan(p.mail->Element_mail(1)), 2);
  EXPECT_EQ(Non_nuls_plan(p.mail->Element_mail(2)), 2);
  EXPECT_EQ(p.mail->Element_mail(1).Frontiere(false)(3), nullptr);
  EXPECT_EQ(p.mail->Element_mail(2).Frontiere(false)(1), nullptr);
  ASSERT_EQ(p.mail->Tab_noeud_front().Taille(), 4);
  for (int i = 1; i <= 4; ++i)
    EXPECT_EQ(p.mail->Tab_noeud_front()(i)->Num_noeud(), i);
  // Node-to-Front index: node 1 is on edges 1-2 and 1-4.
  const Tableau<List_io<Front*> >& ind = p.mail->Indice_NFr();
  ASSERT_EQ(ind.Taille(), 4);
  EXPECT_EQ(ind(1).size(), 2u);
  // In 2D there is no 3D edge list.
  p.mail->CreeListFrontiere_ligne_3D();
  EXPECT_TRUE(p.mail->ListFront_ligne_3D().empty());
}

TEST(FrontieresPlan, TroisTrianglesSurUneAreteNonVariete)
{
  // Three triangles on the edge 1-2; a second call starts from the full tables again.
  Plan2D p({{0, 0}, {1, 0}, {0.5, 1}, {0.5, -1}, {0.5, 2}}, {{1, 2, 3}, {2, 1, 4}, {1, 2, 5}});
  for (int appel = 1; appel <= 2; ++appel)
  {
    p.mail->CreeElemFront();
    EXPECT_EQ(p.mail->ListFront().size(), 6u) << appel;
    for (const Front& f : p.mail->ListFront())
      EXPECT_NE(NoeudsTries(f), (std::vector<int>{1, 2}));
    for (int e = 1; e <= 3; ++e)
      EXPECT_EQ(Non_nuls_plan(p.mail->Element_mail(e)), 2) << e;
    EXPECT_EQ(p.mail->Tab_noeud_front().Taille(), 5);
  }
}

TEST(FrontieresPlan, TousLesFrontsEtLeursMitoyens)
{
  Plan2D p(carre, {{1, 2, 3}, {1, 3, 4}});
  p.mail->Calcul_tous_les_front_et_leurs_mitoyens();
  const Tableau<Tableau<Front> >& t = p.mail->Mitoyen_de_chaque_element();
  ASSERT_EQ(t.Taille(), 2);
  ASSERT_EQ(t(1).Taille(), 3);
  ASSERT_EQ(t(2).Taille(), 3);
  // The diagonal (edge 3 of the first, edge 1 of the second) sees the other's copy only.
  for (int e = 1; e <= 2; ++e)
    for (int j = 1; j <= 3; ++j)
    {
      const bool diagonale = (e == 1 && j == 3) || (e == 2 && j == 1);
      const Tableau<Front*>* m = t(e)(j).TabMitoyen();
      if (!diagonale)
      {
        EXPECT_EQ(m, nullptr) << e << " " << j;
        continue;
      }
      ASSERT_NE(m, nullptr);
      ASSERT_EQ(m->Taille(), 1);
      EXPECT_EQ((*m)(1), &t(3 - e)(e == 1 ? 1 : 3));
      EXPECT_EQ(t(e)(j).Num_frontiere(), j);
    }
  // The element tables are complete again.
  EXPECT_EQ(Non_nuls_plan(p.mail->Element_mail(1)), 3);
}

TEST(FrontieresPlan, AfficheLaFrontiere)
{
  Plan2D p(carre, {{1, 2, 3}, {1, 3, 4}});
  p.mail->CreeElemFront();
  const std::string s = kvtest::CaptureCout([&] { p.mail->Affiche(); });
  EXPECT_NE(s.find("nombre d'element frontiere : 4liste : "), std::string::npos) << s;
  EXPECT_NE(s.find("\n1  SEGMENT  LINEAIRE  1 2 "), std::string::npos) << s;
  EXPECT_NE(s.find("\n4  SEGMENT  LINEAIRE  4 1 "), std::string::npos) << s;
  EXPECT_NE(s.find("liste des numeros de noeud de la frontiere\n1 2 3 4 \n"), std::string::npos) << s;
}

// ------------------------------------------------------------------ close nodes

namespace {

struct CasSup
{
  const char* nom;
  std::vector<std::pair<double, double> > xy;
  std::vector<std::vector<int> > elements;
  std::vector<int> restants;  // old numbers of the kept elements
};

}  // namespace

TEST(FrontieresPlan, SuppressionElementsDeuxNoeudsProches)
{
  const double d = 0.01;
  const std::vector<CasSup> cas = {
      {"barre courte supprimee, barre longue gardee", {{0, 0}, {0.005, 0}, {1, 0}}, {{1, 2}, {2, 3}}, {2}},
      {"barre a la distance exacte gardee", {{0, 0}, {0.01, 0}}, {{1, 2}}, {1}},
      // Triangle 2 has the short edge 2-3, shared with triangle 3; triangle 1 is across a long edge.
      {"triangle court et son voisin par l'arete courte",
       {{0, 0}, {1, 0}, {1, 0.005}, {0, 1}, {2, 0}},
       {{1, 2, 4}, {2, 3, 4}, {2, 5, 3}},
       {1}},
      // The same short triangle touching a quadrangle by a long edge.
      {"triangle touchant un quadrangle garde",
       {{0, 0}, {1, 0}, {1, 0.005}, {0, -1}, {1, -1}},
       {{1, 4, 5, 2}, {1, 2, 3}},
       {1, 2}},
      {"quadrangle a arete courte jamais supprime", {{0, 0}, {1, 0}, {1, 0.005}, {0, 1}}, {{1, 2, 3, 4}}, {1}},
  };
  for (const CasSup& c : cas)
  {
    SCOPED_TRACE(c.nom);
    Plan2D p(c.xy, c.elements);
    std::vector<Element*> avant;
    for (int i = 1; i <= p.mail->Nombre_element(); ++i)
      avant.push_back(&p.mail->Element_mail(i));
    // A reference naming every element, and a face reference (edges here) on the first.
    Tableau<int> tous(p.mail->Nombre_element());
    for (int i = 1; i <= tous.Taille(); ++i)
      tous(i) = i;
    p.refs.Ajout_reference(new ReferenceNE(tous, 1, 2, "E_tous"));
    const std::string s = kvtest::CaptureCout([&] { p.mail->Sup_Elem_noeudsConfondu(d, p.refs); });
    const int nb_supp = static_cast<int>(c.elements.size() - c.restants.size());
    EXPECT_NE(s.find("\n delete of " + std::to_string(nb_supp) + " element(s) "), std::string::npos) << s;
    ASSERT_EQ(p.mail->Nombre_element(), static_cast<int>(c.restants.size()));
    for (size_t k = 0; k < c.restants.size(); ++k)
    {
      EXPECT_EQ(&p.mail->Element_mail(static_cast<int>(k + 1)), avant[c.restants[k] - 1]);
      EXPECT_EQ(p.mail->Element_mail(static_cast<int>(k + 1)).Num_elt_const(), static_cast<int>(k + 1));
    }
    EXPECT_EQ(p.mail->Nombre_noeud(), static_cast<int>(c.xy.size()));  // nodes are kept
    const ReferenceNE& r = static_cast<const ReferenceNE&>(p.refs.Trouve("E_tous", 1));
    const ReferenceNE& t = static_cast<const ReferenceNE&>(p.refs.Trouve("E_tout", 1));
    ASSERT_EQ(r.Taille(), static_cast<int>(c.restants.size()));
    ASSERT_EQ(t.Taille(), static_cast<int>(c.restants.size()));
    for (int i = 1; i <= r.Taille(); ++i)
    {
      EXPECT_EQ(r.Numero(i), i);
      EXPECT_EQ(t.Numero(i), i);
    }
    // The per-element boundaries referred to deleted elements: released.
    EXPECT_EQ(p.mail->Mitoyen_de_chaque_element().Taille(), 0);
  }
}

TEST(FrontieresPlan, SuppressionAfficheLesElementsSupprimes)
{
  Plan2D p({{0, 0}, {0.005, 0}, {1, 0}}, {{1, 2}, {2, 3}});
  ParaGlob::param->Change_niveau_impression(3);
  const std::string s = kvtest::CaptureCout([&] { p.mail->Sup_Elem_noeudsConfondu(0.01, p.refs); });
  EXPECT_NE(s.find("\n delete element 1 <-- "), std::string::npos) << s;
}

TEST(FrontieresPlan, ReferencesAutomatiquesDesAretes)
{
  // Edges are the boundary in the plane: "A_front" in the order of the Fronts, their nodes
  // in "N_A_front", and no "F_front".
  {
    Plan2D p({{0, 0}, {1, 0}, {1, 1}, {0, 1}, {2, 0}}, {{1, 3, 4}, {5, 3, 2}, {1, 2, 3}});
    kvtest::CaptureCout([&] { p.mail->CreationRefFrontiere(p.refs); });
    EXPECT_FALSE(p.refs.Existe("F_front", 1));
    const ReferenceAF& a = static_cast<const ReferenceAF&>(p.refs.Trouve("A_front", 1));
    std::vector<std::pair<int, int> > paires;
    for (int i = 1; i <= a.Taille(); ++i)
      paires.emplace_back(a.NumeroElem(i), a.NumeroFA(i));
    EXPECT_EQ(paires, (std::vector<std::pair<int, int> >{{1, 2}, {1, 3}, {2, 1}, {2, 3}, {3, 1}}));
    const ReferenceNE& n = static_cast<const ReferenceNE&>(p.refs.Trouve("N_A_front", 1));
    EXPECT_EQ(std::vector<int>(&n.Tab_num()(1), &n.Tab_num()(1) + n.Taille()), (std::vector<int>{1, 2, 3, 4, 5}));
    const ReferenceNE& e = static_cast<const ReferenceNE&>(p.refs.Trouve("E_front", 1));
    EXPECT_EQ(e.Taille(), 3);
  }
  // An existing "A_front" keeps "N_A_front" from being built.
  Plan2D q(carre, {{1, 2, 3}, {1, 3, 4}});
  q.refs.Ajout_reference(new ReferenceAF(std::list<int>{1}, std::list<int>{1}, 1, 4, "A_front"));
  kvtest::CaptureCout([&] { q.mail->CreationRefFrontiere(q.refs); });
  EXPECT_FALSE(q.refs.Existe("N_A_front", 1));
}
