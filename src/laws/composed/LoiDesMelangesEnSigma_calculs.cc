// Computations of the mixture law at a point: the proportion, the mixed stress (total or
// incremental), its variations, its tangent, energies and moduli, and the temperatures
// handed to the internal laws.

#include <cmath>
#include <cstdlib>
#include <iostream>

#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/Verif.h"
#include "functions/courbes/Courbe1D.h"
#include "functions/fonctions_nD/Fonction_nD.h"
#include "kinematics/Deformation.h"
#include "laws/composed/LoiDesMelangesEnSigma.h"
#include "laws/composed/MoyenneRapports.h"
#include "laws/composed/Ponderation.h"
#include "laws/composed/Ponderation_temps.h"
#include "laws/composed/SpheriqueDeformation.h"
#include "laws/thermal/ThermoDonnee.h"
#include "points/PtIntegMecaInterne.h"
#include "tensors/ordre2/NevezTenseur.h"
#include "tensors/ordre2/TenseurHH.h"
#include "tensors/ordre4/NevezTenseurQ.h"
#include "tensors/ordre4/TenseurQ.h"

namespace {

// t is made a tensor of dimension dim: kept (its values too) when it has it, else a zero one.
void Dimension_mel(TenseurHH*& t, int dim)
{
  if (t != nullptr && t->Dimension() == dim)
    return;
  // t refers to the owner's own pointer, so the list or table entry itself receives the new
  // tensor. Deleting a null pointer does nothing, which covers an entry never filled.
  delete t;
  t = NevezTenseurHH(dim, 0.);
}

}  // namespace

// ------------------------------------------------------------------ the proportion

double LoiDesMelangesEnSigma::Valeur_premiere_forme(const PtIntegMecaInterne& ptintmeca, const Deformation& def,
                                                    Enum_dure temps, const ThermoDonnee& dTP,
                                                    const SaveResul_LoiDesMelangesEnSigma& save) const
{
  // The quantity comes from one of three places: interpolated from the nodes, the crystallinity in
  // dTP, or a strain or stress quantity of the point. The curve c_proport, when there is one, then
  // turns it into a proportion.
  double v = 0.;
  if (valeur_aux_noeuds)
    v = def.DonneeInterpoleeScalaire(grandeur_proportion.Enum(), temps);
  else if (grandeur_proportion.Nom_vide())
  {
    // An empty name means the quantity is known by its enum alone; at the integration point only
    // PROP_CRISTA is accepted in that case.
    KV_VERIF(grandeur_proportion.Enum() == PROP_CRISTA,
             "\n erreur, le type de proportion " << grandeur_proportion.Nom_plein() << " n'est pas disponible "
                                                 << " pour l'instant au point d'integration ! "
                                                 << "\n LoiDesMelangesEnSigma::CalculGrandeurTravail(.... ");
    // A null pointer means that no crystallinity is available. The method then returns at once,
    // without going through c_proport: the recorded proportion is already a result, and the curve
    // must not be applied to it a second time.
    if (const double* x = dTP.TauxCrista())
      v = *x;
    else
    {
      std::cout << "\n erreur, le taux de cristalinite n'est pas disponible au point d'integration "
                << " il n'est pas possible de calculer la proportion pour la loi des melanges "
                << "\n LoiDesMelangesEnSigma::CalculGrandeurTravail(.... ";
      // the record's last proportion is kept
      return save.proportion;
    }
  }
  else
  {
    switch (Quantite_du_point())
    {
      case 1: v = ptintmeca.Deformation_equi_const()(1); break;
      case 2: v = ptintmeca.Deformation_equi_const()(2); break;
      case 3: v = ptintmeca.Deformation_equi_const()(3); break;
      case 4:
      {
        const TenseurHH* g = SpheriqueDeformation::Metrique_tdt(ex_impli_prop, ex_expli_prop, ex_umat_prop);
        // Without a metric at t+dt the value falls back on a third of the first strain invariant:
        // 0.03 gives 0.01.
        v = g != nullptr ? SpheriqueDeformation::Valeur(ptintmeca.EpsBB_const(), *g,
                                                        SpheriqueDeformation::E33(*this, &save, def.Type_de_deformation()),
                                                        def.Type_de_deformation())
                         : ptintmeca.EpsInvar_const()(1) / 3.;
        break;
      }
      case 5: v = ptintmeca.SigInvar_const()(1) / 3.; break;
      default:
        KV_ARRET("\n erreur, le type de proportion " << grandeur_proportion.Nom_plein() << " n'est pas disponible "
                                                     << " pour l'instant au point d'integration ! "
                                                     << "\n LoiDesMelangesEnSigma::CalculGrandeurTravail(.... ");
    }
  }
  // The curve is applied to the raw quantity, before Proportion() limits the result to 0..1, so it
  // may return values outside that range.
  if (c_proport != nullptr)
    v = c_proport->Valeur(v);
  return v;
}

