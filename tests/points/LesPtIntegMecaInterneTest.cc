// Table of the integration-point states of an element: links to the stresses, resizing,
// commit, mean modulus, restart record and text form.

#include <memory>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "KvTestSupport.h"
#include "points/LesPtIntegMecaInterne.h"
#include "frame/ParaGlob.h"
#include "tensors/ordre2/Tenseur.h"

namespace {

// Checks that a table of integration points and its table of pointers to the stresses at t stay in
// step: after construction, copy, assignment, resizing with a dimension and reading, entry i must
// be the address of the stress inside point i. The tests fill a table through one helper, run an
// operation, then compare both values and links. The restart tests commit first, because the
// record carries the stress at t, whereas the helper fills the one at t+dt. The fixture supplies
// the global parameters for dimension 3 when none exist yet.
class LesPtIntegMecaInterneTest : public ::testing::Test
{
 protected:
  void SetUp() override
  {
    // An instance already in place is left alone; one created here belongs to the fixture and is
    // destroyed with it at the end of the test.
    if (ParaGlob::param == nullptr) para = std::make_unique<ParaGlob>(3);
  }
  std::unique_ptr<ParaGlob> para;
};

// Both pointer tables designate the stresses of the table's own points.
void ExpectRelie(LesPtIntegMecaInterne& tab, Tableau<TenseurHH*>& tabSig_t)
{
  // The sizes must agree before the loop, which would otherwise index past the end of the shorter
  // table; the assertion leaves this helper, not the calling test.
  ASSERT_EQ(tabSig_t.Taille(), tab.NbPti());
  for (int i = 1; i <= tab.NbPti(); ++i) EXPECT_EQ(tabSig_t(i), &tab(i).SigHH_t()) << i;
}

// A table of n points of dimension 3 with distinct values.
LesPtIntegMecaInterne TableRemplie(int n)
{
  LesPtIntegMecaInterne tab(n, 3);
  for (int i = 1; i <= n; ++i) {
    PtIntegMecaInterne& p = tab(i);
    p.Change_Nb_mail(1);
    p.Change_Nb_ele(4);
    p.Change_Nb_pti(i);
    // Thirds and sevenths have no exact binary or short decimal form, so a text form that dropped
    // digits would be noticed. The stress at t is not filled and stays zero, which the copy test
    // relies on.
    p.SigHH().Coor(1, 2) = i + 1. / 3.;
    p.EpsBB().Coor(3, 3) = -i / 7.;
    p.ModuleCompressibilite() = 10. * i;
    p.M_tdt() = Coordonnee(i, 0.5, 0.25);
    p.Deformation_equi()(2) = 0.1 * i;
  }
  return tab;
}

TEST_F(LesPtIntegMecaInterneTest, ConstructionEtLiens)
{
  LesPtIntegMecaInterne vide;
  EXPECT_EQ(vide.NbPti(), 0);
  EXPECT_EQ(vide.DimTens(), 0);
  EXPECT_EQ(vide.TabSigHH_t().Taille(), 0);

  LesPtIntegMecaInterne tab(4, 2);
  EXPECT_EQ(tab.NbPti(), 4);
  EXPECT_EQ(tab.DimTens(), 2);
  ExpectRelie(tab, tab.TabSigHH_t());
  // each point has tensors of its own
  EXPECT_NE(&tab(1).SigHH(), &tab(2).SigHH());
  // the prescribed-stress reader writes through the table of pointers
  tab.TabSigHH_t()(3)->Coor(1, 1) = 8.;
  EXPECT_EQ(tab(3).SigHH_t()(1, 1), 8.);
  // Points are numbered from 1 to 4 here, so 5 is the first index past the end.
  KV_EXPECT_STOP(tab(5), "composante inexistante");
}

TEST_F(LesPtIntegMecaInterneTest, CopieEtAffectationReliees)
{
  LesPtIntegMecaInterne source = TableRemplie(3);
  LesPtIntegMecaInterne copie(source);
  ExpectRelie(copie, copie.TabSigHH_t());
  EXPECT_EQ(copie(2).SigHH()(1, 2), source(2).SigHH()(1, 2));
  // Writing into the copy must not reach the source, whose stress at t was left at zero by the
  // filling helper.
  copie(2).SigHH_t().Coor(1, 1) = -5.;
  EXPECT_EQ(source(2).SigHH_t()(1, 1), 0.);

  // The target starts with one point, so the assignment has to change the size and rebuild the
  // links as well as copy values.
  LesPtIntegMecaInterne cible(1, 3);
  cible = source;
  ASSERT_EQ(cible.NbPti(), 3);
  ExpectRelie(cible, cible.TabSigHH_t());
  EXPECT_EQ(cible(3).Nb_pti(), 3);
  // Self-assignment must not release or relink anything in a way that leaves pointers to old
  // points.
  cible = cible;
  ExpectRelie(cible, cible.TabSigHH_t());
}

TEST_F(LesPtIntegMecaInterneTest, AgrandissementGardeLesPoints)
{
  LesPtIntegMecaInterne tab = TableRemplie(2);
  // Without a dimension the first points keep their values, but their pointers must still match
  // wherever the points now are.
  tab.Change_taille_PtIntegMeca(4);
  ASSERT_EQ(tab.NbPti(), 4);
  EXPECT_EQ(tab(2).SigHH()(1, 2), 2. + 1. / 3.);
  EXPECT_EQ(tab(1).ModuleCompressibilite(), 10.);
  EXPECT_EQ(tab.TabSigHH_t()(1), &tab(1).SigHH_t());
  EXPECT_EQ(tab.TabSigHH_t()(2), &tab(2).SigHH_t());
  // new points are placeholders without tensors
  EXPECT_EQ(tab.TabSigHH_t()(3), nullptr);
  EXPECT_EQ(tab.TabSigHH_t()(4), nullptr);
  // an unchanged size changes nothing
  TenseurHH* sig = tab.TabSigHH_t()(1);
  // The saved address shows that nothing was rebuilt. The form that also takes a dimension behaves
  // differently: it resets the points even when the size is the same.
  tab.Change_taille_PtIntegMeca(4);
  EXPECT_EQ(tab.TabSigHH_t()(1), sig);
  EXPECT_EQ(tab(1).ModuleCompressibilite(), 10.);
}

TEST_F(LesPtIntegMecaInterneTest, RedimensionnementAvecDimensionRemetAZero)
{
  LesPtIntegMecaInterne tab = TableRemplie(3);
  // Set beforehand so that the reset has invariants to remove; a new point would pass that check
  // without any work.
  tab(2).Change_statut_Invariants_contrainte(true);
  tab.Change_taille_PtIntegMeca(3, 3);
  ASSERT_EQ(tab.NbPti(), 3);
  ExpectRelie(tab, tab.TabSigHH_t());
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(tab(i).SigHH().MaxiComposante(), 0.);
    EXPECT_EQ(tab(i).EpsBB().MaxiComposante(), 0.);
    // The value -1 marks a modulus or volume that has not been computed, so a reset goes back to
    // -1 and not to 0.
    EXPECT_EQ(tab(i).ModuleCompressibilite(), -1.);
    EXPECT_EQ(tab(i).Volume_pti(), -1.);
    EXPECT_FALSE(tab(i).Statut_Invariants_contrainte());
    EXPECT_EQ(tab(i).Nb_pti(), 0);
  }
  // and to another dimension: the points take it
  tab.Change_taille_PtIntegMeca(2, 2);
  EXPECT_EQ(tab.DimTens(), 2);
  ExpectRelie(tab, tab.TabSigHH_t());
}

