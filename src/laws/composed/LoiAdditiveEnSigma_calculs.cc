// Computations of the additive law: the weights of the point, then the three stress
// entries, each calling the same entry of every internal law with its own record and its
// own stress at t, and summing the weighted results.

#include <cmath>
#include <iostream>

#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/VariablesTemps.h"
#include "frame/Verif.h"
#include "functions/courbes/Courbe1D.h"
#include "functions/fonctions_nD/Fonction_nD.h"
#include "kinematics/Deformation.h"
#include "laws/thermal/ThermoDonnee.h"
#include "points/PtIntegMecaInterne.h"
#include "laws/composed/LoiAdditiveEnSigma.h"
#include "laws/composed/MoyenneRapports.h"
#include "laws/composed/SpheriqueDeformation.h"
#include "tensors/ordre2/NevezTenseur.h"
#include "tensors/ordre2/TenseurBB.h"
#include "tensors/ordre2/TenseurHH.h"
#include "tensors/ordre4/NevezTenseurQ.h"
#include "tensors/ordre4/TenseurQ.h"

// The stress and weight entries fetch the point's record here. saveResul_en_cours is typed as the
// general record, so the cast gives null when the pointer is null or belongs to another kind of
// law, and KV_VERIF then reports it with the name of the calling method.
LoiAdditiveEnSigma::SaveResul_LoiAdditiveEnSigma& LoiAdditiveEnSigma::Save(const char* appelant) const
{
  auto* s = dynamic_cast<SaveResul_LoiAdditiveEnSigma*>(saveResul_en_cours);
  KV_VERIF(s != nullptr, "\n *** erreur, le conteneur du point n'est pas celui d'une loi additive " << appelant);
  return *s;
}

// Must run before each call of an internal law: save has to be the record at the same rank as loi
// in the lists, otherwise the law would read and write the history of its neighbour. The
// integration point and the deformation are those of the additive law itself.
void LoiAdditiveEnSigma::Contexte_interne(Loi_comp_abstraite& loi, SaveResul* save)
{
  loi.IndiqueSaveResult(save);
  loi.IndiquePtIntegMecaInterne(ptintmeca_en_cours);
  loi.IndiqueDef_en_cours(def_en_cours);
}

namespace {

// t at dimension dim: kept when it has it, else re-created as a zero tensor.
void Dimensionne_add(TenseurHH*& t, int dim)
{
  // The null test comes first, so Dimension() is not called on a missing tensor. A tensor that
  // already fits keeps its values: a caller that needs zeros has to clear it.
  if (t == nullptr || t->Dimension() != dim)
  {
    delete t;
    t = NevezTenseurHH(dim, 0.);
  }
}

}  // namespace

// Makes the record's tensors follow the dimension of the stress passed in. A tensor of l_sigoHH_t
// created here is zero, so a law met for the first time starts from a zero stress at t, while one
// that already fits keeps its history.
void LoiAdditiveEnSigma::Prepare_tenseurs(SaveResul_LoiAdditiveEnSigma& save, const TenseurHH& sigHH_t,
                                          const TenseurHH& sigHH_tdt)
{
  for (size_t i = 0; i < save.l_sigoHH.size(); ++i)
  {
    Dimensionne_add(save.l_sigoHH[i], sigHH_t.Dimension());
    Dimensionne_add(save.l_sigoHH_t[i], sigHH_t.Dimension());
  }
  Dimensionne_add(sig_cumul, sigHH_tdt.Dimension());
  // The stress entries add to sig_cumul with +=, so without this reset the sum of the previous
  // call would be counted again.
  sig_cumul->Inita(0.);
}

// ------------------------------------------------------------------ weights

