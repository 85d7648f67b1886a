// Frontiers of the mechanical element, through the small hexahedron kind (quadrangle
// faces, segment edges): whole sections for every code, one frontier on demand with the
// insertion of its section, deletion of one frontier and of all, and the face and edge
// strain computers that go with them.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "ElemMecaEssai.h"
#include "KvTestSupport.h"
#include "boundary/ElFrontiere.h"
#include "boundary/FrontPointF.h"

using elemtest::HexaEssai;
using elemtest::LoiElasEssai;

namespace {

using elemtest::Cube;

struct EssaiFrontieres
{
  std::unique_ptr<ParaGlob> para;
  GeomHexalin ref;
  mettest::Noeuds noeuds;
  LoiElasEssai loi;
  std::unique_ptr<HexaEssai> el;

  EssaiFrontieres()
    : para(ParaGlob::param ? nullptr : std::make_unique<ParaGlob>(3)), ref(8),
      noeuds(mettest::Positions(ref, Cube), mettest::Positions(ref, Cube), mettest::Positions(ref, Cube)),
      loi(), el(std::make_unique<HexaEssai>(noeuds.tab, &loi))
  {
  }
};

// The nodes of a frontier are the element's local nodes loc, in that order.
void VerifieNoeuds(const ElFrontiere& f, const Tableau<int>& loc, const Tableau<Noeud*>& tab, const std::string& quoi)
{
  ASSERT_EQ(f.TabNoeud_const().Taille(), loc.Taille()) << quoi;
  for (int i = 1; i <= loc.Taille(); i++) EXPECT_EQ(f.TabNoeud_const()(i), tab(loc(i))) << quoi << " node " << i;
}

// Sections of one code: faces, edges, points present.
struct Cas
{
  int cas;
  bool faces, aretes, points;
};

}  // namespace

TEST(FrontieresElemMeca, SectionsDeChaqueCode)
{
  const Cas table[] = {{0, true, true, true},   {1, true, false, false}, {2, false, true, false},
                       {3, false, false, true}, {4, true, true, false},  {5, true, false, true},
                       {6, false, true, true},  {7, false, false, false}, {-1, false, false, false}};
  for (const Cas& c : table)
  {
    EssaiFrontieres e;
    const std::string quoi = "cas " + std::to_string(c.cas);
    const int nf = c.faces ? 6 : 0, na = c.aretes ? 12 : 0, np = c.points ? 8 : 0;
    const Tableau<ElFrontiere*>& tabb = e.el->Frontiere_elemeca(c.cas, false);
    ASSERT_EQ(tabb.Taille(), nf + na + np) << quoi;
    EXPECT_EQ(e.el->Ind_front_surf(), c.faces ? 1 : 0) << quoi;
    EXPECT_EQ(e.el->Ind_front_lin(), c.aretes ? 1 : 0) << quoi;
    EXPECT_EQ(e.el->Ind_front_point(), c.points ? 1 : 0) << quoi;
    EXPECT_EQ(e.el->Posi_tab_front_lin(), nf) << quoi;
    EXPECT_EQ(e.el->Posi_tab_front_point(), nf + na) << quoi;
    EXPECT_EQ(e.el->Existe_frontiere(), nf + na + np > 0) << quoi;
    for (int l = 1; l <= nf; l++)
    {
      ASSERT_NE(tabb(l), nullptr);
      EXPECT_EQ(tabb(l)->TypeFrontiere(), "FrontQuadLine");
      VerifieNoeuds(*tabb(l), e.ref.Nonf()(l), e.noeuds.tab, quoi + " face " + std::to_string(l));
    }
    for (int j = 1; j <= na; j++)
    {
      ASSERT_NE(tabb(nf + j), nullptr);
      EXPECT_EQ(tabb(nf + j)->TypeFrontiere(), "FrontSegLine");
      VerifieNoeuds(*tabb(nf + j), e.ref.NonS()(j), e.noeuds.tab, quoi + " edge " + std::to_string(j));
      EXPECT_EQ(e.el->Num_de_frontiere_dans_le_type(nf + j), j);
    }
    for (int k = 1; k <= np; k++)
    {
      ElFrontiere* p = tabb(nf + na + k);
      ASSERT_NE(p, nullptr);
      EXPECT_EQ(p->TypeFrontiere(), "FrontPointF");
      EXPECT_EQ(p->TabNoeud_const()(1), e.noeuds.tab(k));
      EXPECT_EQ(p->DdlElem_const().NbNoeud(), 1);
      EXPECT_EQ(p->DdlElem_const()(1), e.el->TableauDdl()(k));
      EXPECT_EQ(dynamic_cast<FrontPointF&>(*p).Point_stocke(), nullptr);
      EXPECT_EQ(e.el->Num_de_frontiere_dans_le_type(nf + na + k), k);
      Enum_type_geom type = RIEN_TYPE_GEOM;
      EXPECT_EQ(e.el->Num_frontiere(*p, type), k);
      EXPECT_EQ(type, POINT_G);
    }
  }
}