double LoiDesMelangesEnSigma::Proportion(const PtIntegMecaInterne& ptintmeca, const Deformation& def,
                                         SaveResul_LoiDesMelangesEnSigma& save)
{
  // Up to type 2 the proportion is a single quantity. Beyond that it is a product of up to three
  // optional factors, which is why v starts at 1: an absent factor changes nothing, and factors
  // 0.8 and 0.5 give 0.4.
  double v = 1.;
  if (type_melange <= 2)
    v = Valeur_premiere_forme(ptintmeca, def, temps_prop, *dTP_prop, save);
  else
  {
    if (niveauF_grandeurND != nullptr)
      v *= (*Loi_comp_Valeur_FnD_Evoluee(niveauF_grandeurND, 1, ex_impli_prop, ex_expli_prop, ex_umat_prop,
                                         exclure_dd_prop, exclure_Q_prop, &save.liste_des_SaveResul))(1);
    if (niveauF_temps)
      v *= niveauF_temps->CalculPonder();
    if (niveauF_ddl_etendu)
    {
      const TenseurHH* g = SpheriqueDeformation::Metrique_tdt(ex_impli_prop, ex_expli_prop, ex_umat_prop);
      v *= niveauF_ddl_etendu->CalculPonderMultiplicatif(ptintmeca, def, temps_prop, *dTP_prop, g,
                                                         SpheriqueDeformation::E33(*this, &save, def.Type_de_deformation()));
    }
  }
  if (Permet_affichage() > 5)
    std::cout << "\n loi melange: proportion avant limitation " << v;
  // The two laws are weighted by p and 1 - p, so p must stay within 0..1 for neither weight to
  // change sign. The limits are assigned as exact values, which lets A_calculer compare p with 0.
  // and 1. directly.
  if (v < 0.)
    v = 0.;
  else if (v > 1.)
    v = 1.;
  if (Permet_affichage() > 4)
    std::cout << "\n proportion apres limitation " << v;
  // With types 1 and 2 the proportion may not grow: with 0.6 before, 0.7 is brought back to 0.6
  // while 0.5 is accepted. The cap is the value saved by CalculGrandeurTravail, not
  // save.proportion, so the passes of Melange, which rewrite the latter, all work against the same
  // limit.
  if ((save.type_evol_prop == 1 || save.type_evol_prop == 2) && proportion_avant < v)
    v = proportion_avant;
  return v;
}

int LoiDesMelangesEnSigma::Quantite_du_point() const
{
  // The names are compared once and the result kept: negative means not yet looked for, 0 means
  // none of the five names, 1 to 5 is the case number used in Valeur_premiere_forme.
  // "Spherique_eps" gives 4. The order of noms and those cases must change together.
  if (quantite_du_point < 0)
  {
    const std::string nom = grandeur_proportion.Nom();
    const char* const noms[] = {"def_equivalente", "def_duale_mises", "def_duale_mises_maxi", "Spherique_eps",
                                "Spherique_sig"};
    quantite_du_point = 0;
    for (int k = 0; k < 5; ++k)
      if (nom == noms[k])
        quantite_du_point = k + 1;
  }
  return quantite_du_point;
}

