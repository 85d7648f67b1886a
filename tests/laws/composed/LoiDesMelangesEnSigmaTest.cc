// The mixture law at a point: the proportion from a quantity of the point, through a
// curve, from the nodes, from the crystallinity of the Hoffman kinetics, from the second
// form's weightings; the total and the incremental mixture; the tangents against central
// differences; no allocation once warm.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "MelangeEssai.h"
#include "NombreAllocations.h"
#include "functions/courbes/Courbe1D.h"
#include "laws/thermal/CristaliniteAbstraite.h"
#include "laws/thermal/Loi_iso_thermo.h"
#include "nodes/LesReferences.h"
#include "tensors/ordre2/Tenseur3HH.h"
#include "tensors/ordre4/Tenseur3HHHH.h"

using meltest::MelangeLu;
using meltest::PointMel;

namespace {

using LoiPtr = std::unique_ptr<Loi_comp_abstraite>;

// A copy of a member law on its own: a copy keeps the record of the source's last point.
LoiPtr Membre(const Loi_comp_abstraite* l)
{
  LoiPtr c(l->Nouvelle_loi_identique());
  // Detached from that record, the copy can be evaluated without touching what the mixture stored
  // for the point.
  c->IndiqueSaveResult(nullptr);
  return c;
}

// Largest component difference divided by the largest component of b, so b must be the reference
// and the result is a relative error over the whole tensor, not per component.
double EcartMel(const TenseurHH& a, const TenseurHH& b)
{
  // The tiny floor on r avoids 0/0: two null tensors give 0, while a non-null a against a null b
  // gives a huge value that fails the bound.
  double e = 0., r = 1e-30;
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j)
    {
      e = std::max(e, std::fabs(a(i, j) - b(i, j)));
      r = std::max(r, std::fabs(b(i, j)));
    }
  return e / r;
}

// A * (p sigma1 + (1 - p) sigma2) of the members of loi at the point.
Tenseur3HH MelangeAttendu(const LoiDesMelangesEnSigma& loi, PointHyper& p, double prop)
{
  // The members are evaluated one by one with the same point data as the mixture, so the
  // comparison tests only the weighting. prop is passed in and not read from the record, which
  // keeps the expected stress independent of the proportion the law computed.
  LoiPtr l1 = Membre(loi.Loi_interne1()), l2 = Membre(loi.Loi_interne2());
  Tenseur3HH s1, s2;
  SigmaH(*l1, p, s1);
  SigmaH(*l2, p, s2);
  Tenseur3HH r;
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= i; ++j)
      r.Coor(i, j) = loi.Coef_A() * (prop * s1(i, j) + (1. - prop) * s2(i, j));
  return r;
}

// Close to identity but not symmetric, with shear terms (0.004 against 0.002), so that the
// off-diagonal stresses take part in the comparison.
const Mat3 F_essai = {{{1.01, 0.004, 0.}, {0.002, 0.995, 0.001}, {0., 0.003, 1.002}}};

}  // namespace