// While a section exists, a whole-section build without force changes nothing, even for
// other sections; with force everything is built anew.
TEST(FrontieresElemMeca, UneSectionPresenteBloqueLaConstructionSansForce)
{
  EssaiFrontieres e;
  e.el->Frontiere_elemeca(2, false);
  const Tableau<ElFrontiere*> aretes = e.el->Frontiere_elemeca(1, false);
  ASSERT_EQ(aretes.Taille(), 12);
  EXPECT_EQ(e.el->Ind_front_surf(), 0);
  EXPECT_EQ(e.el->Ind_front_lin(), 1);
  const Tableau<ElFrontiere*>& tout = e.el->Frontiere_elemeca(0, true);
  EXPECT_EQ(tout.Taille(), 26);
  EXPECT_EQ(e.el->Ind_front_surf(), 1);
  EXPECT_EQ(e.el->Ind_front_lin(), 1);
  EXPECT_EQ(e.el->Ind_front_point(), 1);
}

TEST(FrontieresElemMeca, UneAreteSurDesFacesSeules)
{
  EssaiFrontieres e;
  const Tableau<ElFrontiere*> faces = e.el->Frontiere_elemeca(1, false);
  ElFrontiere* a3 = e.el->Frontiere_lineique(3, false);
  ASSERT_NE(a3, nullptr);
  const Tableau<ElFrontiere*>& tabb = e.el->Tab_frontiere();
  ASSERT_EQ(tabb.Taille(), 18);
  for (int l = 1; l <= 6; l++) EXPECT_EQ(tabb(l), faces(l));
  for (int j = 1; j <= 12; j++) EXPECT_EQ(tabb(6 + j), j == 3 ? a3 : nullptr) << "edge " << j;
  VerifieNoeuds(*a3, e.ref.NonS()(3), e.noeuds.tab, "edge 3");
  EXPECT_EQ(e.el->Ind_front_surf(), 1);
  EXPECT_EQ(e.el->Ind_front_lin(), 2);
  EXPECT_EQ(e.el->Ind_front_point(), 0);
  EXPECT_EQ(e.el->Posi_tab_front_lin(), 6);
  EXPECT_EQ(e.el->Posi_tab_front_point(), 18);
  EXPECT_EQ(e.el->Num_de_frontiere_dans_le_type(6 + 2), 2);
  // The same edge again is the same object; another one, not yet built, stays null
  // without force; force builds it.
  EXPECT_EQ(e.el->Frontiere_lineique(3, false), a3);
  EXPECT_EQ(e.el->Frontiere_lineique(4, false), nullptr);
  ElFrontiere* a4 = e.el->Frontiere_lineique(4, true);
  ASSERT_NE(a4, nullptr);
  EXPECT_EQ(e.el->Tab_frontiere()(10), a4);
  EXPECT_EQ(e.el->Ind_front_lin(), 2);
  // Beyond the counts: null, nothing changes.
  EXPECT_EQ(e.el->Frontiere_lineique(13, true), nullptr);
  EXPECT_EQ(e.el->Frontiere_lineique(0, true), nullptr);
  EXPECT_EQ(e.el->Frontiere_points(9, true), nullptr);
  EXPECT_EQ(e.el->Frontiere_surfacique(7, true), nullptr);
  EXPECT_EQ(e.el->Tab_frontiere().Taille(), 18);
  // Building every missing edge completes the section.
  for (int j = 1; j <= 12; j++) ASSERT_NE(e.el->Frontiere_lineique(j, true), nullptr);
  EXPECT_EQ(e.el->Ind_front_lin(), 1);
}

