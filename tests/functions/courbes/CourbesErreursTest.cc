// Refused data, linking faults, curves defined in place by a user, the parser faults and
// the failed evaluations.

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "EchecCourbe.h"
#include "FichierCourbes.h"
#include "KvTestSupport.h"
#include "frame/Sortie.h"
#include "frame/UtilLecture.h"
#include "functions/courbes/Courbe1D.h"
#include "functions/courbes/CourbePolynomiale.h"
#include "functions/courbes/LesCourbes1D.h"

namespace {

// Reads the registry from a section; returns the read error code (0 when read) and what
// was printed.
int LitSection(const std::string& section, LesCourbes1D& reg, std::string& sortie)
{
  // The section is closed by the keyword of the next one, which ends the reading of the curves.
  // The given text must therefore finish with a newline, or that keyword would be glued to its
  // last word.
  FichierCourbes f(std::string("les_courbes_1D\n") + section + "les_fonctions_nD\n");
  int code = 0;
  sortie = kvtest::CaptureCout([&] {
    // The exception is caught inside the captured call: if it went through CaptureCout, the
    // assignment to sortie wouldn't take place and the printed text would be lost. An error exit
    // isn't handled here, so a caller that expects one has to wrap this function in
    // ExecuteJusquArret.
    try
    {
      reg.Lecture(*f.lecteur);
    }
    catch (UtilLecture::ErrNouvelleDonnee& e)
    {
      code = e.code;
    }
  });
  return code;
}

}  // namespace

