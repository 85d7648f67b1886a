// Criterion law: the three stress entries (each internal law, then the criterion on its
// result), the preparation and the temperature.

#include <cmath>
#include <iostream>

#include "frame/Sortie.h"
#include "frame/ParaGlob.h"
#include "frame/VariablesTemps.h"
#include "functions/courbes/Courbe1D.h"
#include "laws/composed/LoiCritere.h"
#include "laws/composed/Ponderation.h"
#include "laws/composed/Ponderation_TypeQuelconque.h"
#include "laws/composed/SpheriqueDeformation.h"
#include "laws/plane_stress_wrappers/LoiContraintesPlanesDouble.h"
#include "points/PtIntegMecaInterne.h"
#include <memory>

#include "geometry/BaseB.h"
#include "geometry/BaseH.h"
#include "tensors/ordre2/NevezTenseur.h"
#include "tensors/ordre2/Tenseur.h"
#include "tensors/ordre2/TenseurBB.h"
#include "tensors/ordre2/TenseurHH.h"
#include "tensors/ordre4/NevezTenseurQ.h"
#include "tensors/ordre4/TenseurQ.h"

namespace {

// Strain, increment, base and stress of an entry, before the criterion.
void Trace_avant_crit(const char* titre, const TenseurBB& epsBB, const TenseurBB& delta_epsBB, const TenseurHH& sigHH,
                      const Met_abstraite::Umat_cont& ex, bool deux_vecteurs)
{
  std::cout << titre;
  std::unique_ptr<TenseurBB> a;
  std::unique_ptr<TenseurHH> s;
  // The strains have BB components and need the dual base giH to be expressed in the absolute
  // frame, while the stress further down needs giB. A base that is missing from ex only removes
  // the matching part of the trace. The tensor a serves twice, which works because the first
  // result is printed before the second is computed.
  if (ex.giH_tdt != nullptr)
  {
    a.reset(NevezTenseurBB(ex.giH_tdt->Dimension()));
    std::cout << "\n eps en absolu: ";
    epsBB.BaseAbsolue(*a, *ex.giH_tdt).Ecriture(std::cout);
    std::cout << "\n delta eps en absolu: ";
    delta_epsBB.BaseAbsolue(*a, *ex.giH_tdt).Ecriture(std::cout);
  }
  if (ex.giB_tdt != nullptr)
  {
    if (deux_vecteurs)
    {
      std::cout << "\n base giB(1) " << (*ex.giB_tdt)(1);
      // A base may hold a single vector, so the second one is printed only if it exists.
      if (ex.giB_tdt->NbVecteur() > 1) std::cout << "\n base giB(2) " << (*ex.giB_tdt)(2);
    }
    else
      std::cout << "\n base giB " << *ex.giB_tdt;
  }
  std::cout << "\n sigHH= en giB ";
  sigHH.Ecriture(std::cout);
  if (ex.giB_tdt != nullptr)
  {
    s.reset(NevezTenseurHH(ex.giB_tdt->Dimension()));
    std::cout << "\n sigma en absolu: ";
    sigHH.BaseAbsolue(*s, *ex.giB_tdt).Ecriture(std::cout);
  }
}

// The stress of an entry after the criterion.
void Trace_apres_crit(const char* titre, const TenseurHH& sigHH, const Met_abstraite::Umat_cont& ex)
{
  std::cout << titre << "\n sigHH= en giB ";
  sigHH.Ecriture(std::cout);
  if (ex.giB_tdt != nullptr)
  {
    std::unique_ptr<TenseurHH> s(NevezTenseurHH(ex.giB_tdt->Dimension()));
    std::cout << "\n sigma en absolu: ";
    sigHH.BaseAbsolue(*s, *ex.giB_tdt).Ecriture(std::cout);
  }
}

// Each stress variation after its index.
void Trace_variations_crit(const Tableau<TenseurHH*>& d_sigHH)
{
  for (int m = 1; m <= d_sigHH.Taille(); ++m)
  {
    std::cout << "\n i= " << m << " ";
    d_sigHH(m)->Ecriture(std::cout);
  }
}

// Turns the code returned by Critere into messages and changes neither the stress nor the tangent.
// Codes 1 and 3 are the ordinary outcomes and stay silent, 0 means that the criterion could not be
// applied, 2 that it gave a null stress, and any other value goes to the error exit.
void Rapport_critere_crit(LoiCritere& loi, int retour, bool explicite, const PtIntegMecaInterne* pti)
{
  switch (retour)
  {
    case 0:
      // The two thresholds are cumulative: level 5 gives only the short message, while level 6
      // adds the details and the signature of the point.
      if (loi.Permet_affichage() > 4)
        std::cout << "\n pb dans l'application du critere, on continue sans tenir compte du critere ";
      if (loi.Permet_affichage() > 5)
      {
        std::cout << (explicite ? "\n **>>  il y a eu un pb que l'on n'a pas pu resoudre, rien n'a ete modifie "
                                : "\n **>> il y a eu un pb que l'on n'a pas pu resoudre, rien n'a ete modifie ");
        if (pti != nullptr) pti->Signature();
        std::cout << "\n retour_critere= " << retour;
      }
      break;
    case 1:
    case 3: break;
    case 2:
      if (loi.Permet_affichage() > 5)
      {
        std::cout << (explicite ? "\n **>> l'application du critere conduit a une contrainte  nulle "
                                : "\n **>>  l'application du critere conduit a une contrainte et un operateur"
                                  " tangent nul ");
        if (pti != nullptr) pti->Signature();
      }
      break;
    default:
      std::cout << "\n *** cas non prevu ! "
                << (explicite ? "\n LoiCritere::Calcul_SigmaHH (.." : "\n LoiCritere::Calcul_DsigmaHH_tdt (..")
                << "\n";
      Sortie(2);
  }
}

}  // namespace

