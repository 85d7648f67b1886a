// Plane-stress wrapper: the quantities offered to output, its own entries first, then
// the inner law's.

#include <cmath>
#include <iostream>

#include "frame/ParaGlob.h"
#include "laws/plane_stress_wrappers/DefTransverse.h"
#include "laws/plane_stress_wrappers/ListeGrandeursEnveloppe.h"
#include "laws/plane_stress_wrappers/LoiContraintesPlanes.h"
#include "quantities/Tab_Grandeur_proprietaire.h"
#include "quantities/Tab_Grandeur_scalaire.h"
#include "tensors/ordre2/NevezTenseur.h"
#include "tensors/ordre2/TenseurBB.h"
#include "tensors/ordre2/TenseurHH.h"

namespace {

// Assigns a tensor of the point to an entry of the space dimension.
template <class T>
void Affecte_cp(T& c, const T& s)
{
  // Dimensions are compared by absolute value, so -3 and 3 count as equal and take the plain
  // assignment; a tensor of 2 going into an entry of 3 takes the conversion instead.
  if (std::abs(s.Dimension()) == std::abs(c.Dimension()))
    c = s;
  else
    c.Affectation_trans_dimension(s, true);
}

}  // namespace

void LoiContraintesPlanes::ListeGrandeurs_particulieres(bool absolue, List_io<TypeQuelconque>& liTQ) const
{
  // The inner law adds its entries to the list before the wrapper does; a wrapper without an inner
  // law still offers its own.
  if (loi_associee_CP != nullptr) loi_associee_CP->ListeGrandeurs_particulieres(absolue, liTQ);
  const int dim = ParaGlob::Dimension();
  // These two zero tensors are models that give the tensor entries their type and the space
  // dimension. This method owns them and must delete them after the last Ajoute that uses them.
  TenseurHH* zeroHH = NevezTenseurHH(dim, 0.);
  TenseurBB* zeroBB = NevezTenseurBB(dim, 0.);
  using Liste = ListeGrandeursEnveloppe;
  const Tableau<double> un(1, 0.);
  Liste::Ajoute(liTQ, contrainte_individuelle_a_chaque_loi_a_t, SIG11, Tab_Grandeur_TenseurHH(*zeroHH, 1));
  Liste::Ajoute(liTQ, DEF_MECANIQUE, SIG11, Tab_Grandeur_TenseurBB(*zeroBB, 1));
  Liste::Ajoute(liTQ, ENERGIE_ELASTIQUE_INDIVIDUELLE_A_CHAQUE_LOI_A_T, SIG11, Tab_Grandeur_scalaire_double(un));
  Liste::Ajoute(liTQ, ENERGIE_PLASTIQUE_INDIVIDUELLE_A_CHAQUE_LOI_A_T, SIG11, Tab_Grandeur_scalaire_double(un));
  Liste::Ajoute(liTQ, ENERGIE_VISQUEUSE_INDIVIDUELLE_A_CHAQUE_LOI_A_T, SIG11, Tab_Grandeur_scalaire_double(un));
  Liste::Ajoute(liTQ, DEF_EPAISSEUR, EPS11, Tab_Grandeur_scalaire_double(un));
  // The two solver indicators are listed under the same sortie_post condition that
  // Grandeur_particuliere tests before filling them; the two tests have to stay in step.
  if (sortie_post != 0)
  {
    Liste::Ajoute(liTQ, NB_INCRE_TOTAL_RESIDU, SIG11, Tab_Grandeur_scalaire_double(un));
    Liste::Ajoute(liTQ, NB_ITER_TOTAL_RESIDU, SIG11, Tab_Grandeur_scalaire_double(un));
  }
  delete zeroHH;
  delete zeroBB;
}

void LoiContraintesPlanes::Grandeur_particuliere(bool absolue, List_io<TypeQuelconque>& liTQ, SaveResul* saveResul,
                                                 std::list<int>& decompte) const
{
  // The cast is unchecked: the caller must pass the save object of this wrapper, not that of the
  // inner law.
  auto* s = static_cast<SaveResul_LoiContraintesPlanes*>(saveResul);
  // For each entry submitted, the lambda returns true once it has filled element n and false when
  // the entry is not one of its own. The individual energies are tried first, so the switch deals
  // with the rest.
  ListeGrandeursEnveloppe::Remplit(liTQ, decompte, [&](TypeQuelconque& q, int n) {
    if (ListeGrandeursEnveloppe::Energie_individuelle(q, n, s->l_energ_t)) return true;
    const EnumTypeQuelconque e = q.EnuTypeQuelconque().EnumTQ();
    // A reference cast throws std::bad_cast if the entry is not a table of doubles, so these
    // quantities must keep the scalar type that ListeGrandeurs_particulieres gave them.
    auto scalaire = [&]() -> double& { return dynamic_cast<Tab_Grandeur_scalaire_double&>(*q.Grandeur_pointee())(n); };
    switch (e)
    {
      case contrainte_individuelle_a_chaque_loi_a_t:
        Affecte_cp(dynamic_cast<Tab_Grandeur_TenseurHH&>(*q.Grandeur_pointee()).Element(n).RefConteneurTenseur(),
                   *s->l_sigoHH_t);
        return true;
      case DEF_MECANIQUE:
      {
        TenseurBB& t = dynamic_cast<Tab_Grandeur_TenseurBB&>(*q.Grandeur_pointee()).Element(n).RefConteneurTenseur();
        // The mechanical strain at t may not exist yet; a zero tensor is then output rather than
        // whatever the entry held before.
        if (s->eps_P_mecaBB_t != nullptr)
          Affecte_cp(t, *s->eps_P_mecaBB_t);
        else
          t.Inita(0.);
        return true;
      }
      case DEF_EPAISSEUR:
        scalaire() = DefTransverse::Def_sortie(
            DefTransverse::Famille_de(type_de_deformation, "\n LoiContraintesPlanes::Grandeur_particuliere \n"),
            s->hsurh0);
        return true;
      case NB_INCRE_TOTAL_RESIDU:
      case NB_ITER_TOTAL_RESIDU:
      {
        if (sortie_post == 0) return false;
        const int k = (e == NB_INCRE_TOTAL_RESIDU) ? 1 : 2;
        // Index 1 holds the increments and index 2 the iterations. A table that is too short gives
        // 0: with one stored value, the increments are output and the iterations read 0.
        scalaire() = (s->indicateurs_resolution_t.Taille() >= k) ? s->indicateurs_resolution_t(k) : 0.;
        return true;
      }
      default: return false;
    }
  });
  // The inner law goes through the same list and the same decompte, but with its own save object,
  // nested in the wrapper's.
  if (loi_associee_CP != nullptr)
    loi_associee_CP->Grandeur_particuliere(absolue, liTQ, s->save_resul_interne, decompte);
}