namespace {

// The derived quantities a weighting may take at the point.
struct GrandeursPoidsAdd
{
  Ddl_enum_etendu def_equivalente{"def_equivalente"};
  Ddl_enum_etendu def_duale_mises{"def_duale_mises"};
  Ddl_enum_etendu def_duale_mises_maxi{"def_duale_mises_maxi"};
  Ddl_enum_etendu vitesse_def_equivalente{"vitesse_def_equivalente"};
  Ddl_enum_etendu spherique_eps{"Spherique_eps"};
  Ddl_enum_etendu spherique_sig{"Spherique_sig"};
};

// The names are turned into quantities once, at the first call, and later calls compare with the
// same constant object instead of building the six again for each point.
const GrandeursPoidsAdd& Grandeurs_poids_add()
{
  static const GrandeursPoidsAdd g;
  return g;
}

// The product of the curves of p at the current values of their quantities; a quantity
// the point cannot give leaves its factor out, after a message.
double Poids_courbes_add(const Ponderation& p, const PtIntegMecaInterne& pt, const Deformation& def, Enum_dure temps,
                         const ThermoDonnee& dTP, const TenseurHH* gijHH_tdt, double e33)
{
  const GrandeursPoidsAdd& g = Grandeurs_poids_add();
  // The neutral value of the product: a weighting without curves, as the reader stores for a law
  // that has just a local weighting, gives 1. With two curves giving 0.5 and 0.8 the result is
  // 0.4.
  double f = 1.;
  for (int k = 1; k <= p.Const_Type_grandeur().Taille(); ++k)
  {
    const Ddl_enum_etendu& q = p.Const_Type_grandeur()(k);
    double x = 0.;
    // The node flag decides before the kind of quantity does: a flagged quantity is interpolated
    // from the nodes at the time temps, and the point values below are for the others.
    if (p.Const_Valeur_aux_noeuds()(k))
      x = def.DonneeInterpoleeScalaire(q.Enum(), temps);
    else if (q.Nom_vide())
    {
      // A quantity with an empty name is a basic degree of freedom known by its enum alone. EPS11
      // and PROP_CRISTA are the two handled at the point; another one ends in the message below.
      if (q.Enum() == EPS11)
        x = pt.EpsBB_const()(1, 1);
      else if (q.Enum() == PROP_CRISTA)
      {
        if (dTP.TauxCrista() == nullptr)
        {
          std::cout << "\n erreur, le taux de cristalinite n'est pas disponible au point d'integration "
                    << "\n LoiAdditiveEnSigma::CalculGrandeurTravail(.... ";
          // Jumps over the product at the end of the loop, so the missing quantity counts as a
          // factor of 1 and the other curves still apply.
          continue;
        }
        x = *dTP.TauxCrista();
      }
      else
      {
        std::cout << "\n erreur, le type de proportion " << q.Nom_plein() << " n'est pas disponible "
                  << " pour l'instant au point d'integration ! "
                  << "\n LoiAdditiveEnSigma::CalculGrandeurTravail(.... ";
        continue;
      }
    }
    else if (q == g.def_equivalente)
      x = pt.Deformation_equi_const()(1);
    else if (q == g.def_duale_mises)
      x = pt.Deformation_equi_const()(2);
    else if (q == g.def_duale_mises_maxi)
      x = pt.Deformation_equi_const()(3);
    else if (q == g.vitesse_def_equivalente)
    {
      // The rate is the fourth equivalent strain value divided by the current time increment:
      // 0.002 over a step of 0.01 gives 0.2.
      const double dt = ParaGlob::Variables_de_temps()->IncreTempsCourant();
      double inv_dt = 0.;
      if (std::fabs(dt) < ConstMath::trespetit)
      {
        if (dt < 0.)
          std::cout << "\n le pas de temps est négatif !! ";
        // Stands in for 1/dt when the step is practically zero, which avoids a division by zero;
        // if the strain value is zero too, the rate stays zero.
        inv_dt = ConstMath::tresgrand;
      }
      else
        inv_dt = 1. / dt;
      x = pt.Deformation_equi_const()(4) * inv_dt;
    }
    else if (q == g.spherique_eps)
      x = gijHH_tdt != nullptr ? SpheriqueDeformation::Valeur(pt.EpsBB_const(), *gijHH_tdt, e33, def.Type_de_deformation())
                               : pt.EpsInvar_const()(1) / 3.;
    else if (q == g.spherique_sig)
      x = pt.SigInvar_const()(1) / 3.;
    else
    {
      std::cout << "\n erreur, le type de proportion " << q.Nom_plein() << " n'est pas disponible "
                << " pour l'instant au point d'integration ! "
                << "\n LoiAdditiveEnSigma::CalculGrandeurTravail(.... ";
      continue;
    }
    f *= p.Const_C_proport()(k)->Valeur(x);
  }
  return f;
}

}  // namespace

