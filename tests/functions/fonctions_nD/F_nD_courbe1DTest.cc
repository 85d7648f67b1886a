// The curve function: a registry curve or a curve defined in place, applied to a local
// argument or to a global quantity.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <sstream>
#include <string>

#include "FichierCourbes.h"
#include "KvTestSupport.h"
#include "OutilsFonctions.h"
#include "SectionFonctions.h"
#include "functions/fonctions_nD/ErrCalculFct_nD.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "functions/courbes/Courbe1D.h"
#include "functions/fonctions_nD/F_nD_courbe1D.h"
#include "quantities/Grandeur_geometrie.h"
#include "quantities/Grandeur_scalaire.h"

namespace {

// Functions that apply a one-dimensional curve to a single argument are read from text, linked to
// their curve and evaluated. SectionFonctions reads a curves text and then a functions text, for
// tests that need finished functions; the tests on reading errors call the function's own reader
// on a FichierCourbes instead. Local arguments go through Val, global ones through the quantities
// held by ParaGlob. The points of this curve lie on y = 2x, so expected results are twice the
// argument.
const char* const COURBES = R"(cf1 COURBEPOLYLINEAIRE_1_D
  Debut_des_coordonnees_des_points
    Coordonnee dim= 2 0. 0.
    Coordonnee dim= 2 1. 2.
    Coordonnee dim= 2 10. 20.
  Fin_des_coordonnees_des_points
)";

// Evaluates f for one local argument: a table of size 1 holding x goes in, and component 1 of the
// returned table comes out, tables being numbered from 1.
double Val(Fonction_nD& f, double x)
{
  Tableau<double> t(1, x);
  return (*f.Valeur_FnD_tab_scalaire(&t))(1);
}

// The function keeps a pointer to the registry's curve, not a copy, as the address comparison
// shows. Nom_courbe1 then returns a fixed marker rather than cf1, so it cannot be used to look the
// curve up.
TEST(F_nD_courbe1D, RegistryCurveLinkedAfterTheSection)
{
  SectionFonctions s(COURBES,
                     "fc FONCTION_COURBE1D\n  courbe= cf1\n  un_argument= x\n fin_fonction_courbe1D_\n");
  auto* f = static_cast<F_nD_courbe1D*>(s.fonctions_nD.Trouve("fc"));
  EXPECT_EQ(f->Nom_courbe1(), "e_externe_e");
  EXPECT_EQ(f->Courbe(), s.courbes1D.Trouve("cf1"));
  EXPECT_TRUE(f->DependAutreFoncCourbes());
  EXPECT_DOUBLE_EQ(Val(*f, 0.5), 1.);
  EXPECT_DOUBLE_EQ(Val(*f, 4.), 8.);
  EXPECT_EQ(f->NbComposante(), 1);
  EXPECT_EQ(f->Depend_M(), 0);
}

// A curve written inside the function belongs to it, so there is no dependence on the registry and
// a copy of the function must get a curve of its own.
TEST(F_nD_courbe1D, InlineCurveOwnedAndCopied)
{
  SectionFonctions s("", "fc FONCTION_COURBE1D\n  un_argument= x\n  courbe= COURBE_EXPRESSION_LITTERALE_1D\n"
                         "     f(x)= 3*x+1\n  fin_parametres_courbe_expression_litterale_\n fin_fonction_courbe1D_\n");
  auto* f = static_cast<F_nD_courbe1D*>(s.fonctions_nD.Trouve("fc"));
  EXPECT_EQ(f->Nom_courbe1(), "i_interne_i");
  EXPECT_FALSE(f->DependAutreFoncCourbes());
  EXPECT_DOUBLE_EQ(Val(*f, 2.), 7.);
  auto copie = std::unique_ptr<Fonction_nD>(Fonction_nD::New_Fonction_nD(*f));
  auto* c = static_cast<F_nD_courbe1D*>(copie.get());
  EXPECT_NE(c->Courbe(), f->Courbe());
  // The copy goes first, then the source is evaluated again: with a shared curve, this would use
  // freed memory instead of giving 3 * 1 + 1 = 4.
  copie.reset();
  EXPECT_DOUBLE_EQ(Val(*f, 1.), 4.);
}