// Ensures that t exists with the dimension dim. A tensor that already fits keeps its values and
// only a new one starts at zero, so a caller that needs zeros must still call Inita. The pointer
// is passed by reference because it may be replaced.
void LoiCritere::Dimensionne_sigma(TenseurHH*& t, int dim)
{
  if (t == nullptr || t->Dimension() != dim)
  {
    delete t;
    t = NevezTenseurHH(dim, 0.);
  }
}

void LoiCritere::Initialise_totaux(int dim, double& module_compressibilite, double& module_cisaillement,
                                   EnergieMeca& energ)
{
  Dimensionne_sigma(sig_somme, dim);
  // The sum tensor is kept from one call to the next, so it has to be cleared here or the stress
  // of the previous call would be added again.
  sig_somme->Inita(0.);
  module_compressibilite = module_cisaillement = 0.;
  energ.Inita(0.);
}

// Gives the neutral weight 1 when the weighting is off or when law i has no coefficient. With the
// coefficients 0.3 and 0.7, index 1 gives 0.7 and index 2 gives 1.
double LoiCritere::Poids(std::size_t i) const
{
  return (avec_ponderation && i < coef_ponderation_par_loi.size()) ? coef_ponderation_par_loi[i] : 1.;
}

// Adds the contribution of law i to the totals started by Initialise_totaux. It is called after
// the criterion, so sig, K, G and the energies of the record are already the corrected ones. With
// w = 0.25 and K = 100, the total modulus increases by 25.
void LoiCritere::Cumule_contrainte(std::size_t i, Enumcompletudecalcul mode, double w, const TenseurHH& sig, double K,
                                   double G, SaveResul_LoiCritere& save, double& module_compressibilite,
                                   double& module_cisaillement, EnergieMeca& energ)
{
  // A law used only for its tangent must not count in the stress, the moduli or the energy. Its
  // own slots are cleared as well, so that the record does not show a stress that was not summed.
  if (mode == TANGENT_UNIQUEMENT)
  {
    save.l_energ[i].Inita(0.);
    save.l_sigoHH[i]->Inita(0.);
    return;
  }
  // A weight of exactly 1 avoids the products; the result is the same as in the weighted branch.
  if (w != 1.)
  {
    module_compressibilite += w * K;
    module_cisaillement += w * G;
    energ += save.l_energ[i] * w;
    *sig_somme += w * sig;
  }
  else
  {
    module_compressibilite += K;
    module_cisaillement += G;
    energ += save.l_energ[i];
    *sig_somme += sig;
  }
  // The record keeps the stress of the law without its weight. In Calcul_SigmaHH sig is already
  // the tensor of the record, and comparing the addresses avoids copying it onto itself; the two
  // other stress entries pass sigHH_tdt, which must be stored here.
  if (&sig != save.l_sigoHH[i]) *save.l_sigoHH[i] = sig;
}