// Fills save.f_ponder for the point, then passes the same call down to the internal laws. The
// stress entries take their weights through Poids(save, i), so this has to run before them at each
// point. The internal laws are called even when no weighting was asked for, since they may have
// working quantities of their own.
void LoiAdditiveEnSigma::CalculGrandeurTravail(const PtIntegMecaInterne& ptintmeca, const Deformation& def,
                                               Enum_dure temps, const ThermoDonnee& dTP,
                                               const Met_abstraite::Impli* ex_impli,
                                               const Met_abstraite::Expli_t_tdt* ex_expli_tdt,
                                               const Met_abstraite::Umat_cont* ex_umat,
                                               const List_io<Ddl_etendu>* exclure_dd_etend,
                                               const List_io<const TypeQuelconque*>* exclure_Q)
{
  SaveResul_LoiAdditiveEnSigma& save = Save("\n LoiAdditiveEnSigma::CalculGrandeurTravail(.... ");
  if (avec_ponderation)
  {
    const TenseurHH* g = SpheriqueDeformation::Metrique_tdt(ex_impli, ex_expli_tdt, ex_umat);
    // The metric and the strain across the plane are the same for the whole point, so they are
    // taken once, ahead of the loop over the laws.
    const double e33 = SpheriqueDeformation::E33(*this, &save, def.Type_de_deformation());
    // Assigns the weight, which wipes the value left by the previous call. The double bound stops
    // at the shorter of the two lists.
    for (size_t i = 0; i < list_ponderation.size() && i < save.f_ponder.size(); ++i)
      save.f_ponder[i] = Poids_courbes_add(list_ponderation[i], ptintmeca, def, temps, dTP, g, e33);
    // Has to follow the loop above because it multiplies what that loop assigned. A null entry is
    // a law without local weighting, whose weight is left as it is; the whole list is empty when
    // the data gave none.
    for (size_t i = 0; i < list_ponder_locale.size() && i < save.f_ponder.size(); ++i)
      if (list_ponder_locale[i] != nullptr)
      {
        const Tableau<double>* val =
            Loi_comp_Valeur_FnD_Evoluee(list_ponder_locale[i]->C_proport(), 1, ex_impli, ex_expli_tdt, ex_umat,
                                        exclure_dd_etend, exclure_Q, &save.liste_des_SaveResul);
        // The first value of the function is the factor: a curve product of 0.5 with a local value
        // of 0.4 gives a weight of 0.2.
        save.f_ponder[i] *= (*val)(1);
      }
  }
  // The records are walked in step with the laws, so both lists must keep the same length and
  // order.
  auto is = save.liste_des_SaveResul.begin();
  for (Loi_comp_abstraite* l : lois_internes)
  {
    Contexte_interne(*l, *is);
    l->CalculGrandeurTravail(ptintmeca, def, temps, dTP, ex_impli, ex_expli_tdt, ex_umat, exclure_dd_etend,
                             exclure_Q);
    ++is;
  }
  // the internal laws leave the additive law's record the current one
  saveResul_en_cours = &save;
}

// ------------------------------------------------------------------ explicit stress