// Each case reads a fresh law, gives the point its quantity, checks the proportion stored in the
// record, then checks the stress against the members weighted by the expected value.
TEST(LoiDesMelangesEnSigma, ProportionEtMelangeTotal)
{
  thermotest::Probleme pb;
  struct Cas
  {
    const char* premiere_ligne;
    double def_equi;  // entry 1 of the point's equivalent strains
    double p;         // the proportion expected
  };
  // "lin" is 0.1 + 2 x; nodal TEMP is 0.25 at t+dt
  const double l = 0.1 + 2. * 0.15;
  // With the curve, x = 0.15 gives 0.1 + 2 * 0.15 = 0.4; without it the quantity is the proportion
  // itself. The TEMP case ignores the equivalent strain and takes the node value. With A = 2 and p
  // = 0.5 the stress becomes sigma1 + sigma2, so a forgotten factor A shows at once.
  const Cas cas[] = {
      {"grandeur_proportion= def_equivalente valeur_aux_noeuds= 0\n", 0.3, 0.3},
      {"grandeur_proportion= def_equivalente valeur_aux_noeuds= 0 avec_fonction_proportion_\n fonction_prop= lin\n",
       0.15, l},
      {"grandeur_proportion= TEMP\n", 0., 0.25},
      {"grandeur_proportion= def_equivalente valeur_aux_noeuds= 0 somme_pondere_etendue_\n A= 2.\n", 0.5, 0.5},
      // bounded to [0, 1]
      {"grandeur_proportion= def_equivalente valeur_aux_noeuds= 0\n", 1.3, 1.},
      {"grandeur_proportion= def_equivalente valeur_aux_noeuds= 0\n", -0.2, 0.},
  };
  for (const Cas& c : cas)
  {
    SCOPED_TRACE(std::string(c.premiere_ligne) + " x= " + std::to_string(c.def_equi));
    MelangeLu m(std::string(c.premiere_ligne) + meltest::DEUX_ISOELAS);
    m.Lit();
    // The reader must stand on the record that follows the block: the law has consumed its own
    // lines and no more.
    EXPECT_EQ(m.b.Courant(), "suite_des_donnees");
    EXPECT_EQ(m.loi.Type_melange(), 1);
    EXPECT_EQ(m.loi.Dimension_loi(), 3);
    // The point comes after the reading, because its constructor asks the law for a record and
    // activates the law on the nodes.
    PointMel pt(m.loi);
    pt.pti().Deformation_equi()(1) = c.def_equi;
    // Must follow the setting of the strain and precede SigmaH: it stores the proportion in the
    // record and leaves the law attached to that record, from which the stress is then computed.
    pt.Proportion();
    EXPECT_NEAR(pt.Save().proportion, c.p, 1e-14);
    PointHyper p(G_biais, F_essai);
    Tenseur3HH sig;
    SigmaH(m.loi, p, sig);
    EXPECT_LT(EcartMel(sig, MelangeAttendu(m.loi, p, c.p)), 1e-13);
    // the implicit form gives the same stress
    DSigmaH(m.loi, p);
    EXPECT_LT(EcartMel(p.sigHH, sig), 1e-13);
  }
}

// The proportion follows a chain: the thermal law computes the crystallinity into the thermal data
// of the point, and the mixture takes it from there. The reference value comes from a second
// crystallinity model built from the same coefficients and called with the same inputs.
TEST(LoiDesMelangesEnSigma, CristaliniteDeHoffman)
{
  thermotest::Probleme pb(0.5);
  thermotest::Bloc b(" alphaT= 1.e-5 lambda= 0.2 cp= 1000\n type_de_calcul_= 1 Cristalinite_= HOFFMAN\n"
                     "coefficientsLoiHoffman_\n"
                     " n= 3 G0= 283 N01= 0.156\n N02= 15.1 Ustar= 6250 Tinf= 243 Kg= 550000\n"
                     " Tm= 483 alphaP= 2.83e-7 betaP= -2.08e-16 X_inf= 0.684\n"
                     " fin_coefficientsLoiHoffman_\nfin_thermique_isotrope\nsuite\n");
  Loi_iso_thermo thermo;
  kvtest::CaptureCout([&] { thermo.LectureDonneesParticulieres(b.lecteur(), b.courbes, b.fonctions); });
  std::unique_ptr<CompThermoPhysiqueAbstraite::SaveResul> save_tp(thermo.New_et_Initialise());

  MelangeLu m(std::string("grandeur_proportion= PROP_CRISTA valeur_aux_noeuds= 0\n") + meltest::DEUX_ISOELAS);
  m.Lit();
  // The point cools from 120 at t to 110 at t+dt. The direct call to the crystallinity model below
  // repeats these two temperatures, and the pair 1.e5 and 2.e5; changing one place without the
  // other breaks the comparison.
  PointMel pt(m.loi, 120., 110.);
  // the crystallinity reaches the law through the thermal data of the point
  thermo.Cal_donnees_thermiques(1.e5, save_tp.get(), *pt.noeuds.def, 2.e5, TEMPS_tdt, pt.dTP);
  // With no rate in the thermal data the mixture would keep its old proportion, and the checks
  // below would no longer concern the crystallinity.
  ASSERT_NE(pt.dTP.TauxCrista(), nullptr);
  std::unique_ptr<CristaliniteAbstraite> h(CristaliniteAbstraite::New_Cristalinite(*thermo.Loi_crista()));
  // A record of its own, so that the reference starts from a new state and not from the one the
  // thermal law has just advanced.
  std::unique_ptr<CristaliniteAbstraite::SaveCrista> sc(h->New_et_Initialise());
  const double X = h->Cristalinite(1.e5, 120., sc.get(), 2.e5, 110., TEMPS_tdt);
  // Strictly between 0 and 1, the value is not altered by the bounds on the proportion and both
  // members contribute to the stress.
  ASSERT_GT(X, 0.);
  ASSERT_LT(X, 1.);
  // Empty output means that the message about an unavailable crystallinity was not printed.
  EXPECT_EQ(pt.Proportion(), "");
  EXPECT_NEAR(pt.Save().proportion, X, 1e-12 * X);
  PointHyper p(I3h, GradientH(uniaxial, 1.002));
  Tenseur3HH sig;
  SigmaH(m.loi, p, sig);
  EXPECT_LT(EcartMel(sig, MelangeAttendu(m.loi, p, X)), 1e-12);
}

