// The registry: the les_fonctions_nD section with every kind evaluated against closed
// forms, linking (order, cycles, later passes), completeness, restart records of the
// set and of users' references, command template.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "FichierCourbes.h"
#include "KvTestSupport.h"
#include "OutilsFonctions.h"
#include "SectionFonctions.h"
#include "functions/fonctions_nD/ErrCalculFct_nD.h"
#include "frame/ParaGlob.h"
#include "functions/courbes/LesCourbes1D.h"
#include "functions/fonctions_nD/Fonc_scal_combinees_nD.h"
#include "functions/fonctions_nD/Fonction_nD.h"
#include "functions/fonctions_nD/LesFonctions_nD.h"
#include "quantities/Grandeur_geometrie.h"
#include "quantities/Grandeur_scalaire.h"

namespace {

// A straight line from (0, 0) to (10, 5), so its slope is 0.5 and courbe_x is worth 0.5*z. The
// values of z used by the tests lie between the two points.
const char* const COURBES_RAMPE = R"(rampe COURBEPOLYLINEAIRE_1_D
  Debut_des_coordonnees_des_points
    Coordonnee dim= 2 0. 0.
    Coordonnee dim= 2 10. 5.
  Fin_des_coordonnees_des_points
)";

// One function of each kind, a combination of all, a nested combination with an own
// global variable.
const char* const FONCTIONS = R"(poly FONCTION_EXPRESSION_LITTERALE_nD
  deb_list_var_ x y fin_list_var_
  fct= x^2 + 3*x*y - y
fin_parametres_fonction_expression_litterale_
temps FONCTION_EXPRESSION_LITTERALE_nD
  un_argument= temps_courant un_argument= C_cst
  fct= C_cst*exp(-temps_courant)
fin_parametres_fonction_expression_litterale_
courbe_x FONCTION_COURBE1D
  courbe= rampe
  un_argument= z
fin_fonction_courbe1D_
courbe_t FONCTION_COURBE1D
  un_argument= temps_courant
  courbe= COURBE_EXPRESSION_LITTERALE_1D
     f(x)= 1+x
  fin_parametres_courbe_expression_litterale_
fin_fonction_courbe1D_
total FONC_SCAL_COMBINEES_ND
  fct_base= poly
  fct_base= courbe_x
  fct_base= temps
  fct_base= FONC_SCAL_COMBINEES_ND ident_interne_ interne
    fct_base= courbe_t
    fct_base= FONCTION_EXPRESSION_LITTERALE_nD ident_interne_ carre
       un_argument= w
       fct= w*w
    fin_parametres_fonction_expression_litterale_
    fin_fcts_interne_fonction_combinee_
    un_argument= energie_cinetique
    fct= courbe_t + carre*energie_cinetique
    fin_parametres_fonction_combinee_
  fin_fcts_interne_fonction_combinee_
  un_argument= k
  fct= k*poly + courbe_x + temps + interne
fin_parametres_fonction_combinee_
)";

// total(x, y, z, w, k) with the globals t, C and ec.
double Total(double x, double y, double z, double w, double k, double t, double C, double ec)
{
  // This mirrors the fct= records of FONCTIONS and must change along with them. For x=1, y=2 it
  // gives 1 + 6 - 2 = 5.
  const double poly = x * x + 3 * x * y - y;
  const double courbe_x = 0.5 * z;
  const double temps = C * std::exp(-t);
  // The nested function written out: courbe_t is 1+t and carre is w*w. With t=0.5, w=3 and ec=4 it
  // is worth 1.5 + 36 = 37.5.
  const double interne = (1 + t) + w * w * ec;
  return k * poly + courbe_x + temps + interne;
}

struct GlobalesCollection
{
  // Supplies the three globals that FONCTIONS relies on: one registered by name, one by its
  // enumeration value, and the time, which ParaGlob already offers and which is merely updated.
  GlobalesCollection() : para(3)
  {
    TypeQuelconque c(GENERIQUE_UNE_GRANDEUR_GLOBALE, NU_DDL, Grandeur_scalaire_double(2.));
    para.Ajout_grandeur_consultable(&c, "C_cst");
    TypeQuelconque e(GENERIQUE_UNE_GRANDEUR_GLOBALE, NU_DDL, Grandeur_scalaire_double(4.));
    para.Ajout_grandeur_consultable(&e, energie_cinetique);
    para.Mise_a_jour_grandeur_consultable_Scalaire_double(temps_courant, 0.5);
  }
  // Holds the globals for as long as the fixture lives. Tests declare the fixture first, so it is
  // in place when a section is read and is destroyed after the functions.
  ParaGlob para;
};