void LoiAdditiveEnSigma::Calcul_SigmaHH(TenseurHH& sigHH_t, TenseurBB& DepsBB, DdlElement& tab_ddl,
                                        TenseurBB& gijBB_t, TenseurHH& gijHH_t, BaseB& giB, BaseH& giH,
                                        TenseurBB& epsBB_tdt, TenseurBB& delta_epsBB, TenseurBB& gijBB_tdt,
                                        TenseurHH& gijHH_tdt, Tableau<TenseurBB*>& d_gijBB, double& jacobien_0,
                                        double& jacobien, TenseurHH& sigHH_tdt, EnergieMeca& energ,
                                        const EnergieMeca&, double& module_compressibilite,
                                        double& module_cisaillement, const Met_abstraite::Expli_t_tdt& ex)
{
  SaveResul_LoiAdditiveEnSigma& save = Save("\n LoiAdditiveEnSigma::Calcul_SigmaHH(...");
  // This entry computes no variation of the thickness, so the flag is lowered to keep the one from
  // an earlier implicit call from passing for current.
  d_epaisseur_valide = false;
  // Moduli and energy are weighted sums over the laws, so they start from zero whatever the caller
  // left in them.
  module_compressibilite = module_cisaillement = 0.;
  energ = EnergieMeca();
  Prepare_tenseurs(save, sigHH_t, sigHH_tdt);
  auto is = save.liste_des_SaveResul.begin();
  for (size_t i = 0; i < lois_internes.size(); ++i, ++is)
  {
    // A reference to the tensor in the record: the law writes its own stress straight into its
    // history, with no copy afterwards.
    TenseurHH& sig_i = *save.l_sigoHH[i];
    sig_i.Inita(0.);
    Contexte_interne(*lois_internes[i], *is);
    // A law kept for its tangent has nothing to give to an explicit computation. It is skipped
    // after its stress was set to zero, so the record shows no contribution from it.
    if (list_completude_calcul[i] == TANGENT_UNIQUEMENT)
      continue;
    double K = 0., G = 0.;
    lois_internes[i]->Calcul_SigmaHH(*save.l_sigoHH_t[i], DepsBB, tab_ddl, gijBB_t, gijHH_t, giB, giH, epsBB_tdt,
                                     delta_epsBB, gijBB_tdt, gijHH_tdt, d_gijBB, jacobien_0, jacobien, sig_i,
                                     save.l_energ[i], save.l_energ_t[i], K, G, ex);
    // The weight applies to moduli, energy and stress alike: K of 100 and 200 with weights 0.3 and
    // 0.7 give 170. The weights are not normalised here, so their sum need not be 1.
    const double w = Poids(save, i);
    module_compressibilite += w * K;
    module_cisaillement += w * G;
    energ += save.l_energ[i] * w;
    // sigHH_tdt serves as workspace for the weighted stress. Scaling sig_i itself would put the
    // weight into the law's own stress, which the record has to keep unweighted.
    sigHH_tdt = sig_i;
    if (w != 1.)
      sigHH_tdt *= w;
    *sig_cumul += sigHH_tdt;
  }
  // Up to here sigHH_tdt held the last law's share, or the caller's value if no law was run; now
  // it receives the total.
  sigHH_tdt = *sig_cumul;
  saveResul_en_cours = &save;
  LibereTenseur();
}

// ------------------------------------------------------------------ implicit stress