// Without a crystallinity rate in the thermal data the point keeps its last proportion.
TEST(LoiDesMelangesEnSigma, CristaliniteAbsenteGardeLaProportion)
{
  thermotest::Probleme pb;
  MelangeLu m(std::string("grandeur_proportion= PROP_CRISTA valeur_aux_noeuds= 0\n") + meltest::DEUX_ISOELAS);
  m.Lit();
  PointMel pt(m.loi);
  // The rate is put directly into the thermal data, without a thermal law, to give the record a
  // known proportion of 0.4.
  pt.dTP.ChangeTauxCrista(0.4);
  pt.Proportion();
  ASSERT_DOUBLE_EQ(pt.Save().proportion, 0.4);
  // Commits 0.4 as the value at t before the rate disappears.
  pt.Save().TdtversT();
  // A new ThermoDonnee carries no rate, which leads the next call into the branch that prints the
  // message.
  pt.dTP = ThermoDonnee();
  const std::string sortie = pt.Proportion();
  EXPECT_EQ(sortie, "\n erreur, le taux de cristalinite n'est pas disponible au point d'integration "
                    " il n'est pas possible de calculer la proportion pour la loi des melanges "
                    "\n LoiDesMelangesEnSigma::CalculGrandeurTravail(.... ");
  EXPECT_DOUBLE_EQ(pt.Save().proportion, 0.4);
  // The missing rate is only reported: the law still computes a stress, with the retained 0.4.
  PointHyper p(I3h, GradientH(equibiaxial, 1.001));
  Tenseur3HH sig;
  SigmaH(m.loi, p, sig);
  EXPECT_LT(EcartMel(sig, MelangeAttendu(m.loi, p, 0.4)), 1e-13);
}

// The proportion is the product of one weighting per control quantity. Names and functions pair up
// in order: TEMPS goes with demi, def_equivalente with lin at the integration point.
TEST(LoiDesMelangesEnSigma, SecondeForme)
{
  thermotest::Probleme pb;  // t = 1
  MelangeLu m(std::string("les_grandeurs_de_controle_= TEMPS def_equivalente fin_grandeurs_\n"
                          "deb_fonct_= demi lin AuPti_ fin_fonct_\n") +
              meltest::DEUX_ISOELAS);
  m.Lit();
  EXPECT_EQ(m.loi.Type_melange(), 3);
  // Each quantity is filed by its kind, the time in one weighting and the strain in the other, so
  // both must exist.
  ASSERT_NE(m.loi.NiveauF_temps(), nullptr);
  ASSERT_NE(m.loi.NiveauF_ddl_etendu(), nullptr);
  PointMel pt(m.loi);
  pt.pti().Deformation_equi()(1) = 0.2;
  pt.Proportion();
  // 0.5 * (0.1 + 0.4) = 0.25. Curves paired the wrong way round would give 0.5 * (0.1 + 2 * 1) =
  // 1.05, so the values also check the pairing.
  const double attendu = 0.5 * (0.1 + 2. * 0.2);
  EXPECT_NEAR(pt.Save().proportion, attendu, 1e-14);
  PointHyper p(G_biais, F_essai);
  Tenseur3HH sig;
  SigmaH(m.loi, p, sig);
  EXPECT_LT(EcartMel(sig, MelangeAttendu(m.loi, p, attendu)), 1e-13);
}