TEST(CourbesErreurs, DonneesRefuseesALaLecture)
{
  struct Cas
  {
    // Text of the curve definitions alone; LitSection adds the section keywords around it.
    const char* section;
    // Fragment that the printed text must contain, chosen to identify the reason for the refusal.
    const char* message;
  };
  // A curve may name a member that is defined further down, as c does with p, because members are
  // linked after the whole section has been read. Where p is defined nowhere, the refusal has to
  // come from the curve's own data. Among the numeric cases, 1e999 exceeds the largest double,
  // about 1.8e308, and the offset 1e308 added to the ordinate 1e308 does the same, although each
  // of the two is finite by itself.
  const std::vector<Cas> cas = {
      // cycle length of 0 or below
      {"c F_CYCLE_ADD\n courbe1= p\n longueur_cycle_= 0.\np COURBEPOLYNOMIALE\n debut_coef= 1. fin_coef\n",
       "elle doit etre strictement positive"},
      {"c F_CYCLIQUE\n courbe1= p\n longueur_cycle_= -2.\np COURBEPOLYNOMIALE\n debut_coef= 1. fin_coef\n",
       "elle doit etre strictement positive"},
      // union bounds out of order
      {"u F_UNION_1D\n Xmin= 5 courbe= p Xmax= 0\n courbe= p\n fin_courbe_union\n"
       "p COURBEPOLYNOMIALE\n debut_coef= 1. fin_coef\n",
       "les bornes doivent etre croissantes"},
      {"u F_UNION_1D\n courbe= p Xmax= 10\n courbe= p Xmax= 3\n courbe= p\n fin_courbe_union\n"
       "p COURBEPOLYNOMIALE\n debut_coef= 1. fin_coef\n",
       "les bornes doivent etre croissantes"},
      {"u F_UNION_1D\n courbe= p\n courbe= p Xmax= 3\n fin_courbe_union\n", "est obligatoire sauf pour la derniere"},
      // a word that is no number
      {"p COURBEPOLYNOMIALE\n debut_coef= 1. x3 2. fin_coef\n", " fin_coef et on lue x3"},
      {"p COURBEPOLYNOMIALE\n debut_coef= 1. 2.\n", "a la suite du mot cle debut_coef="},
      {"c CPL1D DdlP 0. 1. un 1. FdlP\n", "poly lineaire simplifie"},
      {"c CPL1D DdlP 0. 1. 1. 1.\n", "poly lineaire simplifie"},
      {"c COURBE_TANH\n a= 1. b= deux c= 0. d= 1.\n", "on attendait un nombre et on a lu: deux"},
      // a number that is not finite, or only begins the word
      {"p COURBEPOLYNOMIALE\n debut_coef= 1. nan fin_coef\n", " fin_coef et on lue nan"},
      {"p COURBEPOLYNOMIALE\n debut_coef= 1e999 fin_coef\n", " fin_coef et on lue 1e999"},
      {"c F_CYCLIQUE\n courbe1= p\n longueur_cycle_= nan\np COURBEPOLYNOMIALE\n debut_coef= 1. fin_coef\n",
       "on attendait un nombre et on a lu: nan"},
      {"c F_CYCLE_ADD\n courbe1= p\n longueur_cycle_= inf\np COURBEPOLYNOMIALE\n debut_coef= 1. fin_coef\n",
       "on attendait un nombre et on a lu: inf"},
      {"c COURBE_COS\n ampli= -inf\n", "on attendait un nombre et on a lu: -inf"},
      {"c CPL1D DdlP 0. 1. nan 1. FdlP\n", "poly lineaire simplifie"},
      {"c COURBE_LN_COSH\n al= 2. n= 2.5\n fin_coefficients_courbe_ln_cosh_\n", "\n erreur de lecture inconnue  "},
      {"c COURBE_LN_COSH\n al= NaN\n fin_coefficients_courbe_ln_cosh_\n", "\n erreur de lecture inconnue  "},
      {"c COURBE_RELAX_EXPO\n xa= 2. xb= -1. xc= 1.3  avec_bornesMinMax_\n xmin= 1.5.2\n fin_bornesMinMax_\n",
       "\n erreur de lecture inconnue  "},
      {"c COURBE_EXPRESSION_LITTERALE_AVEC_DERIVEE_1D\n permet_affichage_ 2.5\n f(x)= x\n f'(x)= 1.\n f\"(x)= 0.\n"
       " fin_parametres_courbe_expression_litterale_\n",
       "\n erreur de lecture inconnue  "},
      {"s F1_PLUS_F2\n courbe1= p  ponder_ abc\n courbe2= p\np COURBEPOLYNOMIALE\n debut_coef= 1. fin_coef\n",
       "erreur en lecture de la ponderation ponder_ de la courbe 1"},
      {"u F_UNION_1D\n courbe= p\n permet_affichage_ x\n fin_courbe_union\np COURBEPOLYNOMIALE\n debut_coef= 1. fin_coef\n",
       "permet_affichage_, on attendait un entier"},
      // an offset that carries a point beyond the reals
      {"c COURBEPOLYLINEAIRE_1_D\n decalageY_= 1e308\n Debut_des_coordonnees_des_points\n Coordonnee dim= 2 0. 1e308\n"
       " Coordonnee dim= 2 1. 0.\n Fin_des_coordonnees_des_points\n",
       "une coordonnee est illisible ou n'est pas un nombre fini"},
      // b <= a for the one-minus-cosine ramp
      {"c COURBE_UN_MOINS_COS\n a= 1. b= 1. c= 1.\n", "il faut b > a"},
      {"c COURBE_UN_MOINS_COS\n a= 2. b= 1. c= 1.\n", "il faut b > a"},
      // the Parts' own refusals
      {"c COURBE_TANH\n a= 1. b= 1. c= 0. d= 0.\n", "il est trop petit donc nul= 0"},
      {"c COURBEPOLYLINEAIRE_1_D\n decalageY_= 3. decalageX_= 1.\n Debut_des_coordonnees_des_points\n"
       " Coordonnee dim= 2 0. 0.\n Coordonnee dim= 2 1. 1.\n Fin_des_coordonnees_des_points\n",
       "on attendait la chaine: decalageX_= et on a lue decalageY_="},
      {"c COURBEPOLYLINEAIRE_1_D\n Debut_des_coordonnees_des_points\n Coordonnee dim= 2 0. 0.\n"
       " Coordonnee dim= 2 0. 1.\n Fin_des_coordonnees_des_points\n",
       "trop faible"},
      {"c COURBEPOLYNOMIALE\n debut_coef= 1. fin_coef\nc COURBE_COS\n ampli= 2.\n",
       "deux courbes ont le meme nom"},
      {"c COURBE_EXPRESSION_LITTERALE_AVEC_DERIVEE_1D\n f(x)= x\n f'(x)= 1.\n"
       " fin_parametres_courbe_expression_litterale_\n",
       "derivee seconde f\"(x) , l'expression est absente"},
      {"c COURBE_EXPRESSION_LITTERALE_1D\n a= 0. fin_parametres_courbe_expression_litterale_\n",
       "l'expression est absente"},
      {"c COURBE_EXPRESSION_LITTERALE_1D\n delta_xSur_x= 0.\n f(x)= x\n"
       " fin_parametres_courbe_expression_litterale_\n",
       "on attendait une valeur positive"},
      // the end keyword of the parameters missing: the next section's keyword is not a parameter
      {"c COURBE_EXPRESSION_LITTERALE_1D\n f(x)= x\n", "contient un mot cle global"},
      {"c COURBE_EXPRESSION_LITTERALE_AVEC_DERIVEE_1D\n f(x)= x\n f'(x)= 1.\n f\"(x)= 0.\n",
       "contient un mot cle global"},
  };
  for (const Cas& c : cas)
  {
    // A new registry for each case: many cases reuse the name c, and a name that is already taken
    // is itself a reason for refusal.
    LesCourbes1D reg;
    std::string sortie;
    EXPECT_EQ(LitSection(c.section, reg, sortie), -1) << c.section;
    EXPECT_NE(sortie.find(c.message), std::string::npos) << c.section << "\nprinted: " << sortie;
    // This general line accompanies each refusal, in addition to the message that gives the
    // precise reason.
    EXPECT_NE(sortie.find("\n ** erreur en lecture d'une courbes 1D "), std::string::npos) << c.section;
  }
}