void LoiAdditiveEnSigma::Calcul_DsigmaHH_tdt(
    TenseurHH& sigHH_t, TenseurBB& DepsBB, DdlElement& tab_ddl, BaseB& giB_t, TenseurBB& gijBB_t, TenseurHH& gijHH_t,
    BaseB& giB_tdt, Tableau<BaseB>& d_giB_tdt, BaseH& giH_tdt, Tableau<BaseH>& d_giH_tdt, TenseurBB& epsBB_tdt,
    Tableau<TenseurBB*>& d_epsBB, TenseurBB& delta_epsBB, TenseurBB& gijBB_tdt, TenseurHH& gijHH_tdt,
    Tableau<TenseurBB*>& d_gijBB_tdt, Tableau<TenseurHH*>& d_gijHH_tdt, double& jacobien_0, double& jacobien,
    Vecteur& d_jacobien_tdt, TenseurHH& sigHH_tdt, Tableau<TenseurHH*>& d_sigHH, EnergieMeca& energ,
    const EnergieMeca& energ_t, double& module_compressibilite, double& module_cisaillement,
    const Met_abstraite::Impli& ex)
{
  d_epaisseur_valide = false;
  // With this option the whole work goes through d sigma / d eps. The test precedes Save and the
  // resets because Calcul_dsigma_deps does both itself.
  if (tangent_ddl_via_eps == 1)
  {
    Calcul_DsigmaHH_via_eps_tdt(sigHH_t, DepsBB, tab_ddl, giB_t, gijBB_t, gijHH_t, giB_tdt, d_giB_tdt, giH_tdt,
                                d_giH_tdt, epsBB_tdt, d_epsBB, delta_epsBB, gijBB_tdt, gijHH_tdt, d_gijBB_tdt,
                                d_gijHH_tdt, jacobien_0, jacobien, d_jacobien_tdt, sigHH_tdt, d_sigHH, energ, energ_t,
                                module_compressibilite, module_cisaillement, ex);
    return;
  }
  SaveResul_LoiAdditiveEnSigma& save = Save("\n LoiAdditiveEnSigma::Calcul_DsigmaHH_tdt(...");
  module_compressibilite = module_cisaillement = 0.;
  energ = EnergieMeca();
  Prepare_tenseurs(save, sigHH_t, sigHH_tdt);
  const int n = d_sigHH.Taille();
  // The number of degrees of freedom can change from one call to the next, for instance between
  // elements, and the work array follows it.
  if (d_sigHH_cumul.Taille() != n)
  {
    // the tensors kept are kept, those beyond n freed, the new ones made below
    const int ancien = d_sigHH_cumul.Taille();
    // Must come before the resize, which would lose the pointers: going from 12 to 9 frees tensors
    // 10, 11 and 12 here.
    for (int k = n + 1; k <= ancien; ++k)
      delete d_sigHH_cumul(k);
    d_sigHH_cumul.Change_taille(n);
    // Going from 9 to 12, entries 10 to 12 are set to null so that Dimensionne_add creates them
    // instead of testing an undefined pointer.
    for (int k = ancien + 1; k <= n; ++k)
      d_sigHH_cumul(k) = nullptr;
  }
  for (int k = 1; k <= n; ++k)
  {
    Dimensionne_add(d_sigHH_cumul(k), sigHH_tdt.Dimension());
    d_sigHH_cumul(k)->Inita(0.);
    d_sigHH(k)->Inita(0.);
  }
  if (d_epaisseur_derniere.Taille() != n)
    d_epaisseur_derniere.Change_taille(n);
  d_epaisseur_derniere.Zero();
  // Sums the weights of those laws alone that give a variation of thickness; it is the divisor of
  // the mean after the loop.
  double poids_epaisseur = 0.;
  auto is = save.liste_des_SaveResul.begin();
  for (size_t i = 0; i < lois_internes.size(); ++i, ++is)
  {
    // sigHH_tdt and d_sigHH are lent to each law in turn as output, so each law finds them at
    // zero. Its past stress reaches it through l_sigoHH_t.
    sigHH_tdt.Inita(0.);
    Contexte_interne(*lois_internes[i], *is);
    double K = 0., G = 0.;
    lois_internes[i]->Calcul_DsigmaHH_tdt(*save.l_sigoHH_t[i], DepsBB, tab_ddl, giB_t, gijBB_t, gijHH_t, giB_tdt,
                                          d_giB_tdt, giH_tdt, d_giH_tdt, epsBB_tdt, d_epsBB, delta_epsBB, gijBB_tdt,
                                          gijHH_tdt, d_gijBB_tdt, d_gijHH_tdt, jacobien_0, jacobien, d_jacobien_tdt,
                                          sigHH_tdt, d_sigHH, save.l_energ[i], save.l_energ_t[i], K, G, ex);
    const double w = Poids(save, i);
    // The thickness term is computed next, ahead of the scaling further down: it needs the law's
    // own stress and derivatives, still without the weight.
    const Enumcompletudecalcul c = list_completude_calcul[i];
    // the law's thickness ratio varies with its own stress: its part of the mean (Rapport_compose)
    if (c != TANGENT_UNIQUEMENT &&
        MoyenneRapports::Variation_epaisseur_terme(*lois_internes[i], *is, sigHH_tdt, d_sigHH, gijBB_tdt, d_gijBB_tdt,
                                                   d_epaisseur_terme))
    {
      for (int k = 1; k <= n; ++k)
        d_epaisseur_derniere(k) += w * d_epaisseur_terme(k);
      // A law without thickness variation enters neither the sum nor the divisor. Terms 2 and 4
      // with weights 0.25 and 0.75 give 3.5, and a third law with no term leaves that unchanged.
      poids_epaisseur += w;
    }
    if (c != TANGENT_UNIQUEMENT)
    {
      module_compressibilite += w * K;
      module_cisaillement += w * G;
      energ += save.l_energ[i] * w;
      *save.l_sigoHH[i] = sigHH_tdt;
      // The unweighted stress has just been copied into the record, so sigHH_tdt can be scaled in
      // place.
      if (w != 1.)
        sigHH_tdt *= w;
      *sig_cumul += sigHH_tdt;
    }
    else
    {
      // The law was computed for its tangent; its energy and stress are cleared so that the record
      // holds nothing that is absent from the total.
      save.l_energ[i] = EnergieMeca();
      save.l_sigoHH[i]->Inita(0.);
    }
    for (int k = 1; k <= n; ++k)
    {
      // A law kept for its stress has computed its derivatives too, but they are left out of the
      // sum.
      if (c != CONTRAINTE_UNIQUEMENT)
      {
        if (w != 1.)
          *d_sigHH(k) *= w;
        *d_sigHH_cumul(k) += *d_sigHH(k);
      }
      // Also done when the derivatives were dropped, since the next law would otherwise receive
      // them in its output arrays.
      d_sigHH(k)->Inita(0.);
    }
  }
  // Avoids dividing by zero when no law gave a term; the flag then stays false and the zero
  // derivatives are not presented as a result.
  if (poids_epaisseur != 0.)
  {
    d_epaisseur_derniere /= poids_epaisseur;
    d_epaisseur_valide = true;
  }
  sigHH_tdt = *sig_cumul;
  for (int k = 1; k <= n; ++k)
    *d_sigHH(k) = *d_sigHH_cumul(k);
  saveResul_en_cours = &save;
  LibereTenseur();
}