// The incremental mixture accumulates the weighted increments: with a constant proportion
// it is the total mixture at every step; a new proportion weights only the new increments.
TEST(LoiDesMelangesEnSigma, IncrementalCommeTotal)
{
  thermotest::Probleme pb;
  MelangeLu tot(std::string("grandeur_proportion= def_equivalente valeur_aux_noeuds= 0\n") + meltest::DEUX_ISOELAS),
      inc(std::string("grandeur_proportion= def_equivalente type_melange= 2 valeur_aux_noeuds= 0\n") +
          meltest::DEUX_ISOELAS);
  tot.Lit();
  inc.Lit();
  ASSERT_EQ(inc.loi.Type_melange(), 2);
  for (const bool constante : {true, false})
  {
    SCOPED_TRACE(constante ? "p constant" : "p varying");
    // New points for each pass: the accumulated stress of the first pass must not enter the
    // second.
    PointMel pt_tot(tot.loi), pt_inc(inc.loi);
    Tenseur3HH cumul;  // sum of the weighted increments of the members
    Tenseur3HH s1_av, s2_av;
    LoiPtr l1 = Membre(inc.loi.Loi_interne1()), l2 = Membre(inc.loi.Loi_interne2());
    for (int k = 1; k <= 5; ++k)
    {
      // Either 0.3 throughout, or 0.1, 0.2, up to 0.5 over the five steps.
      const double prop = constante ? 0.3 : 0.1 * k;
      for (PointMel* pt : {&pt_tot, &pt_inc})
      {
        pt->pti().Deformation_equi()(1) = prop;
        pt->Proportion();
      }
      PointHyper p(G_biais, GradientH(cisaillement, 0.002 * k));
      Tenseur3HH s_tot, s_inc, s1, s2;
      // Each law must hold the record of its own point when the stress is computed, since the
      // incremental mixture starts from the stresses kept there at t.
      tot.loi.IndiqueSaveResult(pt_tot.save.get());
      SigmaH(tot.loi, p, s_tot);
      inc.loi.IndiqueSaveResult(pt_inc.save.get());
      SigmaH(inc.loi, p, s_inc);
      SigmaH(*l1, p, s1);
      SigmaH(*l2, p, s2);
      // The tensor is symmetric, so the loop stops at j = i: visiting both (i, j) and (j, i) would
      // add the increment of a shear component twice.
      for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= i; ++j)
          cumul.Coor(i, j) += prop * (s1(i, j) - s1_av(i, j)) + (1. - prop) * (s2(i, j) - s2_av(i, j));
      // The member stresses of this step become the start of the next increment, as the commit at
      // the end of the loop does for the records.
      s1_av = s1;
      s2_av = s2;
      EXPECT_LT(EcartMel(s_inc, cumul), 1e-12) << "step " << k;
      // With a constant p the sum telescopes: the terms p * (s1 of step k - s1 of step k-1) add up
      // to p * s1 of the last step, which is the total mixture.
      if (constante)
      {
        EXPECT_LT(EcartMel(s_inc, s_tot), 1e-12) << "step " << k;
      }
      // Without this commit the next step would measure its increment from an older state and the
      // sum would drift from cumul.
      pt_tot.Save().TdtversT();
      pt_inc.Save().TdtversT();
    }
    if (!constante)
    {
      // the total mixture takes the last proportion for the whole stress
      PointHyper p(G_biais, GradientH(cisaillement, 0.01));
      Tenseur3HH s_tot;
      tot.loi.IndiqueSaveResult(pt_tot.save.get());
      SigmaH(tot.loi, p, s_tot);
      // Shear 0.01 is that of the last step, so only the weighting differs. The increments are
      // nearly equal, so law 1 weighs about (0.1 + 0.2 + 0.3 + 0.4 + 0.5) / 5 = 0.3 in cumul,
      // against 0.5 in the total mixture.
      EXPECT_GT(EcartMel(cumul, s_tot), 1e-3);
    }
  }
}