// Points internal law i to the data of the current point. It must precede each computation by that
// law, otherwise the law would go on using the record given to it for another point.
void LoiCritere::Contexte_interne(std::size_t i, SaveResul_LoiCritere& save)
{
  Loi_comp_abstraite* l = lois_internes[i];
  l->IndiqueSaveResult(save.liste_des_SaveResul[i]);
  l->IndiquePtIntegMecaInterne(ptintmeca_en_cours);
  l->IndiqueDef_en_cours(def_en_cours);
}

void LoiCritere::IndiquePtIntegMecaInterne(const PtIntegMecaInterne* ptintmeca)
{
  ptintmeca_en_cours = ptintmeca;
  for (Loi_comp_abstraite* l : lois_internes) l->IndiquePtIntegMecaInterne(ptintmeca);
  // The one-dimensional law is optional and is not part of lois_internes, so it has to be informed
  // separately.
  if (loi_1D_CP2 != nullptr) loi_1D_CP2->IndiquePtIntegMecaInterne(ptintmeca);
}

void LoiCritere::CalculGrandeurTravail(const PtIntegMecaInterne& ptintmeca, const Deformation& def, Enum_dure temps,
                                       const ThermoDonnee& dTP, const Met_abstraite::Impli* ex_impli,
                                       const Met_abstraite::Expli_t_tdt* ex_expli_tdt,
                                       const Met_abstraite::Umat_cont* ex_umat,
                                       const List_io<Ddl_etendu>* exclure_dd_etend,
                                       const List_io<const TypeQuelconque*>* exclure_Q)
{
  // Prepares the point before the stress computation, in this order: the weights of the laws, the
  // trigger level of the criterion, then the preparation of each internal law. Poids later reads
  // the coefficients computed here, so a stress entry relies on this call having been made for the
  // same point.
  SaveResul_LoiCritere& save = Save_en_cours();
  // Spherique_eps of the weights: that of the point's strain with the metric at t+dt
  const TenseurHH* g_tdt = SpheriqueDeformation::Metrique_tdt(ex_impli, ex_expli_tdt, ex_umat);
  // This value is computed once, then shared by the weights of the laws and by the weighting of
  // the trigger level.
  const double e33 = SpheriqueDeformation::E33(*this, &save, def.Type_de_deformation());
  if (avec_ponderation)
  {
    for (std::size_t i = 0; i < coef_ponderation_par_loi.size() && i < ponderations_par_loi.size(); ++i)
      coef_ponderation_par_loi[i] =
          ponderations_par_loi[i].CalculPonderMultiplicatif(ptintmeca, def, temps, dTP, g_tdt, e33);
    // The coefficients belong to the law and are overwritten at the next point, so a copy goes
    // into the record. If the record has no weight slots, the loop does nothing.
    for (std::size_t i = 0; i < save.f_ponder.size() && i < coef_ponderation_par_loi.size(); ++i)
      save.f_ponder[i] = coef_ponderation_par_loi[i];
  }
  // The default is set at each call, so a level computed earlier for this point does not remain
  // when the level is not variable.
  save.niveau_declenchement_critere = niveau_declenchement_defaut;
  if (avecNiveauSigmaI_mini_pour_plis_)
  {
    // The variable level is a product of up to three optional factors, starting from 1. Factors of
    // 2, 1.5 and 10 give 30; with the second one absent the result is 20. The default level does
    // not enter the product, it is replaced by it.
    double niveau = 1.;
    if (ponder_grandeurs_globales != nullptr)
    {
      // The list handed to the function must lead to the record of the current point, hence the
      // update just before the evaluation. It must already hold one element, since front() is not
      // defined on an empty list.
      save_pour_fonction.front() = &save;
      const Tableau<double>* t =
          Loi_comp_Valeur_FnD_Evoluee(ponder_grandeurs_globales->C_proport(), 1, ex_impli, ex_expli_tdt, ex_umat,
                                      exclure_dd_etend, exclure_Q, &save_pour_fonction);
      niveau *= (*t)(1);
    }
    if (ponder_temps != nullptr)
    {
      const VariablesTemps* vt = ParaGlob::Variables_de_temps();
      // Without time variables the factor is evaluated at time 0.
      niveau *= ponder_temps->Valeur(vt != nullptr ? vt->TempsCourant() : 0.);
    }
    if (ponder_grandeurs != nullptr)
      niveau *= ponder_grandeurs->CalculPonderMultiplicatif(ptintmeca, def, temps, dTP, g_tdt, e33);
    save.niveau_declenchement_critere = niveau;
  }
  for (std::size_t i = 0; i < lois_internes.size() && i < save.liste_des_SaveResul.size(); ++i)
  {
    // The context comes first, because the preparation of the internal law may write into the
    // record of this point.
    Contexte_interne(i, save);
    lois_internes[i]->CalculGrandeurTravail(ptintmeca, def, temps, dTP, ex_impli, ex_expli_tdt, ex_umat,
                                            exclure_dd_etend, exclure_Q);
  }
}