TEST(FrontieresElemMeca, UneFaceDevantDesAretesEtDesPoints)
{
  EssaiFrontieres e;
  const Tableau<ElFrontiere*> avant = e.el->Frontiere_elemeca(6, false);
  ASSERT_EQ(avant.Taille(), 20);
  ElFrontiere* f1 = e.el->Frontiere_surfacique(1, false);
  ASSERT_NE(f1, nullptr);
  VerifieNoeuds(*f1, e.ref.Nonf()(1), e.noeuds.tab, "face 1");
  const Tableau<ElFrontiere*>& tabb = e.el->Tab_frontiere();
  ASSERT_EQ(tabb.Taille(), 26);
  EXPECT_EQ(tabb(1), f1);
  for (int l = 2; l <= 6; l++) EXPECT_EQ(tabb(l), nullptr);
  for (int i = 1; i <= 20; i++) EXPECT_EQ(tabb(6 + i), avant(i)) << "entry " << i;
  EXPECT_EQ(e.el->Posi_tab_front_lin(), 6);
  EXPECT_EQ(e.el->Posi_tab_front_point(), 18);
  EXPECT_EQ(e.el->Ind_front_surf(), 2);
  EXPECT_EQ(e.el->Ind_front_lin(), 1);
  EXPECT_EQ(e.el->Ind_front_point(), 1);
  Enum_type_geom type = RIEN_TYPE_GEOM;
  EXPECT_EQ(e.el->Num_frontiere(*avant(12 + 3), type), 3);
  EXPECT_EQ(type, POINT_G);
  EXPECT_EQ(e.el->Num_frontiere(*avant(5), type), 5);
  EXPECT_EQ(type, LIGNE);
}

// A point section inserted behind faces and edges (and after a deletion of all, absent
// sections leave nothing behind).
TEST(FrontieresElemMeca, UnPointApresToutSupprimer)
{
  EssaiFrontieres e;
  e.el->Frontiere_elemeca(4, false);
  e.el->SupprimeFront();
  EXPECT_EQ(e.el->Tab_frontiere().Taille(), 18);  // size and offsets kept, entries null
  EXPECT_EQ(e.el->Ind_front_surf(), 0);
  EXPECT_EQ(e.el->Ind_front_lin(), 0);
  ElFrontiere* p = e.el->Frontiere_points(5, false);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->TabNoeud_const()(1), e.noeuds.tab(5));
  ASSERT_EQ(e.el->Tab_frontiere().Taille(), 8);
  EXPECT_EQ(e.el->Tab_frontiere()(5), p);
  EXPECT_EQ(e.el->Posi_tab_front_lin(), 0);
  EXPECT_EQ(e.el->Posi_tab_front_point(), 0);
  EXPECT_EQ(e.el->Ind_front_point(), 2);
  EXPECT_EQ(e.el->Num_de_frontiere_dans_le_type(5), 5);
}