// Crosses the total and the incremental mixture, the latter with A = 1.5, with two pairs of
// members. The factor and both weights must appear in the tangents as they do in the stress.
TEST(LoiDesMelangesEnSigma, TangentesDifferencesCentrees)
{
  thermotest::Probleme pb;
  const char* const lignes[] = {
      "grandeur_proportion= def_equivalente valeur_aux_noeuds= 0\n",
      "grandeur_proportion= def_equivalente type_melange= 2 valeur_aux_noeuds= 0 somme_pondere_etendue_\n A= 1.5\n",
  };
  // The first pair mixes two different kinds of law; the second keeps the two elastic members.
  const char* const membres[] = {
      "ISOELAS\n 210000. 0.3\nTRELOAR\n 160000. 150.\nfin_liste_lois_elementaires\n",
      meltest::DEUX_ISOELAS,
  };
  for (const char* ligne : lignes)
    for (const char* membre : membres)
    {
      SCOPED_TRACE(std::string(ligne) + membre);
      MelangeLu m(std::string(ligne) + membre);
      m.Lit();
      PointMel pt(m.loi);
      pt.pti().Deformation_equi()(1) = 0.35;
      // Computed once, before the comparisons: the derivatives are those of the stress at a fixed
      // proportion of 0.35.
      pt.Proportion();
      // A stretch of 5 percent, larger than in the stress tests, makes the nonlinear terms of the
      // tangent count.
      PointHyper p(G_biais, GradientH(uniaxial, 1.05));
      EXPECT_LT(EcartTangenteDdl(m.loi, p, 1e-6), 1e-6);
      EXPECT_LT(EcartTangenteEps(m.loi, p, false, 1e-6), 1e-6);
      EXPECT_LT(EcartTangenteEps(m.loi, p, true, 1e-6), 1e-6);
    }
}

// Law 1 skipped when its proportion is zero: the mixture is A times law 2.
TEST(LoiDesMelangesEnSigma, LoiExclueAProportionNulle)
{
  thermotest::Probleme pb;
  // Only the first member carries the option, hence the table (1, 0) checked below.
  MelangeLu m("grandeur_proportion= def_equivalente valeur_aux_noeuds= 0\n"
              "ISOELAS calcule_si_prop_non_nulle_\n 210000. 0.3\nISOELAS\n 70000. 0.25\n"
              "fin_liste_lois_elementaires\n");
  m.Lit();
  ASSERT_EQ(m.loi.Calcule_si_prop_non_nulle().Taille(), 2);
  EXPECT_EQ(m.loi.Calcule_si_prop_non_nulle()(1), 1);
  EXPECT_EQ(m.loi.Calcule_si_prop_non_nulle()(2), 0);
  PointMel pt(m.loi);
  pt.pti().Deformation_equi()(1) = 0.;
  pt.Proportion();
  PointHyper p(G_biais, F_essai);
  Tenseur3HH sig;
  SigmaH(m.loi, p, sig);
  EXPECT_LT(EcartMel(sig, MelangeAttendu(m.loi, p, 0.)), 1e-13);
  // The stress of the mixture cannot show that law 1 was skipped, since a weight of 0 removes it
  // anyway. The proof is its own stress in the record, which must be exactly null.
  double norme = 0.;
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j)
      norme += std::fabs((*pt.Save().l_sigoHH.front())(i, j));
  EXPECT_EQ(norme, 0.);
}

// Repeats a whole increment, from the proportion to the commit, for the incremental mixture and
// for the second form.
TEST(LoiDesMelangesEnSigma, SansAllocationAChaud)
{
  thermotest::Probleme pb;
  for (const char* ligne : {"grandeur_proportion= def_equivalente type_melange= 2 valeur_aux_noeuds= 0\n",
                            "les_grandeurs_de_controle_= TEMPS def_equivalente fin_grandeurs_\n"
                            "deb_fonct_= demi lin AuPti_ fin_fonct_\n"})
  {
    SCOPED_TRACE(ligne);
    MelangeLu m(std::string(ligne) + meltest::DEUX_ISOELAS);
    m.Lit();
    PointMel pt(m.loi);
    pt.pti().Deformation_equi()(1) = 0.3;
    PointHyper p(G_biais, F_essai);
    // The results are declared outside the measured block and reused by each pass.
    Tenseur3HH sig;
    Tenseur3HHHH D;
    EXPECT_EQ(kvtest::AllocationsAChaud([&] {
                m.loi.IndiqueSaveResult(pt.save.get());
                // Called directly and not through pt.Proportion(), whose capture of the output
                // into a string would mix its own allocations with those of the law.
                m.loi.CalculGrandeurTravail(pt.pti(), *pt.noeuds.def, TEMPS_tdt, pt.dTP, nullptr, nullptr, nullptr,
                                            nullptr, nullptr);
                SigmaH(m.loi, p, sig);
                DSigmaH(m.loi, p);
                DSigmaDepsH(m.loi, p, false, sig, D);
                // The commit is part of the measured cycle, so a repeated pass behaves as a
                // following increment.
                pt.Save().TdtversT();
              }),
              0);
  }
}

