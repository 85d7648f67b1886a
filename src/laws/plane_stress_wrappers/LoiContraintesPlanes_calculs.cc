// Plane-stress wrapper: the three stress entries (explicit, implicit, tangent with respect
// to the strain), the temperatures and the working quantities handed to the inner law.
// Each entry builds the 3D metric and strains, finds h/h0 (local Newton) or keeps it
// (direct call), and reduces the inner law's 3D results to the plane.

#include <cmath>
#include <iostream>

#include "frame/ConstMath.h"
#include "frame/Verif.h"
#include "laws/plane_stress_wrappers/DefTransverse.h"
#include "laws/plane_stress_wrappers/LoiContraintesPlanes.h"
#include "tensors/ordre2/Tenseur.h"
#include "tensors/ordre2/Tenseur2BH.h"
#include "tensors/ordre2/Tenseur3BB.h"
#include "tensors/ordre2/Tenseur3BH.h"
#include "tensors/ordre2/Tenseur3HH.h"
#include "tensors/ordre4/TenseurQ.h"

namespace {

// 2x2 block of a 3D contravariant tensor into a 2D one.
void Bloc_plan_cp(TenseurHH& c, const Tenseur3HH& a)
{
  // Drops the components in direction 3: sigma33 is lost for the element, which is why the callers
  // also keep the whole 3D stress in the record.
  c.Coor(1, 1) = a(1, 1);
  c.Coor(2, 2) = a(2, 2);
  c.Coor(1, 2) = a(1, 2);
}

// The 2D stress at t in the 2x2 block of a 3D one, other components zero.
void Bloc_3D_cp(Tenseur3HH& c, const TenseurHH& a)
{
  // Everything is zeroed first because three components are set below; without it the 33, 13 and
  // 23 terms would keep values of an earlier point.
  c.Inita(0.);
  c.Coor(1, 1) = a(1, 1);
  c.Coor(2, 2) = a(2, 2);
  c.Coor(1, 2) = a(1, 2);
}

// The data of an entry, in the local and the absolute frames.
void Trace_entree_cp(const char* titre, const TenseurBB& epsBB, const TenseurBB& DepsBB, const TenseurBB& delta_epsBB,
                     const TenseurHH& sigHH_t, const BaseB* giB, const BaseH* giH)
{
  std::cout << titre << "\n ===  donnees d'entree ";
  std::cout << "\n epsBB_tdt(local)= ";
  epsBB.Ecriture(std::cout);
  std::cout << "\n DepsBB(local)= ";
  DepsBB.Ecriture(std::cout);
  std::cout << "\n delta_epsBB(local)= ";
  delta_epsBB.Ecriture(std::cout);
  std::cout << "\n sigHH_t(local)= ";
  sigHH_t.Ecriture(std::cout);
  // Without both bases the trace stops at the local components. Covariant strains are expressed
  // with giH and contravariant stresses with giB.
  if (giB == nullptr || giH == nullptr) return;
  Tenseur3BB a;
  Tenseur3HH s;
  std::cout << "\n eps en absolu :";
  epsBB.BaseAbsolue(a, *giH).Ecriture(std::cout);
  std::cout << "\n Deps en absolu :";
  DepsBB.BaseAbsolue(a, *giH).Ecriture(std::cout);
  std::cout << "\n delta_eps en absolu :";
  delta_epsBB.BaseAbsolue(a, *giH).Ecriture(std::cout);
  std::cout << "\n sig_t en absolu :";
  sigHH_t.BaseAbsolue(s, *giB).Ecriture(std::cout);
}

// The components of a tangent, six per line.
void Trace_tangente_cp(const TenseurHHHH& D)
{
  int n = 0;
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j)
      for (int k = 1; k <= 3; ++k)
        for (int l = 1; l <= 3; ++l)
        {
          std::cout << "(" << i << "," << j << "," << k << "," << l << ")= " << D(i, j, k, l) << " ; ";
          // There are 81 components, hence 13 full lines and a last one of three.
          if (++n % 6 == 0) std::cout << "\n";
        }
}

// The results of an entry.
void Trace_resultats_cp(const char* titre, const TenseurHH& sigHH, const BaseB* giB)
{
  std::cout << titre << "\n sigHH_tdt= ";
  sigHH.Ecriture(std::cout);
  if (giB != nullptr)
  {
    Tenseur3HH s;
    std::cout << "\n sig_tdt en absolu :";
    sigHH.BaseAbsolue(s, *giB).Ecriture(std::cout);
  }
}

// sum over k, l of D^{abkl} e_kl, e symmetric.
double Contracte_cp(const Tenseur3HHHH& D, int a, int b, const TenseurBB& e)
{
  // The sum runs over all nine pairs (k, l), so a shear counts twice: e_12 enters through
  // D(a,b,1,2) and through D(a,b,2,1). No extra factor 2 must be put on e.
  double r = 0.;
  for (int k = 1; k <= 3; ++k)
    for (int l = 1; l <= 3; ++l) r += D(a, b, k, l) * e(k, l);
  return r;
}

}  // namespace

