// Tensor and generic quantities at the point a law is computing: stresses and strains in
// several measures and frames, principal values and directions, invariants of the
// deviators, positions, normals, local frames, equivalent values, numbers of the point.

#include <algorithm>
#include <cmath>
#include <iostream>
#include <memory>

#include "Resolin/Mat_pleine.h"
#include "points/PtIntegMecaInterne.h"
#include "enums/EnumTypeQuelconque.h"
#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/Verif.h"
#include "geometry/BaseB.h"
#include "geometry/BaseH.h"
#include "geometry/Coordonnee.h"
#include "geometry/CoordonneeB.h"
#include "geometry/CoordonneeH.h"
#include "geometry/Util.h"
#include "kinematics/Deformation.h"
#include "kinematics/MesureHorsPlan.h"
#include "laws/framework/Loi_comp_abstraite.h"
#include "quantities/Grandeur_Tenseur.h"
#include "quantities/Grandeur_geometrie.h"
#include "quantities/Grandeur_scalaire.h"
#include "quantities/Tab_Grandeur_proprietaire.h"
#include "quantities/TypeQuelconque.h"
#include "tensors/ordre2/InvariantsDeviateur.h"
#include "tensors/ordre2/NevezTenseur.h"
#include "tensors/ordre2/Tenseur.h"
#include "tensors/ordre2/Tenseur1HB.h"
#include "tensors/ordre2/Tenseur2HB.h"
#include "tensors/ordre2/Tenseur3HB.h"
#include "tensors/ordre2/TenseurBB.h"
#include "tensors/ordre2/TenseurHB.h"
#include "tensors/ordre2/TenseurHH.h"

