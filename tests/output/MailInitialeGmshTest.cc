// The Gmsh mesh file: element kinds and node orders, nodes, elements, references as
// element-data views, offsets of the chosen meshes, sub-meshes; checked against exact
// texts and by Gmsh's own reader.

#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CVisuLu.h"
#include "GmshLecteur.h"
#include "KvTestSupport.h"
#include "LesMaillagesDeux.h"
#include "LesMaillagesLu.h"
#include "RepertoireTemporaire.h"
#include "SortiesEssai.h"
#include "containers/Tableau.h"
#include "containers/Tableau_liste.h"
#include "elements/Element.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/UtilLecture.h"
#include "mesh/LesMaillages.h"
#include "nodes/Noeud.h"
#include "nodes/ReferenceAF.h"
#include "output/gmsh/Mail_initiale_Gmsh.h"
#include "output/gmsh/Visualisation_Gmsh.h"
#include "quantities/TypeQuelconque.h"

namespace {

// The number announced after a section keyword and the number of lines up to its end.
std::pair<int, int> PlaceSection(const std::string& texte, const std::string& debut, const std::string& fin)
{
  const std::size_t a = texte.find(debut);
  const std::size_t b = texte.find(fin, a);
  if (a == std::string::npos || b == std::string::npos)
    return {-1, -1};
  std::istringstream s(texte.substr(a + debut.size(), b - a - debut.size()));
  int annonce = -1;
  s >> annonce;
  std::string ligne;
  std::getline(s, ligne);
  int lignes = 0;
  while (std::getline(s, ligne))
    if (ligne.find_first_not_of(' ') != std::string::npos && ligne.find("//") == std::string::npos)
      ++lignes;
  return {annonce, lignes};
}

// A mesh collection read from a command file, and the mesh order working on it.
class MaillageGmsh : public ::testing::Test
{
 protected:
  Calcul c;
  Mail_initiale_Gmsh mi;
  std::map<std::string, const double*> grandeurs;
  List_io<TypeQuelconque> vecteurs;

  void Lit(const std::string& info)
  {
    kvtest::CaptureCout([&] {
      c.Lit(info);
      mi.Initialisation(&c.para, c.mails.get(), &c.refs, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                        OrdreVisu::PREMIER_INCRE, 0, grandeurs, vecteurs, false);
    });
  }
  void Execute(const Tableau<int>& choisis, int incre)
  {
    mi.ExeOrdre(&c.para, choisis, c.mails.get(), true, &c.refs, nullptr, nullptr, nullptr, nullptr, nullptr,
                nullptr, *c.lec, OrdreVisu::PREMIER_INCRE, incre, false, grandeurs, vecteurs);
  }
  // The references mode set to 0 (none written) through the menu.
  void SansReferences()
  {
    kvtest::CinScript reponses("n\n2\n2\nf\nf\n");
    kvtest::CaptureCout([&] { mi.ChoixOrdre(); });
    ASSERT_EQ(mi.Mode_references(), 0);
  }
  // The body of the mesh file written for the chosen meshes at increment 0.
  std::string Ecrit(const Tableau<int>& choisis, std::string* sortie = nullptr)
  {
    c.lec->Ouverture_fichier_initial_Gmsh();
    const std::string s = kvtest::CaptureCout([&] { Execute(choisis, 0); });
    if (sortie != nullptr)
      *sortie = s;
    c.lec->Fermeture_fichier_initial_Gmsh();
    return Contenu("calc_Gmsh.msh");
  }
};

const char* const kEntete = "$MeshFormat \n2.2 0 8 \n$EndMeshFormat \n";

// ------------------------------------------------------------------ element kinds

TEST(GmshTypes, LignesDeLaTableDesOrdresDeNoeuds)
{
  const Tableau<Tableau<int> >& t = Visualisation_Gmsh::Tab_GmshKor();
  ASSERT_EQ(t.Taille(), 36);
  // the codes written: their node counts; the others are empty
  std::vector<int> longueurs = {2, 3, 4, 4, 8, 6, 5, 3, 6, 9, 10, 27, 18, 14, 1, 8, 20, 15, 13};
  longueurs.resize(36, 0);
  longueurs[21 - 1] = 10;
  longueurs[36 - 1] = 16;
  for (int code = 1; code <= 36; ++code)
    EXPECT_EQ(t(code).Taille(), longueurs[code - 1]) << code;
  // the cubic triangle and quadrangle number their nodes as the program does
  for (int j = 1; j <= 10; ++j)
    EXPECT_EQ(t(21)(j), j);
  for (int j = 1; j <= 16; ++j)
    EXPECT_EQ(t(36)(j), j);
  // quadratic segment: end, end, middle
  EXPECT_EQ(t(8)(2), 3);
  EXPECT_EQ(t(8)(3), 2);
  // ten-node tetrahedron: last two swapped
  EXPECT_EQ(t(11)(9), 10);
  EXPECT_EQ(t(11)(10), 9);
  // twenty-node hexahedron
  const int h20[20] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 13, 10, 14, 11, 15, 16, 17, 20, 18, 19};
  for (int j = 1; j <= 20; ++j)
    EXPECT_EQ(t(17)(j), h20[j - 1]) << j;
  for (int j = 1; j <= 13; ++j)
    EXPECT_EQ(t(19)(j), j);
}

