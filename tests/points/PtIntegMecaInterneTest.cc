// Integration-point state: construction, copies, invariants, commit and roll back,
// transfers between tensor dimensions, restart record and text form.

#include <cmath>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "KvTestSupport.h"
#include "points/PtIntegMecaInterne.h"
#include "frame/ParaGlob.h"
#include "geometry/Vecteur.h"
#include "tensors/ordre2/Tenseur.h"
#include "tensors/ordre2/Tenseur1HB.h"
#include "tensors/ordre2/Tenseur2HB.h"
#include "tensors/ordre2/Tenseur3BB.h"
#include "tensors/ordre2/Tenseur3HB.h"
#include "tensors/ordre2/Tenseur3HH.h"

namespace {

// Checks one integration point: its tensors, equivalents, optional invariants, positions, moduli
// and numbers, as they pass through copies, commit, roll back, changes of dimension and text. Most
// tests fill a point with distinct values, apply one operation and compare field by field, so a
// swapped or forgotten field shows up. Two rules recur: a point without tensors refuses access to
// them, and invariants exist only once their status has been set. The last tests follow stress
// equivalents that are recorded first and formed when read, and check that every route gives the
// values of the recorded stress.
class PtIntegMecaInterneTest : public ::testing::Test
{
 protected:
  void SetUp() override
  {
    // Created only when no global parameters exist, and then owned by the fixture, so it lasts
    // until the end of the test that made it.
    if (ParaGlob::param == nullptr) para = std::make_unique<ParaGlob>(3);
  }
  std::unique_ptr<ParaGlob> para;
};

// A point of dimension d with distinct values in every field.
PtIntegMecaInterne PointRempli(int d, double base)
{
  PtIntegMecaInterne p(d);
  // Writing the lower half is enough, because these tensors are symmetric: what is written at (3,
  // 2) is read back at (2, 3).
  for (int i = 1; i <= d; ++i)
    for (int j = 1; j <= i; ++j) {
      // The multiples of 10 to 50 tell the five tensors apart. With base 1, component (2, 1) is 22
      // in the first, 42 in the second and 102 in the stress at t.
      p.EpsBB().Coor(i, j) = base + 10 * i + j;
      p.DepsBB().Coor(i, j) = base + 20 * i + j;
      p.DeltaEpsBB().Coor(i, j) = base + 30 * i + j;
      p.SigHH().Coor(i, j) = base + 40 * i + j;
      p.SigHH_t().Coor(i, j) = base + 50 * i + j;
    }
  for (int k = 1; k <= 4; ++k) {
    p.Deformation_equi()(k) = base + 0.1 * k;
    p.Deformation_equi_t()(k) = base + 0.2 * k;
  }
  p.Sig_equi()(1) = base + 1. / 3.;
  p.Sig_equi()(2) = base + 2. / 3.;
  p.ModuleCompressibilite() = base + 100.;
  p.ModuleCisaillement() = base + 50.;
  p.Volume_pti() = base + 0.125;
  p.M_0() = Coordonnee(base, 1., 2.);
  p.M_t() = Coordonnee(base, 3., 4.);
  p.M_tdt() = Coordonnee(base, 5., 6.);
  p.Change_Nb_mail(2);
  p.Change_Nb_ele(17);
  p.Change_Nb_pti(5);
  // The status creates the vectors, so it must come before the loop that fills them. The
  // strain-rate invariants are left absent, which gives the tests a case of each kind.
  p.Change_statut_Invariants_deformation(true);
  p.Change_statut_Invariants_contrainte(true);
  // The number of invariants follows the tensor dimension, not a fixed 3, so the loop takes its
  // bound from the vector.
  for (int k = 1; k <= p.EpsInvar().Taille(); ++k) {
    p.EpsInvar()(k) = base + k;
    p.SigInvar()(k) = base - k;
  }
  return p;
}

void ExpectTenseursEgaux(const TenseurBB& a, const TenseurBB& b)
{
  // Compared first because the loops index b with the dimension of a.
  ASSERT_EQ(a.Dimension(), b.Dimension());
  for (int i = 1; i <= a.Dimension(); ++i)
    for (int j = 1; j <= a.Dimension(); ++j) EXPECT_EQ(a(i, j), b(i, j)) << i << j;
}
void ExpectTenseursEgaux(const TenseurHH& a, const TenseurHH& b)
{
  ASSERT_EQ(a.Dimension(), b.Dimension());
  for (int i = 1; i <= a.Dimension(); ++i)
    for (int j = 1; j <= a.Dimension(); ++j) EXPECT_EQ(a(i, j), b(i, j)) << i << j;
}

// Every field of a and b equal (invariants included).
void ExpectPointsEgaux(const PtIntegMecaInterne& a, const PtIntegMecaInterne& b)
{
  ExpectTenseursEgaux(a.EpsBB_const(), b.EpsBB_const());
  ExpectTenseursEgaux(a.DepsBB_const(), b.DepsBB_const());
  ExpectTenseursEgaux(a.DeltaEpsBB_const(), b.DeltaEpsBB_const());
  ExpectTenseursEgaux(a.SigHH_const(), b.SigHH_const());
  ExpectTenseursEgaux(a.SigHH_t_const(), b.SigHH_t_const());
  EXPECT_TRUE(a.Deformation_equi_const() == b.Deformation_equi_const());
  EXPECT_TRUE(a.Deformation_equi_t_const() == b.Deformation_equi_t_const());
  EXPECT_TRUE(a.Sig_equi_const() == b.Sig_equi_const());
  EXPECT_TRUE(a.Sig_equi_t_const() == b.Sig_equi_t_const());
  EXPECT_EQ(a.ModuleCompressibilite_const(), b.ModuleCompressibilite_const());
  EXPECT_EQ(a.ModuleCisaillement(), b.ModuleCisaillement());
  EXPECT_EQ(a.Volume_pti_const(), b.Volume_pti_const());
  EXPECT_TRUE(a.M_0() == b.M_0());
  EXPECT_TRUE(a.M_t() == b.M_t());
  EXPECT_TRUE(a.M_tdt() == b.M_tdt());
  EXPECT_EQ(a.Nb_mail(), b.Nb_mail());
  EXPECT_EQ(a.Nb_ele(), b.Nb_ele());
  EXPECT_EQ(a.Nb_pti(), b.Nb_pti());
  // The three statuses are settled before any vector is read, since asking for absent invariants
  // stops the program. Strain-rate invariants are compared here by presence; a test that needs
  // their values compares them itself.
  ASSERT_EQ(a.Statut_Invariants_deformation(), b.Statut_Invariants_deformation());
  ASSERT_EQ(a.Statut_Invariants_vitesseDeformation(), b.Statut_Invariants_vitesseDeformation());
  ASSERT_EQ(a.Statut_Invariants_contrainte(), b.Statut_Invariants_contrainte());
  if (a.Statut_Invariants_deformation()) {
    EXPECT_TRUE(a.EpsInvar_const() == b.EpsInvar_const());
  }
  if (a.Statut_Invariants_contrainte()) {
    EXPECT_TRUE(a.SigInvar_const() == b.SigInvar_const());
  }
}

TEST_F(PtIntegMecaInterneTest, PointParDefaut)
{
  PtIntegMecaInterne p;
  // A modulus or volume not yet computed is -1, which sets it apart from a computed zero.
  EXPECT_EQ(p.ModuleCompressibilite_const(), -1.);
  EXPECT_EQ(p.ModuleCisaillement(), -1.);
  EXPECT_EQ(p.Volume_pti_const(), -1.);
  EXPECT_TRUE(p.Deformation_equi_const() == Tableau<double>(4, 0.));
  EXPECT_TRUE(p.Deformation_equi_t_const() == Tableau<double>(4, 0.));
  EXPECT_TRUE(p.Sig_equi_const() == Tableau<double>(2, 0.));
  EXPECT_TRUE(p.Sig_equi_t_const() == Tableau<double>(2, 0.));
  EXPECT_TRUE(p.M_0() == Coordonnee(3));
  EXPECT_TRUE(p.M_tdt() == Coordonnee(3));
  EXPECT_EQ(p.Nb_mail() + p.Nb_ele() + p.Nb_pti(), 0);
  EXPECT_FALSE(p.Statut_Invariants_deformation() || p.Statut_Invariants_vitesseDeformation() ||
               p.Statut_Invariants_contrainte());
  // no tensors: an access stops with a message instead of reaching a null pointer
  KV_EXPECT_STOP(p.SigHH(), "n'a pas de tenseurs");
  // Invariants take their size from the tensors, so they cannot be created on a point that has
  // none.
  KV_EXPECT_STOP(p.Change_statut_Invariants_contrainte(true), "pas de tenseur de deformation");
}

TEST_F(PtIntegMecaInterneTest, DimensionDesTenseursIndependanteDeLEspace)
{
  PtIntegMecaInterne p(2);
  EXPECT_EQ(p.EpsBB().Dimension(), 2);
  EXPECT_EQ(p.DepsBB().Dimension(), 2);
  EXPECT_EQ(p.DeltaEpsBB().Dimension(), 2);
  EXPECT_EQ(p.SigHH().Dimension(), 2);
  EXPECT_EQ(p.SigHH_t().Dimension(), 2);
  EXPECT_EQ(p.SigHH().MaxiComposante(), 0.);
  // The positions keep the 3 coordinates of the space although the tensors are of order 2, as for
  // a plane state placed in space.
  EXPECT_EQ(p.M_0().Dimension(), 3);
  EXPECT_EQ(p.M_t().Dimension(), 3);
  EXPECT_EQ(p.M_tdt().Dimension(), 3);
}

TEST_F(PtIntegMecaInterneTest, DimensionRefusee)
{
  // The accepted orders are 1, 2 and 3. The negative values make sure that the sign is not dropped
  // on the way, and the message must carry the number exactly as given.
  for (int d : {0, 4, -2, -3}) {
    KV_EXPECT_STOP(PtIntegMecaInterne p(d), "\n *** erreur: cas non prevu: dimtens= " + std::to_string(d) +
                                                "\n PtIntegMecaInterne::PtIntegMecaInterne(int dimtens)");
  }
}

TEST_F(PtIntegMecaInterneTest, CopieProfonde)
{
  const PtIntegMecaInterne source = PointRempli(3, 1.);
  PtIntegMecaInterne copie(source);
  ExpectPointsEgaux(copie, source);
  // Different addresses show that the copy has its own tensors and vectors; the writes below then
  // confirm that the source does not follow.
  EXPECT_NE(&copie.SigHH(), &source.SigHH_const());
  EXPECT_NE(&copie.EpsInvar(), &source.EpsInvar_const());
  copie.SigHH().Coor(1, 1) = -99.;
  copie.EpsInvar()(1) = -99.;
  // With base 1 the helper gave 1 + 40 + 1 = 42 to this component and 1 + 1 = 2 to the first
  // invariant.
  EXPECT_EQ(source.SigHH_const()(1, 1), 1. + 41.);
  EXPECT_EQ(source.EpsInvar_const()(1), 2.);
}

TEST_F(PtIntegMecaInterneTest, AffectationCopieDansLesTenseursExistants)
{
  const PtIntegMecaInterne source = PointRempli(3, 1.);
  PtIntegMecaInterne cible(3);
  // The address is taken before the assignment, because a table of points hands out pointers to
  // such stresses and relies on them.
  const TenseurHH* sig = &cible.SigHH();
  // Gives the target invariants that the source lacks, so that their removal can be seen.
  cible.Change_statut_Invariants_vitesseDeformation(true);
  cible = source;
  ExpectPointsEgaux(cible, source);
  // the stress object stays, so pointers held on it stay valid
  EXPECT_EQ(&cible.SigHH(), sig);
  // the source has no strain-rate invariants: the target's go
  EXPECT_FALSE(cible.Statut_Invariants_vitesseDeformation());
}

TEST_F(PtIntegMecaInterneTest, AffectationDepuisUnPointSansTenseurs)
{
  PtIntegMecaInterne cible = PointRempli(3, 1.);
  // The target takes the state of the source whole, absences included: its tensors and invariants
  // go, and its volume returns to -1.
  cible = PtIntegMecaInterne();
  KV_EXPECT_STOP(cible.EpsBB(), "n'a pas de tenseurs");
  KV_EXPECT_STOP(cible.SigHH_t(), "n'a pas de tenseurs");
  EXPECT_FALSE(cible.Statut_Invariants_deformation());
  EXPECT_EQ(cible.Volume_pti_const(), -1.);
}

TEST_F(PtIntegMecaInterneTest, AffectationDUnAutreDimensionDuplique)
{
  // A point of another tensor dimension is taken whole, as the copy would.
  const PtIntegMecaInterne source = PointRempli(2, 1.);
  // Another base and another dimension, so that any value or size left over from the target would
  // differ from the source.
  PtIntegMecaInterne cible = PointRempli(3, 7.);
  cible = source;
  ExpectPointsEgaux(cible, source);
  EXPECT_EQ(cible.EpsInvar().Taille(), 2);
}

TEST_F(PtIntegMecaInterneTest, StatutDesInvariants)
{
  PtIntegMecaInterne p(2);
  p.Change_statut_Invariants_contrainte(false);  // absent: nothing
  EXPECT_FALSE(p.Statut_Invariants_contrainte());
  p.Change_statut_Invariants_contrainte(true);
  ASSERT_TRUE(p.Statut_Invariants_contrainte());
  EXPECT_EQ(p.SigInvar().Taille(), 2);
  p.SigInvar()(2) = 4.5;
  // The address and the 4.5 together show that asking again for existing invariants neither
  // replaces the vector nor clears it.
  const Vecteur* v = &p.SigInvar();
  p.Change_statut_Invariants_contrainte(true);  // kept with its values
  EXPECT_EQ(&p.SigInvar(), v);
  EXPECT_EQ(p.SigInvar()(2), 4.5);
  p.Change_statut_Invariants_vitesseDeformation(true);
  EXPECT_EQ(p.DepsInvar().Taille(), 2);
  p.Change_statut_Invariants_contrainte(false);
  EXPECT_FALSE(p.Statut_Invariants_contrainte());
  // Once removed, the invariants are refused with a message, so a caller has to look at the status
  // before reading them.
  KV_EXPECT_STOP(p.SigInvar(), "les invariants demandes n'existent pas");
}

TEST_F(PtIntegMecaInterneTest, ValidationEtRetourArriere)
{
  PtIntegMecaInterne p = PointRempli(3, 1.);
  // Held by value: a reference would follow the point and could not show what the commit had
  // received.
  const Tableau<double> def_tdt = p.Deformation_equi_const();
  const Tableau<double> sig_tdt = p.Sig_equi_const();
  // The helper gave different values to the two times, so equality afterwards can come only from
  // the commit.
  p.TdtversT();
  ExpectTenseursEgaux(p.SigHH_t_const(), p.SigHH_const());
  EXPECT_TRUE(p.Deformation_equi_t_const() == def_tdt);
  EXPECT_TRUE(p.Sig_equi_t_const() == sig_tdt);
  EXPECT_TRUE(p.M_t() == p.M_tdt());
  // The initial position belongs to neither time, and must pass through both the commit and the
  // roll back unchanged.
  const Coordonnee m0 = p.M_0();
  // a new increment, abandoned
  p.SigHH().Coor(2, 3) = 1234.;
  p.Deformation_equi()(3) = 55.;
  p.Sig_equi()(1) = 66.;
  p.M_tdt()(1) = 77.;
  // the moduli and volume of its evaluation (a contact's penalty reads them after)
  p.ModuleCompressibilite() = 88.;
  p.ModuleCisaillement() = 99.;
  p.Volume_pti() = 11.;
  p.TversTdt();
  // The moduli and the volume have no separate accessor at t in these tests, yet the roll back
  // must return what they were at the commit: 1 + 100 = 101, 1 + 50 = 51 and 1 + 0.125 = 1.125.
  EXPECT_EQ(p.ModuleCompressibilite_const(), 101.);
  // The cast selects the const overload on a point that is not const itself.
  EXPECT_EQ(static_cast<const PtIntegMecaInterne&>(p).ModuleCisaillement(), 51.);
  EXPECT_EQ(p.Volume_pti_const(), 1.125);
  ExpectTenseursEgaux(p.SigHH_const(), p.SigHH_t_const());
  // Read at (2, 3) but filled as row 3, column 2, hence 1 + 40*3 + 2 = 123.
  EXPECT_EQ(p.SigHH_const()(2, 3), 1. + 40 * 3 + 2);
  EXPECT_TRUE(p.Deformation_equi_const() == def_tdt);
  EXPECT_TRUE(p.Sig_equi_const() == sig_tdt);
  EXPECT_TRUE(p.M_tdt() == p.M_t());
  EXPECT_TRUE(p.M_0() == m0);
}

TEST_F(PtIntegMecaInterneTest, Transfert2Da3DAvecEtSansMiseAZero)
{
  const PtIntegMecaInterne p2 = PointRempli(2, 1.);
  for (bool plusZero : {false, true}) {
    PtIntegMecaInterne p3(3);
    // The 5s sit where a 2D point has no component. They must survive when zeroing is not asked
    // for and vanish when it is, whereas the leading 2 by 2 block is overwritten in both runs.
    p3.SigHH().Coor(3, 3) = 5.;
    p3.EpsBB().Coor(1, 3) = 5.;
    p3.Change_statut_Invariants_deformation(true);
    p3.EpsInvar()(3) = 5.;
    p3.Affectation_2D_a_3D(p2, plusZero);
    const double reste = plusZero ? 0. : 5.;
    EXPECT_EQ(p3.SigHH()(3, 3), reste);
    EXPECT_EQ(p3.EpsBB()(1, 3), reste);
    // The strain invariants existed beforehand, so their third component follows the flag just
    // like the tensors.
    EXPECT_EQ(p3.EpsInvar()(3), reste);
    for (int i = 1; i <= 2; ++i) {
      EXPECT_EQ(p3.EpsInvar()(i), p2.EpsInvar_const()(i));
      for (int j = 1; j <= 2; ++j) {
        EXPECT_EQ(p3.EpsBB()(i, j), p2.EpsBB_const()(i, j));
        EXPECT_EQ(p3.DepsBB()(i, j), p2.DepsBB_const()(i, j));
        EXPECT_EQ(p3.DeltaEpsBB()(i, j), p2.DeltaEpsBB_const()(i, j));
        EXPECT_EQ(p3.SigHH()(i, j), p2.SigHH_const()(i, j));
        EXPECT_EQ(p3.SigHH_t()(i, j), p2.SigHH_t_const()(i, j));
      }
    }
    // created when absent: a zero 3-vector receiving the first two components
    ASSERT_TRUE(p3.Statut_Invariants_contrainte());
    EXPECT_EQ(p3.SigInvar().Taille(), 3);
    EXPECT_EQ(p3.SigInvar()(2), p2.SigInvar_const()(2));
    // Zero in both runs, whatever the flag, because this vector did not exist before the transfer
    // and starts from zeros.
    EXPECT_EQ(p3.SigInvar()(3), 0.);
    // every other field copied
    EXPECT_TRUE(p3.Deformation_equi_const() == p2.Deformation_equi_const());
    EXPECT_TRUE(p3.Sig_equi_t_const() == p2.Sig_equi_t_const());
    EXPECT_EQ(p3.ModuleCisaillement(), p2.ModuleCisaillement());
    EXPECT_EQ(p3.Volume_pti_const(), p2.Volume_pti_const());
    EXPECT_TRUE(p3.M_0() == p2.M_0());
    EXPECT_EQ(p3.Nb_ele(), 17);
  }
}

TEST_F(PtIntegMecaInterneTest, Transfert1Da3DMisAZero)
{
  PtIntegMecaInterne p1(1);
  p1.EpsBB().Coor(1, 1) = 0.25;
  // Filled everywhere first, so that each zero found afterwards was put there by the transfer.
  PtIntegMecaInterne p3 = PointRempli(3, 1.);
  p3.Affectation_1D_a_3D(p1, true);
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j) EXPECT_EQ(p3.EpsBB()(i, j), (i == 1 && j == 1) ? 0.25 : 0.) << i << j;
  // The 1D stress was left at zero, so a zero greatest component shows that neither old values nor
  // the transferred one remain.
  EXPECT_EQ(p3.SigHH().MaxiComposante(), 0.);
}