TEST(FrontieresElemMeca, SuppressionDUneFace)
{
  EssaiFrontieres e;
  const Tableau<ElFrontiere*> faces = e.el->Frontiere_elemeca(1, false);
  e.el->SupprimeFront(faces(4));
  EXPECT_EQ(e.el->Tab_frontiere()(4), nullptr);
  EXPECT_EQ(e.el->Ind_front_surf(), 2);
  EXPECT_EQ(e.el->Frontiere_surfacique(4, false), nullptr);
  EXPECT_EQ(e.el->Frontiere_surfacique(3, false), faces(3));
  // An incomplete section is still a section: no whole build without force.
  EXPECT_EQ(e.el->Frontiere_elemeca(1, false)(4), nullptr);
  ElFrontiere* f4 = e.el->Frontiere_surfacique(4, true);
  ASSERT_NE(f4, nullptr);
  VerifieNoeuds(*f4, e.ref.Nonf()(4), e.noeuds.tab, "face 4");
  EXPECT_EQ(e.el->Tab_frontiere()(4), f4);
  EXPECT_EQ(e.el->Ind_front_surf(), 1);
}

// The strain computer of a face or edge goes with that frontier; a whole rebuild with
// force, or the deletion of all, takes every one.
TEST(FrontieresElemMeca, LesDeformationsSuiventLesFrontieres)
{
  EssaiFrontieres e;
  const Tableau<ElFrontiere*> tout = e.el->Frontiere_elemeca(0, false);
  Tableau<Deformation*>& ds = e.el->DefSurf();
  Tableau<Deformation*>& da = e.el->DefArete();
  ASSERT_EQ(ds.Taille(), 0);
  ds.Change_taille(6, nullptr);
  da.Change_taille(12, nullptr);
  auto Remplit = [&] {
    for (int i = 1; i <= 6; i++)
      if (ds(i) == nullptr) ds(i) = new Deformation(*e.el->Def());
    for (int i = 1; i <= 12; i++)
      if (da(i) == nullptr) da(i) = new Deformation(*e.el->Def());
  };
  Remplit();
  e.el->SupprimeFront(tout(2));  // face 2
  EXPECT_EQ(ds(2), nullptr);
  for (int i = 1; i <= 6; i++)
  {
    if (i != 2) { EXPECT_NE(ds(i), nullptr) << "face " << i; }
  }
  e.el->SupprimeFront(tout(6 + 7));  // edge 7
  EXPECT_EQ(da(7), nullptr);
  for (int i = 1; i <= 12; i++)
  {
    if (i != 7) { EXPECT_NE(da(i), nullptr) << "edge " << i; }
  }
  EXPECT_EQ(e.el->Ind_front_lin(), 2);
  e.el->SupprimeFront(tout(18 + 1));  // point 1: no strain computer
  EXPECT_EQ(e.el->Ind_front_point(), 2);
  for (int i = 1; i <= 6; i++)
  {
    if (i != 2) { EXPECT_NE(ds(i), nullptr); }
  }
  e.el->Frontiere_elemeca(0, true);
  for (int i = 1; i <= 6; i++) EXPECT_EQ(ds(i), nullptr);
  for (int i = 1; i <= 12; i++) EXPECT_EQ(da(i), nullptr);
  EXPECT_EQ(ds.Taille(), 6);
  EXPECT_EQ(e.el->Ind_front_surf(), 1);
  Remplit();
  e.el->SupprimeFront();
  for (int i = 1; i <= 6; i++) EXPECT_EQ(ds(i), nullptr);
  for (int i = 1; i <= 12; i++) EXPECT_EQ(da(i), nullptr);
}

// An equal frontier that the element does not hold (a copy) deletes nothing.
TEST(FrontieresElemMeca, SuppressionDUneFrontiereEtrangere)
{
  EssaiFrontieres e;
  e.el->Frontiere_elemeca(1, false);
  std::unique_ptr<ElFrontiere> copie(e.el->Tab_frontiere()(1)->NevezElemFront());
  e.el->SupprimeFront(copie.get());
  EXPECT_EQ(e.el->Ind_front_surf(), 1);
  EXPECT_NE(e.el->Tab_frontiere()(1), nullptr);
}