// The table is taken by value because the entry wants a non-const pointer, which a temporary made
// by Liste could not give directly. Only the first component of the result is returned.
double Val(Fonction_nD& f, Tableau<double> t) { return (*f.Valeur_FnD_tab_scalaire(&t))(1); }

TEST(LesFonctions_nD, EveryKindFromOneSectionAgainstClosedForms)
{
  // The globals must exist before the section is read: otherwise C_cst would be taken for a local
  // argument and temps could not be evaluated from globals alone.
  GlobalesCollection g;
  SectionFonctions s(COURBES_RAMPE, FONCTIONS);
  EXPECT_TRUE(s.fonctions_nD.Complet());
  Fonction_nD& poly = *s.fonctions_nD.Trouve("poly");
  // By hand: 2*2 + 3*2*3 - 3 = 4 + 18 - 3 = 19.
  EXPECT_DOUBLE_EQ(Val(poly, Liste({2., 3.})), 19.);
  Fonction_nD& temps = *s.fonctions_nD.Trouve("temps");
  EXPECT_DOUBLE_EQ((*temps.Valeur_pour_variables_globales())(1), 2. * std::exp(-0.5));
  EXPECT_DOUBLE_EQ(Val(*s.fonctions_nD.Trouve("courbe_x"), Liste({4.})), 2.);
  Fonction_nD& total = *s.fonctions_nD.Trouve("total");
  // The arguments of the members come first, in the order of the members: x and y from poly, z
  // from courbe_x, none from temps, w from the nested function. The function's own k comes last.
  EXPECT_EQ(VecteurChaines(total.Nom_variables()), (std::vector<std::string>{"x", "y", "z", "w", "k"}));
  // temps_courant reaches total through both temps and the nested courbe_t but counts once, beside
  // C_cst and energie_cinetique.
  EXPECT_EQ(total.NbVariable_globale(), 3);
  EXPECT_TRUE(total.Depend_temps());
  // Term by term: 0.5*5 + 0.5*6 + 2*exp(-0.5) + 37.5, about 44.21. Time and C_cst are not passed,
  // they come from the globals.
  EXPECT_DOUBLE_EQ(Val(total, Liste({1., 2., 6., 3., 0.5})), Total(1., 2., 6., 3., 0.5, 0.5, 2., 4.));
  // The globals change with no new reading or linking. The next evaluation must pick up the new
  // values, also in the members and in the nested function.
  g.para.Mise_a_jour_grandeur_consultable_Scalaire_double(temps_courant, 1.5);
  g.para.Mise_a_jour_grandeur_consultable_Scalaire_double("C_cst", -1.);
  EXPECT_DOUBLE_EQ(Val(total, Liste({-1., 0.5, 2., 1., 3.})), Total(-1., 0.5, 2., 1., 3., 1.5, -1., 4.));
}