TEST_F(PtIntegMecaInterneTest, TransfertsVersUneDimensionInferieure)
{
  const PtIntegMecaInterne p3 = PointRempli(3, 1.);
  PtIntegMecaInterne p2(2), p1(1);
  // Going down keeps the leading block and drops the rest: 2 by 2 here, the single component (1,
  // 1) on the next line.
  p2.Affectation_3D_a_2D(p3);
  p1.Affectation_3D_a_1D(p3);
  for (int i = 1; i <= 2; ++i)
    for (int j = 1; j <= 2; ++j) EXPECT_EQ(p2.SigHH()(i, j), p3.SigHH_const()(i, j));
  EXPECT_EQ(p1.SigHH_t()(1, 1), p3.SigHH_t_const()(1, 1));
  EXPECT_EQ(p1.DeltaEpsBB()(1, 1), p3.DeltaEpsBB_const()(1, 1));
  // The targets had no invariants; these are created with the size of the target, 2 and 1, and not
  // with the 3 of the source.
  ASSERT_EQ(p2.EpsInvar().Taille(), 2);
  ASSERT_EQ(p1.SigInvar().Taille(), 1);
  EXPECT_EQ(p2.EpsInvar()(2), p3.EpsInvar_const()(2));
  EXPECT_EQ(p1.SigInvar()(1), p3.SigInvar_const()(1));
  EXPECT_EQ(p1.Volume_pti_const(), p3.Volume_pti_const());
}