bool LoiDesMelangesEnSigma::Proportion_de_deformation() const
{
  // Kept after the first call as well: negative is unknown, 0 is no, 1 is yes.
  if (proportion_de_deformation >= 0)
    return proportion_de_deformation == 1;
  auto de_deformation = [](const std::string& nom) {
    // "Spherique_sig" is absent on purpose of the test: it is a stress quantity, and only strain
    // quantities make Melange take the proportion again.
    return nom == "def_equivalente" || nom == "def_duale_mises" || nom == "def_duale_mises_maxi" ||
           nom == "Spherique_eps";
  };
  bool oui = false;
  if (type_melange <= 2)
    oui = !valeur_aux_noeuds && !grandeur_proportion.Nom_vide() && de_deformation(grandeur_proportion.Nom());
  else if (niveauF_ddl_etendu)
  {
    const Tableau<Ddl_enum_etendu>& q = niveauF_ddl_etendu->Const_Type_grandeur();
    // One strain quantity taken at the point is enough. Those interpolated from the nodes are left
    // out, as they are not read from the strain stored at the point.
    for (int k = 1; k <= q.Taille(); ++k)
      if (!niveauF_ddl_etendu->Const_Valeur_aux_noeuds()(k) && !q(k).Nom_vide() && de_deformation(q(k).Nom()))
        oui = true;
  }
  proportion_de_deformation = oui ? 1 : 0;
  return oui;
}

void LoiDesMelangesEnSigma::CalculGrandeurTravail(const PtIntegMecaInterne& ptintmeca, const Deformation& def,
                                                  Enum_dure temps, const ThermoDonnee& dTP,
                                                  const Met_abstraite::Impli* ex_impli,
                                                  const Met_abstraite::Expli_t_tdt* ex_expli_tdt,
                                                  const Met_abstraite::Umat_cont* ex_umat,
                                                  const List_io<Ddl_etendu>* exclure_dd_etend,
                                                  const List_io<const TypeQuelconque*>* exclure_Q)
{
  SaveResul_LoiDesMelangesEnSigma& save = Save("\n LoiDesMelangesEnSigma::CalculGrandeurTravail(.... ");
  // The arguments are kept by address, because Melange calls Proportion() again later with the
  // same context. They must therefore stay alive until the stress operation of this point is
  // finished, and this method must be called before it.
  pt_prop = &ptintmeca;
  temps_prop = temps;
  dTP_prop = &dTP;
  ex_impli_prop = ex_impli;
  ex_expli_prop = ex_expli_tdt;
  ex_umat_prop = ex_umat;
  exclure_dd_prop = exclure_dd_etend;
  exclure_Q_prop = exclure_Q;
  // To be read before the next statement overwrites save.proportion: it is the cap used by
  // Proportion() for types 1 and 2.
  proportion_avant = save.proportion;
  save.proportion = Proportion(ptintmeca, def, save);
  auto is = save.liste_des_SaveResul.begin();
  // The records are in the order of the laws, the first for lois_internes1. Each law is given its
  // record, point and strain before its own CalculGrandeurTravail, since an internal law may
  // itself be a mixture that works on its record there.
  for (Loi_comp_abstraite* loi : {lois_internes1.get(), lois_internes2.get()})
  {
    loi->IndiqueSaveResult(*is++);
    loi->IndiquePtIntegMecaInterne(ptintmeca_en_cours);
    loi->IndiqueDef_en_cours(def_en_cours);
    loi->CalculGrandeurTravail(ptintmeca, def, temps, dTP, ex_impli, ex_expli_tdt, ex_umat, exclure_dd_etend,
                               exclure_Q);
  }
}

// ------------------------------------------------------------------ the common frame

bool LoiDesMelangesEnSigma::A_calculer(int i, double p, SaveResul_LoiDesMelangesEnSigma& save) const
{
  // Without a table of exactly two entries, one per law, both laws are computed whatever the
  // proportion.
  if (calcule_si_prop_non_nulle.Taille() != 2)
    return true;
  switch (calcule_si_prop_non_nulle(i))
  {
    // A law is left out as soon as its weight is zero: the first at p = 0, the second at p = 1.
    case 1: return i == 1 ? p != 0. : p != 1.;
    case 2:
    case 3:
      if (i == 1)
      {
        if (!save.deja_actif_sur_iter[0] && p == 0.)
        {
          save.deja_actif_sur_iter[0] = true;
          return false;
        }
        return true;
      }
      // The second law is left out as long as p is 1. Once it has been computed it goes on being
      // computed, even if p comes back to 1, until TdtversT or TversTdt clears the flag.
      if (!save.deja_actif_sur_iter[1])
      {
        if (p == 1.)
          return false;
        save.deja_actif_sur_iter[1] = true;
      }
      return true;
    default: return true;
  }
}