TEST(GmshTypes, CodesEtNoeudsEcritsParGenre)
{
  ParaGlob para(3);
  struct Cas
  {
    Enum_geom g;
    Enum_interpol i;
    int nb_noeud, code, ecrits;
    const char* message;  // part of the message, or "" for none
  };
  const Cas cas[] = {
      {TRIANGLE, LINEAIRE, 3, 2, 3, ""},
      {TRIA_AXI, QUADRACOMPL, 6, 9, 6, ""},
      {TRIANGLE, SFE3, 6, 2, 3, ""},
      {TRIANGLE, SFE3C_3D, 6, 2, 3, ""},
      {TRIANGLE, QSFE1, 12, 9, 6, ""},
      {QUAD_AXI, QUADRATIQUE, 8, 16, 8, ""},
      {QUADRANGLE, QUADRACOMPL, 9, 10, 9, ""},
      {TETRAEDRE, QUADRACOMPL, 10, 11, 10, ""},
      {PENTAEDRE, QUADRATIQUE, 15, 18, 15, ""},
      {PENTAEDRE, QUADRACOMPL, 18, 13, 18, ""},
      {HEXAEDRE, LINEAIRE, 8, 5, 8, ""},
      {HEXAEDRE, QUADRATIQUE, 20, 17, 20, ""},
      {HEXAEDRE, QUADRACOMPL, 27, 12, 27, ""},
      {POUT, BIE1, 2, 1, 2, ""},
      {SEG_AXI, BIE2, 3, 8, 3, ""},
      {POINT, CUBIQUE, 1, 15, 1, ""},
      {PS1, CUBIQUE, 3, 8, 3, ""},
      {PS1, LINEAIRE, 4, 0, 4, "\nErreur : cas d'element + interpolation non traite par Gmsh !PS1 LINEAIRE **"},
      {RIEN_GEOM, LINEAIRE, 2, 0, 2, "\nErreur : cas d'element non traite par Gmsh !"},
      {QUADRANGLE, CUBIQUE, 16, 36, 16, ""},
      {QUAD_AXI, CUBIQUE, 16, 36, 16, ""},
      {TRIANGLE, CUBIQUE, 10, 21, 10, ""},
      {TRIANGLE, QUADRATIQUE, 6, 0, 6, "\nErreur : cas d'element + interpolation non traite par Gmsh !TRIANGLE"},
      {TETRAEDRE, QUADRATIQUE, 10, 0, 10, "non traite par Gmsh !TETRAEDRE QUADRATIQUE"},
  };
  for (const Cas& k : cas)
  {
    int ecrits = -1, code = -1;
    const std::string s = kvtest::CaptureCout([&] { code = Mail_initiale_Gmsh::Code_Gmsh(k.g, k.i, k.nb_noeud, ecrits); });
    EXPECT_EQ(code, k.code) << Nom_geom(k.g) << " " << Nom_interpol(k.i);
    EXPECT_EQ(ecrits, k.ecrits) << Nom_geom(k.g) << " " << Nom_interpol(k.i);
    if (*k.message == '\0')
      EXPECT_EQ(s, "") << Nom_geom(k.g);
    else
      EXPECT_NE(s.find(k.message), std::string::npos) << s;
  }
}

TEST(GmshTypes, NomsNettoyesPourLesFichiers)
{
  EXPECT_EQ(Mail_initiale_Gmsh::Nom_sur_Gmsh("N_bas cube(1)"), "N_bas cube(1)");
  EXPECT_EQ(Mail_initiale_Gmsh::Nom_sur_Gmsh("a/b\\c\"d"), "a_b_c_d");
  EXPECT_EQ(Mail_initiale_Gmsh::Nom_sur_Gmsh("../x"), ".__x");
  EXPECT_EQ(Mail_initiale_Gmsh::Nom_sur_Gmsh("a\nb\x7f"), "a_b_");
  EXPECT_EQ(Mail_initiale_Gmsh::Nom_sur_Gmsh(""), "_");
  EXPECT_EQ(Mail_initiale_Gmsh::Nom_sur_Gmsh("...").find(".."), std::string::npos);
}