TEST_F(PtIntegMecaInterneTest, ArgumentSansInvariantsSupprimeCeuxDeThis)
{
  struct Cas
  {
    int dim_this, dim_arg;
    // A plain function pointer is enough, because the lambdas in the table capture nothing.
    void (*transfert)(PtIntegMecaInterne&, const PtIntegMecaInterne&);
  };
  const Cas cas[] = {
      {3, 2, [](PtIntegMecaInterne& a, const PtIntegMecaInterne& b) { a.Affectation_2D_a_3D(b, false); }},
      {2, 3, [](PtIntegMecaInterne& a, const PtIntegMecaInterne& b) { a.Affectation_3D_a_2D(b); }},
      {3, 1, [](PtIntegMecaInterne& a, const PtIntegMecaInterne& b) { a.Affectation_1D_a_3D(b, true); }},
      {1, 3, [](PtIntegMecaInterne& a, const PtIntegMecaInterne& b) { a.Affectation_3D_a_1D(b); }},
  };
  for (const Cas& c : cas) {
    PtIntegMecaInterne p = PointRempli(c.dim_this, 1.);
    // The filling helper creates strain and stress invariants only, so the third kind is added to
    // have all three to remove.
    p.Change_statut_Invariants_vitesseDeformation(true);
    // The temporary argument has tensors of the right order but no invariants, so the removal is
    // due to their absence and not to a refused transfer.
    c.transfert(p, PtIntegMecaInterne(c.dim_arg));
    EXPECT_FALSE(p.Statut_Invariants_deformation()) << c.dim_this << c.dim_arg;
    EXPECT_FALSE(p.Statut_Invariants_vitesseDeformation()) << c.dim_this << c.dim_arg;
    EXPECT_FALSE(p.Statut_Invariants_contrainte()) << c.dim_this << c.dim_arg;
  }
}