// The frame shared by the three stress operations. appel runs the operation wanted on one internal
// law, with the other arguments captured by the calling method; the pointers d_sigHH and
// d_sigma_deps are null when the operation does not produce them.
template <class Appel>
void LoiDesMelangesEnSigma::Melange(Operation op, TenseurHH& sigHH_t, TenseurHH& sigHH_tdt, EnergieMeca& energ,
                                    double& module_compressibilite, double& module_cisaillement,
                                    Tableau<TenseurHH*>* d_sigHH, TenseurHHHH* d_sigma_deps, Appel appel)
{
  Melange_une_fois(op, sigHH_t, sigHH_tdt, energ, module_compressibilite, module_cisaillement, d_sigHH, d_sigma_deps,
                   appel);
  // At a plane point the strain quantities of the proportion hold the strain across the
  // plane that the internal laws have just solved: the proportion is taken again from them,
  // and the laws computed again with it, until it no longer moves (once more when the
  // strain across the plane does not depend on it).
  // (only for the point the last CalculGrandeurTravail was given: the one being computed)
  if (!Proportion_de_deformation() || pt_prop == nullptr || ptintmeca_en_cours != pt_prop || def_en_cours == nullptr ||
      dTP_prop == nullptr)
    return;
  PtIntegMecaInterne& pt = const_cast<PtIntegMecaInterne&>(*pt_prop);
  double e33 = 0.;
  // The dimension is taken in absolute value, so -2 counts as a plane case like 2. The call also
  // tells whether the internal laws give a strain across the plane; e33 itself is not used
  // afterwards.
  if (std::abs(pt.EpsBB().Dimension()) != 2 || !Deformation_hors_plan(saveResul_en_cours, e33))
    return;
  const TenseurHH* g_tdt = SpheriqueDeformation::Metrique_tdt(ex_impli_prop, ex_expli_prop, ex_umat_prop);
  // The metric at t is taken from the first context present: implicit, explicit, then umat. If
  // either metric is missing, the result of the first computation stands.
  const TenseurHH* g_t = ex_impli_prop != nullptr   ? ex_impli_prop->gijHH_t
                         : ex_expli_prop != nullptr ? ex_expli_prop->gijHH_t
                         : ex_umat_prop != nullptr  ? ex_umat_prop->gijHH_t
                                                    : nullptr;
  if (g_t == nullptr || g_tdt == nullptr)
    return;
  SaveResul_LoiDesMelangesEnSigma& save = Save("\n LoiDesMelangesEnSigma::Melange ");
  const int passes_maxi = 50;
  for (int passe = 1;; ++passe)
  {
    // The order matters: the equivalent strains of the point are updated first, with the strain
    // across the plane just solved, and Proportion() then reads them.
    Equivalents_hors_plan(*def_en_cours, pt, *g_t, *g_tdt);
    const double p = Proportion(pt, *def_en_cours, save);
    if (Permet_affichage() > 4)
      std::cout << "\n loi melange: passe " << passe << " proportion " << save.proportion << " -> " << p;
    // When the proportion has settled, the stresses already computed match it and nothing is
    // redone. A proportion that does not depend on the new strain leaves here in the first pass.
    // The tolerance is absolute, which suits a value within 0..1.
    if (std::fabs(p - save.proportion) <= 1.e-12)
      return;
    // Passes 1 to 49 may each compute the laws again; if the proportion still moves at pass 50,
    // the exception hands the failure to the caller instead of returning a stress that does not
    // match its proportion.
    if (passe == passes_maxi)
    {
      if (Permet_affichage() > 0 || ParaGlob::NiveauImpression() > 0)
        std::cout << "\n *** loi melange: la proportion ne se stabilise pas avec la deformation hors plan des lois"
                  << " internes apres " << passes_maxi << " passes (" << save.proportion << " -> " << p << ")";
      throw ErrNonConvergence_loiDeComportement();
    }
    // To be stored before the new computation, since Melange_une_fois reads its proportion from
    // the record.
    save.proportion = p;
    Melange_une_fois(op, sigHH_t, sigHH_tdt, energ, module_compressibilite, module_cisaillement, d_sigHH,
                     d_sigma_deps, appel);
  }
}

