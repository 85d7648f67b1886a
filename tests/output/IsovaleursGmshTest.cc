// The Gmsh iso-value order: lists of quantities of a small hexahedral collection, the
// preparation of the node storage, its .CVisu block (written, read back, bad values
// refused and kept for the caller with their line, unknown names and records skipped) and the transfer of point values to the nodes.

#include <functional>
#include <list>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CVisuLu.h"
#include "KvTestSupport.h"
#include "LesMaillagesLu.h"
#include "SortiesEssai.h"
#include "elements/Element.h"
#include "enums/TypeQuelconque_enum_etendu.h"
#include "frame/Sortie.h"
#include "mesh/LesMaillages.h"
#include "nodes/Noeud.h"
#include "output/gmsh/Isovaleurs_Gmsh.h"

namespace {

using DdlEtendu = Ddl_enum_etendu;

// A block of the order with the given records between its activity line and its end,
// followed by the end of the manager's block.
std::string BlocIsoGmsh(const std::string& corps)
{
  // The body starts on the third line of the returned text, after the start keyword and the
  // activity line, and the line numbers expected for errors depend on that offset. The manager's
  // end keyword is added because the reader has to find a line to stand on once the order's own
  // block is finished.
  return "debut_isovaleur_Gmsh\n actif 1\n" + corps + "\n fin_isovaleur_Gmsh\nfin_visualisation_Gmsh\n";
}

// Two meshes read from one command file: "cube" (one hexahedron) and "barre" (two along x),
// and an order initialised on them as at the first output.
class IsovaleursGmsh : public ::testing::Test
{
 protected:
  // The order of the two reads fixes the numbering: cube becomes mesh 1 and barre mesh 2, and the
  // 1-based tables below are indexed that way. The order is initialised last because its lists are
  // sized and filled from the meshes already read.
  void SetUp() override
  {
    RepertoireTemporaire::Ecrire("cube.kor", Barre("cube", 1, 0.));
    RepertoireTemporaire::Ecrire("barre.kor", Barre("barre", 2, 5.));
    c.Lit("< cube.kor\n< barre.kor\nTYPE_DE_CALCUL\n");
    Initialise(iso);
  }
  void Initialise(Isovaleurs_Gmsh& o, OrdreVisu::EnumTypeIncre type = OrdreVisu::PREMIER_INCRE)
  {
    // Everything except the meshes and the two empty quantity collections is passed as null, so
    // these tests exercise the lists, the block reading and the transfer without materials, loads
    // or contacts. Calling it again on the same order stands for a later output.
    o.Initialisation(nullptr, c.mails.get(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, type, 0,
                     vg, va, false);
  }
  // Reads text as the current .CVisu file into o; returns what was printed.
  std::string Lit(Isovaleurs_Gmsh& o, const std::string& texte)
  {
    // The first call creates the reader and later calls give the same reader a new text. State
    // kept by the reader therefore passes from one call to the next, which lets a test check that
    // an earlier error does not survive a good reading.
    if (!cv) cv = std::make_unique<CVisuLu>(texte, false);
    else cv->Relecture(texte);
    return kvtest::CaptureCout([&] { o.Lecture_parametres_OrdreVisu(*cv->lec); });
  }
  std::string Ecrit(Isovaleurs_Gmsh& o)
  {
    // Lit must have run before, since it creates cv and this method dereferences it at once. The
    // file is switched to writing, the order writes its block, and Relire hands back the resulting
    // text.
    cv->Ecrire();
    o.Ecriture_parametres_OrdreVisu(*cv->lec);
    return cv->Relire();
  }

  // Members are destroyed in reverse order, so the order and the reader go before the meshes they
  // were given. Keep c ahead of iso if fields are added.
  Calcul c;
  std::map<std::string, const double*> vg;
  List_io<TypeQuelconque> va;
  Isovaleurs_Gmsh iso;
  std::unique_ptr<CVisuLu> cv;
};

TEST_F(IsovaleursGmsh, ListesOffertesParUnMaillageHexaedrique)
{
  // There is one entry per mesh, counted from 1. Mesh 2 is examined so that a list filled for the
  // first mesh alone would be noticed.
  ASSERT_EQ(iso.Tabnoeud_type_ddl().Taille(), 2);
  EXPECT_EQ(iso.Tabnoeud_type_ddl()(2), Ddls({"X1", "X2", "X3"}));
  // the element quantities of the position family and the external pressure are node quantities
  EXPECT_EQ(iso.Tabnoeud_type_ddlEtendu()(2), Ddls({"X1", "X2", "X3", "pression_ext"}));
  const List_io<DdlEtendu>& elem = iso.Tabelement_type_ddl()(2);
  for (const char* n : {"SIG11", "EPS23", "contrainte_mises", "Green-Lagrange11"})
    EXPECT_NE(std::find(elem.begin(), elem.end(), DdlEtendu(std::string(n))), elem.end()) << n;
  // A quantity offered at the nodes must not be offered a second time among the element
  // quantities, otherwise it could be chosen in both places under two output names.
  for (const char* n : {"X1", "pression_ext"})
    EXPECT_EQ(std::find(elem.begin(), elem.end(), DdlEtendu(std::string(n))), elem.end()) << n;
  ASSERT_EQ(iso.Tabnoeud_evoluee()(1).size(), 1u);
  EXPECT_EQ(iso.Tabnoeud_evoluee()(1).front().EnuTypeQuelconque().NomPlein(), "VECT_REAC_N");
  // the hexahedra offer their tensor and particular quantities at their points
  auto offre = [](const List_io<TypeQuelconque>& li, EnumTypeQuelconque e) {
    for (const TypeQuelconque& q : li)
      if (q.EnuTypeQuelconque().EnumTQ() == e) return true;
    return false;
  };
  for (int m = 1; m <= 2; ++m)
  {
    EXPECT_TRUE(offre(iso.Tabelement_evoluee()(m), CONTRAINTE_COURANTE)) << m;
    EXPECT_TRUE(offre(iso.Tabelement_evoluee()(m), DIRECTIONS_PRINC_SIGMA)) << m;
    EXPECT_TRUE(offre(iso.Tabelement_typeParti()(m), VOLUME_PTI)) << m;
  }
  // nothing chosen yet: one empty list per mesh, no output
  EXPECT_EQ(iso.Tabnoeud_type_ddl_retenu().Taille(), 2);
  EXPECT_EQ(iso.Choix_var_ddl().Taille(), 2);
  EXPECT_TRUE(iso.Tabnoeud_type_ddl_retenu()(1).empty());
  EXPECT_FALSE(iso.Actif());
  EXPECT_TRUE(iso.NomsGrandeurSortie().empty());
}

TEST_F(IsovaleursGmsh, UneNouvelleInitialisationGardeLesChoix)
{
  // The choice is put on mesh 2 and leaves mesh 1 without any. After the second initialisation the
  // offered list must still hold three names exactly, which shows that it is rebuilt or kept but
  // not appended to.
  Lit(iso, BlocIsoGmsh(" 2\n debut_tableau_ddl_aux_noeuds X2 fin_tableau_ddl_aux_noeuds"));
  Initialise(iso, OrdreVisu::DERNIER_INCRE);
  EXPECT_EQ(iso.Tabnoeud_type_ddl_retenu()(2), Ddls({"X2"}));
  EXPECT_EQ(iso.Tabnoeud_type_ddl()(2), Ddls({"X1", "X2", "X3"}));
}

TEST_F(IsovaleursGmsh, UnionSurLesMaillagesDrapeauxEtNomsDeSortie)
{
  // The two meshes choose different sets on purpose. Mesh 1 takes X1 with flag 1, mesh 2 takes X2
  // with flag 0 and X1 with flag 1, so sorting, the union and the per-mesh presence tables each
  // have something to do.
  const std::string sortie = Lit(iso, BlocIsoGmsh(R"( ancien_format_ 1
 tenseur_en_absolue_ 0
 1
 debut_tableau_ddl_aux_noeuds X1 fin_tableau_ddl_aux_noeuds
 debut_tableau_choix_var_ddl_aux_noeuds 1 fin_tableau_choix_var_ddl_aux_noeuds
 debut_tableau_ddl_aux_elements SIG11 fin_tableau_ddl_aux_elements
 2
 debut_tableau_ddl_aux_noeuds X2 X1 fin_tableau_ddl_aux_noeuds
 debut_tableau_choix_var_ddl_aux_noeuds 0 1 fin_tableau_choix_var_ddl_aux_noeuds
 debut_tableau_ddl_etendu_aux_noeuds pression_ext fin_tableau_ddl_etendu_aux_noeuds
 deb_list_GrandEvoluee_noeud VECT_REAC_N fin_list_GrandEvoluee_noeud)"));
  EXPECT_TRUE(iso.Actif());
  EXPECT_TRUE(iso.Use_hold_gmsh_format());
  EXPECT_FALSE(iso.Absolue());
  // sorted, each flag still with its dof
  EXPECT_EQ(iso.Tabnoeud_type_ddl_retenu()(2), Ddls({"X1", "X2"}));
  // Read as X2:0, X1:1, the pairs become X1:1, X2:0 after sorting. Sorting the names alone would
  // leave 0 1 here and swap the meaning of the two flags.
  EXPECT_EQ(iso.Choix_var_ddl()(2), (List_io<bool>{true, false}));
  // The global list is the union over the meshes, and each presence table has one entry per name
  // of that union. Mesh 1 lacks X2, hence true then false. SIG11 was chosen by mesh 1 alone, hence
  // the single false for mesh 2.
  EXPECT_EQ(iso.Glob_noeud_ddl_retenu(), Ddls({"X1", "X2"}));
  EXPECT_EQ(iso.T_existe_noeud_ddl()(1), (List_io<bool>{true, false}));
  EXPECT_EQ(iso.T_existe_noeud_ddl()(2), (List_io<bool>{true, true}));
  EXPECT_EQ(iso.T_existe_elem_ddl()(2), (List_io<bool>{false}));
  // The order of the names is fixed: dofs, extended dofs, evolved quantities at the nodes, then
  // point quantities. The suffix tells the families apart and ends up in the names of the result
  // files.
  EXPECT_EQ(iso.NomsGrandeurSortie(),
            (std::list<std::string>{"X1_ddl_noe", "X2_ddl_noe", "pression_ext_ddl_etendu_noe",
                                    "VECT_REAC_N_evolue_noe", "SIG11_pti"}));
  EXPECT_EQ(sortie.find("attention"), std::string::npos) << sortie;
  // node storage: the chosen node quantities at every node of every mesh
  for (int m = 1; m <= 2; ++m)
    for (int n = 1; n <= c.mails->Nombre_noeud(m); ++n)
    {
      const Noeud& noe = c.mails->Noeud_LesMaille(m, n);
      EXPECT_TRUE(noe.Existe_ici_ddlEtendu(DdlEtendu(std::string("pression_ext")))) << m << " " << n;
      EXPECT_TRUE(noe.Existe_ici(TypeQuelconque_enum_etendu(VECT_REAC_N))) << m << " " << n;
      EXPECT_FALSE(noe.Existe_ici_ddlEtendu(DdlEtendu(std::string("SIG11"))));
    }
  // the containers of the point quantities come at the first output
  const Tableau<int> tab_mail(1, 1);
  // The table has one entry, mesh 1, yet the check below looks at a node of mesh 2, which is not
  // drawn and did not choose SIG11. The storage is thus created on the whole collection. The two
  // calls are made in this order throughout.
  iso.ExeOrdrePremierIncrement(tab_mail, c.mails.get());
  iso.InitPremierIncrExecutionTransfertAuxNoeuds();
  EXPECT_TRUE(c.mails->Noeud_LesMaille(2, 3).Existe_ici_ddlEtendu(DdlEtendu(std::string("SIG11"))));
}

TEST_F(IsovaleursGmsh, UneGrandeurChoisieDeuxFoisNeResteQueDansUneListe)
{
  // X1 appears both as a plain dof and as an extended one. The plain list keeps it, the extended
  // list is left with X2, and a message names the duplicate. With no flag list given, the flag of
  // X1 falls back to 0.
  const std::string sortie = Lit(iso, BlocIsoGmsh(R"( 1
 debut_tableau_ddl_aux_noeuds X1 fin_tableau_ddl_aux_noeuds
 debut_tableau_ddl_etendu_aux_noeuds X1 X2 fin_tableau_ddl_etendu_aux_noeuds)"));
  EXPECT_EQ(iso.Tabnoeud_type_ddl_retenu()(1), Ddls({"X1"}));
  EXPECT_EQ(iso.Choix_var_ddl()(1), (List_io<bool>{false}));
  EXPECT_EQ(iso.Tabnoeud_type_ddlEtendu_retenu()(1), Ddls({"X2"}));
  EXPECT_NE(sortie.find("\n on a la grandeurs : X1 en double !! "), std::string::npos) << sortie;
}

TEST_F(IsovaleursGmsh, BlocEcritPuisReluALIdentique)
{
  // X3 is given twice with the same flag. Sorting and removing the duplicate must act on pairs:
  // X3:1, X1:0, X3:1 becomes X1:0, X3:1, so two flags remain for two dofs.
  Lit(iso, BlocIsoGmsh(R"( tenseur_en_absolue_ 0
 2
 debut_tableau_ddl_aux_noeuds X3 X1 X3 fin_tableau_ddl_aux_noeuds
 debut_tableau_choix_var_ddl_aux_noeuds 1 0 1 fin_tableau_choix_var_ddl_aux_noeuds
 debut_tableau_ddl_aux_elements contrainte_mises EPS11 fin_tableau_ddl_aux_elements
 deb_list_GrandEvoluee_noeud VECT_REAC_N fin_list_GrandEvoluee_noeud)"));
  EXPECT_EQ(iso.Tabnoeud_type_ddl_retenu()(2), Ddls({"X1", "X3"}));
  EXPECT_EQ(iso.Choix_var_ddl()(2), (List_io<bool>{false, true}));
  const std::string ecrit = Ecrit(iso);
  EXPECT_NE(ecrit.find("\n debut_tableau_ddl_aux_noeuds  X1  X3  fin_tableau_ddl_aux_noeuds "), std::string::npos)
      << ecrit;
  EXPECT_NE(ecrit.find("\n debut_tableau_choix_var_ddl_aux_noeuds 0 1  fin_tableau_choix_var_ddl_aux_noeuds "),
            std::string::npos)
      << ecrit;

  Isovaleurs_Gmsh relu;
  Initialise(relu);
  // The text is cut at the order's start keyword to drop what precedes it in the written file. The
  // manager's end keyword is appended because the order writes its own block and nothing after it.
  Lit(relu, ecrit.substr(ecrit.find("debut_isovaleur_Gmsh")) + "fin_visualisation_Gmsh\n");
  EXPECT_EQ(relu.Actif(), iso.Actif());
  EXPECT_EQ(relu.Use_hold_gmsh_format(), iso.Use_hold_gmsh_format());
  EXPECT_EQ(relu.Absolue(), iso.Absolue());
  for (int m = 1; m <= 2; ++m)
  {
    EXPECT_EQ(relu.Tabnoeud_type_ddl_retenu()(m), iso.Tabnoeud_type_ddl_retenu()(m));
    EXPECT_EQ(relu.Choix_var_ddl()(m), iso.Choix_var_ddl()(m));
    EXPECT_EQ(relu.Tabelement_type_ddl_retenu()(m), iso.Tabelement_type_ddl_retenu()(m));
    EXPECT_EQ(relu.Tabnoeud_evoluee_retenu()(m), iso.Tabnoeud_evoluee_retenu()(m));
  }
  EXPECT_EQ(relu.NomsGrandeurSortie(), iso.NomsGrandeurSortie());
  // Writing the order that was read back must give the same text, character for character. This
  // catches a field that is written but not read, which the comparisons above could overlook.
  EXPECT_EQ(Ecrit(relu), ecrit);
}

TEST_F(IsovaleursGmsh, SansSesLignesDeDrapeauxLeBlocGardeLesDrapeaux)
{
  // This first block holds no mesh entry, just the two flag lines. The second one holds a mesh
  // entry and no flag line, so the values checked at the end can only come from the first reading.
  Lit(iso, BlocIsoGmsh(" ancien_format_ 1\n tenseur_en_absolue_ 0"));
  Lit(iso, BlocIsoGmsh(" 1\n debut_tableau_ddl_aux_noeuds X2 fin_tableau_ddl_aux_noeuds"));
  EXPECT_TRUE(iso.Use_hold_gmsh_format());
  EXPECT_FALSE(iso.Absolue());
  EXPECT_EQ(iso.Tabnoeud_type_ddl_retenu()(1), Ddls({"X2"}));
}

TEST_F(IsovaleursGmsh, UneListeDeDdlSansSesDrapeauxGardeCeuxDesDdlDejaChoisis)
{
  Lit(iso, BlocIsoGmsh(R"( 1
 debut_tableau_ddl_aux_noeuds X1 X2 fin_tableau_ddl_aux_noeuds
 debut_tableau_choix_var_ddl_aux_noeuds 1 0 fin_tableau_choix_var_ddl_aux_noeuds)"));
  // The new list replaces the old one, so X2 disappears. X1 was already chosen and keeps its flag
  // 1, while X3 is new and takes 0. After sorting this gives X1:1, X3:0.
  Lit(iso, BlocIsoGmsh(" 1\n debut_tableau_ddl_aux_noeuds X3 X1 fin_tableau_ddl_aux_noeuds"));
  EXPECT_EQ(iso.Tabnoeud_type_ddl_retenu()(1), Ddls({"X1", "X3"}));
  EXPECT_EQ(iso.Choix_var_ddl()(1), (List_io<bool>{true, false}));
}

TEST_F(IsovaleursGmsh, UnEnregistrementSansLeMotCleDuBlocNeLitRien)
{
  Lit(iso, BlocIsoGmsh(" 1\n debut_tableau_ddl_aux_noeuds X1 fin_tableau_ddl_aux_noeuds"));
  const std::string sortie = Lit(iso, "debut_deformee_Gmsh\n actif 1\n fin_deformee_Gmsh");
  EXPECT_EQ(iso.Tabnoeud_type_ddl_retenu()(1), Ddls({"X1"}));
  EXPECT_EQ(iso.NomsGrandeurSortie(), (std::list<std::string>{"X1_ddl_noe"}));
  // The line has to stay current so that another order can recognise its own start keyword. That
  // is also why nothing is printed: a block of another order is an ordinary case here.
  EXPECT_EQ(cv->lec->ligne_filtree_CVisu.find("debut_deformee_Gmsh"), 0u);
  EXPECT_EQ(sortie, "");
}

// Each bad value abandons the block with a message and puts back the choices before it;
// none goes through the error exit.
// An unknown dof between two known ones, each with its flag.
const char* const k_ddl_inconnu_et_drapeaux =
    " 1\n debut_tableau_ddl_aux_noeuds X2 X9 X3 fin_tableau_ddl_aux_noeuds\n"
    " debut_tableau_choix_var_ddl_aux_noeuds 1 0 0 fin_tableau_choix_var_ddl_aux_noeuds";

TEST_F(IsovaleursGmsh, ValeursFaussesRefuseesALaLecture)
{
  // the file: line 1 its head, line 2 the start keyword of the block, line 3 its activity,
  // the records of the case from line 4; ligne: where the reader meets the error
  struct Cas
  {
    const char* corps;
    const char* message;
    int ligne;
  };
  const Cas cas[] = {
      {" ancien_format_ 2", "pour ancien_format_ on attendait 0 ou 1 et on a lu ( 2 ) ", 4},
      {" tenseur_en_absolue_ oui", "pour tenseur_en_absolue_ on attendait 0 ou 1 et on a lu ( oui ) ", 4},
      {" format ancien_format_ 1", "on a lue ( format ) et on attendait ancien_format_", 4},
      {" 3\n debut_tableau_ddl_aux_noeuds X2 fin_tableau_ddl_aux_noeuds",
       "le numero de maillage est errone !! nombre lu 3 alors que nb_maillage enregistre: 2", 4},
      {" 0", "le numero de maillage est errone !! nombre lu 0 ", 4},
      {" -1", "le numero de maillage est errone !! nombre lu -1 ", 4},
      {" 1\n debut_tableau_ddl_aux_noeuds X2 fin_tableau_ddl_aux_noeuds\n"
       " debut_tableau_choix_var_ddl_aux_noeuds 2 fin_tableau_choix_var_ddl_aux_noeuds",
       "pour choix_var on attendait 0 ou 1 et on a lu ( 2 ) ", 6},
      // the counts are compared when the mesh entry ends, at the end keyword
      {" 1\n debut_tableau_ddl_aux_noeuds X1 X2 X3 fin_tableau_ddl_aux_noeuds\n"
       " debut_tableau_choix_var_ddl_aux_noeuds 1 1 fin_tableau_choix_var_ddl_aux_noeuds",
       " le nombre de ddl lue au noeud 3 est different du nombre de choix de variation 2", 7},
  };
  for (const Cas& k : cas)
  {
    SCOPED_TRACE(k.corps);
    // Each case gets its own order, first given a valid choice of X1 with flag 1. Without that
    // earlier state, putting back the previous choices could not be told from leaving everything
    // empty.
    Isovaleurs_Gmsh o;
    Initialise(o);
    Lit(o, BlocIsoGmsh(" 1\n debut_tableau_ddl_aux_noeuds X1 fin_tableau_ddl_aux_noeuds\n"
                       " debut_tableau_choix_var_ddl_aux_noeuds 1 fin_tableau_choix_var_ddl_aux_noeuds"));
    // The reader is shared by the cases, so from the second one on this also checks that a good
    // reading clears the error left by the case before.
    EXPECT_FALSE(cv->lec->Erreur_CVisu());
    // The count of calls to the error exit is taken just before the bad block is read, so that
    // calls made earlier in the process do not disturb the comparison.
    const int nb_sortie = Nombre_appels_Sortie();
    const std::string sortie = Lit(o, BlocIsoGmsh(k.corps));
    EXPECT_NE(sortie.find(k.message), std::string::npos) << sortie;
    EXPECT_NE(sortie.find("on ne tiens pas compte  des parametres fournis !! "), std::string::npos) << sortie;
    EXPECT_EQ(Nombre_appels_Sortie(), nb_sortie);
    // the error is kept for the caller, with its line and the order
    EXPECT_TRUE(cv->lec->Erreur_CVisu());
    EXPECT_EQ(cv->lec->Ligne_erreur_CVisu(), k.ligne);
    EXPECT_EQ(cv->lec->Ordre_erreur_CVisu(), "debut_isovaleur_Gmsh");
    EXPECT_FALSE(o.Use_hold_gmsh_format());
    EXPECT_EQ(o.Tabnoeud_type_ddl_retenu()(1), Ddls({"X1"}));
    EXPECT_EQ(o.Choix_var_ddl()(1), (List_io<bool>{true}));
    // Mesh 2 had no choice before the bad block, so it must have none after it, whichever mesh the
    // abandoned block named.
    EXPECT_TRUE(o.Tabnoeud_type_ddl_retenu()(2).empty());
    EXPECT_EQ(o.NomsGrandeurSortie(), (std::list<std::string>{"X1_ddl_noe"}));
  }
}

TEST_F(IsovaleursGmsh, UnNomInconnuEstSauteAvecUnAvertissementEtLesAutresGardes)
{
  struct Cas
  {
    const char* corps;
    const char* message;
    std::list<std::string> sorties;
  };
  // Unlike a bad value, an unknown name costs only itself. It is placed first, in the middle or
  // last in its list, and the expected output names are those of its valid neighbours.
  const Cas cas[] = {
      // the flag of the unknown dof goes with it
      {k_ddl_inconnu_et_drapeaux, "le ddl ( X9 ) n'existe pas ", {"X2_ddl_noe", "X3_ddl_noe"}},
      {" 1\n debut_tableau_ddl_aux_noeuds X2 X9 fin_tableau_ddl_aux_noeuds", "le ddl ( X9 ) n'existe pas ",
       {"X2_ddl_noe"}},
      {" 1\n debut_tableau_ddl_etendu_aux_noeuds PAS_UN_DDL pression_ext fin_tableau_ddl_etendu_aux_noeuds",
       "le ddl ( PAS_UN_DDL ) n'existe pas ", {"pression_ext_ddl_etendu_noe"}},
      {" 2\n debut_tableau_ddl_aux_elements SIG11 PAS_UN_DDL fin_tableau_ddl_aux_elements",
       "le ddl ( PAS_UN_DDL ) n'existe pas ", {"SIG11_pti"}},
      {" 2\n deb_list_GrandEvoluee_noeud PAS_UNE_GRANDEUR VECT_REAC_N fin_list_GrandEvoluee_noeud",
       "la grandeur ( PAS_UNE_GRANDEUR ) n'existe pas ", {"VECT_REAC_N_evolue_noe"}},
      {" 2\n deb_list_GrandEvoluee_element CONTRAINTE_COURANTE PAS_UNE_GRANDEUR fin_list_GrandEvoluee_element",
       "la grandeur ( PAS_UNE_GRANDEUR ) n'existe pas ", {"CONTRAINTE_COURANTE_evolue_pti"}},
  };
  for (const Cas& k : cas)
  {
    SCOPED_TRACE(k.corps);
    Isovaleurs_Gmsh o;
    Initialise(o);
    const std::string sortie = Lit(o, BlocIsoGmsh(k.corps));
    EXPECT_NE(sortie.find(k.message + std::string(" on n'en tient pas compte, on garde les autres ")),
              std::string::npos)
        << sortie;
    EXPECT_EQ(sortie.find("on ne tiens pas compte  des parametres fournis"), std::string::npos) << sortie;
    // The reading counts as successful: no error is kept for the caller and the order stays
    // active, which separates this path from the abandoned block of the previous test.
    EXPECT_FALSE(cv->lec->Erreur_CVisu());
    EXPECT_TRUE(o.Actif());
    EXPECT_EQ(o.NomsGrandeurSortie(), k.sorties);
  }
  // the flags that stay are those of the dofs kept
  Isovaleurs_Gmsh o;
  Initialise(o);
  // The flags read are X2:1, X9:0, X3:0. Once X9 is dropped, 1 0 is left for X2 and X3. Keeping
  // three flags for two dofs would make the count comparison at the end of the mesh entry fail.
  Lit(o, BlocIsoGmsh(k_ddl_inconnu_et_drapeaux));
  EXPECT_EQ(o.Tabnoeud_type_ddl_retenu()(1), Ddls({"X2", "X3"}));
  EXPECT_EQ(o.Choix_var_ddl()(1), (List_io<bool>{true, false}));
}

TEST_F(IsovaleursGmsh, EnregistrementInconnuSauteAvecUnAvertissement)
{
  // The unknown record stands between the mesh number and its list, so the reading has to skip
  // that one line and still attach the next list to mesh 1.
  const std::string sortie = Lit(iso, BlocIsoGmsh(R"( 1
 mot_inconnu 3
 debut_tableau_ddl_aux_noeuds X2 fin_tableau_ddl_aux_noeuds)"));
  EXPECT_NE(sortie.find("enregistrement non reconnu dans le bloc debut_isovaleur_Gmsh"), std::string::npos)
      << sortie;
  EXPECT_NE(sortie.find("mot_inconnu 3"), std::string::npos) << sortie;
  EXPECT_EQ(iso.Tabnoeud_type_ddl_retenu()(1), Ddls({"X2"}));
  // the reader stands after the block
  EXPECT_EQ(cv->lec->ligne_filtree_CVisu.find("fin_visualisation_Gmsh"), 0u);
}

TEST_F(IsovaleursGmsh, UnBlocSansMotCleDeFinSArreteALaFinDuBlocDuGestionnaire)
{
  // The text is written out here because BlocIsoGmsh would add the end keyword whose absence is
  // being checked.
  const std::string sortie =
      Lit(iso, "debut_isovaleur_Gmsh\n actif 1\n 1\n debut_tableau_ddl_aux_noeuds X3 fin_tableau_ddl_aux_noeuds\n"
               "fin_visualisation_Gmsh\n");
  EXPECT_NE(sortie.find("n'a pas de mot cle fin_isovaleur_Gmsh"), std::string::npos) << sortie;
  EXPECT_EQ(iso.Tabnoeud_type_ddl_retenu()(1), Ddls({"X3"}));
  // the manager's end keyword is left to the manager
  EXPECT_EQ(cv->lec->ligne_filtree_CVisu.find("fin_visualisation_Gmsh"), 0u);
}

TEST_F(IsovaleursGmsh, LaFinDuFichierTermineLeBlocEtRemonte)
{
  std::string sortie;
  // Lit is not used here: when the reading throws it returns nothing, and the printed text would
  // be lost. Leve reports whether the expected exception came through and puts the console text in
  // sortie.
  const bool fin = kvtest::Leve<UtilLecture::ErrNouvelleDonneeCVisu>(
      [&] {
        if (!cv) cv = std::make_unique<CVisuLu>(
                     "debut_isovaleur_Gmsh\n actif 1\n 2\n debut_tableau_ddl_aux_noeuds X1 fin_tableau_ddl_aux_noeuds",
                     false);
        iso.Lecture_parametres_OrdreVisu(*cv->lec);
      },
      &sortie);
  EXPECT_TRUE(fin);
  EXPECT_NE(sortie.find("fin du fichier .CVisu avant le mot cle fin_isovaleur_Gmsh"), std::string::npos) << sortie;
  // The end of the file closes the block before the exception goes up, so what was read until then
  // is kept and already counts in the output names.
  EXPECT_EQ(iso.Tabnoeud_type_ddl_retenu()(2), Ddls({"X1"}));
  EXPECT_EQ(iso.NomsGrandeurSortie(), (std::list<std::string>{"X1_ddl_noe"}));
}

TEST_F(IsovaleursGmsh, UnNomDeGrandeurParticuliereQuiNeFeraitPasUnNomDeFichierEstRefuse)
{
  // The name of a chosen quantity becomes part of a result file name, so one holding slashes and
  // dots must not be accepted as a quantity. The lookup function has to say no as well as the
  // block reader.
  const std::string nom = "INTEG_SUR_VOLUME/../../x";
  const std::string sortie =
      Lit(iso, BlocIsoGmsh(" 1\n deb_list_GrandParticuliere_element " + nom + " fin_list_GrandParticuliere_element"));
  EXPECT_NE(sortie.find("le type quelconque " + nom + " n'est pas reconnu"), std::string::npos) << sortie;
  EXPECT_FALSE(TypeQuelconque_enum_etendu::VerifExistence(nom));
  EXPECT_TRUE(iso.Tabelement_typeParti_retenu()(1).empty());
}

// The point values come from a table of values per element in place of the element's own
// computation.
class IsoValeursImposees : public Isovaleurs_Gmsh
{
 public:
  // Must be set before CalculAuxPtInteg is called, because an empty std::function throws when
  // invoked. It receives the element and the quantity, which is enough to build fields that are
  // constant or vary from one element to the next.
  std::function<double(const Element&, const DdlEtendu&)> valeur;

 protected:
  // The point number and the flag are ignored, so an element returns the same values at each of
  // its points. The result has one entry per requested quantity, in the order of li, and is empty
  // when li is.
  Tableau<double> ValeursAuPtInteg(Element& e, bool, const List_io<DdlEtendu>& li, int) override
  {
    Tableau<double> t(static_cast<int>(li.size()));
    int k = 0;
    // Tableau is indexed from 1, hence the increment before the store.
    for (const DdlEtendu& d : li) t(++k) = valeur(e, d);
    return t;
  }
};

TEST_F(IsovaleursGmsh, UnChampConstantAuxPointsDonneLaConstanteATousLesNoeuds)
{
  IsoValeursImposees o;
  Initialise(o);
  Lit(o, BlocIsoGmsh(R"( 1
 debut_tableau_ddl_aux_elements SIG11 contrainte_mises fin_tableau_ddl_aux_elements
 2
 debut_tableau_ddl_aux_elements SIG11 contrainte_mises fin_tableau_ddl_aux_elements)"));
  // An empty name marks a quantity known by its enumeration alone, here SIG11, which receives
  // 7.25. contrainte_mises carries a name and receives -3.5. Two distinct values reveal a mix-up
  // between the columns.
  o.valeur = [](const Element&, const DdlEtendu& d) { return d.Nom_vide() ? 7.25 : -3.5; };
  Tableau<int> tab_mail(2, 0);
  // The meshes are given in reverse order, so a result that depended on the position in the table
  // instead of the mesh number would show.
  tab_mail(1) = 2;
  tab_mail(2) = 1;
  o.ExeOrdrePremierIncrement(tab_mail, c.mails.get());
  o.InitPremierIncrExecutionTransfertAuxNoeuds();
  for (int passe = 1; passe <= 2; ++passe)  // recomputed from zero at every output
  {
    o.CalculAuxPtInteg(tab_mail, c.mails.get());
    for (int m = 1; m <= 2; ++m)
      for (int n = 1; n <= c.mails->Nombre_noeud(m); ++n)
      {
        const Noeud& noe = c.mails->Noeud_LesMaille(m, n);
        EXPECT_NEAR(noe.DdlEtendue(DdlEtendu(std::string("SIG11"))).ConstValeur(), 7.25, 1e-12) << m << " " << n;
        EXPECT_NEAR(noe.DdlEtendue(DdlEtendu(std::string("contrainte_mises"))).ConstValeur(), -3.5, 1e-12)
            << m << " " << n;
      }
  }
}

TEST_F(IsovaleursGmsh, UnNoeudPartageParDeuxElementsPorteLaMoyenne)
{
  IsoValeursImposees o;
  Initialise(o);
  Lit(o, BlocIsoGmsh(" 2\n debut_tableau_ddl_aux_elements EPS11 fin_tableau_ddl_aux_elements"));
  // Element 1 gives 1 and element 2 gives 3 at their points. Nodes touched by one element take its
  // value, and those on the shared face take (1 + 3) / 2 = 2.
  o.valeur = [](const Element& e, const DdlEtendu&) { return e.Num_elt_const() == 1 ? 1. : 3.; };
  const Tableau<int> tab_mail(1, 2);
  o.ExeOrdrePremierIncrement(tab_mail, c.mails.get());
  o.InitPremierIncrExecutionTransfertAuxNoeuds();
  o.CalculAuxPtInteg(tab_mail, c.mails.get());
  const DdlEtendu eps(std::string("EPS11"));
  // barre: node 1 + i + 3 j + 6 k at x = 5 + i
  for (int n = 1; n <= 12; ++n)
  {
    // The remainder gives the position along x, whatever j and k are: nodes 1, 4, 7 and 10 have i
    // = 0 and expect 1, nodes 2, 5, 8 and 11 expect 2, and the last column expects 3.
    const int i = (n - 1) % 3;
    EXPECT_NEAR(c.mails->Noeud_LesMaille(2, n).DdlEtendue(eps).ConstValeur(), 1. + i, 1e-12) << n;
  }
  // a mesh that is not drawn holds 0
  for (int n = 1; n <= c.mails->Nombre_noeud(1); ++n)
    EXPECT_EQ(c.mails->Noeud_LesMaille(1, n).DdlEtendue(eps).ConstValeur(), 0.) << n;
}

TEST_F(IsovaleursGmsh, LesGroupesSuiventLesMaillagesChoisis)
{
  IsoValeursImposees o;
  Initialise(o);
  Lit(o, BlocIsoGmsh(R"( 1
 debut_tableau_ddl_aux_elements SIG11 fin_tableau_ddl_aux_elements
 2
 debut_tableau_ddl_aux_elements EPS11 fin_tableau_ddl_aux_elements)"));
  o.valeur = [](const Element&, const DdlEtendu&) { return 4.5; };
  o.ExeOrdrePremierIncrement(Tableau<int>(1, 1), c.mails.get());
  o.InitPremierIncrExecutionTransfertAuxNoeuds();
  // The first output was made for mesh 1 and this one is for mesh 2. The grouping of elements has
  // to follow the meshes given now, not those seen when the storage was prepared.
  o.CalculAuxPtInteg(Tableau<int>(1, 2), c.mails.get());
  const DdlEtendu eps(std::string("EPS11")), sig(std::string("SIG11"));
  for (int n = 1; n <= c.mails->Nombre_noeud(2); ++n)
  {
    EXPECT_NEAR(c.mails->Noeud_LesMaille(2, n).DdlEtendue(eps).ConstValeur(), 4.5, 1e-12) << n;
    // SIG11 has storage on mesh 2 because it belongs to the union of the choices, but this mesh
    // did not ask for it, so its value stays exactly 0.
    EXPECT_EQ(c.mails->Noeud_LesMaille(2, n).DdlEtendue(sig).ConstValeur(), 0.) << n;
  }
}

TEST(IsovaleursGmshCodes, VuesDeLAncienFormatEtClesDeGroupes)
{
  const Isovaleurs_Gmsh::ConstructTabScalVecTensGmsh& t = Isovaleurs_Gmsh::TabScalVecTensGmsh();
  ASSERT_EQ(t.scal.Taille(), 15);
  EXPECT_EQ(t.tens(2), "TT");
  EXPECT_EQ(t.scal(5), "SH");
  EXPECT_EQ(t.vect(12), "VH2");
  EXPECT_EQ(t.scal(8), "SL2");
  EXPECT_EQ(t.tens(14), "TY2");
  EXPECT_EQ(t.scal(15) + t.vect(15) + t.tens(15), "SPVPTP");
  EXPECT_EQ(t.texte(1) + t.texte(2), "T2T3");

  // The two integers serve to obtain two distinct addresses. The cast pointers are compared as
  // keys and must not be dereferenced, since no geometric element lies behind them.
  int a = 0, b = 0;
  const auto* ga = reinterpret_cast<const ElemGeomC0*>(&a);
  const auto* gb = reinterpret_cast<const ElemGeomC0*>(&b);
  // The first comparison changes both the text and the quantity and still expects equal keys. The
  // next two change the last number, then the address, and each of these alone must make the keys
  // differ.
  EXPECT_EQ(Isovaleurs_Gmsh::P_gauss(ga, "un", SIG11, 1), Isovaleurs_Gmsh::P_gauss(ga, "deux", EPS11, 1));
  EXPECT_NE(Isovaleurs_Gmsh::P_gauss(ga, "un", SIG11, 1), Isovaleurs_Gmsh::P_gauss(ga, "un", SIG11, 2));
  EXPECT_NE(Isovaleurs_Gmsh::P_gauss(ga, "un", SIG11, 1), Isovaleurs_Gmsh::P_gauss(gb, "un", SIG11, 1));
}

}  // namespace