// Modes 2 and 3: law 1 is skipped at the call where p reaches 0, then computed for the rest
// of the increment; law 2 is skipped while p is 1, then computed until the next commit.
TEST(LoiDesMelangesEnSigma, DemarrageAProportionNonNulle)
{
  thermotest::Probleme pb;
  MelangeLu m("grandeur_proportion= def_equivalente valeur_aux_noeuds= 0\n"
              "ISOELAS demarre_a_prop_non_nulle_puis_strictement_decroissante_sur_chaque_incre_\n 210000. 0.3\n"
              "ISOELAS demarre_a_prop_non_nulle_puis_strictement_decroissante_\n 70000. 0.25\n"
              "fin_liste_lois_elementaires\n");
  m.Lit();
  PointMel pt(m.loi);
  EXPECT_EQ(pt.Save().type_evol_prop, 1);  // mode 2 wins over mode 3
  PointHyper p(G_biais, F_essai);
  Tenseur3HH sig;
  // Exact comparison with zero: a skipped member leaves a null stress in the record, whereas a
  // computed one gives non-null components for this gradient.
  auto nul = [](const TenseurHH* t) {
    double n = 0.;
    for (int i = 1; i <= 3; ++i)
      for (int j = 1; j <= 3; ++j)
        n += std::fabs((*t)(i, j));
    return n == 0.;
  };
  // p = 1: law 2 skipped, at every call while p stays 1
  pt.pti().Deformation_equi()(1) = 1.;
  // Two calls within the same increment show that the skip of law 2 is not limited to the first
  // one.
  for (int appel = 0; appel < 2; ++appel)
  {
    pt.Proportion();
    SigmaH(m.loi, p, sig);
    EXPECT_FALSE(nul(pt.Save().l_sigoHH.front()));
    EXPECT_TRUE(nul(pt.Save().l_sigoHH.back()));
  }
  EXPECT_LT(EcartMel(sig, MelangeAttendu(m.loi, p, 1.)), 1e-13);
  // p = 0: law 1 skipped at this call only, law 2 computed from now on
  pt.pti().Deformation_equi()(1) = 0.;
  pt.Proportion();
  SigmaH(m.loi, p, sig);
  EXPECT_TRUE(nul(pt.Save().l_sigoHH.front()));
  EXPECT_FALSE(nul(pt.Save().l_sigoHH.back()));
  // Same proportion, same increment, second call: law 1 is now computed although its weight is 0,
  // so its stored stress changes while the mixture stays that of law 2.
  pt.Proportion();
  SigmaH(m.loi, p, sig);
  EXPECT_FALSE(nul(pt.Save().l_sigoHH.front()));
  EXPECT_LT(EcartMel(sig, MelangeAttendu(m.loi, p, 0.)), 1e-13);
  // the proportion never rises again (type 1)
  pt.Save().TdtversT();
  // A request for 0.5 after 0 has been committed at t would be a rise, so the stored proportion
  // must stay at 0.
  pt.pti().Deformation_equi()(1) = 0.5;
  pt.Proportion();
  EXPECT_EQ(pt.Save().proportion, 0.);
}