// One complete evaluation of the mixture at the recorded proportion. The sums restart from zero
// and the laws start from their values at t, so Melange can call it several times for the same
// point without adding results up twice.
template <class Appel>
void LoiDesMelangesEnSigma::Melange_une_fois(Operation op, TenseurHH& sigHH_t, TenseurHH& sigHH_tdt,
                                             EnergieMeca& energ, double& module_compressibilite,
                                             double& module_cisaillement, Tableau<TenseurHH*>* d_sigHH,
                                             TenseurHHHH* d_sigma_deps, Appel& appel)
{
  // Indexed by the value of Operation: sigma, dsigma and dsigma_deps must stay numbered 0, 1, 2 in
  // this order.
  static const char* const noms[] = {"\n LoiDesMelangesEnSigma::Calcul_SigmaHH ",
                                     "\n LoiDesMelangesEnSigma::Calcul_DsigmaHH_tdt ",
                                     "\n LoiDesMelangesEnSigma::Calcul_dsigma_deps "};
  const char* nom = noms[static_cast<int>(op)];
  SaveResul_LoiDesMelangesEnSigma& save = Save(nom);
  const int dim = sigHH_tdt.Dimension();
  // The working tensors are kept from one call to the next and remade only when the dimension
  // changes. The sum needs its own tensor because sigHH_tdt serves as the output of each internal
  // law in turn.
  if (!sig_melange || sig_melange->Dimension() != dim)
    sig_melange.reset(NevezTenseurHH(dim, 0.));
  if (!travail || travail->Dimension() != dim)
    travail.reset(NevezTenseurHH(dim, 0.));
  sig_melange->Inita(0.);
  module_compressibilite = module_cisaillement = 0.;
  energ.Inita(0.);
  proportion_courante = save.proportion;
  // Types 1 and 3 mix the total stresses, the others the stress increments.
  const bool total = type_melange == 1 || type_melange == 3;
  if (d_sigHH != nullptr)
  {
    const int n = d_sigHH->Taille();
    if (d_sigHH_cumul.Taille() != n)
    {
      // the tensors kept are kept, those beyond n freed, the new ones made below
      const int ancien = d_sigHH_cumul.Taille();
      // The surplus tensors must be freed before the table is resized, or their pointers would be
      // lost: going from 12 to 9 frees 10 to 12. Going from 9 to 12 sets these entries to null,
      // and Dimension_mel then creates them.
      for (int j = n + 1; j <= ancien; ++j)
        delete d_sigHH_cumul(j);
      d_sigHH_cumul.Change_taille(n);
      for (int j = ancien + 1; j <= n; ++j)
        d_sigHH_cumul(j) = nullptr;
    }
    for (int j = 1; j <= n; ++j)
    {
      Dimension_mel(d_sigHH_cumul(j), dim);
      d_sigHH_cumul(j)->Inita(0.);
      (*d_sigHH)(j)->Inita(0.);
    }
  }
  if (d_sigma_deps != nullptr)
  {
    d_sigma_deps->Inita(0.);
    // The intermediate tangent is made from d_sigma_deps itself, so that both have the same kind
    // and size when they are added.
    if (!d_sigma_deps_inter || d_sigma_deps_inter->Dimension() != d_sigma_deps->Dimension())
      d_sigma_deps_inter.reset(NevezTenseurHHHH(*d_sigma_deps));
  }
  const int dim_t = sigHH_t.Dimension();
  auto is = save.liste_des_SaveResul.begin();
  auto isig = save.l_sigoHH.begin(), isig_t = save.l_sigoHH_t.begin();
  auto iJ = save.J_sigoHH.begin(), iJ_t = save.J_sigoHH_t.begin();
  auto ie = save.l_energ.begin(), ie_t = save.l_energ_t.begin();
  // The iterators over the record advance in the loop header, so they stay on the right law even
  // when one is skipped by continue. Every list of the record must hold two entries.
  for (int i = 1; i <= 2; ++i, ++is, ++isig, ++isig_t, ++iJ, ++iJ_t, ++ie, ++ie_t)
  {
    Loi_comp_abstraite& loi = i == 1 ? *lois_internes1 : *lois_internes2;
    // sigHH_tdt still holds the weighted result of the first law when the second begins, hence the
    // reset.
    sigHH_tdt.Inita(0.);
    // Entries still null, or of another dimension, become zero tensors; a stress at t of the right
    // dimension keeps its values.
    for (TenseurHH** t : {&*isig, &*isig_t, &*iJ, &*iJ_t})
      Dimension_mel(*t, dim_t);
    loi.IndiqueSaveResult(*is);
    loi.IndiquePtIntegMecaInterne(ptintmeca_en_cours);
    loi.IndiqueDef_en_cours(def_en_cours);
    double K_i = 0., G_i = 0.;
    if (d_sigma_deps != nullptr)
      d_sigma_deps_inter->Inita(0.);
    // A law left out counts for zero in the stress, energies, moduli and tangents. Its recorded
    // values at t+dt are cleared so that none remain from an earlier computation.
    if (!A_calculer(i, proportion_courante, save))
    {
      (*isig)->Inita(0.);
      (*iJ)->Inita(0.);
      ie->Inita(0.);
      continue;
    }
    // Each law starts from its own stress and energies at t, taken from the record, not from those
    // of the mixture.
    appel(loi, **isig_t, sigHH_tdt, *ie, *ie_t, K_i, G_i, d_sigma_deps_inter.get());
    if (Permet_affichage() > 3)
      std::cout << nom;
    **isig = sigHH_tdt;
    // The weights share the factor A: with A = 1 and a proportion of 0.3 they are 0.3 and 0.7,
    // with A = 2 they are 0.6 and 1.4.
    const double w = i == 1 ? A * proportion_courante : A * (1. - proportion_courante);
    // The total form adds w * sig. The other adds w * (sig - sig_t) to the law's contribution at
    // t, so a change of proportion acts only on the new increment. With w = 0.3, sig_t = 100, sig
    // = 110 and a contribution of 50 at t, the first gives 33 and the second 50 + 3 = 53.
    if (total)
    {
      // Weighted in place only after the unweighted stress has been recorded: the law needs its
      // own stress, not its share, as the starting point of the next step.
      sigHH_tdt *= w;
      **iJ = sigHH_tdt;
      *sig_melange += sigHH_tdt;
      if (Permet_affichage() > 3)
      {
        std::cout << (i == 1 ? "\n 1ere loi:" : "\n 2ieme loi: ") << " facteur_multiplicatif= " << w
                  << ", sigHH_tdt avec ponderation ";
        sigHH_tdt.Ecriture(std::cout);
      }
    }
    else
    {
      *travail = sigHH_tdt;
      *travail -= **isig_t;
      *travail *= w;
      **iJ = **iJ_t;
      **iJ += *travail;
      *sig_melange += **iJ;
    }
    // The weighting is done on a copy, as the record must keep the law's own energies for its next
    // step.
    EnergieMeca pondere = *ie;
    pondere *= w;
    energ += pondere;
    module_compressibilite += w * K_i;
    module_cisaillement += w * G_i;
    // Both forms give w times the variation of the law's stress, the values at t being constant.
    // The weight is held fixed here: the variation of the proportion itself is not added. Each
    // tensor is cleared after being added, ready for the next law.
    if (d_sigHH != nullptr)
      for (int j = 1; j <= d_sigHH->Taille(); ++j)
      {
        TenseurHH& d = *(*d_sigHH)(j);
        d *= w;
        if (Permet_affichage() > 4)
        {
          std::cout << "\n d_sigHH(" << j << ") ";
          d.Ecriture(std::cout);
        }
        *d_sigHH_cumul(j) += d;
        d.Inita(0.);
      }
    if (d_sigma_deps != nullptr)
    {
      *d_sigma_deps_inter *= w;
      if (Permet_affichage() > 4)
      {
        std::cout << "\n d_sigma_deps_inter: ";
        d_sigma_deps_inter->Ecriture(std::cout);
      }
      *d_sigma_deps += *d_sigma_deps_inter;
    }
  }
  // The outputs are filled only now, since they served as working space for the internal laws
  // during the loop.
  sigHH_tdt = *sig_melange;
  if (d_sigHH != nullptr)
    for (int j = 1; j <= d_sigHH->Taille(); ++j)
      *(*d_sigHH)(j) = *d_sigHH_cumul(j);
}

