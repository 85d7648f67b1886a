// Thickness update, Jacobian-ratio check and abnormal-curvature test of the SFE shells.

#include <cmath>
#include <iostream>

#include "control/ParaAlgoControle.h"
#include "enums/Enum_comp.h"
#include "points/PtIntegMecaInterne.h"
#include "elements/sfe/SfeMembT.h"
#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/Verif.h"
#include "kinematics/DeformationSfe1.h"
#include "nodes/Noeud.h"
#include "tensors/ordre2/Tenseur.h"
#include "tensors/ordre2/TenseurBB.h"
#include "tensors/ordre2/TenseurHH.h"

namespace {

// sigma^ij g_ij with the stored covariant metric g (of dimension nbvec).
double Trace_stockee(const TenseurHH& sig, const Deformation::Stmet& g)
{
  // The sum runs over the metric's own dimension: with two base vectors it adds only the four
  // in-plane terms, and stress components with an index 3 are left out.
  const int n = g.NbVecteur();
  double tr = 0.;
  for (int i = 1; i <= n; i++)
    for (int j = 1; j <= n; j++) tr += sig(i, j) * g.GijBB(i, j);
  return tr;
}

// The point form, once the two traces and the Jacobians are known. Returns the new
// thickness; the point volume is multiplied by it.
double Epaisseur_point(const double& epaisseur_t, PtIntegMecaInterne& pt, double tr_tdt, double tr_t, double J_t,
                       double J_tdt, const char* fonction)
{
  // Volume balance: h_tdt J_tdt = h_t J_t * 3K / (3K - delta), where delta is the increase of the
  // stress trace. With h_t = 1, J_t/J_tdt = 0.9, K = 100 and delta = 30, the factor is 300/270 =
  // 1.111 and h comes to 1.0. The tests below refuse values for which this quotient means nothing.
  const double K = pt.ModuleCompressibilite_const();
  const double troisK = 3. * K;
  const double delta = tr_tdt - tr_t;
  // The print level governs the messages only; a rejection takes effect even when nothing is
  // printed.
  const bool bavard = ParaGlob::NiveauImpression() > 2;
  bool rejet = false;
  if (troisK < 0.) {
    rejet = true;
    if (bavard) std::cout << "\n erreur*** on a trouve une compressibilite negative = " << K << fonction;
  }
  if (std::fabs(tr_tdt) > 10. * std::fabs(K)) {
    rejet = true;
    if (bavard)
      std::cout << "\n *** pb dans le calcul de la nouvelle epaisseur: "
                << " le coef de compressibilite = " << K << " est par rapport a delta la trace de sigma = " << tr_tdt
                << " 10 fois inferieur !! ce n'est pas normal a priori  "
                << " on continue sans changer l'epaisseur  ... " << fonction << std::endl;
  }
  // The denominator 3K - delta vanishes at delta = 3K. Stopping already at K keeps it above 2K, so
  // for a positive K the stress factor stays below 1.5: K = 100 and delta = 99 give 300/201 =
  // 1.49.
  if (delta > K - ConstMath::petit) {
    rejet = true;
    if (bavard)
      std::cout << "\n *** pb dans le calcul de la nouvelle epaisseur: "
                << " coef de compressibilite = " << K << " est inferieur a delta trace de sigma = " << delta
                << " ce qui va donner une epaisseur finale negative !! "
                << " on continue sans changer l'epaisseur  ... " << fonction << std::endl;
  }
  // Catches a nearly null modulus with a negative delta, which the previous test lets through: K =
  // 0 and delta = -5 is rejected here.
  if (std::fabs(troisK) <= ConstMath::unpeupetit && std::fabs(delta) > 10. * std::fabs(K)) {
    rejet = true;
    if (bavard)
      std::cout << "\n *** pb dans le calcul de la nouvelle epaisseur: "
                << " coef de compressibilite = " << K << " et delta trace de sigma = " << delta
                << " sont de valeurs trop faibles (et un peu etrange) !! "
                << " on continue sans changer l'epaisseur  ... " << fonction << std::endl;
  }
  // The thickness at t is the fallback for every rejection.
  double h = epaisseur_t;
  if (!rejet) {
    h = epaisseur_t * J_t / J_tdt * troisK / (troisK - tr_tdt + tr_t);
    // a non-finite result (a null Jacobian) keeps the thickness at t
    if (!std::isfinite(h) || h <= 0.) h = epaisseur_t;
  }
  // Done for a rejected update too, so the volume agrees with the thickness returned. The product
  // is in place: a second call on the same point without resetting its volume would count the
  // thickness twice.
  pt.Volume_pti() *= h;
  return h;
}

}  // namespace

