// Prescribed stresses of the integration points, read from external data, and the point
// stresses at t in the absolute frame, for the stress tables of the output.

#include "elements/ElemMeca.h"

#include <iostream>
#include <memory>
#include <sstream>
#include <utility>

#include "containers/Tableau2.h"
#include "elements/ResultatsPtiMeca.h"
#include "enums/Enum_ddl.h"
#include "enums/Enum_variable_metrique.h"
#include "frame/ParaGlob.h"
#include "frame/UtilLecture.h"
#include "geometry/Vecteur.h"
#include "kinematics/Deformation.h"
#include "kinematics/Met_abstraite.h"
#include "tensors/ordre2/NevezTenseur.h"
#include "tensors/ordre2/Tenseur.h"
#include "tensors/ordre2/TenseurHH.h"

namespace {

// The metric quantities the stresses of a point at t need, declared on its first use.
void Declare_metrique_contraintes(Met_abstraite& metrique)
{
  Tableau<Enum_variable_metrique> tab(7);
  tab(1) = igiB_0;
  tab(2) = igiB_t;
  tab(3) = igijBB_0;
  tab(4) = igijBB_t;
  tab(5) = igijHH_t;
  tab(6) = id_giB_t;
  tab(7) = id_gijBB_t;
  metrique.PlusInitVariables(tab);
}

// Component (i, j) (from 1) in the absolute frame of the symmetric 3D tensor of stored
// components a (11, 22, 33, 12, 23, 13) on the base g: sum over k then l of
// a^kl g_k(i) g_l(j), from 0, in that order (the lower triangle's i >= j).
double Composante_absolue_3D(const double* a, const double* g[3], int i, int j)
{
  static const int pos[3][3] = {{0, 3, 5}, {3, 1, 4}, {5, 4, 2}};
  if (i < j) std::swap(i, j);
  --i;
  --j;
  double r = 0.;
  for (int k = 0; k < 3; ++k)
    for (int l = 0; l < 3; ++l) r += a[pos[k][l]] * g[k][i] * g[l][j];
  return r;
}

}  // namespace

void ElemMeca::LectureDesContraintes(bool premier, UtilLecture* entreePrinc, Tableau<TenseurHH*>& tabSigHH)
{
  if (premier) Declare_metrique_contraintes(*metrique);
  const int nbcomp = ParaGlob::NbCompTens();
  const Tableau2<int>& ordre = OrdreContrainteR(nbcomp);
  std::unique_ptr<TenseurHH> sigHH(NevezTenseurHH(ParaGlob::Dimension(), 0.));
  std::istream& flot = *entreePrinc->flot_donnee;
  deformation->PremierPtInteg();
  for (int p = 1; deformation->DernierPtInteg(); ++p)
  {
    deformation->ChangeNumInteg(p);
    const Met_abstraite::Expli& ex = deformation->Cal_explicit_t(true);
    for (int k = 1; k <= nbcomp; ++k)
      flot >> sigHH->Coor(ordre(k, 1), ordre(k, 2));
    if (flot.fail())
    {
      std::cout << "\n erreur de lecture des contraintes du point " << p << " de l'element " << num_elt
                << " du maillage " << num_maillage << ", il faut " << nbcomp << " valeurs par point ";
      entreePrinc->MessageBuffer("  ElemMeca::LectureDesContraintes(...");
      throw UtilLecture::ErrNouvelleDonnee(-1);
    }
    sigHH->Baselocale(*tabSigHH(p), *ex.giH_t);
    deformation->NevezPtInteg();
  }
  // A record holding more values than the points need belongs to another element kind:
  // refused like one that holds too few (the stresses read so far are kept).
  double reste = 0.;
  if (flot >> reste)
  {
    std::cout << "\n erreur de lecture des contraintes de l'element " << num_elt << " du maillage " << num_maillage
              << ": l'enregistrement contient plus de " << nbcomp << " valeurs par point d'integration ";
    entreePrinc->MessageBuffer("  ElemMeca::LectureDesContraintes(...");
    throw UtilLecture::ErrNouvelleDonnee(-1);
  }
  flot.clear();
}

void ElemMeca::ContraintesEnAbsolues(bool premier, Tableau<TenseurHH*>& tabSig, Tableau<Vecteur>& tabVec)
{
  if (premier) Declare_metrique_contraintes(*metrique);
  const int nbcomp = ParaGlob::NbCompTens();
  const Tableau2<int>& ordre = OrdreContrainteR(nbcomp);
  const int nbpti = tabSig.Taille();
  if (tabVec.Taille() != nbpti) tabVec.Change_taille(nbpti);
  for (int p = 1; p <= nbpti; ++p)
    if (tabVec(p).Taille() != nbcomp) tabVec(p).Change_taille(nbcomp);
  // work tensor kept from call to call (one element at a time)
  static std::unique_ptr<TenseurHH> travail;
  const int dim = ParaGlob::Dimension();
  if (!travail || travail->Dimension() != dim) travail.reset(NevezTenseurHH(dim, 0.));
  TenseurHH& sigHH = *travail;
  // symmetric 3D stresses on a plain 3D metric: only the base at t is formed
  const bool direct_3D = dim == 3 && sigHH.Dimension() == 3 && nbcomp == 6;
  // only the base at t is read: the metric skips its variations meanwhile (the general path)
  struct SansVariations
  {
    Met_abstraite& met;
    const bool avant;
    explicit SansVariations(Met_abstraite& m) : met(m), avant(m.Explicite_sans_variations())
    {
      met.Explicite_sans_variations(true);
    }
    ~SansVariations() { met.Explicite_sans_variations(avant); }
  } sans(*metrique);
  deformation->PremierPtInteg();
  for (int p = 1; p <= nbpti && deformation->DernierPtInteg(); ++p)
  {
    deformation->ChangeNumInteg(p);
    const TenseurHH& sig = *tabSig(p);
    const BaseB* giB_t = direct_3D && sig.Dimension() == 3 ? deformation->Base_t_3D() : nullptr;
    const double* g[3];
    if (giB_t != nullptr && giB_t->Composantes3D(g))
    {
      double* v = tabVec(p).Pointeur_vect();
      for (int k = 1; k <= nbcomp; ++k) v[k - 1] = Composante_absolue_3D(sig.t, g, ordre(k, 1), ordre(k, 2));
    }
    else
    {
      const Met_abstraite::Expli& ex = deformation->Cal_explicit_t(true);
      sig.BaseAbsolue(sigHH, *ex.giB_t);
      // a plane point in space: its stress across the plane along its normal
      ResultatsPtiMeca::Ajoute_hors_plan(sigHH, *ex.giB_t, Sig33_pti(p));
      for (int k = 1; k <= nbcomp; ++k) tabVec(p)(k) = sigHH(ordre(k, 1), ordre(k, 2));
    }
    deformation->NevezPtInteg();
  }
  LibereTenseur();
}