TEST_F(PtIntegMecaInterneTest, ControlesDesTransferts)
{
  const std::string ligne = "\n PtIntegMecaInterne::Affectation_2D_a_3D(..";
  // One point of each order and one without tensors. Each call below breaks a single condition, so
  // the message expected does not depend on which check comes first.
  PtIntegMecaInterne vide, p1(1), p2(2), p3(3);
  KV_EXPECT_STOP(p3.Affectation_2D_a_3D(vide, true),
                 "\n *** erreur les tenseurs de l'argument ne sont pas affecte: par exemple ptintmec.epsBB == NULL " +
                     ligne);
  KV_EXPECT_STOP(vide.Affectation_2D_a_3D(p2, true),
                 "\n *** erreur les tenseurs de this ne sont pas affecte: par exemple epsBB == NULL " + ligne);
  // As an argument p2 would be right; it is the order of the receiving point, 2 instead of 3, that
  // is refused.
  KV_EXPECT_STOP(p2.Affectation_2D_a_3D(p2, true), "\n *** erreur l'ordre de this (2) est different de 3" + ligne);
  KV_EXPECT_STOP(p3.Affectation_2D_a_3D(p1, true),
                 "\n *** erreur l'ordre de ptintmec.epsBB (1) est different de 2" + ligne);
  KV_EXPECT_STOP(p3.Affectation_3D_a_2D(p3), "\n *** erreur l'ordre de this (3) est different de 2"
                                             "\n PtIntegMecaInterne::Affectation_3D_a_2D(..");
  KV_EXPECT_STOP(p1.Affectation_3D_a_1D(p2), "\n *** erreur l'ordre de ptintmec.epsBB (2) est different de 3"
                                             "\n PtIntegMecaInterne::Affectation_3D_a_1D(..");
  KV_EXPECT_STOP(p3.Affectation_1D_a_3D(p3, false), "\n *** erreur l'ordre de ptintmec.epsBB (3) est different de 1"
                                                    "\n PtIntegMecaInterne::Affectation_1D_a_3D(..");
}