// A thermo-dependent member receives the temperature of the point.
TEST(LoiDesMelangesEnSigma, TemperatureTransmise)
{
  thermotest::Probleme pb;
  const std::string thermo = "ISOELAS\n thermo_dependant_ COURBEPOLYNOMIALE\n debut_coef= 50000. 2000. fin_coef 0.3\n";
  MelangeLu m("grandeur_proportion= def_equivalente valeur_aux_noeuds= 0\n" + thermo +
              "ISOELAS\n 70000. 0.25\nfin_liste_lois_elementaires\n");
  m.Lit();
  ASSERT_TRUE(m.loi.ThermoDependante());
  // Both members are the same thermo-dependent law, so at p = 1 this mixture returns the stress of
  // law 1 alone while receiving its temperature by the same path as the tested law.
  MelangeLu seule("grandeur_proportion= def_equivalente valeur_aux_noeuds= 0\n" + thermo + thermo +
                  "fin_liste_lois_elementaires\n");
  seule.Lit();
  // The temperature goes from 20 to 30; the value at t+dt is the one that Proportion() hands to
  // the law.
  PointMel pt(m.loi, 20., 30.), pt_seule(seule.loi, 20., 30.);
  pt.pti().Deformation_equi()(1) = 0.4;
  pt_seule.pti().Deformation_equi()(1) = 1.;
  pt.Proportion();
  pt_seule.Proportion();
  PointHyper p(I3h, GradientH(uniaxial, 1.001));
  Tenseur3HH sig, s1;
  SigmaH(m.loi, p, sig);
  // law 1 alone at T = 30: E = 50000 + 2000 T
  SigmaH(seule.loi, p, s1);
  // Law 2 does not depend on the temperature, so a plain copy is enough for it.
  LoiPtr l2 = Membre(m.loi.Loi_interne2());
  Tenseur3HH s2;
  SigmaH(*l2, p, s2);
  Tenseur3HH attendu;
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= i; ++j)
      attendu.Coor(i, j) = 0.4 * s1(i, j) + 0.6 * s2(i, j);
  EXPECT_LT(EcartMel(sig, attendu), 1e-13);
  // the temperature changed the modulus: at T = 20 the stress differs
  PointMel pt_froid(seule.loi, 20., 20.);
  pt_froid.pti().Deformation_equi()(1) = 1.;
  pt_froid.Proportion();
  Tenseur3HH s_froid;
  SigmaH(seule.loi, p, s_froid);
  // At a fixed Poisson ratio the elastic stress is proportional to E, so the strain cancels out
  // and the ratio is 110000 / 90000, about 1.222.
  EXPECT_NEAR(s1(1, 1) / s_froid(1, 1), (50000. + 2000. * 30.) / (50000. + 2000. * 20.), 1e-12);
}

// The second form with a function nD of global quantities defined in place.
TEST(LoiDesMelangesEnSigma, SecondeFormeFonctionND)
{
  thermotest::Probleme pb;  // t = 1
  MelangeLu m(std::string("les_grandeurs_de_controle_= temps_courant fin_grandeurs_\n"
                          "deb_fonct_= FONCTION_EXPRESSION_LITTERALE_nD\n  un_argument= temps_courant\n"
                          "  fct= 0.2*temps_courant+0.1\n  fin_parametres_fonction_expression_litterale_ fin_fonct_\n") +
              meltest::DEUX_ISOELAS);
  m.Lit();
  EXPECT_EQ(m.b.Courant(), "suite_des_donnees");
  // temps_courant is a global quantity handled by a function nD, so it must fill this weighting
  // and leave the one for curves of the time empty.
  ASSERT_NE(m.loi.NiveauF_grandeurND(), nullptr);
  EXPECT_EQ(m.loi.NiveauF_temps(), nullptr);
  // Publishes the current time among the global quantities. The function reads it there, so this
  // must come before the proportion is computed.
  ParaGlob::param->Mise_a_jour_TEMPS_COURANT();
  PointMel pt(m.loi);
  pt.Proportion();
  EXPECT_NEAR(pt.Save().proportion, 0.2 * 1. + 0.1, 1e-14);
  PointHyper p(G_biais, F_essai);
  Tenseur3HH sig;
  SigmaH(m.loi, p, sig);
  EXPECT_LT(EcartMel(sig, MelangeAttendu(m.loi, p, 0.3)), 1e-13);
  // its restart record carries the function
  std::ostringstream s;
  m.loi.Ecriture_base_info_loi(s, 1);
  EXPECT_NE(s.str().find(" avec_Ponderation_nD "), std::string::npos);
  LoiDesMelangesEnSigma relue;
  LesReferences refs;
  std::istringstream e(s.str());
  // Reads into an empty law, with the registries of the first reading available for references to
  // named curves and functions.
  relue.Lecture_base_info_loi(e, 1, refs, m.b.courbes, m.b.fonctions);
  std::ostringstream s2;
  relue.Ecriture_base_info_loi(s2, 1);
  // Comparing the two texts covers everything the record holds without listing the fields.
  EXPECT_EQ(s2.str(), s.str());
}