// Gets the derivatives by the chain rule: Calcul_dsigma_deps gives the stress and C = d sigma / d
// eps, then for each degree of freedom k, d sigma_k is C contracted with d eps_k. Energy, moduli
// and stress come directly from that call.
void LoiAdditiveEnSigma::Calcul_DsigmaHH_via_eps_tdt(
    TenseurHH& sigHH_t, TenseurBB& DepsBB, DdlElement&, BaseB&, TenseurBB&, TenseurHH&, BaseB&, Tableau<BaseB>&,
    BaseH&, Tableau<BaseH>&, TenseurBB& epsBB_tdt, Tableau<TenseurBB*>& d_epsBB, TenseurBB& delta_epsBB, TenseurBB&,
    TenseurHH&, Tableau<TenseurBB*>& d_gijBB_tdt, Tableau<TenseurHH*>&, double& jacobien_0, double& jacobien,
    Vecteur&, TenseurHH& sigHH_tdt, Tableau<TenseurHH*>& d_sigHH, EnergieMeca& energ, const EnergieMeca& energ_t,
    double& module_compressibilite, double& module_cisaillement, const Met_abstraite::Impli& ex)
{
  ex.Recup_Umat_cont(umat_via_eps);
  // The sign of Dimension() is dropped, as the range test and the code of the fourth-order tensor
  // need the plain size 1, 2 or 3.
  const int dim = std::abs(sigHH_t.Dimension());
  if (dim < 1 || dim > 3)
  {
    std::cout << "\n *** dimensiont incorrecte !!! on arrete "
              << "\n LoiAdditiveEnSigma::Calcul_DsigmaHH_via_eps_tdt(...";
    Sortie(1);
  }
  // The fourth-order tensor is identified by the dimension written twice: 2 gives 22 and 3 gives
  // 33.
  const int code = 11 * dim;
  if (d_sigma_deps_via_eps == nullptr || d_sigma_deps_via_eps->Dimension() != code)
  {
    delete d_sigma_deps_via_eps;
    d_sigma_deps_via_eps = NevezTenseurHHHH(code, 0.);
  }
  // The first argument, false, asks for the components in the current basis and not in an
  // orthonormal one, which matches the d_epsBB contracted below.
  Calcul_dsigma_deps(false, sigHH_t, DepsBB, epsBB_tdt, delta_epsBB, jacobien_0, jacobien, sigHH_tdt,
                     *d_sigma_deps_via_eps, energ, energ_t, module_compressibilite, module_cisaillement,
                     umat_via_eps);
  // Contracte writes its result into d_sigHH(k). d_epsBB must have at least as many entries as
  // this loop runs.
  for (int k = 1; k <= d_gijBB_tdt.Taille() && k <= d_sigHH.Taille(); ++k)
    d_sigma_deps_via_eps->Contracte(*d_sigHH(k), *d_epsBB(k));
  LibereTenseur();
  LibereTenseurQ();
}

// ------------------------------------------------------------------ stress and d sigma / d eps

