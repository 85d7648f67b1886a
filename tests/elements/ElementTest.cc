// The element base: construction, completeness check, printout, node access, copy and
// assignment (volume integrals, frontiers, borrowed storage), frontier deletion and
// numbering, and the comparison of two descriptions of the same element.

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ElementFactice.h"
#include "KvTestSupport.h"
#include "Resolin/Mat_pleine.h"
#include "blocks/Bloc.h"
#include "control/ParaAlgoControle.h"
#include "enums/Enum_PiPoCo.h"
#include "enums/Enum_dure.h"
#include "frame/ParaGlob.h"
#include "reference_elements/GeomQuadrangle.h"
#include "reference_elements/GeomTriangle.h"

namespace {

// Nodes numbered 1..n of mesh 1, owned by the fixture.
class ElementBase : public ::testing::Test
{
 protected:
  ElementBase() : para(3) {}
  // Declared ahead of noeuds, so it is constructed before the first node and destroyed after the
  // last one. The nodes, which are given three coordinates, therefore live entirely inside the
  // lifetime of the 3-dimensional setting.
  ParaGlob para;
  std::vector<std::unique_ptr<Noeud>> noeuds;

  // Creates nodes on demand and hands back the same pointer for the same number. Asking for N(7)
  // first creates nodes 1 to 7, so number i sits at index i - 1. i must be at least 1, since
  // nothing guards the index. The nodes are held by unique_ptr, so a growing vector does not
  // invalidate pointers already placed in elements.
  Noeud* N(int i)
  {
    while (static_cast<int>(noeuds.size()) < i)
    {
      const int k = static_cast<int>(noeuds.size()) + 1;
      noeuds.emplace_back(new Noeud(k, Coordonnee(double(k), 0., 0.), 1));
    }
    return noeuds[i - 1].get();
  }
  // Repeated numbers are allowed and give the same pointer twice: Tab({1, 2, 1}) holds node 1 at
  // positions 1 and 3. The table does not own the nodes; the fixture does.
  Tableau<Noeud*> Tab(std::initializer_list<int> nums)
  {
    Tableau<Noeud*> t(static_cast<int>(nums.size()));
    // Tableau is indexed from 1, so the counter starts there and not at 0.
    int k = 1;
    for (int n : nums)
      t(k++) = N(n);
    return t;
  }
  // A frontier on two nodes.
  FrontFactice* Front(int a, int b) { return new FrontFactice(Tab({a, b}), DdlElement(2)); }
};

}  // namespace

// The first element gets a mesh number and an element number and nothing else, which fixes the
// defaults: kind RIEN_*, no nodes, zero volume, null pointers for residual and integrals. The
// second shows that names given as strings end up as the same signature as the enumerators.
TEST_F(ElementBase, Construction)
{
  const ElementFactice e(4, 9);
  EXPECT_EQ(e.Num_maillage(), 4);
  EXPECT_EQ(e.Num_elt_const(), 9);
  EXPECT_EQ(e.Nombre_noeud(), 0);
  EXPECT_EQ(e.Signature_element(), Element::Signature(RIEN_INTERPOL, RIEN_GEOM, RIEN_PROBLEM, ""));
  EXPECT_EQ(e.Volume(), 0.);
  EXPECT_EQ(e.Residu(), nullptr);
  EXPECT_FALSE(e.Existe_frontiere());
  EXPECT_EQ(e.RecupBoite_encombre_element().Premier().Dimension(), 0);
  EXPECT_EQ(e.Drapeau(), 0);
  EXPECT_FALSE(e.A_integrales_vol());
  EXPECT_EQ(e.Integ_vol_t_typeQuel(), nullptr);

  // the kind by its names, with nodes
  ElementFactice n(1, 2, Tab({1, 2, 3}), "QUADRATIQUE", "TRIANGLE", "THERMIQUE", "_x");
  EXPECT_EQ(n.Signature_element(), Element::Signature(QUADRATIQUE, TRIANGLE, THERMIQUE, "_x"));
  EXPECT_EQ(n.Infos_annexe(), "_x");
  EXPECT_EQ(n.Geometrie(), "TRIANGLE");
  EXPECT_EQ(n.Interpolation(), "QUADRATIQUE");
  EXPECT_EQ(n.TypeProblem(), "THERMIQUE");
  EXPECT_EQ(n.Nombre_noeud(), 3);
  EXPECT_EQ(n.Num_noeud(3), 3);
  KV_EXPECT_STOP(ElementFactice(1, 2, Tab({1}), "LINEAIRE", "HEXAGONE", "MECA_SOLIDE_DEFORMABLE", ""), "HEXAGONE");
}