// The typed entries on functions read from a section: a position function and a combined
// function of it and of a temperature, given a coordinate and a scalar; the combined function
// keeps working after a restart.
TEST(LesFonctions_nD, TypedEntriesOnFunctionsOfTheSection)
{
  GlobalesCollection g;
  SectionFonctions s("", R"(pos FONCTION_EXPRESSION_LITTERALE_nD
  deb_list_var_ X2 X1 fin_list_var_
  fct= X1 - 10*X2
fin_parametres_fonction_expression_litterale_
mixte FONC_SCAL_COMBINEES_ND
  fct_base= pos
  fin_fcts_interne_fonction_combinee_
  un_argument= TEMP
  fct= pos*TEMP
fin_parametres_fonction_combinee_
)");
  ASSERT_TRUE(s.fonctions_nD.Complet()) << s.sortie;
  Coordonnee M(3);
  M(1) = 2.;
  M(2) = 0.5;
  // Neither function uses the third component. The value 9 is there to upset the result if a wrong
  // component were picked.
  M(3) = 9.;
  Tableau<Coordonnee> coor(1, M);
  Fonction_nD& pos = *s.fonctions_nD.Trouve("pos");
  // X2 and X1 are the only arguments, and both are components of the current position, hence -1.
  EXPECT_EQ(pos.Depend_M(), -1);
  EXPECT_DOUBLE_EQ((*pos.Val_FnD_Evoluee(nullptr, &coor, nullptr))(1), 2. - 5.);

  // No curve registry is given, since no function of this section refers to a curve.
  LesFonctions_nD relu;
  std::ostringstream os;
  s.fonctions_nD.Ecriture_base_info(os, 1);
  std::istringstream is(os.str());
  kvtest::CaptureCout([&] { relu.Lecture_base_info(is, 1); });
  // The original and the restored registry go through the same expectations, so the typed entries
  // must work equally well on arguments rebuilt from the record.
  for (LesFonctions_nD* lf : {&s.fonctions_nD, &relu})
  {
    Fonction_nD& mixte = *lf->Trouve("mixte");
    EXPECT_EQ(VecteurChaines(mixte.Nom_variables()), (std::vector<std::string>{"X2", "X1", "TEMP"}));
    // TEMP joins the two position components, so the flag changes from the -1 of pos to a positive
    // count.
    EXPECT_GT(mixte.Depend_M(), 0);
    Tableau<double> temp(1, 20.);
    EXPECT_DOUBLE_EQ((*mixte.Val_FnD_Evoluee(&temp, &coor, nullptr))(1), (2. - 5.) * 20.);
    // The list form reads the quantities held by the function, so they are filled in place first.
    // The static_cast holds because the family here is the position and no tensor or other
    // quantity is among the arguments.
    for (TypeQuelconque& q : mixte.Li_equi_Quel_evolue())
      static_cast<Grandeur_coordonnee*>(q.Grandeur_pointee())->ConteneurCoordonnee() = M;
    EXPECT_DOUBLE_EQ(
        (*mixte.Valeur_FnD_Evoluee(&temp, &mixte.Li_enu_etendu_scalaire(), &mixte.Li_equi_Quel_evolue()))(1),
        (2. - 5.) * 20.);
  }
}

TEST(LesFonctions_nD, RestartGivesTheSameValuesToTheLastDigit)
{
  GlobalesCollection g;
  SectionFonctions s(COURBES_RAMPE, FONCTIONS);
  std::ostringstream os;
  os.precision(3);  // the writer sets the precision it needs itself
  s.fonctions_nD.Ecriture_base_info(os, 1);
  // The restored registry is given the curves of the section because courbe_x refers to rampe,
  // which is defined outside the functions.
  LesFonctions_nD relu(&s.courbes1D);
  std::istringstream is(os.str());
  kvtest::CaptureCout([&] { relu.Lecture_base_info(is, 1); });
  EXPECT_TRUE(relu.Complet());
  // temps is left out because it has no local argument; it is compared after the loop through the
  // entry for globals.
  for (const char* nom : {"poly", "courbe_x", "total"})
  {
    Fonction_nD& a = *s.fonctions_nD.Trouve(nom);
    Fonction_nD& b = *relu.Trouve(nom);
    ASSERT_EQ(a.NbVariable_locale(), b.NbVariable_locale()) << nom;
    // The loop below fills it with values such as 0.47 and 0.57, which have no exact binary form.
    // Together with EXPECT_EQ instead of a tolerance, this lets a digit lost in the record show
    // up.
    Tableau<double> t(a.NbVariable_locale());
    for (int i = 1; i <= t.Taille(); ++i)
      t(i) = 0.1 * i + 0.37;
    EXPECT_EQ(Val(a, t), Val(b, t)) << nom;
  }
  EXPECT_EQ((*relu.Trouve("temps")->Valeur_pour_variables_globales())(1),
            (*s.fonctions_nD.Trouve("temps")->Valeur_pour_variables_globales())(1));
  // the nested record stands between the outer member line and the next member line
  const std::string rec = os.str();
  const std::size_t interne = rec.find("\n fonction= FONCTION_INTERNE FONC_SCAL_COMBINEES_ND ");
  const std::size_t suivant = rec.find("\n fonction_de_base: 5 ");
  ASSERT_NE(interne, std::string::npos);
  const std::size_t carre = rec.find("\n fonction= FONCTION_INTERNE FONCTION_EXPRESSION_LITTERALE_nD ", interne);
  // The search for carre starts at the nested function, so finding it before the closing mark
  // proves that it lies inside that record. If it were not found, npos, the largest value, would
  // make the comparison fail.
  EXPECT_LT(carre, rec.find("</FONC_SCAL_COMBINEES_ND>", interne));
  // total has four members, so no fifth member line may appear: the members of the nested function
  // are not counted with those of total.
  EXPECT_EQ(suivant, std::string::npos);
  // a restored registry writes a record that reads back to itself
  std::ostringstream os2, os3;
  // The comparison is between two records written by restored registries, not with the first
  // record, which came from the section as read.
  relu.Ecriture_base_info(os2, 1);
  LesFonctions_nD relu2(&s.courbes1D);
  std::istringstream is2(os2.str());
  kvtest::CaptureCout([&] { relu2.Lecture_base_info(is2, 1); });
  relu2.Ecriture_base_info(os3, 1);
  EXPECT_EQ(os3.str(), os2.str());
}