TEST_F(PtIntegMecaInterneTest, EnregistrementDeReprise)
{
  // Order 1 keeps one component per tensor, which makes the whole record short enough to compare
  // as a literal.
  PtIntegMecaInterne p(1);
  p.EpsBB().Coor(1, 1) = 0.5;
  p.DepsBB().Coor(1, 1) = 0.25;
  p.DeltaEpsBB().Coor(1, 1) = 0.125;
  p.SigHH().Coor(1, 1) = 7.;
  // The two stresses differ so that the record shows which one it takes: 6, the one at t. The
  // equivalents and the position come from t+dt, which is why a point is normally committed before
  // it is written.
  p.SigHH_t().Coor(1, 1) = 6.;
  p.Deformation_equi()(1) = 1.;
  p.Deformation_equi()(4) = 4.;
  p.Sig_equi()(2) = 2.;
  p.ModuleCompressibilite() = 3.;
  p.Volume_pti() = 0.1;
  p.Change_statut_Invariants_contrainte(true);
  p.SigInvar()(1) = 9.;
  p.M_tdt() = Coordonnee(1., 2., 3.);
  p.Change_Nb_mail(1);
  p.Change_Nb_ele(2);
  p.Change_Nb_pti(3);
  std::ostringstream sort;
  // A low precision that the record must not use: 0.1 is still expected with 17 significant
  // digits.
  sort.precision(4);
  p.Ecriture_base_info(sort, 2);
  // Each group of invariants begins with 0 when absent, or 1 followed by its vector, so the reader
  // knows whether to create or delete them.
  EXPECT_EQ(sort.str(),
            "\n epsBB= Tenseur1BB 0.5 "
            "\n depsBB= Tenseur1BB 0.25 "
            "\n deltaEpsBB= Tenseur1BB 0.125 "
            "\n sigHH= Tenseur1HH 6 "
            "\n def_equi= 1 def_duale_mises= 0 def_duale_mises_max= 0 delta_def_equi= 4"
            "\n sig_Mises= 0 sig_Tresca= 2"
            "\n mod_compress= 3 mod_cisaill= -1 volume_pti= 0.10000000000000001"
            "\n epsInvar= 0"
            "\n depsInvar= 0"
            "\n sigInvar= 1 Vecteur  taille= 1 9 "
            "\n M_tdt= Coordonnee  dim= 3 1 2 3  ,Mail 1 ,ele 2 ,pti 3"
            "\n tpsmetrique=  U= 0 tpsLoiComp=  U= 0");
  // the writer gives the stream its precision back
  EXPECT_EQ(sort.precision(), 4);
}

