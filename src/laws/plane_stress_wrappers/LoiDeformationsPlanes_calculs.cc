// Computations of the plane-strain wrapper: the element's 2D metric completed by the unit
// normal, the strains expanded with zero third-direction components, the inner law's 3D
// stress kept in the record and its in-plane part handed back.

#include <cmath>
#include <iostream>
#include <memory>

#include "frame/Sortie.h"
#include "frame/Verif.h"
#include "laws/plane_stress_wrappers/LoiDeformationsPlanes.h"
#include "tensors/ordre2/Tenseur.h"
#include "tensors/ordre4/NevezTenseurQ.h"
#include "tensors/ordre4/TenseurQ.h"

namespace {

// c = a x b, components of dimension 3.
inline void Vectoriel_dp(const double* a, const double* b, double* c)
{
  // Right-handed order: a = (1,0,0) and b = (0,1,0) give c = (0,0,1).
  c[0] = a[1] * b[2] - a[2] * b[1];
  c[1] = a[2] * b[0] - a[0] * b[2];
  c[2] = a[0] * b[1] - a[1] * b[0];
}

// The third vector of gB (and of gH, same components): the unit normal to the first two.
// Returns |g1 x g2|.
double Normale_dp(BaseB& gB, BaseH& gH)
{
  // The first two vectors of gB must already be filled. Their product is built in a local array,
  // and its length is taken before g3 is normalised, because the caller needs |N| to differentiate
  // the normal.
  double N[3];
  Vectoriel_dp(gB.Composantes(1, 3), gB.Composantes(2, 3), N);
  double* g3 = gB.Composantes(3, 3);
  for (int k = 0; k < 3; ++k) g3[k] = N[k];
  const double norme = std::sqrt(N[0] * N[0] + N[1] * N[1] + N[2] * N[2]);
  // Normalise first, copy to gH afterwards. A unit vector orthogonal to the other two is its own
  // dual, which is why both bases can take the same components.
  gB.CoordoB(3).Normer();
  double* g3H = gH.Composantes(3, 3);
  for (int k = 0; k < 3; ++k) g3H[k] = g3[k];
  return norme;
}

// Resizes only on a real change of size, so repeated calls with the same number of variations
// leave the storage alone.
template <class T>
void Taille_dp(Tableau<T>& t, int n)
{
  if (t.Taille() != n)
    t.Change_taille(n);
}

}  // namespace

// ------------------------------------------------------------------ 2D to 3D

double LoiDeformationsPlanes::Complete_bases()
{
  // The normal is rebuilt for the configurations at 0, t and t+dt. Only the length at t+dt is
  // kept, since the variations of the base are taken at that instant.
  Normale_dp(giB_0_3D, giH_0_3D);
  Normale_dp(giB_t_3D, giH_t_3D);
  const double norme = Normale_dp(giB_tdt_3D, giH_tdt_3D);
  // The third vector has length 1, so component 33 is 1 in the metric and also in its inverse, at
  // all three instants.
  gijBB_0_3D.Coor(3, 3) = 1.;
  gijHH_0_3D.Coor(3, 3) = 1.;
  gijBB_t_3D.Coor(3, 3) = 1.;
  gijHH_t_3D.Coor(3, 3) = 1.;
  gijBB_tdt_3D.Coor(3, 3) = 1.;
  gijHH_tdt_3D.Coor(3, 3) = 1.;
  return norme;
}

namespace {

// The gradient of the caller's record, when it has one, gets its 3D storage in both records.
void Gradient_dp(const TenseurBB* source, TenseurBB*& p, TenseurBB& stockage, TenseurBB*& champ_expli,
                 TenseurBB*& champ_impli)
{
  if (source == nullptr)
    return;
  // The explicit and implicit records receive the same address, so a gradient has one 3D storage
  // whichever path fills it.
  p = &stockage;
  champ_expli = p;
  champ_impli = p;
}

}  // namespace

