// The combined function: registered and internal members, own variables and globals,
// evaluation against closed forms, failures, copies, display and restart record.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "FichierCourbes.h"
#include "KvTestSupport.h"
#include "OutilsFonctions.h"
#include "SectionFonctions.h"
#include "functions/fonctions_nD/ErrCalculFct_nD.h"
#include "frame/ParaGlob.h"
#include "functions/fonctions_nD/Fonc_scal_combinees_nD.h"
#include "quantities/Grandeur_scalaire.h"

namespace {

// Records start with the function's name and its kind, and the end keyword closes the data. montee
// returns 2*x, so x=1 gives 2.
const char* const MONTEE = "montee FONCTION_EXPRESSION_LITTERALE_nD\n  un_argument= x\n  fct= 2*x\n"
                           "fin_parametres_fonction_expression_litterale_\n";
// relax returns y^2, so y=2 gives 4. It takes a different variable from montee, which lets the
// tests tell which argument reaches which member.
const char* const RELAX = "relax FONCTION_EXPRESSION_LITTERALE_nD\n  un_argument= y\n  fct= y^2\n"
                          "fin_parametres_fonction_expression_litterale_\n";
// The fct_base entries name the members, and the expression then uses those names as if they were
// variables. The list of members has its own end keyword, distinct from the one that closes the
// whole function.
const char* const SOMME = "somme FONC_SCAL_COMBINEES_ND\n  fct_base= montee\n  fct_base= relax\n"
                          "  fin_fcts_interne_fonction_combinee_\n  fct= montee + relax\n"
                          "  fin_parametres_fonction_combinee_\n";
// two internal members, an own local variable and an own global
const char* const PONDERE =
    "pondere FONC_SCAL_COMBINEES_ND\n"
    "  fct_base= FONCTION_EXPRESSION_LITTERALE_nD ident_interne_ F1\n"
    "     un_argument= x\n     fct= sin(x)\n  fin_parametres_fonction_expression_litterale_\n"
    "  fct_base= FONCTION_EXPRESSION_LITTERALE_nD ident_interne_ F2\n"
    "     un_argument= y\n     fct= cos(y)\n  fin_parametres_fonction_expression_litterale_\n"
    "  fin_fcts_interne_fonction_combinee_\n"
    "  deb_list_var_ e energie_cinetique fin_list_var_\n"
    "  fct= (1.-e^2)*(energie_cinetique-1.)*F1 + e^2*F2\n"
    "  fin_parametres_fonction_combinee_\n";

// Gives the first component of the result. The values must follow the order of Nom_variables: the
// members' arguments first, then the function's own variables.
double Val(Fonction_nD& f, std::initializer_list<double> l)
{
  // The table is a named local because Valeur_FnD_tab_scalaire takes its address.
  Tableau<double> t = Liste(l);
  return (*f.Valeur_FnD_tab_scalaire(&t))(1);
}

// Energie cinetique registered with value ec.
struct Globales
{
  // Build this before the SectionFonctions that uses it: the global is then known when the data
  // are read, and it outlives the functions, since locals are destroyed in reverse order.
  explicit Globales(double ec) : para(3)
  {
    TypeQuelconque q(GENERIQUE_UNE_GRANDEUR_GLOBALE, NU_DDL, Grandeur_scalaire_double(ec));
    para.Ajout_grandeur_consultable(&q, energie_cinetique);
  }
  ParaGlob para;
};

// Closed form of PONDERE, written independently of the expression parser. With e=0.5 and ec=3 the
// weights are 0.75*2=1.5 on sin(x) and 0.25 on cos(y).
double Pondere(double x, double y, double e, double ec)
{
  return (1. - e * e) * (ec - 1.) * std::sin(x) + e * e * std::cos(y);
}

TEST(Fonc_scal_combinees_nD, SumOfRegisteredMembersDefinedAfterIt)
{
  // somme comes first in the data, so its members are still unknown when it is read and can be
  // linked only once the later records are in.
  SectionFonctions s("", std::string(SOMME) + MONTEE + RELAX);
  auto* f = static_cast<Fonc_scal_combinees_nD*>(s.fonctions_nD.Trouve("somme"));
  // Registered members do not show their own names here: both slots hold the same marker,
  // e_externe_e.
  EXPECT_EQ(VecteurChaines(f->Nom_fct()), (std::vector<std::string>{"e_externe_e", "e_externe_e"}));
  // Pointer equality shows that the combined function refers to the registered object itself, not
  // to a copy.
  EXPECT_EQ(f->Tab_fct()(1), s.fonctions_nD.Trouve("montee"));
  EXPECT_EQ(VecteurChaines(f->Nom_variables()), (std::vector<std::string>{"x", "y"}));
  // 2*1 + 2^2 = 6. Swapped arguments would give 2*2 + 1 = 5.
  EXPECT_DOUBLE_EQ(Val(*f, {1., 2.}), 6.);
  // -3 + 9 = 6: the same total from a negative x.
  EXPECT_DOUBLE_EQ(Val(*f, {-1.5, 3.}), 6.);
  EXPECT_EQ(f->NbComposante(), 1);
}

TEST(Fonc_scal_combinees_nD, InternalMembersOwnVariableAndGlobal)
{
  Globales g(3.);
  SectionFonctions s("", PONDERE);
  Fonction_nD* f = s.fonctions_nD.Trouve("pondere");
  // The members' arguments x and y come first, then the own variable e. energie_cinetique is
  // missing from this list because it is resolved as a global, checked just below.
  EXPECT_EQ(VecteurChaines(f->Nom_variables()), (std::vector<std::string>{"x", "y", "e"}));
  ASSERT_EQ(f->Enu_variables_globales().Taille(), 1);
  EXPECT_EQ(f->Enu_variables_globales()(1), energie_cinetique);
  // Both members are internal, so nothing registered elsewhere is needed.
  EXPECT_FALSE(f->DependAutreFoncCourbes());
  EXPECT_DOUBLE_EQ(Val(*f, {0.3, 1.2, 0.5}), Pondere(0.3, 1.2, 0.5, 3.));
  // Changing the global takes effect at the next evaluation, with no new reading or linking: the
  // factor ec-1 goes from 2 to -3.
  g.para.Mise_a_jour_grandeur_consultable_Scalaire_double(energie_cinetique, -2.);
  EXPECT_DOUBLE_EQ(Val(*f, {0.3, 1.2, 0.5}), Pondere(0.3, 1.2, 0.5, -2.));
}

TEST(Fonc_scal_combinees_nD, CapitalNameIsALocalArgument)
{
  // The keyword closing the member list sits here on the same record as the last fct_base, a
  // layout the reading has to accept as well.
  SectionFonctions s("", std::string(MONTEE) +
                             "c FONC_SCAL_COMBINEES_ND\n  fct_base= montee fin_fcts_interne_fonction_combinee_\n"
                             "  un_argument= ENERGIE_CINETIQUE\n  fct= montee*ENERGIE_CINETIQUE\n"
                             "  fin_parametres_fonction_combinee_\n");
  Fonction_nD* f = s.fonctions_nD.Trouve("c");
  // Case matters: energie_cinetique is a global quantity, while the name in capitals stays an
  // argument that the caller must supply, placed after the member's x.
  EXPECT_EQ(VecteurChaines(f->Nom_variables()), (std::vector<std::string>{"x", "ENERGIE_CINETIQUE"}));
  // montee gives 2*2 = 4, times 5 = 20.
  EXPECT_DOUBLE_EQ(Val(*f, {2., 5.}), 20.);
}

TEST(Fonc_scal_combinees_nD, SeveralResultsOfMembersAndOfTheExpression)
{
  // deux returns two values, x+1 and 10*x, and the combined expression has two results of its own.
  SectionFonctions s("", "deux FONCTION_EXPRESSION_LITTERALE_nD\n  un_argument= x\n  fct= x+1, 10*x\n"
                         "fin_parametres_fonction_expression_litterale_\n"
                         "c FONC_SCAL_COMBINEES_ND\n  fct_base= deux\n  fin_fcts_interne_fonction_combinee_\n"
                         "  fct= deux, 2*deux\n  fin_parametres_fonction_combinee_\n");
  auto* f = static_cast<Fonc_scal_combinees_nD*>(s.fonctions_nD.Trouve("c"));
  Tableau<double> t = Liste({4.});
  // The reference reads the table the function returns, so both values are checked from a single
  // evaluation.
  const Tableau<double>& r = *f->Valeur_FnD_tab_scalaire(&t);
  ASSERT_EQ(r.Taille(), 2);
  // With x=4 the member returns 5 and 40. Its identifier stands for the first value, so the
  // results are 5 and 2*5 = 10, and the 40 is not used.
  EXPECT_DOUBLE_EQ(r(1), 5.);
  EXPECT_DOUBLE_EQ(r(2), 10.);
  EXPECT_EQ(f->NbComposante(), 1);
}

TEST(Fonc_scal_combinees_nD, ArgumentCounts)
{
  SectionFonctions s("", std::string(SOMME) + MONTEE + RELAX);
  Fonction_nD* f = s.fonctions_nD.Trouve("somme");
  // called as a member, extra values are ignored
  Tableau<double> long_ = Liste({1., 2., 99.});
  // Only the first two values count: 2*1 + 2^2 = 6, and the 99 has no effect.
  EXPECT_DOUBLE_EQ((*f->Valeur_FnD_interne(&long_))(1), 6.);
  // through the public entry the count must match
  EXPECT_TRUE(EchecCalcul([&] { f->Valeur_FnD_tab_scalaire(&long_); }));
  std::string sortie;
  // Too few values is a failure even on the internal entry, which tolerates extra ones: y would
  // have no value.
  Tableau<double> court = Liste({1.});
  EXPECT_TRUE(EchecCalcul([&] { f->Valeur_FnD_interne(&court); }, &sortie));
  EXPECT_NE(sortie.find(" on n'a pas assez d'arguments pour l'appel de la fonction inter: "), std::string::npos);
  // Evaluation from globals alone is refused while local arguments x and y remain.
  EXPECT_TRUE(EchecCalcul([&] { f->Valeur_pour_variables_globales(); }));
}

TEST(Fonc_scal_combinees_nD, GlobalOnlyEvaluation)
{
  // Declared before the section so that temps_courant is known as a global when the functions are
  // read.
  ParaGlob para(3);
  // Both the member and the combined function declare temps_courant, so neither has a local
  // argument left.
  SectionFonctions s("", "t2 FONCTION_EXPRESSION_LITTERALE_nD\n  un_argument= temps_courant\n  fct= 2*temps_courant\n"
                         "fin_parametres_fonction_expression_litterale_\n"
                         "c FONC_SCAL_COMBINEES_ND\n  fct_base= t2\n  fin_fcts_interne_fonction_combinee_\n"
                         "  un_argument= temps_courant\n  fct= t2 + temps_courant\n  fin_parametres_fonction_combinee_\n");
  // Set after the reading: the value is fetched at evaluation time.
  para.Mise_a_jour_grandeur_consultable_Scalaire_double(temps_courant, 0.25);
  Fonction_nD* f = s.fonctions_nD.Trouve("c");
  EXPECT_TRUE(f->Depend_temps());
  // 2*0.25 + 0.25 = 0.75.
  EXPECT_DOUBLE_EQ((*f->Valeur_pour_variables_globales())(1), 0.75);
  // A null table is accepted by the public entry because no local argument is expected.
  EXPECT_DOUBLE_EQ((*f->Valeur_FnD_tab_scalaire(nullptr))(1), 0.75);
}

TEST(Fonc_scal_combinees_nD, ReadingErrors)
{
  // donnees is what follows the header record. message is searched for as a substring, so the
  // surrounding output may vary.
  struct Cas
  {
    const char* donnees;
    const char* message;
  };
  // In order: a misspelt member keyword, the same after an internal member, an unknown parameter,
  // no expression, a variable list without its end keyword, then an integer parameter given a word
  // and one given nothing.
  const Cas cas[] = {
      {"  fct_bas= montee\n  fin_fcts_interne_fonction_combinee_\n  fct= montee\n  fin_parametres_fonction_combinee_\n",
       " on attendait la chaine: fct_base= et on a lue: fct_bas="},
      // an internal member already read is freed with the refused list
      {"  fct_base= FONCTION_EXPRESSION_LITTERALE_nD ident_interne_ F1\n     un_argument= z\n     fct= 3*z\n"
       "  fin_parametres_fonction_expression_litterale_\n  fct_bas= montee\n  fin_fcts_interne_fonction_combinee_\n"
       "  fct= montee\n  fin_parametres_fonction_combinee_\n",
       " on attendait la chaine: fct_base= et on a lue: fct_bas="},
      {"  fct_base= montee\n  fin_fcts_interne_fonction_combinee_\n  fct= montee\n  ident= 3\n"
       "  fin_parametres_fonction_combinee_\n",
       "\n erreur en lecture d'un parametre, le mot cle est inconnu  on a lu : ident="},
      {"  fct_base= montee\n  fin_fcts_interne_fonction_combinee_\n  un_argument= a\n"
       "  fin_parametres_fonction_combinee_\n",
       "\n erreur en lecture de l'expression litterale de la fonction combinee , l'expression est absente "},
      {"  fct_base= montee\n  fin_fcts_interne_fonction_combinee_\n  deb_list_var_ a b\n  fct= a\n"
       "  fin_parametres_fonction_combinee_\n",
       "\n erreur de lecture au niveau d'une liste de variable  "},
      {"  fct_base= montee\n  fin_fcts_interne_fonction_combinee_\n  fct= montee\n  permet_affichage_ deux\n"
       "  fin_parametres_fonction_combinee_\n",
       "\n erreur en lecture de la valeur de permet_affichage_, on attendait un entier et on a lu: deux"},
      {"  fct_base= montee\n  fin_fcts_interne_fonction_combinee_\n  fct= montee\n  Tenseur_base_ad_hoc_\n"
       "  fin_parametres_fonction_combinee_\n",
       "\n erreur en lecture de la valeur de Tenseur_base_ad_hoc_, on attendait un entier et on a lu: "},
  };
  // Each case has its own reader and its own function, so nothing left by a refused reading can
  // influence the next one.
  for (const Cas& c : cas)
  {
    FichierCourbes fc(std::string("c FONC_SCAL_COMBINEES_ND\n") + c.donnees);
    Fonc_scal_combinees_nD f("c");
    // Starts at 0 so that a reading which throws nothing fails the check for -1.
    int code = 0;
    const std::string sortie = kvtest::CaptureCout([&] {
      try
      {
        f.LectDonnParticulieres_Fonction_nD("c", fc.lecteur.get());
      }
      catch (UtilLecture::ErrNouvelleDonnee& e)
      {
        code = e.code;
      }
    });
    EXPECT_EQ(code, -1) << c.donnees;
    EXPECT_NE(sortie.find(c.message), std::string::npos) << c.donnees << "\n" << sortie;
  }
}

TEST(Fonc_scal_combinees_nD, CopiesOwnTheirInternalMembersOnly)
{
  Globales g(2.);
  // F1 is internal, defined inside mix, while montee is registered on its own. The two kinds of
  // member are owned differently, and the test follows each one.
  SectionFonctions s("", std::string(MONTEE) +
                             "mix FONC_SCAL_COMBINEES_ND\n"
                             "  fct_base= FONCTION_EXPRESSION_LITTERALE_nD ident_interne_ F1\n"
                             "     un_argument= z\n     fct= 3*z\n  fin_parametres_fonction_expression_litterale_\n"
                             "  fct_base= montee\n  fin_fcts_interne_fonction_combinee_\n"
                             "  fct= F1 - montee\n  fin_parametres_fonction_combinee_\n");
  auto* f = static_cast<Fonc_scal_combinees_nD*>(s.fonctions_nD.Trouve("mix"));
  auto copie = std::unique_ptr<Fonction_nD>(Fonction_nD::New_Fonction_nD(*f));
  auto* c = static_cast<Fonc_scal_combinees_nD*>(copie.get());
  // Slot 1 is the internal F1, which the copy duplicates; slot 2 is the registered montee, which
  // both functions share.
  EXPECT_NE(c->Tab_fct()(1), f->Tab_fct()(1));
  EXPECT_EQ(c->Tab_fct()(2), f->Tab_fct()(2));
  // The arguments are z then x: 3*1 - 2*1 = 1.
  EXPECT_DOUBLE_EQ(Val(*f, {1., 1.}), 1.);
  // 3*5 - 2*1 = 13, evaluated after the source so that a shared result table would show up in the
  // display below.
  EXPECT_DOUBLE_EQ(Val(*c, {5., 1.}), 13.);
  // the source keeps its own last values
  const std::string aff = kvtest::CaptureCout([&] { f->Affiche(1); });
  EXPECT_NE(aff.find("\n dernieres valeurs de retour de la fonction: Tableau :taille= 1 1 "), std::string::npos) << aff;
  // Destroying the copy must free its own F1 only. The source is evaluated next to show that its
  // members are still usable: 3*2 - 2*1 = 4.
  copie.reset();
  EXPECT_DOUBLE_EQ(Val(*f, {2., 1.}), 4.);
  // assignment: the target takes its own copies
  Fonc_scal_combinees_nD cible("cible");
  // The cast selects the virtual assignment that takes a Fonction_nD. Without it, overload
  // resolution would prefer an assignment taking the derived type.
  static_cast<Fonction_nD&>(cible) = *f;
  EXPECT_NE(cible.Tab_fct()(1), f->Tab_fct()(1));
  // 3*2 - 2*0.5 = 5, without any reading or linking done on the target.
  EXPECT_DOUBLE_EQ(Val(cible, {2., 0.5}), 5.);
}

TEST(Fonc_scal_combinees_nD, DisplayOfAMemberNotYetLinked)
{
  // Read directly, not through a SectionFonctions, so the member plus_tard stays a bare name with
  // no function behind it.
  FichierCourbes fc(std::string("c FONC_SCAL_COMBINEES_ND\n") + "  fct_base= plus_tard\n"
                    "  fin_fcts_interne_fonction_combinee_\n  fct= plus_tard\n  fin_parametres_fonction_combinee_\n");
  Fonc_scal_combinees_nD f("c");
  kvtest::CaptureCout([&] { f.LectDonnParticulieres_Fonction_nD("c", fc.lecteur.get()); });
  // Not complete as long as a member is unresolved.
  EXPECT_FALSE(f.Complet_Fonction(false));
  std::list<std::string> noms;
  // The dependency is listed by name, which works before linking and tells what has to be
  // supplied.
  f.ListDependanceFonctions(noms);
  EXPECT_EQ(noms, std::list<std::string>{"plus_tard"});
  // The display has to cope with a member that is only a name.
  const std::string s = kvtest::CaptureCout([&] { f.Affiche(0); });
  EXPECT_NE(s.find("\n fonction interne (1): plus_tard, pas encore definie "), std::string::npos) << s;
}

TEST(Fonc_scal_combinees_nD, DiagnosticPrintOfTheMembers)
{
  SectionFonctions s("", std::string(SOMME) + MONTEE + RELAX);
  auto* f = static_cast<Fonc_scal_combinees_nD*>(s.fonctions_nD.Trouve("somme"));
  Tableau<double> t = Liste({1., 2.});
  // An empty present list means that nothing at all may be printed.
  struct Cas
  {
    int niveau;
    std::vector<const char*> present;
  };
  // Level 6 prints the combined function and its members by name. Level 8 prints the values on
  // short lines, 2 + 4 = 6 for x=1 and y=2. Level 3 is silent.
  const Cas cas[] = {
      {6, {" --- fonction: somme : ", " >>>> fct membres dont le retour sert d'argument:  --- ", " --- fonction: montee : ",
           " --- fonction: relax : "}},
      {8, {"--f:somme : => val(1)= 6", "--f:montee : => val(1)= 2", "--f:relax : => val(1)= 4"}},
      {3, {}},
  };
  for (const Cas& c : cas)
  {
    kvtest::CaptureCout([&] {
      FichierCourbes fc(std::string("somme FONC_SCAL_COMBINEES_ND\n") + "  fct_base= montee\n  fct_base= relax\n"
                        "  fin_fcts_interne_fonction_combinee_\n  fct= montee + relax\n  permet_affichage_ " +
                        std::to_string(c.niveau) + "\n  fin_parametres_fonction_combinee_\n");
      // The same object is read again with another permet_affichage_, which again gives its
      // members by name only. They must therefore be linked once more before the evaluation.
      f->LectDonnParticulieres_Fonction_nD("somme", fc.lecteur.get());
    });
    // The members come from the section, which remains alive for the whole test. The list of
    // curves is empty because no expression uses one.
    std::list<Fonction_nD*> lf{s.fonctions_nD.Trouve("montee"), s.fonctions_nD.Trouve("relax")};
    std::list<Courbe1D*> lc;
    kvtest::CaptureCout([&] { f->Lien_entre_fonc_courbe(lf, lc); });
    // Reading and linking have their output captured apart, so this string holds the evaluation's
    // print alone.
    const std::string sortie = kvtest::CaptureCout([&] { f->Valeur_FnD_tab_scalaire(&t); });
    for (const char* p : c.present)
      EXPECT_NE(sortie.find(p), std::string::npos) << c.niveau << " [" << p << "] in [" << sortie << "]";
    if (c.present.empty()) {
      EXPECT_EQ(sortie, "") << c.niveau;
    }
  }
}

TEST(Fonc_scal_combinees_nD, LateGlobalsMoveOwnVariablesButNeverMemberIdentifiers)
{
  ParaGlob para(3);
  SectionFonctions s("", std::string(MONTEE) +
                             "c FONC_SCAL_COMBINEES_ND\n  fct_base= montee\n  fin_fcts_interne_fonction_combinee_\n"
                             "  deb_list_var_ b u fin_list_var_\n  fct= montee + 10*b + 100*u\n"
                             "  fin_parametres_fonction_combinee_\n");
  // At this point neither b nor u is global, so both are still own arguments after the member's x.
  Fonction_nD* f = s.fonctions_nD.Trouve("c");
  EXPECT_EQ(VecteurChaines(f->Nom_variables()), (std::vector<std::string>{"x", "b", "u"}));
  // b becomes a global quantity, and so does a name equal to the member's identifier
  TypeQuelconque qb(GENERIQUE_UNE_GRANDEUR_GLOBALE, NU_DDL, Grandeur_scalaire_double(7.));
  // The value 1000 is far from the member's result, so a wrong substitution would be obvious in
  // the final sum.
  TypeQuelconque qm(GENERIQUE_UNE_GRANDEUR_GLOBALE, NU_DDL, Grandeur_scalaire_double(1000.));
  para.Ajout_grandeur_consultable(&qb, "b");
  para.Ajout_grandeur_consultable(&qm, "montee");
  // b has left the arguments after this call, so callers now pass two values instead of three.
  EXPECT_TRUE(s.fonctions_nD.Complet());
  EXPECT_EQ(VecteurChaines(f->Nom_variables()), (std::vector<std::string>{"x", "u"}));
  // x=1 and u=2, with b=7 from the globals: 2 + 70 + 200 = 272. Taking montee from the globals
  // would give 1270.
  EXPECT_DOUBLE_EQ(Val(*f, {1., 2.}), 2. + 70. + 200.);
}

}  // namespace
