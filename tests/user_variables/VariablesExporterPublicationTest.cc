// User constants and variables published as global quantities, checked against the
// references, refreshed at nodes and changed by a later block of the command file.

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "CollectionLue.h"
#include "KvTestSupport.h"
#include "MaillageLu.h"
#include "RepertoireTemporaire.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/UtilLecture.h"
#include "nodes/Ddl.h"
#include "nodes/Noeud.h"
#include "geometry/Coordonnee.h"
#include "quantities/Grandeur_geometrie.h"
#include "quantities/Grandeur_scalaire.h"
#include "user_variables/VariablesExporter.h"

namespace {

// One cube of 8 nodes (node (i, j, k) = 1 + i + 2j + 4k) with node and element references.
const char* const LIS = "N_un 2\nN_deux 2 5\nN_trois 3\nE_un 1\n";
// Only the keyword is given, with no function under it. It follows the mesh and reference includes
// and precedes "resultats" in the text that SetUp reads.
const char* const FONCTIONS = "les_fonctions_nD\n";

// Fixture that joins a mesh with its references, held by c, to the definitions held by ve. A test
// usually calls LitBlocs, then Publie, and then initialises and refreshes the variables; the
// results are looked up by name in c.para.
class Publication : public ::testing::Test
{
 protected:
  kvtest::CollectionLue c;
  VariablesExporter ve;
  // Kept as a member because the update tests go on reading the same file from the record where
  // LitBlocs left it.
  std::unique_ptr<UtilLecture> lec;

