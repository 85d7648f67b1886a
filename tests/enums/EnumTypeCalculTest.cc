/*
 * Checks the names and predicates of the calculation types and subtypes, and the out-of-service
 * statuses of a degree of freedom. A calculation type can be read through more than one name,
 * while existence queries answer without printing. The predicates are checked against explicit
 * lists of values, so a new or renumbered type requires those lists to be revised.
 */
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "KvTestSupport.h"
#include "enums/EnumSousTypeCalcul.h"
#include "enums/EnumTypeCalcul.h"
#include "enums/Enum_boolddl.h"

namespace {

TEST(EnumTypeCalcul, UpperCaseAndLongNamesAreRead)
{
  // Two names, one in capitals and one long, lead to the same value, 13.
  EXPECT_EQ(Id_nom_TypeCalcul("RIEN_TYPECALCUL"), aucun_TYPE_de_CALCUL);
  EXPECT_EQ(Id_nom_TypeCalcul("aucun_TYPE_de_CALCUL"), 13);
  EXPECT_EQ(Id_nom_TypeCalcul("FLAMB_LINEAIRE"), flambement_lineaire_en_implicite_non_dynamique);
  EXPECT_EQ(Id_nom_TypeCalcul("STAT_DYNA_EXP"), mixte_statique_dynamique_explicite);
  EXPECT_EQ(Id_nom_TypeCalcul("calcul_d'information_relatives_aux_maillages_d'entrees"), informations);
  std::istringstream i("COMBINER DYNA_EXP_ZHAI");
  // Starts from a value that neither word stands for, so each read has to change it.
  EnumTypeCalcul t = non_dynamique;
  i >> t;
  EXPECT_EQ(t, combiner);
  i >> t;
  EXPECT_EQ(t, dynamique_explicite_zhai);
  // The queries run inside the capture so that the empty text proves they print nothing, even when
  // the answer is false.
  const std::string sortie = kvtest::CaptureCout([] {
    EXPECT_TRUE(Existe_nom_TypeCalcul("NON_DYNA"));
    EXPECT_TRUE(Existe_nom_TypeCalcul("calcul_d'information_relatives_aux_maillages_d'entrees"));
    EXPECT_FALSE(Existe_nom_TypeCalcul("non_dyna_contact"));  // a record keyword, not a name
    EXPECT_FALSE(Existe_nom_TypeCalcul(""));
  });
  EXPECT_EQ(sortie, "");
  // Capitals matter: a long name with a changed first letter is unknown.
  KV_EXPECT_STOP(Id_nom_TypeCalcul("Non_dynamique"),
                 "\nErreur : nom de type de calcul inconnu !\n nom_TypeCalcul = Non_dynamique\n"
                 "Id_nom_TypeCalcul (string& nom_TypeCalcul) ");
}

TEST(EnumTypeCalcul, PredicatesAndTimeEvolution)
{
  for (int i = 1; i <= nbmax_EnumTypeCalcul; ++i)
  {
    const EnumTypeCalcul t = static_cast<EnumTypeCalcul>(i);
    // Implicit types are 1, 7, 8, 9 and 14; explicit dynamic ones are 2 to 6 and 15 upwards. No
    // value is in both groups, and 10 to 13 are in neither, so a false answer from one predicate
    // does not imply a true one from the other.
    const bool implicite = (i == 1 || i == 7 || i == 8 || i == 9 || i == 14);
    const bool explicite = (i >= 2 && i <= 6) || i >= 15;
    EXPECT_EQ(Implicite(t), implicite) << i;
    EXPECT_EQ(DynamiqueExplicite(t), explicite) << i;
  }
  EXPECT_EQ(Evolution_temporelle_du_calcul(non_dynamique), STATIQUE);
  EXPECT_EQ(Evolution_temporelle_du_calcul(flambement_lineaire_en_implicite_non_dynamique), STATIQUE);
  EXPECT_EQ(Evolution_temporelle_du_calcul(combiner), DYNAMIQUE);
  // AUCUNE_EVOLUTION is a separate answer for types that are neither static nor dynamic.
  EXPECT_EQ(Evolution_temporelle_du_calcul(umat_abaqus), AUCUNE_EVOLUTION);
  const EnumTypeCalcul hors = static_cast<EnumTypeCalcul>(19);
  // The expected text contains the predicate's own message followed by the one from the
  // value-to-name conversion.
  KV_EXPECT_STOP(Implicite(hors), "\nErreur : valeur incorrecte du type EnumTypeCalcul ! = "
                                  "\nErreur : valeur incorrecte du type EnumTypeCalcul !\n"
                                  "string Nom_TypeCalcul (EnumTypeCalcul id_TypeCalcul)");
  KV_EXPECT_STOP(DynamiqueExplicite(static_cast<EnumTypeCalcul>(0)),
                 "\nErreur : valeur incorrecte du type EnumTypeCalcul ! = \nErreur");
  KV_EXPECT_STOP(Evolution_temporelle_du_calcul(hors),
                 "\nErreur : valeur incorrecte du type EnumTypeCalcul !\n"
                 "Enum_evolution_temporelle Evolution_temporelle_du_calcul(const EnumTypeCalcul id_TypeCalcul)");
}

TEST(EnumSousTypeCalcul, NamePredicates)
{
  struct Cas { EnumSousTypeCalcul s; bool remonte, avec, erreur; };
  // The three answers are independent of each other. remontee_et_erreur has both quantities but is
  // not an "avec" type, and prevision_visu_erreur concerns the error without any remontee.
  for (const Cas c : {Cas{aucun_sous_TYPE_de_CALCUL, false, false, false},
                      Cas{avec_remontee_et_calcul_d_erreur, true, true, true},
                      Cas{uniquement_remontee, true, false, false},
                      Cas{remontee_et_erreur, true, false, true},
                      Cas{visualisation, false, false, false},
                      Cas{prevision_visu_erreur, false, false, true}})
  {
    EXPECT_EQ(Remonte_in(c.s), c.remonte) << Nom_SousTypeCalcul(c.s);
    EXPECT_EQ(Avec_in(c.s), c.avec) << Nom_SousTypeCalcul(c.s);
    EXPECT_EQ(Erreur_in(c.s), c.erreur) << Nom_SousTypeCalcul(c.s);
  }
  // The keyword has an apostrophe where the enumerator has an underscore, so one cannot be copied
  // from the other.
  EXPECT_EQ(Nom_SousTypeCalcul(avec_remontee_et_calcul_d_erreur), "avec_remontee_et_calcul_d'erreur");
  EXPECT_FALSE(SousType(aucun_sous_TYPE_de_CALCUL));
  EXPECT_TRUE(SousType(calcul_geometrique));
}

TEST(Enum_boolddl, OutOfServiceStatuses)
{
  int hs = 0;
  // Status values start at 0. Half of the 16 must be out of service.
  for (int i = 0; i <= 15; ++i)
    hs += Est_HS(static_cast<Enum_boolddl>(i)) ? 1 : 0;
  EXPECT_EQ(hs, 8);
  EXPECT_FALSE(Est_HS(SOUSLIBRE));
  EXPECT_FALSE(Est_HS(LISIBLE_SURFIXE));
  EXPECT_TRUE(Est_HS(HS_SOUSLIBRE));
  EXPECT_TRUE(Est_HS(HSFIXE));
  EXPECT_EQ(Nom_boolddl(LIBRE), "LIBRE");
  // Prefixing a status with HS_ does not necessarily give a known keyword: HS_LIBRE is refused,
  // and so is HS_FIXE, whose enumerator is spelled HSFIXE.
  KV_EXPECT_STOP(Id_nom_boolddl("HS_LIBRE"),
                 "\nErreur : nom  ** HS_LIBRE ** du degre de liberte inconnu !\nId_nom_boolddl (char* nom) \n");
  KV_EXPECT_STOP(Id_nom_boolddl("HS_FIXE"), "** HS_FIXE **");
}

}  // namespace