// ------------------------------------------------------------------ mesh file

TEST_F(MaillageGmsh, HexaedreSansReferencesEcritExactement)
{
  RepertoireTemporaire::Ecrire("cube.kor", Barre("cube", 1, 0.));
  RepertoireTemporaire::Ecrire("cube.lis", "N_x0 1 3 5 7\n");
  Lit("< cube.kor\n< cube.lis\nTYPE_DE_CALCUL\n");
  SansReferences();
  const std::string barre = "\n // ============================================================";
  const std::string attendu = barre + "\n // |      definition des noeuds des  maillages                |" + barre +
                              "\n$Nodes \n 8"
                              "\n1 0 0 0 \n2 1 0 0 \n3 0 1 0 \n4 1 1 0 \n5 0 0 1 \n6 1 0 1 \n7 0 1 1 \n8 1 1 1 "
                              "\n$EndNodes " +
                              barre + "\n // |      definition des elements des  maillages              |" + barre +
                              "\n$Elements \n1\n1  5  3 1 1 0 1 2 4 3 5 6 8 7 \n$EndElements\n\n";
  EXPECT_EQ(Ecrit(Liste({1})), attendu);
}

TEST_F(MaillageGmsh, MaillageMixteEcritDansLOrdreDeGmsh)
{
  ParaGlob::param->Change_niveau_impression(0);
  std::unique_ptr<Element> proto(Element::Choix_element(0, 0, HEXAEDRE, QUADRATIQUE, MECA_SOLIDE_DEFORMABLE, ""));
  ParaGlob::param->Change_niveau_impression(2);
  // a linear hexahedron on nodes 1..8 and a twenty-node one on nodes 9..28
  std::ostringstream kor;
  kor << "nom_maillage mixte\nnoeuds\n28 NOEUDS\n";
  for (int n = 1; n <= 28; ++n)
    kor << n << " " << n << " " << 2 * n << " " << 0.5 * n << "\n";
  kor << "elements\n2 ELEMENTS\n1 HEXAEDRE LINEAIRE 1 2 3 4 5 6 7 8\n2 HEXAEDRE QUADRATIQUE";
  for (int n = 9; n <= 28; ++n)
    kor << " " << n;
  kor << "\n";
  RepertoireTemporaire::Ecrire("mixte.kor", kor.str());
  RepertoireTemporaire::Ecrire("mixte.lis", "\n");
  Lit("< mixte.kor\n< mixte.lis\nTYPE_DE_CALCUL\n");
  SansReferences();
  const std::string texte = Ecrit(Liste({1}));
  EXPECT_NE(texte.find("\n$Nodes \n 28\n1 1 2 0.5 \n"), std::string::npos);
  EXPECT_NE(texte.find("\n28 28 56 14 \n$EndNodes "), std::string::npos);
  // program nodes 12 and 13 go to Gmsh positions 10 and 11, 10 to 12, 14 to 13, 11 to 14,
  // and 20, 18, 19 to 18, 19, 20 (node n of the element is node 8 + n of the mesh)
  EXPECT_NE(texte.find("\n$Elements \n2\n1  5  3 1 1 0 1 2 3 4 5 6 7 8 "
                       "\n2  17  3 1 2 0 9 10 11 12 13 14 15 16 17 20 21 18 22 19 23 24 25 28 26 27 "
                       "\n$EndElements\n"),
            std::string::npos)
      << texte;
  ASSERT_EQ(mi.TabEgmsh().Taille(), 1);
  EXPECT_EQ(mi.TabEgmsh()(1)(1), 5);
  EXPECT_EQ(mi.TabEgmsh()(1)(2), 17);
  // two kinds: two sub-meshes, in order of first appearance
  ASSERT_EQ(mi.Tableau_de_sous_maillage()(1).Taille(), 2);
  EXPECT_EQ(mi.Tab_listes_nom_sousMaillage()(1).front(), "mixte_1");
  EXPECT_EQ(mi.Tab_listes_nom_sousMaillage()(1).back(), "mixte_2");
  EXPECT_EQ(mi.Tableau_de_sous_maillage()(1)(2).front()->Num_elt_const(), 2);
  if (!gmshtest::Disponible())
    GTEST_SKIP() << "module Python gmsh absent";
  std::ofstream("mixte.msh") << kEntete << texte;
  const std::string lu = gmshtest::Lit({"mixte.msh"});
  EXPECT_EQ(lu.find("Error"), std::string::npos) << lu;
  EXPECT_NE(lu.find("noeuds 28\nelements 2\n"), std::string::npos) << lu;
}