// The result and the printed text are checked separately, because a message does not imply a
// failure: an element with a kind and a number but no nodes prints the empty-table warning and
// still returns 1.
TEST_F(ElementBase, TestComplet)
{
  struct Cas
  {
    const char* nom;
    // The element is built inside the loop, not when the table is filled, so one case's element is
    // gone before the next is made.
    std::function<Element*()> fabrique;
    int attendu;
    std::vector<std::string> messages;
  };
  const std::string vide = " \n *** Warning le tableau de noeud est vide dans l element ";
  const std::string geom = " \n la geometrie de l'element  n est pas defini\n ";
  const std::string interp = " \n l interpolation sur l'element  n est pas defini\n ";
  const std::string pb = " \n le type de probleme de l'element  n est pas defini\n ";
  const std::string num = " \n  l'element  n a pas de numero d'identification \n ";
  const Cas cas[] = {
      {"sans sorte", [] { return new ElementFactice(1, 5); }, 0, {vide + "5\n", geom, interp, pb}},
      {"sans numero",
       [this] { return new ElementFactice(1, -3, Tab({1, 2}), "LINEAIRE", "SEGMENT", "MECA_SOLIDE_DEFORMABLE", ""); },
       0,
       {num}},
      {"sans noeud: avertissement seul",
       [] { return new ElementFactice(1, 5, LINEAIRE, SEGMENT, MECA_SOLIDE_DEFORMABLE, ""); },
       1,
       {vide + "5\n"}},
      {"complet",
       [this] { return new ElementFactice(1, 5, Tab({1, 2}), "LINEAIRE", "SEGMENT", "MECA_SOLIDE_DEFORMABLE", ""); },
       1,
       {}},
  };
  for (const Cas& c : cas)
  {
    SCOPED_TRACE(c.nom);
    std::unique_ptr<Element> e(c.fabrique());
    // -1 is neither of the two expected results, so a value left unset cannot pass for a valid
    // answer.
    int r = -1;
    const std::string sortie = kvtest::CaptureCout([&] { r = e->TestComplet(); });
    EXPECT_EQ(r, c.attendu);
    // Expected messages are cut out of a copy of the output one after the other. Their order is
    // therefore free, but whatever remains at the end is text nobody expected and fails the case.
    // The untouched output is kept for the failure report.
    std::string reste = sortie;
    for (const std::string& m : c.messages)
    {
      const std::size_t p = reste.find(m);
      EXPECT_NE(p, std::string::npos) << m << "\nprinted: " << sortie;
      // erase throws std::out_of_range when given npos, so a message that was not found must be
      // skipped here; the expectation above has already recorded the failure.
      if (p != std::string::npos)
        reste.erase(p, m.size());
    }
    EXPECT_EQ(reste, "") << "unexpected text";
  }
}

// The levels are cumulative, with new parts printed in front: 1 gives the identity, 2 puts the
// nodes before it, 3 puts the residual before those, and 4 starts with stiffness and mass. That is
// why the expected strings are built by concatenation.
TEST_F(ElementBase, Affiche)
{
  ElementFactice e(1, 4, LINEAIRE, SEGMENT, MECA_SOLIDE_DEFORMABLE, "");
  e.Tab_noeud() = Tab({1, 2});
  const std::string identite =
      "\tNumero d'identification de l'element : 4\n\tType de geometrie : SEGMENT\n"
      "\tType d'interpolation : LINEAIRE\n\tType de problem : MECA_SOLIDE_DEFORMABLE\n";
  const std::string noeuds = "\tNoeuds de l'element : \nTaille du tableau : 2 .\nComposante(s) :\n\t[  1  2  ]\n\n";
  EXPECT_EQ(kvtest::CaptureCout([&] { e.Affiche(1); }), identite);
  EXPECT_EQ(kvtest::CaptureCout([&] { e.Affiche(2); }), noeuds + identite);
  EXPECT_EQ(kvtest::CaptureCout([&] { e.Affiche(4); }),
            "\n ** pas encore de raideur \n\n ** pas de matrice masse \n\n ** pas encore de residu \n" + noeuds + identite);
  // 0 and 5 are the nearest values outside the accepted range 1 to 4. They print the message and
  // return; nothing stops the program.
  for (int n : {0, 5})
    EXPECT_EQ(kvtest::CaptureCout([&] { e.Affiche(n); }),
              "\n il faut un chiffre entre 1 et 4 ! \n Element::Affiche (int n), n = " + std::to_string(n) + "\n");

  // nodes not set yet: a placeholder for each missing one
  {
    ElementFactice sans(1, 5, LINEAIRE, SEGMENT, MECA_SOLIDE_DEFORMABLE, "");
    // Three null entries with the second one then filled give "?  7  ?": a null pointer has to be
    // tested before its number is read.
    sans.Tab_noeud().Change_taille(3, nullptr);
    sans.Tab_noeud()(2) = N(7);
    const std::string marques = "\tNoeuds de l'element : \nTaille du tableau : 3 .\nComposante(s) :\n\t[  ?  7  ?  ]\n\n";
    const std::string id5 =
        "\tNumero d'identification de l'element : 5\n\tType de geometrie : SEGMENT\n"
        "\tType d'interpolation : LINEAIRE\n\tType de problem : MECA_SOLIDE_DEFORMABLE\n";
    EXPECT_EQ(kvtest::CaptureCout([&] { sans.Affiche(2); }), marques + id5);
    EXPECT_EQ(kvtest::CaptureCout([&] { sans.Affiche(3); }), "\n ** pas encore de residu \n" + marques + id5);
  }

  // with the kind's storage
  Vecteur residu(2, 0.);
  residu(1) = 1.5;
  residu(2) = -2.;
  Mat_pleine raideur(1, 2, 3.);
  // The element receives addresses of local objects. The null third argument leaves the mass
  // matrix absent, so level 4 must still print its "pas de matrice masse" line between a real
  // stiffness and a real residual.
  e.Borrowed(&residu, &raideur, nullptr);
  EXPECT_EQ(kvtest::CaptureCout([&] { e.Affiche(3); }),
            "\t residu : \nTaille du residu : 2 .\nComposante(s) :\n\t[  1.5  -2  ]\n\n" + noeuds + identite);
  const std::string raideur_texte =
      "\t raideur : \nnombre de ligne  : 1 .\nnombre de colonne  : 2 .\nComposante(s) :\n \t[  3  3  ]\n\n"
      "\n ** pas de matrice masse \n\t residu : ";
  // The comparison ends where the residual begins, since the residual, nodes and identity that
  // follow were already compared in full at level 3.
  EXPECT_EQ(kvtest::CaptureCout([&] { e.Affiche(4); }).substr(0, raideur_texte.size()), raideur_texte);

  // internal elements, variant string
  struct Cas
  {
    int num;
    const char* infos;
    const char* attendu;
  };
  // The first two rows sit on either side of a limit: 1000000 is still printed as a number,
  // 1000001 is replaced by the internal label. The third shows that a non-empty variant string
  // adds a line after the problem type.
  for (const Cas& c : {Cas{1000000, "", "\tNumero d'identification de l'element : 1000000\n"},
                       Cas{1000001, "", "\tNumero d'identification de l'element :  interne Hourglass \n"},
                       Cas{3, "_cm1pti", "\tType de problem : MECA_SOLIDE_DEFORMABLE\nparticularité: _cm1pti"}})
  {
    ElementFactice f(1, c.num, LINEAIRE, SEGMENT, MECA_SOLIDE_DEFORMABLE, c.infos);
    EXPECT_NE(kvtest::CaptureCout([&] { f.Affiche(1); }).find(c.attendu), std::string::npos) << c.num;
  }
}