// Explicit path: links the gradients, sizes the metric variations, copies the 2D quantities into
// the 3D record, then adds the normal. Complete_bases comes last because it computes the normal
// from the in-plane vectors.
void LoiDeformationsPlanes::Passage_metrique_ordre2_vers_3(const Met_abstraite::Expli_t_tdt& ex)
{
  Gradient_dp(ex.gradVmoyBB_t, gradVmoyBB_t_3D_P, gradVmoyBB_t_3D, expli_3D->gradVmoyBB_t, impli_3D->gradVmoyBB_t);
  Gradient_dp(ex.gradVmoyBB_tdt, gradVmoyBB_tdt_3D_P, gradVmoyBB_tdt_3D, expli_3D->gradVmoyBB_tdt,
              impli_3D->gradVmoyBB_tdt);
  Gradient_dp(ex.gradVBB_tdt, gradVBB_tdt_3D_P, gradVBB_tdt_3D, expli_3D->gradVBB_tdt, impli_3D->gradVBB_tdt);
  // A caller without metric variations counts as zero of them, so the table is emptied rather than
  // left at an earlier size.
  const int n = ex.d_gijBB_tdt != nullptr ? ex.d_gijBB_tdt->Taille() : 0;
  if (d_gijBB_tdt_3D.Taille() != n)
  {
    // Resizing can move the tensors, so the tables of pointers to them must be rebuilt before the
    // inner law receives them.
    d_gijBB_tdt_3D.Change_taille(n);
    Repointe_tables();
  }
  expli_3D->Passage_de_Ordre2_vers_Ordre3(ex, true, 0);
  Complete_bases();
}