TEST_F(MaillageGmsh, ReferencesDeDeuxMaillagesCountsExactsEtLusParGmsh)
{
  RepertoireTemporaire::Ecrire("cube.kor", Barre("cube", 1, 0.));
  RepertoireTemporaire::Ecrire("cube.lis", "N_x0 1 3 5 7\nN_bas 1 2 3\nF_bas 1 1\nA_arete 1 1\nG_pti 1 1 1 8\n");
  RepertoireTemporaire::Ecrire("barre.kor", Barre("barre", 2, 5.));
  RepertoireTemporaire::Ecrire("barre.lis", "N_x0 1 4 7 10\nE_droite 2\n");
  Lit("< cube.kor\n< cube.lis\n< barre.kor\n< barre.lis\nTYPE_DE_CALCUL\n");
  const std::string texte = Ecrit(Liste({1, 2}));
  // 2 meshes + 11 references (the reader adds E_tout and N_tout to each mesh)
  EXPECT_NE(texte.find("$PhysicalNames \n 13\n  3 1  \"cube\" \n  3 2  \"barre\" "), std::string::npos) << texte;
  EXPECT_EQ(Compte(texte, "$ElementData "), 11);
  // nodes 8 + 12, plus the two integration points
  const auto noeuds = PlaceSection(texte, "$Nodes ", "$EndNodes");
  EXPECT_EQ(noeuds.first, 22);
  EXPECT_EQ(noeuds.second, 22);
  // elements 1 + 2, one face, one edge, one point per node of a node reference (every
  // node, through N_tout; node 3 of the cube is in three references), two integration points
  const auto elements = PlaceSection(texte, "$Elements ", "$EndElements");
  EXPECT_EQ(elements.first, 3 + 1 + 1 + 20 + 2);
  EXPECT_EQ(elements.second, elements.first);
  // node 3 of the cube is in two node references: one point element, listed in both views
  const std::size_t vue_x0 = texte.find("\"N_x0 cube(1)\"\n0  \n3 \n");
  const std::size_t vue_bas = texte.find("\"N_bas cube(1)\"\n0  \n3 \n");
  ASSERT_NE(vue_x0, std::string::npos);
  ASSERT_NE(vue_bas, std::string::npos);
  // bar element 2 is element 3 of the file; each reference view has its one step at 0
  EXPECT_NE(texte.find("\"E_droite barre(2)\"\n0  \n3 \n0\n1 \n1\n3 1 \n$EndElementData "), std::string::npos);
  if (!gmshtest::Disponible())
    GTEST_SKIP() << "module Python gmsh absent";
  std::ofstream("refs.msh") << kEntete << texte;
  const std::string lu = gmshtest::Lit({"refs.msh"});
  EXPECT_EQ(lu.find("Error"), std::string::npos) << lu;
  EXPECT_NE(lu.find("noeuds 22\nelements 27\n"), std::string::npos) << lu;
  EXPECT_NE(lu.find("vues 11\n"), std::string::npos) << lu;
  // every reference view opens on its values: one step each
  EXPECT_EQ(Compte(lu, "\npas 1"), 11) << lu;
  EXPECT_EQ(Compte(lu, "\npas "), 11) << lu;
}

TEST_F(MaillageGmsh, PointDIntegrationIntrouvableLaisseDesCountsExacts)
{
  RepertoireTemporaire::Ecrire("cube.kor", Barre("cube", 1, 0.));
  RepertoireTemporaire::Ecrire("cube.lis", "G_pti 1 1 1 99 1 2\n");
  Lit("< cube.kor\n< cube.lis\nTYPE_DE_CALCUL\n");
  std::string sortie;
  const std::string texte = Ecrit(Liste({1}), &sortie);
  EXPECT_NE(sortie.find("\n erreur en recuperation des coordonnees du pt d'integ: 99 de l'element 1 du maillage 1"),
            std::string::npos)
      << sortie;
  const auto noeuds = PlaceSection(texte, "$Nodes ", "$EndNodes");
  EXPECT_EQ(noeuds.first, 10);
  EXPECT_EQ(noeuds.second, 10);
  const auto elements = PlaceSection(texte, "$Elements ", "$EndElements");
  EXPECT_EQ(elements.first, 11);
  EXPECT_EQ(elements.second, 11);
  // the view lists the two points written, as point elements 10 and 11 (after the hexahedron
  // and the 8 points of N_tout) on nodes 9 and 10
  EXPECT_NE(texte.find("\n10  15  3 5 5 0 9 \n11  15  3 5 5 0 10 "), std::string::npos) << texte;
  EXPECT_NE(texte.find("\n1 \n2\n10 1 \n11 1 \n$EndElementData "), std::string::npos) << texte;
  if (!gmshtest::Disponible())
    GTEST_SKIP() << "module Python gmsh absent";
  std::ofstream("pti.msh") << kEntete << texte;
  const std::string lu = gmshtest::Lit({"pti.msh"});
  EXPECT_EQ(lu.find("Error"), std::string::npos) << lu;
  EXPECT_NE(lu.find("noeuds 10\nelements 11\n"), std::string::npos) << lu;
}