TEST_F(ElementBase, AccesAuxNoeuds)
{
  ElementFactice e(1, 4, LINEAIRE, TRIANGLE, MECA_SOLIDE_DEFORMABLE, "");
  // Node 1 appears twice on purpose: the replacement further down must change position 1 and leave
  // position 3 alone, giving 6, 2, 1.
  e.Tab_noeud() = Tab({1, 2, 1});
  EXPECT_EQ(e.Num_noeud(2), 2);
  EXPECT_EQ(e.Noeud_elt(3), N(1));
  // Positions run from 1 to 3 here, so 0 and 4 are the first invalid ones on each side. Each
  // accessor stops with a text naming itself.
  for (int i : {0, 4})
  {
    KV_EXPECT_STOP(e.Num_noeud(i), "\nErreur : composante inexistante !\nELEMENT::NUM_NOEUD (int ) \n");
    KV_EXPECT_STOP(e.Noeud_elt(i), "\nErreur : composante inexistante !\nELEMENT::NOEUD_ELT (int ) \n");
  }
  EXPECT_FALSE(e.Reaffectation_pointeur_noeud(N(5), N(6)));
  EXPECT_EQ(e.Tab_noeud_const(), Tab({1, 2, 1}));
  EXPECT_TRUE(e.Reaffectation_pointeur_noeud(N(1), N(6)));  // the first occurrence only
  EXPECT_EQ(e.Tab_noeud_const(), Tab({6, 2, 1}));
  e.Change_noeud(2, N(7));
  EXPECT_EQ(e.Num_noeud(2), 7);
  e.Change_num_elt(11);
  // Num_elt() returns a reference, so the increment changes the element itself: 11 becomes 12.
  e.Num_elt() += 1;
  e.Change_num_maillage(3);
  EXPECT_EQ(e.Num_elt_const(), 12);
  EXPECT_EQ(e.Num_maillage(), 3);
  e.Change_TypeProblem(THERMIQUE);
  EXPECT_EQ(e.Id_TypeProblem(), THERMIQUE);
}