// The opening of the three entries: outputs reset, the entry's trace, the 3D stress at t,
// and the inner law told its record, the point and the strain. Returns the display level.
int LoiContraintesPlanes::Debut_entree(const char* titre, const TenseurHH& sigHH_t, const TenseurBB& DepsBB,
                                       const TenseurBB& epsBB_tdt, const TenseurBB& delta_epsBB, const BaseB* giB,
                                       const BaseH* giH, EnergieMeca& energ, double& K_sortie, double& G_sortie)
{
  // Outputs are reset first, so that a value from an earlier call cannot pass for a result of this
  // one.
  K_sortie = G_sortie = 0.;
  energ.Inita(0.);
  // d_rapport_dernier is declared invalid until the implicit entry has computed it again; the
  // explicit and tangent entries leave it invalid.
  d_rapport_valide = false;
  const int niveau = Permet_affichage();
  if (niveau > 3)
  {
    std::cout << titre;
    Signature_pti_encours(std::cout);
    Trace_entree_cp("", epsBB_tdt, DepsBB, delta_epsBB, sigHH_t, giB, giH);
  }
  SaveResul_LoiContraintesPlanes& save = Save_en_cours();
  // The element supplies a 2D stress at t while the inner law works in 3D, so the block is set
  // once here for both the local Newton and the direct call.
  Bloc_3D_cp(sig_HH_t_3D, sigHH_t);
  // The inner law must work on its own part of the record and on the current point before any of
  // its methods is called. The same three calls are repeated in Transmet_grandeurs_travail, which
  // can be reached without this opening.
  loi_associee_CP->IndiqueSaveResult(save.save_resul_interne);
  loi_associee_CP->IndiquePtIntegMecaInterne(ptintmeca_en_cours);
  loi_associee_CP->IndiqueDef_en_cours(def_en_cours);
  contexte_travail.Prendre();
  return niveau;
}

// ------------------------------------------------------------------ explicit

void LoiContraintesPlanes::Calcul_SigmaHH(TenseurHH& sigHH_t, TenseurBB& DepsBB, DdlElement& tab_ddl, TenseurBB&,
                                          TenseurHH&, BaseB&, BaseH&, TenseurBB& epsBB_tdt, TenseurBB& delta_epsBB,
                                          TenseurBB&, TenseurHH&, Tableau<TenseurBB*>&, double& jacobien_0,
                                          double& jacobien, TenseurHH& sigHH_tdt, EnergieMeca& energ,
                                          const EnergieMeca&, double& K_sortie, double& G_sortie,
                                          const Met_abstraite::Expli_t_tdt& ex)
{
  const int niveau = Debut_entree("\n  --- LoiContraintesPlanes::Calcul_SigmaHH --- ", sigHH_t, DepsBB, epsBB_tdt, delta_epsBB, ex.giB_tdt, ex.giH_tdt,
                                  energ, K_sortie, G_sortie);
  SaveResul_LoiContraintesPlanes& save = Save_en_cours();
  // The ratio found on entry is set aside: if the local Newton fails, the direct call restarts
  // from it and not from whatever the attempt left in the record.
  const double h_stocke = save.hsurh0;

  // The direct call is the default. It serves the types other than NEWTON_LOCAL and also takes
  // over when the Newton fails and Echec_newton_local returns.
  bool direct = true;
  if (type_de_contrainte == NEWTON_LOCAL)
  {
    Bloc_3D_cp(sig_HH_3D, sigHH_tdt);
    // The order matters: the metric is first extended to 3D, then h/h0 is put into its third
    // direction, then strains and volumes are built from it. The direct call repeats the same
    // sequence with its own ratio.
    Passage_metrique_ordre2_vers_3(ex);
    Prise_en_compte_h_sur_metrique();
    Passage_deformation_volume_ordre2_vers_3(DepsBB, epsBB_tdt, delta_epsBB, jacobien_0, jacobien);
    // Of the three metric pointers, implicit, explicit and tangent, each entry passes its own and
    // leaves the others null.
    if (Resolution_newton("\n loi CP: (newton local) val initiales:  ", "\n Newton_prec: tol_= ", nullptr, &ex,
                          nullptr))
    {
      direct = false;
      // After the Newton the moduli are in members of the wrapper; in the direct call the inner
      // law writes them straight into K_sortie and G_sortie.
      K_sortie = module_compressibilite;
      G_sortie = module_cisaillement;
      if (niveau > 7)
      {
        Tenseur3HH s;
        std::cout << "\n -- loi CP: bonne convergence de Newton " << "\n sigma apres CP: ";
        sig_HH_3D.BaseAbsolue(s, giB_tdt_3D).Ecriture(std::cout);
      }
      Bloc_plan_cp(sigHH_tdt, sig_HH_3D);
    }
    else
      Echec_newton_local();
  }
  if (direct)
  {
    // The stress is reloaded from the element's because a failed Newton may have left its last
    // trial in sig_HH_3D.
    Bloc_3D_cp(sig_HH_3D, sigHH_tdt);
    double h = h_stocke;
    // h is passed by reference and may be brought back within the bounds. The result is stored
    // before the metric is built, so that record, metric and strains all use the same ratio.
    if (Limitation_h(h) && niveau > 3) std::cout << "loi CP: calcul direct sans Newton ";
    save.hsurh0 = h;
    Passage_metrique_ordre2_vers_3(ex);
    Prise_en_compte_h_sur_metrique();
    Passage_deformation_volume_ordre2_vers_3(DepsBB, epsBB_tdt, delta_epsBB, jacobien_0, jacobien);
    // One call at a fixed h/h0. Nothing here cancels sigma33: the value returned by the inner law
    // is dropped from the element's stress but stays in the record.
    loi_associee_CP->Calcul_SigmaHH(sig_HH_t_3D, Deps_BB_3D, tab_ddl, gijBB_t_3D, gijHH_t_3D, giB_tdt_3D, giH_tdt_3D,
                                    eps_BB_3D, delta_eps_BB_3D, gijBB_tdt_3D, gijHH_tdt_3D, d_gijBB_tdt_3D_P,
                                    jacobien_0_3D, jacobien_tdt_3D, sig_HH_3D, save.l_energ, save.l_energ_t, K_sortie,
                                    G_sortie, *expli_3D);
    Bloc_plan_cp(sigHH_tdt, sig_HH_3D);
    if (niveau > 0) std::cout << "\n loi CP: valeur final de  h/h_0(t+dt)= " << save.hsurh0;
  }
  *save.l_sigoHH = sig_HH_3D;
  // Runs after both branches, once the 3D strains correspond to the ratio that was retained.
  Calcul_invariants_et_def_cumul();
  // The inner law accumulates its energies in the record; the caller's copy is taken once the last
  // inner call is over.
  energ = save.l_energ;
  // In this mode the thickness is not solved for together with the stresses: it is derived
  // afterwards from the change of volume, which needs the modulus K_sortie and the stress just
  // computed.
  if (type_de_contrainte == PERTURBATION)
  {
    // the element's in-plane stress, as in the other entries (the 3D trace holds sigma33)
    const Tenseur2BH sig(*ex.gijBB_tdt * sigHH_tdt);
    Calcul_eps33_parVarVolume(jacobien_0, K_sortie, jacobien, sig, Trace_mixte_plan(epsBB_tdt, *ex.gijHH_tdt));
  }
  if (niveau > 3)
  {
    Trace_resultats_cp("\n -- loi CP: resultats ", sigHH_tdt, ex.giB_tdt);
    std::cout << "\n energ= " << energ << "\n module_compressibilite= " << K_sortie
              << ", module_cisaillement= " << G_sortie;
  }
  LibereTenseur();
  LibereTenseurQ();
  if (niveau > 5) std::cout << "\n fin: LoiContraintesPlanes::Calcul_SigmaHH(... ";
}

