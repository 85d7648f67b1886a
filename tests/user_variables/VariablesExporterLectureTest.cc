// User constants and variables read from the head of a command file.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "FichierCourbes.h"
#include "KvTestSupport.h"
#include "frame/Sortie.h"
#include "frame/UtilLecture.h"
#include "quantities/Grandeur_scalaire.h"
#include "user_variables/VariablesExporter.h"

namespace {

using VE = VariablesExporter;

// Reads both blocks from a command file; the reader stays on the record that follows.
struct Lu
{
  explicit Lu(const std::string& texte) : f(texte) {}
  // Reads with the console output captured. Tests that expect a stop or an exception call
  // LectureVariablesExporter themselves instead, so that the checking macro wraps the call
  // directly.
  void Lire() { kvtest::CaptureCout([&] { ve.LectureVariablesExporter(f.lecteur.get()); }); }
  // Owns the reader handed to ve. It is declared before ve, so it is built first and destroyed
  // last, and the reader outlives the store that read from it.
  FichierCourbes f;
  VE ve;
};

// Takes order number 1, the place where a scalar quantity keeps its single value.
double Valeur(const TypeQuelconque& tq)
{
  return tq.Const_Grandeur_pointee()->GrandeurNumOrdre(1);
}

TEST(VariablesExporterLecture, NoBlockLeavesTheRecordToTheNextReader)
{
  // The very first record opens neither block, so reading must consume nothing. Finding
  // "dimension" at position 0 proves that the record is still the current one.
  Lu l("dimension 3\n");
  l.Lire();
  EXPECT_TRUE(l.ve.Constantes().empty());
  EXPECT_EQ(l.f.lecteur->ligne_filtree.find("dimension"), 0u);
}

// The reader has to go on through a record until it is used up, then move to the next. Taking one
// constant per record would yield only C__a for the first layout.
TEST(VariablesExporterLecture, ConstantsOnOneOrSeveralRecordsGiveTheSameResult)
{
  for (const char* corps : {"  double_ C__a 1.5 double_ C__b -2e3\n", "  double_ C__a 1.5\n double_ C__b -2e3\n"})
  {
    // The "dimension" record after the closing keyword gives the reader something to stand on once
    // the block is finished, and the last check of the loop looks for it there.
    Lu l(std::string("Constantes_utilisateurs_\n") + corps + "fin_Constantes_utilisateurs_\ndimension 3\n");
    l.Lire();
    ASSERT_EQ(l.ve.Constantes().size(), 2u) << corps;
    // The names come out in reading order, which is why front() is C__a with 1.5 and back() is
    // C__b with -2e3 below.
    EXPECT_EQ(l.ve.Noms_constantes(), (std::list<std::string>{"C__a", "C__b"}));
    EXPECT_DOUBLE_EQ(Valeur(l.ve.Constantes().front()), 1.5);
    EXPECT_DOUBLE_EQ(Valeur(l.ve.Constantes().back()), -2e3);
    EXPECT_EQ(l.ve.Constantes().front().EnuTypeQuelconque().EnumTQ(), GENERIQUE_UNE_CONSTANTE_GLOB_DOUBLE_UTILISATEUR);
    EXPECT_EQ(l.f.lecteur->ligne_filtree.find("dimension"), 0u);
  }
}

TEST(VariablesExporterLecture, ConstantWithoutValueTakesZeroAndReadingGoesOn)
{
  // The record of C__a ends where its value should be. The value must not be fetched from the next
  // record: C__a becomes 0 and "double_ C__b 4." is still read whole, giving 4 for C__b.
  Lu l("Constantes_utilisateurs_\n double_ C__a\n double_ C__b 4.\nfin_Constantes_utilisateurs_\ndimension 3\n");
  l.Lire();
  ASSERT_EQ(l.ve.Constantes().size(), 2u);
  EXPECT_DOUBLE_EQ(Valeur(l.ve.Constantes().front()), 0.);
  EXPECT_DOUBLE_EQ(Valeur(l.ve.Constantes().back()), 4.);
}

TEST(VariablesExporterLecture, BadConstants)
{
  {
    // V__ is the prefix of variables, so it is refused inside the constants block even though the
    // type word and the value are well formed.
    Lu l("Constantes_utilisateurs_\n double_ V__a 1.\nfin_Constantes_utilisateurs_\n");
    KV_EXPECT_STOP(l.ve.LectureVariablesExporter(l.f.lecteur.get()),
                   " devraientt etre un 'C__' et on a lu: V__a !!");
  }
  {
    // An unknown type word is reported by throwing ErrNouvelleDonnee, while a wrong prefix goes
    // through the stop, hence the two different macros.
    Lu l("Constantes_utilisateurs_\n entier_ C__a 1\nfin_Constantes_utilisateurs_\n");
    KV_EXPECT_EXCEPTION(l.ve.LectureVariablesExporter(l.f.lecteur.get()), UtilLecture::ErrNouvelleDonnee,
                        "\n erreur de lecture du type de constante   on a lu entier_, type qui n'est pas");
  }
}

// Shared by the reading, round-trip and name tests. There is one record for each kind and a second
// Ddl_noeud_ to show the optional "nom_mail=" part. Only V__s gives "absolu_". All names differ,
// because a name already read stops the reading, whatever the kind of its first owner.
const char* kVariables =
    "Constantes_utilisateurs_\n double_ C__a 1.\nfin_Constantes_utilisateurs_\n"
    "Variables_utilisateurs_\n"
    "  Ddl_noeud_ V__x1 ref_ N_tete ddl_ X1 temps_ TEMPS_tdt\n"
    "  Ddl_noeud_ V__ux nom_mail= barre ref_ N_bout ddl_ UX temps_ TEMPS_0\n"
    "  Ddl_etendu_a_un_noeud_ V__t ref_ N_1 ddl_etendu_ TEMP\n"
    "  Quelconque_a_un_noeud_ V__f ref_ N_1 grandeur_quelconque_ FORCE_GENE_EXT composante: 2\n"
    "  Ddl_a_un_element_ V__s ref_ E_1 absolu_ 0 num_pti_ 3 temps_ TEMPS_t ddl_ SIG11\n"
    "  Particulier_a_un_element_ V__p ref_ E_1 num_pti_ 2 grandeur_quelconque_ CONTRAINTE_COURANTE composante: 4\n"
    "  Evoluee_a_un_element_ V__e ref_ E_2 num_pti_ 1 grandeur_quelconque_ CONTRAINTE_COURANTE composante: 1\n"
    "  Quelconque_face_element_ V__fa ref_ E_2 num_pti_ 1 grandeur_quelconque_ CONTRAINTE_COURANTE composante: 1 num_FA_ 5\n"
    "  Quelconque_arete_element_ V__ar ref_ E_2 num_pti_ 1 grandeur_quelconque_ CONTRAINTE_COURANTE composante: 1 num_FA_ 7\n"
    "  Une_composante_Grandeur_globale_ VR_c inexistante composante: 3\n"
    "fin_Variables_utilisateurs_\n"
    "dimension 3\n";

TEST(VariablesExporterLecture, EveryKindIsReadIntoItsList)
{
  Lu l(kVariables);
  l.Lire();
  const VE& ve = l.ve;
  // The reader has gone past both blocks, constants first and variables second, and stands on the
  // record behind them.
  EXPECT_EQ(l.f.lecteur->ligne_filtree.find("dimension"), 0u);
  ASSERT_EQ(ve.List_noeud_ddl().size(), 2u);
  const auto& d1 = ve.List_noeud_ddl().front();
  EXPECT_EQ(d1.Nom_var_const(), "V__x1");
  // Without "nom_mail=" the mesh name stays empty, whereas the second record of the same list
  // keeps "barre".
  EXPECT_EQ(d1.Nom_mail_const(), "");
  EXPECT_EQ(d1.Ref_const(), "N_tete");
  EXPECT_EQ(d1.Enu_const().Enum(), X1);
  EXPECT_EQ(d1.Temps(), TEMPS_tdt);
  EXPECT_EQ(ve.List_noeud_ddl().back().Nom_mail_const(), "barre");
  EXPECT_EQ(ve.List_noeud_ddl().back().Temps(), TEMPS_0);
  ASSERT_EQ(ve.List_noeud_ddl_etendu().size(), 1u);
  EXPECT_EQ(ve.List_noeud_ddl_etendu().front().Enu_const().Enum(), TEMP);
  ASSERT_EQ(ve.List_noeud_type_quelconque().size(), 1u);
  EXPECT_EQ(ve.List_noeud_type_quelconque().front().Quelc_const().EnumTQ(), FORCE_GENE_EXT);
  EXPECT_EQ(ve.List_noeud_type_quelconque().front().Num_ordre_const(), 2);
  ASSERT_EQ(ve.List_element_ddl().size(), 1u);
  const auto& de = ve.List_element_ddl().front();
  // Here "absolu_ 0" is written in the record, so the stored 0 overrides the default of 1 that
  // V__p shows further down.
  EXPECT_EQ(de.Absolue_const(), 0);
  EXPECT_EQ(de.NBpti_const(), 3);
  EXPECT_EQ(de.Temps_const(), TEMPS_t);
  EXPECT_EQ(de.Enu_const().Enum(), SIG11);
  ASSERT_EQ(ve.List_element_particulier().size(), 1u);
  EXPECT_EQ(ve.List_element_particulier().front().Absolue_const(), 1);  // no "absolu_": global frame
  EXPECT_EQ(ve.List_element_particulier().front().Num_ordre_const(), 4);
  EXPECT_EQ(ve.List_element_particulier().front().Quelc_const().EnumTQ(), CONTRAINTE_COURANTE);
  EXPECT_EQ(ve.List_element_evoluee().size(), 1u);
  ASSERT_EQ(ve.List_face_quelconque().size(), 1u);
  EXPECT_EQ(ve.List_face_quelconque().front().Num_FA_const(), 5);
  ASSERT_EQ(ve.List_arete_quelconque().size(), 1u);
  // Edges reuse the record type of faces, so the edge number 7 also arrives through "num_FA_".
  // Only the list it lands in tells the two kinds apart.
  EXPECT_EQ(ve.List_arete_quelconque().front().Num_FA_const(), 7);
  ASSERT_EQ(ve.List_composante_globale().size(), 1u);
  // Reading stores the name of the global quantity as it stands. No quantity called "inexistante"
  // has been published here, and the record is still accepted.
  EXPECT_EQ(ve.List_composante_globale().front().Nom_grandeur_globale_const(), "inexistante");
  EXPECT_EQ(ve.List_composante_globale().front().Indice_const(), 3);
}

// The text form of each record, less its line break, reads back as the same record.
TEST(VariablesExporterLecture, TextFormsReadBackAsTheSameRecords)
{
  Lu l(kVariables);
  l.Lire();
  std::ostringstream texte;
  // No line break is added after the keyword because each record's text starts with its own. For
  // the same reason the closing keyword needs a leading break when it is appended.
  texte << "Variables_utilisateurs_";
  for (const auto& v : l.ve.List_noeud_ddl()) texte << v;
  for (const auto& v : l.ve.List_noeud_ddl_etendu()) texte << v;
  for (const auto& v : l.ve.List_noeud_type_quelconque()) texte << v;
  for (const auto& v : l.ve.List_element_ddl()) texte << v;
  for (const auto& v : l.ve.List_element_particulier()) texte << v;
  for (const auto& v : l.ve.List_element_evoluee()) texte << v;
  for (const auto& v : l.ve.List_face_quelconque()) texte << v;
  for (const auto& v : l.ve.List_arete_quelconque()) texte << v;
  for (const auto& v : l.ve.List_composante_globale()) texte << v;
  texte << "\nfin_Variables_utilisateurs_\ndimension 3\n";
  // Pins the exact layout, including the two spaces after "ddl_". It also guards the mesh name
  // "barre", which the equality of node records leaves out and the list comparison below would
  // therefore not miss.
  EXPECT_NE(texte.str().find("\n   Ddl_noeud_ V__ux nom_mail= barre ref_ N_bout ddl_  UX temps_ TEMPS_0"),
            std::string::npos) << texte.str();
  // Only the variables block was written, so this second store holds no constants. The comparisons
  // below are limited to the variable lists.
  Lu relu(texte.str());
  relu.Lire();
  EXPECT_TRUE(relu.ve.List_noeud_ddl() == l.ve.List_noeud_ddl());
  EXPECT_TRUE(relu.ve.List_noeud_ddl_etendu() == l.ve.List_noeud_ddl_etendu());
  EXPECT_TRUE(relu.ve.List_noeud_type_quelconque() == l.ve.List_noeud_type_quelconque());
  EXPECT_TRUE(relu.ve.List_element_ddl() == l.ve.List_element_ddl());
  EXPECT_TRUE(relu.ve.List_element_particulier() == l.ve.List_element_particulier());
  EXPECT_TRUE(relu.ve.List_element_evoluee() == l.ve.List_element_evoluee());
  EXPECT_TRUE(relu.ve.List_face_quelconque() == l.ve.List_face_quelconque());
  EXPECT_TRUE(relu.ve.List_arete_quelconque() == l.ve.List_arete_quelconque());
  ASSERT_EQ(relu.ve.List_composante_globale().size(), 1u);
  EXPECT_EQ(relu.ve.List_composante_globale().front().Nom_var_const(), "VR_c");
}

TEST(VariablesExporterLecture, TwoVariablesOnOneRecord)
{
  // The first variable ends at TEMPS_0 with text left on the record. The next kind keyword must be
  // taken from that remainder, not from a new record, or V__b would be lost.
  Lu l("Variables_utilisateurs_\n"
       " Ddl_noeud_ V__a ref_ N_1 ddl_ X1 temps_ TEMPS_0 Ddl_noeud_ V__b ref_ N_2 ddl_ X2 temps_ TEMPS_t\n"
       "fin_Variables_utilisateurs_\ndimension 3\n");
  l.Lire();
  ASSERT_EQ(l.ve.List_noeud_ddl().size(), 2u);
  EXPECT_EQ(l.ve.List_noeud_ddl().back().Nom_var_const(), "V__b");
  EXPECT_EQ(l.ve.List_noeud_ddl().back().Enu_const().Enum(), X2);
}

// One faulty text, placed between the opening and closing keywords, with the stop message it must
// cause. Both members point to string literals, so nothing has to be freed.
struct CasFaux
{
  const char* enregistrement;
  const char* message;
};

TEST(VariablesExporterLecture, BadVariableRecordsStopWithTheirMessage)
{
  // Most cases break a single element of an otherwise valid record: the reference letter, the name
  // prefix or a keyword. The last one holds two valid records, joined by a line break, whose
  // shared name V__a is refused although one is a node variable and the other an element variable.
  const std::vector<CasFaux> cas = {
      {"Ddl_noeud_ V__a ref_ E_1 ddl_ X1 temps_ TEMPS_0", " devraientt etre N et on a lu: E_1 !!"},
      {"Ddl_noeud_ a ref_ N_1 ddl_ X1 temps_ TEMPS_0", " devraientt etre un 'V__' et on a lu: a !!"},
      {"Ddl_noeud_ V__a maillage barre ddl_ X1 temps_ TEMPS_0",
       "\n *** erreur de syntaxe en lecture d'une variable utilisateur de type ddl, on attendait soit la chaine de "
       "characteres: nom_mail= ou soit ref_  et on a lu: maillage !!"},
      {"Ddl_a_un_element_ V__a ref_ N_1 num_pti_ 1 temps_ TEMPS_0 ddl_ SIG11", " devraientt etre E et on a lu: N_1 !!"},
      {"Ddl_a_un_element_ V__a ref_ E_1 pti 1 temps_ TEMPS_0 ddl_ SIG11",
       " on attendait soit la chaine de characteres: absolu_ ou soit num_pti_  et on a lu: pti !!"},
      {"Ddl_etendu_a_un_noeud_ V__a ref_ E_1 ddl_etendu_ TEMP", " devraientt etre N et on a lu: E_1 !!"},
      {"Une_composante_Grandeur_globale_ V__a g composante: 1", " devraientt etre un 'VR_' et on a lu: V__a !!"},
      {"Une_composante_Grandeur_globale_ VR_a g compo 1",
       "\n *** erreur en lecture: on attendait le mot cle composante: et on a lue compo"},
      // a name that holds a kind keyword selects that kind
      {"Ddl_etendu_a_un_noeud_ V__Ddl_noeud_ ref_ N_1 ddl_etendu_ TEMP",
       "\n *** erreur en lecture: on attendait le mot cle Ddl_noeud_ et on a lue Ddl_etendu_a_un_noeud_"
       "\n operator >> ( istream & ent, VariablesExporter::Ddl_a_un_noeud(..."},
      {"Ddl_noeud_ V__a ref_ N_1 ddl_ X1 temps_ TEMPS_0\n Ddl_a_un_element_ V__a ref_ E_1 num_pti_ 1 temps_ TEMPS_0 "
       "ddl_ SIG11",
       "\n *** erreur en lecture d'une variable utilisateur: Ddl_a_un_noeud   on a deja lue une variable de meme "
       "nom = V__a"},
  };
  for (const CasFaux& c : cas)
  {
    SCOPED_TRACE(c.enregistrement);
    // Each case gets its own store and reader. With a shared store, the many cases named V__a
    // could fail as duplicates instead of with their own message.
    Lu l(std::string("Variables_utilisateurs_\n ") + c.enregistrement + "\nfin_Variables_utilisateurs_\n");
    KV_EXPECT_STOP(l.ve.LectureVariablesExporter(l.f.lecteur.get()), c.message);
  }
}

TEST(VariablesExporterLecture, RecordWithoutKindThrowsTheReadError)
{
  // The record starts directly with a name. As no kind keyword was recognised, the message has
  // nothing between "on a lu" and the comma, and the error is thrown rather than sent through the
  // stop.
  Lu l("Variables_utilisateurs_\n V__a ref_ N_1\nfin_Variables_utilisateurs_\n");
  KV_EXPECT_EXCEPTION(l.ve.LectureVariablesExporter(l.f.lecteur.get()), UtilLecture::ErrNouvelleDonnee,
                      "\n erreur de lecture du type de variable   on a lu , type qui n'est pas etre pris en compte...");
}

TEST(VariablesExporterLecture, VerifNomVariableWithoutStopReturnsFalse)
{
  Lu l(kVariables);
  l.Lire();
  // Starts as true so that the false expected below can only come from the call.
  bool libre = true;
  // V__fa sits in the face list, far from the first one searched for in the file order. With false
  // as second argument a taken name is reported on the console, with the kind that owns it, and
  // the call returns instead of stopping.
  const std::string sortie = kvtest::CaptureCout([&] { libre = l.ve.VerifNomVariable("V__fa", false); });
  EXPECT_FALSE(libre);
  EXPECT_NE(sortie.find("Quelconque_face_element_"), std::string::npos);
  EXPECT_TRUE(l.ve.VerifNomVariable("V__nouveau", false));
}

TEST(VariablesExporterRecords, OrderingComparesTheKeysInTurn)
{
  using R = VE::Ddl_a_un_noeud;
  // The reference, mesh and variable names of a all sort after those of b: "N_b" after "N_a", "m"
  // after "a", "V__z" after "V__a". So a < b can hold only if X1 against X2 is compared before
  // them.
  const R a(Ddl_enum_etendu(X1), "N_b", "m", "V__z", TEMPS_tdt);
  const R b(Ddl_enum_etendu(X2), "N_a", "a", "V__a", TEMPS_0);  // the dof decides first
  EXPECT_TRUE(a < b);
  EXPECT_FALSE(b <= a);
  // A record compared with itself satisfies both inclusive operators and neither strict one, as
  // sorting requires.
  EXPECT_TRUE(a <= a && a >= a && !(a < a) && !(a > a));
  // equality ignores the mesh name
  EXPECT_TRUE(a == R(Ddl_enum_etendu(X1), "N_b", "autre", "V__z", TEMPS_tdt));

  using F = VE::TypeQuelconque_a_Face_arete;
  // The two numbers after the quantity are 9 and 9 here against 1 and 1 in f2. If they were
  // compared before the leading 1 and 2, f2 would come first.
  const F f1(1, TypeQuelconque_enum_etendu(CONTRAINTE_COURANTE), 9, 9, 1, "E", "", "V__a");
  const F f2(2, TypeQuelconque_enum_etendu(CONTRAINTE_COURANTE), 1, 1, 1, "E", "", "V__a");
  EXPECT_TRUE(f1 < f2);  // the face number decides before the quantity part
  EXPECT_FALSE(f1 == f2);
}

}  // namespace