TEST_F(ElementBase, CopieSansFrontiereNiStockage)
{
  // The counter of live frontiers is shared by the whole program, so the checks are made relative
  // to its value at the start. The inner block destroys both source and copy before the final
  // check: a leaked frontier would leave the count too high, a double deletion too low.
  const int vivants = FrontFactice::vivants;
  {
    ElementFactice a(2, 7, LINEAIRE, TRIANGLE, MECA_SOLIDE_DEFORMABLE, "_v");
    a.Tab_noeud() = Tab({1, 2, 3});
    a.Change_volume(2.5);
    a.Ajoute_integrale(4.);
    a.Drapeau_preparation_calcul_precis(3);
    Vecteur r(3, 0.);
    a.Borrowed(&r, nullptr, nullptr);
    a.Tabb().Change_taille(2, nullptr);
    a.Tabb()(1) = Front(1, 2);
    // The first three values are the states of faces, edges and points; the last two are the final
    // positions of the faces and of the edges. Here positions 1 and 2 are faces, and the edge
    // section is empty because it also ends at 2.
    a.Etats(1, 0, 0, 2, 2);

    const ElementFactice c(a);
    EXPECT_EQ(c.Num_maillage(), 2);
    EXPECT_EQ(c.Num_elt_const(), 7);
    EXPECT_EQ(c.Tab_noeud_const(), a.Tab_noeud_const());
    EXPECT_EQ(c.Signature_element(), a.Signature_element());
    EXPECT_EQ(c.Volume(), 2.5);
    EXPECT_EQ(c.Drapeau(), 3);
    ASSERT_TRUE(c.A_integrales_vol());
    EXPECT_NE(c.Integ_vol_typeQuel(), a.Integ_vol_typeQuel());  // its own tables
    EXPECT_EQ(c.Valeur_integrale(), 4.);
    EXPECT_EQ(c.Residu(), nullptr);
    EXPECT_FALSE(c.Existe_frontiere());
    EXPECT_EQ(FrontFactice::vivants, vivants + 1);
  }
  EXPECT_EQ(FrontFactice::vivants, vivants);  // the source's frontier went with it
}

// Unlike copy construction, which leaves the new element without frontiers or residual, assignment
// clones the source's frontiers and leaves the target's own mesh number and borrowed residual in
// place. The target starts out different in each of these respects so that a member left
// unassigned shows up.
TEST_F(ElementBase, Affectation)
{
  const int vivants = FrontFactice::vivants;
  ElementFactice source(2, 7, LINEAIRE, TRIANGLE, MECA_SOLIDE_DEFORMABLE, "_v");
  source.Tab_noeud() = Tab({1, 2, 3});
  source.Change_volume(1.5);
  source.Drapeau_preparation_calcul_precis(2);
  source.Tabb().Change_taille(3, nullptr);
  source.Tabb()(1) = Front(1, 2);
  source.Tabb()(3) = Front(2, 3);
  source.Etats(2, 0, 0, 3, 3);

  ElementFactice cible(5, 1, QUADRATIQUE, QUADRANGLE, THERMIQUE, "");
  cible.Ajoute_integrale(8.);
  Vecteur r(4, 0.);
  cible.Borrowed(&r, nullptr, nullptr);
  cible.Tabb().Change_taille(1, nullptr);
  cible.Tabb()(1) = Front(4, 5);
  // Two frontiers belong to the source and one to the target. The assignment deletes that one and
  // adds two clones, so the count goes from 3 to 3 - 1 + 2 = 4 above the start.
  ASSERT_EQ(FrontFactice::vivants, vivants + 3);

  cible = source;
  EXPECT_EQ(cible.Num_maillage(), 5);  // kept
  EXPECT_EQ(cible.Num_elt_const(), 7);
  EXPECT_EQ(cible.Signature_element(), source.Signature_element());
  EXPECT_EQ(cible.Tab_noeud_const(), source.Tab_noeud_const());
  EXPECT_EQ(cible.Volume(), 1.5);
  EXPECT_EQ(cible.Drapeau(), 2);
  EXPECT_FALSE(cible.A_integrales_vol());  // the source has none
  EXPECT_EQ(cible.Integ_vol_typeQuel(), nullptr);
  EXPECT_EQ(cible.Residu(), &r);  // borrowed storage kept
  // clones of the source's frontiers at the same positions
  ASSERT_EQ(cible.Tabb().Taille(), 3);
  EXPECT_EQ(cible.Tabb()(2), nullptr);
  for (int i : {1, 3})
  {
    ASSERT_NE(cible.Tabb()(i), nullptr);
    EXPECT_NE(cible.Tabb()(i), source.Tabb()(i));
    EXPECT_TRUE(*cible.Tabb()(i) == *source.Tabb()(i));
  }
  EXPECT_EQ(cible.Ind_front_surf(), 2);
  EXPECT_EQ(FrontFactice::vivants, vivants + 4);  // the target's own frontier deleted

  // integrals follow the source both ways; self-assignment keeps everything
  source.Ajoute_integrale(6.);
  // The target now already holds two clones; they are deleted and replaced by two new ones, which
  // is why the count is still 4 above the start at the end.
  cible = source;
  ASSERT_TRUE(cible.A_integrales_vol());
  EXPECT_EQ(cible.Valeur_integrale(), 6.);
  ElementFactice& meme = cible;
  // Both sides are the same object. An assignment that freed its frontiers or integral tables
  // before reading the source would lose them here, so the value, the pointer and the count are
  // all checked again.
  cible = meme;
  EXPECT_EQ(cible.Valeur_integrale(), 6.);
  EXPECT_NE(cible.Tabb()(1), nullptr);
  EXPECT_EQ(FrontFactice::vivants, vivants + 4);
}