// ------------------------------------------------------------------ the three stress operations

void LoiDesMelangesEnSigma::Calcul_SigmaHH(TenseurHH& sigHH_t, TenseurBB& DepsBB, DdlElement& tab_ddl,
                                           TenseurBB& gijBB_t, TenseurHH& gijHH_t, BaseB& giB, BaseH& giH,
                                           TenseurBB& epsBB_tdt, TenseurBB& delta_epsBB, TenseurBB& gijBB_tdt,
                                           TenseurHH& gijHH_tdt, Tableau<TenseurBB*>& d_gijBB, double& jacobien_0,
                                           double& jacobien, TenseurHH& sigHH_tdt, EnergieMeca& energ,
                                           const EnergieMeca&, double& module_compressibilite,
                                           double& module_cisaillement, const Met_abstraite::Expli_t_tdt& ex)
{
  // This operation computes no thickness variations, so those of an earlier Calcul_DsigmaHH_tdt
  // are marked as not valid.
  d_epaisseur_valide = false;
  // The energies at t received from the caller are left unnamed: each internal law gets its own
  // from the record. The tangent pointer is not used either, being null for this operation.
  Melange(Operation::sigma, sigHH_t, sigHH_tdt, energ, module_compressibilite, module_cisaillement, nullptr, nullptr,
          [&](Loi_comp_abstraite& loi, TenseurHH& sig_t, TenseurHH& sig, EnergieMeca& en, const EnergieMeca& en_t,
              double& K, double& G, TenseurHHHH*) {
            loi.Calcul_SigmaHH(sig_t, DepsBB, tab_ddl, gijBB_t, gijHH_t, giB, giH, epsBB_tdt, delta_epsBB, gijBB_tdt,
                               gijHH_tdt, d_gijBB, jacobien_0, jacobien, sig, en, en_t, K, G, ex);
          });
}