// A point whose coordinate is no number is refused, by the point reader (error exit) or
// by the curve (reading error): never taken as 0.
TEST(CourbesErreurs, PointIllisibleRefuse)
{
  // Three ways for a point to be unreadable: a word in place of a number, a missing third
  // coordinate for the Hermite curve, which expects three, and nan.
  const std::vector<std::string> cas = {
      "c COURBEPOLYLINEAIRE_1_D\n Debut_des_coordonnees_des_points\n Coordonnee dim= 2 0. 0.\n"
      " Coordonnee dim= 2 1. abc\n Fin_des_coordonnees_des_points\n",
      "c COURBEPOLYHERMITE_1_D\n Debut_des_coordonnees_des_points\n Coordonnee dim= 3 1. 2. 0.5\n"
      " Coordonnee dim= 3 3. 5.\n Fin_des_coordonnees_des_points\n",
      "c COURBE_POLY_LAGRANGE\n Debut_des_coordonnees_des_points\n Coordonnee dim= 2 0. 1.\n"
      " Coordonnee dim= 2 1. nan\n Fin_des_coordonnees_des_points\n",
  };
  for (const std::string& section : cas)
  {
    LesCourbes1D reg;
    // If the run stops inside the lambda, the assignment to code doesn't happen and it keeps the
    // value 0. That is why the check below accepts either sign of refusal, the stop or the code
    // -1.
    int code = 0;
    const kvtest::ResultatArret r = kvtest::ExecuteJusquArret([&] {
      std::string sortie;
      code = LitSection(section, reg, sortie);
      // LitSection has captured the text for itself; printing it again makes it available in
      // r.sortie for the failure message.
      std::cout << sortie;
    });
    EXPECT_TRUE(r.arrete || code == -1) << section << "\nprinted: " << r.sortie;
    // Whichever way the point was refused, the curve must not have entered the registry.
    EXPECT_FALSE(reg.Existe("c")) << section;
  }
}

TEST(CourbesErreurs, DependanceEnBoucleRefusee)
{
  // Loops of three lengths. In the first, a needs b and b needs a. In the second, s is its own
  // member. In the third, u needs p directly and also through v, p needs w, and w needs u again;
  // the curves defined in place take no part in the loop.
  const std::vector<std::string> cas = {
      "a F1_PLUS_F2\n courbe1= b\n courbe2= p\nb F1_ROND_F2\n courbe1= p\n courbe2= a\n"
      "p COURBEPOLYNOMIALE\n debut_coef= 1. fin_coef\n",
      "s F_CYCLIQUE\n courbe1= s\n longueur_cycle_= 1.\n",
      "u F_UNION_1D\n courbe= v Xmax= 1.\n courbe= p\n fin_courbe_union\n"
      "v F1_PLUS_F2\n courbe1= p\n courbe2= COURBE_SIN\n ampli= 1.\n"
      "w F1_ROND_F2\n courbe1= u\n courbe2= COURBE_COS\n ampli= 1.\n"
      "p F_CYCLE_ADD\n courbe1= w\n longueur_cycle_= 1.\n",
  };
  for (const std::string& s : cas)
  {
    LesCourbes1D reg;
    FichierCourbes f("les_courbes_1D\n" + s + "les_fonctions_nD\n");
    // A loop shows only when all the definitions are known, so it ends in an error exit of the
    // whole reading and not in the read error code that a single faulty curve gives. LitSection is
    // not used for that reason.
    KV_EXPECT_STOP(reg.Lecture(*f.lecteur), "dependent les unes des autres en boucle");
  }
}

TEST(CourbesErreurs, MembreAbsentAuLien)
{
  LesCourbes1D reg;
  FichierCourbes f("les_courbes_1D\na F1_PLUS_F2\n courbe1= absente\n courbe2= COURBE_COS\n ampli= 1.\nles_fonctions_nD\n");
  // The definition of a is sound in itself; the absent member is noticed when the names are
  // replaced by curves, and that stops the run.
  KV_EXPECT_STOP(reg.Lecture(*f.lecteur), " \n pb la courbe1D de nom absente n'existe pas !! ");
}

TEST(CourbesErreurs, SectionVideOuAbsente)
{
  LesCourbes1D reg;
  std::string sortie;
  // A section with no curve is valid and leaves a complete registry.
  EXPECT_EQ(LitSection("", reg, sortie), 0);
  EXPECT_TRUE(reg.Complet());
  LesCourbes1D reg2;
  // Without its section the registry reads nothing and leaves the current line alone, so the
  // reader of "charges" still finds its keyword there.
  FichierCourbes f("charges\n");
  reg2.Lecture(*f.lecteur);
  EXPECT_TRUE(reg2.Complet());
  EXPECT_NE(f.lecteur->ligne_filtree.find("charges"), std::string::npos);
}