// ------------------------------------------------------------------ implicit

void LoiContraintesPlanes::Calcul_DsigmaHH_tdt(
    TenseurHH& sigHH_t, TenseurBB& DepsBB, DdlElement& tab_ddl, BaseB&, TenseurBB&, TenseurHH&, BaseB&,
    Tableau<BaseB>&, BaseH&, Tableau<BaseH>&, TenseurBB& epsBB_tdt, Tableau<TenseurBB*>& d_epsBB,
    TenseurBB& delta_epsBB, TenseurBB& gijBB_tdt, TenseurHH&, Tableau<TenseurBB*>& d_gijBB_tdt,
    Tableau<TenseurHH*>&, double& jacobien_0, double& jacobien, Vecteur& d_jacobien_tdt, TenseurHH& sigHH_tdt,
    Tableau<TenseurHH*>& d_sigHH, EnergieMeca& energ, const EnergieMeca&, double& K_sortie, double& G_sortie,
    const Met_abstraite::Impli& ex)
{
  const int nb_ddl = d_sigHH.Taille();
  // The work arrays are resized when the number of ddl changes from one element to the next, and
  // reused otherwise.
  if (d_sig_HH_3D.Taille() != nb_ddl) Dimensionne(d_sig_HH_3D, d_sig_HH_3D_P, nb_ddl);
  const int niveau = Debut_entree("\n  --- LoiContraintesPlanes::Calcul_DsigmaHH_tdt --- ", sigHH_t, DepsBB, epsBB_tdt, delta_epsBB, ex.giB_tdt, ex.giH_tdt,
                                  energ, K_sortie, G_sortie);
  SaveResul_LoiContraintesPlanes& save = Save_en_cours();
  const double h_stocke = save.hsurh0;

  bool direct = true;
  if (type_de_contrainte == NEWTON_LOCAL)
  {
    Bloc_3D_cp(sig_HH_3D, sigHH_tdt);
    Passage_metrique_ordre2_vers_3(ex);
    // Unlike the explicit entry, this one also needs the variations of the third base vector for
    // each ddl. They are built at the current ratio, which is why that ratio is kept in h_avant
    // just below.
    Prise_en_compte_h_et_variation_sur_metrique(ex);
    const double h_avant = save.hsurh0;  // the ratio of the variations of the third vector
    Passage_deformation_volume_ordre2_vers_3(DepsBB, epsBB_tdt, &d_epsBB, delta_epsBB, jacobien_0, jacobien,
                                             &d_jacobien_tdt);
    // The variations are zeroed before the inner law is called, so that nothing remains from
    // another point.
    for (int i = 1; i <= nb_ddl; ++i) d_sig_HH_3D(i).Inita(0.);
    if (Resolution_newton("\n  loi CP: (newton local) val initiales: ", "\n loi CP: Newton_prec: tol_= ", &ex,
                          nullptr, nullptr))
    {
      direct = false;
      K_sortie = module_compressibilite;
      G_sortie = module_cisaillement;
      if (niveau > 7)
      {
        Tenseur3HH s;
        std::cout << "\n -- loi CP: bonne convergence de Newton " << "\n sigma apres CP: ";
        sig_HH_3D.BaseAbsolue(s, giB_tdt_3D).Ecriture(std::cout);
      }
      // Two ways to get the tangent at zero sigma33. For Almansi the tangent with respect to the
      // strain is condensed directly; for the other measures Variations_h_eliminee calls the inner
      // law once more, with h/h0 as an additional unknown.
      if (DefTransverse::Famille_de(type_de_deformation, "\n LoiContraintesPlanes::Calcul_DsigmaHH_tdt \n")
          != DefTransverse::ALMANSI)
      {
        // d sigma / d eps varies the metric as twice the strain: only Almansi's is condensed
        d_rapport_valide = Variations_h_eliminee(d_jacobien_tdt, h_avant, d_sigHH);
        // Stress and moduli are taken after the elimination, because its inner call recomputes
        // sig_HH_3D, module_compressibilite and module_cisaillement; this is also why the moduli
        // are copied a second time.
        Bloc_plan_cp(sigHH_tdt, sig_HH_3D);
        K_sortie = module_compressibilite;
        G_sortie = module_cisaillement;
      }
      else
      {
        Bloc_plan_cp(sigHH_tdt, sig_HH_3D);
        // condensation: d eps33 = A && d eps (plane), A^{ab} = -D^{33ab} / D^{3333}
        const Tenseur3HHHH& D = d_sigma_deps_3D;
        const double D3333 = D(3, 3, 3, 3);
        // With D3333 close to zero the division is avoided and A stays zero: d eps33 is then 0 and
        // the derivative of h/h0 is left marked invalid.
        const bool condense = std::fabs(D3333) > ConstMath::trespetit;
        double A11 = 0., A22 = 0., A12 = 0.;
        if (condense)
        {
          // From d sigma33 = 0: with D3311 = 80 and D3333 = 200, A11 = -0.4, so a variation of
          // 0.001 on eps11 gives d eps33 = -0.0004.
          A11 = -D(3, 3, 1, 1) / D3333;
          A22 = -D(3, 3, 2, 2) / D3333;
          A12 = -D(3, 3, 1, 2) / D3333;
        }
        // d(h/h0) = d eps33 / (d eps33 / d(h/h0)), the slope the local Newton solves with
        if (d_rapport_dernier.Taille() != nb_ddl) d_rapport_dernier.Change_taille(nb_ddl);
        const DefTransverse::Famille f =
            DefTransverse::Famille_de(type_de_deformation, "\n LoiContraintesPlanes::Calcul_DsigmaHH_tdt \n");
        const double pente_h = DefTransverse::Pente_newton(f, save.hsurh0);
        // Both divisors must be usable: D3333 to obtain d eps33, and pente_h to turn it into a
        // variation of h/h0.
        d_rapport_valide = condense && std::fabs(pente_h) > ConstMath::trespetit;
        if (niveau > 7)
        {
          std::cout << "\n ContraintesPlanes: dans le repere locale d_sigma_deps_3D=  \n";
          Trace_tangente_cp(D);
          Tenseur3HHHH ortho;
          D.ChangeBase(ortho, giB_tdt_3D);
          std::cout << "\n dans le repere orthonormee d_sigma_deps_3D=  \n";
          Trace_tangente_cp(ortho);
          std::cout << "\n d_EPS33_EPS_2D_BB" << " " << A11 << " " << A22 << " " << A12;
        }
        for (int i = 1; i <= nb_ddl; ++i)
        {
          const TenseurBB& de2 = *d_epsBB(i);
          // The factor 2 on the shear stands for the 12 and 21 terms, since de2(1, 2) appears once
          // here.
          const double de33 = A11 * de2(1, 1) + A22 * de2(2, 2) + 2. * A12 * de2(1, 2);
          // Continuing the example with a slope of 0.8, d eps33 = -0.0004 gives d(h/h0) = -0.0005.
          if (d_rapport_valide) d_rapport_dernier(i) = de33 / pente_h;
          const TenseurBB& de3 = d_eps_BB_3D(i);
          TenseurHH& ds = *d_sigHH(i);
          // Chain rule: the part that comes from the strain variations of the ddl, plus the part
          // carried by the thickness strain that keeps sigma33 at zero.
          ds.Coor(1, 1) = Contracte_cp(D, 1, 1, de3) + D(1, 1, 3, 3) * de33;
          ds.Coor(2, 2) = Contracte_cp(D, 2, 2, de3) + D(2, 2, 3, 3) * de33;
          ds.Coor(1, 2) = Contracte_cp(D, 1, 2, de3) + D(1, 2, 3, 3) * de33;
          if (niveau > 4)
          {
            std::cout << "\n et au final: d_sigHH(" << i << ") ";
            ds.Ecriture(std::cout);
          }
        }
      }
    }
    else
      Echec_newton_local();
  }
  if (direct)
  {
    Bloc_3D_cp(sig_HH_3D, sigHH_tdt);
    // Same fallback as in the explicit entry: the ratio on entry, bounded, then metric, variations
    // and strains rebuilt with it, since those present may belong to a Newton trial.
    double h = h_stocke;
    if (Limitation_h(h) && niveau > 3) std::cout << "calcul direct sans Newton ";
    save.hsurh0 = h;
    Passage_metrique_ordre2_vers_3(ex);
    Prise_en_compte_h_et_variation_sur_metrique(ex);
    Passage_deformation_volume_ordre2_vers_3(DepsBB, epsBB_tdt, &d_epsBB, delta_epsBB, jacobien_0, jacobien,
                                             &d_jacobien_tdt);
    for (int i = 1; i <= nb_ddl; ++i) d_sig_HH_3D(i).Inita(0.);
    loi_associee_CP->Calcul_DsigmaHH_tdt(
        sig_HH_t_3D, Deps_BB_3D, tab_ddl, giB_t_3D, gijBB_t_3D, gijHH_t_3D, giB_tdt_3D, d_giB_tdt_3D, giH_tdt_3D,
        d_giH_tdt_3D, eps_BB_3D, d_eps_BB_3D_P, delta_eps_BB_3D, gijBB_tdt_3D, gijHH_tdt_3D, d_gijBB_tdt_3D_P,
        d_gijHH_tdt_3D_P, jacobien_0_3D, jacobien_tdt_3D, d_jacobien_tdt_3D, sig_HH_3D, d_sig_HH_3D_P, save.l_energ,
        save.l_energ_t, K_sortie, G_sortie, *impli_3D);
    Bloc_plan_cp(sigHH_tdt, sig_HH_3D);
    // The variations are reduced to the plane block without condensation: in this branch h/h0 is
    // held during the inner call.
    for (int i = 1; i <= nb_ddl; ++i) Bloc_plan_cp(*d_sigHH(i), d_sig_HH_3D(i));
  }
  *save.l_sigoHH = sig_HH_3D;
  Calcul_invariants_et_def_cumul();
  energ = save.l_energ;
  if (type_de_contrainte == PERTURBATION)
  {
    Calcul_d_eps33_parVarVolume(jacobien_0, K_sortie, jacobien, sigHH_tdt, d_jacobien_tdt, d_sigHH, d_gijBB_tdt,
                                gijBB_tdt, epsBB_tdt, d_epsBB, *ex.gijHH_tdt, ex.d_gijHH_tdt);
    // The destination is given the size of the source before the copy; the number of variations is
    // the one left by the calculation just above.
    if (d_rapport_dernier.Taille() != save.d_hsurh0.Taille()) d_rapport_dernier.Change_taille(save.d_hsurh0.Taille());
    // Here the derivatives of h/h0 come from the change of volume and not from sigma33 = 0. They
    // are published in the same place and marked valid.
    d_rapport_dernier = save.d_hsurh0;
    d_rapport_valide = true;
  }
  if (niveau > 3)
  {
    Trace_resultats_cp("\n --  resultats ", sigHH_tdt, ex.giB_tdt);
    std::cout << "\n energ= " << energ << "\n module_compressibilite= " << K_sortie
              << ", module_cisaillement= " << G_sortie;
  }
  LibereTenseur();
  LibereTenseurQ();
  if (niveau > 5) std::cout << "\n fin: LoiContraintesPlanes::Calcul_DsigmaHH_tdt(... ";
}

