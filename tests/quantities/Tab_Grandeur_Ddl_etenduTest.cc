#include <memory>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "KvTestSupport.h"
#include "Resolin/Mat_pleine.h"
#include "enums/Ddl_etendu.h"
#include "quantities/NevezGrandeur.h"
#include "quantities/Tab_Grandeur_proprietaire.h"

namespace {

// Three extended degrees of freedom SIG11, SIG22, SIG11 valued 1.5, 2.5, 3.5.
Tab_Grandeur_Ddl_etendu Trois()
{
  Tab_Grandeur_Ddl_etendu t(Grandeur_Ddl_etendu(Ddl_etendu(Ddl_enum_etendu(SIG11), 1.5), "bord"), 1);
  t.Change_taille(3);
  t.Element(2) = Grandeur_Ddl_etendu(Ddl_etendu(Ddl_enum_etendu(SIG22), 2.5), "milieu");
  t.Change_GrandeurNumOrdre(3, 3.5);
  return t;
}

TEST(Tab_Grandeur_Ddl_etendu, OneNumberPerEntry)
{
  Tab_Grandeur_Ddl_etendu t = Trois();
  EXPECT_EQ(t.Type_grandeurAssocie(), SCALAIRE_DOUBLE);
  EXPECT_EQ(t.Type_enumGrandeurParticuliere(), PARTICULIER_TABLEAU_DDL_ETENDU);
  EXPECT_EQ(t.NbMaxiNumeroOrdre(), 3);
  EXPECT_EQ(t.GrandeurNumOrdre(1), 1.5);
  EXPECT_EQ(t.GrandeurNumOrdre(2), 2.5);
  EXPECT_EQ(t.GrandeurNumOrdre(3), 3.5);
  EXPECT_EQ(t.GrandeurNumOrdre(4), 0.);
  t.Change_GrandeurNumOrdre(4, 9.);
  EXPECT_EQ(t.NbMaxiNumeroOrdre(), 3);
  KV_EXPECT_STOP(t.GrandeurNumOrdre(0), "composante inexistante");
  Mat_pleine m(3, 3, 7.);
  t.Change_repere(m, m);
  EXPECT_EQ(t.GrandeurNumOrdre(2), 2.5);
  std::ostringstream brut;
  t.Grandeur_brut(brut, 3);
  EXPECT_EQ(brut.str(), " 1.5  2.5  3.5 ");

  const Tab_Grandeur_Ddl_etendu vide(Grandeur_Ddl_etendu(Ddl_etendu(Ddl_enum_etendu(SIG11), 1.), "x"), 0);
  EXPECT_EQ(vide.NbMaxiNumeroOrdre(), 0);
  EXPECT_EQ(vide.GrandeurNumOrdre(1), 0.);
}

TEST(Tab_Grandeur_Ddl_etendu, ArithmeticEntryByEntry)
{
  Tab_Grandeur_Ddl_etendu a = Trois();
  const Tab_Grandeur_Ddl_etendu b = Trois();
  TypeQuelconque::Grandeur& g = a;
  g += b;
  g *= 0.5;
  EXPECT_EQ(a.GrandeurNumOrdre(3), 3.5);
  a.InitParDefaut();
  a.Affectation_numerique(b);
  EXPECT_EQ(a.GrandeurNumOrdre(2), 2.5);
  Tab_Grandeur_Ddl_etendu deux = Trois();
  deux.Change_taille(2);
  KV_EXPECT_STOP(g -= deux, "\n erreur sur les dimensions des tableaux taille  de this puis de a 3 2 "
                            "\n Tab_Grandeur_Ddl_etendu::operator-= (..");
  const Grandeur_Ddl_etendu seul(Ddl_etendu(Ddl_enum_etendu(SIG11), 1.), "x");
  KV_EXPECT_STOP(a.Affectation_numerique(seul), "\n Tab_Grandeur_Ddl_etendu::Affectation_numerique(..");
}

TEST(Tab_Grandeur_Ddl_etendu, TextForms)
{
  const Tab_Grandeur_Ddl_etendu a = Trois();
  std::ostringstream creation;
  EcritureGrandeurPourLectureAvecCreation(creation, a);
  std::istringstream ic(creation.str() + " fin");
  std::unique_ptr<TypeQuelconque::Grandeur> relu(NevezGrandeurParticuliereEnLecture(PARTICULIER_TABLEAU_DDL_ETENDU, ic));
  const Tab_Grandeur_Ddl_etendu& r = static_cast<const Tab_Grandeur_Ddl_etendu&>(*relu);
  ASSERT_EQ(r.Taille(), 3);
  for (int k = 1; k <= 3; ++k)
    EXPECT_EQ(r.GrandeurNumOrdre(k), a.GrandeurNumOrdre(k));
  EXPECT_EQ(*r.Element(2).Nom_ref(), "milieu");
  EXPECT_TRUE(r.Element(2).ConteneurDdl_etendu().Const_DdlEnumEtendu() == Ddl_enum_etendu(SIG22));
  std::string mot;
  ic >> mot;
  EXPECT_EQ(mot, "fin");

  std::istringstream faux(" Tableau_de_Ddl_etendus_nb= 1 ");
  KV_EXPECT_STOP(Tab_Grandeur_Ddl_etendu x(faux), "\n erreur en lecteur, on attendait le mot cle: Tableau_de_Ddl_etendu_nb= "
                                                  "\n Tab_Grandeur_Ddl_etendu::Tab_Grandeur_Ddl_etendu(istream & ent)");
}

// A damaged count stops at the first missing entry instead of sizing the array for it.
TEST(Tab_Grandeur_Ddl_etendu, DamagedCountStopsWithoutAllocatingForIt)
{
  std::ostringstream un;
  EcritureGrandeurPourLectureAvecCreation(un, Grandeur_Ddl_etendu(Ddl_etendu(Ddl_enum_etendu(SIG11), 1.), "x"));
  std::istringstream is(" Tableau_de_Ddl_etendu_nb= 2000000000 " + un.str());
  KV_EXPECT_STOP(delete NevezGrandeurParticuliereEnLecture(PARTICULIER_TABLEAU_DDL_ETENDU, is),
                 "\n erreur en lecteur, on attendait le mot cle: Grandeur_Ddl_etendu= ");
}

}  // namespace