TEST(CourbesErreurs, CompositeDefiniEnPlaceParUnUtilisateur)
{
  // registry with p(x) = 1 + 2x; a user reads its own sum of p and an in-place sine
  FichierCourbes f(
      "les_courbes_1D\np COURBEPOLYNOMIALE\n debut_coef= 1. 2. fin_coef\nles_fonctions_nD\n"
      "F1_PLUS_F2\n courbe1= p  ponder_ 3.\n courbe2= COURBE_SIN\n ampli= 2.\nfin\n");
  LesCourbes1D reg;
  kvtest::CaptureCout([&] { reg.Lecture(*f.lecteur); });
  // The registry stopped on the line les_fonctions_nD. The user has to move on one line to reach
  // its own data, or it would take that keyword for the kind of its curve.
  f.lecteur->NouvelleDonnee();
  // the user reads the kind, then the curve its records
  std::string genre;
  *f.lecteur->flot_donnee >> genre;
  // The name "_" marks a curve defined in place by its user. The factory returns an object that
  // the caller owns; the registry links it below but doesn't take it over, hence the delete at the
  // end.
  Courbe1D* c = Courbe1D::New_Courbe1D("_", Id_Nom_Courbe1D(genre));
  c->LectDonnParticulieres_courbes("_", f.lecteur.get());
  // not linked yet: evaluating stops instead of reading a null member
  KV_EXPECT_STOP(c->Valeur(0.5), "n'est pas definie (courbe non liee)");
  // The link replaces the name p by the registry's curve. From here on c depends on that curve, so
  // the registry has to outlive the use of c.
  reg.Lien_courbe(c);
  // At 0.5, p gives 1 + 2 * 0.5 = 2, which its weight 3 turns into 6. The sine has no weight given
  // and counts once with its amplitude 2, for a total of about 6.959.
  EXPECT_DOUBLE_EQ(c->Valeur(0.5), 3. * 2. + 2. * std::sin(0.5));
  // restart of the user's reference: the in-place curve in full, linked again on reading
  std::ostringstream sort;
  LesCourbes1D::Ecriture_pour_base_info(sort, 1, c);
  // The extra word shows whether the restart reading takes exactly its own record: one word too
  // many or too few and the user's next data would be misread.
  sort << " suite_de_l_utilisateur";
  std::istringstream ent(sort.str());
  // No curve was held before, hence the null pointer. As the record describes a curve defined in
  // place, the reading builds a new object, which the caller must delete, separately from the one
  // that was written.
  Courbe1D* relue = reg.Lecture_pour_base_info(ent, 1, nullptr);
  std::string mot;
  ent >> mot;
  EXPECT_EQ(mot, "suite_de_l_utilisateur");
  EXPECT_EQ(relue->NomCourbe(), "_");
  // Strict equality: the restart has to give back the same value to the last bit, not merely a
  // close one.
  EXPECT_EQ(relue->Valeur(0.3), c->Valeur(0.3));
  EXPECT_NE(relue, c);
  delete relue;
  delete c;
}

TEST(CourbesErreurs, ReferenceNommeeRelueSousUnAutreNom)
{
  FichierCourbes f(
      "les_courbes_1D\np COURBEPOLYNOMIALE\n debut_coef= 1. fin_coef\n"
      "q COURBEPOLYNOMIALE\n debut_coef= 2. fin_coef\nles_fonctions_nD\n");
  LesCourbes1D reg;
  kvtest::CaptureCout([&] { reg.Lecture(*f.lecteur); });
  std::ostringstream sort;
  // A named curve is saved as a reference to the registry, so reading it back yields the
  // registry's own object. The caller must not delete that one, unlike a curve named "_".
  LesCourbes1D::Ecriture_pour_base_info(sort, 1, reg.Trouve("q"));
  std::istringstream ent(sort.str());
  // the user held p; the record names q: the user gets q
  EXPECT_EQ(reg.Lecture_pour_base_info(ent, 1, reg.Trouve("p")), reg.Trouve("q"));
  std::istringstream ent2(sort.str());
  EXPECT_EQ(reg.Lecture_pour_base_info(ent2, 1, reg.Trouve("q")), reg.Trouve("q"));
  // A name that the registry doesn't know can't be resolved, even if its kind is valid, and the
  // run stops.
  std::istringstream ent3("absente COURBEPOLYNOMIALE ");
  KV_EXPECT_STOP(reg.Lecture_pour_base_info(ent3, 1, nullptr), "\n erreur 1 en lecture de la courbe  de nom absente");
}