// ---------------------------------------------------------------------------------------
// Point and mean thickness updates
// ---------------------------------------------------------------------------------------

bool SfeMembT::Epaisseur_de_la_loi(int i, double epaisseur_0, double& h)
{
  // the bulk-modulus update below drifts from the law's own thickness strain at large strain
  double r = 0., pente = 0.;
  // On false h is left untouched and the callers turn to the bulk-modulus form; this covers both
  // an element without a law and a law that supplies no ratio.
  if (loiComp == nullptr || !loiComp->Rapport_epaisseur(tab_save_loi(i), r, pente)) return false;
  // Written as a negated condition so that a NaN ratio, for which each comparison is false, also
  // lands in the error branch.
  if (!(r > 0. && r < ConstMath::grand)) {
    if (ParaGlob::NiveauImpression() > 0)
      std::cout << "\n *** erreur: element SFE " << num_elt << " du maillage " << num_maillage << ", point " << i
                << " : l'epaisseur de la loi " << Nom_comp(loiComp->Id_comport())
                << " n'existe pas dans l'etat atteint (rapport h/h0 = " << r << ") " << std::endl;
    // Thrown before h is written, so no caller goes on with a thickness the law could not supply.
    throw ErrNonConvergence_loiDeComportement();
  }
  // The ratio refers to the initial thickness, not to the one at t, so errors do not build up from
  // step to step: epaisseur_0 = 2 and r = 0.9 give 1.8.
  h = epaisseur_0 * r;
  return true;
}

// Updates one point in the explicit scheme. The thickness given by the law has priority; otherwise
// Epaisseur_point derives it from the change of stress trace and of Jacobian between t and tdt.
void SfeMembT::CalEpaisseurAtdtExp_et_vol_pti(int i, const double& epaisseur_0, const ParaAlgoControle&,
                                              const double& epaisseur_t, PtIntegMecaInterne& ptIntegMeca,
                                              double& epaisseur_tdt, const Met_abstraite::Expli_t_tdt& ex)
{
  // This branch must multiply the volume itself, since it returns before Epaisseur_point, which
  // does so on the other path.
  if (Epaisseur_de_la_loi(i, epaisseur_0, epaisseur_tdt)) {
    ptIntegMeca.Volume_pti() *= epaisseur_tdt;
    return;
  }
  // Here && is the double contraction sigma^ij g_ij. Each stress is paired with the metric of its
  // own instant; mixing t and tdt would put a spurious part into delta.
  const double tr_tdt = ptIntegMeca.SigHH_const() && *ex.gijBB_tdt;
  const double tr_t = ptIntegMeca.SigHH_t_const() && *ex.gijBB_t;
  epaisseur_tdt = Epaisseur_point(epaisseur_t, ptIntegMeca, tr_tdt, tr_t, *ex.jacobien_t, *ex.jacobien_tdt,
                                  "\n SfeMembT::CalEpaisseurAtdtExp_et_vol_pti(...");
}

// Same path as the explicit version, with metrics and Jacobians read from the implicit container.
// The formula and its rejections live in Epaisseur_point, so a change there reaches both.
void SfeMembT::CalEpaisseurAtdtImp_et_vol_pti(int i, const double& epaisseur_0, const ParaAlgoControle&,
                                              const double& epaisseur_t, PtIntegMecaInterne& ptIntegMeca,
                                              double& epaisseur_tdt, const Met_abstraite::Impli& ex)
{
  if (Epaisseur_de_la_loi(i, epaisseur_0, epaisseur_tdt)) {
    ptIntegMeca.Volume_pti() *= epaisseur_tdt;
    return;
  }
  const double tr_tdt = ptIntegMeca.SigHH_const() && *ex.gijBB_tdt;
  const double tr_t = ptIntegMeca.SigHH_t_const() && *ex.gijBB_t;
  epaisseur_tdt = Epaisseur_point(epaisseur_t, ptIntegMeca, tr_tdt, tr_t, *ex.jacobien_t, *ex.jacobien_tdt,
                                  "\n SfeMembT::CalEpaisseurAtdtImp_et_vol_pti...) ");
}

