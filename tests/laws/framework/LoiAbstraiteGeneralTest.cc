// Identity, completeness, restart header and curve parameters of the root of the laws.

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "FichierCourbes.h"
#include "KvTestSupport.h"
#include "functions/courbes/Courbe1D.h"
#include "functions/courbes/LesCourbes1D.h"
#include "functions/fonctions_nD/LesFonctions_nD.h"
#include "laws/framework/LoiAbstraiteGeneral.h"
#include "nodes/LesReferences.h"

namespace {

// The smallest concrete law: the root with its pure operations left empty.
class LoiEssaiGenerale : public LoiAbstraiteGeneral
{
 public:
  using LoiAbstraiteGeneral::LoiAbstraiteGeneral;
  void LectureDonneesParticulieres(UtilLecture*, LesCourbes1D&, LesFonctions_nD&) override {}
  // The stop messages of the root end with this text, so the tests that expect " loi_essai " also
  // show that the law prints itself when it stops.
  void Affiche() const override { std::cout << " loi_essai "; }
  void Lecture_base_info_loi(std::istream&, int, LesReferences&, LesCourbes1D&, LesFonctions_nD&) override {}
  void Ecriture_base_info_loi(std::ostream&, int) override {}
  void Info_commande_LoisDeComp(UtilLecture&) override {}
  // Lecture_courbe is called here without a law object; this public static forward lets the tests
  // reach it directly.
  static Courbe1D* LitCourbe(UtilLecture* e, LesCourbes1D& c) { return Lecture_courbe(e, c); }
};

}  // namespace

TEST(LoiAbstraiteGeneral, Identites)
{
  const LoiEssaiGenerale defaut;
  EXPECT_EQ(defaut.Id_comport(), RIEN_COMP);
  EXPECT_EQ(defaut.Dimension_loi(), 0);
  EXPECT_EQ(defaut.Id_categorie(), RIEN_CATEGORIE_LOI_COMP);
  EXPECT_EQ(defaut.Type_ddl(), NU_DDL);

  // The law is named by its string here; the constructor turns it into the enum value and
  // Nom_comport turns it back.
  LoiEssaiGenerale parNom("LOI_COULOMB", 4, CAT_FROTTEMENT, SIG11);
  EXPECT_EQ(parNom.Id_comport(), LOI_COULOMB);
  EXPECT_EQ(parNom.Nom_comport(), "LOI_COULOMB");
  EXPECT_EQ(parNom.Dimension_loi(), 4);
  EXPECT_EQ(parNom.Type_ddl(), SIG11);
  // The copy is taken before the two changes below, so its dimension must stay 4 while parNom goes
  // to 2: the two laws share no identity data.
  const LoiEssaiGenerale copie(parNom);
  EXPECT_EQ(copie.Id_categorie(), CAT_FROTTEMENT);
  parNom.ChangeCategorie(CAT_THERMO_MECANIQUE);
  parNom.Change_dimension(2);
  EXPECT_EQ(parNom.Id_categorie(), CAT_THERMO_MECANIQUE);
  EXPECT_EQ(parNom.Dimension_loi(), 2);
  EXPECT_EQ(copie.Dimension_loi(), 4);

  KV_EXPECT_STOP(LoiEssaiGenerale("PAS_UNE_LOI", 3, CAT_MECANIQUE, SIG11), "nom de loi de comportement inconnu !: PAS_UNE_LOI");
}

TEST(LoiAbstraiteGeneral, EtatDeContrainte)
{
  // Expected state for each identifier. Every law is built with dimension 3, so the answer has to
  // come from the identifier: LOI_RIEN1D still gives COMP_1D.
  const struct { Enum_comp id; Enum_comp_3D_CP_DP_1D attendu; } cas[] = {
      {ISOELAS, COMP_3D}, {LOI_RIEN1D, COMP_1D}, {LOI_RIEN2D_C, COMP_CONTRAINTES_PLANES},
      {LOI_RIEN2D_D, COMP_DEFORMATIONS_PLANES}, {LOI_RIEN3D, COMP_3D}};
  for (const auto& c : cas)
  {
    LoiEssaiGenerale loi(c.id, 3, CAT_MECANIQUE, SIG11);
    EXPECT_EQ(loi.Comportement_3D_CP_DP_1D(), c.attendu) << Nom_comp(c.id);
  }
}