// Treats h/h0 as ddl number n+1. One inner call gives the stress variations for the n ddl at fixed
// h/h0 and for h/h0 alone; sigma33 = 0 then fixes dh for each ddl, which is put back into the
// in-plane terms. Returns false when sigma33 hardly varies with h/h0. It must follow a converged
// local Newton, as it starts from the ratio in the record.
bool LoiContraintesPlanes::Variations_h_eliminee(const Vecteur& d_jacobien_tdt, double h_avant,
                                                 Tableau<TenseurHH*>& d_sigHH)
{
  SaveResul_LoiContraintesPlanes& save = Save_en_cours();
  const int n = d_sigHH.Taille();
  const int m = n + 1;
  const double h = save.hsurh0;
  // the root's metric and strains (the last trial of the solve may be another ratio)
  Metrique_a_rapport(h);
  // The number of ddl held by ddl_h serves as the size marker for all the arrays below, so they
  // must always be resized together.
  if (ddl_h.NbDdl() != m)
  {
    ddl_h = DdlElement(1, m);
    d_giB_h.Change_taille(m);
    d_giH_h.Change_taille(m);
    Dimensionne(d_gijBB_h, d_gijBB_h_P, m);
    Dimensionne(d_eps_h, d_eps_h_P, m);
    Dimensionne(d_gijHH_h, d_gijHH_h_P, m);
    Dimensionne(d_sig_h, d_sig_h_P, m);
    d_jacobien_h.Change_taille(m);
  }
  // the ddl at held h/h0: the normal's variation dn scaled by h (g_3 = h n, g^3 = n / h)
  for (int i = 1; i <= n; ++i)
  {
    d_giB_h(i) = d_giB_tdt_3D(i);
    d_giH_h(i) = d_giH_tdt_3D(i);
    // The first two vectors keep the variations already computed; the third is rewritten because
    // those variations were built with h_avant and not with the root h.
    const CoordonneeB& dg3 = d_giB_tdt_3D(i)(3);
    CoordonneeB& dB3 = d_giB_h(i).CoordoB(3);
    CoordonneeH& dH3 = d_giH_h(i).CoordoH(3);
    for (int k = 1; k <= 3; ++k)
    {
      // With h_avant = 0.95 and h = 0.9, a component dg3 = 0.019 gives dn = 0.02, then 0.018 for
      // g_3 and about 0.0222 for g^3.
      const double dn = dg3(k) / h_avant;
      dB3(k) = h * dn;
      dH3(k) = dn / h;
    }
    d_gijBB_h(i) = d_gijBB_tdt_3D(i);
    d_gijHH_h(i) = d_gijHH_tdt_3D(i);
    d_eps_h(i) = d_eps_BB_3D(i);
    // With h/h0 held, the thickness strain does not vary with the ddl; its variation is carried
    // entirely by column m.
    d_eps_h(i).Coor(3, 3) = 0.;
    // J = h J_2D with h fixed, hence the plane variation multiplied by h.
    d_jacobien_h(i) = h * d_jacobien_tdt(i);
  }
  // along h/h0: g_3 = h n, g^3 = n / h, g_33 = h^2, the measure's eps_33, J = h J_2D
  {
    BaseB& dB = d_giB_h(m);
    BaseH& dH = d_giH_h(m);
    // The assignment serves to give the bases three vectors of dimension 3; all their components
    // are overwritten in the loop that follows.
    if (dB.NbVecteur() != 3 || dB.Dimension() != 3) dB = giB_tdt_3D;
    if (dH.NbVecteur() != 3 || dH.Dimension() != 3) dH = giH_tdt_3D;
    for (int a = 1; a <= 3; ++a)
    {
      CoordonneeB& b = dB.CoordoB(a);
      CoordonneeH& c = dH.CoordoH(a);
      for (int k = 1; k <= 3; ++k)
      {
        // The in-plane vectors do not depend on h/h0, so they get zero. The third ones are the
        // derivatives of h n and of n / h.
        b(k) = (a == 3) ? normale_B(k) : 0.;
        c(k) = (a == 3) ? -normale_B(k) / (h * h) : 0.;
      }
    }
    const DefTransverse::Famille f =
        DefTransverse::Famille_de(type_de_deformation, "\n LoiContraintesPlanes::Variations_h_eliminee \n");
    d_gijBB_h(m).Inita(0.);
    // Derivative of g_33 = h^2, and below it that of g^33 = 1 / h^2: for h = 0.9 they are 1.8 and
    // about -2.743.
    d_gijBB_h(m).Coor(3, 3) = 2. * h;
    d_gijHH_h(m).Inita(0.);
    d_gijHH_h(m).Coor(3, 3) = -2. / (h * h * h);
    d_eps_h(m).Inita(0.);
    // The derivative has to be that of the same measure that gives eps33; another measure would
    // make column m inconsistent with the strain passed to the inner law.
    d_eps_h(m).Coor(3, 3) = DefTransverse::Derivee(f, h);
    d_jacobien_h(m) = jacobien_tdt_2D;
  }
  for (int i = 1; i <= m; ++i) d_sig_h(i).Inita(0.);
  // A copy is used so that impli_3D keeps its own arrays of n variations. The copy is redirected
  // to the arrays of n+1, which must agree with the ones passed directly in the call.
  impli_h = *impli_3D;
  impli_h.d_giB_tdt = &d_giB_h;
  impli_h.d_giH_tdt = &d_giH_h;
  impli_h.d_gijBB_tdt = &d_gijBB_h_P;
  impli_h.d_gijHH_tdt = &d_gijHH_h_P;
  impli_h.d_jacobien_tdt = &d_jacobien_h;
  // no second variations nor velocity-gradient variations along h/h0
  impli_h.d2_gijBB_tdt = nullptr;
  impli_h.d_gradVmoyBB_t = impli_h.d_gradVmoyBB_tdt = impli_h.d_gradVBB_t = impli_h.d_gradVBB_tdt = nullptr;
  // The stresses at the root are computed again together with their m variations. The call also
  // rewrites the energies in the record and the two moduli, so the caller reads them afterwards.
  loi_associee_CP->Calcul_DsigmaHH_tdt(sig_HH_t_3D, Deps_BB_3D, ddl_h, giB_t_3D, gijBB_t_3D, gijHH_t_3D, giB_tdt_3D,
                                       d_giB_h, giH_tdt_3D, d_giH_h, eps_BB_3D, d_eps_h_P, delta_eps_BB_3D,
                                       gijBB_tdt_3D, gijHH_tdt_3D, d_gijBB_h_P, d_gijHH_h_P, jacobien_0_3D,
                                       jacobien_tdt_3D, d_jacobien_h, sig_HH_3D, d_sig_h_P, save.l_energ,
                                       save.l_energ_t, module_compressibilite, module_cisaillement, impli_h);
  const Tenseur3HH& ds_h = d_sig_h(m);
  // Slope of sigma33 along h/h0, the divisor of the elimination. Its absolute value is tested, so
  // a negative slope is accepted.
  const double pente = ds_h(3, 3);
  const bool elimine = std::fabs(pente) > ConstMath::trespetit;
  if (d_rapport_dernier.Taille() != n) d_rapport_dernier.Change_taille(n);
  for (int i = 1; i <= n; ++i)
  {
    const Tenseur3HH& ds = d_sig_h(i);
    // With ds33 = 6 and a slope of 120, dh = -0.05; if ds11 = 10 at fixed ratio and 40 along h/h0,
    // the result for 11 is 10 - 40 * 0.05 = 8. Without a usable slope dh is 0 and the variations
    // at fixed ratio are returned as they are.
    const double dh = elimine ? -ds(3, 3) / pente : 0.;
    d_rapport_dernier(i) = dh;
    TenseurHH& d = *d_sigHH(i);
    d.Coor(1, 1) = ds(1, 1) + ds_h(1, 1) * dh;
    d.Coor(2, 2) = ds(2, 2) + ds_h(2, 2) * dh;
    d.Coor(1, 2) = ds(1, 2) + ds_h(1, 2) * dh;
  }
  return elimine;
}