TEST_F(ElementBase, SuppressionDesFrontieres)
{
  const int vivants = FrontFactice::vivants;
  // 2 faces, 3 edges, 2 points
  ElementFactice e(1, 1, LINEAIRE, TRIANGLE, MECA_SOLIDE_DEFORMABLE, "");
  e.Tab_noeud() = Tab({1, 2, 3});
  e.Tabb().Change_taille(7, nullptr);
  for (int i = 1; i <= 7; i++)
    e.Tabb()(i) = Front(i, i + 1);
  // Seven positions: faces 1 to 2, edges 3 to 5 and points 6 to 7, the points running from the
  // last edge to the end of the table. A state of 1 means the section is present.
  e.Etats(1, 1, 1, 2, 5);

  struct Cas
  {
    int position;
    int surf, lin, point;
  };
  // The rows act on the same element, so each expects the effects of the earlier ones too.
  // Deleting position 6 turns the point state from 1 to 2, position 3 then does so for the edges,
  // and position 1 for the faces.
  for (const Cas& c : {Cas{6, 1, 1, 2}, Cas{3, 1, 2, 2}, Cas{1, 2, 2, 2}})
  {
    ElFrontiere* f = e.Tabb()(c.position);
    e.SupprimeFront(f);
    EXPECT_EQ(e.Tabb()(c.position), nullptr);
    EXPECT_EQ(e.Ind_front_surf(), c.surf);
    EXPECT_EQ(e.Ind_front_lin(), c.lin);
    EXPECT_EQ(e.Ind_front_point(), c.point);
  }
  EXPECT_EQ(FrontFactice::vivants, vivants + 4);
  // an object the element does not hold changes nothing
  FrontFactice etranger(Tab({1, 2}), DdlElement(2));
  e.SupprimeFront(&etranger);
  EXPECT_EQ(FrontFactice::vivants, vivants + 5);

  e.SupprimeFront();
  EXPECT_EQ(FrontFactice::vivants, vivants + 1);
  EXPECT_EQ(e.Tabb().Taille(), 7);  // size kept, entries null
  // The answer stays true with seven null entries, so it must not be taken as a promise that an
  // entry can be dereferenced.
  EXPECT_TRUE(e.Existe_frontiere());
  EXPECT_EQ(e.Ind_front_surf() + e.Ind_front_lin() + e.Ind_front_point(), 0);

  // a frontier outside every present section
  e.Tabb()(1) = Front(1, 2);
  KV_EXPECT_STOP(e.SupprimeFront(e.Tabb()(1)),
                 "\n erreur l'élément frontière n'est pas correcte \n Element::SupprimeFront(ElFrontiere* elemFront)");
}

TEST_F(ElementBase, NumerosDesFrontieres)
{
  // 6 faces, 12 edges, 8 points
  ElementFactice e(1, 1, LINEAIRE, HEXAEDRE, MECA_SOLIDE_DEFORMABLE, "");
  e.Tabb().Change_taille(26, nullptr);
  e.Etats(1, 1, 1, 6, 18);
  struct Cas
  {
    int position, numero;
  };
  // The rank counts from the start of the section: position 8 is edge 8 - 6 = 2 and position 26 is
  // point 26 - 18 = 8. The rows cover both ends of the table and the section limits; 0 and 27 lie
  // outside and give 0.
  for (const Cas& c : {Cas{0, 0}, Cas{1, 1}, Cas{6, 6}, Cas{8, 2}, Cas{18, 12}, Cas{19, 1}, Cas{26, 8}, Cas{27, 0}})
    EXPECT_EQ(e.Num_de_frontiere_dans_le_type(c.position), c.numero) << c.position;

  // search by equality: the same two nodes in the other order
  e.Tabb()(8) = Front(3, 4);
  e.Tabb()(20) = Front(5, 6);
  e.Tabb()(2) = Front(7, 8);
  struct CasType
  {
    int a, b;
    int numero;
    Enum_type_geom type;
  };
  for (const CasType& c : {CasType{4, 3, 2, LIGNE}, CasType{5, 6, 2, POINT_G}, CasType{8, 7, 2, SURFACE},
                           CasType{4, 5, 0, RIEN_TYPE_GEOM}})
  {
    // Front returns a raw pointer. Those stored in the table are deleted by the element, but this
    // one is never given to it, so the test must own it.
    std::unique_ptr<FrontFactice> f(Front(c.a, c.b));
    // VOLUME is not an expected answer, so the call has to write the type in every row, including
    // the one where nothing matches.
    Enum_type_geom type = VOLUME;
    EXPECT_EQ(e.Num_frontiere(*f, type), c.numero);
    EXPECT_EQ(type, c.type);
  }
}