namespace {

using UBB = std::unique_ptr<TenseurBB>;
using UHH = std::unique_ptr<TenseurHH>;
using UHB = std::unique_ptr<TenseurHB>;

// Both strings are endings for error and warning messages, so that a failed check names the
// operation it came from; lieu_tens is also printed by Principales.
const char* const lieu_tens = "\n Loi_comp_abstraite::Valeurs_Tensorielles_interpoler_ou_calculer(...";
const char* const lieu_quel = "\n Loi_comp_abstraite::Valeurs_quelconque_interpoler_ou_calculer(...";

// This accessor and the four after it give a pointer into the container held by q, not a copy, so
// what is written through it lands in the caller's list. A container of another type gives a null
// pointer, which the callers treat as a quantity that was not asked for: nothing is written and no
// message is printed.
TenseurBB* TensBB(TypeQuelconque& q)
{
  auto* g = dynamic_cast<Grandeur_TenseurBB*>(q.Grandeur_pointee());
  return g ? g->ConteneurTenseur() : nullptr;
}
TenseurHH* TensHH(TypeQuelconque& q)
{
  auto* g = dynamic_cast<Grandeur_TenseurHH*>(q.Grandeur_pointee());
  return g ? g->ConteneurTenseur() : nullptr;
}
Coordonnee* Coor(TypeQuelconque& q)
{
  auto* g = dynamic_cast<Grandeur_coordonnee*>(q.Grandeur_pointee());
  return g ? &g->ConteneurCoordonnee() : nullptr;
}
double* Reel(TypeQuelconque& q)
{
  auto* g = dynamic_cast<Grandeur_scalaire_double*>(q.Grandeur_pointee());
  return g ? g->ConteneurDouble() : nullptr;
}
int* Entier(TypeQuelconque& q)
{
  auto* g = dynamic_cast<Grandeur_scalaire_entier*>(q.Grandeur_pointee());
  return g ? g->ConteneurEntier() : nullptr;
}
// A table of vectors whose vectors 2 (when D >= 2) and 3 (when D = 3) are zeroed.
Tab_Grandeur_Coordonnee* Table(TypeQuelconque& q, int D)
{
  // The zeroing keeps vectors that the point cannot supply from showing the values of an earlier
  // point: a point of dimension 1 in 3D fills direction 1 only, and 2 and 3 then read as zero. The
  // bound also respects short tables: with D = 3 and a table of 2, just vector 2 is cleared.
  auto* g = dynamic_cast<Tab_Grandeur_Coordonnee*>(q.Grandeur_pointee());
  if (g != nullptr)
    for (int i = 2; i <= std::min(D, g->Taille()); ++i) g->Element(i).ConteneurCoordonnee().Zero();
  return g;
}

// Metric record of the point: bases and current metric tensors (current = t for Umat_cont).
struct Metrique
{
  // The brace lists of Lit_metrique fill these fields by position, so their order here and in its
  // three lists must change together. The pointers are borrowed from the metric passed by the
  // caller.
  const BaseB *giB = nullptr, *giB_t = nullptr, *giB_0 = nullptr;
  const BaseH *giH = nullptr, *giH_0 = nullptr;
  const TenseurHH* gijHH = nullptr;
  const TenseurBB* gijBB = nullptr;
  bool existe = false;
};

// Takes the first non-null metric in the order implicit, explicit, Umat_cont. With none of them
// the pointers stay null and existe stays false, which the callers must test before they follow a
// pointer. For Umat_cont the current base and the base at t are the same pointer, so the current
// normal and the normal at t come out equal.
Metrique Lit_metrique(const Met_abstraite::Impli* im, const Met_abstraite::Expli_t_tdt* ex,
                      const Met_abstraite::Umat_cont* um)
{
  Metrique m;
  if (im != nullptr)
    m = {im->giB_tdt, im->giB_t, im->giB_0, im->giH_tdt, im->giH_0, im->gijHH_tdt, im->gijBB_tdt, true};
  else if (ex != nullptr)
    m = {ex->giB_tdt, ex->giB_t, ex->giB_0, ex->giH_tdt, ex->giH_0, ex->gijHH_tdt, ex->gijBB_tdt, true};
  else if (um != nullptr)
    m = {um->giB_t, um->giB_t, um->giB_0, um->giH_t, um->giH_0, um->gijHH_t, um->gijBB_t, true};
  return m;
}

// A null list excludes nothing.
bool Dans(const List_io<EnumTypeQuelconque>* li, EnumTypeQuelconque e)
{
  return li != nullptr && std::find(li->begin(), li->end(), e) != li->end();
}

// Unit normal g1 x g2 of a base of two vectors in 3D; false otherwise.
bool Normale(const BaseB* g, Coordonnee& N)
{
  // On a refusal N is left as it was, so a caller who wants a defined value must set it
  // beforehand. The vectors follow the order g1 then g2; swapping them would reverse the normal.
  if (g == nullptr || g->NbVecteur() != 2 || g->Dimension() != 3) return false;
  N = Util::ProdVec_coorBN((*g)(1), (*g)(2));
  N.Normer();
  return true;
}

// Unit vector sum over i of c(i) g_i, of the space's dimension.
template <class Base, class C>
void Combine(const Base& g, const C& c, int nb, Coordonnee& res)
{
  // The components and the base must be of opposite kinds: contravariant components with giB,
  // covariant ones with giH. With an orthonormal base in 3D and c = (3, 4), the sum is (3, 4, 0),
  // its norm is 5 and the result is (0.6, 0.8, 0).
  const int n = g.Dimension();
  if (res.Dimension() != n) res.Change_dim(n);
  res.Zero();
  for (int i = 1; i <= nb && i <= g.NbVecteur(); ++i)
    for (int k = 1; k <= n; ++k) res(k) += c(i) * g(i)(k);
  // A zero sum has no direction: it stays a zero vector instead of being divided by its norm.
  if (res.Norme() > 0.) res.Normer();
}

// Eigenvalues of a mixed tensor, with the eigenvectors (columns of V) when V is given.
Coordonnee Propres(const TenseurHB& A, int& cas, Mat_pleine* V)
{
  // Without V only the eigenvalues are computed. With V, the version that also gives vectors is
  // reached on the concrete class, so the casts below rely on Dimension() matching the real type:
  // 1, 2, or 3 for the default branch.
  if (V == nullptr) return A.ValPropre(cas);
  const int d = A.Dimension();
  V->Initialise(d, d, 0.);
  switch (d)
  {
    case 1: return static_cast<const Tenseur1HB&>(A).ValPropre(cas, *V);
    case 2: return static_cast<const Tenseur2HB&>(A).ValPropre(cas, *V);
    default: return static_cast<const Tenseur3HB&>(A).ValPropre(cas, *V);
  }
}

// Principal values (brought to dw components) and, when dir is given, directions of A.
void Principales(const TenseurHB& A, Coordonnee* valeurs, Tab_Grandeur_Coordonnee* dir, const Metrique& m, int dw,
                 const char* quoi, int niveau_detail)
{
  // Propres reports through cas, and -1 means failure: a warning is printed and the function
  // returns before it writes either output, so values and directions keep what they held.
  int cas = 0;
  Mat_pleine V;
  Coordonnee l = Propres(A, cas, dir != nullptr ? &V : nullptr);
  if (cas == -1)
  {
    std::cout << "\n warning *** erreur dans le calcul des valeurs propres et-ou vecteurs propres de la " << quoi;
    if (ParaGlob::NiveauImpression() > niveau_detail)
    {
      A.Ecriture(std::cout);
      std::cout << "\n cas = " << cas << lieu_tens;
    }
    std::cout << std::endl;
    return;
  }
  // The values are resized to the width of the output. For a plane point in 3D asked for in
  // absolute components, two eigenvalues become a vector of three, whose third slot the main
  // operation fills after this call for stress and strain.
  l.Change_dim(dw);
  if (valeurs != nullptr) *valeurs = l;
  if (dir == nullptr) return;
  // When the largest absolute eigenvalue is not above ConstMath::petit, the tensor is taken as
  // zero and has no meaningful directions. The return leaves the table as it was received, with
  // vectors 2 and 3 already zeroed by Table.
  double maxi = 0.;
  for (int i = 1; i <= l.Dimension(); ++i) maxi = std::max(maxi, std::fabs(l(i)));
  if (maxi <= ConstMath::petit) return;
  const int d = A.Dimension();
  for (int k = d; k >= 1; --k)
  {
    // A table shorter than the point's dimension receives just the directions it has room for.
    if (k > dir->Taille()) continue;
    Coordonnee& res = dir->Element(k).ConteneurCoordonnee();
    // The second vector of a plane point is read as covariant components, hence the combination on
    // giH; the other vectors are read as contravariant ones and go on giB. Changing one half of
    // either pair alone would give a wrong direction in a base that is not orthonormal.
    if (d == 2 && k == 2)
      Combine(*m.giH, V.CoordonneeB_Base_associee(2), d, res);
    else
      Combine(*m.giB, V.CoordonneeH_Base_associee(k), d, res);
  }
  // the third of a plane point in space: its normal, principal to every plane state
  if (d == 2 && dir->Taille() >= 3) Normale(m.giB, dir->Element(3).ConteneurCoordonnee());
}

// The output frame of the tensors: absolute components, or local ones through the
// passage matrices; in transfer mode through a working tensor of the point's dimension.
struct Repere
{
  // The matrices serve the local frame, and the bases serve absolute components. gamma is the
  // inverse, and beta the transpose, of the same current passage matrix, since contravariant and
  // covariant components change in reciprocal ways; beta0 is the transpose of the initial one. The
  // bases are borrowed, so a Repere must not outlive the metric.
  bool absolue = false, transfert = false;
  int d = 3;
  Mat_pleine gamma, beta, beta0;
  const BaseB* giB = nullptr;
  const BaseH *giH = nullptr, *giH_0 = nullptr;