// ------------------------------------------------------------------ tangent with respect to the strain

void LoiContraintesPlanes::Condensation_dsigma_deps()
{
  // in-plane components, minus D^{ab33} D^{33cd} / D^{3333} when D^{3333} is usable (of
  // either sign: a softening inner law keeps its tangent)
  const Tenseur3HHHH& D = d_sigma_deps_3D;
  const double D3333 = D(3, 3, 3, 3);
  const bool condense = std::fabs(D3333) > ConstMath::pasmalpetit;
  // The three independent pairs of the plane are used for rows and columns, which gives the nine
  // terms of the 2D tangent.
  const int paires[3][2] = {{1, 1}, {2, 2}, {1, 2}};
  for (const auto& p : paires)
    for (const auto& q : paires)
    {
      double v = D(p[0], p[1], q[0], q[1]);
      // With D1111 = 200, D1133 = D3311 = 80 and D3333 = 160, the term becomes 200 - 80 * 80 / 160
      // = 160. The two couplings are read separately, so a tangent without major symmetry is
      // handled as well. If D3333 is too small, the plain in-plane term is kept.
      if (condense) v -= D(p[0], p[1], 3, 3) * D(3, 3, q[0], q[1]) / D3333;
      d_sigma_deps_2D.Change(p[0], p[1], q[0], q[1], v);
    }
}