// Implicit path: the same completion as the explicit one, plus everything that varies with the
// degrees of freedom. All storage is sized and linked first, then filled through impli_3D, and the
// variation of the normal is computed last from the completed bases.
void LoiDeformationsPlanes::Passage_metrique_ordre2_vers_3(const Met_abstraite::Impli& ex)
{
  Gradient_dp(ex.gradVmoyBB_t, gradVmoyBB_t_3D_P, gradVmoyBB_t_3D, expli_3D->gradVmoyBB_t, impli_3D->gradVmoyBB_t);
  Gradient_dp(ex.gradVmoyBB_tdt, gradVmoyBB_tdt_3D_P, gradVmoyBB_tdt_3D, expli_3D->gradVmoyBB_tdt,
              impli_3D->gradVmoyBB_tdt);
  Gradient_dp(ex.gradVBB_tdt, gradVBB_tdt_3D_P, gradVBB_tdt_3D, expli_3D->gradVBB_tdt, impli_3D->gradVBB_tdt);
  // the variations of the gradients: owned tables created on the first caller that has them
  auto variations = [](const Tableau<TenseurBB*>* source, std::unique_ptr<Tableau<TenseurBB*>>& p,
                       Tableau<Tenseur_ns3BB>& stockage, Tableau<TenseurBB*>*& champ) {
    if (source == nullptr)
      return;
    const int n = source->Taille();
    // The pointer table is created once and linked to the record at that moment. Later calls
    // resize the same object, so the record's address remains right.
    if (!p)
    {
      p = std::make_unique<Tableau<TenseurBB*>>(n);
      champ = p.get();
    }
    Taille_dp(*p, n);
    Taille_dp(stockage, n);
    // The addresses are rewritten on every call, because a change of size may have moved the
    // stored tensors.
    for (int i = 1; i <= n; ++i) (*p)(i) = &stockage(i);
  };
  variations(ex.d_gradVmoyBB_t, d_gradVmoyBB_t_3D_P, d_gradVmoyBB_t_3D, impli_3D->d_gradVmoyBB_t);
  variations(ex.d_gradVmoyBB_tdt, d_gradVmoyBB_tdt_3D_P, d_gradVmoyBB_tdt_3D, impli_3D->d_gradVmoyBB_tdt);
  variations(ex.d_gradVBB_t, d_gradVBB_t_3D_P, d_gradVBB_t_3D, impli_3D->d_gradVBB_t);
  variations(ex.d_gradVBB_tdt, d_gradVBB_tdt_3D_P, d_gradVBB_tdt_3D, impli_3D->d_gradVBB_tdt);
  if (ex.d_giB_tdt != nullptr)
    Taille_dp(d_giB_tdt_3D, ex.d_giB_tdt->Taille());
  if (ex.d_giH_tdt != nullptr)
    Taille_dp(d_giH_tdt_3D, ex.d_giH_tdt->Taille());
  // When the caller lacks one of the tables, its current size is taken as the wanted one, so the
  // test below does not resize it. Both tables are sized before the single call to
  // Repointe_tables.
  const int nBB = ex.d_gijBB_tdt != nullptr ? ex.d_gijBB_tdt->Taille() : d_gijBB_tdt_3D.Taille();
  const int nHH = ex.d_gijHH_tdt != nullptr ? ex.d_gijHH_tdt->Taille() : d_gijHH_tdt_3D.Taille();
  if (d_gijBB_tdt_3D.Taille() != nBB || d_gijHH_tdt_3D.Taille() != nHH)
  {
    Taille_dp(d_gijBB_tdt_3D, nBB);
    Taille_dp(d_gijHH_tdt_3D, nHH);
    Repointe_tables();
  }
  if (ex.d_jacobien_tdt != nullptr && d_jacobien_tdt_3D.Taille() != ex.d_jacobien_tdt->Taille())
    d_jacobien_tdt_3D.Change_taille(ex.d_jacobien_tdt->Taille());
  if (ex.d2_gijBB_tdt != nullptr)
  {
    const int r = ex.d2_gijBB_tdt->Taille1(), c = ex.d2_gijBB_tdt->Taille2();
    if (!d2_gijBB_tdt_3D_P)
    {
      d2_gijBB_tdt_3D_P = std::make_unique<Tableau2<TenseurBB*>>();
      impli_3D->d2_gijBB_tdt = d2_gijBB_tdt_3D_P.get();
    }
    // The pointer table's size is tested as well as the storage's: a newly created table has been
    // given no size and must be filled even if the storage already has r by c tensors.
    if (d2_gijBB_tdt_3D.Taille1() != r || d2_gijBB_tdt_3D.Taille2() != c ||
        d2_gijBB_tdt_3D_P->Taille1() != r || d2_gijBB_tdt_3D_P->Taille2() != c)
    {
      d2_gijBB_tdt_3D.Change_taille(r, c);
      Repointe_tables();
    }
  }
  // The copy must follow the sizing above, because it writes into the storage that impli_3D points
  // to.
  impli_3D->Passage_de_Ordre2_vers_Ordre3(ex, true, 0);
  const double norme = Complete_bases();
  const int nb = ex.d_giB_tdt != nullptr ? ex.d_giB_tdt->Taille() : 0;
  const int nh = ex.d_giH_tdt != nullptr ? ex.d_giH_tdt->Taille() : 0;
  // The loop below uses one index for both tables and runs to nb, so the two sizes must agree; a
  // missing table counts as 0.
  KV_VERIF(nb == nh, "\n **** sans doute une erreur: (ex.d_giB_tdt->Taille() "
                         << nb << " != ex.d_giH_tdt->Taille()) " << nh
                         << "\n LoiDeformationsPlanes::Passage_metrique_ordre2_vers_3(const Met_abstraite::Impli& ex)");
  // variation of the unit normal: d(N/|N|) = dN/|N| - N (N.dN)/|N|^3, N = g1 x g2
  const double* g1 = giB_tdt_3D.Composantes(1, 3);
  // g1, g2 and the normal g3 are taken at t+dt, the configuration norme was measured in; mixing
  // instants would make the derivative wrong.
  const double* g2 = giB_tdt_3D.Composantes(2, 3);
  const double* g3 = giB_tdt_3D.Composantes(3, 3);
  for (int i = 1; i <= nb; ++i)
  {
    BaseB& dB = d_giB_tdt_3D(i);
    double a[3], b[3], dN[3];
    // Product rule: dN = dg1 x g2 + g1 x dg2. The order of the factors matters, since swapping
    // them changes the sign.
    Vectoriel_dp(dB.Composantes(1, 3), g2, a);
    Vectoriel_dp(g1, dB.Composantes(2, 3), b);
    double g3_dN = 0.;
    for (int k = 0; k < 3; ++k)
    {
      dN[k] = a[k] + b[k];
      g3_dN += g3[k] * dN[k];
    }
    double* dg3 = dB.Composantes(3, 3);
    double* dg3H = d_giH_tdt_3D(i).Composantes(3, 3);
    for (int k = 0; k < 3; ++k)
    {
      // Removing the part of dN along g3 keeps the normal at unit length. With g1 = (2,0,0), g2 =
      // (0,3,0), dg1 = (0,0,1) and dg2 = 0, norme is 6, dN = (-3,0,0) and dg3 = (-0.5,0,0). Then
      // dg1.g3 + g1.dg3 = 1 - 1 = 0, so the normal stays orthogonal to g1. A pure stretch dg1 =
      // (1,0,0) gives dN along g3 and dg3 = 0.
      dg3[k] = (dN[k] - g3[k] * g3_dN) / norme;
      // The normal and its dual have the same components, hence so do their variations.
      dg3H[k] = dg3[k];
    }
  }
}