// Covers three kinds of global argument: the current time, an integer scalar and a vector of two
// components. The first two give one number for the curve, 2 * 0.25 = 0.5 and 2 * 3 = 6. The
// vector is accepted on reading and refused only when the function is evaluated.
TEST(F_nD_courbe1D, GlobalArguments)
{
  // Created first, and therefore destroyed last, so the global quantities are in place when the
  // section is read and still there while its functions are evaluated.
  ParaGlob para(3);
  TypeQuelconque n3(GENERIQUE_UNE_GRANDEUR_GLOBALE, NU_DDL, Grandeur_scalaire_entier(3));
  para.Ajout_grandeur_consultable(&n3, "compte");
  Grandeur_Vecteur_Nommer v2("v2", 2, nullptr);
  TypeQuelconque q2(STATISTIQUE, NU_DDL, v2);
  para.Ajout_grandeur_consultable(&q2, "v2");
  SectionFonctions s(COURBES, "ft FONCTION_COURBE1D\n  courbe= cf1 un_argument= temps_courant\n fin_fonction_courbe1D_\n"
                              "fn FONCTION_COURBE1D\n  courbe= cf1 un_argument= compte\n fin_fonction_courbe1D_\n"
                              "fv FONCTION_COURBE1D\n  courbe= cf1 un_argument= v2\n fin_fonction_courbe1D_\n");
  para.Mise_a_jour_grandeur_consultable_Scalaire_double(temps_courant, 0.25);
  Fonction_nD* ft = s.fonctions_nD.Trouve("ft");
  EXPECT_TRUE(ft->Depend_temps());
  // A null table is accepted here because the function has no local argument to take from it; the
  // time comes from ParaGlob.
  EXPECT_DOUBLE_EQ((*ft->Valeur_FnD_interne(nullptr))(1), 0.5);
  EXPECT_DOUBLE_EQ((*ft->Valeur_pour_variables_globales())(1), 0.5);
  Fonction_nD* fn = s.fonctions_nD.Trouve("fn");
  EXPECT_DOUBLE_EQ((*fn->Valeur_pour_variables_globales())(1), 6.);
  std::string sortie;
  EXPECT_TRUE(EchecCalcul([&] { s.fonctions_nD.Trouve("fv")->Valeur_FnD_interne(nullptr); }, &sortie));
  EXPECT_NE(sortie.find("la variable globale  v2, correspond a un vecteur a plusieur composantes"), std::string::npos)
      << sortie;
}

// Keywords may share a record, but the argument can be given only once: the second un_argument=
// stops the reading, and the message cites x, the one already stored.
TEST(F_nD_courbe1D, ReadingRules)
{
  // several keywords on one record
  SectionFonctions s(COURBES, "fc FONCTION_COURBE1D\n  courbe= cf1 permet_affichage_ 2\n"
                              "  un_argument= x\n fin_fonction_courbe1D_\n");
  Fonction_nD* f = s.fonctions_nD.Trouve("fc");
  EXPECT_EQ(f->Permet_affichage(), 2);
  EXPECT_DOUBLE_EQ(Val(*f, 1.), 2.);

  FichierCourbes fc("fc FONCTION_COURBE1D\n  un_argument= x\n  un_argument= temps_courant\n fin_fonction_courbe1D_\n");
  F_nD_courbe1D g("fc");
  // Starts at 0 so that the -1 expected below can come only from the exception.
  int code = 0;
  const std::string sortie = kvtest::CaptureCout([&] {
    // The exception is caught inside the captured block; if it left the block, CaptureCout would
    // not return the text that is checked next.
    try
    {
      g.LectDonnParticulieres_Fonction_nD("fc", fc.lecteur.get());
    }
    catch (UtilLecture::ErrNouvelleDonnee& e)
    {
      code = e.code;
    }
  });
  EXPECT_EQ(code, -1);
  EXPECT_NE(sortie.find("\n erreur en lecture l'argument  est deja defini !! c'est x "), std::string::npos) << sortie;
}