// Same course as the explicit entry, with the tangent with respect to the strain added. The first
// argument is ignored here, and the direct call always passes false to the inner law.
void LoiContraintesPlanes::Calcul_dsigma_deps(bool, TenseurHH& sigHH_t, TenseurBB& DepsBB, TenseurBB& epsBB_tdt,
                                              TenseurBB& delta_epsBB, double& jacobien_0, double& jacobien,
                                              TenseurHH& sigHH_tdt, TenseurHHHH& d_sigma_deps, EnergieMeca& energ,
                                              const EnergieMeca&, double& K_sortie, double& G_sortie,
                                              const Met_abstraite::Umat_cont& ex)
{
  const int niveau = Debut_entree("\n  --- LoiContraintesPlanes::Calcul_dsigma_deps --- ", sigHH_t, DepsBB, epsBB_tdt, delta_epsBB, ex.giB_tdt, ex.giH_tdt,
                                  energ, K_sortie, G_sortie);
  SaveResul_LoiContraintesPlanes& save = Save_en_cours();
  const double h_stocke = save.hsurh0;

  bool direct = true;
  if (type_de_contrainte == NEWTON_LOCAL)
  {
    Bloc_3D_cp(sig_HH_3D, sigHH_tdt);
    Passage_metrique_ordre2_vers_3(ex);
    Prise_en_compte_h_sur_metrique();
    Passage_deformation_volume_ordre2_vers_3(DepsBB, epsBB_tdt, delta_epsBB, jacobien_0, jacobien);
    if (Resolution_newton("\n  (newton local) val initiales: ", "\n loi CP: Newton_prec: tol_= ", nullptr, nullptr,
                          &ex))
    {
      direct = false;
      K_sortie = module_compressibilite;
      G_sortie = module_cisaillement;
      if (niveau > 7)
      {
        Tenseur3HH s;
        std::cout << "\n --- bonne convergence de Newton " << "\n sigma apres CP: ";
        sig_HH_3D.BaseAbsolue(s, giB_tdt_3D).Ecriture(std::cout);
      }
      Bloc_plan_cp(sigHH_tdt, sig_HH_3D);
      if (niveau > 8)
      {
        std::cout << "\n ContraintesPlanes: dans le repere locale d_sigma_deps_3D=  \n";
        Trace_tangente_cp(d_sigma_deps_3D);
        Tenseur3HHHH ortho;
        d_sigma_deps_3D.ChangeBase(ortho, giB_tdt_3D);
        std::cout << "\n dans le repere orthonormee d_sigma_deps_3D=  \n";
        Trace_tangente_cp(ortho);
      }
      // Reads the 3D tangent left by the local Newton and writes d_sigma_deps_2D, so it has to
      // come before the transfer to the caller's tensor.
      Condensation_dsigma_deps();
      d_sigma_deps.Affectation_trans_dimension(d_sigma_deps_2D, true);
    }
    else
      Echec_newton_local();
  }
  if (direct)
  {
    Bloc_3D_cp(sig_HH_3D, sigHH_tdt);
    double h = h_stocke;
    if (Limitation_h(h) && niveau > 3) std::cout << "calcul direct sans Newton ";
    save.hsurh0 = h;
    Passage_metrique_ordre2_vers_3(ex);
    Prise_en_compte_h_sur_metrique();
    Passage_deformation_volume_ordre2_vers_3(DepsBB, epsBB_tdt, delta_epsBB, jacobien_0, jacobien);
    // The tangent is cleared because the member is shared by all points and a failed Newton may
    // have filled it.
    d_sigma_deps_3D.Inita(0.);
    loi_associee_CP->Calcul_dsigma_deps(false, sig_HH_t_3D, Deps_BB_3D, eps_BB_3D, delta_eps_BB_3D, jacobien_0_3D,
                                        jacobien_tdt_3D, sig_HH_3D, d_sigma_deps_3D, save.l_energ, save.l_energ_t,
                                        K_sortie, G_sortie, *umat_cont_3D);
    Bloc_plan_cp(sigHH_tdt, sig_HH_3D);
    // With h/h0 held there is no condensation: the in-plane part of the 3D tangent goes out as it
    // is, so the coupling with eps33 does not appear in it.
    d_sigma_deps.Affectation_trans_dimension(d_sigma_deps_3D, true);
  }
  *save.l_sigoHH = sig_HH_3D;
  Calcul_invariants_et_def_cumul();
  energ = save.l_energ;
  if (type_de_contrainte == PERTURBATION)
  {
    // Lowering one index with the metric at t+dt gives the mixed stress, whose trace does not
    // depend on the basis. The strain trace is formed with the inverse metric for the same reason.
    const Tenseur2BH sig(*ex.gijBB_tdt * sigHH_tdt);
    Calcul_eps33_parVarVolume(jacobien_0, K_sortie, jacobien, sig, Trace_mixte_plan(epsBB_tdt, *ex.gijHH_tdt));
  }
  if (niveau > 3)
  {
    Trace_resultats_cp("\n --  resultats ", sigHH_tdt, ex.giB_tdt);
    if (niveau > 4) std::cout << "\n d_sigma_deps= ";
    d_sigma_deps.Ecriture(std::cout);
    std::cout << "\n energ= " << energ << "\n module_compressibilite= " << K_sortie
              << ", module_cisaillement= " << G_sortie;
  }
  LibereTenseur();
  LibereTenseurQ();
  if (niveau > 5) std::cout << "\n fin: LoiContraintesPlanes::Calcul_dsigma_deps(... ";
}