  void SetUp() override
  {
    // Both files must exist before c.Lit runs, since the text given to it pulls them in through
    // its "<" lines.
    RepertoireTemporaire::Ecrire("cube.kor", Kor_cube_hexa(1));
    RepertoireTemporaire::Ecrire("cube.lis", LIS);
    c.Lit(std::string("< cube.kor\n< cube.lis\n") + FONCTIONS + "resultats\n");
  }
  // Reads the blocks of a second command file (vars.info), standing on its first record.
  void LitBlocs(const std::string& texte)
  {
    RepertoireTemporaire::Ecrire("vars.info", texte);
    lec = Lecteur("vars");
    kvtest::CaptureCout([&] {
      // Opening the file loads no record by itself. NouvelleDonnee brings in the first one, which
      // LectureVariablesExporter examines to see whether a block starts there.
      lec->OuvrirFichier();
      lec->NouvelleDonnee();
    });
    kvtest::CaptureCout([&] { ve.LectureVariablesExporter(lec.get()); });
  }
  // Drops the console output. The test that needs the duplicate warning calls the insertion itself
  // to keep the text.
  void Publie() { kvtest::CaptureCout([&] { ve.InsertConstVarUtilisateur_dans_globale(); }); }
  // The result can be null for a name that is not published, so callers either know that the name
  // exists or go through V.
  const TypeQuelconque* G(const std::string& nom) { return c.para.GrandeurGlobal(nom); }
  // A missing name is recorded as a failure, and -999 is returned so that the null pointer is
  // never followed. ASSERT_NE cannot be used here, because it returns without a value and this
  // function returns a double.
  double V(const std::string& nom)
  {
    const TypeQuelconque* tq = G(nom);
    EXPECT_NE(tq, nullptr) << nom;
    return tq ? tq->GrandeurNumOrdre(1) : -999.;
  }
};

// C__a is given twice on purpose, to exercise the duplicate rule. The three node variables watch
// TEMP on the same node, number 2, at the three instants, and VR_a takes component 1 of the
// published C__a.
const char* const BLOCS =
    "Constantes_utilisateurs_\n double_ C__a 1.5 double_ C__a 2.5\nfin_Constantes_utilisateurs_\n"
    "Variables_utilisateurs_\n"
    "  Ddl_noeud_ V__t0 ref_ N_un ddl_ TEMP temps_ TEMPS_0\n"
    "  Ddl_noeud_ V__t ref_ N_un ddl_ TEMP temps_ TEMPS_t\n"
    "  Ddl_noeud_ V__tdt ref_ N_un ddl_ TEMP temps_ TEMPS_tdt\n"
    "  Une_composante_Grandeur_globale_ VR_a C__a composante: 1\n"
    "fin_Variables_utilisateurs_\n"
    "dimension 3\n";

TEST_F(Publication, ConstantsAndVariablesArePublishedUnderTheirNames)
{
  LitBlocs(BLOCS);
  // Reading accepted both C__a entries; the duplicate is noticed only now, at publication.
  std::string sortie = kvtest::CaptureCout([&] { ve.InsertConstVarUtilisateur_dans_globale(); });
  // the constant given twice keeps the later value, after the warning
  EXPECT_NE(sortie.find("\n warning  *** la constante globale  C__a a deja ete definie ! =>  "), std::string::npos)
      << sortie;
  EXPECT_DOUBLE_EQ(V("C__a"), 2.5);
  EXPECT_EQ(G("C__a")->EnuTypeQuelconque().EnumTQ(), GENERIQUE_UNE_CONSTANTE_GLOB_DOUBLE_UTILISATEUR);
  // The instant given after "temps_" decides the published type: TEMPS_0, TEMPS_t and TEMPS_tdt
  // lead to the suffixes _0, _T and _TDT.
  EXPECT_EQ(G("V__t0")->EnuTypeQuelconque().EnumTQ(), GENERIQUE_UNE_VARIABLE_GLOB_DOUBLE_UTILISATEUR_0);
  EXPECT_EQ(G("V__t")->EnuTypeQuelconque().EnumTQ(), GENERIQUE_UNE_VARIABLE_GLOB_DOUBLE_UTILISATEUR_T);
  EXPECT_EQ(G("V__tdt")->EnuTypeQuelconque().EnumTQ(), GENERIQUE_UNE_VARIABLE_GLOB_DOUBLE_UTILISATEUR_TDT);
  // Publication only creates the variable, with 0 in it. A node value appears after
  // RenseigneVarUtilisateur.
  EXPECT_DOUBLE_EQ(V("V__tdt"), 0.);
  // the relay follows the constant it names
  EXPECT_DOUBLE_EQ(V("VR_a"), 2.5);
}

TEST_F(Publication, VariableNamedLikeAnExistingQuantityStops)
{
  LitBlocs("Variables_utilisateurs_\n Ddl_noeud_ V__x ref_ N_un ddl_ TEMP temps_ TEMPS_0\n"
           "fin_Variables_utilisateurs_\ndimension 3\n");
  // Takes the name V__x by hand before the variable is published. Reading the block raised no
  // objection, so the clash can be found only by looking among the global quantities.
  TypeQuelconque tq(GENERIQUE_UNE_CONSTANTE_GLOB_DOUBLE_UTILISATEUR, NU_DDL, Grandeur_scalaire_double(1.));
  c.para.Ajout_grandeur_consultable(&tq, "V__x");
  KV_EXPECT_STOP(ve.InsertConstVarUtilisateur_dans_globale(),
                 "\n *** pb dans dans la def de la variable utilisateur globale  V__x elle existe deja  !! ");
}

// Complet_VariablesExporter needs only the records read and the references, so nothing is
// published here. N_un and N_trois each hold one node and pass, while N_deux holds nodes 2 and 5
// and stops with the count 2.
TEST_F(Publication, ReferencesMustHoldOneNodeOrOneElement)
{
  struct Cas
  {
    const char* variable;
    const char* message;  // empty: accepted
  };
  const Cas cas[] = {
      {"Ddl_noeud_ V__x ref_ N_un ddl_ TEMP temps_ TEMPS_0", ""},
      {"Ddl_noeud_ V__x ref_ N_deux ddl_ TEMP temps_ TEMPS_0",
       " est  associee a une reference qui  comporte 2 noeud(s) alors qu'il ne faut qu'un seul noeud !"},
      {"Ddl_a_un_element_ V__x ref_ E_un num_pti_ 1 temps_ TEMPS_0 ddl_ SIG11", ""},
      {"Ddl_etendu_a_un_noeud_ V__x ref_ N_trois ddl_etendu_ TEMP", ""},
  };
  for (const Cas& k : cas)
  {
    SCOPED_TRACE(k.variable);
    // A new store for each case, since the name V__x is used in all of them and would be refused
    // the second time.
    VariablesExporter v;
    // The same file is overwritten on each pass and reopened by a new reader just below.
    RepertoireTemporaire::Ecrire("vars.info", std::string("Variables_utilisateurs_\n ") + k.variable +
                                                  "\nfin_Variables_utilisateurs_\ndimension 3\n");
    auto l = Lecteur("vars");
    kvtest::CaptureCout([&] {
      l->OuvrirFichier();
      l->NouvelleDonnee();
      v.LectureVariablesExporter(l.get());
    });
    // An empty message marks a case that must be accepted, and then the return value is checked
    // instead of the stop.
    if (*k.message == '\0')
      EXPECT_TRUE(v.Complet_VariablesExporter(c.refs));
    else
      KV_EXPECT_STOP(v.Complet_VariablesExporter(c.refs), k.message);
  }
}

TEST_F(Publication, NodeDegreeOfFreedomFollowsItsTimeInstant)
{
  LitBlocs(BLOCS);
  Publie();
  LesMaillages& m = c.M();
  // TEMP is added to node 2, the one node of N_un, with the value 5. Without this the refresh
  // would stop, as the next test shows.
  Ddl d(TEMP, 5.);
  m.Noeud_LesMaille(1, 2).PlusDdl(d);
  m.Travail_tdt();
  // Only the value at t+dt becomes 7. The values at 0 and t stay at 5, so the three variables can
  // be told apart.
  m.Noeud_LesMaille(1, 2).Change_val_tdt(TEMP, 7.);
  // The list of quantities to place at nodes is empty because these variables all name plain
  // degrees of freedom.
  ve.InitialisationConteneursQuelconques(m, List_io<TypeQuelconque>(), c.refs);
  ve.RenseigneVarUtilisateur(m, c.refs);
  EXPECT_DOUBLE_EQ(V("V__t0"), 5.);
  EXPECT_DOUBLE_EQ(V("V__t"), 5.);
  EXPECT_DOUBLE_EQ(V("V__tdt"), 7.);
  // a new iteration changes only the value at t+dt
  m.Noeud_LesMaille(1, 2).Change_val_tdt(TEMP, 9.);
  // Repeating the refresh alone is enough for a new iteration; the initialisation is not called
  // again.
  ve.RenseigneVarUtilisateur(m, c.refs);
  EXPECT_DOUBLE_EQ(V("V__t"), 5.);
  EXPECT_DOUBLE_EQ(V("V__tdt"), 9.);
}

TEST_F(Publication, DegreeOfFreedomThatTheNodeDoesNotCarryStopsAtTheRefresh)
{
  // The mesh is used as read, so node 2 has no TEMP. Reading and publishing both succeed, and the
  // refresh stops at V__t0, the first node variable in the list.
  LitBlocs(BLOCS);
  Publie();
  KV_EXPECT_STOP(ve.RenseigneVarUtilisateur(c.M(), c.refs),
                 "\n *** erreur la variable utilisateur V__t0 ne peut pas etre renseignee car le ddl TEMP n'est pas "
                 "disponible !!! ");
}

// Without element variables the elements are not asked for their quantities (the test
// hexahedron offers none and stops when asked).
TEST_F(Publication, InitialisationWithoutElementVariablesAsksNothingOfTheElements)
{
  LitBlocs(BLOCS);
  Publie();
  ve.InitialisationConteneursQuelconques(c.M(), List_io<TypeQuelconque>(), c.refs);
  // A count of zero shows that the initialisation never reached the stop an element would have
  // triggered.
  EXPECT_EQ(Nombre_appels_Sortie(), 0);
}

// A node variable of a quantity that the algorithm places at nodes: the quantity is
// attached to the node once, and the variable follows the chosen component.
TEST_F(Publication, NodeQuantityIsAttachedOnceAndFollowed)
{
  LitBlocs("Variables_utilisateurs_\n"
           " Quelconque_a_un_noeud_ V__f ref_ N_trois grandeur_quelconque_ FORCE_GENE_EXT composante: 2\n"
           "fin_Variables_utilisateurs_\ndimension 3\n");
  Publie();
  // This kind of record has no "temps_" part, and its variable is published with the t+dt type.
  EXPECT_EQ(G("V__f")->EnuTypeQuelconque().EnumTQ(), GENERIQUE_UNE_VARIABLE_GLOB_DOUBLE_UTILISATEUR_TDT);
  List_io<TypeQuelconque> aux_noeuds;
  // Three components are offered, so the component 2 asked for by V__f exists. The second quantity
  // in the list is there to prove that unrequested ones are not attached.
  aux_noeuds.push_back(TypeQuelconque(FORCE_GENE_EXT, X1, Grandeur_coordonnee(Coordonnee(3))));
  aux_noeuds.push_back(TypeQuelconque(FORCE_GENE_INT, X1, Grandeur_coordonnee(Coordonnee(3))));
  LesMaillages& m = c.M();
  ve.InitialisationConteneursQuelconques(m, aux_noeuds, c.refs);
  Noeud& n3 = m.Noeud_LesMaille(1, 3);
  ASSERT_TRUE(n3.Existe_ici(TypeQuelconque_enum_etendu(FORCE_GENE_EXT)));
  EXPECT_FALSE(n3.Existe_ici(TypeQuelconque_enum_etendu(FORCE_GENE_INT)));  // no variable asks for it
  // Writes -4.5 straight into component 2 of the quantity held by the node, as a calculation
  // would. V__f changes only at the refresh that follows.
  n3.ModifGrandeur_quelconque(TypeQuelconque_enum_etendu(FORCE_GENE_EXT)).Grandeur_pointee()->Change_GrandeurNumOrdre(2, -4.5);
  ve.RenseigneVarUtilisateur(m, c.refs);
  EXPECT_DOUBLE_EQ(V("V__f"), -4.5);
}

// The containers are prepared once: a later initialisation (the next algorithm of a chain)
// attaches nothing more.
TEST_F(Publication, SecondInitialisationChangesNothing)
{
  LitBlocs("Variables_utilisateurs_\n"
           " Quelconque_a_un_noeud_ V__f ref_ N_trois grandeur_quelconque_ FORCE_GENE_EXT composante: 2\n"
           "fin_Variables_utilisateurs_\ndimension 3\n");
  Publie();
  // This first call offers no quantity but still counts as the preparation.
  ve.InitialisationConteneursQuelconques(c.M(), List_io<TypeQuelconque>(), c.refs);
  List_io<TypeQuelconque> aux_noeuds;
  aux_noeuds.push_back(TypeQuelconque(FORCE_GENE_EXT, X1, Grandeur_coordonnee(Coordonnee(3))));
  // FORCE_GENE_EXT is offered now and V__f does ask for it, yet node 3 must remain without it
  // because the containers were already prepared.
  ve.InitialisationConteneursQuelconques(c.M(), aux_noeuds, c.refs);
  EXPECT_FALSE(c.M().Noeud_LesMaille(1, 3).Existe_ici(TypeQuelconque_enum_etendu(FORCE_GENE_EXT)));
}

TEST_F(Publication, UpdateBlockChangesPublishedValues)
{
  // The update block follows the head in the same file. It uses "double_" for the constant C__a
  // and for the variable V__t alike, so the prefix does not restrict what can be changed.
  LitBlocs(std::string(BLOCS) +
           "_suite_point_info_\nMise_A_jour_Constantes_utilisateurs_\n double_ C__a 4. double_ V__t 3.\n"
           "fin_Mise_A_jour_Constantes_utilisateurs_\nsuite\n");
  Publie();
  kvtest::CaptureCout([&] {
    // After the head the reader stands on "dimension 3". Two steps are needed to reach the opening
    // keyword of the update block, which must be the current record when the update is called.
    lec->NouvelleDonnee();  // "_suite_point_info_"
    lec->NouvelleDonnee();
    ve.MiseAjourConstantesUtilisateur(*lec);
  });
  EXPECT_DOUBLE_EQ(V("C__a"), 4.);
  EXPECT_DOUBLE_EQ(V("V__t"), 3.);
  // VR_a was not named in the update block. It gives 4 because it follows C__a, without any
  // refresh.
  EXPECT_DOUBLE_EQ(V("VR_a"), 4.);
  // The update consumes its closing keyword and leaves the reader on the record after it.
  EXPECT_EQ(lec->ligne_filtree.find("suite"), 0u);
  // the store keeps the value read in the head
  EXPECT_DOUBLE_EQ(ve.Constantes().back().GrandeurNumOrdre(1), 2.5);
}

TEST_F(Publication, UpdateOfAnUnknownNameStops)
{
  // The file starts with "dimension 3", so LitBlocs reads no definition and one step reaches the
  // update block. Nothing was published, so C__b cannot be found.
  LitBlocs("dimension 3\nMise_A_jour_Constantes_utilisateurs_\n double_ C__b 4.\n"
           "fin_Mise_A_jour_Constantes_utilisateurs_\n");
  kvtest::CaptureCout([&] { lec->NouvelleDonnee(); });
  KV_EXPECT_STOP(ve.MiseAjourConstantesUtilisateur(*lec),
                 "\n *** erreur dans dans la mise a jour de la constante globale C__b la variable n'existe pas !! ");
}

TEST_F(Publication, UpdateWithAnotherWordThrowsTheReadError)
{
  // C__b is unknown here too, but the error concerns "entier_": the type word is checked before
  // the name is looked up.
  LitBlocs("dimension 3\nMise_A_jour_Constantes_utilisateurs_\n entier_ C__b 4\n"
           "fin_Mise_A_jour_Constantes_utilisateurs_\n");
  kvtest::CaptureCout([&] { lec->NouvelleDonnee(); });
  KV_EXPECT_EXCEPTION(ve.MiseAjourConstantesUtilisateur(*lec), UtilLecture::ErrNouvelleDonnee,
                      "\n erreur de lecture pour la mise a jour de constantes   on a lu entier_ ??? ");
}

TEST_F(Publication, ListingShowsConstantsThenVariables)
{
  // Publication is not needed, because the listing is made from the stored records. That is why
  // C__a appears twice, once per entry read, by name and without its value.
  LitBlocs(BLOCS);
  const std::string s = kvtest::CaptureCout([&] { ve.Affiche(); });
  EXPECT_EQ(s,
            "\n\t\t*** constantes et Variables exportees globalement ***\n\n"
            "\n ===constantes_utilisateur==== \n  double_ C__a\n  double_ C__a"
            "\n ===variables_utilisateur==== "
            "\n   Ddl_noeud_ V__t0 ref_ N_un ddl_  TEMP temps_ TEMPS_0"
            "\n   Ddl_noeud_ V__t ref_ N_un ddl_  TEMP temps_ TEMPS_t"
            "\n   Ddl_noeud_ V__tdt ref_ N_un ddl_  TEMP temps_ TEMPS_tdt"
            "\n   Une_composante_Grandeur_globale_ VR_a C__a composante: 1 ");
}

TEST_F(Publication, RestartRecordHoldsNothingAndRefusesOtherCases)
{
  // The stream is empty, and cases 1 and 2 must still return normally since they expect no data.
  // The value 3 goes to the stop.
  std::istringstream vide("");
  ve.Lecture_base_info(vide, 1);
  ve.Lecture_base_info(vide, 2);
  KV_EXPECT_STOP(ve.Lecture_base_info(vide, 3), "\nErreur : valeur incorrecte du type de lecture !\n");
}

}  // namespace