TEST(CourbesErreurs, ExpressionCoupeeAuMotDeFin)
{
  LesCourbes1D reg;
  std::string sortie;
  // The end keyword stands on the same line as the last expression. It has to be cut off before
  // the text goes to the parser, which would otherwise take it for part of the formula.
  ASSERT_EQ(LitSection("e COURBE_EXPRESSION_LITTERALE_1D\n a= -10.\n f(x)= 2.*x+1. fin_parametres_courbe_expression_litterale_\n"
                       "ed COURBE_EXPRESSION_LITTERALE_AVEC_DERIVEE_1D\n f(x)= x^2\n f'(x)= 2.*x\n"
                       " f\"(x)= 2. fin_parametres_courbe_expression_litterale_\n",
                       reg, sortie),
            0)
      << sortie;
  // 2 * 3 + 1 = 7, and the second derivative is the constant 2 whatever the abscissa.
  EXPECT_EQ(reg.Trouve("e")->Valeur(3.), 7.);
  EXPECT_EQ(reg.Trouve("ed")->Der_sec(3.), 2.);
}

TEST(CourbesErreurs, ErreursDuParseur)
{
  // a syntax error, an unknown variable: the reading stops there, naming the curve and the
  // expression, with the parser's diagnostic
  struct Cas
  {
    const char* section;
    const char* message;
  };
  // For the kind with derivatives, the message quotes f(x) as the curve's identification even if
  // another expression is at fault: in the third case the faulty text is the * of the second
  // derivative, yet x^2 is shown. The last case looks at the parser's own part of the output,
  // which quotes the formula it refused.
  const std::vector<Cas> cas = {
      {"e COURBE_EXPRESSION_LITTERALE_1D\n f(x)= 2.*x+\n fin_parametres_courbe_expression_litterale_\n",
       "\n ** erreur dans la definition de l'expression de la courbe e : 2.*x+\n Message:  "},
      {"e COURBE_EXPRESSION_LITTERALE_1D\n a= 0.\n f(x)= 2.*y\n fin_parametres_courbe_expression_litterale_\n",
       "\n ** erreur dans la definition de l'expression de la courbe e : 2.*y\n Message:  "},
      {"ed COURBE_EXPRESSION_LITTERALE_AVEC_DERIVEE_1D\n f(x)= x^2\n f'(x)= 2.*x\n f\"(x)= *\n"
       " fin_parametres_courbe_expression_litterale_\n",
       "\n ** erreur dans la definition des expressions de la courbe ed : x^2\n Message:  "},
      {"ed COURBE_EXPRESSION_LITTERALE_AVEC_DERIVEE_1D\n f(x)= x+\n f'(x)= 1.\n f\"(x)= 0.\n"
       " fin_parametres_courbe_expression_litterale_\n",
       "Formula:  x+"},
  };
  for (const Cas& c : cas)
  {
    SCOPED_TRACE(c.section);
    LesCourbes1D reg;
    std::string sortie;
    EXPECT_EQ(LitSection(c.section, reg, sortie), -1) << sortie;
    EXPECT_NE(sortie.find(c.message), std::string::npos) << sortie;
    // The diagnostic also names the class, with a beginning common to both kinds of literal
    // expression.
    EXPECT_NE(sortie.find("**Courbe_expression_litterale"), std::string::npos) << sortie;
  }
  // a curve never given an expression meets the parser's error at its first evaluation:
  // the diagnostic block, then the evaluation's own failure
  std::unique_ptr<Courbe1D> vide(Courbe1D::New_Courbe1D("e", COURBE_EXPRESSION_LITTERALE_1D));
  // This failure is one that the caller can recover from, not an error exit; the same holds for
  // the derivative below, whose message adds the abscissa.
  KV_EXPECT_ECHEC_COURBE(vide->Valeur(1.), "\n Message:  ");
  KV_EXPECT_ECHEC_COURBE(vide->Derivee(1.), "\n ** erreur dans l'appel de derivee de la fonction   x= 1");
  // an expression refused when it is set up (too long for the parser) stops a restart reading
  std::string longue = "x";
  // Each turn adds two characters to the initial one, so the loop ends with a formula of 30001
  // characters. It is correct as a formula; its length alone gets it refused.
  while (longue.size() < 30000)
    longue += "+x";
  std::istringstream ent(" Courbe_expression_litterale_1D   a= 0 b= 1 f(x)= " + longue + " delta_xSur_x= 0.001 ");
  Courbe1D* c = Courbe1D::New_Courbe1D("c", COURBE_EXPRESSION_LITTERALE_1D);
  // In a restart record the refusal is an error exit, whereas the same parser error in the data
  // file gives the read error code. Control comes back to the test afterwards, so c still has to
  // be deleted.
  KV_EXPECT_STOP(c->Lecture_base_info(ent, 1), "Formula:  ");
  delete c;
}