TEST_F(MaillageGmsh, FaceOuAreteInexistanteLaisseeDeCoteSansSortie)
{
  RepertoireTemporaire::Ecrire("cube.kor", Barre("cube", 1, 0.));
  RepertoireTemporaire::Ecrire("cube.lis", "F_bas 1 1 1 2\nA_x 1 1 1 2\n");
  Lit("< cube.kor\n< cube.lis\nTYPE_DE_CALCUL\n");
  // the reader refuses such items: they are made afterwards (a renumbering gone wrong, say)
  static_cast<ReferenceAF&>(c.refs.Trouve_interne("F_bas", 1)).Change_num_AF_dans_ref(2, 1, 9);
  static_cast<ReferenceAF&>(c.refs.Trouve_interne("A_x", 1)).Change_num_AF_dans_ref(1, 1, 13);
  const int appels = Nombre_appels_Sortie();
  std::string sortie;
  const std::string texte = Ecrit(Liste({1}), &sortie);
  EXPECT_EQ(Nombre_appels_Sortie(), appels);
  EXPECT_NE(sortie.find("designe la face 9 de l'element 1 qui n'existe pas"), std::string::npos) << sortie;
  EXPECT_NE(sortie.find("designe l'arete 13 de l'element 1 qui n'existe pas"), std::string::npos) << sortie;
  // the hexahedron, one face, one edge and the 8 points of N_tout
  const auto elements = PlaceSection(texte, "$Elements ", "$EndElements");
  EXPECT_EQ(elements.first, 11);
  EXPECT_EQ(elements.second, 11);
  // each view lists the one item written: the edge (reference 1) is element 2, the face
  // (reference 3) element 3
  EXPECT_NE(texte.find("\"F_bas cube(1)\"\n0  \n3 \n0\n1 \n1\n3 1 \n$EndElementData "), std::string::npos)
      << texte;
  EXPECT_NE(texte.find("\"A_x cube(1)\"\n0  \n3 \n0\n1 \n1\n2 1 \n$EndElementData "), std::string::npos);
}

TEST_F(MaillageGmsh, PointsGroupesParTrentePuisDecalagesDesMaillagesChoisis)
{
  // a bar of 20 hexahedra: 84 nodes, all in one node reference
  RepertoireTemporaire::Ecrire("barre.kor", Barre("barre", 20, 0.));
  std::string lis = "N_tous";
  for (int n = 1; n <= 84; ++n)
    lis += " " + std::to_string(n);
  RepertoireTemporaire::Ecrire("barre.lis", lis + "\n");
  RepertoireTemporaire::Ecrire("cube.kor", Barre("cube", 1, 30.));
  RepertoireTemporaire::Ecrire("cube.lis", "\n");
  Lit("< barre.kor\n< barre.lis\n< cube.kor\n< cube.lis\nTYPE_DE_CALCUL\n");
  const std::string texte = Ecrit(Liste({1}));
  // group tag starts at 5 references + 1 mesh + 1 = 7; points 30 and 60 open the next groups
  EXPECT_NE(texte.find("\n" + std::to_string(20 + 29) + "  15  3 7 7 0 29 "), std::string::npos);
  EXPECT_NE(texte.find("\n" + std::to_string(20 + 30) + "  15  3 8 8 0 30 "), std::string::npos);
  EXPECT_NE(texte.find("\n" + std::to_string(20 + 60) + "  15  3 9 9 0 60 "), std::string::npos);
  // later increments write nothing but recompute the offsets in the order of the table
  Execute(Liste({2, 1}), 3);
  EXPECT_EQ(mi.DecalNumNoeud(2), 0);
  EXPECT_EQ(mi.DecalNumNoeud(1), 8);
  EXPECT_EQ(mi.DecalNumElement(1), 1);
  EXPECT_EQ(mi.Nb_total_noeud(), 92);
}