TEST(LoiAbstraiteGeneral, TestComplet)
{
  LoiEssaiGenerale complete(ISOELAS, 3, CAT_MECANIQUE, SIG11);
  // Starting from -1, a value that neither outcome gives, proves that the 1 or the 0 comes from
  // the call.
  int rep = -1;
  EXPECT_EQ(kvtest::CaptureCout([&] { rep = complete.TestComplet(); }), "");
  EXPECT_EQ(rep, 1);

  // a law never defined is reported (both messages), the run goes on
  LoiEssaiGenerale defaut;
  std::string sortie;
  // Leve returns false because no ErrSortie is thrown: an incomplete law is reported through the
  // returned 0 and the printed text, which lands in sortie.
  EXPECT_FALSE(kvtest::Leve<ErrSortie>([&] { rep = defaut.TestComplet(); }, &sortie));
  EXPECT_EQ(rep, 0);
  EXPECT_NE(sortie.find(" \n identificateur de la loi de comportement non défini "), std::string::npos) << sortie;
  EXPECT_NE(sortie.find(" \n  la dimension de la loi RIEN_COMP n'est pas défini \n "), std::string::npos) << sortie;

  // The identifier is known and the dimension is 0, so exactly one message is expected, and it
  // names the law. The comparison is on the whole output.
  LoiEssaiGenerale sansDimension(ISOELAS, 0, CAT_MECANIQUE, SIG11);
  sortie = kvtest::CaptureCout([&] { rep = sansDimension.TestComplet(); });
  EXPECT_EQ(rep, 0);
  EXPECT_EQ(sortie, " \n  la dimension de la loi ISOELAS n'est pas défini \n ");
}

TEST(LoiAbstraiteGeneral, TangentSimplifieAbsentArrete)
{
  LoiEssaiGenerale loi(ISOELAS, 3, CAT_MECANIQUE, SIG11);
  KV_EXPECT_STOP(loi.Modif_comp_tangent_simplifie(true), "erreur, non défini pour cette loi  loi_essai ");
  KV_EXPECT_STOP(loi.Test_loi_simplife(), "erreur, non défini pour cette loi  loi_essai ");
}

TEST(LoiAbstraiteGeneral, EnteteDeReprise)
{
  LesReferences refs;
  LesCourbes1D courbes;
  LesFonctions_nD fonctions(&courbes);
  // Dimension 4 is the upper bound accepted on reading, so the round trip below also covers the
  // end of the range.
  LoiEssaiGenerale loi(LOI_COULOMB, 4, CAT_FROTTEMENT, SIG11);
  std::ostringstream sort;
  loi.Ecrit_base_info_loi(sort, 1);
  EXPECT_EQ(sort.str(), "\n type_de_loi_de_comportement: LOI_COULOMB  dimension 4  categorie: CAT_FROTTEMENT ");

  // case 2 writes and reads nothing
  std::ostringstream sort2;
  loi.Ecrit_base_info_loi(sort2, 2);
  EXPECT_EQ(sort2.str(), "");
  // The word "rien" is not a header keyword: reading it as a header would be refused. An unchanged
  // RIEN_COMP shows that case 2 leaves the law alone.
  std::istringstream vide("rien");
  LoiEssaiGenerale relue;
  relue.Lect_base_info_loi(vide, 2, refs, courbes, fonctions);
  EXPECT_EQ(relue.Id_comport(), RIEN_COMP);

  // The extra word checks where reading ends: the header is six words, from the keyword to the
  // category, and the next extraction must give "suite", neither a piece of the header nor a later
  // word.
  std::istringstream ent(sort.str() + " suite");
  relue.Lect_base_info_loi(ent, 1, refs, courbes, fonctions);
  EXPECT_EQ(relue.Id_comport(), LOI_COULOMB);
  EXPECT_EQ(relue.Dimension_loi(), 4);
  EXPECT_EQ(relue.Id_categorie(), CAT_FROTTEMENT);
  std::string mot;
  ent >> mot;
  EXPECT_EQ(mot, "suite");
}