  // Contravariant components go with the vectors of giB in absolute mode. In the local frame, the
  // source is const and must stay intact, so the change of base is done on a copy: a working
  // tensor when the dimensions differ, the result itself when they agree.
  void HH(const TenseurHH& src, TenseurHH& res) const
  {
    if (absolue)
    {
      src.BaseAbsolue(res, *giB);
      return;
    }
    if (transfert || src.Dimension() != res.Dimension())
    {
      UHH t(NevezTenseurHH(src));
      t->ChBase(gamma);
      res.Affectation_trans_dimension(*t, false);
    }
    else
    {
      res = src;
      res.ChBase(gamma);
    }
  }
  // initial: the initial-configuration frame (giH_0, beta0)
  void BB(const TenseurBB& src, TenseurBB& res, bool initial = false) const
  {
    // Only the frame depends on `initial`, not the components of src. This is how the same
    // covariant strain components can be delivered as Almansi (current frame) or as Green-Lagrange
    // (initial frame).
    const Mat_pleine& b = initial ? beta0 : beta;
    if (absolue)
    {
      src.BaseAbsolue(res, initial ? *giH_0 : *giH);
      return;
    }
    if (transfert || src.Dimension() != res.Dimension())
    {
      UBB t(NevezTenseurBB(src));
      t->ChBase(b);
      res.Affectation_trans_dimension(*t, false);
    }
    else
    {
      res = src;
      res.ChBase(b);
    }
  }
};

// Puts the Deformation back on its measure and releases the temporaries, whatever the exit.
struct Remise
{
  // The measure must be recorded before any change is made to the Deformation. The main operation
  // declares its Remise ahead of its working tensors, and objects are destroyed in reverse order,
  // so LibereTenseur runs once those tensors are gone.
  Deformation* def = nullptr;
  Enum_type_deformation mesure = DEFORMATION_STANDART;
  ~Remise()
  {
    if (def != nullptr && def->Type_de_deformation() != mesure) def->Change_type_de_deformation(mesure);
    LibereTenseur();
  }
};

}  // namespace