TEST_F(PtIntegMecaInterneTest, RepriseAllerRetour)
{
  // Multiples of 1/7 need all 17 digits, so the exact comparisons below also test the precision of
  // the record.
  PtIntegMecaInterne p = PointRempli(3, 1. / 7.);
  // Brings the stress at t level with the one at t+dt; the record keeps the former and the
  // equivalents of the latter.
  p.TdtversT();
  std::stringstream flux;
  p.Ecriture_base_info(flux, 1);
  PtIntegMecaInterne lu(3);
  // The initial position is not in the record. This mark must still be there after the reading.
  lu.M_0() = Coordonnee(-1., -2., -3.);
  lu.Change_statut_Invariants_vitesseDeformation(true);  // written absent: deleted
  lu.Lecture_base_info(flux, 1);
  ASSERT_TRUE(flux);
  ExpectTenseursEgaux(lu.EpsBB(), p.EpsBB());
  ExpectTenseursEgaux(lu.DeltaEpsBB(), p.DeltaEpsBB());
  ExpectTenseursEgaux(lu.SigHH(), p.SigHH_t());
  // The single recorded state serves both times, so the point restarts as if it had just been
  // committed.
  ExpectTenseursEgaux(lu.SigHH_t(), lu.SigHH());
  EXPECT_TRUE(lu.Deformation_equi() == p.Deformation_equi());
  EXPECT_TRUE(lu.Deformation_equi_t() == lu.Deformation_equi());
  EXPECT_TRUE(lu.Sig_equi_t_const() == p.Sig_equi());
  EXPECT_EQ(lu.ModuleCisaillement(), p.ModuleCisaillement());
  EXPECT_EQ(lu.Volume_pti(), p.Volume_pti());
  EXPECT_TRUE(lu.M_tdt() == p.M_tdt());
  EXPECT_TRUE(lu.M_t() == lu.M_tdt());
  EXPECT_TRUE(lu.M_0() == Coordonnee(-1., -2., -3.));
  EXPECT_FALSE(lu.Statut_Invariants_vitesseDeformation());
  ASSERT_TRUE(lu.Statut_Invariants_contrainte());
  EXPECT_TRUE(lu.SigInvar() == p.SigInvar());
  EXPECT_EQ(lu.Nb_ele(), 17);
}

TEST_F(PtIntegMecaInterneTest, RepriseRefuseDesInvariantsDUneAutreTaille)
{
  PtIntegMecaInterne p2 = PointRempli(2, 1.);
  std::stringstream flux;
  p2.Ecriture_base_info(flux, 2);
  // the tensors of a 3D point cannot take the 2D record either; replace them by 3D ones
  std::string texte = flux.str();
  PtIntegMecaInterne p3(3);
  std::ostringstream tenseurs3;
  tenseurs3 << "\n epsBB= ";
  // Writes the tensors of the 3D point in the layout of the record, so that the reading gets past
  // them and reaches the invariants.
  p3.EpsBB().Ecriture(tenseurs3);
  tenseurs3 << "\n depsBB= ";
  p3.DepsBB().Ecriture(tenseurs3);
  tenseurs3 << "\n deltaEpsBB= ";
  p3.DeltaEpsBB().Ecriture(tenseurs3);
  tenseurs3 << "\n sigHH= ";
  p3.SigHH().Ecriture(tenseurs3);
  // Joins 3D tensors to the rest of the 2D record. The search includes the line break and space,
  // so it stops at the start of that line and not inside "delta_def_equi=".
  texte = tenseurs3.str() + texte.substr(texte.find("\n def_equi="));
  std::istringstream ent(texte);
  KV_EXPECT_STOP(p3.Lecture_base_info(ent, 2), "taille lue 2 au lieu de 3");
}

TEST_F(PtIntegMecaInterneTest, RepriseDansUnPointSansTenseursArrete)
{
  std::stringstream flux;
  PointRempli(3, 1.).Ecriture_base_info(flux, 1);
  PtIntegMecaInterne vide;
  // The record is complete; what is refused is the point, which has no tensors to receive the
  // values.
  KV_EXPECT_STOP(vide.Lecture_base_info(flux, 1), "n'a pas de tenseurs dans lesquels lire");
}

TEST_F(PtIntegMecaInterneTest, FormeTexteComplete)
{
  PtIntegMecaInterne p = PointRempli(3, 1. / 3.);
  // With this third group present, the text has to carry all the invariants, and its heading
  // becomes 1 followed by a vector.
  p.Change_statut_Invariants_vitesseDeformation(true);
  std::stringstream flux;
  flux << p;
  const std::string texte = flux.str();
  EXPECT_EQ(texte.rfind("PtIntegMecaInterne \n epsBB= Tenseur3BB ", 0), 0u);
  // Several of these words, such as the stress and equivalents at t and the positions M0 and Mt,
  // do not occur in the restart record: this form keeps the two times apart.
  for (const char* mot : {"\n sigHH_t= Tenseur3HH ", "\n def_equi_t= ", " def_duale_mises_max_t= ",
                          "\n sig_Mises_t= ", " sig_Tresca_t= ", "\n volume_pti= ", "\n depsInvar= 1 Vecteur",
                          "\n M0= Coordonnee  dim= 3 ", " Mt= Coordonnee", " Mtdt= Coordonnee", " ,pti 5",
                          "\n tpsmetrique=  U= 0 tpsLoiComp=  U= 0"})
    EXPECT_NE(texte.find(mot), std::string::npos) << mot;
  PtIntegMecaInterne lu(3);
  flux >> lu;
  ASSERT_TRUE(flux);
  // Full equality without a commit, since nothing is merged between t and t+dt. The next two lines
  // add the strain-rate values, which the helper does not compare.
  ExpectPointsEgaux(lu, p);
  ASSERT_TRUE(lu.Statut_Invariants_vitesseDeformation());
  EXPECT_TRUE(lu.DepsInvar() == p.DepsInvar());
}