TEST(LesFonctions_nD, RestartOfACombinedFunctionWithItsOwnGlobal)
{
  GlobalesCollection g;
  SectionFonctions s("", "m FONCTION_EXPRESSION_LITTERALE_nD\n  un_argument= x\n  fct= x+1\n"
                         "fin_parametres_fonction_expression_litterale_\n"
                         "c FONC_SCAL_COMBINEES_ND\n  fct_base= m\n  fin_fcts_interne_fonction_combinee_\n"
                         "  un_argument= energie_cinetique\n  fct= m*energie_cinetique\n"
                         "  fin_parametres_fonction_combinee_\n");
  std::ostringstream os;
  s.fonctions_nD.Ecriture_base_info(os, 1);
  // The registry has no curves, and the ParaGlob of g still holds energie_cinetique, which c needs
  // when it is evaluated after the restart.
  LesFonctions_nD relu;
  std::istringstream is(os.str());
  kvtest::CaptureCout([&] { relu.Lecture_base_info(is, 1); });
  // The member gives 2+1 = 3 and the energy is 4, so the product is 12. The global belongs to c
  // itself, not to its member, and must be restored with it.
  EXPECT_DOUBLE_EQ(Val(*relu.Trouve("c"), Liste({2.})), 12.);
}

TEST(LesFonctions_nD, SectionBoundaries)
{
  {
    // The file stands on another section. The reading then takes nothing and does not complain,
    // and a registry without functions counts as complete.
    FichierCourbes f("noeuds\n");
    LesFonctions_nD reg;
    reg.Lecture(*f.lecteur);
    EXPECT_FALSE(reg.Existe("f"));
    EXPECT_TRUE(reg.Complet());
  }
  {
    SectionFonctions s("", "");
    EXPECT_TRUE(s.fonctions_nD.Complet());
    // The reading stops on the record that follows the section and leaves it current, so that the
    // reader of the next section finds its keyword.
    EXPECT_EQ(s.fichier.lecteur->ligne_filtree, "resultats");
  }
  {
    // a header holding a section keyword ends the section there
    SectionFonctions s("", "a FONCTION_EXPRESSION_LITTERALE_nD\n  fct= 1\nfin_parametres_fonction_expression_litterale_\n",
                       "f_elements FONCTION_EXPRESSION_LITTERALE_nD\n");
    EXPECT_TRUE(s.fonctions_nD.Existe("a"));
    EXPECT_FALSE(s.fonctions_nD.Existe("f_elements"));
    // The record that ended the section is left unread for whoever comes next, with its text
    // intact.
    EXPECT_EQ(s.fichier.lecteur->ligne_filtree, "f_elements FONCTION_EXPRESSION_LITTERALE_nD");
  }
}