void LoiAdditiveEnSigma::Calcul_dsigma_deps(bool en_base_orthonormee, TenseurHH& sigHH_t, TenseurBB& DepsBB,
                                            TenseurBB& epsBB_tdt, TenseurBB& delta_epsBB, double& jacobien_0,
                                            double& jacobien, TenseurHH& sigHH_tdt, TenseurHHHH& d_sigma_deps,
                                            EnergieMeca& energ, const EnergieMeca&, double& module_compressibilite,
                                            double& module_cisaillement, const Met_abstraite::Umat_cont& ex)
{
  SaveResul_LoiAdditiveEnSigma& save = Save("\n LoiAdditiveEnSigma::Calcul_dsigma_deps(...");
  d_epaisseur_valide = false;
  module_compressibilite = module_cisaillement = 0.;
  energ = EnergieMeca();
  Prepare_tenseurs(save, sigHH_t, sigHH_tdt);
  // The work tensor is created from the caller's, so that the two can be added. The values it
  // takes over do not matter, as it is cleared before each law.
  if (d_sigma_deps_inter == nullptr || d_sigma_deps_inter->Dimension() != d_sigma_deps.Dimension())
  {
    delete d_sigma_deps_inter;
    d_sigma_deps_inter = NevezTenseurHHHH(d_sigma_deps);
  }
  // Unlike the stress, the tangent is summed directly in the caller's tensor; the separate
  // d_sigma_deps_inter is what the laws write to.
  d_sigma_deps.Inita(0.);
  auto is = save.liste_des_SaveResul.begin();
  for (size_t i = 0; i < lois_internes.size(); ++i, ++is)
  {
    sigHH_tdt.Inita(0.);
    d_sigma_deps_inter->Inita(0.);
    Contexte_interne(*lois_internes[i], *is);
    double K = 0., G = 0.;
    lois_internes[i]->Calcul_dsigma_deps(en_base_orthonormee, *save.l_sigoHH_t[i], DepsBB, epsBB_tdt, delta_epsBB,
                                         jacobien_0, jacobien, sigHH_tdt, *d_sigma_deps_inter, save.l_energ[i],
                                         save.l_energ_t[i], K, G, ex);
    const double w = Poids(save, i);
    const Enumcompletudecalcul c = list_completude_calcul[i];
    if (c != TANGENT_UNIQUEMENT)
    {
      module_compressibilite += w * K;
      module_cisaillement += w * G;
      energ += save.l_energ[i] * w;
      *save.l_sigoHH[i] = sigHH_tdt;
      if (w != 1.)
        sigHH_tdt *= w;
      *sig_cumul += sigHH_tdt;
    }
    else
    {
      save.l_energ[i] = EnergieMeca();
      save.l_sigoHH[i]->Inita(0.);
    }
    if (c != CONTRAINTE_UNIQUEMENT)
    {
      // Scaling in place is possible because the tensor is set to zero again before the next law.
      if (w != 1.)
        *d_sigma_deps_inter *= w;
      d_sigma_deps += *d_sigma_deps_inter;
    }
  }
  sigHH_tdt = *sig_cumul;
  saveResul_en_cours = &save;
  LibereTenseur();
  LibereTenseurQ();
}

// ------------------------------------------------------------------ temperatures

void LoiAdditiveEnSigma::RepercuteChangeTemperature(Enum_dure temps)
{
  // The temperatures go down the tree of laws: each internal law gets those of this law, then
  // spreads them to whatever it contains.
  for (Loi_comp_abstraite* l : lois_internes)
  {
    // The transmission is done inside the condition, so removing the check would remove this first
    // transfer as well. A false result means that temps is not a time it handles.
    KV_VERIF(Transmet_temperatures(*l, temps), "\n erreur, cas de temps non prevu !! "
                                                   << "\n LoiAdditiveEnSigma::RepercuteChangeTemperature(...");
    l->RepercuteChangeTemperature(temps);
    // Done a second time, after the law's own call, so that this law's temperatures are the ones
    // that stand at the end.
    Transmet_temperatures(*l, temps);
    // Trace for the high comment levels. The current temperature is reached through a pointer that
    // may be null, in which case 0 is printed.
    if (Permet_affichage() > 7)
      std::cout << "\n init temperatures:\n " << " loi_ili->temperature_0= " << temperature_0
                << " loi_ili->temperature_t= " << temperature_t << " loi_ili->temperature_tdt= " << temperature_tdt
                << " loi_ili->temperature= " << (temperature != nullptr ? *temperature : 0.)
                << " \n LoiAdditiveEnSigma::RepercuteChangeTemperature(.." << std::endl;
  }
}