// Each case is a faulty body placed under the same header record. The reader must both raise code
// -1 and print a message naming the word at fault.
TEST(F_nD_courbe1D, ReadingErrors)
{
  struct Cas
  {
    const char* donnees;
    const char* message;
  };
  const Cas cas[] = {
      {"  courbe= cf1 permet_affichage_ 1.5\n  un_argument= x\n fin_fonction_courbe1D_\n",
       "\n erreur en lecture de la valeur de permet_affichage_, on attendait un entier et on a lu: 1.5"},
      // a declaration without its name
      {"  courbe= cf1\n  un_argument=\n fin_fonction_courbe1D_\n", "** erreur3 des parametres d'une fonction nD **"},
      // every word of the records is read: a misspelt keyword, a keyword of another kind, a
      // word after the curve's name, after the argument or after an in-place curve
      {"  courbe= cf1 coubre= x\n  un_argument= x\n fin_fonction_courbe1D_\n",
       "le mot cle est inconnu  on a lu : coubre= (fonction fc FONCTION_COURBE1D), fichier calc.info ligne 2"},
      {"  courbe= cf1\n  Tenseur_base_ad_hoc_ 1\n  un_argument= x\n fin_fonction_courbe1D_\n",
       "le mot cle est inconnu  on a lu : Tenseur_base_ad_hoc_ (fonction fc FONCTION_COURBE1D), fichier calc.info ligne 3"},
      {"  courbe= cf1 zzz\n  un_argument= x\n fin_fonction_courbe1D_\n", "on a lu : zzz (fonction fc FONCTION_COURBE1D)"},
      {"  courbe= CPL1D DdlP 0. 0. 1. 1. FdlP zzz\n  un_argument= x\n fin_fonction_courbe1D_\n",
       "on a lu : zzz (fonction fc FONCTION_COURBE1D)"},
      {"  courbe= cf1\n  un_argument= x 3.\n fin_fonction_courbe1D_\n",
       "le mot \"3.\" n'est ni un_argument= ni deb_list_var_, fichier calc.info ligne 3"},
  };
  for (const Cas& c : cas)
  {
    FichierCourbes fc(std::string("fc FONCTION_COURBE1D\n") + c.donnees);
    // A new function for each case, since a reading that stops midway may already have stored a
    // curve or an argument.
    F_nD_courbe1D g("fc");
    int code = 0;
    const std::string sortie = kvtest::CaptureCout([&] {
      try
      {
        g.LectDonnParticulieres_Fonction_nD("fc", fc.lecteur.get());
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

// An incomplete function can be read, linked and written; the lack shows later. Without an
// argument, evaluation fails and the restart text says that no variable is declared. Without a
// curve, linking with empty lists leaves a null pointer and the completeness check returns false
// with a message.
TEST(F_nD_courbe1D, WithoutArgumentOrCurveEveryEvaluationFails)
{
  SectionFonctions s(COURBES, "fc FONCTION_COURBE1D\n  courbe= cf1\n fin_fonction_courbe1D_\n");
  Fonction_nD* f = s.fonctions_nD.Trouve("fc");
  EXPECT_TRUE(EchecCalcul([&] { f->Valeur_FnD_interne(nullptr); }));
  std::ostringstream os;
  f->Ecriture_base_info(os, 1);
  EXPECT_NE(os.str().find("  argument=  4  pas_de_variable_declare!! "), std::string::npos) << os.str();

  F_nD_courbe1D g("g");
  std::list<Fonction_nD*> lf;
  std::list<Courbe1D*> lc;
  g.Lien_entre_fonc_courbe(lf, lc);
  EXPECT_EQ(g.Courbe(), nullptr);
  const std::string sortie = kvtest::CaptureCout([&] { EXPECT_FALSE(g.Complet_Fonction(true)); });
  EXPECT_NE(sortie.find("\n ***** la fonction n'est pas complete (aucune courbe de base n'existe) "), std::string::npos);
  EXPECT_EQ(g.NbComposante(), 1);
}

// A curve that cannot be evaluated must raise an error the caller can catch, without going through
// the program's error exit. NaN triggers it because its comparisons with the abscissae are all
// false, so no interval is found. The failures are repeated, since an exit that behaves
// differently on its first call would show only from the second one.
TEST(F_nD_courbe1D, CurveFailuresStayRecoverableAnyNumberOfTimes)
{
  // CTest runs each test in its own process: the error exit is still unspent here
  ASSERT_EQ(Nombre_appels_Sortie(), 0);
  ParaGlob para(3);
  SectionFonctions s("lin COURBEPOLYLINEAIRE_1_D\n  Debut_des_coordonnees_des_points\n    Coordonnee dim= 2 0. 0.\n"
                     "    Coordonnee dim= 2 1. 2.\n  Fin_des_coordonnees_des_points\n",
                     "fc FONCTION_COURBE1D\n  courbe= lin\n  un_argument= x\n fin_fonction_courbe1D_\n"
                     "fe FONCTION_COURBE1D\n  un_argument= x\n  courbe= COURBE_POLY_LAGRANGE\n"
                     "     Debut_des_coordonnees_des_points\n     Coordonnee dim= 2 0. 1.\n"
                     "     Coordonnee dim= 2 1. 3.\n     Fin_des_coordonnees_des_points\n fin_fonction_courbe1D_\n"
                     "ft FONCTION_COURBE1D\n  courbe= lin un_argument= temps_courant\n fin_fonction_courbe1D_\n"
                     "comb FONC_SCAL_COMBINEES_ND\n  fct_base= fc\n  fin_fcts_interne_fonction_combinee_\n"
                     "  fct= 3*fc\n  fin_parametres_fonction_combinee_\n");
  const double nan = std::numeric_limits<double>::quiet_NaN();
  Fonction_nD* fc = s.fonctions_nD.Trouve("fc");
  Fonction_nD* fe = s.fonctions_nD.Trouve("fe");
  Fonction_nD* ft = s.fonctions_nD.Trouve("ft");
  Fonction_nD* comb = s.fonctions_nD.Trouve("comb");
  std::string sortie;
  // the reproducer: NaN, NaN, then a sound argument
  for (int k = 0; k < 2; ++k)
  {
    EXPECT_TRUE(EchecCalcul([&] { Val(*fc, nan); }, &sortie)) << k;
    EXPECT_NE(sortie.find("on ne trouve pas la valeur demandee a l'aide de la courbe polylineaire "), std::string::npos)
        << sortie;
    EXPECT_NE(sortie.find("\n ** erreur \n Valeur_FnD_tab_scalaire(..."), std::string::npos) << sortie;
    EXPECT_EQ(sortie.find("passage dans la methode Sortie"), std::string::npos) << sortie;
  }
  // A normal argument right after the failures still gives 2 * 0.5 = 1, so they leave the curve
  // usable.
  EXPECT_DOUBLE_EQ(Val(*fc, 0.5), 1.);
  // the same through a curve of the function's own, a global argument and a combined
  // function (an expression curve is parsed when it is read, so no longer fails here)
  para.Mise_a_jour_grandeur_consultable_Scalaire_double(temps_courant, nan);
  for (int k = 0; k < 3; ++k)
  {
    EXPECT_TRUE(EchecCalcul([&] { Val(*fe, nan); }, &sortie)) << k;
    EXPECT_NE(sortie.find("a l'aide de la courbe COURBE_POLY_LAGRANGE "), std::string::npos) << sortie;
    EXPECT_TRUE(EchecCalcul([&] { ft->Valeur_pour_variables_globales(); }, &sortie)) << k;
    EXPECT_NE(sortie.find("a l'aide de la courbe polylineaire "), std::string::npos) << sortie;
    EXPECT_TRUE(EchecCalcul([&] { Val(*comb, nan); }, &sortie)) << k;
    EXPECT_NE(sortie.find("a l'aide de la courbe polylineaire "), std::string::npos) << sortie;
  }
  para.Mise_a_jour_grandeur_consultable_Scalaire_double(temps_courant, 0.25);
  EXPECT_DOUBLE_EQ((*ft->Valeur_pour_variables_globales())(1), 0.5);
  // The combined function evaluates fc and multiplies by 3: 3 * (2 * 0.5) = 3.
  EXPECT_DOUBLE_EQ(Val(*comb, 0.5), 3.);
  EXPECT_DOUBLE_EQ(Val(*fe, 0.5), 2.);
  EXPECT_EQ(Nombre_appels_Sortie(), 0);
  // the next real error is still the run's first
  const kvtest::ResultatArret r = kvtest::ExecuteJusquArret([] { Sortie(1); });
  EXPECT_TRUE(r.arrete);
  EXPECT_FALSE(r.finale);
}

// The two functions are written differently: fa records the name and kind of its registry curve,
// while fb writes its own curve under an internal name.
TEST(F_nD_courbe1D, RestartRoundTrip)
{
  ParaGlob para(3);
  SectionFonctions s(COURBES, "fa FONCTION_COURBE1D\n  courbe= cf1\n  un_argument= x\n fin_fonction_courbe1D_\n"
                              "fb FONCTION_COURBE1D\n  un_argument= temps_courant\n  courbe= COURBE_EXPRESSION_LITTERALE_1D\n"
                              "     f(x)= sin(x)/3\n  fin_parametres_courbe_expression_litterale_\n fin_fonction_courbe1D_\n");
  std::ostringstream os;
  s.fonctions_nD.Ecriture_base_info(os, 1);
  EXPECT_NE(os.str().find("\n courbe1=  COURBE_1D_INTERNE1 COURBE_EXPRESSION_LITTERALE_1D"), std::string::npos);
  EXPECT_NE(os.str().find("\n courbe1= cf1 COURBEPOLYLINEAIRE_1_D"), std::string::npos) << os.str();
  // The new set is given the same curve registry, which must already hold cf1: the restart text
  // has only its name, and fa gets back the very same pointer.
  LesFonctions_nD relu(&s.courbes1D);
  // The extra word checks that the reading ends exactly after the last function.
  std::istringstream is(os.str() + " apres");
  kvtest::CaptureCout([&] { relu.Lecture_base_info(is, 1); });
  std::string reste;
  is >> reste;
  EXPECT_EQ(reste, "apres");
  auto* a = static_cast<F_nD_courbe1D*>(relu.Trouve("fa"));
  EXPECT_EQ(a->Courbe(), s.courbes1D.Trouve("cf1"));
  EXPECT_DOUBLE_EQ(Val(*a, 0.3), Val(*s.fonctions_nD.Trouve("fa"), 0.3));
  para.Mise_a_jour_grandeur_consultable_Scalaire_double(temps_courant, 0.7);
  // Exact equality: the expression is read back from text and must give the same double as the
  // direct calculation.
  EXPECT_EQ((*relu.Trouve("fb")->Valeur_pour_variables_globales())(1), std::sin(0.7) / 3);
}

}  // namespace