TEST_F(PtIntegMecaInterneTest, FormeTexteMotCleErrone)
{
  std::istringstream ent("PtIntegMeca ");
  PtIntegMecaInterne p(3);
  KV_EXPECT_STOP(ent >> p, "\nErreur, en lecture d'une instance  PtIntegMecaInterne "
                           " on attendait PtIntegMecaInterne et on a lue: PtIntegMeca"
                           "istream & operator >> (istream & entree, PtIntegMecaInterne & pti)\n");
}

TEST_F(PtIntegMecaInterneTest, FormeTexteDUnPointSansTenseurs)
{
  // Printed (tensors as "aucun"), but not read back: it has nothing to read into.
  std::stringstream flux;
  flux << PtIntegMecaInterne();
  EXPECT_NE(flux.str().find("\n epsBB= aucun "), std::string::npos);
  PtIntegMecaInterne vide;
  KV_EXPECT_STOP(flux >> vide, "n'a pas de tenseurs dans lesquels lire");
}

TEST_F(PtIntegMecaInterneTest, Signature)
{
  PtIntegMecaInterne p;
  p.Change_Nb_mail(1);
  p.Change_Nb_ele(12);
  p.Change_Nb_pti(3);
  // The text goes to standard output and is captured there; the uneven spacing around the numbers
  // is part of what is compared.
  EXPECT_EQ(kvtest::CaptureCout([&] { p.Signature(); }), " mail: 1, ele= 12, pti=3 ");
}

// Mises and Tresca of the mixed stresses used below: (3, 1, -2) gives sqrt(19) and 2.5,
// (4, 0, 0) gives 4 and 2.
Tenseur3HB MixteA() { return Tenseur3HB(3., 0., 0., 0., 1., 0., 0., 0., -2.); }
// For principal values a, b, c, Mises is sqrt(((a-b)^2 + (b-c)^2 + (a-c)^2) / 2) and Tresca half
// the largest difference. Here sqrt((16+0+16)/2) = 4 and 4/2 = 2; for the tensor above,
// sqrt((4+9+25)/2) = sqrt(19) and 5/2 = 2.5.
Tenseur3HB MixteB() { return Tenseur3HB(4., 0., 0., 0., 0., 0., 0., 0., 0.); }

void ExpectEquivalents(const Tableau<double>& sig, double mises, double tresca, const char* cas)
{
  // Entry 1 is Mises and entry 2 Tresca. The tolerance leaves room for rounding in the
  // eigenvalues, where exact equality would be too strict.
  ASSERT_EQ(sig.Taille(), 2) << cas;
  EXPECT_NEAR(sig(1), mises, 1e-12) << cas;
  EXPECT_NEAR(sig(2), tresca, 1e-12) << cas;
}

TEST_F(PtIntegMecaInterneTest, EquivalentsDeContrainteFormesALaLecture)
{
  // a 3D stress leaves its eigenvalues to the first reading: every way of reading or
  // carrying the values finds those of the recorded stress
  struct Cas
  {
    const char* nom;
    // The table is returned by value because several of the routes read it from a point local to
    // the lambda, which is gone when the check runs.
    std::function<Tableau<double>(PtIntegMecaInterne&)> lire;
  };
  const Cas table[] = {
      {"lecture", [](PtIntegMecaInterne& p) { return p.Sig_equi_const(); }},
      {"ecriture", [](PtIntegMecaInterne& p) { return p.Sig_equi(); }},
      {"validation", [](PtIntegMecaInterne& p) { p.TdtversT(); return p.Sig_equi_t_const(); }},
      {"copie", [](PtIntegMecaInterne& p) { return PtIntegMecaInterne(p).Sig_equi_const(); }},
      {"affectation",
       [](PtIntegMecaInterne& p) {
         PtIntegMecaInterne q(3);
         // Nothing has read the equivalents of p yet, so the assignment has to carry the values
         // over even though they are still to form.
         q = p;
         return q.Sig_equi_const();
       }},
      {"transfert 3D vers 2D",
       [](PtIntegMecaInterne& p) {
         PtIntegMecaInterne q(2);
         // The receiving point is of order 2, but the equivalents must remain those of the 3D
         // stress and not of its leading block.
         q.Affectation_3D_a_2D(p);
         return q.Sig_equi_const();
       }},
      {"reprise",
       [](PtIntegMecaInterne& p) {
         std::stringstream flux;
         p.Ecriture_base_info(flux, 1);
         PtIntegMecaInterne q(3);
         q.Lecture_base_info(flux, 1);
         // Read at t, although they were recorded at t+dt: the restart reading fills both times
         // from one record.
         return q.Sig_equi_t_const();
       }},
      {"forme texte",
       [](PtIntegMecaInterne& p) {
         // Moves the pending values to t, so that the text form has to write them under that time.
         p.TdtversT();
         std::stringstream flux;
         flux << p;
         PtIntegMecaInterne q(3);
         flux >> q;
         return q.Sig_equi_t_const();
       }},
  };
  for (const Cas& c : table)
  {
    // A new point for each route: once read, the equivalents are formed, and the next route would
    // no longer test the first reading.
    PtIntegMecaInterne p(3);
    p.Sig_equi_depuis(MixteA());
    ExpectEquivalents(c.lire(p), std::sqrt(19.), 2.5, c.nom);
  }
}