TEST_F(ElementBase, MemeSignatureEtGeometrie)
{
  GeomTriangle tria3(1, 3);
  GeomTriangle tria6(3, 6);
  GeomQuadrangle quad4(4, 4, 1);
  struct Cas
  {
    Enum_geom geom;
    ElemGeomC0* ref;
    std::vector<int> a, b;
    bool attendu;
  };
  // A match is the same cycle of nodes from another start or in the other direction. {2, 1, 3, 4}
  // fails late: going backwards from 2 gives 2, 1, 4, 3, so the first two nodes agree and the
  // third does not. With six nodes, {6, 5, 4} is a reversed cycle of {4, 5, 6}, and is compared
  // apart from the first three.
  const Cas cas[] = {
      {POINT, nullptr, {1}, {1}, true},
      {POINT, nullptr, {1}, {2}, false},
      {SEGMENT, nullptr, {1, 2}, {2, 1}, true},
      {SEGMENT, nullptr, {1, 2}, {1, 3}, false},
      {SEGMENT, nullptr, {1, 2}, {3, 1}, false},
      {TRIANGLE, &tria3, {1, 2, 3}, {2, 3, 1}, true},   // forwards
      {TRIANGLE, &tria3, {1, 2, 3}, {1, 3, 2}, true},   // backwards
      {TRIANGLE, &tria3, {1, 2, 3}, {1, 2, 4}, false},
      {TRIANGLE, &tria6, {1, 2, 3, 4, 5, 6}, {1, 3, 2, 6, 5, 4}, true},
      {TRIANGLE, &tria6, {1, 2, 3, 4, 5, 6}, {1, 3, 2, 6, 5, 7}, false},
      {TRIANGLE, &tria6, {1, 2, 3, 4, 5, 6}, {4, 5, 6, 1, 2, 3}, false},  // slices are matched one by one
      {QUADRANGLE, &quad4, {1, 2, 3, 4}, {3, 4, 1, 2}, true},
      {QUADRANGLE, &quad4, {1, 2, 3, 4}, {4, 3, 2, 1}, true},
      {QUADRANGLE, &quad4, {1, 2, 3, 4}, {1, 3, 2, 4}, false},
      {QUADRANGLE, &quad4, {1, 2, 3, 4}, {2, 1, 3, 4}, false},
  };
  // Nodes come from the fixture, so equal numbers in two elements are the same node object. The
  // mesh number and variant string are parameters so that they can be varied alone.
  const auto Fait = [this](const std::vector<int>& nums, Enum_geom g, ElemGeomC0* ref, int mail, const char* infos) {
    auto e = std::make_unique<ElementFactice>(mail, 1, LINEAIRE, g, MECA_SOLIDE_DEFORMABLE, infos, ref);
    e->Tab_noeud().Change_taille(static_cast<int>(nums.size()));
    for (std::size_t k = 0; k < nums.size(); k++)
      e->Tab_noeud()(static_cast<int>(k) + 1) = N(nums[k]);
    return e;
  };
  for (const Cas& c : cas)
  {
    auto a = Fait(c.a, c.geom, c.ref, 1, "");
    auto b = Fait(c.b, c.geom, c.ref, 1, "");
    EXPECT_EQ(a->Meme_signature_et_geometrie(*b), c.attendu) << Nom_geom(c.geom) << " " << ::testing::PrintToString(c.b);
    // Checked for matching pairs alone, because a pair that already differs by its nodes would
    // return false whatever the mesh or variant.
    if (c.attendu)
    {
      EXPECT_FALSE(a->Meme_signature_et_geometrie(*Fait(c.b, c.geom, c.ref, 2, "")));  // another mesh
      EXPECT_FALSE(a->Meme_signature_et_geometrie(*Fait(c.b, c.geom, c.ref, 1, "_v")));  // another kind
    }
  }
}

// The node-cycle comparison shared with the boundary elements refuses a bad slice table.
TEST(MemesNoeudsParTranches, TableDeTranches)
{
  std::vector<std::unique_ptr<Noeud>> noeuds;
  Tableau<Noeud*> t(3);
  for (int i = 1; i <= 3; i++)
  {
    noeuds.emplace_back(new Noeud(i, 1, 1));
    t(i) = noeuds.back().get();
  }
  KV_EXPECT_STOP(MemesNoeudsParTranches(t, t, Tableau<int>(), "\n lieu "),
                 "\n *** erreur, pas de tranche de nb de noeud definie \n lieu \n");
  Tableau<int> ind(2, 0);
  // The slices are 3 and 0. The first covers all three nodes of two identical tables, yet the zero
  // second slice must still stop the comparison.
  ind(1) = 3;
  KV_EXPECT_STOP(MemesNoeudsParTranches(t, t, ind, "\n lieu "),
                 "\n *** erreur, une tranche de nb de noeud est nulle  tableau ind: Tableau :taille= 2 3 0 \n lieu \n");
  Tableau<Noeud*> plus(4, t(1));
  // ind still contains the zero slice, but tables of 3 and 4 nodes give false without a stop: the
  // sizes are compared before the slice table is examined.
  EXPECT_FALSE(MemesNoeudsParTranches(t, plus, ind, "\n lieu "));
}