// Works in two passes. The first goes through the list and notes, for each recognised quantity, a
// pointer to its container; the element and point numbers are written at once. The pointers that
// are not null then decide which matrices, mixed tensors and recomputed strains are needed, and
// the later steps write through them. The list must therefore not be altered during the call. If a
// type appears twice, the later entry replaces the pointer of the earlier one and is the one
// filled, except for the numbers, which are written in each entry.
void Loi_comp_abstraite::Valeurs_Tensorielles_interpoler_ou_calculer(
    bool absolue, Enum_dure temps, List_io<TypeQuelconque>& li, const Met_abstraite::Impli* ex_impli,
    const Met_abstraite::Expli_t_tdt* ex_expli_tdt, const Met_abstraite::Umat_cont* ex_umat,
    const List_io<EnumTypeQuelconque>* exclure)
{
  // 1. point, strain, metric
  if (li.empty())
    return;
  // Both pointers are set by a living PointEnCours and put back to null when it ends, so this
  // operation belongs inside the life of that guard.
  KV_VERIF(ptintmeca_en_cours != nullptr,
           "\n *** cas non prevu : aucun conteneur de point d'integration transmis " << lieu_tens << std::endl);
  KV_VERIF(def_en_cours != nullptr, "\n *** cas non prevu : la deformation n'est pas transmise " << lieu_tens << std::endl);
  Deformation& def = *def_en_cours;
  const PtIntegMecaInterne& pt = *ptintmeca_en_cours;
  Remise remise;
  remise.def = &def;
  remise.mesure = def.Type_de_deformation();
  const Metrique m = Lit_metrique(ex_impli, ex_expli_tdt, ex_umat);
  // d is the dimension of the point, D that of the space and dw the number of components per
  // direction in the output. For a shell point in 3D, d = 2 and D = 3, so dw is 3 in absolute
  // components and 2 in the local frame.
  const int d = pt.EpsBB_const().Dimension();
  const int D = ParaGlob::Dimension();
  const int dw = absolue ? D : d;
  const int niveau = ParaGlob::NiveauImpression();

  // 2. what the list asks for, and where each value goes
  TenseurHH* sig = nullptr;
  TenseurBB *eps = nullptr, *vit = nullptr, *alm = nullptr, *gl = nullptr, *log = nullptr, *delta = nullptr;
  TenseurBB *alm_tot = nullptr, *gl_tot = nullptr, *log_tot = nullptr;
  Coordonnee *def_pr = nullptr, *sig_pr = nullptr, *vit_pr = nullptr;
  Coordonnee *pos = nullptr, *pos_t = nullptr, *pos_0 = nullptr, *depl = nullptr, *vitesse = nullptr;
  Coordonnee *nn = nullptr, *nn_t = nullptr, *nn_0 = nullptr;
  double *duale = nullptr, *duale_maxi = nullptr, *mises = nullptr, *tresca = nullptr, *equi = nullptr;
  double *sph_eps = nullptr, *q_eps = nullptr, *cos_eps = nullptr, *sph_sig = nullptr, *q_sig = nullptr;
  double *cos_sig = nullptr, *sph_D = nullptr, *q_D = nullptr, *cos_D = nullptr;
  Tab_Grandeur_Coordonnee *dir_sig = nullptr, *dir_eps = nullptr, *dir_D = nullptr;
  Tab_Grandeur_Coordonnee *rep_ortho = nullptr, *rep_H = nullptr, *rep_B = nullptr;
  // Called during the pass over the list, ahead of Table, so that the missing metric is reported
  // with the name of the quantity that needs it.
  auto exige_metrique = [&](const char* nom) {
    KV_VERIF(m.existe, "\n ***erreur, la grandeur " << nom << " necessite la donnee de la metrique "
                                                  << " or elle n'est pas ici disponible !! ");
  };
  for (TypeQuelconque& q : li)
  {
    const EnumTypeQuelconque e = q.EnuTypeQuelconque().EnumTQ();
    switch (e)
    {
      case CONTRAINTE_COURANTE: sig = TensHH(q); break;
      case DEFORMATION_COURANTE: eps = TensBB(q); break;
      case VITESSE_DEFORMATION_COURANTE: vit = TensBB(q); break;
      case ALMANSI: alm = TensBB(q); break;
      case GREEN_LAGRANGE: gl = TensBB(q); break;
      case LOGARITHMIQUE: log = TensBB(q); break;
      case DELTA_DEF: delta = TensBB(q); break;
      case ALMANSI_TOTAL: alm_tot = TensBB(q); break;
      case GREEN_LAGRANGE_TOTAL: gl_tot = TensBB(q); break;
      case LOGARITHMIQUE_TOTALE: log_tot = TensBB(q); break;
      case DEF_PRINCIPALES: def_pr = Coor(q); break;
      case SIGMA_PRINCIPALES: sig_pr = Coor(q); break;
      case VIT_PRINCIPALES: vit_pr = Coor(q); break;
      case DEF_DUALE_MISES: duale = Reel(q); break;
      case DEF_DUALE_MISES_MAXI: duale_maxi = Reel(q); break;
      case CONTRAINTE_MISES: mises = Reel(q); break;
      case CONTRAINTE_TRESCA: tresca = Reel(q); break;
      case DEF_EQUIVALENTE: equi = Reel(q); break;
      case POSITION_GEOMETRIQUE: pos = Coor(q); break;
      case POSITION_GEOMETRIQUE_t: pos_t = Coor(q); break;
      case POSITION_GEOMETRIQUE_t0: pos_0 = Coor(q); break;
      case DEPLACEMENT: depl = Coor(q); break;
      case VITESSE: vitesse = Coor(q); break;
      case NN_SURF: nn = Coor(q); break;
      case NN_SURF_t: nn_t = Coor(q); break;
      case NN_SURF_t0: nn_0 = Coor(q); break;
      case SPHERIQUE_EPS: sph_eps = Reel(q); break;
      case Q_EPS: q_eps = Reel(q); break;
      case COS3PHI_EPS: cos_eps = Reel(q); break;
      case SPHERIQUE_SIG: sph_sig = Reel(q); break;
      case Q_SIG: q_sig = Reel(q); break;
      case COS3PHI_SIG: cos_sig = Reel(q); break;
      case SPHERIQUE_DEPS: sph_D = Reel(q); break;
      case Q_DEPS: q_D = Reel(q); break;
      case COS3PHI_DEPS: cos_D = Reel(q); break;
      case DIRECTIONS_PRINC_SIGMA: exige_metrique("DIRECTIONS_PRINC_SIGMA"); dir_sig = Table(q, D); break;
      case DIRECTIONS_PRINC_DEF: exige_metrique("DIRECTIONS_PRINC_DEF"); dir_eps = Table(q, D); break;
      case DIRECTIONS_PRINC_D: exige_metrique("DIRECTIONS_PRINC_D"); dir_D = Table(q, D); break;
      case REPERE_LOCAL_ORTHO: exige_metrique("REPERE_LOCAL_ORTHO"); rep_ortho = Table(q, D); break;
      case REPERE_LOCAL_H: exige_metrique("REPERE_LOCAL_H"); rep_H = Table(q, D); break;
      case REPERE_LOCAL_B: exige_metrique("REPERE_LOCAL_B"); rep_B = Table(q, D); break;
      // The numbers come straight from the point's record and need neither metric nor later step.
      case NUM_ELEMENT: if (int* v = Entier(q)) *v = pt.Nb_ele(); break;
      case NUM_MAIL_ELEM: if (int* v = Entier(q)) *v = pt.Nb_mail(); break;
      case NUM_PTI: if (int* v = Entier(q)) *v = pt.Nb_pti(); break;
      default:
        // A type that is not handled here is reset to its default value so that it does not show
        // an old result. One that is listed in `exclure` is left untouched, without a message.
        if (!Dans(exclure, e))
        {
          q.Grandeur_pointee()->InitParDefaut();
          if (niveau >= 1)
            std::cout << "\nWarning : attention cas non traite: " << q.EnuTypeQuelconque().NomPlein() << "!\n";
          if (niveau > 5)
            std::cout << "\n   Loi_comp_abstraite::Valeurs_Tensorielles_interpoler_ou_calculer(....";
        }
    }
  }
  // The mixed tensors are built only for principal values, directions and invariants; a request
  // for plain components does without them.
  const bool besoin_sig_m = sig_pr || dir_sig || sph_sig || q_sig || cos_sig;
  const bool besoin_eps_m = def_pr || dir_eps || sph_eps || q_eps || cos_eps;
  const bool besoin_D_m = vit_pr || dir_D || sph_D || q_D || cos_D;
  const bool besoin_eps = eps || alm || gl || log || delta || alm_tot || gl_tot || log_tot || besoin_eps_m;
  // Without a tensor or an orthonormal frame in the request, the matrices are skipped. A list
  // holding just NUM_PTI or a position thus works with no metric at all.
  const bool besoin_tens = sig || vit || besoin_eps || besoin_sig_m || besoin_D_m;

  // 4. passage matrices
  Repere r;
  r.absolue = absolue;
  r.transfert = !absolue && d != D;
  r.d = d;
  r.giB = m.giB;
  r.giH = m.giH;
  r.giH_0 = m.giH_0;
  // Declared outside the block because the local orthonormal frame of step 5 reads its columns
  // after the block has ended.
  Mat_pleine Aa_tdt;
  if (besoin_tens || rep_ortho)
  {
    KV_VERIF(m.existe, "\n *** erreur : on a besoin de matrices de changement de base et il n'y a pas "
                           << " de metrique disponible: impossible de continuer" << lieu_tens << "\n");
    // The matrices are sized on dw, not on d, because the call below fills them for the frame
    // chosen by `absolue`.
    Mat_pleine Aa0(dw, dw), Aa_t(dw, dw);
    Aa_tdt.Initialise(dw, dw, 0.);
    def.Remont_et_metrique_0_t_tdtSansCalMet(absolue, Aa0, Aa_t, Aa_tdt);
    r.gamma = Aa_tdt.Inverse();
    r.beta = Aa_tdt.Transpose();
    r.beta0 = Aa0.Transpose();
  }

  // 5. frames
  if (rep_ortho)
  {
    const int nv = rep_ortho->Taille();
    // Plane point in 3D, local frame: vectors 1 and 2 are the columns of the passage matrix
    // combined on giB and brought to unit length. The third is their cross product, so it must
    // come after them and its direction depends on their order.
    if (!absolue && D == 3 && d == 2)
    {
      for (int k = 1; k <= 2 && k <= nv; ++k)
        Combine(*m.giB, Aa_tdt.Coordonnee_Base_associee(k), 2, rep_ortho->Element(k).ConteneurCoordonnee());
      if (nv >= 3)
        rep_ortho->Element(3).ConteneurCoordonnee() =
            Util::ProdVec_coor(rep_ortho->Element(1).ConteneurCoordonnee(), rep_ortho->Element(2).ConteneurCoordonnee());
    }
    else if (absolue || D < 2 || d != 1)
    {
      // Here the frame is that of the axes, and vectors beyond the space's dimension are zero:
      // with D = 2 and a table of 3, the result is (1, 0), (0, 1), (0, 0).
      for (int k = 1; k <= nv; ++k)
      {
        Coordonnee& v = rep_ortho->Element(k).ConteneurCoordonnee();
        v.Change_dim(D);
        v.Zero();
        if (k <= D) v(k) = 1.;
      }
    }
    else if (nv >= 1)
      Combine(*m.giB, Aa_tdt.Coordonnee_Base_associee(1), 1, rep_ortho->Element(1).ConteneurCoordonnee());
  }
  // The natural vectors are copied as they are, without being brought to unit length, so their
  // norms still carry the metric. The loop stops at the smallest of the point's dimension, the
  // table and the base.
  if (rep_H)
    for (int k = 1; k <= d && k <= rep_H->Taille() && k <= m.giH->NbVecteur(); ++k)
      rep_H->Element(k).ConteneurCoordonnee() = (*m.giH)(k).Coor_const();
  if (rep_B)
    for (int k = 1; k <= d && k <= rep_B->Taille() && k <= m.giB->NbVecteur(); ++k)
      rep_B->Element(k).ConteneurCoordonnee() = (*m.giB)(k).Coor_const();

  // 6. stress
  UHB sig_m, eps_m, D_m;
  if (sig) r.HH(pt.SigHH_const(), *sig);
  // The product with the metric gives the mixed form, whose eigenvalues do not depend on the base.
  // That is why the principal values and the invariants need no passage matrix.
  if (besoin_sig_m) sig_m.reset(NevezTenseurHB(pt.SigHH_const() * (*m.gijBB)));

  // 7. strains
  if (besoin_eps)
  {
    // The increment and the current strain are delivered in the current frame and in the measure
    // already held by the point, without recomputation.
    if (delta) r.BB(pt.DeltaEpsBB_const(), *delta);
    if (besoin_eps_m) eps_m.reset(NevezTenseurHB((*m.gijHH) * pt.EpsBB_const()));
    if (eps) r.BB(pt.EpsBB_const(), *eps);
    const Enum_type_deformation mes = def.Type_de_deformation();
    // recomputes the strain of measure `mesure` at `temps` into t (of the point's dimension)
    UBB t(NevezTenseurBB(d));
    // Each call overwrites t, so a result must be sent to its destination before the next call.
    // The measure is changed only if it differs, and the Deformation stays on the new one until it
    // is put back.
    auto recalcule = [&](Enum_type_deformation mesure) {
      if (def.Type_de_deformation() != mesure) def.Change_type_de_deformation(mesure);
      def.Cal_deformation(temps, *t);
    };
    if (mes == DEFORMATION_STANDART)
    {
      // Under the standard measure the stored components serve both strains: current frame for
      // Almansi, initial frame for Green-Lagrange. The total strains are recomputed at `temps`
      // instead of being read from the point.
      if (alm) r.BB(pt.EpsBB_const(), *alm);
      if (gl) r.BB(pt.EpsBB_const(), *gl, true);
      if (alm_tot || gl_tot)
      {
        recalcule(DEFORMATION_STANDART);
        if (alm_tot) r.BB(*t, *alm_tot);
        if (gl_tot) r.BB(*t, *gl_tot, true);
      }
      if (log || log_tot)
      {
        recalcule(DEFORMATION_LOGARITHMIQUE);
        if (log) r.BB(*t, *log);
        if (log_tot) r.BB(*t, *log_tot);
        // The measure is put back here without waiting for the guard, because step 8 asks the
        // Deformation for its measure when it converts the strain across the plane.
        def.Change_type_de_deformation(mes);
      }
    }
    else if (mes == DEFORMATION_LOGARITHMIQUE)
    {
      // Mirror of the standard case: the stored strain is the logarithmic one, and the Almansi and
      // Green-Lagrange strains must be recomputed. One recomputation feeds the four of them, so
      // alm and alm_tot receive the same tensor.
      if (log) r.BB(pt.EpsBB_const(), *log);
      if (log_tot)
      {
        recalcule(DEFORMATION_LOGARITHMIQUE);
        r.BB(*t, *log_tot);
      }
      if (alm || gl || alm_tot || gl_tot)
      {
        // Must come after the logarithmic total has been delivered, since it replaces the contents
        // of t.
        recalcule(DEFORMATION_STANDART);
        if (alm) r.BB(*t, *alm);
        if (gl) r.BB(*t, *gl, true);
        if (alm_tot) r.BB(*t, *alm_tot);
        if (gl_tot) r.BB(*t, *gl_tot, true);
        def.Change_type_de_deformation(mes);
      }
    }
    else if (alm || gl || log || alm_tot || gl_tot || log_tot)
      std::cout << "\n cas de deformation non encore implante en sortie de visualisation " << Nom_type_deformation(mes)
                << "  affichage donc errone des valeurs !!!";
  }

  // 8. strain rate
  if (besoin_D_m) D_m.reset(NevezTenseurHB((*m.gijHH) * pt.DepsBB_const()));
  if (vit) r.BB(pt.DepsBB_const(), *vit);

  // the components across the plane of a plane point: the stress that the law holds, the
  // strain that it solves (in the element's measure) and the rate of that strain
  double s33 = 0., e33 = 0., d33 = 0.;
  // When the law gives no stress across the plane, the value is zero.
  if (sig_m && d == 2 && saveResul_en_cours != nullptr && !Contrainte_hors_plan(saveResul_en_cours, s33)) s33 = 0.;
  // The law solves this strain in its own measure, while eps_m is in that of the Deformation. It
  // is converted so that the three principal strains and the invariants share one measure; if
  // either measure has no match in MesureHorsPlan, the value is kept as it came.
  if (eps_m && d == 2 && saveResul_en_cours != nullptr && Deformation_hors_plan(saveResul_en_cours, e33))
  {
    MesureHorsPlan::Mesure de = MesureHorsPlan::ALMANSI, vers = MesureHorsPlan::ALMANSI;
    if (MesureHorsPlan::De(Mesure_hors_plan(), de) && MesureHorsPlan::De(def.Type_de_deformation(), vers))
      e33 = MesureHorsPlan::Convertit(e33, de, vers);
  }
  else
    e33 = 0.;
  if (D_m && d == 2) d33 = pt.Deps33_const();

  // 9. principal values and directions; the third of a plane point is the one across its plane
  if (sig_pr || dir_sig) Principales(*sig_m, sig_pr, dir_sig, m, dw, "contrainte ", 5);
  if (def_pr || dir_eps) Principales(*eps_m, def_pr, dir_eps, m, dw, "deformation", 6);
  // Has to follow Principales, which assigns the whole vector and would overwrite the third
  // component. The test on the dimension skips vectors of two components, as obtained in the local
  // frame of a plane point.
  if (sig_pr && d == 2 && sig_pr->Dimension() == 3) (*sig_pr)(3) = s33;
  if (def_pr && d == 2 && def_pr->Dimension() == 3) (*def_pr)(3) = e33;
  if (vit_pr || dir_D) Principales(*D_m, vit_pr, dir_D, m, dw, "vitesse de deformation", 6);

  // 10. positions, normals, displacement, velocity
  if (pos) *pos = def.Position_tdt();
  if (pos_t) *pos_t = def.Position_t();
  if (pos_0) *pos_0 = def.Position_0();
  Coordonnee* normales[3] = {nn, nn_t, nn_0};
  // The three tables run in parallel: index 0 is the current configuration, 1 the one at t, 2 the
  // initial one. A base that is not made of two vectors in 3D leaves the requested vector
  // unchanged.
  const BaseB* bases[3] = {m.giB, m.giB_t, m.giB_0};
  const char* noms[3] = {"N_surf", "N_surf_t", "N_surf_0"};
  for (int k = 0; k < 3; ++k)
  {
    if (normales[k] == nullptr)
      continue;
    KV_VERIF(m.existe, "\n ***erreur, la grandeur " << noms[k] << " necessite la donnee de la metrique "
                                                      << " or elle n'est pas ici disponible !! ");
    if (!Normale(bases[k], *normales[k]))
    {
      if (niveau > 0)
      {
        if (k == 0)
          std::cout << "\n *** attention il ne s'agit pas d'un element 2D," << " le vecteur normal ne sera pas disponible";
        else
          std::cout << "\n *** attention il ne s'agit pas d'une metrique 2D 2D,"
                    << " le vecteur normal ne sera pas correctement calcule";
        if (niveau > 2)
          std::cout << "\n Loi_comp_abstraite::Valeurs_Tensorielles_interpoler_ou_calculer(... ";
      }
      std::cout << std::endl;
    }
  }
  if (depl)
  {
    // The current position is copied before Position_0 is called, so the second call cannot alter
    // the first operand of the difference.
    const Coordonnee M = def.Position_tdt();
    *depl = M - def.Position_0();
  }
  if (vitesse) *vitesse = def.VitesseM_tdt();

  // 11. equivalent values and invariants
  if (duale) *duale = pt.Deformation_equi_const()(2);
  if (duale_maxi) *duale_maxi = pt.Deformation_equi_const()(3);
  if (equi) *equi = pt.Deformation_equi_const()(1);
  if (mises) *mises = pt.Sig_equi_const()(1);
  if (tresca) *tresca = pt.Sig_equi_const()(2);
  // A mixed tensor may exist for the principal values alone, so the pointers passed here may be
  // null: a request for Q_EPS only gives a null sph_eps and a null cos_eps. The second argument
  // completes a plane state, and is zero for the other dimensions.
  if (eps_m) Invariants_deviateur(*eps_m, e33, sph_eps, q_eps, cos_eps);
  if (sig_m) Invariants_deviateur(*sig_m, s33, sph_sig, q_sig, cos_sig);
  if (D_m) Invariants_deviateur(*D_m, d33, sph_D, q_D, cos_D);
  // 12. the guard puts the measure back and releases the temporaries
}