TEST_F(MaillageGmsh, SeulLeSecondMaillageChoisiPortePointsEtNumeros)
{
  EcritDeux();
  Lit(info_deux);
  const std::string texte = Ecrit(Liste({2}));
  // mesh 2 alone: its nodes numbered from 1, its node reference's points on them
  EXPECT_NE(texte.find("\n$Nodes \n 12\n1 5 0 0 "), std::string::npos) << texte;
  EXPECT_NE(texte.find("\n3  15  3 9 9 0 1 \n4  15  3 9 9 0 2 \n"), std::string::npos) << texte;
  EXPECT_NE(texte.find("\n14  15  3 9 9 0 12 \n"), std::string::npos) << texte;
  // physical names: one mesh chosen, seven references over all meshes
  EXPECT_NE(texte.find("$PhysicalNames \n 8\n  3 1  \"barre\" \n 3 2  \"E_tout cube(1)\" "), std::string::npos);
}

TEST_F(MaillageGmsh, FormatAncienNomsPhysiquesSansDimension)
{
  EcritDeux();
  Lit(info_deux);
  mi.Change_ancien_format(true);
  const std::string texte = Ecrit(Liste({1, 2}));
  EXPECT_NE(texte.find("$PhysicalNames \n 9\n 1  \"cube\" \n 2  \"barre\" \n 3  \"E_tout cube(1)\" "),
            std::string::npos)
      << texte;
  if (!gmshtest::Disponible())
    GTEST_SKIP() << "module Python gmsh absent";
  std::ofstream("ancien.msh") << "$MeshFormat \n2.0 0 8 \n$EndMeshFormat \n" << texte;
  const std::string lu = gmshtest::Lit({"ancien.msh"});
  EXPECT_EQ(lu.find("Error"), std::string::npos) << lu;
}

TEST_F(MaillageGmsh, ReferencesEnFichiersSeparesCommencentParLeMaillage)
{
  EcritDeux();
  Lit(info_deux);
  kvtest::CinScript reponses("n\n3\n1\nf\nf\nf\n");
  kvtest::CaptureCout([&] { mi.ChoixOrdre(); });
  ASSERT_EQ(mi.Mode_references(), 2);
  ASSERT_NE(mi.NomsGrandeurSortie(), nullptr);
  const Tableau<std::string>& noms = *mi.NomsGrandeurSortie();
  ASSERT_EQ(noms.Taille(), 7);
  EXPECT_EQ(noms(4), "E_droite barre(2)");
  c.lec->CreationRepertoireResultat();
  for (int i = 1; i <= noms.Taille(); ++i)
    c.lec->Ouverture_fichier_resultat_Gmsh(noms(i));
  const std::string texte = Ecrit(Liste({1, 2}));
  c.lec->Fermeture_TousLesFichiersResultats_Gmsh();
  EXPECT_EQ(texte.find("$ElementData"), std::string::npos);
  const std::string f = Contenu("calc_Gmsh/calc_E_droite barre(2)_Gmsh.pos");
  EXPECT_NE(f.find("$Nodes "), std::string::npos);
  EXPECT_EQ(Compte(f, "$ElementData "), 1);
  EXPECT_NE(f.find("\"E_droite barre(2)\"\n0  \n3 \n0\n"), std::string::npos) << f;
}

}  // namespace

// ------------------------------------------------------------------ settings and .CVisu block