void LoiDesMelangesEnSigma::Calcul_DsigmaHH_tdt(
    TenseurHH& sigHH_t, TenseurBB& DepsBB, DdlElement& tab_ddl, BaseB& giB_t, TenseurBB& gijBB_t, TenseurHH& gijHH_t,
    BaseB& giB_tdt, Tableau<BaseB>& d_giB_tdt, BaseH& giH_tdt, Tableau<BaseH>& d_giH_tdt, TenseurBB& epsBB_tdt,
    Tableau<TenseurBB*>& d_epsBB, TenseurBB& delta_epsBB, TenseurBB& gijBB_tdt, TenseurHH& gijHH_tdt,
    Tableau<TenseurBB*>& d_gijBB_tdt, Tableau<TenseurHH*>& d_gijHH_tdt, double& jacobien_0, double& jacobien,
    Vecteur& d_jacobien_tdt, TenseurHH& sigHH_tdt, Tableau<TenseurHH*>& d_sigHH, EnergieMeca& energ,
    const EnergieMeca&, double& module_compressibilite, double& module_cisaillement, const Met_abstraite::Impli& ex)
{
  d_epaisseur_valide = false;
  SaveResul_LoiDesMelangesEnSigma& save = Save("\n LoiDesMelangesEnSigma::Calcul_DsigmaHH_tdt ");
  bool a_rapport[2] = {false, false};
  Melange(Operation::dsigma, sigHH_t, sigHH_tdt, energ, module_compressibilite, module_cisaillement, &d_sigHH,
          nullptr,
          [&](Loi_comp_abstraite& loi, TenseurHH& sig_t, TenseurHH& sig, EnergieMeca& en, const EnergieMeca& en_t,
              double& K, double& G, TenseurHHHH*) {
            loi.Calcul_DsigmaHH_tdt(sig_t, DepsBB, tab_ddl, giB_t, gijBB_t, gijHH_t, giB_tdt, d_giB_tdt, giH_tdt,
                                    d_giH_tdt, epsBB_tdt, d_epsBB, delta_epsBB, gijBB_tdt, gijHH_tdt, d_gijBB_tdt,
                                    d_gijHH_tdt, jacobien_0, jacobien, d_jacobien_tdt, sig, d_sigHH, en, en_t, K, G,
                                    ex);
            // the law's thickness ratio varies with its own stress: its part of the mean (Rapport_compose)
            const int k = &loi == lois_internes1.get() ? 0 : 1;
            // Must be done here, straight after the law's computation: d_sigHH still holds the
            // law's own unweighted variations, which Melange_une_fois weights and clears as soon
            // as the call returns.
            a_rapport[k] = MoyenneRapports::Variation_epaisseur_terme(
                loi, k == 0 ? save.liste_des_SaveResul.front() : save.liste_des_SaveResul.back(), sig, d_sigHH,
                gijBB_tdt, d_gijBB_tdt, d_epaisseur_loi[k]);
          });
  // Read after Melange, whose passes may have changed the proportion.
  const double poids[2] = {save.proportion, 1. - save.proportion};
  const int n = d_sigHH.Taille();
  if (d_epaisseur_derniere.Taille() != n)
    d_epaisseur_derniere.Change_taille(n);
  d_epaisseur_derniere.Zero();
  double somme = 0.;
  // Only the laws that gave a variation of the right size take part, and the mean is divided by
  // the sum of their weights. With a proportion of 0.3, the second law alone gives 0.7 * d / 0.7 =
  // d.
  for (int k = 0; k < 2; ++k)
    if (a_rapport[k] && d_epaisseur_loi[k].Taille() == n)
    {
      for (int l = 1; l <= n; ++l)
        d_epaisseur_derniere(l) += poids[k] * d_epaisseur_loi[k](l);
      somme += poids[k];
    }
  // The sum is zero when no law contributed or when the only contributor has no weight; the
  // variations then stay at zero and are not marked valid.
  if (somme != 0.)
  {
    d_epaisseur_derniere /= somme;
    d_epaisseur_valide = true;
  }
}