// Expands the strains, and their variations when given, to 3D and carries over the jacobians. The
// two pointer arguments are null on the explicit path, which has no variations.
void LoiDeformationsPlanes::Passage_deformation_volume_ordre2_vers_3(TenseurBB& DepsBB, TenseurBB& epsBB_tdt,
                                                                     const Tableau<TenseurBB*>* d_epsBB,
                                                                     TenseurBB& delta_epsBB, double jacobien_0,
                                                                     double jacobien, const Vecteur* d_jacobien_tdt)
{
  // These copies come before the 33 components are set, because they also write the third
  // direction, with zeros.
  Deps_BB_3D.Affectation_trans_dimension(DepsBB, true);
  eps_BB_3D.Affectation_trans_dimension(epsBB_tdt, true);
  delta_eps_BB_3D.Affectation_trans_dimension(delta_epsBB, true);
  // the total strain across the plane is 0: its mechanical part is minus the thermal one
  // (g33 = 1)
  Deps_BB_3D.Coor(3, 3) = -D33_therm;
  // With a thermal strain of 0.001 across the plane, the mechanical strain given to the inner law
  // is -0.001, and their sum is the zero total strain of plane strain. Without thermal strain the
  // component is 0.
  eps_BB_3D.Coor(3, 3) = -eps33_therm;
  delta_eps_BB_3D.Coor(3, 3) = -delta_eps33_therm;
  if (d_epsBB != nullptr)
  {
    const int n = d_epsBB->Taille();
    if (d_eps_BB_3D.Taille() != n)
    {
      d_eps_BB_3D.Change_taille(n);
      Repointe_tables();
    }
    // The variations keep zeros in the third direction: the thermal terms enter the strains only.
    for (int i = 1; i <= n; ++i) d_eps_BB_3D(i).Affectation_trans_dimension(*(*d_epsBB)(i), true);
  }
  // a unit third vector normal to the plane: the 3D jacobian is the 2D one
  jacobien_0_3D = jacobien_0;
  jacobien_tdt_3D = jacobien;
  if (d_jacobien_tdt != nullptr)
  {
    if (d_jacobien_tdt_3D.Taille() != d_jacobien_tdt->Taille())
      d_jacobien_tdt_3D.Change_taille(d_jacobien_tdt->Taille());
    // The normal's unit length makes the variations of the jacobian equal to the 2D ones too, so
    // they are copied term by term.
    for (int i = 1; i <= d_jacobien_tdt->Taille(); ++i) d_jacobien_tdt_3D(i) = (*d_jacobien_tdt)(i);
  }
}

// ------------------------------------------------------------------ the point being computed