namespace {

const char* const kBlocDeux =
    "debut_maillage_initial\n actif 1\n pseudo-homothetie_sur_les_maillages_ 1\n"
    " maillage_ 1\n pseudo-homothetie_ 1\n centre_homothetie_ Coordonnee dim= 3 1 2 3\n"
    " fact_mult_ Coordonnee dim= 3 2 1 0.5\n"
    " maillage_ 2\n pseudo-homothetie_ 0\n"
    " visualisation_references_sur_les_maillages_ 2\nfin_maillage_initial\nfin_fichier_commande_visu\n";

class MaillageGmshCVisu : public MaillageGmsh
{
 protected:
  void SetUp() override
  {
    EcritDeux();
    Lit(info_deux);
  }
  // Reads the text as the .CVisu file; returns what was printed.
  std::string LitBloc(const std::string& texte)
  {
    cv = std::make_unique<CVisuLu>(texte, false);
    // every block of the text, one after the other
    return kvtest::CaptureCout([&] {
      for (int i = 0; i < 5 && cv->lec->ligne_filtree_CVisu.find("debut_maillage_initial") != std::string::npos; ++i)
        mi.Lecture_parametres_OrdreVisu(*cv->lec);
    });
  }
  std::string EcritBloc()
  {
    cv->Ecrire();
    mi.Ecriture_parametres_OrdreVisu(*cv->lec);
    return cv->Relire();
  }
  std::unique_ptr<CVisuLu> cv;
};

TEST_F(MaillageGmshCVisu, BlocLuPuisEcritPuisRelu)
{
  const int appels = Nombre_appels_Sortie();
  EXPECT_EQ(LitBloc(kBlocDeux), "");
  EXPECT_EQ(cv->lec->ligne_filtree_CVisu, "fin_fichier_commande_visu");
  EXPECT_TRUE(mi.Actif());
  EXPECT_TRUE(mi.Considerer_homothetie());
  EXPECT_TRUE(mi.T_homothetie()(1));
  EXPECT_FALSE(mi.T_homothetie()(2));
  EXPECT_EQ(mi.T_orig()(1)(3), 3.);
  EXPECT_EQ(mi.T_fact_mult()(1)(3), 0.5);
  EXPECT_EQ(mi.Mode_references(), 2);
  const std::string ecrit = EcritBloc();
  EXPECT_NE(ecrit.find("\n centre_homothetie_ Coordonnee  dim= 3 1 2 3 \n fact_mult_ Coordonnee  dim= 3 2 1 0.5 "),
            std::string::npos)
      << ecrit;
  // read back into an order of default settings, then written again: the same text
  Mail_initiale_Gmsh relu;
  kvtest::CaptureCout([&] {
    relu.Initialisation(&c.para, c.mails.get(), &c.refs, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                        OrdreVisu::PREMIER_INCRE, 0, grandeurs, vecteurs, false);
  });
  cv->Relecture(ecrit + "\nfin_fichier_commande_visu\n");
  EXPECT_EQ(kvtest::CaptureCout([&] { relu.Lecture_parametres_OrdreVisu(*cv->lec); }), "");
  cv->Ecrire();
  relu.Ecriture_parametres_OrdreVisu(*cv->lec);
  EXPECT_EQ(cv->Relire(), ecrit);
  EXPECT_EQ(Nombre_appels_Sortie(), appels);
  // the pseudo-homothety moves the nodes of mesh 1 only: (0, 0, 0) goes to (-1, 0, 1.5)
  c.lec->CreationRepertoireResultat();
  for (int i = 1; i <= mi.NomsGrandeurSortie()->Taille(); ++i)
    c.lec->Ouverture_fichier_resultat_Gmsh((*mi.NomsGrandeurSortie())(i));
  const std::string texte = Ecrit(Liste({1, 2}));
  EXPECT_NE(texte.find("\n1 -1 0 1.5 \n2 1 0 1.5 \n"), std::string::npos) << texte;
  EXPECT_NE(texte.find("\n9 5 0 0 \n"), std::string::npos);
}

TEST_F(MaillageGmshCVisu, SansHomothetieLesLignesParMaillageSontDesCommentaires)
{
  EXPECT_EQ(LitBloc("debut_maillage_initial\n actif 1\n pseudo-homothetie_sur_les_maillages_ 0\n"
                    " visualisation_references_sur_les_maillages_ 0\nfin_maillage_initial\nfin_fichier_commande_visu\n"),
            "");
  EXPECT_FALSE(mi.Considerer_homothetie());
  EXPECT_EQ(mi.Mode_references(), 0);
  const std::string ecrit = EcritBloc();
  EXPECT_NE(ecrit.find("\n# maillage_ 1"), std::string::npos);
  EXPECT_NE(ecrit.find("\n# pseudo-homothetie_ 0"), std::string::npos);
  EXPECT_NE(ecrit.find("\n# centre_homothetie_ \n# fact_mult_ "), std::string::npos);
  EXPECT_EQ(ecrit.find("\n maillage_"), std::string::npos);
}

TEST_F(MaillageGmshCVisu, ErreursDeLectureRestaurentLesReglages)
{
  LitBloc(kBlocDeux);  // settings in place before each faulty block
  struct Cas
  {
    const char* remplace;  // text of kBlocDeux replaced
    const char* par;
    const char* message;
  };
  const Cas cas[] = {
      {" maillage_ 2\n", " maillage_ 3\n",
       "\n erreur, le numero de maillage est errone !! nombre lu 3 alors que nb_maillage enregistre: 2"},
      {" maillage_ 2\n", " maillages_ 2\n", "\n lecture du num de maillage, on a lue ( maillages_ ) et on attendait maillage_ "},
      {" fact_mult_ ", " facteur_ ", "\n lecture du centre des facteurs, on a lue ( facteur_ ) et on attendait fact_mult_ "},
      {"dim= 3 1 2 3", "dim= 2 1 2", "\n lecture d'un point"},
      {"dim= 3 1 2 3", "dim= 3 1 x 3", "\n lecture d'une composante de point, on a lue ( x )"},
      {"Coordonnee dim= 3 2 1", "Point dim= 3 2 1", "\n lecture d'un point, on a lue ( Point dim= )"},
      {"_maillages_ 2\n", "_maillages_ 7\n", "on attendait 0, 1 ou 2 "},
      {"fin_maillage_initial\nfin_fichier_commande_visu\n", "", "\n Erreur en lecture des parametres du maillage"},
  };
  const int appels = Nombre_appels_Sortie();
  for (const Cas& k : cas)
  {
    std::string texte = kBlocDeux;
    texte.replace(texte.find(k.remplace), std::string(k.remplace).size(), k.par);
    // settings read by a good block come back after a bad one
    mi.Change_ancien_format(false);
    std::string bon = kBlocDeux;
    bon.erase(bon.find("fin_fichier_commande_visu"));
    const std::string s = LitBloc(bon + texte);
    EXPECT_NE(s.find(k.message), std::string::npos) << k.par << "\n" << s;
    EXPECT_NE(s.find("\n Erreur en lecture des parametres du maillage initial a partir d'un fichier .CVisu,"),
              std::string::npos)
        << s;
    EXPECT_TRUE(mi.T_homothetie()(1)) << k.par;
    EXPECT_EQ(mi.T_orig()(1)(2), 2.) << k.par;
    EXPECT_EQ(mi.T_fact_mult()(1)(1), 2.) << k.par;
    EXPECT_EQ(mi.Mode_references(), 1) << k.par;
  }
  // no error here went through the error exit
  EXPECT_EQ(Nombre_appels_Sortie(), appels);
}

TEST_F(MaillageGmshCVisu, EnregistrementInconnuPasseEtFinDeFichierTermineLeBloc)
{
  std::string s = LitBloc("debut_maillage_initial\n actif 1\n ligne_inconnue 3\n"
                          " visualisation_references_sur_les_maillages_ 0\nfin_maillage_initial\nsuite\n");
  EXPECT_NE(s.find("\n **** warning: enregistrement non reconnu dans le bloc debut_maillage_initial : ligne_inconnue 3"),
            std::string::npos)
      << s;
  EXPECT_EQ(mi.Mode_references(), 0);
  EXPECT_EQ(cv->lec->ligne_filtree_CVisu, "suite");
  // a block without its end keyword stops at the end of the command file, which is left
  // to the caller
  s = LitBloc("debut_maillage_initial\n actif 1\n visualisation_references_sur_les_maillages_ 2\n"
              "fin_fichier_commande_visu\n");
  EXPECT_NE(s.find("sans le mot cle fin_maillage_initial"), std::string::npos) << s;
  EXPECT_EQ(cv->lec->ligne_filtree_CVisu, "fin_fichier_commande_visu");
  EXPECT_EQ(mi.Mode_references(), 0);
}

TEST_F(MaillageGmshCVisu, MenuParDefautRemetLesReferencesDansLeFichierDeMaillage)
{
  LitBloc(kBlocDeux);
  ASSERT_EQ(mi.Mode_references(), 2);
  {
    kvtest::CinScript reponses("o\n");
    kvtest::CaptureCout([&] { mi.ChoixOrdre(); });
  }
  EXPECT_EQ(mi.Mode_references(), 1);
  EXPECT_FALSE(mi.Considerer_homothetie());
  // factors then centre: both kept; a reference choice also sets the global flag
  {
    kvtest::CinScript reponses("n\nf\n1\n2\n3 3 3\n1\n1 1 1\nf\n3\n1\nf\nf\n");
    kvtest::CaptureCout([&] { mi.ChoixOrdre(); });
  }
  EXPECT_TRUE(mi.Considerer_homothetie());
  EXPECT_TRUE(mi.T_homothetie()(2));
  EXPECT_EQ(mi.T_fact_mult()(2)(1), 3.);
  EXPECT_EQ(mi.T_orig()(2)(3), 1.);
  EXPECT_EQ(mi.Mode_references(), 2);
  // at the end of the input the menus take their defaults and end
  kvtest::CinScript rien("n\n");
  kvtest::CaptureCout([&] { mi.ChoixOrdre(); });
  EXPECT_TRUE(mi.Actif());
}

}  // namespace
