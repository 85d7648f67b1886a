// The exterior boundary found before building the faces (CreeElemFront on volume meshes)
// against the construction of every face followed by the deletion of the shared ones
// (CreeElemFront_toutes_faces): same Fronts in the same order, same neighbours, same
// boundary nodes, same boundary tables of the elements, same later reads.

#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "MaillageKor.h"
#include "boundary/ElFrontiere.h"
#include "boundary/Front.h"
#include "elements/Element.h"
#include "frame/ParaGlob.h"
#include "mesh/Maillage.h"
#include "nodes/Noeud.h"
#include "reference_elements/ElemGeomC0.h"

namespace {

std::vector<int> Numeros(const Tableau<Noeud*>& t)
{
  std::vector<int> v;
  for (int i = 1; i <= t.Taille(); ++i)
    v.push_back(t(i)->Num_noeud());
  return v;
}

// One Front: owner, number in its kind, kind, nodes in order, neighbours (owner, number),
// sorted.
using UnFront = std::tuple<int, int, std::string, std::vector<int>, std::vector<std::pair<int, int> > >;

UnFront Decrit(const Front& f)
{
  std::vector<std::pair<int, int> > mit;
  if (f.TabMitoyen() != nullptr)
    for (int i = 1; i <= f.TabMitoyen()->Taille(); ++i)
      mit.emplace_back((*f.TabMitoyen())(i)->PtEI()->Num_elt_const(), (*f.TabMitoyen())(i)->Num_frontiere());
  std::sort(mit.begin(), mit.end());  // the table is in the order of the Fronts' addresses
  return UnFront(f.PtEI()->Num_elt_const(), f.Num_frontiere(), f.Eleme_const()->TypeFrontiere(),
                 Numeros(f.Eleme_const()->TabNoeud_const()), mit);
}

// Everything the readers of the boundary use.
struct Etat
{
  std::vector<UnFront> fronts;
  std::vector<int> noeuds_front;
  // Per element: flags, positions, then per entry its nodes (empty: null entry).
  std::vector<std::vector<int> > drapeaux;
  std::vector<std::vector<std::vector<int> > > tables;
  std::vector<UnFront> aretes;

  explicit Etat(Maillage& m)
  {
    for (const Front& f : m.ListFront())
      fronts.push_back(Decrit(f));
    noeuds_front = Numeros(m.Tab_noeud_front());
    for (int e = 1; e <= m.Nombre_element(); ++e)
    {
      const Element& el = m.Element_mail(e);
      drapeaux.push_back({el.Ind_front_surf(), el.Ind_front_lin(), el.Ind_front_point(), el.Posi_tab_front_lin(),
                          el.Posi_tab_front_point()});
      std::vector<std::vector<int> > t;
      for (int k = 1; k <= el.Tab_frontiere().Taille(); ++k)
        t.push_back(el.Tab_frontiere()(k) == nullptr ? std::vector<int>()
                                                     : Numeros(el.Tab_frontiere()(k)->TabNoeud_const()));
      tables.push_back(t);
    }
    m.CreeListFrontiere_ligne_3D();
    for (const Front& f : m.ListFront_ligne_3D())
      aretes.push_back(Decrit(f));
  }
};

struct Cas
{
  const char* nom;
  std::vector<kvtest::Point3> x;
  std::vector<kvtest::ElementKor> e;
  int nb_fronts;
};

std::vector<Cas> Les_cas()
{
  std::vector<Cas> cas;
  const kvtest::Grille un = kvtest::GrilleHexa(1, 1, 1);
  cas.push_back({"un_hexaedre", un.x, un.e, 6});
  const kvtest::Grille bloc = kvtest::GrilleHexa(2, 2, 2);
  cas.push_back({"bloc_2x2x2", bloc.x, bloc.e, 24});
  // Two hexahedra side by side, and on the top of the first two tetrahedra sharing a
  // triangle under an apex: the quadrangle under the tetrahedra touches their triangles
  // without being one of them, so it stays exterior, and so do they.
  kvtest::Grille mixte = kvtest::GrilleHexa(2, 1, 1);
  mixte.x.push_back({0.5, 0.5, 2.});
  mixte.e.push_back({"TETRAEDRE LINEAIRE", {7, 8, 11, 13}});
  mixte.e.push_back({"TETRAEDRE LINEAIRE", {7, 11, 10, 13}});
  cas.push_back({"hexaedres_et_tetraedres", mixte.x, mixte.e, 10 + 2 * 3});
  return cas;
}

class FacesAvantConstruction : public ::testing::TestWithParam<Cas>
{
};

TEST_P(FacesAvantConstruction, MemesResultatsQueLaConstructionDeToutesLesFaces)
{
  const Cas& c = GetParam();
  // The same mesh twice: one per way.
  const std::string kor1 = kvtest::Kor("A", c.x, c.e);
  const std::string kor2 = kvtest::Kor("B", c.x, c.e);
  // the prototype is built in 3D, as the meshes are (a tetrahedron built before in the
  // process checks the dimension)
  std::unique_ptr<Element> proto_tetra;
  {
    ParaGlob dimension3(3);
    proto_tetra.reset(Element::Choix_element(0, 0, TETRAEDRE, LINEAIRE, MECA_SOLIDE_DEFORMABLE, ""));
  }
  kvtest::MaillagesLus lus({{kor1, ""}, {kor2, ""}});
  Maillage& rapide = lus.M(1);
  Maillage& complet = lus.M(2);
  rapide.CreeElemFront();
  complet.CreeElemFront_toutes_faces();
  ASSERT_EQ(static_cast<int>(rapide.ListFront().size()), c.nb_fronts);

  const Etat a(rapide);
  const Etat b(complet);
  EXPECT_EQ(a.fronts, b.fronts);
  EXPECT_EQ(a.noeuds_front, b.noeuds_front);
  EXPECT_EQ(a.drapeaux, b.drapeaux);
  EXPECT_EQ(a.tables, b.tables);
  EXPECT_EQ(a.aretes, b.aretes);

  // An interior face asked for later is built the same way, with the same flags.
  for (int e = 1; e <= rapide.Nombre_element(); ++e)
  {
    Element& ea = rapide.Element_mail(e);
    Element& eb = complet.Element_mail(e);
    for (int k = 1; k <= ea.ElementGeometrique_const().NbFe(); ++k)
    {
      ElFrontiere* fa = ea.Frontiere_surfacique(k, true);
      ElFrontiere* fb = eb.Frontiere_surfacique(k, true);
      ASSERT_NE(fa, nullptr);
      ASSERT_NE(fb, nullptr);
      EXPECT_EQ(Numeros(fa->TabNoeud_const()), Numeros(fb->TabNoeud_const()));
      EXPECT_EQ(ea.Ind_front_surf(), eb.Ind_front_surf()) << "element " << e << " face " << k;
    }
    EXPECT_EQ(ea.Ind_front_surf(), 1);
  }

  // Built again from scratch, the same result.
  rapide.CreeElemFront();
  EXPECT_EQ(Etat(rapide).fronts, a.fronts);
}

INSTANTIATE_TEST_SUITE_P(Maillages, FacesAvantConstruction, ::testing::ValuesIn(Les_cas()),
                         [](const ::testing::TestParamInfo<Cas>& i) { return std::string(i.param.nom); });

}  // namespace