bool LoiDeformationsPlanes::Contrainte_hors_plan(const SaveResul* save, double& s33) const
{
  const auto* r = dynamic_cast<const SaveResul_LoiDeformationsPlanes*>(save);
  // A null record, a record of another law or a stress that is not 3D gives false and leaves s33
  // untouched, so the caller must test the result before using it.
  if (r == nullptr || r->l_sigoHH == nullptr || r->l_sigoHH->Dimension() != 3) return false;
  s33 = (*r->l_sigoHH)(3, 3);
  return true;
}

// Gives typed access to the current record. The cast yields null both for a missing record and for
// one of another type, so the one check covers both; appelant only completes the message.
LoiDeformationsPlanes::SaveResul_LoiDeformationsPlanes& LoiDeformationsPlanes::Save(const char* appelant) const
{
  auto* s = dynamic_cast<SaveResul_LoiDeformationsPlanes*>(saveResul_en_cours);
  KV_VERIF(s != nullptr, "\n erreur, le conteneur de la loi n'est pas celui d'une loi LoiDeformationsPlanes "
                             << "\n LoiDeformationsPlanes::" << appelant);
  return *s;
}

// Must run before each use of the inner law: that law works on the record nested in this one, not
// on the wrapper's own, and needs the current integration point and deformation.
void LoiDeformationsPlanes::Contexte_interne(SaveResul_LoiDeformationsPlanes& save)
{
  loi_associe->IndiqueSaveResult(save.save_resul_interne);
  loi_associe->IndiquePtIntegMecaInterne(ptintmeca_en_cours);
  loi_associe->IndiqueDef_en_cours(def_en_cours);
}

void LoiDeformationsPlanes::Invariants(SaveResul_LoiDeformationsPlanes& save)
{
  // Uses the stress and metric at t+dt, so both must be up to date. Lowering one index gives mixed
  // components, whose trace, second invariant and determinant do not depend on the base. With g11
  // = 4 and a contravariant 11 stress of 0.5, the mixed component is 2; the 33 stress is unchanged
  // because g33 = 1.
  sig_BH_3D = gijBB_tdt_3D * sig_HH_3D;
  save.invariants_contraintes(1) = sig_BH_3D.Trace();
  save.invariants_contraintes(2) = sig_BH_3D.II();
  save.invariants_contraintes(3) = sig_BH_3D.Det();
}

// ------------------------------------------------------------------ stress

void LoiDeformationsPlanes::Calcul_SigmaHH(TenseurHH&, TenseurBB& DepsBB, DdlElement& tab_ddl, TenseurBB&,
                                           TenseurHH&, BaseB&, BaseH&, TenseurBB& epsBB_tdt,
                                           TenseurBB& delta_epsBB, TenseurBB&, TenseurHH&, Tableau<TenseurBB*>&,
                                           double& jacobien_0, double& jacobien, TenseurHH& sigHH_tdt,
                                           EnergieMeca& energ, const EnergieMeca&, double& module_compressibilite,
                                           double& module_cisaillement, const Met_abstraite::Expli_t_tdt& ex)
{
  // The moduli, energy and stress are cleared first, so nothing is left in them from the previous
  // point.
  module_compressibilite = module_cisaillement = 0.;
  energ.Inita(0.);
  sig_HH_3D.Inita(0.);
  SaveResul_LoiDeformationsPlanes& save = Save("Calcul_SigmaHH");
  Contexte_interne(save);
  Passage_metrique_ordre2_vers_3(ex);
  // The explicit call has neither strain nor jacobian variations, hence the two null pointers.
  Passage_deformation_volume_ordre2_vers_3(DepsBB, epsBB_tdt, nullptr, delta_epsBB, jacobien_0, jacobien, nullptr);
  // The stress at t comes from the record, not from the caller: the caller's tensor is in-plane
  // and lacks the 33 component the inner law needs. The energies are also read from and written to
  // the record.
  loi_associe->Calcul_SigmaHH(*save.l_sigoHH_t, Deps_BB_3D, tab_ddl, gijBB_t_3D, gijHH_t_3D, giB_tdt_3D, giH_tdt_3D,
                              eps_BB_3D, delta_eps_BB_3D, gijBB_tdt_3D, gijHH_tdt_3D, d_gijBB_tdt_3D_P,
                              jacobien_0_3D, jacobien_tdt_3D, sig_HH_3D, save.l_energ, save.l_energ_t,
                              module_compressibilite, module_cisaillement, *expli_3D);
  *save.l_sigoHH = sig_HH_3D;
  // Reads sig_HH_3D, so it has to follow the inner law's call.
  Invariants(save);
  energ = save.l_energ;
  // Only the in-plane components are handed back. The stress across the plane stays in the record,
  // where Contrainte_hors_plan finds it.
  sigHH_tdt.Affectation_trans_dimension(sig_HH_3D, false);
  LibereTenseur();
}