TEST_F(LesPtIntegMecaInterneTest, CompressibiliteMoyenne)
{
  // An empty table gives 0 instead of dividing by a count of zero.
  EXPECT_EQ(LesPtIntegMecaInterne().CompressibiliteMoyenne(), 0.);
  LesPtIntegMecaInterne tab(2, 3);
  tab(1).ModuleCompressibilite() = 2.;  // point 2 never computed: -1
  // The -1 of the second point enters the mean like any other value: (2 - 1) / 2 = 0.5.
  EXPECT_DOUBLE_EQ(tab.CompressibiliteMoyenne(), 0.5);
}

TEST_F(LesPtIntegMecaInterneTest, ValidationEtRetourArriereDeChaquePoint)
{
  LesPtIntegMecaInterne tab = TableRemplie(3);
  tab.TdtversT();
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(tab(i).SigHH_t()(1, 2), i + 1. / 3.);
    EXPECT_TRUE(tab(i).M_t() == tab(i).M_tdt());
    // Spoils the stress at t+dt after the commit, so that the roll back has something to restore
    // from the stress at t.
    tab(i).SigHH().Coor(1, 2) = 100.;
  }
  tab.TversTdt();
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(tab(i).SigHH()(1, 2), i + 1. / 3.);
}

TEST_F(LesPtIntegMecaInterneTest, RepriseCas1EtCas2)
{
  LesPtIntegMecaInterne tab = TableRemplie(3);
  // The record holds one stress per point, the one at t, and reading puts it at both times.
  // Without this commit the zeros at t would be written and the checks on both stresses would
  // fail.
  tab.TdtversT();
  for (int cas : {1, 2}) {
    std::stringstream flux;
    tab.Ecriture_base_info(flux, cas);
    const std::string texte = flux.str();
    const std::string entete = cas == 1 ? "\n grandeurs_aux_points_d_integration: taille= 3  \n pti 1 \n epsBB= "
                                        : "\n grandeurs_aux_points_d_integration: \n pti 1 \n epsBB= ";
    // Searching backwards from position 0 can match at the very start alone, which makes this a
    // test of the prefix.
    EXPECT_EQ(texte.rfind(entete, 0), 0u) << texte.substr(0, 80);
    EXPECT_NE(texte.find(" \n pti 3 \n epsBB= "), std::string::npos);
    LesPtIntegMecaInterne lu(3, 3);
    // Taking the text above did not consume the stream, so the same record is read here.
    lu.Lecture_base_info(flux, cas);
    ASSERT_TRUE(flux);
    ExpectRelie(lu, lu.TabSigHH_t());
    for (int i = 1; i <= 3; ++i) {
      EXPECT_EQ(lu(i).SigHH()(1, 2), i + 1. / 3.);
      EXPECT_EQ(lu(i).SigHH_t()(1, 2), i + 1. / 3.);
      EXPECT_EQ(lu(i).EpsBB()(3, 3), -i / 7.);
      EXPECT_EQ(lu(i).Deformation_equi_t()(2), 0.1 * i);
      EXPECT_TRUE(lu(i).M_t() == tab(i).M_tdt());
      EXPECT_EQ(lu(i).Nb_pti(), i);
    }
  }
}

