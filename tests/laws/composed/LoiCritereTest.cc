// Criterion law: wrinkling of a membrane point over LOI_CONTRAINTES_PLANES / ISOELAS and of
// a bar point over ISOELAS1D.

#include <cmath>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "LoiCritereEssai.h"
#include "DeformationVide.h"
#include "NombreAllocations.h"
#include "quantities/Grandeur_geometrie.h"
#include "quantities/Grandeur_scalaire.h"
#include "quantities/Tab_Grandeur_proprietaire.h"
#include "PointThermique.h"
#include "laws/thermal/ThermoDonnee.h"
#include "points/PtIntegMecaInterne.h"
#include "laws/plane_stress_wrappers/LoiContraintesPlanes.h"
#include "laws/plane_stress_wrappers/LoiContraintesPlanesDouble.h"
#include "tensors/ordre4/Tenseur1HHHH.h"

namespace critessai {

using SaveCrit = LoiCritere::SaveResul_LoiCritere;
using SaveCP2 = LoiContraintesPlanesDouble::SaveResul_LoiContraintesPlanesDouble;

namespace {

// Both diagonals have unit length (0.5 + 0.5 = 1), so a projection on them gives the physical
// stress with no further scaling.
const double r2 = std::sqrt(0.5);
// The two directions are orthogonal (-0.5 + 0.5 = 0). A positive shear stretches the first and
// shortens the second, which is why every pure-shear test reads its stresses along this pair.
const std::array<double, 3> diag_tension = {r2, r2, 0.}, diag_compression = {-r2, r2, 0.};

// The cast is to a reference, so a record of another type throws std::bad_cast instead of giving a
// null pointer that the tests would then follow.
SaveCrit& Crit(Loi_comp_abstraite::SaveResul& s) { return dynamic_cast<SaveCrit&>(s); }

// The one-wrinkle methods: 1 (the default) and 2 (the wrapper in 3D along the frame).
const std::string methode_2 =
    "avec_parametres_controle_pour_loi_critere_\n choix_methode_cal_plis_memb_ 2\n"
    "fin_parametres_controle_pour_loi_critere_\n";
// One way of treating a point with a single wrinkle direction. The number labels the trace and the
// options are inserted in the law's data block; method 1 has empty options, so it also checks the
// default.
struct Methode
{
  int numero;
  std::string options;
};
const Methode methodes[] = {{1, ""}, {2, methode_2}};

// The law's full restart record read into relue and written again gives the same text;
// returns the record.
std::string RepriseIdentique(LoiCritere& loi, Donnees& d, LoiCritere& relue)
{
  // Seventeen significant digits let a double survive the trip through text unchanged. With the
  // default six, a rounded value could be written twice alike and hide a loss in the reading.
  std::ostringstream ecrit;
  ecrit.precision(17);
  loi.Ecriture_base_info_loi(ecrit, 1);
  std::istringstream lu(ecrit.str());
  // relue is filled as a side effect, so callers go on computing with it after the comparison. The
  // references, curves and functions are those of the original data, which must therefore still
  // exist here.
  relue.Lecture_base_info_loi(lu, 1, d.refs, d.courbes, d.fonctions);
  std::ostringstream reecrit;
  reecrit.precision(17);
  relue.Ecriture_base_info_loi(reecrit, 1);
  // A mismatch is reported without leaving the function, so the record is returned in both cases
  // and callers can search it.
  EXPECT_EQ(reecrit.str(), ecrit.str());
  return ecrit.str();
}

}  // namespace

TEST(LoiCritereMembrane, LectureDonneUnCritereDeMembrane)
{
  Donnees d(BlocMembrane());
  auto loi = d.Loi();
  EXPECT_EQ(loi->Type_critere(), PLISSEMENT_MEMBRANE);
  EXPECT_EQ(loi->Dimension_loi(), 2);
  EXPECT_EQ(loi->Nb_lois_internes(), 1);
  ASSERT_NE(loi->Loi_CP(), nullptr);
  ASSERT_NE(loi->Loi_1D_CP2(), nullptr);
  // No control parameters are given in this block, so the uniaxial wrapper must be in its
  // one-dimensional mode, the one of method 1.
  EXPECT_FALSE(loi->Loi_1D_CP2()->Calcul_en_3D_via_direction_quelconque());
  EXPECT_EQ(loi->Comportement_3D_CP_DP_1D(), COMP_CONTRAINTES_PLANES);
  EXPECT_EQ(loi->TestComplet(), 1);
  EXPECT_NE(d.f.lecteur->ligne_filtree.find("suite"), std::string::npos);
}

// Pure shear gamma: the tension diagonal carries E gamma / 2, nothing across; without the
// criterion the plane-stress law gives +-E gamma / (2 (1 + nu)).
TEST(LoiCritereMembrane, CisaillementPurPlisseUneFois)
{
  // The principal strains are +gamma/2 and -gamma/2 along the diagonals. Plane stress gives E/(1 -
  // nu^2) * (gamma/2)(1 - nu) = E gamma / (2 (1 + nu)); once the compression is released, the
  // remaining uniaxial state gives E * gamma/2, larger by the factor 1 + nu.
  const double gamma = 1.e-4;
  Donnees d(BlocMembrane());
  auto loi = d.Loi();
  // The same internal law is read alone as a reference. The first line of the block is cut off
  // because the law's name is given separately as the second argument.
  Donnees dcp(bloc_cp.substr(bloc_cp.find('\n') + 1), "LOI_CONTRAINTES_PLANES");
  auto cp = dcp.Loi<LoiContraintesPlanes>();
  const double s_plis = E_crit * gamma / 2., s_cp = E_crit * gamma / (2. * (1. + nu_crit));
  // The two forms share one signature taking the abstract law, so the same loop body can run the
  // criterion law and the bare plane-stress law.
  struct Forme
  {
    const char* nom;
    Resultats (*calcul)(Loi_comp_abstraite&, PointMembrane&);
  };
  for (const Forme& f : {Forme{"implicite", &ImpliciteCrit}, Forme{"explicite", &ExpliciteCrit}})
  {
    SCOPED_TRACE(f.nom);
    PointMembrane p(G_plan, G_plan, Cisaille(gamma));
    auto s = RecordCrit(*loi);
    f.calcul(*loi, p);
    // The case number sums up what the criterion found: 1 for a taut point, 2 for a slack one, 3
    // for wrinkles in a single direction. The tests below rely on these three values.
    EXPECT_EQ(Crit(*s).cas_cal_plis, 3);
    // The expected value comes from small-strain formulas, hence the relative margin of 1e-3. The
    // two components that must vanish are held to a margin a thousand times smaller.
    EXPECT_NEAR(ProjectionCrit(p, p.sigHH, diag_tension, diag_tension), s_plis, 1.e-3 * s_plis);
    EXPECT_NEAR(ProjectionCrit(p, p.sigHH, diag_compression, diag_compression), 0., 1.e-6 * s_plis);
    EXPECT_NEAR(ProjectionCrit(p, p.sigHH, diag_tension, diag_compression), 0., 1.e-6 * s_plis);
    // the wrinkle frame: first vector along the tension diagonal
    const Tableau<Coordonnee>& V = *Crit(*s).V_P_sig;
    // A principal direction is defined up to its sign, so only the absolute value of the dot
    // product with the diagonal can be compared with 1.
    EXPECT_NEAR(std::abs(V(1)(1) * r2 + V(1)(2) * r2), 1., 1.e-6);
    // The wrinkle strain is the whole shortening imposed across the tension, -5e-5 here. It is not
    // reduced by the Poisson contraction nu gamma / 2, which the margin of 1e-7 would reveal.
    EXPECT_NEAR(Crit(*s).eps_pli(1), -gamma / 2., 1.e-3 * gamma);

    // A second point with the same strain goes through the bare law. Its compressive stress shows
    // that the zero found above is the work of the criterion and not of the loading.
    PointMembrane q(G_plan, G_plan, Cisaille(gamma));
    auto scp = RecordCrit(*cp);
    f.calcul(*cp, q);
    EXPECT_NEAR(ProjectionCrit(q, q.sigHH, diag_tension, diag_tension), s_cp, 1.e-3 * s_cp);
    EXPECT_NEAR(ProjectionCrit(q, q.sigHH, diag_compression, diag_compression), -s_cp, 1.e-3 * s_cp);
  }
}

// The second method read, then the same shear: the same tension-field stress as the first,
// in the three forms, the wrapper's own record carrying the uniaxial state.
TEST(LoiCritereMembrane, DeuxiemeMethodeCommeLaPremiere)
{
  const double gamma = 1.e-4;
  Donnees d1(BlocMembrane()), d2(BlocMembrane(methode_2));
  auto loi1 = d1.Loi();
  auto loi2 = d2.Loi();
  EXPECT_EQ(loi1->Choix_methode_cal_plis_memb(), 1);
  EXPECT_EQ(loi2->Choix_methode_cal_plis_memb(), 2);
  const double s_plis = E_crit * gamma / 2.;
  struct Forme
  {
    const char* nom;
    int numero;
  };
  // The number selects the call in the body, since the exchange form returns its stress and
  // tangent through arguments and does not fit the signature of the other two.
  for (const Forme f : {Forme{"implicite", 0}, Forme{"explicite", 1}, Forme{"echange", 2}})
  {
    SCOPED_TRACE(f.nom);
    double tension[2] = {0., 0.};
    for (int m = 0; m < 2; ++m)
    {
      LoiCritere& loi = (m == 0) ? *loi1 : *loi2;
      PointMembrane p(G_plan, G_plan, Cisaille(gamma));
      auto s = RecordCrit(loi);
      Tenseur2HH sig;
      Tenseur2HHHH D;
      // The exchange form receives modifiable strains, so it works on copies and the point keeps
      // its own values.
      Tenseur2BB eps = p.epsBB, delta = p.delta_epsBB;
      if (f.numero == 0) ImpliciteCrit(loi, p);
      if (f.numero == 1) ExpliciteCrit(loi, p);
      if (f.numero == 2)
      {
        EchangeCrit(loi, p, eps, delta, sig, D);
        // The exchange stress is put back in the point because the projection helper is given the
        // point along with a stress, and the checks below can then be the same for the three
        // forms.
        p.sigHH = sig;
      }
      EXPECT_EQ(Crit(*s).cas_cal_plis, 3);
      tension[m] = ProjectionCrit(p, p.sigHH, diag_tension, diag_tension);
      EXPECT_NEAR(tension[m], s_plis, 1.e-3 * s_plis);
      EXPECT_NEAR(ProjectionCrit(p, p.sigHH, diag_compression, diag_compression), 0., 1.e-6 * s_plis);
      EXPECT_NEAR(ProjectionCrit(p, p.sigHH, diag_tension, diag_compression), 0., 1.e-6 * s_plis);
      EXPECT_NEAR(Crit(*s).eps_pli(1), -gamma / 2., 1.e-3 * gamma);
      // With a single wrinkle direction the second wrinkle strain is set, not computed, so an
      // exact zero is required.
      EXPECT_EQ(Crit(*s).eps_pli(2), 0.);
    }
    // The two methods are compared with each other at 1e-6, far tighter than the 1e-3 allowed
    // against the small-strain formula: both solve the same uniaxial problem and share its
    // finite-strain terms.
    EXPECT_NEAR(tension[1], tension[0], 1.e-6 * s_plis);
  }
}

// Second method, a point wrinkled at t: the increment handed to the internal law is taken
// from the strain the 3D law saw at t, and the caller gets its own increment back.
TEST(LoiCritereMembrane, DeuxiemeMethodeIncrementDepuisLaDeformationVueAT)
{
  const double gamma = 1.e-4;
  Donnees d(BlocMembrane(methode_2));
  auto loi = d.Loi();
  PointMembrane p(G_plan, G_plan, Cisaille(gamma));
  auto s = RecordCrit(*loi);
  ImpliciteCrit(*loi, p);
  ASSERT_EQ(Crit(*s).cas_cal_plis, 3);
  // This moves the converged state to time t. Without it cas_cal_plis_t would not be 3 and the
  // next call would not start from a wrinkled point.
  s->TdtversT();
  ASSERT_EQ(Crit(*s).cas_cal_plis_t, 3);
  // The new point is computed with the record s still in place. A fresh record would drop the
  // wrinkled state at t that this test is about.
  PointMembrane q(G_plan, G_plan, Cisaille(1.5 * gamma));
  // A reference copy is kept because dq, the increment actually handed over, may be changed during
  // the call and must come back equal to the bit.
  const Tenseur2BB delta = q.delta_epsBB;
  Tenseur2HH sig;
  Tenseur2HHHH D;
  Tenseur2BB eps = q.epsBB, dq = q.delta_epsBB;
  EchangeCrit(*loi, q, eps, dq, sig, D);
  EXPECT_EQ(Crit(*s).cas_cal_plis, 3);
  for (int i = 1; i <= 2; ++i)
    for (int j = 1; j <= 2; ++j) EXPECT_EQ(dq(i, j), delta(i, j)) << i << j;
  q.sigHH = sig;
  // The stress must follow the total shear of 1.5 gamma, so it is 1.5 times that of the first
  // step, whatever increment was handed to the internal law on the way.
  const double s_plis = E_crit * 1.5 * gamma / 2.;
  EXPECT_NEAR(ProjectionCrit(q, q.sigHH, diag_tension, diag_tension), s_plis, 1.e-3 * s_plis);
  EXPECT_NEAR(ProjectionCrit(q, q.sigHH, diag_compression, diag_compression), 0., 1.e-6 * s_plis);
  // The path with a wrinkled state at t is measured here as well, since the allocation test at the
  // end of the file starts from new records only. The calls reuse eps and dq, which relies on dq
  // having been restored.
  EXPECT_EQ(kvtest::AllocationsAChaud([&] {
              ImpliciteCrit(*loi, q);
              EchangeCrit(*loi, q, eps, dq, sig, D);
            }),
            0);
}

// Biaxial compression: slack, no stress, thickness by the chosen rule.
TEST(LoiCritereMembrane, CompressionBiaxialeRelache)
{
  // Rule 1 gives a ratio of 1 and ignores the 0.9 held at t. Rule 2 keeps the 0.9 of time t, but a
  // stored value of 0 means that no thickness is known yet, and the ratio falls back to 1.
  struct Cas
  {
    int choix;
    double h_t;     // h/h0 at t in the record
    double h_attendu;
  };
  for (const Cas c : {Cas{1, 0.9, 1.}, Cas{2, 0.9, 0.9}, Cas{2, 0., 1.}})
  {
    SCOPED_TRACE(c.choix);
    Donnees d(BlocMembrane("avec_parametres_controle_pour_loi_critere_\n choix_calcul_epaisseur_si_relachement_complet_ " +
                           std::to_string(c.choix) + "\nfin_parametres_controle_pour_loi_critere_\n"));
    auto loi = d.Loi();
    EXPECT_EQ(loi->Choix_calcul_epaisseur(), c.choix);
    PointMembrane p(G_plan, G_plan, Etire(-1.e-3, -2.e-3));
    auto s = RecordCrit(*loi);
    // The thickness at t is planted in the internal law's record before the computation. The
    // static_cast is not checked at run time, so the first record of the list must really be of
    // this type.
    static_cast<SaveCP2*>(Crit(*s).liste_des_SaveResul.front())->h_tsurh0 = c.h_t;
    ImpliciteCrit(*loi, p);
    EXPECT_EQ(Crit(*s).cas_cal_plis, 2);
    // The stress of a slack point is assigned as zero rather than obtained by cancellation, so the
    // comparison is exact.
    for (int i = 1; i <= 2; ++i)
      for (int j = 1; j <= 2; ++j) EXPECT_EQ(p.sigHH(i, j), 0.);
    EXPECT_DOUBLE_EQ(loi->HsurH0(s.get()), c.h_attendu);
  }
}

// Biaxial tension: the criterion changes nothing.
TEST(LoiCritereMembrane, TractionBiaxialeInchangee)
{
  Donnees d(BlocMembrane());
  auto loi = d.Loi();
  Donnees dcp(bloc_cp.substr(bloc_cp.find('\n') + 1), "LOI_CONTRAINTES_PLANES");
  auto cp = dcp.Loi<LoiContraintesPlanes>();
  // Two points with equal strains are needed because each call writes the stress and its
  // variations into the point it is given.
  PointMembrane p(G_plan, G_plan, Etire(1.e-3, 2.e-3)), q(G_plan, G_plan, Etire(1.e-3, 2.e-3));
  auto s = RecordCrit(*loi);
  const Resultats r = ImpliciteCrit(*loi, p);
  auto scp = RecordCrit(*cp);
  const Resultats rcp = ImpliciteCrit(*cp, q);
  EXPECT_EQ(Crit(*s).cas_cal_plis, 1);
  for (int i = 1; i <= 2; ++i)
    for (int j = 1; j <= 2; ++j)
    {
      EXPECT_DOUBLE_EQ(p.sigHH(i, j), q.sigHH(i, j));
      // The variations are compared too: a taut point must keep the internal law's tangent, or the
      // global iterations would see a stiffness that does not match the stress.
      for (int m = 1; m <= 6; ++m) EXPECT_DOUBLE_EQ((*p.d_sigHH(m))(i, j), (*q.d_sigHH(m))(i, j));
    }
  EXPECT_DOUBLE_EQ(r.energ.EnergieElastique(), rcp.energ.EnergieElastique());
  EXPECT_DOUBLE_EQ(loi->HsurH0(s.get()), cp->HsurH0(scp.get()));
}

// The tangent of the wrinkled state against central differences of the exchange form,
// in pure shear and with a shear that turns the wrinkle frame.
TEST(LoiCritereMembrane, TangentePlisseeDifferencesCentrees)
{
  for (const Methode& me : methodes)
  {
  SCOPED_TRACE(me.numero);
  Donnees d(BlocMembrane(me.options));
  auto loi = d.Loi();
  // The second gradient has strains of about 5e-4 and -2e-4 and a shear of about 1e-3. Its
  // principal strains are near 7.6e-4 and -4.6e-4, and tan(2 theta) = 1e-3 / 7e-4 puts the tension
  // direction near 27 degrees instead of 45, so the base vectors are no longer symmetric about it.
  const Base2 formes[] = {Cisaille(1.e-3), {{{1.0005, 4.e-4, 0.}, {6.e-4, 0.9998, 0.}}}};
  for (const Base2& g : formes)
  {
    PointMembrane p(G_plan, G_plan, g);
    auto s = RecordCrit(*loi);
    Tenseur2HH sig, sp, sm;
    Tenseur2HHHH D, Dx;
    Tenseur2BB eps = p.epsBB, delta = p.delta_epsBB;
    // The tangent under test is kept in D. The calls on the shifted strains below write theirs
    // into Dx, which is not read.
    EchangeCrit(*loi, p, eps, delta, sig, D);
    ASSERT_EQ(Crit(*s).cas_cal_plis, 3);
    // The step is about 1e-4 of the strains, small enough to stay in the wrinkled case on both
    // sides and large enough for the stress difference to stand well above rounding.
    const double h = 1.e-7;
    // The strain is symmetric, so three components are enough: (1,1), (2,1) and (2,2).
    for (int k = 1; k <= 2; ++k)
      for (int l = 1; l <= k; ++l)
      {
        Tenseur2BB ep = p.epsBB, em = p.epsBB, dp = p.delta_epsBB, dm = p.delta_epsBB;
        ep.Coor(k, l) += h;
        em.Coor(k, l) -= h;
        // The increment is shifted together with the strain, which leaves the strain at t implied
        // by the two unchanged. Shifting only one would differentiate a different history.
        dp.Coor(k, l) += h;
        dm.Coor(k, l) -= h;
        EchangeCrit(*loi, p, ep, dp, sp, Dx);
        EchangeCrit(*loi, p, em, dm, sm, Dx);
        for (int i = 1; i <= 2; ++i)
          for (int j = 1; j <= 2; ++j)
          {
            const double fd = (sp(i, j) - sm(i, j)) / (2. * h);
            // Shifting the (2,1) component of a symmetric tensor also shifts (1,2). The difference
            // quotient therefore measures D(i,j,2,1) + D(i,j,1,2), while a diagonal component is
            // matched by a single term.
            const double an = (k == l) ? D(i, j, k, l) : D(i, j, k, l) + D(i, j, l, k);
            // The margin is absolute and scaled by E, the size of the tangent terms, because some
            // components are close to zero and a relative margin would have no meaning for them.
            EXPECT_NEAR(an, fd, 3.e-3 * E_crit) << i << j << k << l;
          }
      }
  }
  }
}

// The implicit stress variations of the wrinkled state against central differences over
// the six degrees of freedom (the frame turning with them); the metric terms of the
// variations are of the order of the stress, E gamma.
TEST(LoiCritereMembrane, VariationsImplicitesPlisseesDifferencesCentrees)
{
  for (const Methode& me : methodes)
  {
  SCOPED_TRACE(me.numero);
  Donnees d(BlocMembrane(me.options));
  auto loi = d.Loi();
  const Base2 formes[] = {Cisaille(1.e-3), {{{1.0005, 4.e-4, 0.}, {6.e-4, 0.9998, 0.}}}};
  for (const Base2& g : formes)
  {
    PointMembrane p(G_plan, G_plan, g);
    auto s = RecordCrit(*loi);
    ImpliciteCrit(*loi, p);
    ASSERT_EQ(Crit(*s).cas_cal_plis, 3);
    Tenseur2HH d_sig[6];
    // The variations are copied by value into the concrete 2D type, so the reference values do not
    // depend on anything computed later.
    for (int m = 1; m <= 6; ++m) d_sig[m - 1] = *static_cast<Tenseur2HH*>(p.d_sigHH(m));
    const double h = 1.e-7;
    for (int m = 1; m <= 6; ++m)
    {
      // A new point is built for each degree of freedom, so a shift never adds to the one left by
      // the previous pass.
      PointMembrane q(G_plan, G_plan, g);
      q.Bouge(m, h);
      ImpliciteCrit(*loi, q);
      // The stress is copied because the second call overwrites that of q. The shift of -2h after
      // +h leaves the point at -h, which makes the difference central with a total step of 2h.
      const Tenseur2HH sp = q.sigHH;
      q.Bouge(m, -2. * h);
      ImpliciteCrit(*loi, q);
      for (int i = 1; i <= 2; ++i)
        for (int j = 1; j <= 2; ++j)
          EXPECT_NEAR(d_sig[m - 1](i, j), (sp(i, j) - q.sigHH(i, j)) / (2. * h), 3.e-3 * E_crit) << m << i << j;
    }
  }
  }
}

// ------------------------------------------------------------------ bars

TEST(LoiCritereBiel, TractionCommeIsoelas1DCompressionNulle)
{
  kvtest::Espace3 espace;
  Donnees d(bloc_biel);
  auto loi = d.Loi();
  EXPECT_EQ(loi->Type_critere(), PLISSEMENT_BIEL);
  EXPECT_EQ(loi->Dimension_loi(), 1);
  EXPECT_EQ(loi->TestComplet(), 1);
  Donnees diso(" 200000 0.3\n", "ISOELAS1D");
  // The pointer returned by the registry is owned by iso_g. iso is only a view of the same object
  // under the type the computations need, so it must not outlive iso_g.
  std::unique_ptr<LoiAbstraiteGeneral> iso_g(LesLoisDeComp::Def_loi("ISOELAS1D"));
  auto* iso = dynamic_cast<Loi_comp_abstraite*>(iso_g.get());
  kvtest::CaptureCout([&] { iso->LectureDonneesParticulieres(diso.f.lecteur.get(), diso.courbes, diso.fonctions); });
  // A bar of length 1 is brought to 1.002, then to 0.998. The two laws receive separate but
  // identical bars.
  for (const double e : {2.e-3, -2.e-3})
  {
    SCOPED_TRACE(e);
    kvtest::BarreCP2 p({1., 0., 0.}, {1. + e, 0., 0.}), q({1., 0., 0.}, {1. + e, 0., 0.});
    auto s = RecordCrit(*loi);
    auto siso = RecordCrit(*iso);
    kvtest::DSigmaLoi(*loi, p);
    kvtest::DSigmaLoi(*iso, q);
    // (ISOELAS1D has no exchange form)
    Tenseur1HH sig_ex, sig_iso;
    kvtest::SigmaLoi(*loi, p, sig_ex);
    kvtest::SigmaLoi(*iso, q, sig_iso);
    if (e > 0.)
    {
      EXPECT_DOUBLE_EQ(p.sigHH(1, 1), q.sigHH(1, 1));
      for (int r = 1; r <= 3; ++r) EXPECT_DOUBLE_EQ((*p.d_sigHH(r))(1, 1), (*q.d_sigHH(r))(1, 1));
      EXPECT_DOUBLE_EQ(sig_ex(1, 1), sig_iso(1, 1));
      EXPECT_GT(sig_ex(1, 1), 0.);
    }
    else
    {
      // The reference law must really be in compression here, otherwise the zeros asked of the
      // criterion law would prove nothing.
      EXPECT_LT(q.sigHH(1, 1), 0.);
      EXPECT_EQ(p.sigHH(1, 1), 0.);
      for (int r = 1; r <= 3; ++r) EXPECT_EQ((*p.d_sigHH(r))(1, 1), 0.);
      EXPECT_LT(sig_iso(1, 1), 0.);
      EXPECT_EQ(sig_ex(1, 1), 0.);
      // The product with the contravariant metric turns the covariant strain into a mixed
      // component, which does not depend on the length chosen for the base vector.
      EXPECT_NEAR(Crit(*s).eps_pli(1), p.epsBB(1, 1) * p.gijHH(1, 1), 1.e-15);
    }
    // the thickness ratio is the bar law's own answer (ISOELAS1D has none: its own stop)
    std::string h_crit, h_iso;
    // Both calls are expected to stop with a message naming the bar law. Finding that name in the
    // criterion's own output shows that the request was passed on, not answered with a default
    // ratio.
    h_crit = kvtest::CaptureCout([&] { EXPECT_ANY_THROW(loi->HsurH0(s.get())); });
    // The bare law is asked with the first internal record of the criterion law, the same one the
    // criterion hands down.
    h_iso = kvtest::CaptureCout([&] { EXPECT_ANY_THROW(iso->HsurH0(Crit(*s).liste_des_SaveResul.front())); });
    EXPECT_NE(h_iso.find("Loi_iso_elas1D::HsurH0"), std::string::npos);
    EXPECT_NE(h_crit.find("Loi_iso_elas1D::HsurH0"), std::string::npos);
  }
}

// Over the uniaxial-stress wrapper (a 1D law with an exchange form and a thickness): the
// exchange form too gives zero stress and tangent in compression, HsurH0 is the wrapper's.
TEST(LoiCritereBiel, SurContraintesPlanesDouble)
{
  kvtest::Espace3 espace;
  // The text is shared by the criterion's internal law and by the reference law. Equal iteration
  // limits and tolerances are what allow the local Newton results to be compared almost to the
  // bit.
  const std::string cp2 = "NEWTON_LOCAL avec_parametres_de_reglage_\n nb_iteration_maxi_ 20 tolerance_residu_ 1.e-9\n"
                          "fin_parametres_reglage_Algo_Newton_\nISOELAS\n 200000. 0.3\nfin_loi_contrainte_plane_double\n";
  Donnees d("TYPE_DE_CRITERE_ PLISSEMENT_BIEL\nLOI_CONTRAINTES_PLANES_DOUBLE\n" + cp2 + "fin_loi_interne\nfin_loi_critere\n");
  auto loi = d.Loi();
  Donnees dcp2(cp2, "LOI_CONTRAINTES_PLANES_DOUBLE");
  auto ref = dcp2.Loi<LoiContraintesPlanesDouble>();
  for (const double e : {2.e-3, -2.e-3})
  {
    SCOPED_TRACE(e);
    kvtest::BarreCP2 p({1., 0., 0.}, {1. + e, 0., 0.}), q({1., 0., 0.}, {1. + e, 0., 0.});
    auto s = RecordCrit(*loi);
    auto sref = RecordCrit(*ref);
    Tenseur1HH sig, sig_ref;
    Tenseur1HHHH D, D_ref;
    kvtest::DSigmaDepsLoi(*loi, p, sig, D);
    kvtest::DSigmaDepsLoi(*ref, q, sig_ref, D_ref);
    if (e > 0.)
    {
      EXPECT_DOUBLE_EQ(sig(1, 1), sig_ref(1, 1));
      EXPECT_DOUBLE_EQ(D(1, 1, 1, 1), D_ref(1, 1, 1, 1));
    }
    else
    {
      // As for the plain bar, the reference has to carry a compressive stress before the zero
      // stress and zero tangent of the criterion mean anything.
      EXPECT_LT(sig_ref(1, 1), 0.);
      EXPECT_EQ(sig(1, 1), 0.);
      EXPECT_EQ(D(1, 1, 1, 1), 0.);
    }
    // In compression the stress is cancelled but the thickness is not: the ratio stays that found
    // by the wrapper. It is about 1 - nu e, so slightly under 1 for the stretched bar and slightly
    // over 1 for the shortened one.
    EXPECT_DOUBLE_EQ(loi->HsurH0(s.get()), ref->HsurH0(sref.get()));
    // A ratio of exactly 1 would also satisfy the equality above if both laws returned an unset
    // default, so that value is excluded.
    EXPECT_NE(loi->HsurH0(s.get()), 1.);
  }
}

// ------------------------------------------------------------------ reading errors

TEST(LoiCritereLecture, LoiPlaneQuiNEstPasUnWrapperRefusee)
{
  auto loi = std::make_unique<LoiCritere>();
  std::string s = kvtest::CaptureCout([&] {
    Donnees d2("TYPE_DE_CRITERE_ PLISSEMENT_MEMBRANE\nISOELAS2D_C\n 200000 0.3\nfin_loi_interne\nfin_loi_critere\n");
    try
    {
      loi->LectureDonneesParticulieres(d2.f.lecteur.get(), d2.courbes, d2.fonctions);
    }
    catch (UtilLecture::ErrNouvelleDonnee&)
    {
      // The exception is turned into a mark in the captured text, so a single string shows both
      // the message and the refusal. Only this exception type is caught; another would not leave
      // the mark.
      std::cout << "[refus]";
    }
  });
  EXPECT_NE(s.find("\n erreur : dans le cas d'un critere PLISSEMENT_MEMBRANE la loi de comportement ne provient pas "
                   "d'une loi 3D, on ne peut pas l'utiliser ! "),
            std::string::npos);
  EXPECT_NE(s.find("[refus]"), std::string::npos);
}

TEST(LoiCritereLecture, BielSurUneLoi3DRefusee)
{
  std::string s = kvtest::CaptureCout([&] {
    Donnees d("TYPE_DE_CRITERE_ PLISSEMENT_BIEL\nISOELAS\n 200000 0.3\nfin_loi_interne\nfin_loi_critere\n");
    LoiCritere loi;
    // The throw is checked inside the captured block, so the exception does not leave it and the
    // message is still available afterwards.
    EXPECT_THROW(loi.LectureDonneesParticulieres(d.f.lecteur.get(), d.courbes, d.fonctions),
                 UtilLecture::ErrNouvelleDonnee);
  });
  EXPECT_NE(s.find(" la loi de comportement doit etre de type 1D, on ne peut pas l'utiliser ! "), std::string::npos);
}

TEST(LoiCritereLecture, ListeDeGrandeursSansFinEstErreur05)
{
  std::string s = kvtest::CaptureCout([&] {
    // The list of quantities lacks its closing word fin_grandeurs_. The reader therefore takes the
    // next word, deb_fonct_=, for another quantity and refuses it by name.
    Donnees d("TYPE_DE_CRITERE_ PLISSEMENT_MEMBRANE avecNiveauSigmaI_mini_pour_plis_\n"
              "les_grandeurs_de_controle_= TEMPS\n"
              "deb_fonct_= COURBEPOLYNOMIALE\n debut_coef= 1. fin_coef fin_fonct_\n" +
              bloc_cp + "fin_loi_interne\nfin_loi_critere\n");
    LoiCritere loi;
    EXPECT_THROW(loi.LectureDonneesParticulieres(d.f.lecteur.get(), d.courbes, d.fonctions),
                 UtilLecture::ErrNouvelleDonnee);
  });
  EXPECT_NE(s.find("\n erreur en lecture, le type de grandeur lu"), std::string::npos);
  EXPECT_NE(s.find(" n'est pas acceptable  "), std::string::npos);
  EXPECT_NE(s.find("**erreur05**"), std::string::npos);
}

// The function choosing the wrinkle frame must be scalar, whether taken from the registry
// or defined in place.
TEST(LoiCritereLecture, FonctionDuRepereScalaire)
{
  // The registry holds one function with a single component and one with two, written "1, 2". The
  // same two expressions are also defined in place, which gives the four cases of the table.
  const std::string registre = "f_un FONCTION_EXPRESSION_LITTERALE_nD\n  fct= 1\n"
                               "  fin_parametres_fonction_expression_litterale_\n"
                               "f_deux FONCTION_EXPRESSION_LITTERALE_nD\n  fct= 1, 2\n"
                               "  fin_parametres_fonction_expression_litterale_\n";
  struct Cas
  {
    const char* nom;  // the word read after recalcul_dir_plis_
    const char* suite;
    bool refusee;
  };
  const Cas tous[] = {{"f_un", "", false},
                      {"f_deux", "", true},
                      {"FONCTION_EXPRESSION_LITTERALE_nD", "  fct= 1\n  fin_parametres_fonction_expression_litterale_\n", false},
                      {"FONCTION_EXPRESSION_LITTERALE_nD", "  fct= 1, 2\n  fin_parametres_fonction_expression_litterale_\n",
                       true}};
  for (const Cas& c : tous)
  {
    SCOPED_TRACE(std::string(c.nom) + (c.refusee ? " refusee" : ""));
    Donnees d(BlocMembrane(std::string("avec_parametres_controle_pour_loi_critere_\n recalcul_dir_plis_ ") + c.nom +
                           "\n" + c.suite + "fin_parametres_controle_pour_loi_critere_\n"),
              "LOI_CRITERE", registre);
    // The registry must have been read first. Otherwise f_deux could be refused for being unknown,
    // and not for having two components.
    ASSERT_TRUE(d.fonctions.Existe("f_deux"));
    LoiCritere loi;
    bool refus = false;
    const std::string sortie = kvtest::CaptureCout([&] {
      try
      {
        loi.LectureDonneesParticulieres(d.f.lecteur.get(), d.courbes, d.fonctions);
      }
      catch (UtilLecture::ErrNouvelleDonnee&)
      {
        refus = true;
      }
    });
    EXPECT_EQ(refus, c.refusee);
    // The message quotes the word read after the keyword. For a function defined in place that
    // word is the type of the function, as it has no name of its own.
    const std::string message = std::string("\n erreur en lecture, la fonction ") + c.nom +
                                " est une fonction vectorielle a   2 composante alors qu'elle devrait etre scalaire ! " +
                                " elle n'est donc pas utilisable !! ";
    // The message must appear exactly when the function is refused, so an accepted function that
    // still printed it would fail too.
    EXPECT_EQ(sortie.find(message) != std::string::npos, c.refusee) << sortie;
    // After a refusal the reading stopped part way, so completeness and the restart text are only
    // checked on a law read to its end.
    if (c.refusee) continue;
    EXPECT_EQ(loi.TestComplet(), 1);
    std::ostringstream ecrit;
    loi.Ecriture_base_info_loi(ecrit, 1);
    EXPECT_NE(ecrit.str().find("\n recalcul_dir_plis=  1 "), std::string::npos);
  }
}

TEST(LoiCritereLecture, RupturesLuesSansEffet)
{
  Donnees d("TYPE_DE_CRITERE_ RUPTURE_SIGMA_PRINC\nISOELAS\n 200000 0.3\nfin_loi_interne\nfin_loi_critere\n");
  auto loi = d.Loi();
  EXPECT_EQ(loi->Type_critere(), RUPTURE_SIGMA_PRINC);
  std::string sortie;
  // The variable starts at 1, the value of a complete law, so the 0 expected below can only come
  // from the call.
  int r = 1;
  // Reading accepts this criterion and keeps its type, but the law reports itself incomplete. A
  // caller has to test completeness before computing, since the reading alone gives no refusal.
  sortie = kvtest::CaptureCout([&] { r = loi->TestComplet(); });
  EXPECT_EQ(r, 0);
  EXPECT_NE(sortie.find(" le lois internes supports ne sont pas definies ... la loi n'est pas exploitable "),
            std::string::npos);
}

// A trigger level given by a curve of time: a point whose smaller principal stress is
// above the level stays taut; the level and its curve come back with a restart.
TEST(LoiCritereMembrane, NiveauDeDeclenchementParCourbeDuTemps)
{
  const std::string bloc = "TYPE_DE_CRITERE_ PLISSEMENT_MEMBRANE avecNiveauSigmaI_mini_pour_plis_\n"
                           "les_grandeurs_de_controle_= TEMPS fin_grandeurs_\n"
                           "deb_fonct_= COURBEPOLYNOMIALE\n debut_coef= -1000. fin_coef fin_fonct_\n" +
                           bloc_cp + "fin_loi_interne\nfin_loi_critere\n";
  Donnees d(bloc);
  auto loi = d.Loi();
  LoiCritere relue;
  RepriseIdentique(*loi, d, relue);
  kvtest::DeformationVide def;
  const ThermoDonnee thermo;
  PtIntegMecaInterne pt(2);
  // The law read from data and the one read from the restart go through the same checks, so a
  // level that was written but not linked again to its curve would show here.
  for (LoiCritere* l : {loi.get(), &relue})
  {
    PointMembrane p(G_plan, G_plan, Cisaille(1.e-4));
    auto s = RecordCrit(*l);
    l->IndiquePtIntegMecaInterne(&pt);
    // The level is evaluated in this call and stored in the point's record, so it must come after
    // the record is created and before the stress is computed.
    l->CalculGrandeurTravail(pt, def, TEMPS_tdt, thermo, &p.ex, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(Crit(*s).niveau_declenchement_critere, -1000.);
    ImpliciteCrit(*l, p);
    // sigma2 = -E gamma / (2 (1 + nu)), about -7.7: above the level
    EXPECT_EQ(Crit(*s).cas_cal_plis, 1);
    // The compressive stress is still there in full: a taut point is left as the internal law
    // computed it, not cut at the level.
    EXPECT_LT(ProjectionCrit(p, p.sigHH, diag_compression, diag_compression), -7.);
  }
}

// A trigger level given by a function of a global quantity (the time), and its restart.
TEST(LoiCritereMembrane, NiveauDeDeclenchementParGrandeurGlobale)
{
  thermotest::Probleme pb(0.1);
  const std::string bloc = "TYPE_DE_CRITERE_ PLISSEMENT_MEMBRANE avecNiveauSigmaI_mini_pour_plis_\n"
                           "les_grandeurs_de_controle_= TEMPS_COURANT fin_grandeurs_\n"
                           "deb_fonct_= FONCTION_EXPRESSION_LITTERALE_nD\n  un_argument= temps_courant\n"
                           "  fct= -1000*temps_courant\n  fin_parametres_fonction_expression_litterale_ fin_fonct_\n" +
                           bloc_cp + "fin_loi_interne\nfin_loi_critere\n";
  Donnees d(bloc);
  auto loi = d.Loi();
  LoiCritere relue;
  RepriseIdentique(*loi, d, relue);
  kvtest::DeformationVide def;
  const ThermoDonnee thermo;
  PtIntegMecaInterne pt(2);
  const double t = 1.5;
  // The time is set after both laws have been read, so the level has to be evaluated when the
  // point is prepared. A value frozen at reading could not give -1000 * 1.5 = -1500.
  ParaGlob::param->Mise_a_jour_grandeur_consultable_Scalaire_double(temps_courant, t);
  for (LoiCritere* l : {loi.get(), &relue})
  {
    PointMembrane p(G_plan, G_plan, Cisaille(1.e-4));
    auto s = RecordCrit(*l);
    l->IndiquePtIntegMecaInterne(&pt);
    l->CalculGrandeurTravail(pt, def, TEMPS_tdt, thermo, &p.ex, nullptr, nullptr, nullptr, nullptr);
    EXPECT_DOUBLE_EQ(Crit(*s).niveau_declenchement_critere, -1000. * t);
  }
}

// The wrinkle directions offered to output: the second frame vector (across the tension
// diagonal) times its wrinkle strain, the unit frame, the wrinkle case; and those stored
// at the point.
TEST(LoiCritereMembrane, DirectionsDePlisEnSortie)
{
  const double gamma = 1.e-4;
  Donnees d(BlocMembrane());
  auto loi = d.Loi();
  std::list<EnumTypeQuelconque> stockees{DIRECTION_PLI, INDIC_CAL_PLIS, DIRECTION_PLI_NORMEE};
  // Storage is requested before the record is created, so the record is built knowing which
  // quantities to keep.
  loi->Activation_stockage_grandeurs_quelconques(stockees);
  PointMembrane p(G_plan, G_plan, Cisaille(gamma));
  auto s = RecordCrit(*loi);
  ImpliciteCrit(*loi, p);
  List_io<TypeQuelconque> liTQ;
  loi->ListeGrandeurs_particulieres(true, liTQ);
  // There is one counter per quantity of the list, starting at zero, so its size must be taken
  // after the list has been filled.
  std::list<int> decompte(liTQ.size(), 0);
  // The state is moved to time t before the quantities are asked for, as at the end of a converged
  // step.
  s->TdtversT();
  loi->Grandeur_particuliere(true, liTQ, s.get(), decompte);
  bool vu[3] = {false, false, false};
  for (TypeQuelconque& q : liTQ)
  {
    // Entries carrying a name are passed over; the enumerated type is only read on the unnamed
    // ones.
    if (!q.EnuTypeQuelconque().Nom_vide()) continue;
    const EnumTypeQuelconque e = q.EnuTypeQuelconque().EnumTQ();
    if (e == DIRECTION_PLI || e == DIRECTION_PLI_NORMEE)
    {
      auto& t = dynamic_cast<Tab_Grandeur_Coordonnee&>(*q.Grandeur_pointee());
      const Coordonnee& v1 = t.Element(1).ConteneurCoordonnee();
      const Coordonnee& v2 = t.Element(2).ConteneurCoordonnee();
      if (e == DIRECTION_PLI)
      {
        // the tension direction scaled by the wrinkle strain across it; nothing second
        EXPECT_NEAR(std::abs(v1(1) * diag_tension[0] + v1(2) * diag_tension[1]), gamma / 2., 1.e-3 * gamma);
        // The second wrinkle strain is zero, so the second scaled vector vanishes, while the unit
        // frame below still has two full vectors.
        EXPECT_EQ(v2.Norme(), 0.);
      }
      else
      {
        EXPECT_NEAR(std::abs(v1(1) * diag_tension[0] + v1(2) * diag_tension[1]), 1., 1.e-6);
        EXPECT_NEAR(std::abs(v2(1) * diag_compression[0] + v2(2) * diag_compression[1]), 1., 1.e-6);
      }
      vu[e == DIRECTION_PLI ? 0 : 1] = true;
    }
    if (e == INDIC_CAL_PLIS)
    {
      EXPECT_EQ(*dynamic_cast<Grandeur_scalaire_entier&>(*q.Grandeur_pointee()).ConteneurEntier(), 3);
      vu[2] = true;
    }
  }
  // The loop checks only what it meets, so an absent quantity would go unnoticed without these
  // three marks.
  EXPECT_TRUE(vu[0] && vu[1] && vu[2]);
  auto* map = s->Map_type_quelconque();
  // Three quantities were requested and the record is expected to hold two. The wrinkle case read
  // from it is the same 3 as in the output list.
  ASSERT_EQ(map->size(), 2u);
  EXPECT_EQ(*dynamic_cast<Grandeur_scalaire_entier&>(*map->at(INDIC_CAL_PLIS).Grandeur_pointee()).ConteneurEntier(), 3);
}

// The choice function of the wrinkle frame: 0 keeps the frame stored at t+dt, and a point
// marked wrinkled whose frame at t+dt was never stored gets it recomputed.
TEST(LoiCritereMembrane, ChoixDuRepereParFonction)
{
  // The function is the constant 0, so the law is always told to keep the frame it has. The two
  // blocks below test that choice without and with a stored frame.
  const std::string choix0 = "avec_parametres_controle_pour_loi_critere_\n recalcul_dir_plis_ "
                             "FONCTION_EXPRESSION_LITTERALE_nD\n  fct= 0\n"
                             "  fin_parametres_fonction_expression_litterale_\n"
                             "fin_parametres_controle_pour_loi_critere_\n";
  Donnees d(BlocMembrane(choix0));
  auto loi = d.Loi();
  Donnees d1(BlocMembrane());
  auto loi1 = d1.Loi();
  {
    // the function comes back with a restart
    LoiCritere relue;
    EXPECT_NE(RepriseIdentique(*loi, d, relue).find("\n recalcul_dir_plis=  1 "), std::string::npos);
  }
  PtIntegMecaInterne pt(2);
  loi->IndiquePtIntegMecaInterne(&pt);
  loi1->IndiquePtIntegMecaInterne(&pt);
  {
    // marked wrinkled, no frame stored
    PointMembrane p(G_plan, G_plan, Cisaille(1.e-4)), q(G_plan, G_plan, Cisaille(1.e-4));
    auto s = RecordCrit(*loi);
    // The case is set by hand while the record has no frame. The law then has nothing to keep and
    // must compute one, with the same stress as the law that has no choice function.
    Crit(*s).cas_cal_plis = 3;
    ImpliciteCrit(*loi, p);
    auto s1 = RecordCrit(*loi1);
    ImpliciteCrit(*loi1, q);
    EXPECT_EQ(Crit(*s).cas_cal_plis, 3);
    ASSERT_NE(Crit(*s).V_P_sig, nullptr);
    for (int i = 1; i <= 2; ++i)
      for (int j = 1; j <= 2; ++j) EXPECT_DOUBLE_EQ(p.sigHH(i, j), q.sigHH(i, j));
  }
  {
    // the frame found in shear is kept when the shear turns into a stretch along x
    PointMembrane p(G_plan, G_plan, Cisaille(1.e-4));
    auto s = RecordCrit(*loi);
    ImpliciteCrit(*loi, p);
    ASSERT_EQ(Crit(*s).cas_cal_plis, 3);
    // The vector is copied by value because the next computation works on the same record and
    // could replace the frame it belongs to.
    const Coordonnee v1 = (*Crit(*s).V_P_sig)(1);
    // The strains are now about 1e-4 and -1e-4 with a shear of 4e-5. The principal direction of
    // this state would be near 6 degrees, since tan(2 theta) = 0.2, far enough from the kept 45
    // degrees to tell the two apart.
    PointMembrane q(G_plan, G_plan, {{{1. + 1.e-4, 2.e-5, 0.}, {2.e-5, 1. - 1.e-4, 0.}}});
    ImpliciteCrit(*loi, q);
    EXPECT_EQ(Crit(*s).cas_cal_plis, 3);
    const double s_v1 = ProjectionCrit(q, q.sigHH, {v1(1), v1(2), v1(3)}, {v1(1), v1(2), v1(3)});
    // On the 45 degree direction the projection is (s11 + s22 + 2 s12) / 2, which is compared with
    // the projection on the frame vector saved from the shear.
    EXPECT_NEAR(std::abs(s_v1), std::abs(q.sigHH(1, 1) + q.sigHH(2, 2) + 2. * q.sigHH(1, 2)) / 2., 1.e-6 * E_crit);
    // A uniaxial stress along 45 degrees has s11 equal to s12. With a frame recomputed near 6
    // degrees s12 would be only about a tenth of s11.
    EXPECT_NEAR(q.sigHH(1, 1), q.sigHH(1, 2), 1.e-3 * std::abs(q.sigHH(1, 2)));
    // A zero stress would satisfy the two relations above, so the point must really be under
    // tension.
    EXPECT_GT(std::abs(q.sigHH(1, 2)), 0.);
  }
}

// A copy computes as the law copied, with wrappers of its own; copying a law never read
// stops the run.
TEST(LoiCritereMembrane, CopieCalculeCommeLOriginal)
{
  Donnees d(BlocMembrane("avec_parametres_controle_pour_loi_critere_\n choix_calcul_epaisseur_si_relachement_complet_ 2"
                         "\nfin_parametres_controle_pour_loi_critere_\n"));
  auto loi = d.Loi();
  // The copy belongs to the caller, hence the unique_ptr on the abstract type that the call
  // returns.
  std::unique_ptr<Loi_comp_abstraite> copie(loi->Nouvelle_loi_identique());
  auto& c = dynamic_cast<LoiCritere&>(*copie);
  EXPECT_EQ(c.Choix_calcul_epaisseur(), 2);
  // Two laws sharing one wrapper would overwrite each other's working state and would both claim
  // to own it. The next check makes sure that the copy's plane-stress pointer leads to its own
  // internal law, not to the original's.
  EXPECT_NE(c.Loi_1D_CP2(), loi->Loi_1D_CP2());
  EXPECT_EQ(c.Loi_CP(), c.Loi_interne(0));
  PointMembrane p(G_plan, G_plan, Cisaille(1.e-4)), q(G_plan, G_plan, Cisaille(1.e-4));
  auto s = RecordCrit(*loi);
  ImpliciteCrit(*loi, p);
  auto sc = RecordCrit(c);
  ImpliciteCrit(c, q);
  for (int i = 1; i <= 2; ++i)
    for (int j = 1; j <= 2; ++j) EXPECT_DOUBLE_EQ(q.sigHH(i, j), p.sigHH(i, j));
  LoiCritere vide;
  // The type of criterion is still unset, which the copy constructor refuses. The delete only
  // matters if no exception comes, so that the failing test does not leak the law.
  const std::string sortie = kvtest::CaptureCout([&] { EXPECT_ANY_THROW(delete vide.Nouvelle_loi_identique()); });
  EXPECT_NE(sortie.find("\nErreur : valeur incorrecte du type de critere defini= AUCUN_CRITERE  !\n"
                        "\n LoiCritere::LoiCritere (const LoiCritere& loi)"),
            std::string::npos);
}

// ------------------------------------------------------------------ restart

TEST(LoiCritereReprise, LoiEtPointRelusIdentiquesEtLoiRelueCalcule)
{
  const double gamma = 1.e-4;
  Donnees d(BlocMembrane("avec_parametres_controle_pour_loi_critere_\n choix_calcul_epaisseur_si_relachement_complet_ 2"
                         "\nfin_parametres_controle_pour_loi_critere_\n"));
  auto loi = d.Loi();
  LoiCritere relue;
  RepriseIdentique(*loi, d, relue);
  EXPECT_EQ(relue.Type_critere(), PLISSEMENT_MEMBRANE);
  EXPECT_EQ(relue.Choix_calcul_epaisseur(), 2);
  EXPECT_EQ(relue.Dimension_loi(), 2);
  EXPECT_EQ(relue.Id_categorie(), loi->Id_categorie());
  EXPECT_EQ(relue.TestComplet(), 1);

  // the restarted law computes as the read one, and the point record reads back
  PointMembrane p(G_plan, G_plan, Cisaille(gamma)), q(G_plan, G_plan, Cisaille(gamma));
  auto s = RecordCrit(*loi);
  ImpliciteCrit(*loi, p);
  auto sr = RecordCrit(relue);
  ImpliciteCrit(relue, q);
  for (int i = 1; i <= 2; ++i)
    for (int j = 1; j <= 2; ++j) EXPECT_DOUBLE_EQ(q.sigHH(i, j), p.sigHH(i, j));
  s->TdtversT();
  std::ostringstream point;
  point.precision(17);
  s->Ecriture_base_info(point, 1);
  std::istringstream point_lu(point.str());
  // The text of s is read into a record created by the restarted law, as happens when a run is
  // resumed.
  sr->Lecture_base_info(point_lu, 1);
  std::ostringstream point_reecrit;
  point_reecrit.precision(17);
  sr->Ecriture_base_info(point_reecrit, 1);
  EXPECT_EQ(point_reecrit.str(), point.str());
  // sr itself was never moved to time t, so the value 3 can only have come from the text read.
  EXPECT_EQ(Crit(*sr).cas_cal_plis_t, 3);
}

// A full record whose internal law is weighted (an empty weighting: factor 1) reads back
// and writes again identical, and the weight reaches the point.
TEST(LoiCritereReprise, LoiPondereeRelue)
{
  kvtest::Espace3 espace;
  Donnees d(bloc_biel);
  auto loi = d.Loi();
  std::ostringstream ecrit;
  loi->Ecriture_base_info_loi(ecrit, 1);
  std::string record = ecrit.str();
  const std::string avant = " avec_ponderation 0 ,_les_lois: ";
  // The marker must be found before the replacement: with no match, the replace call below would
  // throw an out-of-range exception.
  ASSERT_NE(record.find(avant), std::string::npos);
  // The record is edited by hand to switch the weighting on with an empty list of functions and
  // curves, a form this law does not write by itself.
  record.replace(record.find(avant), avant.size(),
                 " avec_ponderation 1 ,_les_lois: \n avec_fonctions_de_ponderation_des_grandeurs: 0 \n les_courbes: ");
  LoiCritere relue;
  std::istringstream lu(record);
  relue.Lecture_base_info_loi(lu, 1, d.refs, d.courbes, d.fonctions);
  std::ostringstream reecrit;
  relue.Ecriture_base_info_loi(reecrit, 1);
  EXPECT_EQ(reecrit.str(), record);
  EXPECT_EQ(relue.TestComplet(), 1);
  kvtest::DeformationVide def;
  const ThermoDonnee thermo;
  PtIntegMecaInterne pt(1);
  kvtest::BarreCP2 p({1., 0., 0.}, {1.002, 0., 0.}), q({1., 0., 0.}, {1.002, 0., 0.});
  auto s = RecordCrit(relue);
  relue.CalculGrandeurTravail(pt, def, TEMPS_tdt, thermo, &p.ex, nullptr, nullptr, nullptr, nullptr);
  // There is one internal law, so one factor. With nothing to multiply it stays at 1, and the
  // stress must equal that of the unweighted law.
  ASSERT_EQ(Crit(*s).f_ponder.size(), 1u);
  EXPECT_EQ(Crit(*s).f_ponder[0], 1.);
  kvtest::DSigmaLoi(relue, p);
  auto s0 = RecordCrit(*loi);
  kvtest::DSigmaLoi(*loi, q);
  EXPECT_DOUBLE_EQ(p.sigHH(1, 1), q.sigHH(1, 1));
}

TEST(LoiCritereReprise, BielRelueCalcule)
{
  kvtest::Espace3 espace;
  Donnees d(bloc_biel);
  auto loi = d.Loi();
  std::ostringstream ecrit;
  loi->Ecriture_base_info_loi(ecrit, 1);
  // as the registry reads it: the keyword already taken
  std::istringstream lu(ecrit.str());
  std::string cle;
  // The keyword is taken out of the stream here, while RepriseIdentique passes it on with the
  // text. The reading has to accept both beginnings.
  lu >> cle;
  LoiCritere relue;
  relue.Lecture_base_info_loi(lu, 1, d.refs, d.courbes, d.fonctions);
  EXPECT_EQ(relue.Type_critere(), PLISSEMENT_BIEL);
  EXPECT_EQ(relue.Dimension_loi(), 1);
  EXPECT_EQ(relue.TestComplet(), 1);
  kvtest::BarreCP2 p({1., 0., 0.}, {0.99, 0., 0.});
  auto s = RecordCrit(relue);
  kvtest::DSigmaLoi(relue, p);
  EXPECT_EQ(p.sigHH(1, 1), 0.);
}

// ------------------------------------------------------------------ allocations

TEST(LoiCritereAllocations, CalculsAuPointSansAllocation)
{
  for (const Methode& me : methodes)
  {
  SCOPED_TRACE(me.numero);
  Donnees d(BlocMembrane(me.options));
  auto loi = d.Loi();
  struct Etat
  {
    const char* nom;
    Base2 g;
  };
  // The three states lead to the three cases of the criterion. The slack and taut ones have equal
  // strains in both directions, so their principal directions are not unique.
  for (const Etat& e : {Etat{"plisse", Cisaille(1.e-3)}, Etat{"relache", Etire(-1.e-3, -1.e-3)},
                        Etat{"tendu", Etire(1.e-3, 1.e-3)}})
  {
    SCOPED_TRACE(e.nom);
    // The point, the record and the tensors are created outside the measured block, so only what
    // the laws allocate while computing is counted.
    PointMembrane p(G_plan, G_plan, e.g);
    auto s = RecordCrit(*loi);
    Tenseur2HH sig;
    Tenseur2HHHH D;
    Tenseur2BB eps = p.epsBB, delta = p.delta_epsBB;
    EXPECT_EQ(kvtest::AllocationsAChaud([&] {
                ImpliciteCrit(*loi, p);
                ExpliciteCrit(*loi, p);
                EchangeCrit(*loi, p, eps, delta, sig, D);
              }),
              0);
  }
  }
  kvtest::Espace3 espace;
  Donnees db(bloc_biel);
  auto biel = db.Loi();
  for (const double x : {1.002, 0.998})
  {
    kvtest::BarreCP2 p({1., 0., 0.}, {x, 0., 0.});
    auto s = RecordCrit(*biel);
    EXPECT_EQ(kvtest::AllocationsAChaud([&] { kvtest::DSigmaLoi(*biel, p); }), 0);
  }
}


// The traces of a high display level: their labels appear, the results are those of level 0
// to the bit (wrinkled membrane by the three forms and both methods, slack bar).
namespace {

// The level and the other options must share one parameter block. The options given here are
// therefore bare lines, not the text of methode_2, which carries its own opening and closing
// words.
std::string Niveau_affichage(int niveau, const std::string& options)
{
  return "avec_parametres_controle_pour_loi_critere_\n permet_affichage_ " + std::to_string(niveau) + "\n" + options +
         "fin_parametres_controle_pour_loi_critere_\n";
}

void Memes_tenseurs_crit(const TenseurHH& a, const TenseurHH& b, int dim)
{
  // The comparison is exact, so traces may read the results but not alter even their last digit. A
  // NaN on both sides would fail as well, since it is not equal to itself.
  for (int i = 1; i <= dim; ++i)
    for (int j = 1; j <= dim; ++j) EXPECT_EQ(a(i, j), b(i, j)) << i << j;
}

}  // namespace

TEST(LoiCritereTraces, NiveauHuitMemesResultatsQueNiveauZero)
{
  const double gamma = 1.e-4;
  struct Forme
  {
    const char* nom;
    int numero;
    std::vector<const char*> etiquettes;
  };
  // The labels are searched as written, with their spaces and line breaks, so changing a trace in
  // the law means changing it here too.
  const Forme formes[] = {
      {"implicite", 0,
       {"\nLoiCritere::Calcul_DSigmaHH_tdt:  avant critere  ", "\n operateur tangent avant critere: ", "\n i= ",
        "\nLoiCritere::Calcul_DSigmaHH_tdt: apres l'application du critere: ", "\n **>>  retour_critere= ",
        " recalcul de l'operateur tangent: "}},
      {"explicite", 1,
       {"\nLoiCritere::Calcul_SigmaHH: avant critere ", "\n base giB ",
        "\nLoiCritere::Calcul_SigmaHH: apres l'application du critere: ", "\n module_compressibilite= "}},
      {"echange", 2,
       {"\nLoiCritere::Calcul_dsigma_deps:  avant critere  ", "\n base giB(1) ", "\n base giB(2) ",
        "\nLoiCritere::Calcul_dsigma_deps: apres l'application du critere: "}}};
  for (const Methode& me : methodes)
    for (const Forme& f : formes)
    {
      SCOPED_TRACE(std::string(f.nom) + " methode " + std::to_string(me.numero));
      std::string sortie[2];
      // The points and results live outside the loop because the two runs are compared after it,
      // when each law and its data have already been destroyed.
      PointMembrane p0(G_plan, G_plan, Cisaille(gamma)), p8(G_plan, G_plan, Cisaille(gamma));
      Tenseur2HH sig[2];
      Tenseur2HHHH D[2];
      Resultats r[2];
      int cas[2] = {0, 0};
      for (int n = 0; n < 2; ++n)
      {
        Donnees d(BlocMembrane(n == 0 ? me.options : Niveau_affichage(8, me.numero == 2 ? " choix_methode_cal_plis_memb_ 2\n" : "")));
        auto loi = d.Loi();
        // Levels up to 4 are brought down to 0, so the run without a level passes whatever small
        // default the law has, while the other must have read exactly 8.
        ASSERT_EQ(loi->Permet_affichage() > 4 ? loi->Permet_affichage() : 0, n == 0 ? 0 : 8);
        PointMembrane& p = (n == 0) ? p0 : p8;
        auto s = RecordCrit(*loi);
        Tenseur2BB eps = p.epsBB, delta = p.delta_epsBB;
        sortie[n] = kvtest::CaptureCout([&] {
          if (f.numero == 0) r[n] = ImpliciteCrit(*loi, p);
          if (f.numero == 1) r[n] = ExpliciteCrit(*loi, p);
          if (f.numero == 2) r[n] = EchangeCrit(*loi, p, eps, delta, sig[n], D[n]);
        });
        cas[n] = Crit(*s).cas_cal_plis;
        EXPECT_EQ(loi->Choix_methode_cal_plis_memb(), me.numero);
      }
      EXPECT_EQ(cas[0], 3);
      EXPECT_NE(sortie[1].find("\n== LoiCritere::Critere_plis_membrane plis dans un seul sens "), std::string::npos);
      // The labels of the uniaxial call depend on the method: the first announces a 1D
      // computation, the second a 3D one. The labels in the form's own list are expected with
      // both.
      const std::vector<const char*> appel =
          (me.numero == 1)
              ? std::vector<const char*>{"\n LoiCritere::Critere_plis_membrane ==> calcul en 1D CP2",
                                         "\n\n ... LoiCritere::Critere_plis_membrane apres CP2: ",
                                         "\n sig_HH_1D ", "\n d_sigma_deps_1D "}
              : std::vector<const char*>{"\n LoiCritere::Critere_plis_membrane ==> calcul en 3D CP2",
                                         "\n\n ... LoiCritere::Deuxieme_type_calcul_en_un_pli apres CP2: ",
                                         "\n sigHH_3D en giB: ", "\n d_sig_deps_3D_HHHH en giB: "};
      for (const char* m : appel) EXPECT_NE(sortie[1].find(m), std::string::npos) << m;
      if (me.numero == 1)
      {
        for (const char* m : {"\n LoiCritere::Creation_metrique_a_partir_vecteurs_propres_pour_Umat1D( ",
                              "\n base gipB(1) ", "\n base gipH(1) "})
          EXPECT_NE(sortie[1].find(m), std::string::npos) << m;
      }
      EXPECT_EQ(cas[1], cas[0]);
      for (const char* m : f.etiquettes) EXPECT_NE(sortie[1].find(m), std::string::npos) << m;
      for (const char* m : {"\n eps en absolu: ", "\n delta eps en absolu: ", "\n sigHH= en giB ", "\n sigma en absolu: "})
        EXPECT_NE(sortie[1].find(m), std::string::npos) << m;
      EXPECT_EQ(sortie[0].find("critere"), std::string::npos);
      // All outputs are compared whichever form was run. Those that a form does not fill simply
      // keep their starting values on both sides.
      Memes_tenseurs_crit(p8.sigHH, p0.sigHH, 2);
      for (int m = 1; m <= p0.d_sigHH.Taille(); ++m) Memes_tenseurs_crit(*p8.d_sigHH(m), *p0.d_sigHH(m), 2);
      Memes_tenseurs_crit(sig[1], sig[0], 2);
      for (int i = 1; i <= 2; ++i)
        for (int j = 1; j <= 2; ++j)
          for (int k = 1; k <= 2; ++k)
            for (int l = 1; l <= 2; ++l) EXPECT_EQ(D[1](i, j, k, l), D[0](i, j, k, l));
      EXPECT_EQ(r[1].K, r[0].K);
      EXPECT_EQ(r[1].G, r[0].G);
      EXPECT_EQ(r[1].energ.EnergieElastique(), r[0].energ.EnergieElastique());
    }
}

// Each level prints its own traces and none of a deeper level, and the results stay those
// of level 0 to the bit: a wrinkled membrane by both methods, a slack one. The check the
// principal analysis prints gives back the first frame vector.
TEST(LoiCritereTraces, EtiquettesParNiveau)
{
  // The order matters: the entry of index 7, the check on the first vector, is used further down
  // to find the numbers to read back. A new label must not be inserted before it.
  const std::vector<const char*> analyse = {
      "\n vecteur propre (1) local avant normalisation ", "\n vecteur propre (1) global avant normalisation ",
      "\n vecteur propre (2) local avant normalisation ", "\n vecteur propre (2) global avant normalisation ",
      "\n vecteur propre local apres normalisation ",    "\n vecteur propre (1) global apres normalisation ",
      "\n vecteur propre (2) global apres normalisation ", "\n verif: (sigHB * VH1)/(lambda1+epsilon) = ",
      "\n verif: (sigHB * VH2)/(lambda2+epsilon) = "};
  const std::vector<const char*> repere = {
      "\n utilisation du repere ortho des vecteurs propres: V_P ",
      "\n chgt de base: Vi_B(i) = gpB(i) = beta(i,j) * gB(j) --> beta= ",
      "\n sigHH= en giB : ", "\n sigHH= en absolue 3D : ", "\n sigHH= en V_P : ",
      "\n verif: sigHH après retour au repère initial giB: ", "\n vecteurs propres en 3D ortho: ", "\n VP1  ",
      "\n VP2 ", "\n VP3 ", "\n epsBB initial en local 2D ", "\n epsBB d'entrée =en orthonormee ",
      "\n sigHH en giB: ", "\n deltasig2HH en giB: "};
  const char* passage_vers_1 = "\n debug LoiCritere::Passage_3ou2_vers_1( ";
  const char* passage_vers_2 = "\n LoiCritere::Passage_1_vers_3ou2(";
  const char* delta_1D = "\n deltasigHH ";
  const char* tangente_1 = "\n d_sigma_deps_inter en giB: ";
  const char* tangente_2 = "\n d_sig_deps_HHHH en giB: ";
  const char* retour_2 = "\n retour en dim 2 :  ";
  const char* tangente_3D = "\n d_sig_deps_3D_HHHH en giB: ";
  // One expected output: the level and method, the case of the criterion, the strain, then the
  // groups of labels that must all be present and those that must all be absent.
  struct Cas
  {
    const char* nom;
    int niveau, methode, cas_plis;
    Base2 g;
    std::vector<std::vector<const char*>> presentes, absentes;
  };
  // For the wrinkled point, level 5 adds the stress variation and level 6 the principal analysis
  // and the changes of frame. The slack point at level 6 prints the analysis, because it is what
  // finds both stresses negative, but no change to the wrinkle frame, which it does not use.
  const Cas tous[] = {
      {"plisse niveau 4", 4, 1, 3, Cisaille(1.e-4), {}, {analyse, repere, {delta_1D, passage_vers_1}}},
      {"plisse niveau 5", 5, 1, 3, Cisaille(1.e-4), {{delta_1D}}, {analyse, repere, {passage_vers_1, passage_vers_2}}},
      {"plisse niveau 6", 6, 1, 3, Cisaille(1.e-4),
       {analyse, repere, {delta_1D, passage_vers_1, passage_vers_2, tangente_1}}, {{retour_2, tangente_2}}},
      {"plisse niveau 6, methode 2", 6, 2, 3, Cisaille(1.e-4), {analyse, repere, {retour_2, tangente_2}},
       {{delta_1D, passage_vers_1, passage_vers_2, tangente_1, tangente_3D}}},
      {"relache niveau 6", 6, 1, 2, Etire(-1.e-3, -2.e-3), {analyse, {passage_vers_1}},
       {repere, {delta_1D, passage_vers_2}}}};
  for (const Cas& c : tous)
  {
    SCOPED_TRACE(c.nom);
    const std::string methode = (c.methode == 2) ? " choix_methode_cal_plis_memb_ 2\n" : "";
    PointMembrane p[2] = {PointMembrane(G_plan, G_plan, c.g), PointMembrane(G_plan, G_plan, c.g)};
    std::string sortie[2];
    Resultats r[2];
    Coordonnee v1;
    for (int n = 0; n < 2; ++n)
    {
      Donnees d(BlocMembrane(Niveau_affichage(n == 0 ? 0 : c.niveau, methode)));
      auto loi = d.Loi();
      auto s = RecordCrit(*loi);
      sortie[n] = kvtest::CaptureCout([&] { r[n] = ImpliciteCrit(*loi, p[n]); });
      EXPECT_EQ(Crit(*s).cas_cal_plis, c.cas_plis);
      // The frame may be absent, hence the test. The second pass runs last, so v1 ends up with the
      // vector belonging to the output that is read back below.
      if (Crit(*s).V_P_sig != nullptr) v1 = (*Crit(*s).V_P_sig)(1);
    }
    // At level 0 the whole output must be empty, which is stricter than looking for particular
    // labels.
    EXPECT_TRUE(sortie[0].empty()) << sortie[0];
    for (const auto& l : c.presentes)
      for (const char* m : l) EXPECT_NE(sortie[1].find(m), std::string::npos) << m;
    for (const auto& l : c.absentes)
      for (const char* m : l) EXPECT_EQ(sortie[1].find(m), std::string::npos) << m;
    Memes_tenseurs_crit(p[1].sigHH, p[0].sigHH, 2);
    for (int m = 1; m <= p[0].d_sigHH.Taille(); ++m) Memes_tenseurs_crit(*p[1].d_sigHH(m), *p[0].d_sigHH(m), 2);
    EXPECT_EQ(r[1].K, r[0].K);
    EXPECT_EQ(r[1].energ.EnergieElastique(), r[0].energ.EnergieElastique());
    // The analysis is not printed below level 6, so there is nothing to read back for those cases.
    if (c.niveau < 6) continue;
    const std::size_t verif = sortie[1].find(analyse[7]);
    ASSERT_NE(verif, std::string::npos);
    // Reading starts just after the label, where the two components follow. Whatever comes next is
    // left unread.
    std::istringstream lu(sortie[1].substr(verif + std::string(analyse[7]).size()));
    double w[2] = {0., 0.};
    lu >> w[0] >> w[1];
    for (int i = 1; i <= 2; ++i)
    {
      const Coordonnee& gH = p[1].giH.Coordo(i);
      // For an eigenvector, stress times vector divided by the eigenvalue gives the vector back.
      // The printed numbers are its components on the dual base, so they are compared with the dot
      // products v1 . g^i. The margin covers the epsilon in the denominator and the printed
      // digits.
      const double attendu = v1(1) * gH(1) + v1(2) * gH(2) + v1(3) * gH(3);
      EXPECT_NEAR(w[i - 1], attendu, 1.e-5) << i;
    }
  }
}

namespace {

// A uniaxial wrapper whose results are not finite: a NaN stress and an infinite tangent.
class CP2NonFini : public LoiContraintesPlanesDouble
{
 public:
  explicit CP2NonFini(const LoiContraintesPlanesDouble& a) : LoiContraintesPlanesDouble(a) {}
  using LoiContraintesPlanesDouble::Calcul_dsigma_deps;
  // The using declaration above keeps the base class's other overloads visible, which this
  // override would otherwise hide.
  void Calcul_dsigma_deps(bool en_base_orthonormee, TenseurHH& sigHH_t, TenseurBB& DepsBB, TenseurBB& epsBB_tdt,
                          TenseurBB& delta_epsBB, double& jacobien_0, double& jacobien, TenseurHH& sigHH_tdt,
                          TenseurHHHH& d_sigma_deps, EnergieMeca& energ, const EnergieMeca& energ_t,
                          double& module_compressibilite, double& module_cisaillement,
                          const Met_abstraite::Umat_cont& ex) override
  {
    // The base computation runs first so that the energies, the moduli and the wrapper's internal
    // state are filled as usual. Only then are the stress and the tangent overwritten; in the
    // other order the base call would erase them.
    LoiContraintesPlanesDouble::Calcul_dsigma_deps(en_base_orthonormee, sigHH_t, DepsBB, epsBB_tdt, delta_epsBB,
                                                   jacobien_0, jacobien, sigHH_tdt, d_sigma_deps, energ, energ_t,
                                                   module_compressibilite, module_cisaillement, ex);
    sigHH_tdt.Coor(1, 1) = std::numeric_limits<double>::quiet_NaN();
    d_sigma_deps.Change(1, 1, 1, 1, std::numeric_limits<double>::infinity());
  }
};

// The criterion law computing its one-wrinkle state with that wrapper.
class LoiCritereNonFinie : public LoiCritere
{
 public:
  // The new wrapper is built from the current one before the assignment destroys the latter. The
  // law must therefore have been read already, as there has to be a wrapper to copy.
  void Wrapper_non_fini() { loi_1D_CP2 = std::make_unique<CP2NonFini>(*loi_1D_CP2); }
};

}  // namespace

// Non-finite results of the uniaxial wrapper (first method): from level 5 each is reported
// with the point, and the computation goes on with them.
TEST(LoiCritereTraces, ValeursNonFiniesSignalees)
{
  // The identifiers in the first message (1, 7 and 2) are those given to the integration point
  // below, so the test also shows that the point is the one reported.
  const std::vector<const char*> messages = {
      "\n *** attention d_sigma_deps_3D(1,1,1,1)= inf mail: 1, ele= 7, pti=2 "
      "\n LoiCritere::Critere_plis_membrane ==> calcul en 1D CP2",
      "\n *** attention sig_HH_1D(1,1) negatif ou infinie (debug LoiCritere::Critere_plis_membrane(.. \nnan\n"
      "\n ***** erreur detectee : on continue quand meme ... ",
      "\n *** attention (sigHH(1,1)=nan nan debug LoiCritere::Critere_plis_membrane( \n"
      "\n ***** erreur detectee : on continue quand meme ... ",
      "\n *** attention (sigHH(2,1)=nan nan debug LoiCritere::Critere_plis_membrane( \n",
      "\n deltasigHH inf "};
  PtIntegMecaInterne pt(2);
  pt.Change_Nb_mail(1);
  pt.Change_Nb_ele(7);
  pt.Change_Nb_pti(2);
  for (const int niveau : {4, 5})
  {
    SCOPED_TRACE(niveau);
    Donnees d(BlocMembrane(Niveau_affichage(niveau, "")));
    auto loi = d.Loi<LoiCritereNonFinie>();
    // The wrapper is exchanged before the point and the record are set, so both are set with the
    // replacement in place.
    loi->Wrapper_non_fini();
    loi->IndiquePtIntegMecaInterne(&pt);
    PointMembrane p(G_plan, G_plan, Cisaille(1.e-4));
    auto s = RecordCrit(*loi);
    const std::string sortie = kvtest::CaptureCout([&] { ImpliciteCrit(*loi, p); });
    EXPECT_EQ(Crit(*s).cas_cal_plis, 3);
    // The same messages are expected at level 5 and forbidden at level 4, so each one is checked
    // for presence and for silence.
    for (const char* m : messages) EXPECT_EQ(sortie.find(m) != std::string::npos, niveau == 5) << m;
    // The change from the wrinkle frame to the base of the point multiplies and adds the NaN
    // stress, so it spreads to the four components. This holds at level 4 too, where nothing is
    // printed.
    for (int i = 1; i <= 2; ++i)
      for (int j = 1; j <= 2; ++j) EXPECT_TRUE(std::isnan(p.sigHH(i, j))) << i << j;
  }
}

TEST(LoiCritereTraces, BarreRelacheeNiveauHuit)
{
  kvtest::Espace3 espace;
  const double e = -2.e-3;
  kvtest::BarreCP2 p0({1., 0., 0.}, {1. + e, 0., 0.}), p8({1., 0., 0.}, {1. + e, 0., 0.});
  Tenseur1HH sig[2];
  std::string impli[2], expli[2];
  for (int n = 0; n < 2; ++n)
  {
    // The parameter block stands after the internal law and before the end of the criterion. The
    // silent run leaves it out entirely, which also checks the default level.
    const std::string bloc = "TYPE_DE_CRITERE_ PLISSEMENT_BIEL\nISOELAS1D\n 200000 0.3\nfin_loi_interne\n" +
                             (n == 0 ? std::string() : Niveau_affichage(8, "")) + "fin_loi_critere\n";
    Donnees d(bloc);
    auto loi = d.Loi();
    ASSERT_EQ(loi->Permet_affichage() > 4 ? loi->Permet_affichage() : 0, n == 0 ? 0 : 8);
    kvtest::BarreCP2& p = (n == 0) ? p0 : p8;
    auto s = RecordCrit(*loi);
    // The two forms are captured separately because each has its own labels. The implicit one
    // announces a zero stress and a zero tangent, the explicit one a zero stress only.
    impli[n] = kvtest::CaptureCout([&] { kvtest::DSigmaLoi(*loi, p); });
    expli[n] = kvtest::CaptureCout([&] { kvtest::SigmaLoi(*loi, p, sig[n]); });
  }
  for (const char* m : {"\nLoiCritere::Calcul_DSigmaHH_tdt:  avant critere  ",
                        "\nLoiCritere::Calcul_DSigmaHH_tdt: apres l'application du critere: ",
                        "\n **>>  l'application du critere conduit a une contrainte et un operateur tangent nul "})
    EXPECT_NE(impli[1].find(m), std::string::npos) << m;
  for (const char* m : {"\nLoiCritere::Calcul_SigmaHH: avant critere ",
                        "\nLoiCritere::Calcul_SigmaHH: apres l'application du critere: ",
                        "\n **>> l'application du critere conduit a une contrainte  nulle "})
    EXPECT_NE(expli[1].find(m), std::string::npos) << m;
  EXPECT_TRUE(impli[0].empty());
  EXPECT_TRUE(expli[0].empty());
  EXPECT_EQ(p8.sigHH(1, 1), p0.sigHH(1, 1));
  for (int r = 1; r <= p0.d_sigHH.Taille(); ++r) EXPECT_EQ((*p8.d_sigHH(r))(1, 1), (*p0.d_sigHH(r))(1, 1));
  EXPECT_EQ(sig[1](1, 1), sig[0](1, 1));
}

}  // namespace critessai