// Same path as Calcul_SigmaHH, with the derivatives added: strains, bases, metric and jacobian are
// passed with their variations, and the inner law also returns those of the stress. No
// condensation is needed, since the strain across the plane is imposed rather than solved for.
void LoiDeformationsPlanes::Calcul_DsigmaHH_tdt(TenseurHH&, TenseurBB& DepsBB, DdlElement& tab_ddl, BaseB&,
                                                TenseurBB&, TenseurHH&, BaseB&, Tableau<BaseB>&, BaseH&,
                                                Tableau<BaseH>&, TenseurBB& epsBB_tdt, Tableau<TenseurBB*>& d_epsBB,
                                                TenseurBB& delta_epsBB, TenseurBB&, TenseurHH&,
                                                Tableau<TenseurBB*>&, Tableau<TenseurHH*>&, double& jacobien_0,
                                                double& jacobien, Vecteur& d_jacobien_tdt, TenseurHH& sigHH_tdt,
                                                Tableau<TenseurHH*>& d_sigHH, EnergieMeca& energ,
                                                const EnergieMeca&, double& module_compressibilite,
                                                double& module_cisaillement, const Met_abstraite::Impli& ex)
{
  module_compressibilite = module_cisaillement = 0.;
  energ.Inita(0.);
  // The caller's d_sigHH sets the number of variations, and the 3D table follows it before the
  // inner law writes there.
  const int n = d_sigHH.Taille();
  if (d_sig_HH_3D.Taille() != n)
  {
    d_sig_HH_3D.Change_taille(n);
    Repointe_tables();
  }
  for (int k = 1; k <= n; ++k) d_sig_HH_3D(k).Inita(0.);
  sig_HH_3D.Inita(0.);
  SaveResul_LoiDeformationsPlanes& save = Save("Calcul_DsigmaHH_tdt");
  Contexte_interne(save);
  Passage_metrique_ordre2_vers_3(ex);
  Passage_deformation_volume_ordre2_vers_3(DepsBB, epsBB_tdt, &d_epsBB, delta_epsBB, jacobien_0, jacobien,
                                           &d_jacobien_tdt);
  loi_associe->Calcul_DsigmaHH_tdt(*save.l_sigoHH_t, Deps_BB_3D, tab_ddl, giB_t_3D, gijBB_t_3D, gijHH_t_3D,
                                   giB_tdt_3D, d_giB_tdt_3D, giH_tdt_3D, d_giH_tdt_3D, eps_BB_3D, d_eps_BB_3D_P,
                                   delta_eps_BB_3D, gijBB_tdt_3D, gijHH_tdt_3D, d_gijBB_tdt_3D_P, d_gijHH_tdt_3D_P,
                                   jacobien_0_3D, jacobien_tdt_3D, d_jacobien_tdt_3D, sig_HH_3D, d_sig_HH_3D_P,
                                   save.l_energ, save.l_energ_t, module_compressibilite, module_cisaillement,
                                   *impli_3D);
  *save.l_sigoHH = sig_HH_3D;
  Invariants(save);
  energ = save.l_energ;
  sigHH_tdt.Affectation_trans_dimension(sig_HH_3D, false);
  // Each variation is reduced to the plane like the stress itself.
  for (int k = 1; k <= n; ++k) d_sigHH(k)->Affectation_trans_dimension(d_sig_HH_3D(k), false);
  LibereTenseur();
}