// Keeps one thickness for the whole element in donnee_specif.epais, while each point's volume is
// multiplied by that point's own estimate. With atdt true the step goes from t to tdt; otherwise
// it goes from the initial state to t. The returned reference designates the stored thickness, so
// writing through it changes the element.
double& SfeMembT::CalEpaisseurMoyenne_et_vol_pti(bool atdt)
{
  Epai* epais = donnee_specif.epais;
  if (epais == nullptr) KV_ARRET("\n *** erreur dans SfeMembT::CalEpaisseurMoyenne_et_vol_pti( " << std::endl);
  const int nbpti = lesPtMecaInt.NbPti();
  if (atdt && nbpti > 0) {
    double somme = 0., h = 0.;
    int i = 1;
    // This first pass only adds up and modifies no volume. It stops at the first point whose law
    // gives no thickness, leaving i <= nbpti, and the whole element then takes the bulk-modulus
    // form rather than a mixture of the two.
    for (; i <= nbpti && Epaisseur_de_la_loi(i, epais->epaisseur0, h); i++) somme += h;
    if (i > nbpti) {
      for (int k = 1; k <= nbpti; k++) {
        // The result can be ignored: the first pass has already succeeded for each point, and h is
        // simply evaluated again.
        Epaisseur_de_la_loi(k, epais->epaisseur0, h);
        lesPtMecaInt(k).Volume_pti() *= h;
      }
      epais->epaisseur_tdt = somme / nbpti;
      return epais->epaisseur_tdt;
    }
  }
  double troisK = 0., Ja = 0., Jb = 0., T = 0., T_t = 0.;
  for (int i = 1; i <= nbpti; i++) {
    PtIntegMecaInterne& pt = lesPtMecaInt(i);
    // Strain data and mechanical points share the same numbering, and the metrics come from this
    // storage, so the strain computer need not be placed on the point.
    const Deformation::SaveDefResul* sav = tab_save_def(i);
    KV_VERIF(sav != nullptr, "\n *** erreur dans SfeMembT::CalEpaisseurMoyenne_et_vol_pti( : pas de donnees de"
                                 << " deformation au point " << i << std::endl);
    const double tK = 3. * pt.ModuleCompressibilite_const();
    double ja, jb, tr, tr_t = 0., h;
    if (atdt) {
      // ja belongs to the start of the step and jb to its end; their ratio gives the thinning due
      // to the change of area.
      ja = sav->Meti_t().Jacobien();
      jb = sav->Meti_tdt().Jacobien();
      tr = Trace_stockee(pt.SigHH_const(), sav->Meti_tdt());
      tr_t = Trace_stockee(pt.SigHH_t_const(), sav->Meti_t());
      h = epais->epaisseur_t * ja / jb * tK / (tK - tr + tr_t);
    }
    else {
      // From the initial state there is no starting stress to subtract: tr_t stays at 0 and the
      // denominator reduces to tK - tr.
      ja = sav->Meti_00().Jacobien();
      jb = sav->Meti_t().Jacobien();
      tr = Trace_stockee(pt.SigHH_const(), sav->Meti_t());
      h = epais->epaisseur0 * ja / jb * tK / (tK - tr);
    }
    // a point whose own estimate is not usable takes the kept thickness
    if (!(std::isfinite(h) && h > 0.)) h = atdt ? epais->epaisseur_t : epais->epaisseur0;
    pt.Volume_pti() *= h;
    troisK += tK;
    Ja += ja;
    Jb += jb;
    T += tr;
    T_t += tr_t;
  }
  // Without integration points the divisor 1 avoids 0/0. All means are then 0, the test of delta
  // against the modulus rejects the update, and the thickness is kept.
  const double n = nbpti > 0 ? nbpti : 1;
  // The element value comes from the formula applied to the averaged modulus, Jacobians and
  // traces; it is not the average of the point thicknesses, as it is in the law branch above.
  troisK /= n;
  Ja /= n;
  Jb /= n;
  T /= n;
  T_t /= n;
  const double delta = T - T_t;
  const double Km = troisK / 3.;
  const bool bavard = ParaGlob::NiveauImpression() > 2;
  const char* fin = "\n SfeMembT::CalEpaisseurMoyenne_et_vol_pti(... ";
  bool rejet = false;
  if (troisK < 0.) {
    rejet = true;
    if (bavard)
      std::cout << "\n erreur*** on a trouve une compressibilite moyenne negative = " << Km
                << "\n SfeMembT::CalEpaisseurMoyenne_et_vol_pti(...";
  }
  if (std::fabs(delta) > 10. * std::fabs(troisK)) {
    rejet = true;
    if (bavard)
      std::cout << "\n *** pb dans le calcul de la nouvelle epaisseur: "
                << " le coef de compressibilite moyen = " << Km
                << " est par rapport a delta la trace de sigma = " << delta
                << " 10 fois inferieur !! ce n'est pas normal a priori  "
                << " on continue sans changer l'epaisseur  ... " << fin << std::endl;
  }
  // Same bound as for a point, since troisK / 3 is the mean K: it keeps the denominator away from
  // zero and from negative values.
  if (delta > troisK / 3. - ConstMath::petit) {
    rejet = true;
    if (bavard)
      std::cout << "\n *** pb dans le calcul de la nouvelle epaisseur: "
                << " coef de compressibilite moyen = " << Km << " est inferieur a delta la trace de sigma = " << delta
                << " ce qui va donner une epaisseur finale negative !! "
                << " on continue sans changer l'epaisseur  ... " << fin << std::endl;
  }
  if (std::fabs(troisK) <= ConstMath::unpeupetit && std::fabs(T) > 10. * std::fabs(troisK / 3.)) {
    rejet = true;
    if (bavard)
      std::cout << "\n *** pb dans le calcul de la nouvelle epaisseur: "
                << " coef de compressibilite moyen = " << Km << " et delta trace de sigma = " << delta
                << " sont de valeurs trop faibles (et un peu etrange) !! "
                << " on continue sans changer l'epaisseur  ... " << fin << std::endl;
  }
  // The value at tdt is written in both cases, a rejection copying the one at t, so no value from
  // an earlier iteration remains.
  if (atdt) {
    if (rejet)
      epais->epaisseur_tdt = epais->epaisseur_t;
    else
      epais->epaisseur_tdt = epais->epaisseur_t * Ja / Jb * troisK / (troisK - T + T_t);
    return epais->epaisseur_tdt;
  }
  // On rejection epaisseur_t keeps the value it had on entry; it is not reset to epaisseur0.
  if (!rejet) epais->epaisseur_t = epais->epaisseur0 * Ja / Jb * troisK / (troisK - T);
  return epais->epaisseur_t;
}