TEST(CourbesErreurs, FabriqueEtCopieDeMauvaiseSorte)
{
  // The value that stands for no curve is refused by the factory with a stop, not answered with a
  // null pointer.
  KV_EXPECT_STOP(Courbe1D::New_Courbe1D("x", AUCUNE_COURBE1D),
                 "\nErreur : valeur incorrecte du type de Courbe1D : AUCUNE_COURBE1D \n\n New_Courbe1D(EnumCourbe1D "
                 "typeCourbe) \n");
  Courbe1D* p = Courbe1D::New_Courbe1D("p", COURBEPOLYNOMIALE);
  Courbe1D* e = Courbe1D::New_Courbe1D("e", COURBE_EXPRESSION_LITTERALE_1D);
  // Both checks depend on the list of kinds: adding one changes the count, and inserting one among
  // the first changes which kind is found at index 5, the sixth place.
  EXPECT_EQ(Courbe1D::Liste_courbe_disponible().size(), 23u);
  EXPECT_EQ(*std::next(Courbe1D::Liste_courbe_disponible().begin(), 5), COURBEPOLYHERMITE_1_D);
  // An empty name is accepted, but a curve that hasn't received its data reports itself as
  // incomplete.
  std::unique_ptr<Courbe1D> sans_nom(Courbe1D::New_Courbe1D("", COURBE_COS));
  EXPECT_FALSE(sans_nom->Complet_var());
  // The copy constructor accepts any Courbe1D, so the compiler can't refuse a literal expression
  // here; the kind is checked when the copy is made.
  KV_EXPECT_STOP(CourbePolynomiale c2(*e),
                 "\n erreur dans le constructeur de copie pour une courbe COURBEPOLYNOMIALE  à partir d'une instance");
  delete p;
  delete e;
}

