// Damaged restart records of the curves: every value that cannot be read back is a
// reading error of the record, never a value taken silently, an abort or a leak.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "FichierCourbes.h"
#include "KvTestSupport.h"
#include "functions/courbes/LesCourbes1D.h"

namespace {

// The restart record of the registry read from a section.
std::string Reprise(const std::string& section)
{
  FichierCourbes f("les_courbes_1D\n" + section + "les_fonctions_nD\n");
  LesCourbes1D reg;
  kvtest::CaptureCout([&] { reg.Lecture(*f.lecteur); });
  std::ostringstream sort;
  reg.Ecriture_base_info(sort, 1);
  return sort.str();
}

std::string Fixture(const char* nom)
{
  std::ifstream f(std::string(KV_TEST_DATA_DIR) + "/" + nom);
  std::stringstream contenu;
  contenu << f.rdbuf();
  return contenu.str();
}

}  // namespace

// In each record the value 7.25 is replaced by a word that is no finite real.
TEST(LectureRepriseCourbes, ValeurIllisibleRefusee)
{
  struct Cas
  {
    const char* section;  // one curve holding the value 7.25 once
    const char* message;
  };
  const char* const illisible = "une valeur est illisible, hors des limites ou absente";
  const std::vector<Cas> cas = {
      {"c COURBE_COS\n ampli= 7.25\n", "\n Courbe_cos::Lecture_base_info(... "},
      {"c COURBE_SIN\n ampli= 7.25\n", "\n Courbe_sin::Lecture_base_info(... "},
      {"c COURBE_UN_MOINS_COS\n a= 0. b= 7.25 c= 1.\n", "\n Courbe_un_moins_cos::Lecture_base_info(... "},
      {"c COURBE_EXPOAFF\n gamma= 7.25 alpha= -2. n= 1.3\n", "\n Courbe_expoaff::Lecture_base_info(... "},
      {"c COURBE_EXPO_N\n gamma= 7.25 alpha= -2. n= 1.3\n", "\n Courbe_expo_n::Lecture_base_info(... "},
      {"c COURBE_EXPO2_N\n gamma= 7.25 alpha= -2. n= 1.3\n", "\n Courbe_expo2_n::Lecture_base_info(... "},
      {"c COURBE_RELAX_EXPO\n xa= 7.25 xb= -1. xc= 1.3\n", "\n Courbe_relax_expo::Lecture_base_info(... "},
      {"c COURBE_TANH\n a= 7.25 b= -32. c= 295. d= 22.\n", "\n TangenteHyperbolique::Lecture_base_info(... "},
      {"c COURBE_TRIPODECOS3PHI\n gamma= 7.25 n= 0.1\n", "\n TripodeCos3phi::Lecture_base_info(... "},
      {"c COURBE_SIXPODECOS3PHI\n gamma= 7.25 n= 0.1\n", "\n SixpodeCos3phi::Lecture_base_info(... "},
      {"c COURBE_LN_COSH\n al= 7.25\n fin_coefficients_courbe_ln_cosh_\n", "\n Courbe_ln_cosh::Lecture_base_info(... "},
      {"c COURBE_LN_COSH\n a= 7.25\n fin_coefficients_courbe_ln_cosh_\n",
       "\n erreur en lecture de la borne a de la courbe c on a lu: a="},
      // coefficients and points: the table's own reader refuses
      {"c COURBEPOLYNOMIALE\n debut_coef= 1. 7.25 fin_coef\n", "erreur en lecture"},
      {"c COURBEPOLYLINEAIRE_1_D\n Debut_des_coordonnees_des_points\n Coordonnee dim= 2 0. 0.\n"
       " Coordonnee dim= 2 1. 0.5\n Coordonnee dim= 2 2. 7.25\n Fin_des_coordonnees_des_points\n",
       "erreur en lecture"},
      {"c COURBEPOLYHERMITE_1_D\n Debut_des_coordonnees_des_points\n Coordonnee dim= 3 1. 2. 0.5\n"
       " Coordonnee dim= 3 3. 5. 7.25\n Fin_des_coordonnees_des_points\n",
       "erreur en lecture"},
      {"c COURBE_POLY_LAGRANGE\n Debut_des_coordonnees_des_points\n Coordonnee dim= 2 0. 1.\n"
       " Coordonnee dim= 2 1. 7.25\n Coordonnee dim= 2 2. 3.\n Fin_des_coordonnees_des_points\n",
       "erreur en lecture"},
      {"c COURBE_EXPRESSION_LITTERALE_1D\n a= 7.25 f(x)= x\n fin_parametres_courbe_expression_litterale_\n",
       "\n Courbe_expression_litterale_1D::Lecture_base_info(... "},
      {"c COURBE_EXPRESSION_LITTERALE_1D\n delta_xSur_x= 7.25 f(x)= x\n fin_parametres_courbe_expression_litterale_\n",
       "\n Courbe_expression_litterale_1D::Lecture_base_info(... "},
      {"c COURBE_EXPRESSION_LITTERALE_AVEC_DERIVEE_1D\n b= 7.25\n f(x)= x\n f'(x)= 1.\n f\"(x)= 0.\n"
       " fin_parametres_courbe_expression_litterale_\n",
       "\n Courbe_expression_litterale_avec_derivees_1D::Lecture_base_info(... "},
      {"c F1_PLUS_F2\n courbe1= p  ponder_ 7.25\n courbe2= p\np COURBEPOLYNOMIALE\n debut_coef= 1. fin_coef\n",
       "\n F1_plus_F2::Lecture_base_info(... "},
      {"c F_CYCLIQUE\n courbe1= COURBE_COS\n ampli= 1.\n longueur_cycle_= 7.25\n", "\n F_cyclique::Lecture_base_info(... "},
      {"c F_CYCLE_ADD\n courbe1= COURBE_COS\n ampli= 1.\n longueur_cycle_= 2. decalageY_= 7.25\n",
       "\n F_cycle_add::Lecture_base_info(... "},
      {"c F_UNION_1D\n courbe= COURBE_COS\n ampli= 1.\n Xmax= 7.25\n courbe= COURBE_SIN\n ampli= 1.\n fin_courbe_union\n",
       "\n F_union_1D::Lecture_base_info(... "},
      // a member defined in place: its own record is refused
      {"c F_UNION_1D\n courbe= COURBE_COS\n ampli= 7.25\n Xmax= 1.\n courbe= COURBE_SIN\n ampli= 1.\n fin_courbe_union\n",
       "\n Courbe_cos::Lecture_base_info(... "},
  };
  for (const Cas& c : cas)
  {
    const std::string texte = Reprise(c.section);
    const std::size_t pos = texte.find("7.25");
    ASSERT_NE(pos, std::string::npos) << c.section << texte;
    ASSERT_EQ(texte.find("7.25", pos + 1), std::string::npos) << c.section << texte;
    for (const char* mauvais : {"nan", "inf", "x", "1e999"})
    {
      std::istringstream ent(std::string(texte).replace(pos, 4, mauvais));
      LesCourbes1D reg;
      const kvtest::ResultatArret r = kvtest::ExecuteJusquArret([&] { reg.Lecture_base_info(ent, 1); });
      EXPECT_TRUE(r.arrete) << c.section << mauvais;
      EXPECT_NE(r.sortie.find(c.message), std::string::npos) << c.section << mauvais << "\nprinted: " << r.sortie;
      if (std::string(c.message).find("Lecture_base_info") != std::string::npos)
      {
        EXPECT_NE(r.sortie.find(illisible), std::string::npos) << c.section << mauvais << "\nprinted: " << r.sortie;
      }
    }
    // the sound record reads back
    std::istringstream ent(texte);
    LesCourbes1D reg;
    EXPECT_FALSE(kvtest::ExecuteJusquArret([&] { reg.Lecture_base_info(ent, 1); }).arrete) << c.section;
  }
}

// The inputs found by fuzzing the restart reader: each ends with the reader's message,
// without an exception of the library and without a leak.
TEST(LectureRepriseCourbes, EntreesDuFuzzing)
{
  struct Cas
  {
    const char* fixture;
    const char* message;
  };
  const Cas cas[] = {
      // a word that is no number after the label of the lower bound
      {"bi_courbes_ln_cosh_stod", "\n erreur en lecture de la borne a de la courbe c on a lu: a=x"},
      // the member defined in place fails to read its own record
      {"bi_courbes_fuite_membre",
       "\n erreur dans la vérification du type de courbe lue \n Courbe_un_moins_cos::Lecture_base_info(... "},
  };
  for (const Cas& c : cas)
  {
    const std::string texte = Fixture(c.fixture);
    ASSERT_FALSE(texte.empty()) << c.fixture;
    std::istringstream ent(texte);
    LesCourbes1D reg;
    KV_EXPECT_STOP(reg.Lecture_base_info(ent, 1), c.message);
  }
}