// ---------------------------------------------------------------------------------------
// Jacobian ratio of a point to the facet
// ---------------------------------------------------------------------------------------

void SfeMembT::Delta_Jacobien_anormal(const Deformation::SaveDefResul* saveDef, int nisur, int niepais)
{
  // A dynamic_cast of a null pointer gives null, so absent data and data of another type both end
  // in the stop below, as does an empty facet metric.
  const DeformationSfe1::SaveDefResulSfe1* sav = dynamic_cast<const DeformationSfe1::SaveDefResulSfe1*>(saveDef);
  if (sav == nullptr || sav->Meti_a_tdt().Vide())
    KV_ARRET("\n*** erreur, le jacobien de la facette n'est pas attribue ! "
             << " pti de surface " << nisur << "\n element SFE: num= " << num_elt << ", num maillage= " << num_maillage
             << "\n SfeMembT::Delta_Jacobien_anormal(..." << std::flush);
  const Deformation::Stmet& point = sav->Meti_tdt();
  if (point.Vide())
    KV_ARRET("\n*** erreur, la bas giB_tdt n'est pas attribue ! "
             << " pti de surface " << nisur << " et au pti d'epaisseur " << niepais << "\n element SFE: num= "
             << num_elt << ", num maillage= " << num_maillage << "\n SfeMembT::Delta_Jacobien_anormal(..."
             << std::flush);
  const double Jf = sav->Meti_a_tdt().Jacobien();
  // the mixed product of the point's base; with two base vectors, the area they span
  const double a1[3] = {point.GiB(1, 1), point.GiB(1, 2), point.GiB(1, 3)};
  const double a2[3] = {point.GiB(2, 1), point.GiB(2, 2), point.GiB(2, 3)};
  // Vector product of the first two base vectors. For (2,0,0) and (0,3,0) it is (0,0,6): an area
  // of 6, or with a third vector (0,0,0.5) a mixed product of 3.
  const double c[3] = {a1[1] * a2[2] - a1[2] * a2[1], a1[2] * a2[0] - a1[0] * a2[2], a1[0] * a2[1] - a1[1] * a2[0]};
  double Jp;
  if (point.NbVecteur() >= 3)
    Jp = c[0] * point.GiB(3, 1) + c[1] * point.GiB(3, 2) + c[2] * point.GiB(3, 3);
  else
    Jp = std::sqrt(c[0] * c[0] + c[1] * c[1] + c[2] * c[2]);
  // The small term keeps the quotient finite for a flat facet of zero area. With three vectors Jp
  // is signed, so an inverted base gives a negative r and falls under the lower bound.
  const double r = Jp / (ConstMath::pasmalpetit + Jf);
  const ParaAlgoControle* pa = ParaGlob::param ? ParaGlob::param->ParaAlgoControleActifs() : nullptr;
  // Without active parameters the limit is 200, which accepts ratios from about 0.005 to 200.
  const double R = pa ? pa->Ratio_maxi_jacoMembrane_jacoPti() : 200.;
  const double mini = 1. / (ConstMath::pasmalpetit + R);
  // This only warns: no state is changed and the caller receives no result.
  if (r > R || r < mini)
    std::cout << "\n *** attention *** le rapport entre le jacobien initial (" << Jf << ") et le jacobien (" << Jp
              << ") calcule au pti de surface " << nisur << " et au pti d'epaisseur " << niepais
              << " est en dehors de l'intervalle [" << mini << "," << R << "] "
              << "( peut-etre que les courbure-epaisseur sont trop importantes localement ? )"
              << "\n element SFE: num= " << num_elt << ", num maillage= " << num_maillage << std::flush;
}

