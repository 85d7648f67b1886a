#include <memory>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "KvTestSupport.h"
#include "quantities/NevezGrandeur.h"
#include "quantities/Tab2_Grandeur_TenseurHH.h"
#include "quantities/Tab_Grandeur_proprietaire.h"
#include "tensors/ordre2/Tenseur2HH.h"
#include "tensors/ordre2/Tenseur3HH.h"

namespace {

// r x c symmetric 3D tensors; component m of entry (i, j) holds 100 i + 10 j + m.
Tab2_Grandeur_TenseurHH Table(int r, int c)
{
  Tab2_Grandeur_TenseurHH t(Tenseur3HH(), r, c);
  for (int i = 1; i <= r; ++i)
    for (int j = 1; j <= c; ++j)
      for (int m = 1; m <= 6; ++m)
        t.Element(i, j).Change_GrandeurNumOrdre(m, 100. * i + 10. * j + m);
  return t;
}

// The component 1 of entry (i, j).
double Premier(const Tab2_Grandeur_TenseurHH& t, int i, int j) { return t.Element(i, j).GrandeurNumOrdre(1); }

TEST(Tab2_Grandeur_TenseurHH, NumberingRunsAlongTheRows)
{
  Tab2_Grandeur_TenseurHH t = Table(2, 3);
  EXPECT_EQ(t.Type_structure_grandeurAssocie(), TABLEAU2_T);
  EXPECT_EQ(t.Type_enumGrandeurParticuliere(), PARTICULIER_TABLEAU2_TENSEURHH);
  EXPECT_EQ(t.NbMaxiNumeroOrdre(), 36);
  EXPECT_EQ(t.GrandeurNumOrdre(1), 111.);
  EXPECT_EQ(t.GrandeurNumOrdre(7), 121.);   // component 1 of (1, 2)
  EXPECT_EQ(t.GrandeurNumOrdre(19), 211.);  // component 1 of (2, 1)
  EXPECT_EQ(t.GrandeurNumOrdre(36), 236.);  // component 6 of (2, 3)
  t.Change_GrandeurNumOrdre(20, -1.);
  EXPECT_EQ(t.Element(2, 1).GrandeurNumOrdre(2), -1.);
  KV_EXPECT_STOP(t.GrandeurNumOrdre(37), "composante inexistante");

  std::istringstream vide(" Tableau2_de_tenseurHH_nb= 0 5 ");
  Tab2_Grandeur_TenseurHH v(vide);
  EXPECT_EQ(v.Taille1(), 0);
  EXPECT_EQ(v.Taille2(), 0);
  EXPECT_EQ(v.NbMaxiNumeroOrdre(), 0);
  EXPECT_EQ(v.GrandeurNumOrdre(1), 0.);
  v.Change_GrandeurNumOrdre(1, 3.);
}

TEST(Tab2_Grandeur_TenseurHH, ResizeKeepsTheCommonBlockAndCopiesItsLastEntry)
{
  struct Cas
  {
    int R, C;
  };
  for (const Cas& cas : {Cas{3, 3}, Cas{1, 4}, Cas{2, 1}, Cas{2, 2}})
  {
    SCOPED_TRACE(std::to_string(cas.R) + " x " + std::to_string(cas.C));
    Tab2_Grandeur_TenseurHH t = Table(2, 2);
    const Grandeur_TenseurHH* p11 = &t.Element(1, 1);
    t.Change_taille(cas.R, cas.C);
    ASSERT_EQ(t.Taille1(), cas.R);
    ASSERT_EQ(t.Taille2(), cas.C);
    EXPECT_EQ(&t.Element(1, 1), p11);  // kept entries stay where they are
    const int rk = std::min(2, cas.R), ck = std::min(2, cas.C);
    for (int i = 1; i <= cas.R; ++i)
      for (int j = 1; j <= cas.C; ++j)
      {
        const bool garde = i <= rk && j <= ck;
        EXPECT_EQ(Premier(t, i, j), garde ? 100. * i + 10. * j + 1 : 100. * rk + 10. * ck + 1) << i << "," << j;
      }
  }
  // new entries are independent copies
  Tab2_Grandeur_TenseurHH t = Table(2, 2);
  t.Change_taille(3, 3);
  t.Element(3, 3).Change_GrandeurNumOrdre(1, -5.);
  EXPECT_EQ(Premier(t, 2, 2), 221.);
  EXPECT_EQ(Premier(t, 2, 3), 221.);
  // nothing to copy from
  Tab2_Grandeur_TenseurHH u = Table(2, 2);
  u.Change_taille(0, 2);
  EXPECT_EQ(u.NbMaxiNumeroOrdre(), 0);
  KV_EXPECT_STOP(u.Change_taille(1, 1), "composante inexistante");
  KV_EXPECT_STOP(u.Change_taille(-1, 2), "Tableau2<T>::Change_taille (int n1,int n2)");
}

TEST(Tab2_Grandeur_TenseurHH, OperationsCheckClassAndBothSizes)
{
  Tab2_Grandeur_TenseurHH a = Table(2, 3);
  const Tab2_Grandeur_TenseurHH b = Table(2, 3);
  TypeQuelconque::Grandeur& g = a;
  g += b;
  EXPECT_EQ(a.GrandeurNumOrdre(36), 472.);
  g -= b;
  g *= 2.;
  EXPECT_EQ(a.GrandeurNumOrdre(19), 422.);
  g /= 2.;
  a.Affectation_numerique(b);
  a.InitParDefaut();
  EXPECT_EQ(a.GrandeurNumOrdre(36), 0.);

  const Tab2_Grandeur_TenseurHH c32 = Table(3, 2);
  KV_EXPECT_STOP(g += c32, "\n erreur sur les dimensions des tableaux taille1 2 de this puis de a 2 3 3 2 "
                           "\n Tab2_Grandeur_TenseurHH::operator+=  (..");
  KV_EXPECT_STOP(a.Affectation_numerique(c32), "\n Tab2_Grandeur_TenseurHH::Affectation_numerique(..");
  const Tab_Grandeur_TenseurHH un_index(Tenseur3HH(), 6);
  KV_EXPECT_STOP(g -= un_index, "\n erreur sur le : type de l'objet: \n Tab2_Grandeur_TenseurHH::operator-= (..");
  KV_EXPECT_STOP(g = un_index, "\n erreur a l'affectation: type de l'objet: \n Tab2_Grandeur_TenseurHH::operator = (..");
  KV_EXPECT_STOP(a = c32, "\n erreur a l'affectation: les tailles de this 2 et 3 ne sont  pas egales a celles de a  3 et 2");
  EXPECT_EQ(a.GrandeurNumOrdre(36), 0.);

  // the interface assignment takes the leading block of a larger table...
  const Tab2_Grandeur_TenseurHH grand = Table(3, 4);
  g = grand;
  EXPECT_EQ(Premier(a, 2, 3), 231.);
  // ...and stops at the first missing place of a smaller one
  const Tab2_Grandeur_TenseurHH petit = Table(2, 2);
  KV_EXPECT_STOP(g = petit, "composante inexistante");
}

TEST(Tab2_Grandeur_TenseurHH, CopiesAreIndependent)
{
  const Tab2_Grandeur_TenseurHH a = Table(2, 3);
  std::unique_ptr<TypeQuelconque::Grandeur> clone(a.New_idem_grandeur());
  Tab2_Grandeur_TenseurHH copie(a);
  copie.Element(2, 3).Change_GrandeurNumOrdre(6, 0.);
  clone->Change_GrandeurNumOrdre(36, 1.);
  EXPECT_EQ(a.GrandeurNumOrdre(36), 236.);
  EXPECT_EQ(copie.GrandeurNumOrdre(36), 0.);
  EXPECT_EQ(clone->GrandeurNumOrdre(36), 1.);
  EXPECT_EQ(clone->NbMaxiNumeroOrdre(), 36);

  const std::string avert = kvtest::CaptureCout([] { Tab2_Grandeur_TenseurHH d; EXPECT_EQ(d.NbMaxiNumeroOrdre(), 0); });
  EXPECT_NE(avert.find("\n erreur! ce constructeur ne doit pas etre utilise !!"
                       "\n Tab2_Grandeur_TenseurHH::Tab2_Grandeur_TenseurHH()"),
            std::string::npos);
}

TEST(Tab2_Grandeur_TenseurHH, TextForms)
{
  Tab2_Grandeur_TenseurHH a = Table(2, 3);
  a.Change_GrandeurNumOrdre(1, 0.1);
  // creation text through the factory, into an equal table
  std::ostringstream creation;
  EcritureGrandeurPourLectureAvecCreation(creation, a);
  EXPECT_EQ(creation.str().find(" Tableau2_de_tenseurHH_nb= 2 3 "), 0u);
  std::istringstream ic(creation.str() + " fin");
  std::unique_ptr<TypeQuelconque::Grandeur> relu(NevezGrandeurParticuliereEnLecture(PARTICULIER_TABLEAU2_TENSEURHH, ic));
  ASSERT_EQ(relu->NbMaxiNumeroOrdre(), 36);
  for (int k = 1; k <= 36; ++k)
    EXPECT_EQ(relu->GrandeurNumOrdre(k), a.GrandeurNumOrdre(k)) << k;
  std::string mot;
  ic >> mot;
  EXPECT_EQ(mot, "fin");

  // value text (the keyword text) into a table of the same shape
  std::ostringstream valeur;
  a.Ecriture_grandeur(valeur);
  Tab2_Grandeur_TenseurHH b = Table(2, 3);
  b.InitParDefaut();
  std::istringstream iv(valeur.str());
  b.Lecture_grandeur(iv);
  for (int k = 1; k <= 36; ++k)
    EXPECT_EQ(b.GrandeurNumOrdre(k), a.GrandeurNumOrdre(k)) << k;

  // shapes that differ in either size
  for (const std::string& texte : {std::string(" Tableau2_de_tenseurHH_nb= 2 3 "), std::string(" Tableau2_de_tenseurHH_nb= 3 2 ")})
  {
    Tab2_Grandeur_TenseurHH c(Tenseur2HH(), 2, 2);
    std::istringstream is(texte);
    KV_EXPECT_STOP(is >> c, "\n erreur en lecteur, les tailles actuelles du tableau2: 2 2 sont  differentes des tailles lues: ");
  }
  std::istringstream faux(" Tableau_de_tenseurHH_nb= 1 ");
  KV_EXPECT_STOP(Tab2_Grandeur_TenseurHH x(faux), "\n erreur en lecteur, on attendait le mot cle: Tableau2_de_tenseurHH_nb= "
                                                  "\n Tab2_Grandeur_TenseurHH::Tab2_Grandeur_TenseurHH(istream & ent)");
}

// A damaged size stops at the first missing entry instead of sizing the array for it.
TEST(Tab2_Grandeur_TenseurHH, DamagedSizesStopWithoutAllocatingForThem)
{
  std::ostringstream un;
  EcritureGrandeurPourLectureAvecCreation(un, Grandeur_TenseurHH(Tenseur2HH(1., 2., 3.)));
  std::istringstream is(" Tableau2_de_tenseurHH_nb= 40000 40000 " + un.str());
  KV_EXPECT_STOP(delete NevezGrandeurParticuliereEnLecture(PARTICULIER_TABLEAU2_TENSEURHH, is),
                 "\n erreur en lecteur, on attendait le mot cle: Grandeur_TenseurHH= ");
  std::istringstream trop(" Tableau2_de_tenseurHH_nb= 2000000000 2000000000 ");
  KV_EXPECT_STOP(Tab2_Grandeur_TenseurHH t(trop), "\n erreur en lecture des tailles du tableau2 ");
}

}  // namespace
