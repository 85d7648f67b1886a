// The expression function: reading, evaluation against closed forms, global variables,
// failures, copies, restart record and command template.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "FichierCourbes.h"
#include "KvTestSupport.h"
#include "OutilsFonctions.h"
#include "functions/fonctions_nD/ErrCalculFct_nD.h"
#include "frame/ParaGlob.h"
#include "functions/fonctions_nD/Fonction_expression_litterale_nD.h"
#include "quantities/Grandeur_scalaire.h"

namespace {

// Reads one expression function named f from its data records.
std::unique_ptr<Fonction_expression_litterale_nD> Lire(const std::string& donnees)
{
  // The reader lasts only for this call, while the function it fills is returned and evaluated
  // afterwards.
  FichierCourbes f("f FONCTION_EXPRESSION_LITTERALE_nD\n" + donnees + "\n");
  auto fct = std::make_unique<Fonction_expression_litterale_nD>();
  // The reading's output is captured and dropped. A refused reading is not caught here: its
  // exception reaches the test, so this helper is for valid data only.
  kvtest::CaptureCout([&] { fct->LectDonnParticulieres_Fonction_nD("f", f.lecteur.get()); });
  return fct;
}

// Reading error: the message printed and the code of ErrNouvelleDonnee.
std::string ErreurLecture(const std::string& donnees)
{
  FichierCourbes f("f FONCTION_EXPRESSION_LITTERALE_nD\n" + donnees + "\n");
  Fonction_expression_litterale_nD fct;
  // Starts at 0 so that a reading accepted by mistake fails the check for -1.
  int code = 0;
  const std::string s = kvtest::CaptureCout([&] {
    try
    {
      fct.LectDonnParticulieres_Fonction_nD("f", f.lecteur.get());
    }
    catch (UtilLecture::ErrNouvelleDonnee& e)
    {
      code = e.code;
    }
  });
  // EXPECT and not ASSERT, because the fatal form returns without a value and cannot be used in a
  // function that returns a string.
  EXPECT_EQ(code, -1) << s;
  return s;
}

TEST(Fonction_expression_litterale_nD, SeveralVariablesAgainstClosedForms)
{
  struct Cas
  {
    const char* donnees;
    std::vector<double> x, attendu;
  };
  // The cases cover two results separated by a comma, a variable list, nested conditions, an
  // expression continued by a backslash, and declarations placed after the expression. In the
  // nested one, i=3 takes the second branch and j=1500 is below 2000, hence -10.
  const Cas cas[] = {
      {"  un_argument= x\n  fct= x, 2*x\nfin_parametres_fonction_expression_litterale_", {3.}, {3., 6.}},
      {"  deb_list_var_ x y z fin_list_var_\n  fct= x*y - z^2\nfin_parametres_fonction_expression_litterale_",
       {2., 5., 3.}, {1.}},
      {"  un_argument= i un_argument= j\n  fct=  (i < 2) ? ((j < 1000) ? -50. : 0. ): ((j < 2000) ? -10. : 0. )\n"
       "fin_parametres_fonction_expression_litterale_",
       {3., 1500.}, {-10.}},
      {"  un_argument= a\n  fct= sin(a) + \\\n    cos(a)\nfin_parametres_fonction_expression_litterale_", {0.5},
       {std::sin(0.5) + std::cos(0.5)}},
      // the end keyword on the last declaration record
      {"  fct= x*y\n  un_argument= x un_argument= y fin_parametres_fonction_expression_litterale_", {2., 3.}, {6.}},
  };
  for (const Cas& c : cas)
  {
    auto f = Lire(c.donnees);
    Tableau<double> x(static_cast<int>(c.x.size()));
    // Tableau is indexed from 1 and std::vector from 0, hence the shift.
    for (int i = 1; i <= x.Taille(); ++i)
      x(i) = c.x[i - 1];
    // Checked before any evaluation: the number of results is already known from the reading.
    EXPECT_EQ(f->NbComposante(), static_cast<int>(c.attendu.size())) << c.donnees;
    const std::vector<double> r = Valeurs(*f->Valeur_FnD_tab_scalaire(&x));
    // Fatal on purpose: the loop below indexes both vectors with the same k.
    ASSERT_EQ(r.size(), c.attendu.size());
    for (std::size_t k = 0; k < r.size(); ++k)
      EXPECT_DOUBLE_EQ(r[k], c.attendu[k]) << c.donnees;
  }
}

TEST(Fonction_expression_litterale_nD, ConstantWithoutVariable)
{
  auto f = Lire("  fct= 1\nfin_parametres_fonction_expression_litterale_");
  EXPECT_EQ(f->NbComposante(), 1);
  // With no variable, a null table is valid, and the entry for globals alone gives the same
  // constant.
  EXPECT_EQ(Valeurs(*f->Valeur_FnD_interne(nullptr)), std::vector<double>{1.});
  EXPECT_EQ(Valeurs(*f->Valeur_pour_variables_globales()), std::vector<double>{1.});
}

TEST(Fonction_expression_litterale_nD, GlobalsEnumeratedAndNamed)
{
  // Must exist before the reading, which sorts the declared names into local arguments and
  // globals.
  ParaGlob para(3);
  TypeQuelconque c(GENERIQUE_UNE_GRANDEUR_GLOBALE, NU_DDL, Grandeur_scalaire_double(10.));
  // C_k is a global known by a character string, while temps_courant is known by an enumerated
  // value. Both kinds go through the same un_argument keyword.
  para.Ajout_grandeur_consultable(&c, "C_k");
  auto f = Lire("  un_argument= x un_argument= temps_courant un_argument= C_k\n  fct= x + 100*temps_courant + C_k\n"
                "fin_parametres_fonction_expression_litterale_");
  // Only x is left for the caller to supply.
  EXPECT_EQ(f->NbVariable_locale(), 1);
  EXPECT_TRUE(f->Depend_temps());
  para.Mise_a_jour_grandeur_consultable_Scalaire_double(temps_courant, 0.5);
  Tableau<double> x = Liste({2.});
  // 2 + 100*0.5 + 10 = 62.
  EXPECT_DOUBLE_EQ((*f->Valeur_FnD_tab_scalaire(&x))(1), 62.);
  para.Mise_a_jour_grandeur_consultable_Scalaire_double("C_k", -2.);
  para.Mise_a_jour_grandeur_consultable_Scalaire_double(temps_courant, 1.);
  // After both globals have changed: 2 + 100*1 - 2 = 100, with the same x and no new reading.
  EXPECT_DOUBLE_EQ((*f->Valeur_FnD_tab_scalaire(&x))(1), 100.);
}

TEST(Fonction_expression_litterale_nD, DivisionByZeroFailsOnlyAtThatPoint)
{
  auto f = Lire("  un_argument= x\n  fct= 1/x\nfin_parametres_fonction_expression_litterale_");
  Tableau<double> zero = Liste({0.}), deux = Liste({2.});
  std::string s;
  // 1/0 gives an infinite value in floating point, so the norm of the results is inf and the
  // evaluation is reported as failed instead of returning it.
  EXPECT_TRUE(EchecCalcul([&] { f->Valeur_FnD_tab_scalaire(&zero); }, &s));
  EXPECT_NE(s.find("\n probleme dans le calcul de la fonction   on obtient en norme euclidienne: inf"), std::string::npos) << s;
  // The failure leaves the function usable: the next valid point gives 1/2.
  EXPECT_DOUBLE_EQ((*f->Valeur_FnD_tab_scalaire(&deux))(1), 0.5);
  // a second failure is as recoverable as the first
  EXPECT_TRUE(EchecCalcul([&] { f->Valeur_FnD_tab_scalaire(&zero); }));
}

TEST(Fonction_expression_litterale_nD, WrongNumberOfValuesKeepsThePreviousResults)
{
  auto f = Lire("  un_argument= a un_argument= b\n  fct= a-b\nfin_parametres_fonction_expression_litterale_");
  Tableau<double> ok = Liste({5., 1.});
  // Leaves 5 - 1 = 4 as the last result, which the display at the end looks for.
  f->Valeur_FnD_interne(&ok);
  // One value too few, then one too many: this kind refuses both, whereas the combined function
  // ignores extra values on its internal entry. The loop variable is a copy because list elements
  // are const and the call needs a non-const address.
  for (Tableau<double> t : {Liste({1.}), Liste({1., 2., 3.})})
  {
    std::string s;
    EXPECT_TRUE(EchecCalcul([&] { f->Valeur_FnD_interne(&t); }, &s));
    EXPECT_NE(s.find("\n *** pb de dimensions d'argument non coherentes !! "), std::string::npos);
  }
  // The 4 of the valid call is still shown, so the refused calls wrote nothing over the results.
  std::string s = kvtest::CaptureCout([&] { f->Affiche(1); });
  EXPECT_NE(s.find("\n dernieres valeurs de retour de la fonction: Tableau :taille= 1 4 "), std::string::npos) << s;
}

TEST(Fonction_expression_litterale_nD, ReadingErrors)
{
  struct Cas
  {
    const char* donnees;
    const char* message;
  };
  // The noeuds case has no end keyword: the reading runs into a keyword of the general data and
  // must stop there. The message for an absent expression quotes the function with its arguments,
  // f(x).
  const Cas cas[] = {
      {"  un_argument= x\nfin_parametres_fonction_expression_litterale_",
       "\n erreur en lecture de l'expression litterale de la fonction f(x) , l'expression est absente "},
      {"  un_argument= x\n  fctt= x\nfin_parametres_fonction_expression_litterale_",
       "\n erreur en lecture d'un parametre, le mot cle est inconnu  on a lu : fctt="},
      {"  fct= x\n  un_argument= x\nnoeuds\n", "la ligne courante contient un mot cle global"},
      // an integer parameter that is missing or not an integer
      {"  un_argument= x\n  permet_affichage_ 2.5\n  fct= x\nfin_parametres_fonction_expression_litterale_",
       "\n erreur en lecture de la valeur de permet_affichage_, on attendait un entier et on a lu: 2.5"},
      {"  un_argument= x\n  fct= x\n  Tenseur_base_ad_hoc_\nfin_parametres_fonction_expression_litterale_",
       "\n erreur en lecture de la valeur de Tenseur_base_ad_hoc_, on attendait un entier et on a lu: "},
      // another kind's end keyword, or a misspelt one, ending a declaration record
      {"  un_argument= x fin_parametres_fonction_combinee_\n  fct= x\nfin_parametres_fonction_expression_litterale_",
       "\n erreur en lecture d'un parametre, le mot cle est inconnu  on a lu : fin_parametres_fonction_combinee_"},
      {"  fct= x\n  un_argument= x fin_parametres_fonction_expression_literale_\nnoeuds\n",
       " on a lu : fin_parametres_fonction_expression_literale_"},
  };
  for (const Cas& c : cas)
  {
    // ErreurLecture has already checked the exception and its code, which leaves only the message
    // to verify.
    const std::string s = ErreurLecture(c.donnees);
    EXPECT_NE(s.find(c.message), std::string::npos) << c.donnees << "\n" << s;
  }
}

TEST(Fonction_expression_litterale_nD, UndeclaredNameStopsTheReading)
{
  // y is used without being declared, so the parser cannot bind it.
  FichierCourbes fc("f FONCTION_EXPRESSION_LITTERALE_nD\n  un_argument= x\n  fct= x + y\n"
                    "fin_parametres_fonction_expression_litterale_\n");
  Fonction_expression_litterale_nD f;
  // A stop is expected here, unlike the reading errors above, which raise ErrNouvelleDonnee.
  KV_EXPECT_STOP(f.LectDonnParticulieres_Fonction_nD("f", fc.lecteur.get()),
                 "\n ** erreur dans l'appel l'initialisation de la fonction f d'expression  x + y");
}

TEST(Fonction_expression_litterale_nD, LastExpressionWinsAndKeywordsAreRead)
{
  // The expression is given twice, with the other keywords in between. The later 3*x replaces x,
  // so x=2 gives 6 and not 2.
  auto f = Lire("  un_argument= x\n  fct= x\n  permet_affichage_ 2\n  Tenseur_base_ad_hoc_ 1\n  fct= 3*x\n"
                "fin_parametres_fonction_expression_litterale_");
  Tableau<double> x = Liste({2.});
  EXPECT_DOUBLE_EQ((*f->Valeur_FnD_tab_scalaire(&x))(1), 6.);
  EXPECT_EQ(f->Permet_affichage(), 2);
  EXPECT_EQ(f->Absolue(), 1);
}

TEST(Fonction_expression_litterale_nD, CopiesHaveTheirOwnParser)
{
  auto f = Lire("  un_argument= x\n  fct= x*x\nfin_parametres_fonction_expression_litterale_");
  Tableau<double> a = Liste({3.}), b = Liste({5.});
  // Evaluated at 3 before the copy, so that the source's argument cell holds a value that can be
  // recognised afterwards.
  f->Valeur_FnD_tab_scalaire(&a);
  std::unique_ptr<Fonction_nD> copie(Fonction_nD::New_Fonction_nD(*f));
  EXPECT_DOUBLE_EQ((*copie->Valeur_FnD_tab_scalaire(&b))(1), 25.);
  // The copy has just been evaluated at 5. The source must still show 3, which proves that the two
  // do not share argument cells.
  const std::string s = kvtest::CaptureCout([&] { f->Affiche(1); });
  EXPECT_NE(s.find(" para(1)= 3"), std::string::npos) << s;
  // The source is destroyed first: a copy whose parser still pointed to the source's cells would
  // then read freed memory.
  f.reset();
  EXPECT_DOUBLE_EQ((*copie->Valeur_FnD_tab_scalaire(&a))(1), 9.);
  // assignment rebinds the target's own parser
  Fonction_expression_litterale_nD g("g", Tableau<std::string>(1, "y"), Tableau<Enum_GrandeurGlobale>(),
                                     Tableau<std::string>(), "y+1");
  // g was built with another variable and another expression. After the assignment 5 gives 25,
  // where its former y+1 would give 6.
  g = *copie;
  EXPECT_DOUBLE_EQ((*g.Valeur_FnD_tab_scalaire(&b))(1), 25.);
  // The copy still gives 3*3 = 9 after g has been evaluated at 5, so assigning did not tie the two
  // together.
  EXPECT_DOUBLE_EQ((*copie->Valeur_FnD_tab_scalaire(&a))(1), 9.);
}

TEST(Fonction_expression_litterale_nD, LateGlobalResizesTheCells)
{
  ParaGlob para(3);
  // a repeated name and a name already global: the count of cells shrinks when a moves
  TypeQuelconque cb(GENERIQUE_UNE_GRANDEUR_GLOBALE, NU_DDL, Grandeur_scalaire_double(1.));
  // b is global before the reading, whereas a becomes global only after it.
  para.Ajout_grandeur_consultable(&cb, "b");
  auto f = Lire("  deb_list_var_ a x a b fin_list_var_\n  fct= 100*a + 10*x + b\n"
                "fin_parametres_fonction_expression_litterale_");
  // Four variables: a, x and the repeated a as local arguments, plus the global b.
  ASSERT_EQ(f->NbVariable(), 4);
  TypeQuelconque ca(GENERIQUE_UNE_GRANDEUR_GLOBALE, NU_DDL, Grandeur_scalaire_double(2.));
  para.Ajout_grandeur_consultable(&ca, "a");
  // Moves a to the globals. Its two local places disappear and one global is added, so the count
  // falls from 4 to 3 and the parser's cells have to follow.
  EXPECT_TRUE(f->Mise_a_jour_variables_globales());
  EXPECT_EQ(f->NbVariable(), 3);
  Tableau<double> x = Liste({3.});
  // 100*2 + 10*3 + 1 = 231, with x as the only value passed. The second pass checks that a
  // repeated evaluation gives the same result.
  for (int k = 0; k < 2; ++k)
    EXPECT_DOUBLE_EQ((*f->Valeur_FnD_tab_scalaire(&x))(1), 231.);
}

TEST(Fonction_expression_litterale_nD, RestartRoundTripToTheLastDigit)
{
  ParaGlob para(3);
  auto f = Lire("  un_argument= i un_argument= temps_courant\n"
                "  fct=  (i < 2) ? sin(i)/3 : exp(i*temps_courant) , i/7\n"
                "fin_parametres_fonction_expression_litterale_");
  std::ostringstream os;
  f->Ecriture_base_info(os, 1);
  // The expression is written as it was read, leading space and inner spaces included.
  EXPECT_NE(os.str().find("\n f(x)=   (i < 2) ? sin(i)/3 : exp(i*temps_courant) , i/7 "), std::string::npos) << os.str();
  // The extra word marks where the record ends: the reading must consume its own data exactly and
  // leave apres as the next word.
  std::istringstream is(os.str() + " apres");
  Fonction_expression_litterale_nD g("f");
  g.Lecture_base_info(is, 1);
  std::string reste;
  is >> reste;
  EXPECT_EQ(reste, "apres");
  EXPECT_EQ(g.Expression(), f->Expression());
  EXPECT_EQ(g.NbComposante(), 2);
  para.Mise_a_jour_grandeur_consultable_Scalaire_double(temps_courant, 0.3);
  // One value on each side of the condition i < 2, so both branches are compared: sin(1.1)/3 for
  // the first and exp(2.9*0.3) for the second.
  for (double i : {1.1, 2.9})
  {
    Tableau<double> x = Liste({i});
    const std::vector<double> r1 = Valeurs(*f->Valeur_FnD_tab_scalaire(&x));
    const std::vector<double> r2 = Valeurs(*g.Valeur_FnD_tab_scalaire(&x));
    // Strict equality is intended: the same text evaluated on the same values must give identical
    // results.
    EXPECT_EQ(r1, r2);
  }
  // written again, the record is unchanged
  std::ostringstream os2;
  g.Ecriture_base_info(os2, 1);
  EXPECT_EQ(os2.str(), os.str());
}

TEST(Fonction_expression_litterale_nD, CommandTemplateDefaultIsTheExampleOnly)
{
  RepertoireTemporaire rep;
  // The name given after -n is the stem of the file read back below, modele.info.
  std::unique_ptr<UtilLecture> lecteur = LecteurArguments({"KVpp", "-n", "modele"});
  ASSERT_NE(lecteur, nullptr);
  kvtest::CaptureCout([&] { lecteur->OuvrirFichier(); });
  ASSERT_NE(lecteur->Commande_pointInfo(), nullptr);
  Fonction_expression_litterale_nD f("exemple");
  {
    // A single empty line is the whole answer, which stands for the default choice. The block
    // limits the scripted input to this one call.
    kvtest::CinScript reponses("\n");
    kvtest::CaptureCout([&] { f.Info_commande_Fonctions_nD(*lecteur); });
  }
  // The file has to be closed before it is read back, otherwise part of the text could still be in
  // the stream's buffer.
  lecteur->fermeture_pointInfo();
  const std::string texte = RepertoireTemporaire::Lire("modele.info");
  EXPECT_NE(texte.find("\n exemple_fonct_litt_nD  FONCTION_EXPRESSION_LITTERALE_nD "), std::string::npos) << texte;
  // The optional keyword must be absent: with the default answer only the example is written.
  EXPECT_EQ(texte.find("Tenseur_base_ad_hoc_"), std::string::npos);
}

TEST(Fonction_expression_litterale_nD, NonFiniteResultOfAGlobalOnlyEvaluation)
{
  ParaGlob para(3);
  // temps_courant is the only variable, so the function can be evaluated without any argument.
  auto f = Lire("  un_argument= temps_courant\n  fct= 1/temps_courant\nfin_parametres_fonction_expression_litterale_");
  std::string s;
  // No value has been given to temps_courant yet, and its initial value makes 1/temps_courant
  // non-finite. The message names the method for globals alone, which shows that this path has its
  // own check.
  EXPECT_TRUE(EchecCalcul([&] { f->Valeur_pour_variables_globales(); }, &s));
  EXPECT_NE(s.find("\n Fonction_expression_litterale_nD::Valeur_pour_variables_globales_interne(..."), std::string::npos)
      << s;
  para.Mise_a_jour_grandeur_consultable_Scalaire_double(temps_courant, 4.);
  // 1/4 = 0.25: the earlier failure does not prevent a later valid evaluation.
  EXPECT_DOUBLE_EQ((*f->Valeur_pour_variables_globales())(1), 0.25);
}

}  // namespace