// Base bodies: integration-point counts from the reference element, and the operations a
// kind does not support, each stopping with its own text.
TEST_F(ElementBase, OperationsDeBase)
{
  GeomQuadrangle quad(4, 4, 1);
  ElementFactice e(1, 2, LINEAIRE, QUADRANGLE, MECA_SOLIDE_DEFORMABLE, "", &quad);
  EXPECT_EQ(e.NbPtInteg(SIG11), 4);
  struct CasPti
  {
    int iteg;
    bool existe;
  };
  // The reference element has 4 integration points, so ranks 1 to 4 exist and the neighbours 0 and
  // 5 do not.
  for (const CasPti& c : {CasPti{0, false}, CasPti{1, true}, CasPti{4, true}, CasPti{5, false}})
    EXPECT_EQ(e.Existe_pt_integ(c.iteg, X1), c.existe) << c.iteg;
  EXPECT_EQ(e.NbPtIntegSurface(X1), 0);
  EXPECT_EQ(e.NbPtIntegEpaiss(X1), 0);
  EXPECT_EQ(e.ElementGeometrieSurface(X1), nullptr);
  EXPECT_EQ(e.ElementGeometrieEpaiss(X1), nullptr);
  EXPECT_EQ(e.PoutrePlaqueCoque(), NON_PoutrePlaqueCoque);
  EXPECT_EQ(kvtest::CaptureCout([&] {
              e.Libere();
              e.Inactive_ddl_primaire();
              e.Active_ddl_primaire();
            }),
            "");

  const Coordonnee F(1., 0., 0.);
  ParaAlgoControle pa;
  Noeud noe(1, 3, 1);
  // Within this test the name hides the fixture's N(int); here it is the vector passed to
  // CalculNormale_noeud.
  Coordonnee N;
  List_io<TypeQuelconque> liQ;
  List_io<Ddl_enum_etendu> liD;
  Tableau<std::string> tabs;
  std::ostringstream sort;
  // This prefix and the next differ in their accents, and the comparison is byte for byte, so they
  // cannot be exchanged or merged.
  const std::string charge = "\n Erreur , fonction non défini pour l'élément \n\n méthode : ";
  const std::string hydro = "\n Erreur , fonction non defini pour l'element \n\n methode : ";
  const std::string nondispo = "\n *** operation non disponible: Element::";
  struct Cas
  {
    std::function<void()> appel;
    std::string texte;
  };
  // The calls are stored and run one at a time in the loop below. They capture the locals above by
  // reference, so the table must not outlive this function.
  const Cas cas[] = {
      {[&] { e.SM_charge_surfacique_E_t(F, nullptr, 1, pa); },
       charge + "SM_charge_surfacique_E_t(const Coordonnee& force,int numFace)  \n"},
      {[&] { e.SM_charge_surfacique_E_tdt(F, nullptr, 1, pa); },
       charge + "SM_charge_surfacique_E_tdt(const Coordonnee& force,int numFace)  \n"},
      {[&] { e.SMR_charge_surfacique_I(F, nullptr, 1, pa); },
       charge + "SMR_charge_surfacique_I( Coordonnee& force,int numFace)  \n"},
      {[&] { e.SM_charge_pression_E_t(1., nullptr, 1, pa); },
       charge + "SM_charge_pression_E_t( double pression,int numFace)  \n"},
      {[&] { e.SM_charge_pression_E_tdt(1., nullptr, 1, pa); },
       charge + "SM_charge_pression_E_tdt( double pression,int numFace)  \n"},
      {[&] { e.SMR_charge_pression_I(1., nullptr, 1, pa); },
       charge + "SMR_charge_pression_I( double pression,int numFace)  \n"},
      {[&] { e.SM_charge_presUniDir_E_t(F, nullptr, 1, pa); },
       charge + "SM_charge_presUniDir_E_t( const Coordonnee& presUniDir,int numFace)  \n"},
      {[&] { e.SM_charge_presUniDir_E_tdt(F, nullptr, 1, pa); },
       charge + "SM_charge_presUniDir_E_tdt( const Coordonnee& presUniDir,int numFace)  \n"},
      {[&] { e.SMR_charge_presUniDir_I(F, nullptr, 1, pa); },
       charge + "SMR_charge_presUniDir_I( const Coordonnee& presUniDir,int numFace)  \n"},
      {[&] { e.SM_charge_lineique_E_t(F, nullptr, 1, pa); },
       charge + "SM_charge_lineique_E_t(const Coordonnee& force,int numFace)  \n"},
      {[&] { e.SM_charge_lineique_E_tdt(F, nullptr, 1, pa); },
       charge + "SM_charge_lineique_E_tdt(const Coordonnee& force,int numFace)  \n"},
      {[&] { e.SMR_charge_lineique_I(F, nullptr, 1, pa); },
       charge + "SMR_charge_lineique__I(bool Coordonnee& force,int numFace)  \n"},
      {[&] { e.SM_charge_lineique_Suiv_E_t(F, nullptr, 1, pa); },
       charge + "SM_charge_lineique_Suiv_E_t(const Coordonnee& force,int numFace)  \n"},
      {[&] { e.SM_charge_lineique_Suiv_E_tdt(F, nullptr, 1, pa); },
       charge + "SM_charge_lineique_Suiv_E_tdt(const Coordonnee& force,int numFace)  \n"},
      {[&] { e.SMR_charge_lineique_Suiv_I(F, nullptr, 1, pa); },
       charge + "SMR_charge_lineique_Suiv_I(bool Coordonnee& force,int numFace)  \n"},
      {[&] { e.SM_charge_volumique_E_t(F, nullptr, pa, true); },
       charge + "SM_charge_volumique_E_t(const Coordonnee& force)  \n"},
      {[&] { e.SM_charge_volumique_E_tdt(F, nullptr, pa, true); },
       charge + "SM_charge_volumique_E_tdt(const Coordonnee& force)  \n"},
      {[&] { e.SMR_charge_volumique_I(F, nullptr, pa, false); },
       charge + "SMR_charge_volumique_I(bool Coordonnee& force)  \n"},
      {[&] { e.SM_charge_hydrostatique_E_t(F, 1., 1, F, pa, false); }, hydro + "SM_charge_hydrostatique_E_t(... \n"},
      {[&] { e.SM_charge_hydrostatique_E_tdt(F, 1., 1, F, pa, false); },
       hydro + "SM_charge_hydrostatique_E_tdt(... \n"},
      {[&] { e.SMR_charge_hydrostatique_I(F, 1., 1, F, pa, false); }, hydro + "SMR_charge_hydrostatique_I(... \n"},
      {[&] { e.SM_charge_hydrodynamique_E_t(nullptr, 1., nullptr, 1, 1., nullptr, pa); },
       hydro + "SM_charge_hydrodynamique_E_t(... \n"},
      {[&] { e.SM_charge_hydrodynamique_E_tdt(nullptr, 1., nullptr, 1, 1., nullptr, pa); },
       hydro + "SM_charge_hydrodynamique_E_tdt(... \n"},
      {[&] { e.SMR_charge_hydrodynamique_I(nullptr, 1., nullptr, 1, 1., nullptr, pa); },
       hydro + "SMR_charge_hydrodynamique_I(... \n"},
      {[&] { e.ContrainteAuNoeud_ResRaid(); },
       "\n Erreur , fonction non défini pour l'élément \n\n méthode : ContrainteAuNoeud_ResRaid() \n"},
      {[&] { e.ErreurAuNoeud_ResRaid(); },
       "\n Erreur , fonction non défini pour l'élément \n\n méthode : ErreurAuNoeud_ResRaid() \n"},
      {[&] {
         BlocGen bloc(5, 0);
         e.Mise_a_jour_repere_anisotropie(bloc, nullptr);
       },
       "\n Erreur , methode actuellement non defini pour l'element \n\n Element::Mise_a_jour_repere_anisotropie(.. \n"},
      {[&] { e.Modif_orient_elem(1); }, nondispo + "Modif_orient_elem(...)\n"},
      {[&] { e.CalculNormale_noeud(TEMPS_0, noe, N); }, nondispo + "CalculNormale_noeud(...)\n"},
      {[&] { e.Les_type_evolues_internes(true); }, nondispo + "Les_type_evolues_internes(...)\n"},
      {[&] { e.Les_types_particuliers_internes(true); }, nondispo + "Les_types_particuliers_internes(...)\n"},
      {[&] { e.Les_type_quelconque_de_face(true); }, nondispo + "Les_type_quelconque_de_face(...)\n"},
      {[&] { e.Les_type_quelconque_de_arete(true); }, nondispo + "Les_type_quelconque_de_arete(...)\n"},
      {[&] { e.AfficheVarDual(sort, tabs); }, nondispo + "AfficheVarDual(...)\n"},
      {[&] { e.ValTensorielle_a_diff_temps(true, TEMPS_t, liQ, 1); }, nondispo + "ValTensorielle_a_diff_temps(...)\n"},
      {[&] { e.Grandeur_particuliere(true, liQ, 1); }, nondispo + "Grandeur_particuliere(...)\n"},
      {[&] { e.Grandeur_particuliere_face(true, liQ, 1, 1); }, nondispo + "Grandeur_particuliere_face(...)\n"},
      {[&] { e.Grandeur_particuliere_arete(true, liQ, 1, 1); }, nondispo + "Grandeur_particuliere_arete(...)\n"},
      {[&] { e.TransfertAjoutAuNoeuds(liD, Tableau<Tableau<double> >(), 1); }, nondispo + "TransfertAjoutAuNoeuds(...)\n"},
      {[&] { e.TransfertAjoutAuNoeuds(Tableau<List_io<TypeQuelconque> >(), liQ, 1); },
       nondispo + "TransfertAjoutAuNoeuds(...)\n"},
      {[&] { e.Accumul_aux_noeuds(liD, liQ, 1); }, nondispo + "Accumul_aux_noeuds(...)\n"},
      {[&] { e.Frontiere(false); }, nondispo + "Frontiere(...)\n"},
      {[&] { e.Frontiere_points(1, false); }, nondispo + "Frontiere_points(...)\n"},
      {[&] { e.Frontiere_lineique(1, false); }, nondispo + "Frontiere_lineique(...)\n"},
      {[&] { e.Frontiere_surfacique(1, false); }, nondispo + "Frontiere_surfacique(...)\n"},
  };
  for (const Cas& c : cas)
  {
    const kvtest::ResultatArret r = kvtest::ExecuteJusquArret(c.appel);
    EXPECT_TRUE(r.arrete) << c.texte;
    // Only the beginning is compared, so text printed after the expected message is accepted. The
    // separate check on arrete is needed because a call that printed the message and then returned
    // would match as well.
    EXPECT_EQ(r.sortie.substr(0, c.texte.size()), c.texte);
  }
}