void LoiDesMelangesEnSigma::Calcul_dsigma_deps(bool en_base_orthonormee, TenseurHH& sigHH_t, TenseurBB& DepsBB,
                                               TenseurBB& epsBB_tdt, TenseurBB& delta_epsBB, double& jacobien_0,
                                               double& jacobien, TenseurHH& sigHH_tdt, TenseurHHHH& d_sigma_deps,
                                               EnergieMeca& energ, const EnergieMeca&,
                                               double& module_compressibilite, double& module_cisaillement,
                                               const Met_abstraite::Umat_cont& ex)
{
  d_epaisseur_valide = false;
  Melange(Operation::dsigma_deps, sigHH_t, sigHH_tdt, energ, module_compressibilite, module_cisaillement, nullptr,
          &d_sigma_deps,
          [&](Loi_comp_abstraite& loi, TenseurHH& sig_t, TenseurHH& sig, EnergieMeca& en, const EnergieMeca& en_t,
              double& K, double& G, TenseurHHHH* D) {
            // D can be dereferenced here: Melange_une_fois makes the intermediate tangent whenever
            // d_sigma_deps is given, and clears it before each law.
            loi.Calcul_dsigma_deps(en_base_orthonormee, sig_t, DepsBB, epsBB_tdt, delta_epsBB, jacobien_0, jacobien,
                                   sig, *D, en, en_t, K, G, ex);
          });
}

// ------------------------------------------------------------------ temperatures

void LoiDesMelangesEnSigma::RepercuteChangeTemperature(Enum_dure temps)
{
  // The temperatures go to each law before its own RepercuteChangeTemperature, which may pass them
  // further down, and are sent again after it.
  for (Loi_comp_abstraite* loi : {lois_internes1.get(), lois_internes2.get()})
  {
    if (loi == nullptr)
      continue;
    // The call inside the check does the transfer itself, so it must be executed even if the test
    // is ever changed; a false result means temps is not a case it handles.
    KV_VERIF(Transmet_temperatures(*loi, temps), "\n erreur, cas de temps non prevu !! "
                                                     << "\n LoiDesMelangesEnSigma::RepercuteChangeTemperature(...");
    loi->RepercuteChangeTemperature(temps);
    // the internal law's own change may have moved its current temperature
    Transmet_temperatures(*loi, temps);
  }
  // The values shown are the mixture's own members, the same for both laws. Any temps other than
  // TEMPS_0 and TEMPS_t shows the temperature at t+dt as the current one.
  if (Permet_affichage() > 7)
  {
    // the internal laws hold the mixture's temperatures, the one of temps in force
    const double courante =
        temps == TEMPS_0 ? temperature_0 : (temps == TEMPS_t ? temperature_t : temperature_tdt);
    std::cout << "\n init temperatures:\n ";
    for (const char* nom : {" lois_internes1", " lois_internes2"})
      std::cout << nom << "->temperature_0= " << temperature_0 << nom << "->temperature_t= " << temperature_t << nom
                << "->temperature_tdt= " << temperature_tdt << nom << "->temperature= " << courante;
    std::cout << " \n LoiDesMelangesEnSigma::RepercuteChangeTemperature(.." << std::endl;
  }
}