TEST_F(PtIntegMecaInterneTest, EquivalentsDeContrainteDifferesAuxDeuxTemps)
{
  PtIntegMecaInterne p(3);
  p.Sig_equi_depuis(MixteA());
  p.TdtversT();
  // Recording a second stress at t+dt must leave the first one, already committed but not yet
  // read, untouched at t.
  p.Sig_equi_depuis(MixteB());
  ExpectEquivalents(p.Sig_equi_t_const(), std::sqrt(19.), 2.5, "t");
  ExpectEquivalents(p.Sig_equi_const(), 4., 2., "t+dt");
  // the roll back takes those of t, still to form
  PtIntegMecaInterne q(3);
  q.Sig_equi_depuis(MixteA());
  q.TdtversT();
  q.Sig_equi_depuis(MixteB());
  // Nothing has been read on q so far, so the roll back has to bring back a pending state and not
  // numbers already computed.
  q.TversTdt();
  ExpectEquivalents(q.Sig_equi_const(), std::sqrt(19.), 2.5, "retour");
  // a value written after the recording is kept
  q.Sig_equi_depuis(MixteB());
  // Access for writing must form both values first: Mises is then replaced by 9, while Tresca
  // keeps the 2 of the recorded stress.
  q.Sig_equi()(1) = 9.;
  ExpectEquivalents(q.Sig_equi_const(), 9., 2., "ecrite");
  // values read from a record replace those still to form
  PtIntegMecaInterne r(3);
  r.Sig_equi()(1) = 7.;
  r.Sig_equi()(2) = 3.;
  std::stringstream flux;
  r.Ecriture_base_info(flux, 1);
  q.Sig_equi_depuis(MixteA());
  // Leaves values still to form at both times, so the reading has to cancel both; otherwise the
  // next access would put sqrt(19) over the 7 that was read.
  q.TdtversT();
  q.Lecture_base_info(flux, 1);
  ExpectEquivalents(q.Sig_equi_const(), 7., 3., "relue t+dt");
  ExpectEquivalents(q.Sig_equi_t_const(), 7., 3., "relue t");
}

TEST_F(PtIntegMecaInterneTest, EquivalentsDeContrainteDuProduitDeLaContrainteEtDeLaMetrique)
{
  // a stress and a metric kept for their product give what their mixed product gives, read
  // at once, carried to t, or replaced by a mixed stress and back
  const Tenseur3HH sig(3., 0.5, -2., 0.7, -0.4, 0.25);
  // Neither the metric nor the stress is diagonal, so a calculation that left out the shear terms
  // would not match the reference.
  const Tenseur3BB g(1.2, 2., 0.9, 0.1, -0.2, 0.3);
  const Tenseur3HB mixte(sig * g);
  PtIntegMecaInterne attendu(3);
  attendu.Sig_equi_depuis(mixte);
  // The reference comes from the product formed beforehand and given as one mixed tensor; the
  // other points receive the two factors.
  const Tableau<double> ref = attendu.Sig_equi_const();
  ASSERT_EQ(ref.Taille(), 2);

  PtIntegMecaInterne p(3);
  p.Sig_equi_depuis(sig, g);
  // A tolerance is used because the two routes may round differently on the way to the same
  // eigenvalues.
  EXPECT_NEAR(p.Sig_equi_const()(1), ref(1), 1e-12);
  EXPECT_NEAR(p.Sig_equi_const()(2), ref(2), 1e-12);

  PtIntegMecaInterne q(3);
  q.Sig_equi_depuis(sig, g);
  // Committed before any reading, so both the stress and the metric have to follow to t.
  q.TdtversT();
  EXPECT_NEAR(q.Sig_equi_t_const()(1), ref(1), 1e-12);
  EXPECT_NEAR(q.Sig_equi_t_const()(2), ref(2), 1e-12);

  PtIntegMecaInterne r(3);
  r.Sig_equi_depuis(sig, g);
  // The last recording wins. Factors left from the previous line must not be used, and the lines
  // after this check test the opposite order.
  r.Sig_equi_depuis(MixteB());
  ExpectEquivalents(r.Sig_equi_const(), 4., 2., "mixte apres produit");
  r.Sig_equi_depuis(MixteA());
  r.Sig_equi_depuis(sig, g);
  EXPECT_NEAR(r.Sig_equi_const()(1), ref(1), 1e-12);
  EXPECT_NEAR(r.Sig_equi_const()(2), ref(2), 1e-12);
}

TEST_F(PtIntegMecaInterneTest, EquivalentsDeContrainteEnDimensionsUnEtDeux)
{
  // the 3D states (3, 1, 0), (3, 1, 2) across the plane, and (-4, 0, 0)
  PtIntegMecaInterne p2(2), p2d(2), p1(1);
  // The missing third principal value counts as 0: sqrt((4+1+9)/2) = sqrt(7) and Tresca is (3-0)/2
  // = 1.5.
  p2.Sig_equi_depuis(Tenseur2HB(3., 1., 0., 0.));
  // The extra argument replaces that 0 by 2, which lowers both results: sqrt((4+1+1)/2) = sqrt(3)
  // and (3-1)/2 = 1.
  p2d.Sig_equi_depuis(Tenseur2HB(3., 1., 0., 0.), 2.);
  // A compression gives positive equivalents: the differences from the two zero principal values
  // lead to 4 for Mises and 4/2 = 2 for Tresca.
  p1.Sig_equi_depuis(Tenseur1HB(-4.));
  ExpectEquivalents(p2.Sig_equi_const(), std::sqrt(7.), 1.5, "2D");
  ExpectEquivalents(p2d.Sig_equi_const(), std::sqrt(3.), 1., "2D, s33 2");
  ExpectEquivalents(p1.Sig_equi_const(), 4., 2., "1D");
}

}  // namespace