// Here the array says what to compute and the list gives the places for the results, matched by
// position: tab(i) goes with the i-th entry of li. The equivalent stresses are read directly from
// the point, current or at t; the frames and the numbers are delegated to the tensor operation.
void Loi_comp_abstraite::Valeurs_quelconque_interpoler_ou_calculer(
    bool absolue, Enum_dure temps, const Tableau<EnumTypeQuelconque>& tab, List_io<TypeQuelconque>& li,
    const Met_abstraite::Impli* ex_impli, const Met_abstraite::Expli_t_tdt* ex_expli_tdt,
    const Met_abstraite::Umat_cont* ex_umat, const List_io<EnumTypeQuelconque>* exclure)
{
  KV_VERIF(ptintmeca_en_cours != nullptr,
           "\n *** cas non prevu : aucun conteneur de point d'integration transmis " << lieu_quel << std::endl);
  KV_VERIF(def_en_cours != nullptr, "\n *** cas non prevu : la deformation n'est pas transmise " << lieu_quel << std::endl);
  const PtIntegMecaInterne& pt = *ptintmeca_en_cours;
  // The list may be longer than the array: the entries past tab.Taille() are not visited. A
  // shorter one would carry the iterator past the end.
  KV_VERIF(static_cast<int>(li.size()) >= tab.Taille(),
           "\n *** erreur : la liste des grandeurs est plus courte que le tableau " << lieu_quel << std::endl);
  auto il = li.begin();
  for (int i = 1; i <= tab.Taille(); ++i, ++il)
  {
    TypeQuelconque& q = *il;
    const EnumTypeQuelconque e = tab(i);
    double* v = nullptr;
    switch (e)
    {
      case CONTRAINTE_MISES: if ((v = Reel(q))) *v = pt.Sig_equi_const()(1); break;
      case CONTRAINTE_MISES_T: if ((v = Reel(q))) *v = pt.Sig_equi_t_const()(1); break;
      case CONTRAINTE_TRESCA: if ((v = Reel(q))) *v = pt.Sig_equi_const()(2); break;
      case CONTRAINTE_TRESCA_T: if ((v = Reel(q))) *v = pt.Sig_equi_t_const()(2); break;
      case REPERE_LOCAL_ORTHO:
      case REPERE_LOCAL_H:
      case REPERE_LOCAL_B:
      case NUM_ELEMENT:
      case NUM_MAIL_ELEM:
      case NUM_PTI:
      {
        // the frames and numbers of the full operation, on a copy of this quantity
        // (the caller's list does not grow)
        List_io<TypeQuelconque> un(1, q);
        // The tensor operation chooses by the type that the quantity itself carries, not by
        // tab(i), so the two must agree. The result is then copied back into the existing
        // container of q, which keeps pointers to that container valid.
        Valeurs_Tensorielles_interpoler_ou_calculer(absolue, temps, un, ex_impli, ex_expli_tdt, ex_umat, nullptr);
        *q.Grandeur_pointee() = *un.front().Const_Grandeur_pointee();
        break;
      }
      default:
        if (!Dans(exclure, e) && ParaGlob::NiveauImpression() > 0)
        {
          std::cout << "\n warning : attention cas non traite: " << NomTypeQuelconque(e) << "!\n";
          if (ParaGlob::NiveauImpression() > 5)
            std::cout << "\n   Loi_comp_abstraite::Valeurs_quelconque_interpoler_ou_calculer(....";
          Sortie(1);
        }
    }
  }
}