// Reading of a section that must fail: the code and what was printed.
std::string ErreurSection(const std::string& contenu)
{
  FichierCourbes f(contenu);
  LesFonctions_nD reg;
  // Stays 0 when nothing is thrown, so a section accepted by mistake fails the comparison with -1
  // below.
  int code = 0;
  const std::string s = kvtest::CaptureCout([&] {
    try
    {
      reg.Lecture(*f.lecteur);
    }
    catch (UtilLecture::ErrNouvelleDonnee& e)
    {
      code = e.code;
    }
  });
  EXPECT_EQ(code, -1) << s;
  // The registry adds this line whatever the cause, so it is expected here for each case, and
  // callers look for the specific message in the text returned.
  EXPECT_NE(s.find("\n ** erreur en lecture d'une fonction nD "), std::string::npos) << s;
  return s;
}

TEST(LesFonctions_nD, ReadingErrors)
{
  // the section last in the file
  ErreurSection("les_fonctions_nD\na FONCTION_EXPRESSION_LITTERALE_nD\n  fct= 1\n"
                "fin_parametres_fonction_expression_litterale_\n");
  // two functions of the same name: the second definition is read first
  const std::string s = ErreurSection(
      "les_fonctions_nD\na FONCTION_EXPRESSION_LITTERALE_nD\n  fct= 1\nfin_parametres_fonction_expression_litterale_\n"
      "a FONCTION_EXPRESSION_LITTERALE_nD\n  fct= 2\nfin_parametres_fonction_expression_litterale_\nresultats\n");
  // The common message does not tell the causes apart; this one proves that the refusal is due to
  // the duplicate and that it names the function.
  EXPECT_NE(s.find(" \n Erreur de lecture de fonctions  nD, deux fonctions ont le meme nom \n nom = a"), std::string::npos);
  // an unknown kind, an error of a kind's reader
  ErreurSection("les_fonctions_nD\na FONCTION_INCONNUE\nresultats\n");
  // The kind is right but fctt= is no keyword of it: the error raised by the kind's reader must
  // come out of the registry in the same form as its own errors.
  ErreurSection("les_fonctions_nD\na FONCTION_EXPRESSION_LITTERALE_nD\n  fctt= 1\n"
                "fin_parametres_fonction_expression_litterale_\nresultats\n");
}

// A declaration record ending with a misspelt end keyword: the reading of the arguments
// looped for ever on it. It now ends with the kind's message for an unknown keyword.
TEST(LesFonctions_nD, MisspeltEndKeywordOnADeclarationRecordIsAReadingError)
{
  std::ifstream fixture(KV_TEST_DATA_DIR "/fonctions_boucle_lecture_variables");
  // Without the fixture the content would be empty and the test would fail for a misleading
  // reason, hence ASSERT before it is read.
  ASSERT_TRUE(fixture.good());
  std::stringstream contenu;
  contenu << fixture.rdbuf();
  const std::string s = ErreurSection(contenu.str());
  // The message has to quote the misspelt word, which tells the user which record to correct.
  EXPECT_NE(s.find("\n erreur en lecture d'un parametre, le mot cle est inconnu  on a lu : "
                   "fin_parametres_fonction_expression_literale_"),
            std::string::npos)
      << s;
}

TEST(LesFonctions_nD, UnknownMemberStopsWithTheLookUpMessage)
{
  // The section is well formed; what is missing is the function that it refers to. The error comes
  // from the search for the member, so the program stops instead of throwing the reading error.
  FichierCourbes f("les_fonctions_nD\nc FONC_SCAL_COMBINEES_ND\n  fct_base= absente\n"
                   "  fin_fcts_interne_fonction_combinee_\n  fct= absente\n  fin_parametres_fonction_combinee_\nresultats\n");
  LesFonctions_nD reg;
  KV_EXPECT_STOP(reg.Lecture(*f.lecteur), " \n pb la fonction nD de nom absente n'existe pas !! ");
}