void LoiCritere::RepercuteChangeTemperature(Enum_dure temps)
{
  for (Loi_comp_abstraite* l : lois_internes)
  {
    // An internal law that cannot receive the temperatures for this time is an error. The
    // one-dimensional law below is treated differently: if the transfer is refused, it is simply
    // not called.
    if (!Transmet_temperatures(*l, temps))
    {
      std::cout << "\n erreur, cas de temps non prevu !! "
                << "\n LoiCritere::RepercuteChangeTemperature(...";
      Sortie(1);
    }
    // The temperatures are handed over before the law passes them on in turn, so that any laws it
    // contains receive the new values.
    l->RepercuteChangeTemperature(temps);
  }
  if (loi_1D_CP2 != nullptr && Transmet_temperatures(*loi_1D_CP2, temps)) loi_1D_CP2->RepercuteChangeTemperature(temps);
}

int LoiCritere::Critere(TenseurHH& sigHH_t, TenseurBB& DepsBB, TenseurBB& epsBB_tdt, TenseurBB& delta_epsBB,
                        double& jacobien_0, double& jacobien, TenseurHH& sigHH, TenseurHHHH& d_sigma_deps,
                        EnergieMeca& energ,
                        const EnergieMeca& energ_t, double& module_compressibilite, double& module_cisaillement,
                        const Met_abstraite::Umat_cont& ex)
{
  // Applies the selected criterion to the result of one internal law, modifying the stress and
  // possibly the tangent in place. The codes of the different criteria are reduced to a common
  // set: 0 when it could not be applied, 1 when there is nothing more to do, 2 for a null stress,
  // 3 when the tangent has to be rebuilt by the caller.
  switch (type_critere)
  {
    case PLISSEMENT_MEMBRANE:
    {
      const int r = Critere_plis_membrane(sigHH_t, DepsBB, epsBB_tdt, delta_epsBB, jacobien_0, jacobien, sigHH,
                                          d_sigma_deps, energ,
                                          energ_t, module_compressibilite, module_cisaillement, ex);
      // The failures -4, -2 and -1 become 0, while -3 joins 2 as a null stress. The other codes
      // pass unchanged: 3 stays 3, and an unknown one reaches the default case of
      // Rapport_critere_crit.
      if (r == -4 || r == -2 || r == -1) return 0;
      if (r == 2 || r == -3) return 2;
      return r;
    }
    case PLISSEMENT_BIEL:
    {
      const int r = Critere_plis_biel(epsBB_tdt, sigHH, d_sigma_deps, ex);
      // The bar criterion has only the two failure codes -1 and -2 to convert; its other results
      // already follow the common meaning.
      return (r == -1 || r == -2) ? 0 : r;
    }
    case RUPTURE_SIGMA_PRINC:
    case RUPTURE_EPS_PRINC: return 1;
    default:
      std::cout << "\nErreur : valeur incorrecte du type de critere defini= " << Nom_Critere_Loi(type_critere)
                << "  !\n"
                << "\n LoiCritere::Critere(...";
      Sortie(1);
  }
}

// ------------------------------------------------------------------ explicit

