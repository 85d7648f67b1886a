// The console choice of the Gmsh iso-value quantities: scripted sessions, their result
// written in the .CVisu block and read back to the same choice, and the end of the input
// at every question.

#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "CVisuLu.h"
#include "KvTestSupport.h"
#include "LesMaillagesLu.h"
#include "SortiesEssai.h"
#include "enums/TypeQuelconque_enum_etendu.h"
#include "frame/Sortie.h"
#include "mesh/LesMaillages.h"
#include "output/gmsh/Isovaleurs_Gmsh.h"

namespace {

using DdlEtendu = Ddl_enum_etendu;

// Gives the full names in list order, so a comparison with a literal list also checks order and
// duplicates.
std::list<std::string> Noms(const List_io<TypeQuelconque>& li)
{
  std::list<std::string> n;
  for (const TypeQuelconque& q : li) n.push_back(q.EnuTypeQuelconque().NomPlein());
  return n;
}

// Two meshes of hexahedra, "cube" (one) and "barre" (two), and orders initialised on them.
class ChoixIsoGmsh : public ::testing::Test
{
 protected:
  // The order of the two lines given to Lit fixes the mesh numbers used in every table below: 1 is
  // cube, 2 is barre. The files must exist before Lit, and the meshes must be read before an order
  // is initialised on them.
  void SetUp() override
  {
    RepertoireTemporaire::Ecrire("cube.kor", Barre("cube", 1, 0.));
    RepertoireTemporaire::Ecrire("barre.kor", Barre("barre", 2, 5.));
    c.Lit("< cube.kor\n< barre.kor\nTYPE_DE_CALCUL\n");
    Initialise(iso);
  }
  // Each order needs this call before its menu or its block is read. The maps vg and va belong to
  // the fixture and are shared by all the orders initialised here.
  void Initialise(Isovaleurs_Gmsh& o)
  {
    o.Initialisation(nullptr, c.mails.get(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                     OrdreVisu::PREMIER_INCRE, 0, vg, va, false);
  }
  // Runs the menu on the scripted answers; returns the console.
  std::string Session(const std::string& reponses)
  {
    kvtest::CinScript script(reponses);
    return kvtest::CaptureCout([&] { iso.ChoixOrdre(); });
  }
  // The block written by the order, read back into a fresh order.
  void Relu(Isovaleurs_Gmsh& relu)
  {
    // The fresh order is initialised on the same meshes but never sees the answers, so whatever it
    // holds afterwards comes from the initialisation or the written block.
    Initialise(relu);
    cv = std::make_unique<CVisuLu>("fin_fichier_commande_visu\n", false);
    cv->Ecrire();
    iso.Ecriture_parametres_OrdreVisu(*cv->lec);
    const std::string bloc = cv->Relire();
    // The order writes its own records without the line closing the enclosing Gmsh block, so that
    // line is added here to end the reading.
    cv->Relecture(bloc + "\nfin_visualisation_Gmsh\n");
    kvtest::CaptureCout([&] { relu.Lecture_parametres_OrdreVisu(*cv->lec); });
  }

  // Declared before iso, hence destroyed after it: the meshes whose address iso received outlive
  // the order.
  Calcul c;
  std::map<std::string, const double*> vg;
  List_io<TypeQuelconque> va;
  Isovaleurs_Gmsh iso;
  std::unique_ptr<CVisuLu> cv;
};

// One scripted session and its expected result. The check takes the order as a parameter because
// it runs twice, on the order that held the dialogue and on the one that read the block.
struct Cas
{
  const char* nom;
  const char* reponses;
  std::function<void(const Isovaleurs_Gmsh&)> verifie;
};

TEST_F(ChoixIsoGmsh, SessionsEcritesDansLeCVisuEtReluesALIdentique)
{
  const DdlEtendu x1(std::string("X1")), x2(std::string("X2"));
  // In the first script, 4 opens the dofs at nodes. For mesh 1, X1 is taken as a quantity (1) by
  // value (1), and f closes the mesh. For mesh 2, X2 is taken as a quantity (1) by variation (0),
  // and f closes it. The last f leaves the menu.
  const std::vector<Cas> cas = {
      {"ddl aux noeuds, valeur puis variation", "4\nX1\n1\n1\nf\nX2\n1\n0\nf\nf\n",
       [&](const Isovaleurs_Gmsh& o) {
         EXPECT_EQ(o.Tabnoeud_type_ddl_retenu()(1), Ddls({"X1"}));
         // The stored flag means variation, the reverse of the typed digit: answer 1 gives false,
         // answer 0 gives true.
         EXPECT_EQ(o.Choix_var_ddl()(1), (List_io<bool>{false}));
         EXPECT_EQ(o.Tabnoeud_type_ddl_retenu()(2), Ddls({"X2"}));
         EXPECT_EQ(o.Choix_var_ddl()(2), (List_io<bool>{true}));
       }},
      {"un ddl choisi deux fois garde le dernier drapeau", "4\nX1\n1\n1\nX1\n1\n0\nf\nf\nf\n",
       [&](const Isovaleurs_Gmsh& o) {
         // X1 is typed twice for mesh 1, first with answer 1, then with 0. It keeps a single
         // entry, so the dof list and the flag list stay the same length.
         EXPECT_EQ(o.Tabnoeud_type_ddl_retenu()(1), Ddls({"X1"}));
         EXPECT_EQ(o.Choix_var_ddl()(1), (List_io<bool>{true}));
       }},
      {"composantes d'un ddl vectoriel", "4\nf\nX1\n2\n1\n0\n1\nf\nf\n",
       [&](const Isovaleurs_Gmsh& o) {
         // The first f skips mesh 1. Answer 2 then takes X1 by components, with one question for
         // each: 1, 0, 1 become false, true, false for X1, X2, X3.
         EXPECT_EQ(o.Tabnoeud_type_ddl_retenu()(2), Ddls({"X1", "X2", "X3"}));
         EXPECT_EQ(o.Choix_var_ddl()(2), (List_io<bool>{false, true, false}));
       }},
      {"defauts", "de\nf\nf\n",
       [&](const Isovaleurs_Gmsh& o) {
         for (int m = 1; m <= 2; ++m)
         {
           EXPECT_EQ(o.Tabnoeud_type_ddl_retenu()(m), o.Tabnoeud_type_ddl()(m));
           EXPECT_EQ(o.Choix_var_ddl()(m), (List_io<bool>{true, true, true}));
           // every extended dof is chosen; those already chosen as dofs are kept once, as dofs
           EXPECT_EQ(o.Tabnoeud_type_ddlEtendu_retenu()(m), Ddls({"pression_ext"}));
           EXPECT_EQ(Noms(o.Tabelement_evoluee_retenu()(m)),
                     (std::list<std::string>{"CONTRAINTE_COURANTE", "DEFORMATION_COURANTE"}));
           // The defaults take tensors at the points but no scalar dof there.
           EXPECT_TRUE(o.Tabelement_type_ddl_retenu()(m).empty());
         }
         EXPECT_FALSE(o.Use_hold_gmsh_format());
       }},
      {"ddl aux points, ef1", "5\nSIG11\nEPS11\nef1\nSIG11\nf\ncontrainte_mises\nX1\nf\nf\n",
       [&](const Isovaleurs_Gmsh& o) {
         // SIG11 and EPS11 are chosen, then ef1 followed by SIG11 removes the first, leaving
         // EPS11.
         EXPECT_EQ(o.Tabelement_type_ddl_retenu()(1), Ddls({"EPS11"}));
         // X1 is a dof of the nodes and is not offered at the points, so typing it adds nothing to
         // contrainte_mises.
         EXPECT_EQ(o.Tabelement_type_ddl_retenu()(2), Ddls({"contrainte_mises"}));
       }},
      {"tenseurs aux points", "6\nCONTRAINTE_COURANTE\nf\nDIRECTIONS_PRINC_SIGMA\nf\nf\n",
       [&](const Isovaleurs_Gmsh& o) {
         EXPECT_EQ(Noms(o.Tabelement_evoluee_retenu()(1)), (std::list<std::string>{"CONTRAINTE_COURANTE"}));
         EXPECT_EQ(Noms(o.Tabelement_evoluee_retenu()(2)), (std::list<std::string>{"DIRECTIONS_PRINC_SIGMA"}));
       }},
      {"grandeurs particulieres", "7\nVOLUME_PTI\nf\nf\nf\n",
       [&](const Isovaleurs_Gmsh& o) {
         EXPECT_EQ(Noms(o.Tabelement_typeParti_retenu()(1)), (std::list<std::string>{"VOLUME_PTI"}));
         EXPECT_TRUE(o.Tabelement_typeParti_retenu()(2).empty());
       }},
      {"ddl etendus et grandeurs evoluees aux noeuds", "9\npression_ext\nf\nf\n10\nf\nVECT_REAC_N\nf\nf\n",
       [&](const Isovaleurs_Gmsh& o) {
         // Two menu entries in one session: after both meshes are closed under 9, the dialogue is
         // back at the main menu and accepts 10.
         EXPECT_EQ(o.Tabnoeud_type_ddlEtendu_retenu()(1), Ddls({"pression_ext"}));
         EXPECT_TRUE(o.Tabnoeud_type_ddlEtendu_retenu()(2).empty());
         EXPECT_EQ(Noms(o.Tabnoeud_evoluee_retenu()(2)), (std::list<std::string>{"VECT_REAC_N"}));
       }},
      {"repere local et ancien format", "3\n2\nf\n8\n1\nf\nf\n",
       [&](const Isovaleurs_Gmsh& o) {
         // Answer 2 under entry 3 turns the absolute frame off, and answer 1 under entry 8 selects
         // the old format.
         EXPECT_FALSE(o.Absolue());
         EXPECT_TRUE(o.Use_hold_gmsh_format());
       }},
  };
  for (const Cas& k : cas)
  {
    SCOPED_TRACE(k.nom);
    // A new order for each case, otherwise the choices of the previous session would remain in the
    // lists.
    iso = Isovaleurs_Gmsh();
    Initialise(iso);
    // The counter runs across the whole program, so only its change over the session means
    // something: an equal count shows that the dialogue did not go through the stop.
    const int sorties = Nombre_appels_Sortie();
    Session(k.reponses);
    EXPECT_EQ(Nombre_appels_Sortie(), sorties);
    EXPECT_TRUE(iso.Actif());
    k.verifie(iso);
    Isovaleurs_Gmsh relu;
    Relu(relu);
    k.verifie(relu);
    // The case's own check looks at a few lists; these comparisons cover the retained tables of
    // both meshes, so an unexpected entry lost or gained in the file is seen too.
    EXPECT_EQ(relu.Tabnoeud_type_ddl_retenu(), iso.Tabnoeud_type_ddl_retenu());
    EXPECT_EQ(relu.Choix_var_ddl(), iso.Choix_var_ddl());
    EXPECT_EQ(relu.Tabnoeud_type_ddlEtendu_retenu(), iso.Tabnoeud_type_ddlEtendu_retenu());
    EXPECT_EQ(relu.Tabnoeud_evoluee_retenu(), iso.Tabnoeud_evoluee_retenu());
    EXPECT_EQ(relu.Tabelement_type_ddl_retenu(), iso.Tabelement_type_ddl_retenu());
    EXPECT_EQ(relu.Tabelement_evoluee_retenu(), iso.Tabelement_evoluee_retenu());
    EXPECT_EQ(relu.Tabelement_typeParti_retenu(), iso.Tabelement_typeParti_retenu());
    EXPECT_EQ(relu.NomsGrandeurSortie(), iso.NomsGrandeurSortie());
    EXPECT_EQ(relu.Use_hold_gmsh_format(), iso.Use_hold_gmsh_format());
    EXPECT_EQ(relu.Absolue(), iso.Absolue());
  }
}

TEST_F(ChoixIsoGmsh, ToutChoisiEtNomsDeSortie)
{
  Session("to\nf\nf\n");
  for (int m = 1; m <= 2; ++m)
  {
    // With to, the retained lists equal the proposed ones, including the scalars at points that
    // the defaults leave out.
    EXPECT_EQ(iso.Tabelement_type_ddl_retenu()(m), iso.Tabelement_type_ddl()(m));
    EXPECT_EQ(iso.Tabelement_typeParti_retenu()(m), iso.Tabelement_typeParti()(m));
  }
  // The output name carries the place of the quantity as a suffix: _ddl_noe for a dof at nodes,
  // _pti for one at integration points.
  EXPECT_NE(std::find(iso.NomsGrandeurSortie().begin(), iso.NomsGrandeurSortie().end(), "X1_ddl_noe"),
            iso.NomsGrandeurSortie().end());
  EXPECT_NE(std::find(iso.NomsGrandeurSortie().begin(), iso.NomsGrandeurSortie().end(), "SIG11_pti"),
            iso.NomsGrandeurSortie().end());
}

TEST_F(ChoixIsoGmsh, LesMotsInconnusOuIndisponiblesLaissentLesListesSansArret)
{
  const int sorties = Nombre_appels_Sortie();
  // Under 4, zorglub is no known dof and SIG11 is not offered at nodes; under 6, FORCE_GENE_EXT is
  // unavailable; under 5, X1 is not offered at points. Then 42 falls outside the menu's 3 to 10.
  // Each refusal must leave the dialogue in step, so that the following f still closes the right
  // level.
  const std::string console = Session("4\nzorglub\nSIG11\nf\nf\n6\nFORCE_GENE_EXT\nf\nf\n5\nX1\nf\nf\n42\nf\n");
  EXPECT_EQ(Nombre_appels_Sortie(), sorties);
  EXPECT_TRUE(iso.Tabnoeud_type_ddl_retenu()(1).empty());
  EXPECT_TRUE(iso.Tabelement_evoluee_retenu()(1).empty());
  EXPECT_TRUE(iso.Tabelement_type_ddl_retenu()(1).empty());
  EXPECT_NE(console.find("\n ddl inexistant dans la liste proposee, recommencez"), std::string::npos);
  EXPECT_NE(console.find("\n erreur, grandeur non disponible !, recommencez "), std::string::npos);
  EXPECT_NE(console.find("\n Erreur on attendait un entier entre 3 et 10 !!, "), std::string::npos);
  EXPECT_TRUE(iso.Actif());
}

TEST_F(ChoixIsoGmsh, FinDeLEntreeAChaqueQuestionTermineProprement)
{
  // the input ends at the question reached by each script
  const std::vector<std::string> scripts = {
      "",                 // main menu
      "4\n",              // dofs at nodes
      "4\nX1\n",          // quantity or components
      "4\nX1\n1\n",       // value or variation
      "4\nto\n",          // value or variation of the first new dof
      "5\n",              // scalars at points
      "5\nef1\n",         // name of the dof to remove
      "6\n",              // tensors at points
      "7\n",              // particular quantities
      "9\n",              // extended dofs
      "9\nX1\n",          // quantity or components of an extended dof
      "10\n",             // evolved quantities at nodes
      "3\n",              // frame of the tensors
      "8\n",              // format
  };
  for (const std::string& s : scripts)
  {
    SCOPED_TRACE(s);
    iso = Isovaleurs_Gmsh();
    Initialise(iso);
    const int sorties = Nombre_appels_Sortie();
    // Session must return by itself: a question that kept asking after the end of input would hang
    // the test here.
    Session(s);
    EXPECT_EQ(Nombre_appels_Sortie(), sorties);
    // The order is active even after the empty script, where no entry was chosen.
    EXPECT_TRUE(iso.Actif());
  }
  // an end inside the variation question takes the variation
  iso = Isovaleurs_Gmsh();
  Initialise(iso);
  Session("4\nX1\n1\n");
  EXPECT_EQ(iso.Tabnoeud_type_ddl_retenu()(1), Ddls({"X1"}));
  // The flag is true, as answer 0 would give; a typed 1 would have stored false.
  EXPECT_EQ(iso.Choix_var_ddl()(1), (List_io<bool>{true}));
}

// (in a child process: the stop uses the run's one recoverable error exit)
TEST_F(ChoixIsoGmsh, FinProgArreteLeProgramme)
{
  // The word is tried at the main menu and inside two different lists, since each must pass the
  // stop on to its caller.
  for (const char* s : {"fin_prog\n", "4\nfin_prog\n", "6\nfin_prog\n"})
  {
    SCOPED_TRACE(s);
    // Exit code 3 means one of the two stop exceptions came out of the menu. If the menu returned
    // normally the child would exit with 0 and the test would fail. The empty pattern puts no
    // condition on the error output.
    EXPECT_EXIT(
        {
          kvtest::CinScript script(s);
          try
          {
            kvtest::CaptureCout([&] { iso.ChoixOrdre(); });
          }
          catch (ErrSortie&)
          {
            std::exit(3);
          }
          catch (ErrSortieFinale&)
          {
            std::exit(3);
          }
          std::exit(0);
        },
        ::testing::ExitedWithCode(3), "");
  }
}

}  // namespace