TEST(LesFonctions_nD, CyclesAreRefusedAndNamed)
{
  // A section given without its opening keyword, and the chain of names that the message must
  // show, starting and ending with the same function.
  struct Cas
  {
    const char* section;
    const char* cycle;
  };
  // The shortest cycle between two functions, and a function that is its own member, which must be
  // caught as well.
  const Cas cas[] = {
      {"a FONC_SCAL_COMBINEES_ND\n  fct_base= b\n  fin_fcts_interne_fonction_combinee_\n  fct= b\n"
       "  fin_parametres_fonction_combinee_\n"
       "b FONC_SCAL_COMBINEES_ND\n  fct_base= a\n  fin_fcts_interne_fonction_combinee_\n  fct= a\n"
       "  fin_parametres_fonction_combinee_\n",
       "a -> b -> a"},
      {"a FONC_SCAL_COMBINEES_ND\n  fct_base= a\n  fin_fcts_interne_fonction_combinee_\n  fct= a\n"
       "  fin_parametres_fonction_combinee_\n",
       "a -> a"},
  };
  for (const Cas& c : cas)
  {
    FichierCourbes f(std::string("les_fonctions_nD\n") + c.section + "resultats\n");
    LesFonctions_nD reg;
    // The cycle is refused during Lecture. Were it let through, an evaluation of a would call b,
    // which would call a again, without end.
    KV_EXPECT_STOP(reg.Lecture(*f.lecteur), std::string("dependent les unes des autres en boucle : ") + c.cycle);
  }
}

TEST(LesFonctions_nD, FunctionLinkedLaterInThePassGetsItsFinalArguments)
{
  // a uses b, b uses c: b's members are linked after a took b
  SectionFonctions s("", "a FONC_SCAL_COMBINEES_ND\n  fct_base= b\n  fin_fcts_interne_fonction_combinee_\n  fct= 2*b\n"
                         "  fin_parametres_fonction_combinee_\n"
                         "b FONC_SCAL_COMBINEES_ND\n  fct_base= c\n  fin_fcts_interne_fonction_combinee_\n  fct= c+1\n"
                         "  fin_parametres_fonction_combinee_\n"
                         "c FONCTION_EXPRESSION_LITTERALE_nD\n  un_argument= x\n  fct= 10*x\n"
                         "fin_parametres_fonction_expression_litterale_\n");
  Fonction_nD& a = *s.fonctions_nD.Trouve("a");
  // x belongs to c and has to climb through b to a. Had a kept the arguments b had before its own
  // linking, x would be missing here.
  EXPECT_EQ(VecteurChaines(a.Nom_variables()), std::vector<std::string>{"x"});
  // From the inside out: c gives 30, b gives 31, a gives 62.
  EXPECT_DOUBLE_EQ(Val(a, Liste({3.})), 62.);
  // more linking passes look up nothing already linked
  for (int k = 0; k < 2; ++k)
    s.fonctions_nD.Lien_fonction(&a);
  // Two further passes must neither add arguments nor change the result: 2*(10*1 + 1) = 22.
  EXPECT_DOUBLE_EQ(Val(a, Liste({1.})), 22.);
}

TEST(LesFonctions_nD, RestartOrderCountAndMarker)
{
  // Defined in an order that differs from the sorted one, and with three different constants, so
  // that a mix-up of names and contents would show.
  SectionFonctions s("", "b FONCTION_EXPRESSION_LITTERALE_nD\n  fct= 1\nfin_parametres_fonction_expression_litterale_\n"
                         "F2 FONCTION_EXPRESSION_LITTERALE_nD\n  fct= 2\nfin_parametres_fonction_expression_litterale_\n"
                         "F10 FONCTION_EXPRESSION_LITTERALE_nD\n  fct= 3\nfin_parametres_fonction_expression_litterale_\n");
  std::ostringstream os;
  s.fonctions_nD.Ecriture_base_info(os, 1);
  const std::string r = os.str();
  // The records follow the character order of the names, not that of the definitions: capitals
  // come before small letters, and F10 before F2 because 1 comes before 2.
  EXPECT_LT(r.find("\nF10 FONCTION_EXPRESSION_LITTERALE_nD "), r.find("\nF2 FONCTION_EXPRESSION_LITTERALE_nD "));
  EXPECT_LT(r.find("\nF2 FONCTION_EXPRESSION_LITTERALE_nD "), r.find("\nb FONCTION_EXPRESSION_LITTERALE_nD "));
  std::ostringstream court;
  s.fonctions_nD.Ecriture_base_info(court, 2);
  // In case 2 only the heading and the count are written, since the definitions belong to case 1.
  EXPECT_EQ(court.str(), "\n \n****les_fonctions_nD_:_nombre= 3\n");
  {
    LesFonctions_nD relu;
    std::istringstream is(court.str() + "suite");
    // The reading in case 2 must take the heading and no more: suite is still there to be
    // extracted, and no function is created from the count.
    relu.Lecture_base_info(is, 2);
    std::string reste;
    is >> reste;
    EXPECT_EQ(reste, "suite");
    EXPECT_FALSE(relu.Existe("b"));
  }
  LesFonctions_nD relu;
  // The record may be preceded by a marker line and two more lines. The reading has to pass over
  // all three before it comes to the heading.
  std::istringstream is("buf0_LesFonctions_nD reste de la ligne\nligne 2\nligne 3\n" + r);
  kvtest::CaptureCout([&] { relu.Lecture_base_info(is, 1); });
  EXPECT_DOUBLE_EQ((*relu.Trouve("F10")->Valeur_pour_variables_globales())(1), 3.);
}