void LoiCritere::Calcul_SigmaHH(TenseurHH& sigHH_t, TenseurBB& DepsBB, DdlElement& tab_ddl, TenseurBB& gijBB_t,
                                TenseurHH& gijHH_t, BaseB& giB, BaseH& giH, TenseurBB& epsBB_tdt,
                                TenseurBB& delta_epsBB, TenseurBB& gijBB_tdt, TenseurHH& gijHH_tdt,
                                Tableau<TenseurBB*>& d_gijBB, double& jacobien_0, double& jacobien,
                                TenseurHH& sigHH_tdt, EnergieMeca& energ, const EnergieMeca& /*energ_t*/,
                                double& module_compressibilite, double& module_cisaillement,
                                const Met_abstraite::Expli_t_tdt& ex)
{
  // Explicit entry: each internal law computes its stress, the criterion corrects it, and the
  // weighted result is added to sig_somme. The caller's sigHH_tdt receives the sum only after the
  // last law.
  SaveResul_LoiCritere& save = Save_en_cours();
  const int dim = sigHH_tdt.Dimension();
  Initialise_totaux(dim, module_compressibilite, module_cisaillement, energ);
  // The criterion works with the Umat_cont form whatever the entry, so that form is obtained from
  // ex. Once is enough, as all the laws of the point see the same metric.
  Met_abstraite::Umat_cont umat;
  ex.Recup_Umat_cont(umat);
  for (std::size_t i = 0; i < lois_internes.size() && i < save.liste_des_SaveResul.size(); ++i)
  {
    // The tensors of the record may be absent or have another dimension, and they are dereferenced
    // by the calls below. A tensor at t that already fits keeps its values, which the internal law
    // needs as its starting stress.
    Dimensionne_sigma(save.l_sigoHH[i], sigHH_t.Dimension());
    Dimensionne_sigma(save.l_sigoHH_t[i], sigHH_t.Dimension());
    save.l_sigoHH[i]->Inita(0.);
    double K = 0., G = 0.;
    Contexte_interne(i, save);
    // Exactly one of the three last pointers is set, and it tells which entry is running: the
    // first for explicit, the second for implicit, the third for the exchange form. The call comes
    // before the internal law because it may change the increment that follows.
    Pre_Critere(DepsBB, epsBB_tdt, delta_epsBB, &ex, nullptr, nullptr);
    // No tangent is computed in this entry, so a law kept only for its tangent has nothing to
    // give. Its stress slot has just been cleared.
    if (completude_calcul[i] == TANGENT_UNIQUEMENT) continue;
    // The stress is written straight into the record of law i, and the criterion then corrects
    // that same tensor, so no intermediate copy is needed.
    lois_internes[i]->Calcul_SigmaHH(*save.l_sigoHH_t[i], DepsBB, tab_ddl, gijBB_t, gijHH_t, giB, giH, epsBB_tdt,
                                     delta_epsBB, gijBB_tdt, gijHH_tdt, d_gijBB, jacobien_0, jacobien,
                                     *save.l_sigoHH[i], save.l_energ[i], save.l_energ_t[i], K, G, ex);
    if (Permet_affichage() > 5)
    {
      std::cout << "\nLoiCritere::Calcul_SigmaHH: avant critere ";
      if (ptintmeca_en_cours != nullptr)
        std::cout << "\n ele= " << ptintmeca_en_cours->Nb_ele() << ", nbpti= " << ptintmeca_en_cours->Nb_pti();
      Trace_avant_crit("", epsBB_tdt, delta_epsBB, *save.l_sigoHH[i], umat, false);
    }
    critere_tangent_3D = false;
    const int retour = Critere(*save.l_sigoHH_t[i], DepsBB, epsBB_tdt, delta_epsBB, jacobien_0, jacobien,
                               *save.l_sigoHH[i], *d_sigma_deps_travail, save.l_energ[i], save.l_energ_t[i], K, G,
                               umat);
    if (Permet_affichage() > 5)
    {
      Trace_apres_crit("\nLoiCritere::Calcul_SigmaHH: apres l'application du critere: ", *save.l_sigoHH[i], umat);
      std::cout << "\n module_compressibilite= " << K;
    }
    Rapport_critere_crit(*this, retour, true, ptintmeca_en_cours);
    // The weight comes after the criterion, which thus judges the full stress of the law. Since a
    // criterion is not linear, weighting first could change its decision.
    const double w = Poids(i);
    Cumule_contrainte(i, completude_calcul[i], w, *save.l_sigoHH[i], K, G, save, module_compressibilite,
                      module_cisaillement, energ);
  }
  sigHH_tdt = *sig_somme;
  // Pre_Critere may have altered the increment, which belongs to the caller, so it is given back
  // once all the laws are done.
  Restaure_increment(delta_epsBB);
  LibereTenseur();
}

