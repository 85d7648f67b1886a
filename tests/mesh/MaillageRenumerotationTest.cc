// Cuthill-McKee renumbering: the building blocks on small hand graphs and on a lattice cube,
// then the renumbering of a hexahedral cube read from a .kor file, with its references.

#include <algorithm>
#include <map>
#include <memory>
#include <numeric>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ElementFactice.h"
#include "KvTestSupport.h"
#include "RepertoireTemporaire.h"
#include "elements/Element.h"
#include "frame/ParaGlob.h"
#include "frame/UtilLecture.h"
#include "nodes/LesReferences.h"
#include "mesh/Maillage.h"
#include "nodes/Noeud.h"
#include "nodes/ReferenceNE.h"

namespace {

using Structure = std::list<std::list<Maillage::Noeud_degre> >;

// Nodes 1..n of mesh 1 and two-node (or more) test elements over them.
struct Graphe
{
  std::vector<std::unique_ptr<Noeud> > noeuds_;
  std::vector<std::unique_ptr<ElementFactice> > elements_;
  Tableau<Noeud*> noeuds;
  Tableau<Element*> elements;

  // Nodes are allocated in the order `allocation` (a permutation of 1..n) so that memory
  // order and numbers differ.
  Graphe(int n, const std::vector<std::vector<int> >& connexions, const std::vector<int>& allocation = {})
      : noeuds_(n), noeuds(n), elements(static_cast<int>(connexions.size()))
  {
    std::vector<int> ordre(allocation);
    if (ordre.empty())
      for (int i = 1; i <= n; ++i) ordre.push_back(i);
    for (int i : ordre) noeuds_[i - 1] = std::make_unique<Noeud>(i, 3, 1);
    for (int i = 1; i <= n; ++i) noeuds(i) = noeuds_[i - 1].get();
    for (size_t e = 0; e < connexions.size(); ++e)
    {
      elements_.push_back(std::make_unique<ElementFactice>(1, static_cast<int>(e + 1)));
      Tableau<Noeud*> tn(static_cast<int>(connexions[e].size()));
      for (int i = 1; i <= tn.Taille(); ++i) tn(i) = noeuds(connexions[e][i - 1]);
      elements_.back()->Tab_noeud() = tn;
      elements(static_cast<int>(e + 1)) = elements_.back().get();
    }
  }
};

std::vector<int> Numeros(const List_io<Noeud*>& l)
{
  std::vector<int> v;
  for (const Noeud* n : l) v.push_back(n->Num_noeud());
  return v;
}

std::vector<std::vector<int> > Niveaux(const Structure& s)
{
  std::vector<std::vector<int> > v;
  for (const auto& niv : s)
  {
    v.emplace_back();
    for (const auto& nd : niv) v.back().push_back(nd.noe->Num_noeud());
  }
  return v;
}

const Tableau<Tableau<Noeud*> > sans_liaison;

// A chain 4-1-5-2-3 with a branch 5-6.
const std::vector<std::vector<int> > chaine_branche = {{4, 1}, {1, 5}, {5, 2}, {2, 3}, {5, 6}};

TEST(Renumerotation, VoisinsTriesParNumeroEtDegres)
{
  ParaGlob para(3);
  // Memory order reversed with respect to the numbers.
  Graphe g(6, chaine_branche, {6, 5, 4, 3, 2, 1});
  Tableau<List_io<Noeud*> > voisins;
  bool ok = false;
  Maillage::Voisins(g.elements, g.noeuds, voisins, sans_liaison, ok);
  EXPECT_TRUE(ok);
  ASSERT_EQ(voisins.Taille(), 6);
  EXPECT_EQ(Numeros(voisins(5)), (std::vector<int>{1, 2, 5, 6}));
  EXPECT_EQ(Numeros(voisins(1)), (std::vector<int>{1, 4, 5}));
  EXPECT_EQ(Numeros(voisins(3)), (std::vector<int>{2, 3}));
  // A condition tying 3 and 6 makes them neighbours.
  Tableau<Tableau<Noeud*> > liaisons(1);
  liaisons(1) = Tableau<Noeud*>(2);
  liaisons(1)(1) = g.noeuds(6);
  liaisons(1)(2) = g.noeuds(3);
  Maillage::Voisins(g.elements, g.noeuds, voisins, liaisons, ok);
  EXPECT_EQ(Numeros(voisins(3)), (std::vector<int>{2, 3, 6}));
  EXPECT_EQ(Numeros(voisins(6)), (std::vector<int>{3, 5, 6}));
}

TEST(Renumerotation, DescendanceNiveauxLePlusLointainDAbord)
{
  ParaGlob para(3);
  Graphe g(6, chaine_branche);
  Tableau<List_io<Noeud*> > voisins;
  bool ok = false;
  Maillage::Voisins(g.elements, g.noeuds, voisins, sans_liaison, ok);
  Structure s;
  Maillage::Descendance(6, g.noeuds(4), voisins, s, ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(Niveaux(s), (std::vector<std::vector<int> >{{3}, {2, 6}, {5}, {1}}));
  // Degrees are the lengths of the neighbour lists (the node itself counted).
  EXPECT_EQ(s.front().front().degre, 2);
  EXPECT_EQ((++s.begin())->front().degre, 3);
}

TEST(Renumerotation, NoeudInatteignableEchoue)
{
  ParaGlob para(3);
  // Node 5 belongs to no element; {3, 4} is a part apart.
  Graphe g(5, {{1, 2}, {3, 4}});
  Tableau<List_io<Noeud*> > voisins;
  bool ok = true;
  Maillage::Voisins(g.elements, g.noeuds, voisins, sans_liaison, ok);
  EXPECT_TRUE(ok);  // only reported at a print level above 3
  Structure s;
  Maillage::Descendance(5, g.noeuds(1), voisins, s, ok);
  EXPECT_FALSE(ok);
  Tableau<const Tableau<Noeud*>*> frontieres(1);
  frontieres(1) = &g.noeuds;
  Noeud* depart = Maillage::Point_de_depart(g.elements, g.noeuds, frontieres, voisins, s, sans_liaison, ok);
  EXPECT_FALSE(ok);
  // Node 5 has no neighbour: smallest degree, first candidate, and the search stops there.
  EXPECT_EQ(depart, g.noeuds(5));
}

TEST(Renumerotation, SansCandidatPasDeDepart)
{
  ParaGlob para(3);
  Graphe g(3, {{1, 2}, {2, 3}});
  Tableau<List_io<Noeud*> > voisins;
  Structure s;
  bool ok = true;
  const Tableau<Noeud*> vide;
  Tableau<const Tableau<Noeud*>*> frontieres(1);
  frontieres(1) = &vide;
  EXPECT_EQ(Maillage::Point_de_depart(g.elements, g.noeuds, frontieres, voisins, s, sans_liaison, ok), nullptr);
  EXPECT_FALSE(ok);
}

TEST(Renumerotation, DepartPseudoPeripheriqueEtChaineConsecutive)
{
  ParaGlob para(3);
  // Chain 4-1-5-2-3 (at random along it): the search started from the middle node 5
  // (the only candidate) moves to an end, and the numbering follows the chain.
  Graphe g(5, {{4, 1}, {1, 5}, {5, 2}, {2, 3}});
  Tableau<const Tableau<Noeud*>*> frontieres(1);
  Tableau<Noeud*> candidats(1);
  candidats(1) = g.noeuds(5);
  frontieres(1) = &candidats;
  Tableau<List_io<Noeud*> > voisins;
  Structure s;
  bool ok = false;
  Noeud* depart = Maillage::Point_de_depart(g.elements, g.noeuds, frontieres, voisins, s, sans_liaison, ok);
  ASSERT_TRUE(ok);
  // Farthest level of 5 is {4, 3}, equal degrees: the first one, 4, is tried and deeper.
  EXPECT_EQ(depart->Num_noeud(), 4);
  EXPECT_EQ(s.size(), 4u);
  const Tableau<Noeud*> ordre = Maillage::Cuthill_Mac_Kee(5, depart, voisins, s);
  std::vector<int> v;
  for (int i = 1; i <= 5; ++i) v.push_back(ordre(i)->Num_noeud());
  EXPECT_EQ(v, (std::vector<int>{4, 1, 5, 2, 3}));
  EXPECT_EQ(Maillage::LargeurBandeEnNoeuds(g.elements), 4);
  for (int i = 1; i <= 5; ++i) ordre(i)->Change_num_noeud(i);
  EXPECT_EQ(Maillage::LargeurBandeEnNoeuds(g.elements), 1);
  EXPECT_EQ(Maillage::LargeurBandeEnNoeuds(Tableau<Element*>()), 0);
}

TEST(Renumerotation, UnEssaiParDegreDansLeNiveauLePlusLointain)
{
  ParaGlob para(3);
  // From 2 (smallest degree) the farthest level is {6, 7, 4, 5}, by degree 6, 7, 5 (3) then
  // 4 (4). Only 6 and 4 are tried, neither deeper: 2 stays the start, although 5 would have
  // given a deeper structure.
  Graphe g(7, {{1, 2}, {1, 6}, {1, 7}, {2, 3}, {3, 4}, {3, 5}, {3, 7}, {4, 5}, {4, 6}});
  Tableau<const Tableau<Noeud*>*> frontieres(1);
  frontieres(1) = &g.noeuds;
  Tableau<List_io<Noeud*> > voisins;
  Structure s;
  bool ok = false;
  Noeud* depart = Maillage::Point_de_depart(g.elements, g.noeuds, frontieres, voisins, s, sans_liaison, ok);
  ASSERT_TRUE(ok);
  EXPECT_EQ(depart->Num_noeud(), 2);
  EXPECT_EQ(s.size(), 2u);
}

TEST(Renumerotation, NiveauTrieParDegreDecroissant)
{
  ParaGlob para(3);
  // Star from 1 to 2, 3, 4; 3 has a tail 3-5, 5-6. Level 1 = {2, 3, 4}: 3 has the highest
  // new degree and comes first; 2 and 4 tie, the later one (4) first.
  Graphe g(6, {{1, 2}, {1, 3}, {1, 4}, {3, 5}, {5, 6}});
  Tableau<List_io<Noeud*> > voisins;
  bool ok = false;
  Maillage::Voisins(g.elements, g.noeuds, voisins, sans_liaison, ok);
  Structure s;
  Maillage::Descendance(6, g.noeuds(1), voisins, s, ok);
  ASSERT_TRUE(ok);
  const Tableau<Noeud*> ordre = Maillage::Cuthill_Mac_Kee(6, g.noeuds(1), voisins, s);
  std::vector<int> v;
  for (int i = 1; i <= 6; ++i) v.push_back(ordre(i)->Num_noeud());
  EXPECT_EQ(v, (std::vector<int>{1, 3, 4, 2, 5, 6}));
}

// Lattice cube of (m+1)^3 nodes joined along the lattice edges by two-node elements; node
// (i, j, k) gets number perm[lexicographic index].
std::vector<std::vector<int> > Cube_lattice(int m, const std::vector<int>& perm)
{
  const int p = m + 1;
  auto num = [&](int i, int j, int k) { return perm[i + p * j + p * p * k]; };
  std::vector<std::vector<int> > c;
  for (int k = 0; k < p; ++k)
    for (int j = 0; j < p; ++j)
      for (int i = 0; i < p; ++i)
      {
        if (i + 1 < p) c.push_back({num(i, j, k), num(i + 1, j, k)});
        if (j + 1 < p) c.push_back({num(i, j, k), num(i, j + 1, k)});
        if (k + 1 < p) c.push_back({num(i, j, k), num(i, j, k + 1)});
      }
  return c;
}

// Runs the building blocks with every node as candidate; returns the new number of each
// lexicographic position.
// borne: the largest count of two consecutive levels (start included) less one, which
// bounds the band width since every element lies within two consecutive levels.
std::vector<int> Renumerote_cube(int m, const std::vector<int>& perm, const std::vector<int>& allocation,
                                 int& largeur, int& borne)
{
  const int n = static_cast<int>(perm.size());
  Graphe g(n, Cube_lattice(m, perm), allocation);
  Tableau<const Tableau<Noeud*>*> frontieres(1);
  frontieres(1) = &g.noeuds;
  Tableau<List_io<Noeud*> > voisins;
  Structure s;
  bool ok = false;
  Noeud* depart = Maillage::Point_de_depart(g.elements, g.noeuds, frontieres, voisins, s, sans_liaison, ok);
  EXPECT_TRUE(ok);
  if (!ok) return {};
  std::vector<int> tailles{1};
  for (auto niv = s.rbegin(); niv != s.rend(); ++niv) tailles.push_back(static_cast<int>(niv->size()));
  borne = 0;
  for (size_t k = 0; k + 1 < tailles.size(); ++k) borne = std::max(borne, tailles[k] + tailles[k + 1] - 1);
  const Tableau<Noeud*> ordre = Maillage::Cuthill_Mac_Kee(n, depart, voisins, s);
  for (int i = 1; i <= n; ++i) ordre(i)->Change_num_noeud(i);
  largeur = Maillage::LargeurBandeEnNoeuds(g.elements);
  std::vector<int> resu;
  for (int idx = 0; idx < n; ++idx) resu.push_back(g.noeuds(perm[idx])->Num_noeud());
  return resu;
}

TEST(Renumerotation, CubeLatticeAleatoireEtReproductible)
{
  ParaGlob para(3);
  const int m = 9, n = (m + 1) * (m + 1) * (m + 1);
  std::vector<int> lexico(n), perm(n);
  std::iota(lexico.begin(), lexico.end(), 1);
  perm = lexico;
  std::mt19937 gen(12345);
  std::shuffle(perm.begin(), perm.end(), gen);
  int b_lexico = 0;
  {
    Graphe g(n, Cube_lattice(m, lexico));
    b_lexico = Maillage::LargeurBandeEnNoeuds(g.elements);
  }
  int b_alea = 0;
  {
    Graphe g(n, Cube_lattice(m, perm));
    b_alea = Maillage::LargeurBandeEnNoeuds(g.elements);
  }
  std::vector<int> allocation = lexico;
  int b1 = 0, b2 = 0, borne = 0;
  const std::vector<int> r1 = Renumerote_cube(m, perm, allocation, b1, borne);
  std::shuffle(allocation.begin(), allocation.end(), gen);
  const std::vector<int> r2 = Renumerote_cube(m, perm, allocation, b2, borne);
  EXPECT_EQ(r1, r2);  // memory order plays no part
  EXPECT_EQ(b1, b2);
  EXPECT_LT(b1, b_alea);
  EXPECT_LE(b1, borne);
  // Each level is placed by decreasing degree, interior nodes first: the band spans about
  // two levels, more than the lexicographic planes of this small cube.
  std::cout << "\n cube lattice " << m << "^3: aleatoire " << b_alea << " lexicographique " << b_lexico
            << " apres renumerotation " << b1 << std::endl;
}

// ---- a hexahedral cube read from a .kor file

// n x n x n linear hexahedra; node (i, j, k) numbered perm[lexicographic index]; node
// reference "N_x0" holds the nodes of the face x = 0.
std::string Kor_cube(int m, const std::vector<int>& perm, std::string& lis)
{
  const int p = m + 1;
  auto num = [&](int i, int j, int k) { return perm[i + p * j + p * p * k]; };
  std::vector<std::string> lignes(p * p * p);
  for (int k = 0; k < p; ++k)
    for (int j = 0; j < p; ++j)
      for (int i = 0; i < p; ++i)
      {
        std::ostringstream s;
        s << num(i, j, k) << " " << i << " " << j << " " << k << "\n";
        lignes[num(i, j, k) - 1] = s.str();
      }
  std::ostringstream kor;
  kor << "nom_maillage cube\nnoeuds\n" << p * p * p << " NOEUDS\n";
  for (const auto& l : lignes) kor << l;
  kor << "elements\n" << m * m * m << " ELEMENTS\n";
  int e = 0;
  for (int k = 0; k < m; ++k)
    for (int j = 0; j < m; ++j)
      for (int i = 0; i < m; ++i)
        kor << ++e << " HEXAEDRE LINEAIRE " << num(i, j, k) << " " << num(i + 1, j, k) << " "
            << num(i + 1, j + 1, k) << " " << num(i, j + 1, k) << " " << num(i, j, k + 1) << " "
            << num(i + 1, j, k + 1) << " " << num(i + 1, j + 1, k + 1) << " " << num(i, j + 1, k + 1) << "\n";
  std::ostringstream l;
  l << "N_x0";
  for (int k = 0; k < p; ++k)
    for (int j = 0; j < p; ++j) l << " " << num(0, j, k);
  l << "\n";
  lis = l.str();
  return kor.str();
}

struct CubeRenum
{
  std::map<std::string, int> noms;
  LesReferences refs;
  std::unique_ptr<UtilLecture> lec;
  std::unique_ptr<Maillage> mail;

  CubeRenum(int m, const std::vector<int>& perm)
  {
    std::string lis;
    RepertoireTemporaire::Ecrire("cube.kor", Kor_cube(m, perm, lis));
    RepertoireTemporaire::Ecrire("cube.lis", lis);
    RepertoireTemporaire::Ecrire("calc.info", "< cube.kor\n< cube.lis\nTYPE_DE_CALCUL\n");
    lec = Lecteur("calc");
    kvtest::CoutCapture capture;
    lec->OuvrirFichier();
    lec->NouvelleDonnee();
    refs.MiseAJourMap(noms);
    mail = std::make_unique<Maillage>(noms, 1, 3, ".");
    mail->LectureMaillage(lec.get(), refs);
  }
  Tableau<Element*> Elements() const
  {
    Tableau<Element*> t(mail->Nombre_element());
    for (int e = 1; e <= t.Taille(); ++e) t(e) = &mail->Element_mail(e);
    return t;
  }
  // Numbers of the nodes of N_x0, sorted.
  std::vector<int> Ref_x0() const
  {
    const ReferenceNE& r = static_cast<const ReferenceNE&>(refs.Trouve("N_x0", 1));
    std::vector<int> v;
    for (int i = 1; i <= r.Taille(); ++i) v.push_back(r.Numero(i));
    std::sort(v.begin(), v.end());
    return v;
  }
};

std::unique_ptr<Element> Prototype_hexa()
{
  // The program builds a prototype of the kind before any mesh.
  return std::unique_ptr<Element>(Element::Choix_element(0, 0, HEXAEDRE, LINEAIRE, MECA_SOLIDE_DEFORMABLE, ""));
}

TEST(Renumerotation, CubeHexaAleatoireReferencesSuivent)
{
  ParaGlob para(3);
  auto prototype = Prototype_hexa();
  ASSERT_NE(prototype, nullptr);
  RepertoireTemporaire rep;
  const int m = 4, p = m + 1, n = p * p * p;
  std::vector<int> lexico(n), perm(n);
  std::iota(lexico.begin(), lexico.end(), 1);
  perm = lexico;
  std::mt19937 gen(777);
  std::shuffle(perm.begin(), perm.end(), gen);

  int b_lexico = 0;
  {
    CubeRenum c(m, lexico);
    b_lexico = Maillage::LargeurBandeEnNoeuds(c.Elements());
  }
  std::vector<int> numeros[2];
  int largeur[2] = {0, 0};
  for (int essai = 0; essai < 2; ++essai)
  {
    CubeRenum c(m, perm);
    const int b_alea = Maillage::LargeurBandeEnNoeuds(c.Elements());
    EXPECT_EQ(c.mail->Noeuds_de_frontiere().Taille(), n - (m - 1) * (m - 1) * (m - 1));
    ASSERT_TRUE(c.mail->Renumerotation(c.refs));
    largeur[essai] = Maillage::LargeurBandeEnNoeuds(c.Elements());
    EXPECT_LT(largeur[essai], b_alea);
    for (int i = 1; i <= n; ++i) EXPECT_EQ(c.mail->Noeud_mail(i).Num_noeud(), i);
    // The reference still names the nodes at x = 0.
    std::vector<int> x0;
    for (int i = 1; i <= n; ++i)
      if (c.mail->Noeud_mail(i).Coord0()(1) == 0.) x0.push_back(i);
    EXPECT_EQ(c.Ref_x0(), x0);
    // New number of each lattice position (by coordinates).
    numeros[essai].assign(n, 0);
    for (int i = 1; i <= n; ++i)
    {
      const Coordonnee& x = c.mail->Noeud_mail(i).Coord0();
      const int idx = static_cast<int>(x(1)) + p * static_cast<int>(x(2)) + p * p * static_cast<int>(x(3));
      numeros[essai][idx] = i;
    }
  }
  EXPECT_EQ(numeros[0], numeros[1]);
  EXPECT_EQ(largeur[0], largeur[1]);
  // Level structures of a hexahedral cube are shells around a corner: wider than the
  // planes of the lexicographic numbering.
  std::cout << "\n cube " << m << "^3 hexaedres: lexicographique " << b_lexico << " apres renumerotation "
            << largeur[0] << std::endl;
}

// A randomly numbered hexahedral cube renumbered: the usual Cuthill-McKee order, tried
// beside the level-by-level one, keeps the band within 2.5 times the lexicographic
// numbering's at these sizes (2.0 and 2.44 measured), far below the random numbering's.
// A level structure from one node of a cube grows shells around a corner, about 3 p^2
// nodes wide against p^2 for the lexicographic planes (p nodes a side): no order built
// on it comes near the lexicographic band, and the ratio tends to 3 as the cube grows.
TEST(Renumerotation, CubeHexaAleatoireProcheDuLexicographique)
{
  ParaGlob para(3);
  auto prototype = Prototype_hexa();
  RepertoireTemporaire rep;
  for (int m : {4, 9})
  {
    const int n = (m + 1) * (m + 1) * (m + 1);
    std::vector<int> lexico(n), perm(n);
    std::iota(lexico.begin(), lexico.end(), 1);
    perm = lexico;
    std::mt19937 gen(2024 + m);
    std::shuffle(perm.begin(), perm.end(), gen);
    int b_lexico = 0;
    {
      CubeRenum c(m, lexico);
      b_lexico = Maillage::LargeurBandeEnNoeuds(c.Elements());
    }
    CubeRenum c(m, perm);
    const int b_alea = Maillage::LargeurBandeEnNoeuds(c.Elements());
    ASSERT_TRUE(c.mail->Renumerotation(c.refs));
    const int b = Maillage::LargeurBandeEnNoeuds(c.Elements());
    std::cout << "\n cube " << m << "^3 hexaedres: aleatoire " << b_alea << " lexicographique " << b_lexico
              << " apres renumerotation " << b << std::endl;
    EXPECT_LE(b, 2.5 * b_lexico) << m;
    EXPECT_LT((m > 4 ? 3 : 1.5) * b, b_alea) << m;
    for (int i = 1; i <= n; ++i) EXPECT_EQ(c.mail->Noeud_mail(i).Num_noeud(), i);
  }
}

TEST(Renumerotation, MemeNumerotationAvecOuSansFrontiereConstruite)
{
  // A mesh of hexahedra takes its start candidates from the connectivity; a mesh whose
  // boundary is built takes them from it: both give the same nodes, so the same numbering.
  ParaGlob para(3);
  auto prototype = Prototype_hexa();
  RepertoireTemporaire rep;
  const int m = 3, n = (m + 1) * (m + 1) * (m + 1);
  std::vector<int> perm(n);
  std::iota(perm.begin(), perm.end(), 1);
  std::mt19937 gen(31);
  std::shuffle(perm.begin(), perm.end(), gen);
  std::vector<Coordonnee> ordre[2];
  for (int construite = 0; construite < 2; ++construite)
  {
    CubeRenum c(m, perm);
    ASSERT_TRUE(c.mail->Que_des_volumes());
    if (construite)
    {
      c.mail->CreeElemFront();
      const Tableau<Noeud*> bord = c.mail->Noeuds_de_frontiere();
      const Tableau<Noeud*>& front = c.mail->Tab_noeud_front();
      ASSERT_EQ(bord.Taille(), front.Taille());
      for (int i = 1; i <= bord.Taille(); ++i) EXPECT_EQ(bord(i), front(i)) << i;
    }
    ASSERT_TRUE(c.mail->Renumerotation(c.refs));
    for (int i = 1; i <= n; ++i) ordre[construite].push_back(c.mail->Noeud_mail(i).Coord0());
  }
  for (int i = 0; i < n; ++i) EXPECT_EQ(ordre[0][i], ordre[1][i]) << i + 1;
}

TEST(Renumerotation, MaillageSansElementInchange)
{
  ParaGlob para(3);
  std::map<std::string, int> noms;
  LesReferences refs;
  refs.MiseAJourMap(noms);
  std::list<Noeud*> noeuds{new Noeud(1, 3, 1), new Noeud(2, 3, 1)};
  Maillage mail(noms, 3, noeuds, {}, 1, "vide");
  EXPECT_FALSE(mail.Renumerotation(refs));
  EXPECT_EQ(mail.Noeud_mail(1).Num_noeud(), 1);
  EXPECT_EQ(mail.Noeud_mail(2).Num_noeud(), 2);
}

TEST(Renumerotation, NumerotationOptimaleGardeeEtAvertissement)
{
  ParaGlob para(3);
  auto prototype = Prototype_hexa();
  RepertoireTemporaire rep;
  // One hexahedron: every numbering has the half band width 7.
  std::vector<int> lexico(8);
  std::iota(lexico.begin(), lexico.end(), 1);
  CubeRenum c(1, lexico);
  RepertoireTemporaire::Ecrire("t.info", "renumerotation_des_noeuds_\nfin\n");
  auto lec = Lecteur("t");
  {
    kvtest::CoutCapture capture;
    lec->OuvrirFichier();
    lec->NouvelleDonnee();
  }
  kvtest::CoutCapture capture;
  c.mail->LectureEtRenumerotation(lec.get(), c.refs);
  EXPECT_NE(capture.str().find("\n ** warning: no new numbering of nodes !! "), std::string::npos);
  EXPECT_NE(lec->ligne_filtree.find("fin"), std::string::npos);
  for (int i = 1; i <= 8; ++i) EXPECT_EQ(c.mail->Noeud_mail(i).Num_noeud(), i);
}

}  // namespace