// The names are plain text and are not drawn from the switch of the tensor operation, so a case
// added there has to be added here by hand.
void Loi_comp_abstraite::Affichage_grandeurs_Valeurs_Tensorielles_interpoler_ou_calculer()
{
  std::cout << "\n grandeurs tensorielles ou evoluees disponibles :"
            << "\n CONTRAINTE_COURANTE, DEFORMATION_COURANTE, VITESSE_DEFORMATION_COURANTE "
            << "\n ALMANSI, GREEN_LAGRANGE, LOGARITHMIQUE, DELTA_DEF, ALMANSI_TOTAL"
            << "\n GREEN_LAGRANGE_TOTAL, LOGARITHMIQUE_TOTALE, DEF_PRINCIPALES"
            << "\n SIGMA_PRINCIPALES, VIT_PRINCIPALES, SPHERIQUE_EPS, Q_EPS, COS3PHI_EPS"
            << "\n SPHERIQUE_SIG, Q_SIG, COS3PHI_SIG, SPHERIQUE_DEPS, Q_DEPS"
            << "\n COS3PHI_DEPS, DIRECTIONS_PRINC_SIGMA, DIRECTIONS_PRINC_DEF"
            << "\n DIRECTIONS_PRINC_D, NUM_ELEMENT, NUM_MAIL_ELEM, NUM_PTI"
            << "\n POSITION_GEOMETRIQUE, POSITION_GEOMETRIQUE_t, POSITION_GEOMETRIQUE_t0, "
            << "\n si pertinent: REPERE_LOCAL_ORTHO, REPERE_LOCAL_H, REPERE_LOCAL_B"
            << "\n si pertinent: NN_SURF, NN_SURF_t, NN_SURF_t0, DEPLACEMENT, VITESSE"
            << "\n DEF_DUALE_MISES, DEF_EQUIVALENTE, DEF_DUALE_MISES_MAXI "
            << "\n ,CONTRAINTE_MISES,CONTRAINTE_TRESCA";
}

// Prints text only: what is really served is decided by the switch of
// Valeurs_quelconque_interpoler_ou_calculer.
void Loi_comp_abstraite::Affichage_grandeurs_Valeurs_quelconque_interpoler_ou_calculer()
{
  std::cout << "\n grandeurs quelconques disponibles :"
            << "\n si pertinent: REPERE_LOCAL_ORTHO, REPERE_LOCAL_H, REPERE_LOCAL_B"
            << "\n ,CONTRAINTE_MISES_T,CONTRAINTE_TRESCA_T";
}