// ------------------------------------------------------------------ implicit

void LoiCritere::Calcul_DsigmaHH_tdt(TenseurHH& sigHH_t, TenseurBB& DepsBB, DdlElement& tab_ddl, BaseB& giB_t,
                                     TenseurBB& gijBB_t, TenseurHH& gijHH_t, BaseB& giB_tdt,
                                     Tableau<BaseB>& d_giB_tdt, BaseH& giH_tdt, Tableau<BaseH>& d_giH_tdt,
                                     TenseurBB& epsBB_tdt, Tableau<TenseurBB*>& d_epsBB, TenseurBB& delta_epsBB,
                                     TenseurBB& gijBB_tdt, TenseurHH& gijHH_tdt, Tableau<TenseurBB*>& d_gijBB_tdt,
                                     Tableau<TenseurHH*>& d_gijHH_tdt, double& jacobien_0, double& jacobien,
                                     Vecteur& d_jacobien_tdt, TenseurHH& sigHH_tdt, Tableau<TenseurHH*>& d_sigHH,
                                     EnergieMeca& energ, const EnergieMeca& /*energ_t*/,
                                     double& module_compressibilite, double& module_cisaillement,
                                     const Met_abstraite::Impli& ex)
{
  // Implicit entry: the same loop as in Calcul_SigmaHH, with the stress variation for each degree
  // of freedom added. Here sigHH_tdt and d_sigHH serve as work storage for the current law, while
  // sig_somme and tab_sigma_travail hold the sums.
  SaveResul_LoiCritere& save = Save_en_cours();
  const int dim = sigHH_tdt.Dimension();
  Initialise_totaux(dim, module_compressibilite, module_cisaillement, energ);
  const int n = d_sigHH.Taille();
  // The table owns its tensors, so the surplus ones are deleted before it shrinks and the new
  // slots are set to null before Dimensionne_sigma tests them. Going from 9 to 6 deletes 7 to 9;
  // going from 6 to 9 sets 7 to 9 to null.
  if (tab_sigma_travail.Taille() != n)
  {
    const int ancien = tab_sigma_travail.Taille();
    for (int m = n + 1; m <= ancien; ++m) delete tab_sigma_travail(m);
    tab_sigma_travail.Change_taille(n);
    for (int m = ancien + 1; m <= n; ++m) tab_sigma_travail(m) = nullptr;
  }
  for (int m = 1; m <= n; ++m)
  {
    Dimensionne_sigma(tab_sigma_travail(m), dim);
    // A tensor kept from the previous call still holds the previous sums, hence the explicit
    // reset.
    tab_sigma_travail(m)->Inita(0.);
    d_sigHH(m)->Inita(0.);
  }
  Met_abstraite::Umat_cont umat;
  ex.Recup_Umat_cont(umat);
  for (std::size_t i = 0; i < lois_internes.size() && i < save.liste_des_SaveResul.size(); ++i)
  {
    // Clears the stress left by the previous law, which has already been added to sig_somme.
    sigHH_tdt.Inita(0.);
    Dimensionne_sigma(save.l_sigoHH[i], sigHH_t.Dimension());
    Dimensionne_sigma(save.l_sigoHH_t[i], sigHH_t.Dimension());
    double K = 0., G = 0.;
    Contexte_interne(i, save);
    Pre_Critere(DepsBB, epsBB_tdt, delta_epsBB, nullptr, &ex, nullptr);
    lois_internes[i]->Calcul_DsigmaHH_tdt(*save.l_sigoHH_t[i], DepsBB, tab_ddl, giB_t, gijBB_t, gijHH_t, giB_tdt,
                                          d_giB_tdt, giH_tdt, d_giH_tdt, epsBB_tdt, d_epsBB, delta_epsBB, gijBB_tdt,
                                          gijHH_tdt, d_gijBB_tdt, d_gijHH_tdt, jacobien_0, jacobien,
                                          d_jacobien_tdt, sigHH_tdt, d_sigHH, save.l_energ[i], save.l_energ_t[i], K,
                                          G, ex);
    if (Permet_affichage() > 5)
    {
      Trace_avant_crit("\nLoiCritere::Calcul_DSigmaHH_tdt:  avant critere  ", epsBB_tdt, delta_epsBB, sigHH_tdt, umat,
                       false);
      if (Permet_affichage() > 6)
      {
        std::cout << "\n operateur tangent avant critere: ";
        Trace_variations_crit(d_sigHH);
      }
    }
    critere_tangent_3D = false;
    const int retour = Critere(*save.l_sigoHH_t[i], DepsBB, epsBB_tdt, delta_epsBB, jacobien_0, jacobien, sigHH_tdt,
                               *d_sigma_deps_travail, save.l_energ[i], save.l_energ_t[i], K, G, umat);
    if (Permet_affichage() > 5)
      Trace_apres_crit("\nLoiCritere::Calcul_DSigmaHH_tdt: apres l'application du critere: ", sigHH_tdt, umat);
    Rapport_critere_crit(*this, retour, false, ptintmeca_en_cours);
    // Code 3 means that the variations given by the internal law no longer match the corrected
    // stress. For a membrane with method 1 they are corrected from the strain variations alone;
    // with the other methods the tangent produced by the criterion is used as well.
    if (retour == 3 && type_critere == PLISSEMENT_MEMBRANE && choix_methode_cal_plis_memb_ == 1)
      Variations_un_pli(d_sigHH, d_epsBB);
    else if (retour == 3 && type_critere == PLISSEMENT_MEMBRANE)
      // the criterion's tangent with each strain variation, and the turn of the frame
      Variations_un_pli(d_sigHH, d_epsBB, d_sigma_deps_travail);
    else if (retour == 3)
    {
      // Chain rule: the variation of the stress for degree of freedom m is the tangent with
      // respect to the strain contracted with the strain variation m. The second bound protects
      // the access to d_epsBB when it holds fewer variations than d_sigHH.
      for (int m = 1; m <= n && m <= d_epsBB.Taille(); ++m) *d_sigHH(m) = (*d_sigma_deps_travail) && (*d_epsBB(m));
    }
    if (retour == 3 && Permet_affichage() > 6)
    {
      std::cout << "\n **>>  retour_critere= " << retour << " recalcul de l'operateur tangent: ";
      Trace_variations_crit(d_sigHH);
    }
    else if (retour == 2 && type_critere == PLISSEMENT_BIEL)
    {
      // a slack bar has no stiffness
      for (int m = 1; m <= n; ++m) d_sigHH(m)->Inita(0.);
    }
    const double w = Poids(i);
    const Enumcompletudecalcul mode = completude_calcul[i];
    Cumule_contrainte(i, mode, w, sigHH_tdt, K, G, save, module_compressibilite, module_cisaillement, energ);
    // A law used only for its stress has just been counted in the stress sum, but its stiffness
    // must stay out of the tangent. The weight is the one applied to the stress, which keeps the
    // two sums consistent.
    if (mode != CONTRAINTE_UNIQUEMENT)
      for (int m = 1; m <= n; ++m)
      {
        if (w != 1.)
          *tab_sigma_travail(m) += w * (*d_sigHH(m));
        else
          *tab_sigma_travail(m) += *d_sigHH(m);
      }
    // The next law uses the same tensors, so nothing of this one may remain in them.
    for (int m = 1; m <= n; ++m) d_sigHH(m)->Inita(0.);
  }
  sigHH_tdt = *sig_somme;
  // The sums replace the work values only now, because d_sigHH was needed by each law in turn.
  for (int m = 1; m <= n; ++m) *d_sigHH(m) = *tab_sigma_travail(m);
  Restaure_increment(delta_epsBB);
  LibereTenseur();
  LibereTenseurQ();
}