TEST(CourbesErreurs, EchecsDEvaluationRecuperables)
{
  // CTest runs each test in its own process: the error exit is still unspent here
  ASSERT_EQ(Nombre_appels_Sortie(), 0);
  LesCourbes1D reg;
  std::string sortie;
  // Besides the curves on points, the section holds composites built on p(x) = x, which make it
  // possible to see whether a failure in a member reaches the curve that uses it. The cycle of cyc
  // is tiny on purpose, so that an ordinary finite abscissa is enough to make it fail.
  ASSERT_EQ(LitSection("pl COURBEPOLYLINEAIRE_1_D\n Debut_des_coordonnees_des_points\n Coordonnee dim= 2 0. 0.\n"
                       " Coordonnee dim= 2 1. 2.\n Fin_des_coordonnees_des_points\n"
                       "cpl CPL1D DdlP 0. 1. 1. 1. FdlP\n"
                       "herm COURBEPOLYHERMITE_1_D\n Debut_des_coordonnees_des_points\n Coordonnee dim= 3 1. 2. 0.5\n"
                       " Coordonnee dim= 3 3. 5. -1.\n Fin_des_coordonnees_des_points\n"
                       "lag COURBE_POLY_LAGRANGE\n Debut_des_coordonnees_des_points\n Coordonnee dim= 2 0. 1.\n"
                       " Coordonnee dim= 2 1. 1.\n Fin_des_coordonnees_des_points\n"
                       "p COURBEPOLYNOMIALE\n debut_coef= 0. 1. fin_coef\n"
                       "u F_UNION_1D\n courbe= p Xmax= 1.\n courbe= p\n fin_courbe_union\n"
                       "cyc F_CYCLIQUE\n courbe1= p\n longueur_cycle_= 1e-12\n"
                       "add F_CYCLE_ADD\n courbe1= p\n longueur_cycle_= 2.\n"
                       "somme F1_PLUS_F2\n courbe1= p\n courbe2= pl\n",
                       reg, sortie),
            0)
      << sortie;
  // an expression is parsed when it is read: only a curve that was never given one (made
  // by the factory alone) still meets the parser's error at an evaluation
  std::unique_ptr<Courbe1D> e(Courbe1D::New_Courbe1D("e", COURBE_EXPRESSION_LITTERALE_1D));
  std::unique_ptr<Courbe1D> ed(Courbe1D::New_Courbe1D("ed", COURBE_EXPRESSION_LITTERALE_AVEC_DERIVEE_1D));
  // The pointers returned are borrowed: the registry owns its curves, and e and ed belong to the
  // two unique_ptr above.
  auto trouve = [&](const std::string& nom) {
    return nom == "e" ? e.get() : (nom == "ed" ? ed.get() : reg.Trouve(nom));
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Cas
  {
    const char* nom;
    double x;
    const char* message;
    bool der12;  // the value with both derivatives is defined for the kind
  };
  // A nan compares false with every number, so no interval of points or bounds can contain it. For
  // cyc the abscissa is finite, but 1e10 divided by 1e-12 makes 1e22 cycles, more than a 64-bit
  // integer can count. somme fails through its member pl, and the message it gives is the one of
  // pl.
  const std::vector<Cas> cas = {
      {"pl", nan, "on ne trouve pas la valeur demandee a l'aide de la courbe polylineaire ", true},
      {"cpl", nan, "on ne trouve pas la valeur demandee a l'aide de la courbe polylineaire ", true},
      {"herm", nan, "on ne trouve pas la valeur demandee a l'aide de la courbe CourbePolyHermite1D ", true},
      {"lag", nan, "on ne trouve pas la valeur demandee a l'aide de la courbe COURBE_POLY_LAGRANGE ", false},
      {"u", nan, "on ne trouve pas la valeur demandee a l'aide de la courbe F_union_1D ", true},
      {"cyc", 1e10, "n'est pas calculable pour x= 1e+10", true},
      {"add", nan, "n'est pas calculable pour x= nan", true},
      {"somme", nan, "a l'aide de la courbe polylineaire ", true},
      {"e", 1., "\n Message:  ", true},
      {"ed", 1., "\n Message:  ", true},
  };
  // The second pass repeats the same calls on the same objects: a failure must leave nothing in a
  // curve that would make the next call answer differently or stop the run.
  for (int passe = 0; passe < 2; ++passe)
    for (const Cas& c : cas)
    {
      SCOPED_TRACE(c.nom);
      Courbe1D* k = trouve(c.nom);
      KV_EXPECT_ECHEC_COURBE(k->Valeur(c.x), c.message);
      KV_EXPECT_ECHEC_COURBE(k->Valeur_Et_derivee(c.x), c.message);
      KV_EXPECT_ECHEC_COURBE(k->Derivee(c.x), c.message);
      KV_EXPECT_ECHEC_COURBE(k->Valeur_stricte(c.x), c.message);
      KV_EXPECT_ECHEC_COURBE(k->Valeur_Et_derivee_stricte(c.x), c.message);
      // The Lagrange curve is left out of this call, as its row says.
      if (c.der12)
        KV_EXPECT_ECHEC_COURBE(k->Valeur_Et_der12(c.x), c.message);
    }
  // the curves still answer where they are defined
  EXPECT_DOUBLE_EQ(reg.Trouve("pl")->Valeur(0.5), 1.);
  EXPECT_DOUBLE_EQ(reg.Trouve("u")->Valeur(3.), 3.);
  EXPECT_DOUBLE_EQ(reg.Trouve("add")->Valeur(3.), 4.);
  // and the next real error is still the run's first
  const kvtest::ResultatArret r = kvtest::ExecuteJusquArret([] { Sortie(1); });
  EXPECT_TRUE(r.arrete);
  EXPECT_FALSE(r.finale);
}

// The curves on a table of points share their reader, restart record and interval search:
// each kind's texts still name its own class, tag and operation.
TEST(CourbesErreurs, TextesDesCourbesAPoints)
{
  // Beginning of the text that an evaluation prints about the abscissa it was asked for, shared by
  // the expected messages below.
  const std::string nan_texte = "\n x demandee: nan";
  struct Cas
  {
    const char* nom;
    const char* section;       // a sound definition
    const char* sans_debut;    // the same without the opening keyword
    const char* sans_debut_message;
    const char* espacement;    // two points at the same abscissa
    const char* espacement_message;
    const char* balise;        // restart: the tag and the class named on a wrong tag
    const char* classe_bi;
    const char* classe_eval;   // class named by a failed interval search (empty: checked elsewhere)
  };
  // cpl is written on one line without the point keywords, so the two faulty forms don't exist for
  // it and stay null; it shares the tag and class of the polylinear curve. For a missing opening
  // keyword, pl and lag print the same sentence, and the class name checked next to it is what
  // tells them apart.
  const Cas cas[] = {
      {"pl", "pl COURBEPOLYLINEAIRE_1_D\n Debut_des_coordonnees_des_points\n Coordonnee dim= 2 0. 0.\n"
             " Coordonnee dim= 2 1. 2.\n Fin_des_coordonnees_des_points\n",
       "pl COURBEPOLYLINEAIRE_1_D\n Coordonnee dim= 2 0. 0.\n",
       "\n erreur en lecture des points pour une courbe poly lineaire  la chaine : Debut_des_coordonnees_des_points"
       " n'est pas presente ",
       "pl COURBEPOLYLINEAIRE_1_D\n Debut_des_coordonnees_des_points\n Coordonnee dim= 2 0. 0.\n"
       " Coordonnee dim= 2 0. 2.\n Fin_des_coordonnees_des_points\n",
       "\n erreur en definition des points pour une courbe poly lineaire  la distance entre les abscisses",
       "COURBEPOLYLINEAIRE_1_D", "CourbePolyLineaire1D", "CourbePolyLineaire1D"},
      {"cpl", "cpl CPL1D DdlP 0. 1. 1. 1. FdlP\n", nullptr, nullptr, nullptr, nullptr, "COURBEPOLYLINEAIRE_1_D",
       "CourbePolyLineaire1D", "CourbePolyLineaire1D"},
      {"lag", "lag COURBE_POLY_LAGRANGE\n Debut_des_coordonnees_des_points\n Coordonnee dim= 2 0. 1.\n"
              " Coordonnee dim= 2 1. 1.\n Fin_des_coordonnees_des_points\n",
       "lag COURBE_POLY_LAGRANGE\n decalageX_= 1.\n Coordonnee dim= 2 0. 0.\n",
       "\n erreur en lecture des points pour une courbe poly lineaire  la chaine : Debut_des_coordonnees_des_points"
       " n'est pas presente ",
       "lag COURBE_POLY_LAGRANGE\n Debut_des_coordonnees_des_points\n Coordonnee dim= 2 0. 1.\n"
       " Coordonnee dim= 2 0. 1.\n Fin_des_coordonnees_des_points\n",
       "\n erreur en definition des points pour une courbe COURBE_POLY_LAGRANGE  la distance entre les abscisses",
       "COURBE_POLY_LAGRANGE", "Poly_Lagrange", "Poly_Lagrange"},
      {"herm", "herm COURBEPOLYHERMITE_1_D\n Debut_des_coordonnees_des_points\n Coordonnee dim= 3 1. 2. 0.5\n"
               " Coordonnee dim= 3 3. 5. -1.\n Fin_des_coordonnees_des_points\n",
       "herm COURBEPOLYHERMITE_1_D\n Coordonnee dim= 3 0. 0. 0.\n",
       " la chaine : Debut_des_coordonnees_des_points n'est pas presente ",
       "herm COURBEPOLYHERMITE_1_D\n Debut_des_coordonnees_des_points\n Coordonnee dim= 3 1. 2. 0.5\n"
       " Coordonnee dim= 3 1. 5. -1.\n Fin_des_coordonnees_des_points\n",
       "\n erreur en definition des points pour une courbe PolyHermite1D  la distance entre les abscisses",
       "COURBEPOLYHERMITE_1_D", "CourbePolyHermite1D", ""},
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  for (const Cas& c : cas)
  {
    SCOPED_TRACE(c.nom);
    std::string sortie;
    if (c.sans_debut != nullptr)
    {
      // Place named after the message: the class that was reading, followed by the operation. It
      // is the same for both faulty forms.
      const std::string lieu = std::string("\n ") + c.classe_bi + "::LectureDonneesParticulieres (UtilLecture * entreePrinc) ";
      LesCourbes1D r1;
      EXPECT_EQ(LitSection(c.sans_debut, r1, sortie), -1);
      EXPECT_NE(sortie.find(c.sans_debut_message), std::string::npos) << sortie;
      EXPECT_NE(sortie.find(lieu), std::string::npos) << sortie;
      // The second faulty form defines the same name again, so it gets a registry of its own; a
      // refusal must come from the two equal abscissas and from nothing else.
      LesCourbes1D r2;
      EXPECT_EQ(LitSection(c.espacement, r2, sortie), -1);
      EXPECT_NE(sortie.find(c.espacement_message), std::string::npos) << sortie;
      EXPECT_NE(sortie.find(lieu), std::string::npos) << sortie;
    }
    LesCourbes1D reg;
    ASSERT_EQ(LitSection(c.section, reg, sortie), 0) << sortie;
    Courbe1D* k = reg.Trouve(c.nom);
    // the restart record names the kind's tag, and a wrong tag the class that reads it
    std::ostringstream bi;
    k->Ecriture_base_info(bi, 1);
    // Position 0 means that the record begins with the tag. The reader relies on this, as it
    // checks the tag before it takes any value.
    EXPECT_EQ(bi.str().find(std::string("\n <") + c.balise + ">  "), 0u) << bi.str();
    std::istringstream faux(" <AUTRE> 1 2");
    // The tag is compared before the numbers are used, and the message gives the tag that this
    // curve expected, not the one that was found.
    KV_EXPECT_STOP(k->Lecture_base_info(faux, 1),
                   std::string("\n erreur dans la verification du type de courbe lue \n courbe en lecture: <") +
                       c.balise + ">\n " + c.classe_bi + "::Lecture_base_info(... ");
    // An empty class name means that this kind's evaluation messages aren't checked here, which is
    // the case for the Hermite curve.
    if (*c.classe_eval == '\0')
      continue;
    const std::string d = nan_texte + "\n  double " + c.classe_eval + "::";
    // The five endings differ in their blanks and in the way the arguments are shown, so each is
    // spelled out. A change in the printed text of one operation has to be made here character for
    // character.
    KV_EXPECT_ECHEC_COURBE(k->Valeur(nan), d + "Valeur(double x) \n");
    KV_EXPECT_ECHEC_COURBE(k->Valeur_Et_derivee(nan), d + "Valeur_Et_derivee(... \n");
    KV_EXPECT_ECHEC_COURBE(k->Derivee(nan), d + "Derivee(double x)  \n");
    KV_EXPECT_ECHEC_COURBE(k->Valeur_stricte(nan), d + "Valeur_stricte(double x)  \n");
    KV_EXPECT_ECHEC_COURBE(k->Valeur_Et_derivee_stricte(nan), d + "Valeur_Et_derivee_stricte(double x)  \n");
  }
}