// ------------------------------------------------------------------ temperatures, working quantities

void LoiContraintesPlanes::RepercuteChangeTemperature(Enum_dure temps)
{
  // The inner law receives its temperatures first, since its own RepercuteChangeTemperature passes
  // them further down. The returned flag tells whether the instant temps was a known one.
  const bool connu = Transmet_temperatures(*loi_associee_CP, temps);
  loi_associee_CP->RepercuteChangeTemperature(temps);
  KV_VERIF(connu, "\n erreur, cas de temps non prevu !! "
                      << "\n LoiContraintesPlanes::RepercuteChangeTemperature(...");
}

void LoiContraintesPlanes::CalculGrandeurTravail(const PtIntegMecaInterne& ptintmeca, const Deformation& def,
                                                 Enum_dure temps, const ThermoDonnee& dTP,
                                                 const Met_abstraite::Impli* ex_impli,
                                                 const Met_abstraite::Expli_t_tdt* ex_expli_tdt,
                                                 const Met_abstraite::Umat_cont* ex_umat,
                                                 const List_io<Ddl_etendu>* exclure_dd_etend,
                                                 const List_io<const TypeQuelconque*>* exclure_Q)
{
  // The arguments are kept in contexte_travail and the call is then made from what was kept, so
  // Transmet_grandeurs_travail depends on that stored call alone and not on the element.
  Transmet_grandeurs_travail(contexte_travail.Garder(ptintmeca, def, temps, dTP, ex_impli, ex_expli_tdt, ex_umat,
                                                     exclure_dd_etend, exclure_Q));
}