// ---------------------------------------------------------------------------------------
// Abnormal curvature
// ---------------------------------------------------------------------------------------

int SfeMembT::Test_courbure_anormale3(Enum_dure temps, double tolerance)
{
  // The flag is raised before the call, so the declaration runs on the first pass and is skipped
  // as long as the flag stays set.
  if (!unefois->CalimpPrem) {
    unefois->CalimpPrem = 1;
    Declare_liste_implicite();
  }
  DeformationSfe1& def = DefSfe();
  const int nbis = nombre->nbis;
  const int nbie = nombre->nbie;
  // Starts at 1 and is multiplied by each point's answer, so a single 0 makes the result 0; a test
  // that fails with an exception gives -1 instead.
  int resultat = 1;
  try {
    int k = 0;
    for (int i = 1; i <= nbis && resultat != 0; i++)
      for (int j = 1; j <= nbie; j++) {
        // Thickness points vary fastest, k = (i - 1) * nbie + j: with nbie = 3, the point i = 2, j
        // = 1 has k = 4. The tab_save_def storage must follow this order.
        k++;
        def.ChangeNumIntegSfe1(i, j);
        // The strain computer must hold the saved data of the point just selected before the test,
        // or it would judge the curvature with another point's data.
        def.Mise_a_jour_data_specif(tab_save_def(k));
        resultat *= def.Test_courbure_anormale(temps, tolerance);
        // This leaves the inner loop only; the condition on resultat in the outer loop ends the
        // search.
        if (resultat == 0) break;
      }
  }
  catch (...) {
    RelanceSiSortie(false);
    if (ParaGlob::NiveauImpression() > 3)
      std::cout << "\n warning: erreur generee par un element lors du test de verification de la courbure ";
    // Distinct from 0, so the caller can tell a test that could not be completed from an abnormal
    // curvature.
    resultat = -1;
  }
  return resultat;
}

// ---------------------------------------------------------------------------------------
// Thickness queries
// ---------------------------------------------------------------------------------------

double SfeMembT::H(Enum_dure temps)
{
  // An element with its own thickness data answers from it; otherwise the thickness is read from
  // the EPAIS nodal unknown.
  const Epai* e = donnee_specif.epais;
  if (e != nullptr) {
    switch (temps) {
      case TEMPS_0: return e->epaisseur0;
      case TEMPS_t: return e->epaisseur_t;
      case TEMPS_tdt: return e->epaisseur_tdt;
      default: return 0.;
    }
  }
  // the nodal thickness at the centre of the own triangle (linear between its vertices),
  // whatever point the strain computer was last placed on
  double h = 0.;
  // Only the first three nodes count, those of the own triangle. At its centre linear
  // interpolation is their plain mean: 1.0, 1.1 and 1.2 give 1.1.
  for (int k = 1; k <= 3; k++) {
    const Noeud& n = *tab_noeud(k);
    h += temps == TEMPS_0 ? n.Valeur_0(EPAIS) : (temps == TEMPS_t ? n.Valeur_t(EPAIS) : n.Valeur_tdt(EPAIS));
  }
  return h / 3.;
}

// The position is ignored: the same thickness is returned for the whole element.
double SfeMembT::Epaisseurs(Enum_dure temps, const Coordonnee&) { return H(temps); }

// Returns the stored or nodal value as it stands; the mean is not recomputed here, so
// CalEpaisseurMoyenne_et_vol_pti must have run for an updated one.
double SfeMembT::EpaisseurMoyenne(Enum_dure temps) { return H(temps); }