// Unlike the two methods above, this one does no 2D to 3D passage: strains, jacobians and metric
// reach the inner law as received. Only the stress at t and the energies come from the record.
void LoiDeformationsPlanes::Calcul_dsigma_deps(bool en_base_orthonormee, TenseurHH&, TenseurBB& DepsBB,
                                               TenseurBB& epsBB_tdt, TenseurBB& delta_epsBB, double& jacobien_0,
                                               double& jacobien, TenseurHH& sigHH_tdt, TenseurHHHH& d_sigma_deps,
                                               EnergieMeca& energ, const EnergieMeca&,
                                               double& module_compressibilite, double& module_cisaillement,
                                               const Met_abstraite::Umat_cont& ex)
{
  module_compressibilite = module_cisaillement = 0.;
  energ.Inita(0.);
  // The work tensor is cloned from the caller's so that it has the same kind and dimension, and is
  // kept until a call arrives with another dimension. The cloned values do not matter, as it is
  // zeroed below.
  if (!d_sigma_deps_travail || d_sigma_deps_travail->Dimension() != d_sigma_deps.Dimension())
    d_sigma_deps_travail.reset(NevezTenseurHHHH(d_sigma_deps));
  SaveResul_LoiDeformationsPlanes& save = Save("Calcul_dsigma_deps");
  // The record's own stress serves as the output of the inner law, so it is cleared here and
  // copied to the caller afterwards.
  save.l_sigoHH->Inita(0.);
  d_sigma_deps_travail->Inita(0.);
  Contexte_interne(save);
  loi_associe->Calcul_dsigma_deps(en_base_orthonormee, *save.l_sigoHH_t, DepsBB, epsBB_tdt, delta_epsBB, jacobien_0,
                                  jacobien, *save.l_sigoHH, *d_sigma_deps_travail, save.l_energ, save.l_energ_t,
                                  module_compressibilite, module_cisaillement, ex);
  energ = save.l_energ;
  sigHH_tdt = *save.l_sigoHH;
  d_sigma_deps = *d_sigma_deps_travail;
  LibereTenseur();
  LibereTenseurQ();
}

// ------------------------------------------------------------------ working quantities

void LoiDeformationsPlanes::CalculGrandeurTravail(const PtIntegMecaInterne& ptintmeca, const Deformation& def,
                                                  Enum_dure temps, const ThermoDonnee& dTP,
                                                  const Met_abstraite::Impli* ex_impli,
                                                  const Met_abstraite::Expli_t_tdt* ex_expli_tdt,
                                                  const Met_abstraite::Umat_cont* ex_umat,
                                                  const List_io<Ddl_etendu>* exclure_dd_etend,
                                                  const List_io<const TypeQuelconque*>* exclure_Q)
{
  // A missing record, a record of another type or no associated law ends the method quietly,
  // unlike Save, which reports the error.
  auto* save = dynamic_cast<SaveResul_LoiDeformationsPlanes*>(saveResul_en_cours);
  if (save == nullptr || !loi_associe)
    return;
  // The inner law gets a 3D copy of the integration point. Its stress at t is then taken from the
  // record, because the 2D point has no 33 component; this must follow the copy, which would
  // otherwise overwrite it.
  pt_integ_3D.Affectation_2D_a_3D(ptintmeca, true);
  pt_integ_3D.SigHH_t() = *save->l_sigoHH_t;
  // The invariants are replaced as well, but only if the point carries them, so that they match
  // the 3D stress just set.
  if (pt_integ_3D.Statut_Invariants_contrainte())
    pt_integ_3D.SigInvar() = save->invariants_contraintes_t;
  Contexte_interne(*save);
  loi_associe->CalculGrandeurTravail(pt_integ_3D, def, temps, dTP, ex_impli, ex_expli_tdt, ex_umat, exclure_dd_etend,
                                     exclure_Q);
}