// ------------------------------------------------------------------ exchange form

void LoiCritere::Calcul_dsigma_deps(bool en_base_orthonormee, TenseurHH& sigHH_t, TenseurBB& DepsBB,
                                    TenseurBB& epsBB_tdt, TenseurBB& delta_epsBB, double& jacobien_0,
                                    double& jacobien, TenseurHH& sigHH_tdt, TenseurHHHH& d_sigma_deps,
                                    EnergieMeca& energ, const EnergieMeca& /*energ_t*/, double& module_compressibilite,
                                    double& module_cisaillement, const Met_abstraite::Umat_cont& ex)
{
  // Exchange form: the tangent is a fourth-order tensor with respect to the strain instead of one
  // variation per degree of freedom. The laws and the criterion work in d_sigma_deps_travail, and
  // the caller's d_sigma_deps directly holds the sum.
  SaveResul_LoiCritere& save = Save_en_cours();
  const int dim = sigHH_tdt.Dimension();
  Initialise_totaux(dim, module_compressibilite, module_cisaillement, energ);
  // The work tensor is kept between calls and rebuilt only when the dimension changes. It is
  // created from d_sigma_deps, so it has the same kind of storage as the tensor it will be added
  // to.
  if (d_sigma_deps_travail == nullptr || d_sigma_deps_travail->Dimension() != d_sigma_deps.Dimension())
  {
    delete d_sigma_deps_travail;
    d_sigma_deps_travail = NevezTenseurHHHH(d_sigma_deps);
  }
  // This reset comes after the creation of the work tensor and before the loop, which only adds to
  // d_sigma_deps.
  d_sigma_deps.Inita(0.);
  for (std::size_t i = 0; i < lois_internes.size() && i < save.liste_des_SaveResul.size(); ++i)
  {
    sigHH_tdt.Inita(0.);
    // The work tensor still contains the corrected and possibly weighted tangent of the previous
    // law, so it is cleared for each one.
    d_sigma_deps_travail->Inita(0.);
    Dimensionne_sigma(save.l_sigoHH[i], sigHH_t.Dimension());
    Dimensionne_sigma(save.l_sigoHH_t[i], sigHH_t.Dimension());
    double K = 0., G = 0.;
    Contexte_interne(i, save);
    Pre_Critere(DepsBB, epsBB_tdt, delta_epsBB, nullptr, nullptr, &ex);
    // the internal law takes the increment as the caller gave it
    TenseurBB& delta_interne = increment_modifie ? static_cast<TenseurBB&>(delta_epsBB_sauve) : delta_epsBB;
    // When Pre_Critere has changed the increment, the law works with the saved one, while the
    // criterion below receives delta_epsBB as Pre_Critere left it.
    lois_internes[i]->Calcul_dsigma_deps(en_base_orthonormee, *save.l_sigoHH_t[i], DepsBB, epsBB_tdt, delta_interne,
                                         jacobien_0, jacobien, sigHH_tdt, *d_sigma_deps_travail, save.l_energ[i],
                                         save.l_energ_t[i], K, G, ex);
    if (Permet_affichage() > 5)
      Trace_avant_crit("\nLoiCritere::Calcul_dsigma_deps:  avant critere  ", epsBB_tdt, delta_epsBB, sigHH_tdt, ex, true);
    // Only this entry supplies the criterion with a complete tangent in d_sigma_deps_travail. The
    // flag is raised just for the call and lowered right after it, so that it does not stay set
    // for the other entries, which lower it themselves before calling.
    critere_tangent_3D = true;
    const int retour = Critere(*save.l_sigoHH_t[i], DepsBB, epsBB_tdt, delta_epsBB, jacobien_0, jacobien, sigHH_tdt,
                               *d_sigma_deps_travail, save.l_energ[i], save.l_energ_t[i], K, G, ex);
    critere_tangent_3D = false;
    if (Permet_affichage() > 5)
      Trace_apres_crit("\nLoiCritere::Calcul_dsigma_deps: apres l'application du critere: ", sigHH_tdt, ex);
    Rapport_critere_crit(*this, retour, false, ptintmeca_en_cours);
    const double w = Poids(i);
    const Enumcompletudecalcul mode = completude_calcul[i];
    Cumule_contrainte(i, mode, w, sigHH_tdt, K, G, save, module_compressibilite, module_cisaillement, energ);
    if (mode != CONTRAINTE_UNIQUEMENT)
    {
      // Scaling in place is possible because the work tensor is not read again before its reset at
      // the next law.
      if (w != 1.) *d_sigma_deps_travail *= w;
      d_sigma_deps += *d_sigma_deps_travail;
    }
  }
  // The result is written after the loop, since sigHH_tdt was the work tensor of each law until
  // then.
  sigHH_tdt = *sig_somme;
  Restaure_increment(delta_epsBB);
  LibereTenseur();
  LibereTenseurQ();
}