TEST(LesFonctions_nD, ReferencesInsideOtherRecords)
{
  SectionFonctions s("", "a FONCTION_EXPRESSION_LITTERALE_nD\n  un_argument= x\n  fct= x+1\n"
                         "fin_parametres_fonction_expression_litterale_\n"
                         "b FONCTION_EXPRESSION_LITTERALE_nD\n  un_argument= x\n  fct= x+2\n"
                         "fin_parametres_fonction_expression_litterale_\n");
  LesFonctions_nD& reg = s.fonctions_nD;
  // an in-place function built on a registered one
  FichierCourbes fc("_ FONC_SCAL_COMBINEES_ND\n  fct_base= a\n  fin_fcts_interne_fonction_combinee_\n  fct= 3*a\n"
                    "  fin_parametres_fonction_combinee_\n");
  // An in-place function is made by the factory and belongs to its user, not to the registry. It
  // has to be read and then linked before it can be evaluated.
  std::unique_ptr<Fonction_nD> locale(Fonction_nD::New_Fonction_nD("_", FONC_SCAL_COMBINEES_ND));
  kvtest::CaptureCout([&] { locale->LectDonnParticulieres_Fonction_nD("_", fc.lecteur.get()); });
  // The linking finds the registered function a for the member named in the record; the evaluation
  // below needs it: 3*(1+1) = 6.
  reg.Lien_fonction(locale.get());
  EXPECT_DOUBLE_EQ(Val(*locale, Liste({1.})), 6.);

  std::ostringstream os;
  // Two references are written one after the other: the in-place function with its definition,
  // then a registered one. They are read back from the same stream in that order, each reading
  // leaving off where the next begins.
  LesFonctions_nD::Ecriture_pour_base_info(os, 1, locale.get());
  LesFonctions_nD::Ecriture_pour_base_info(os, 1, reg.Trouve("a"));
  std::istringstream is(os.str());
  Fonction_nD* lu = nullptr;
  kvtest::CaptureCout([&] { lu = reg.Lecture_pour_base_info(is, 1, nullptr); });
  // With null as the function held, the reading created a new object that the caller owns; garde
  // deletes it.
  std::unique_ptr<Fonction_nD> garde(lu);
  EXPECT_EQ(lu->NomFonction(), "_");
  EXPECT_DOUBLE_EQ(Val(*lu, Liste({2.})), 9.);
  // a registered name read while the user holds another registered function
  Fonction_nD* nomme = reg.Lecture_pour_base_info(is, 1, reg.Trouve("b"));
  // The pointers are compared, not the values: a registered function is shared, so the user
  // receives the registry's own object and must not delete it.
  EXPECT_EQ(nomme, reg.Trouve("a"));

  // an in-place function of the same kind read into the object held
  std::istringstream is2(os.str());
  Fonction_nD* meme = nullptr;
  kvtest::CaptureCout([&] { meme = reg.Lecture_pour_base_info(is2, 1, garde.get()); });
  // The object held was filled again and returned, so garde remains its one owner. A second object
  // here would have needed a delete of its own.
  EXPECT_EQ(meme, garde.get());
  EXPECT_DOUBLE_EQ(Val(*meme, Liste({2.})), 9.);

  // The name is not that of an in-place function, so it is looked up in the registry, and an
  // unknown name stops the program.
  std::istringstream absent("inconnue FONCTION_EXPRESSION_LITTERALE_nD ");
  KV_EXPECT_STOP(reg.Lecture_pour_base_info(absent, 1, nullptr),
                 "\n erreur 1 en lecture de la fonction  de nom inconnue elle n'existe pas dans la liste");
}