TEST(LoiAbstraiteGeneral, EnteteDeRepriseRefusee)
{
  LesReferences refs;
  LesCourbes1D courbes;
  LesFonctions_nD fonctions(&courbes);
  // The four texts cover a wrong keyword, a number outside [0,4], a word in place of the number,
  // and a stream that ends before the category. The last has a valid 3 but is refused with the
  // same dimension message.
  const struct { const char* texte; const char* message; } cas[] = {
      {" type_de_loi: ISOELAS dimension 3 categorie: CAT_MECANIQUE",
       "\n erreur en lecture d'une loi de comportement, nom lu: type_de_loi:\n LoiAbstraiteGeneral::Lect_base_info_loi (..."},
      {" type_de_loi_de_comportement: ISOELAS dimension 7 categorie: CAT_MECANIQUE", "dimension illisible ou hors de [0,4]"},
      {" type_de_loi_de_comportement: ISOELAS dimension trois categorie: CAT_MECANIQUE", "dimension illisible"},
      {" type_de_loi_de_comportement: ISOELAS dimension 3", "dimension illisible"},
  };
  for (const auto& c : cas)
  {
    LoiEssaiGenerale loi;
    std::istringstream ent(c.texte);
    KV_EXPECT_STOP(loi.Lect_base_info_loi(ent, 1, refs, courbes, fonctions), c.message);
  }
}

TEST(LoiAbstraiteGeneral, LectureCourbe)
{
  // Two curve references stand on one record after the registry: first the name of the registered
  // polynomial, then a full definition written in place.
  FichierCourbes f(
      "les_courbes_1D\np COURBEPOLYNOMIALE\n debut_coef= 1. 2. fin_coef\nles_fonctions_nD\n"
      " coef= p coef= COURBEPOLYNOMIALE\n debut_coef= 3. 4. fin_coef\n");
  LesCourbes1D reg;
  kvtest::CaptureCout([&] { reg.Lecture(*f.lecteur); });
  f.lecteur->NouvelleDonnee();
  // The law takes its own keyword "coef=" off the stream before each call, since Lecture_courbe
  // expects the curve's name or kind as the next word.
  std::string mot;
  *(f.lecteur->flot_donnee) >> mot;
  // a registered name: the registry's own curve
  EXPECT_EQ(LoiEssaiGenerale::LitCourbe(f.lecteur.get(), reg), reg.Trouve("p"));
  *(f.lecteur->flot_donnee) >> mot;
  // a curve kind: a new curve defined in place, the caller's
  std::unique_ptr<Courbe1D> interne(LoiEssaiGenerale::LitCourbe(f.lecteur.get(), reg));
  // A curve defined in place bears the name "_". Its coefficients 3 and 4 give 3 + 4 * 2 = 11 at
  // 2, and it does not enter the registry, which is why the test holds it in a unique_ptr.
  EXPECT_EQ(interne->NomCourbe(), "_");
  EXPECT_DOUBLE_EQ(interne->Valeur(2.), 3. + 4. * 2.);
  EXPECT_FALSE(reg.Existe("_"));
}

TEST(LoiAbstraiteGeneral, LectureCourbeInconnueArrete)
{
  // With an empty registry the word is neither a known name nor a curve kind. The error is thrown
  // as a reading exception rather than as a stop.
  FichierCourbes f(" absente\n");
  LesCourbes1D reg;
  // a reading error naming the word read
  KV_EXPECT_EXCEPTION(LoiEssaiGenerale::LitCourbe(f.lecteur.get(), reg), UtilLecture::ErrNouvelleDonnee,
                      "\n erreur en lecture : \"absente\" n'est ni le nom d'une courbe de les_courbes_1D ni un type"
                      " de courbe ");
}