TEST_F(LesPtIntegMecaInterneTest, RepriseRefuseUnAutreNombreDePoints)
{
  std::stringstream flux;
  // Case 1 carries the count, so 3 points for an element of 2 are refused by comparing the two
  // numbers.
  TableRemplie(3).Ecriture_base_info(flux, 1);
  LesPtIntegMecaInterne lu(2, 3);
  KV_EXPECT_STOP(lu.Lecture_base_info(flux, 1),
                 "\n *** erreur en lecture des points d'integration: nombre de points lu 3 alors que l'element en a 2");
}

TEST_F(LesPtIntegMecaInterneTest, RepriseRefuseUnEnregistrementDecale)
{
  // case 2 has no count: a record of 2 points read by an element of 3 runs out of points
  std::stringstream flux;
  TableRemplie(2).Ecriture_base_info(flux, 2);
  LesPtIntegMecaInterne lu(3, 3);
  KV_EXPECT_STOP(lu.Lecture_base_info(flux, 2), "on attendait le point 3 et on a lu rien");
  // a point number out of order
  std::stringstream flux2;
  TableRemplie(2).Ecriture_base_info(flux2, 2);
  std::string texte = flux2.str();
  // Both strings have 7 characters. The leading space keeps the search on the heading of the point
  // and away from the number written as ",pti" inside a record.
  texte.replace(texte.find(" pti 2 "), 7, " pti 5 ");
  std::istringstream ent(texte);
  LesPtIntegMecaInterne lu2(2, 3);
  KV_EXPECT_STOP(lu2.Lecture_base_info(ent, 2), "on attendait le point 2 et on a lu 5");
}

TEST_F(LesPtIntegMecaInterneTest, CasDeRepriseInconnu)
{
  LesPtIntegMecaInterne tab(1, 3);
  std::ostringstream sort;
  KV_EXPECT_STOP(tab.Ecriture_base_info(sort, 3), "\nErreur : valeur incorrecte du type d'écriture !\n"
                                                  "LesPtIntegMecaInterne::Ecriture_base_info(ostream& sort,const int cas)"
                                                  " cas= 3\n");
  // The stream is empty, yet the message is about the case: the case is refused before any missing
  // data is noticed.
  std::istringstream ent("");
  KV_EXPECT_STOP(tab.Lecture_base_info(ent, 0), "\nErreur : valeur incorrecte du type de lecture !\n"
                                                "LesPtIntegMecaInterne::Lecture_base_info(istream& ent,const "
                                                " cas= 0\n");
}

TEST_F(LesPtIntegMecaInterneTest, FormeTexte)
{
  LesPtIntegMecaInterne tab = TableRemplie(2);
  std::stringstream flux;
  flux << tab;
  EXPECT_EQ(flux.str().rfind("LesPtIntegMecaInterne Tableau :taille= 2 PtIntegMecaInterne ", 0), 0u);
  EXPECT_EQ(flux.str().back(), '\n');
  // The table read into already has the right number of points and their dimension, since a point
  // can be read only into tensors it already has.
  LesPtIntegMecaInterne lu(2, 3);
  flux >> lu;
  ASSERT_TRUE(flux);
  ExpectRelie(lu, lu.TabSigHH_t());
  // No commit is needed before this form, unlike the restart record: the stress at t+dt comes back
  // directly.
  EXPECT_EQ(lu(2).SigHH()(1, 2), 2. + 1. / 3.);
  EXPECT_EQ(lu(1).EpsBB()(3, 3), -1. / 7.);

  std::istringstream mauvais("LesPtInteg ");
  KV_EXPECT_STOP(mauvais >> lu, "\nErreur, en lecture d'une instance  LesPtIntegMecaInterne "
                                " on attendait LesPtIntegMecaInterne et on a lue: LesPtInteg"
                                "istream & operator >> (istream & entree, LesPtIntegMecaInterne & pti)\n");
}

}  // namespace