TEST(LesFonctions_nD, CompletReportsEveryIncompleteFunction)
{
  LesFonctions_nD reg;
  std::ostringstream xml;
  // Besides writing the schema, this call leaves example functions in the registry, which gives a
  // set with incomplete members without reading a section.
  reg.SchemaXML_lesFonctions_nD(xml, XML_TYPE_GLOBAUX);
  EXPECT_TRUE(reg.Existe("exemple_fonction1"));
  bool ok = true;
  // The answer comes out through ok because the capture returns the printed text.
  const std::string s = kvtest::CaptureCout([&] { ok = reg.Complet(); });
  EXPECT_FALSE(ok);
  // the curve function has no curve and the combined function no member
  std::size_t n = 0;
  // The next search starts one character after the last hit, otherwise it would find the same
  // message for ever. Two messages show that Complet goes on after the first incomplete function.
  for (std::size_t p = s.find("\n erreur!!! la fonction n'est pas complete"); p != std::string::npos;
       p = s.find("\n erreur!!! la fonction n'est pas complete", p + 1))
    ++n;
  EXPECT_EQ(n, 2u) << s;
}

TEST(LesFonctions_nD, AnotherCurveRegistryIsRefused)
{
  LesCourbes1D c1, c2;
  LesFonctions_nD reg(&c1);
  // Giving the registry the curves that it already has is accepted; only a different registry, as
  // below, stops the program.
  reg.Attribut_pointeur_lesCourbes1D(&c1);
  KV_EXPECT_STOP(reg.Attribut_pointeur_lesCourbes1D(&c2),
                 "\n *** erreur d'affectation du pointeur interne sur les courbes 1D ");
}

TEST(LesFonctions_nD, CommandTemplate)
{
  // Declared first, so that the directory is there for as long as modele.info is being written and
  // read back.
  RepertoireTemporaire rep;
  // The name given after -n becomes the name of the command file, modele.info.
  std::unique_ptr<UtilLecture> lecteur = LecteurArguments({"KVpp", "-n", "modele"});
  kvtest::CaptureCout([&] { lecteur->OuvrirFichier(); });
  // The template is written to this stream, so there is no point in going on without it.
  ASSERT_NE(lecteur->Commande_pointInfo(), nullptr);
  LesFonctions_nD reg;
  {
    // yes, the expression and combined kinds, the end of the menu; then the short templates
    kvtest::CinScript reponses("o\n1\n3\nf\n\n\n");
    kvtest::CaptureCout([&] { reg.Info_commande_lesFonctions_nD(*lecteur); });
  }
  // The stream is closed before the file is read, so that text still held in its buffer reaches
  // the file.
  lecteur->fermeture_pointInfo();
  const std::string texte = RepertoireTemporaire::Lire("modele.info");
  EXPECT_NE(texte.find("\n \n            les_fonctions_nD #------------"), std::string::npos) << texte;
  EXPECT_NE(texte.find("\n exemple_fonct_litt_nD  FONCTION_EXPRESSION_LITTERALE_nD "), std::string::npos);
  // The template of the combined function is written behind a # sign, whereas that of the
  // expression function above stands as an ordinary record.
  EXPECT_NE(texte.find("\n#      choix_selon_energie_cinetique  FONC_SCAL_COMBINEES_ND   "), std::string::npos);
  EXPECT_NE(texte.find("\n#------------- fin def des fonctions  nD ------------------------"), std::string::npos);
  // The command does more than write text: the example functions stay in the registry afterwards.
  EXPECT_TRUE(reg.Existe("exemple_fonction1"));
  EXPECT_TRUE(reg.Existe("exemple_fonction3"));
}

}  // namespace