void LoiContraintesPlanes::Transmet_grandeurs_travail(const ContexteGrandeursTravail::Appel& a)
{
  SaveResul_LoiContraintesPlanes& save = Save_en_cours();
  // The inner law expects a 3D point: the plane one is copied, then the 33 terms of strain,
  // increment and rate are completed from h/h0.
  pt_integ_3D.Affectation_2D_a_3D(*a.ptintmeca, true);
  const DefTransverse::Famille f =
      DefTransverse::Famille_de(type_de_deformation, "\n LoiContraintesPlanes::CalculGrandeurTravail \n");
  // A ratio of exactly 0 means it has not been set yet; 1, an unchanged thickness, is used in its
  // place. The record itself is not modified.
  const double h = (save.hsurh0 == 0.) ? 1. : save.hsurh0;
  const double h_t = (save.h_tsurh0 == 0.) ? 1. : save.h_tsurh0;
  // The increment goes from the ratio at t to the current one in the measure in use, so it is
  // consistent with the total eps33 set just below.
  const double delta33 = DefTransverse::Increment(f, h, h_t);
  pt_integ_3D.EpsBB().Coor(3, 3) = DefTransverse::Composante(f, h);
  pt_integ_3D.DeltaEpsBB().Coor(3, 3) = delta33;
  // The rate is the increment over the time step: -0.002 with an inverse step of 100 gives -0.2.
  pt_integ_3D.DepsBB().Coor(3, 3) = delta33 * DefTransverse::Inverse_pas_de_temps("");
  // Invariants are copied only when the point carries them. They come from the record, where they
  // were computed with the thickness strain, whereas those of the plane point lack it.
  if (pt_integ_3D.Statut_Invariants_deformation()) pt_integ_3D.EpsInvar() = save.invariants_deformation;
  if (pt_integ_3D.Statut_Invariants_vitesseDeformation())
    pt_integ_3D.DepsInvar() = save.invariants_vitesse_de_deformation;
  pt_integ_3D.Deformation_equi() = save.def_cumulees;
  pt_integ_3D.Deformation_equi_t() = save.def_cumulees_t;
  loi_associee_CP->IndiqueSaveResult(save.save_resul_interne);
  loi_associee_CP->IndiquePtIntegMecaInterne(ptintmeca_en_cours);
  loi_associee_CP->IndiqueDef_en_cours(def_en_cours);
  // The inner law gets the completed 3D point, while the metric pointers and the lists of
  // exclusions are forwarded as they were received.
  loi_associee_CP->CalculGrandeurTravail(pt_integ_3D, *a.def, a.temps, *a.dTP, a.ex_impli, a.ex_expli_tdt, a.ex_umat,
                                         a.exclure_dd_etend, a.exclure_Q);
}
