// Tensor results of the mechanical element: the typed quantities it offers (strain and
// stress tensors, principal values and directions, invariants, frames, positions) and
// their values at an integration point, in the global axes or in the element's local frame.

#include <cmath>
#include <iostream>
#include <memory>

#include "Resolin/Mat_pleine.h"
#include "containers/List_io.h"
#include "elements/ElemMeca.h"
#include "points/LesPtIntegMecaInterne.h"
#include "points/PtIntegMecaInterne.h"
#include "elements/ResultatsPtiMeca.h"
#include "enums/Enum_geom.h"
#include "enums/EnumTypeQuelconque.h"
#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "geometry/BaseB.h"
#include "geometry/BaseH.h"
#include "geometry/Coordonnee.h"
#include "geometry/CoordonneeB.h"
#include "geometry/CoordonneeH.h"
#include "geometry/Util.h"
#include "kinematics/Deformation.h"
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

// Where each handled quantity of the caller's list goes (null: not requested).
struct Cibles
{
  // These pointers lead into the containers of the caller's list and own nothing, so the list must
  // not change while they are in use. If a quantity appears twice, the later entry replaces the
  // earlier one as the target.
  TenseurBB *eps = nullptr, *D = nullptr, *alm = nullptr, *gl = nullptr, *log = nullptr, *delta = nullptr;
  TenseurBB *alm_tot = nullptr, *gl_tot = nullptr, *log_tot = nullptr;
  TenseurHH* sig = nullptr;
  Coordonnee *def_pr = nullptr, *sig_pr = nullptr, *vit_pr = nullptr;
  Coordonnee *pos = nullptr, *pos_t = nullptr, *pos_0 = nullptr, *depl = nullptr, *vit = nullptr, *acc = nullptr;
  Coordonnee *nn = nullptr, *nn_t = nullptr, *nn_0 = nullptr;
  double *mises = nullptr, *tresca = nullptr, *duale = nullptr, *duale_maxi = nullptr, *equi = nullptr;
  double *err = nullptr, *err_rel = nullptr;
  double *sph_eps = nullptr, *q_eps = nullptr, *cos_eps = nullptr;
  double *sph_sig = nullptr, *q_sig = nullptr, *cos_sig = nullptr;
  double *sph_D = nullptr, *q_D = nullptr, *cos_D = nullptr;
  Tab_Grandeur_Coordonnee *rep_ortho = nullptr, *rep_H = nullptr, *rep_B = nullptr;
  Tab_Grandeur_Coordonnee *dir_sig = nullptr, *dir_eps = nullptr, *dir_D = nullptr;
};

// Null means that the container is not of the expected type. The scan of the list turns that null
// into a call to Non_traite, so a mismatched request gets a default value and a warning instead of
// a write to the wrong type. The four accessors below work alike.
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
// A table of vectors; vectors 2 to the last are zeroed when the list is scanned.
Tab_Grandeur_Coordonnee* Table(TypeQuelconque& q)
{
  auto* g = dynamic_cast<Tab_Grandeur_Coordonnee*>(q.Grandeur_pointee());
  if (g != nullptr)
    for (int i = 2; i <= g->Taille(); ++i) g->Element(i).ConteneurCoordonnee().Zero();
  return g;
}

// Resets the quantity to its default so that no value from an earlier point remains in it, then
// warns from print level 1 and adds the place above level 5.
void Non_traite(TypeQuelconque& q, const char* lieu)
{
  q.Grandeur_pointee()->InitParDefaut();
  const int niveau = ParaGlob::NiveauImpression();
  if (niveau >= 1) std::cout << "\nWarning : attention cas non traite: " << q.EnuTypeQuelconque().NomPlein() << "!\n";
  if (niveau > 5) std::cout << lieu;
}

// res := src carried to the output frame: absolute components with the dual base gH, or
// the local components src changed with beta.
void Porte_BB(bool absolue, const TenseurBB& src, TenseurBB& res, const BaseH& gH, const Mat_pleine& beta)
{
  if (absolue)
  {
    // BaseAbsolue can write straight into res only when the sizes agree; otherwise the result
    // passes through a tensor of the space's dimension.
    if (src.Dimension() == res.Dimension())
    {
      src.BaseAbsolue(res, gH);
      return;
    }
    // a plane point of dimension 2 into a 3 x 3 tensor: its absolute components are those
    // of the plane, the rest 0
    UBB tmp(NevezTenseurBB(gH.Dimension() < res.Dimension() ? gH.Dimension() : res.Dimension()));
    src.BaseAbsolue(*tmp, gH);
    res.Affectation_trans_dimension(*tmp, true);
  }
  else
  {
    // The change of base works in place, so the components are first copied into res and src stays
    // as it was. beta has to match the covariant components: the callers pass the transposed
    // passage matrices.
    if (src.Dimension() == res.Dimension())
      res = src;
    else
      res.Affectation_trans_dimension(src, true);
    res.ChBase(beta);
  }
}

// Eigenvalues of a mixed tensor, with the eigenvectors (columns of V) when V is given.
Coordonnee Propres(const TenseurHB& A, int& code, Mat_pleine* V)
{
  // Without V only the values are computed. With V the concrete class is chosen from the
  // dimension, so the static casts depend on the dimension matching the real type, with 3 as the
  // remaining case.
  if (V == nullptr) return A.ValPropre(code);
  const int d = A.Dimension();
  if (V->Nb_ligne() != d || V->Nb_colonne() != d) V->Initialise(d, d, 0.);
  switch (d)
  {
    case 1: return static_cast<const Tenseur1HB&>(A).ValPropre(code, *V);
    case 2: return static_cast<const Tenseur2HB&>(A).ValPropre(code, *V);
    default: return static_cast<const Tenseur3HB&>(A).ValPropre(code, *V);
  }
}

// Unit vector of contravariant components c on the base g (first c.Dimension() vectors).
void Combine(const BaseB& g, const Coordonnee& c, Coordonnee& res)
{
  // Sums the base vectors weighted by c, then normalises. With g1 = (2,0,0), g2 = (0,3,0) and c =
  // (1,1), the sum (2,3,0) becomes about (0.55, 0.83, 0). Components without a matching base
  // vector are ignored, and a zero sum stays zero to avoid dividing by its norm.
  const int n = g.Dimension();
  if (res.Dimension() != n) res.Change_dim(n);
  res.Zero();
  for (int i = 1; i <= c.Dimension() && i <= g.NbVecteur(); ++i)
    for (int k = 1; k <= n; ++k) res(k) += c(i) * g(i)(k);
  if (res.Norme() > 0.) res.Normer();
}
// Same sum on the dual base, which Principales uses for the second direction of a plane tensor.
void Combine(const BaseH& g, const Coordonnee& c, Coordonnee& res)
{
  const int n = g.Dimension();
  if (res.Dimension() != n) res.Change_dim(n);
  res.Zero();
  for (int i = 1; i <= c.Dimension() && i <= g.NbVecteur(); ++i)
    for (int k = 1; k <= n; ++k) res(k) += c(i) * g(i)(k);
  if (res.Norme() > 0.) res.Normer();
}

// Unit normal g1 x g2 of a base of two vectors; false otherwise.
bool Normale(const BaseB* g, Coordonnee& N)
{
  // Works only for two vectors in a space of dimension 3. On false N is left as it was, and the
  // callers use the result to print a warning.
  if (g == nullptr || g->NbVecteur() != 2 || g->Dimension() != 3) return false;
  N = Util::ProdVec_coorBN((*g)(1), (*g)(2));
  N.Normer();
  return true;
}

// Principal values (extended to n_s) and, when dir is given, principal directions of the
// mixed tensor A; quoi names the tensor in the warning, niveau_detail the print level
// above which the details follow.
void Principales(const TenseurHB& A, Coordonnee& valeurs, Tab_Grandeur_Coordonnee* dir, const BaseB& giB,
                 const BaseH& giH, int n_s, const char* quoi, int niveau_detail, int cas)
{
  // A code of -1 after the computation means failure. The values are then still resized and
  // returned, but no direction is written, so the vectors keep what the caller's table held.
  int code = 0;
  Mat_pleine V;
  // the container may hold more values than the tensor has (the third of a plane state)
  if (valeurs.Dimension() != A.Dimension()) valeurs.Change_dim(A.Dimension());
  valeurs = Propres(A, code, dir != nullptr ? &V : nullptr);
  // the eigenvalues stand on their own when only the eigenvectors could not be built
  if (code == -1 && dir != nullptr)
  {
    // A separate code is used here so that the first failure is not forgotten: the values are
    // recovered, yet the warning below still appears and the directions are still skipped.
    int code_valeurs = 0;
    valeurs = A.ValPropre(code_valeurs);
  }
  // The size follows the output frame, not the tensor: a plane tensor shown in the axes of a 3D
  // space goes from 2 values to 3.
  valeurs.Change_dim(n_s);
  if (code == -1)
  {
    std::cout << "\n warning *** erreur dans le calcul des valeurs propres et-ou vecteurs propres de la " << quoi;
    if (ParaGlob::NiveauImpression() > niveau_detail)
    {
      A.Ecriture(std::cout);
      std::cout << "\n cas = " << cas << "\nElemMeca::Valeurs_Tensorielles(...";
    }
    std::cout << std::endl;
    return;
  }
  if (dir == nullptr) return;
  double maxi = 0.;
  for (int i = 1; i <= valeurs.Dimension(); ++i) maxi = std::max(maxi, std::fabs(valeurs(i)));
  // For a tensor that is practically zero every direction is principal, so none is chosen and the
  // table is left alone.
  if (maxi <= ConstMath::petit) return;
  const int d = A.Dimension();
  for (int k = d; k >= 1; --k)
  {
    // The caller's table may hold fewer vectors than the tensor has directions; the extra ones are
    // passed over.
    if (k > dir->Taille()) continue;
    Coordonnee& res = dir->Element(k).ConteneurCoordonnee();
    // The second column of a plane tensor goes with the dual base and every other column with the
    // natural one, so the two bases cannot be exchanged here.
    if (d == 2 && k == 2)
      Combine(giH, V.Coordonnee_Base_associee(2), res);
    else
      Combine(giB, V.Coordonnee_Base_associee(k), res);
  }
  // the third of a plane point in space: its normal, principal to every plane state
  if (d == 2 && dir->Taille() >= 3) Normale(&giB, dir->Element(3).ConteneurCoordonnee());
}

// Work matrices of Valeurs_Tensorielles, kept from one call to the next: the volume
// integrals call it at every point of every evaluation (one evaluation at a time).
struct Travail
{
  Mat_pleine Aa0, Aafin, Aa_t, Aafin_inv, AafinT, Aa0T;
};
Travail& Trav()
{
  static Travail t;
  return t;
}
// m becomes a zero n x n matrix (its storage kept when it has the size).
void Dimensionne(Mat_pleine& m, int n)
{
  if (m.Nb_ligne() != n || m.Nb_colonne() != n)
    m.Initialise(n, n, 0.);
  else
    m.Initialise(0.);
}

// Releases the temporaries and puts the strain computer back on its point and measure.
struct Remise
{
  // The destructor does the clean-up on every way out of the function, exceptions included: the
  // measure first, then the previous integration point, then the temporary tensors. The flags say
  // what was really changed, so that nothing is undone that was not done.
  Deformation* def = nullptr;
  bool retour_pti = false;
  Enum_type_deformation mesure = DEFORMATION_STANDART;
  bool remet_mesure = false;
  ~Remise()
  {
    if (def != nullptr && remet_mesure && def->Type_de_deformation() != mesure) def->Change_type_de_deformation(mesure);
    if (def != nullptr && retour_pti) def->Retour_pti_precedant();
    LibereTenseur();
  }
};

}  // namespace

// ==================================================================== catalogue

List_io<TypeQuelconque> ElemMeca::Les_type_evolues_internes(bool absolue) const
{
  // Declared before the tensors below, so it is destroyed after them and the release of
  // temporaries comes last.
  struct Liberation
  {
    ~Liberation() { LibereTenseur(); }
  } liberation;
  List_io<TypeQuelconque> li;
  const int n_e = ParaGlob::Dimension();
  // Tensors are sized by the space in absolute axes and by the element's own tensors in the local
  // frame: a membrane in 3D offers 3 x 3 in the first case and 2 x 2 in the second.
  const int n = absolue ? n_e : Dim_sig_eps();
  {
    UBB eps(NevezTenseurBB(n));
    const Grandeur_TenseurBB g(*eps);
    // in the plane of dimension 2, a law that solves the strain across the plane gives 3 x 3
    // strains in every measure, that strain their 33
    double e33 = 0.;
    // Point 1 speaks for the whole element when asking whether the law solves the strain across
    // the plane. With no saved state the answer is false and the size stays n.
    UBB eps3(NevezTenseurBB(absolue && n_e == 2 && Eps33_pti(1, e33) ? 3 : n));
    const Grandeur_TenseurBB g_mesures(*eps3);
    li.push_back(TypeQuelconque(DEFORMATION_COURANTE, EPS11, g_mesures));
    li.push_back(TypeQuelconque(VITESSE_DEFORMATION_COURANTE, DEPS11, g));
    for (EnumTypeQuelconque e : {ALMANSI, GREEN_LAGRANGE, LOGARITHMIQUE})
      li.push_back(TypeQuelconque(e, EPS11, g_mesures));
    li.push_back(TypeQuelconque(DELTA_DEF, EPS11, g));
    // The three total measures are offered only to elements with dilatation.
    if (dilatation != 0)
      for (EnumTypeQuelconque e : {ALMANSI_TOTAL, GREEN_LAGRANGE_TOTAL, LOGARITHMIQUE_TOTALE})
        li.push_back(TypeQuelconque(e, EPS11, g));
  }
  {
    // in the plane of dimension 2 the stress is 3 x 3: its 33 is the stress across the plane
    UHH sig(NevezTenseurHH(absolue && n_e == 2 ? 3 : n));
    li.push_back(TypeQuelconque(CONTRAINTE_COURANTE, SIG11, Grandeur_TenseurHH(*sig)));
  }
  {
    const Grandeur_coordonnee c{Coordonnee(n)};
    // the third principal strain of a plane-stress state is the one across its plane
    double e33 = 0.;
    li.push_back(TypeQuelconque(DEF_PRINCIPALES, EPS11,
                                Dim_sig_eps() == 2 && Eps33_pti(1, e33) ? Grandeur_coordonnee{Coordonnee(3)} : c));
    // a plane state has three principal stresses: the third is the one across its plane
    li.push_back(TypeQuelconque(SIGMA_PRINCIPALES, SIG11,
                                Dim_sig_eps() == 2 ? Grandeur_coordonnee{Coordonnee(3)} : c));
    li.push_back(TypeQuelconque(VIT_PRINCIPALES, DEPS11, c));
    li.push_back(TypeQuelconque(POSITION_GEOMETRIQUE, SIG11, c));
    const Grandeur_coordonnee ce{Coordonnee(n_e)};
    for (EnumTypeQuelconque e : {VECT_PRESSION, VECT_FORCE_VOLUM, VECT_DIR_FIXE, VECT_SURF_SUIV, VECT_HYDRODYNA_Fn,
                                 VECT_HYDRODYNA_Ft, VECT_HYDRODYNA_T, VECT_LINE, VECT_LINE_SUIV})
      li.push_back(TypeQuelconque(e, SIG11, ce));
  }
  const Grandeur_scalaire_double s(0.);
  li.push_back(TypeQuelconque(CONTRAINTE_MISES, SIG11, s));
  li.push_back(TypeQuelconque(CONTRAINTE_TRESCA, SIG11, s));
  for (EnumTypeQuelconque e : {DEF_DUALE_MISES, DEF_DUALE_MISES_MAXI, DEF_EQUIVALENTE}) li.push_back(TypeQuelconque(e, EPS11, s));
  li.push_back(TypeQuelconque(ERREUR_Q, ERREUR, s));
  li.push_back(TypeQuelconque(ERREUR_SIG_RELATIVE, ERREUR, s));
  // The cumulated plastic strain is offered according to the law's name, so renaming such a law
  // would remove it from the list.
  if (loiComp != nullptr && loiComp->Nom_comport().find("PRANDTL_REUSS") != std::string::npos)
    li.push_back(TypeQuelconque(DEF_PLASTIQUE_CUMULEE, EPS11, s));
  // a plane state has its invariants too: those of its 3D state
  if (n_e >= 2)
  {
    for (EnumTypeQuelconque e : {SPHERIQUE_EPS, Q_EPS, COS3PHI_EPS}) li.push_back(TypeQuelconque(e, EPS11, s));
    for (EnumTypeQuelconque e : {SPHERIQUE_SIG, Q_SIG, COS3PHI_SIG}) li.push_back(TypeQuelconque(e, SIG11, s));
    for (EnumTypeQuelconque e : {SPHERIQUE_DEPS, Q_DEPS, COS3PHI_DEPS}) li.push_back(TypeQuelconque(e, DEPS11, s));
  }
  {
    // Frames and principal directions take one vector per space dimension, each with that many
    // components, even when the element itself has fewer directions.
    const Tab_Grandeur_Coordonnee t(Coordonnee(n_e), n_e);
    for (EnumTypeQuelconque e : {REPERE_LOCAL_ORTHO, REPERE_LOCAL_H, REPERE_LOCAL_B}) li.push_back(TypeQuelconque(e, EPS11, t));
    li.push_back(TypeQuelconque(DIRECTIONS_PRINC_SIGMA, SIG11, t));
    li.push_back(TypeQuelconque(DIRECTIONS_PRINC_DEF, EPS11, t));
    li.push_back(TypeQuelconque(DIRECTIONS_PRINC_D, DEPS11, t));
  }
  // A normal exists only for a surface in a 3D space, the same condition that Normale checks on
  // the base when the value is computed.
  if (Type_geom_generique(Id_geometrie()) == SURFACE && n_e == 3)
    li.push_back(TypeQuelconque(NN_SURF, EPS11, Grandeur_coordonnee(Coordonnee(3))));
  return li;
}

// ==================================================================== values at a point

void ElemMeca::Valeurs_Tensorielles(bool absolue, Enum_dure temps, List_io<TypeQuelconque>& liste, int iteg, int cas)
{
  // Works in stages: the list is scanned to note where each result goes and which tensors are
  // needed, the metric of the point is fetched, then stress, strain and strain rate are each
  // prepared at most once and everything derived from them follows. Results are written directly
  // into the caller's containers. Quantities that are not handled receive a default value during
  // the scan.
  const char* const lieu = "\n ElemMeca::Valeurs_Tensorielles(....";
  // The value of cas chooses the source of the metric: 1 and 11 the implicit one, 2 and 12 the
  // explicit one at t+dt, and the negative values the metric already held, without a new
  // computation.
  if (cas != 1 && cas != 11 && cas != 2 && cas != 12 && cas != -1 && cas != -2)
  {
    std::cout << "\n *** cas non prevu cas = " << cas << "\n ElemMeca::Valeurs_Tensorielles(..." << std::endl;
    Sortie(1);
  }
  LesPtIntegMecaInterne& lesPti = *lesPtIntegMeca;
  if (iteg < 1 || iteg > lesPti.NbPti())
  {
    std::cout << "\n erreur, les informations demandees au pti " << iteg << " ne sont pas disponibles "
              << "\n ElemMeca::Valeurs_Tensorielles(..." << std::endl;
    Sortie(1);
  }
  const PtIntegMecaInterne& pt = lesPti(iteg);
  Deformation& def = *deformation;
  // Three sizes must be kept apart: n_t for the tensors stored at the point, n_e for the space and
  // n_s for the output. A membrane in 3D has n_t = 2 and n_e = 3, so n_s is 3 in absolute axes and
  // 2 in the local frame.
  const int n_t = lesPti.DimTens();
  const int n_e = ParaGlob::Dimension();
  const int n_s = absolue ? n_e : n_t;
  const int niveau = ParaGlob::NiveauImpression();

  // 2. scan of the list
  Cibles c;
  // The b_ flags ask for a tensor and the vp_ flags for its principal values as well; a request
  // that sets vp_ must also set b_, or the mixed tensor would not exist when the eigenvalues are
  // wanted.
  bool b_sig = false, b_eps = false, b_D = false;
  bool vp_sig = false, vp_eps = false, vp_D = false;
  bool b_rep = false;
  for (TypeQuelconque& q : liste)
  {
    bool ok = true;
    switch (q.EnuTypeQuelconque().EnumTQ())
    {
      // The assignment is also the test: a container of the wrong type gives null, ok becomes
      // false and the entry goes to Non_traite after the switch.
      case DEFORMATION_COURANTE: ok = (c.eps = TensBB(q)); b_eps = true; break;
      case VITESSE_DEFORMATION_COURANTE: ok = (c.D = TensBB(q)); b_D = true; break;
      case ALMANSI: ok = (c.alm = TensBB(q)); b_eps = true; break;
      case GREEN_LAGRANGE: ok = (c.gl = TensBB(q)); b_eps = true; break;
      case LOGARITHMIQUE: ok = (c.log = TensBB(q)); b_eps = true; break;
      case DELTA_DEF: ok = (c.delta = TensBB(q)); b_eps = true; break;
      case ALMANSI_TOTAL: ok = (c.alm_tot = TensBB(q)); b_eps = true; break;
      case GREEN_LAGRANGE_TOTAL: ok = (c.gl_tot = TensBB(q)); b_eps = true; break;
      case LOGARITHMIQUE_TOTALE: ok = (c.log_tot = TensBB(q)); b_eps = true; break;
      case CONTRAINTE_COURANTE: ok = (c.sig = TensHH(q)); b_sig = true; break;
      case DEF_PRINCIPALES: ok = (c.def_pr = Coor(q)); b_eps = vp_eps = true; break;
      case SIGMA_PRINCIPALES: ok = (c.sig_pr = Coor(q)); b_sig = vp_sig = true; break;
      case VIT_PRINCIPALES: ok = (c.vit_pr = Coor(q)); b_D = vp_D = true; break;
      case POSITION_GEOMETRIQUE: ok = (c.pos = Coor(q)); break;
      case POSITION_GEOMETRIQUE_t: ok = (c.pos_t = Coor(q)); break;
      case POSITION_GEOMETRIQUE_t0: ok = (c.pos_0 = Coor(q)); break;
      case DEPLACEMENT: ok = (c.depl = Coor(q)); break;
      case VITESSE: ok = (c.vit = Coor(q)); break;
      case ACCELERATION: ok = (c.acc = Coor(q)); break;
      case NN_SURF: ok = (c.nn = Coor(q)); break;
      case NN_SURF_t: ok = (c.nn_t = Coor(q)); break;
      case NN_SURF_t0: ok = (c.nn_0 = Coor(q)); break;
      // Von Mises and Tresca are built from the principal stresses, so they ask for the
      // eigenvalues even when those are not in the list.
      case CONTRAINTE_MISES: ok = (c.mises = Reel(q)); b_sig = vp_sig = true; break;
      case CONTRAINTE_TRESCA: ok = (c.tresca = Reel(q)); b_sig = vp_sig = true; break;
      case DEF_DUALE_MISES: ok = (c.duale = Reel(q)); b_eps = true; break;
      // This value and the equivalent strain are read from the point at the end, so no tensor has
      // to be prepared for them.
      case DEF_DUALE_MISES_MAXI: ok = (c.duale_maxi = Reel(q)); break;
      case DEF_EQUIVALENTE: ok = (c.equi = Reel(q)); break;
      case ERREUR_Q: ok = (c.err = Reel(q)); break;
      case ERREUR_SIG_RELATIVE: ok = (c.err_rel = Reel(q)); break;
      case SPHERIQUE_EPS: ok = (c.sph_eps = Reel(q)); b_eps = true; break;
      case Q_EPS: ok = (c.q_eps = Reel(q)); b_eps = true; break;
      case COS3PHI_EPS: ok = (c.cos_eps = Reel(q)); b_eps = true; break;
      case SPHERIQUE_SIG: ok = (c.sph_sig = Reel(q)); b_sig = true; break;
      case Q_SIG: ok = (c.q_sig = Reel(q)); b_sig = true; break;
      case COS3PHI_SIG: ok = (c.cos_sig = Reel(q)); b_sig = true; break;
      case SPHERIQUE_DEPS: ok = (c.sph_D = Reel(q)); b_D = true; break;
      case Q_DEPS: ok = (c.q_D = Reel(q)); b_D = true; break;
      case COS3PHI_DEPS: ok = (c.cos_D = Reel(q)); b_D = true; break;
      case REPERE_LOCAL_ORTHO: ok = (c.rep_ortho = Table(q)); b_rep = true; break;
      case REPERE_LOCAL_H: ok = (c.rep_H = Table(q)); break;
      case REPERE_LOCAL_B: ok = (c.rep_B = Table(q)); break;
      case DIRECTIONS_PRINC_SIGMA: ok = (c.dir_sig = Table(q)); b_sig = vp_sig = true; break;
      case DIRECTIONS_PRINC_DEF: ok = (c.dir_eps = Table(q)); b_eps = vp_eps = true; break;
      case DIRECTIONS_PRINC_D: ok = (c.dir_D = Table(q)); b_D = vp_D = true; break;
      // The numbers need no metric and are written at once during the scan.
      case NUM_ELEMENT: { int* v = Entier(q); ok = v != nullptr; if (ok) *v = Num_elt_const(); break; }
      case NUM_MAIL_ELEM: { int* v = Entier(q); ok = v != nullptr; if (ok) *v = Num_maillage(); break; }
      case NUM_PTI: { int* v = Entier(q); ok = v != nullptr; if (ok) *v = iteg; break; }
      default: ok = false;
    }
    if (!ok) Non_traite(q, lieu);
  }

  // 3. the metric of the point
  Remise remise;
  // Armed step by step: the strain computer is known first, and the return to the previous point
  // is requested only after the change of point has been made.
  remise.def = &def;
  def.ChangeNumInteg(iteg);
  remise.retour_pti = true;
  // Only cas 1 and 2 ask the metric for these additional variables; 11 and 12 take the same path
  // below without this request.
  if ((cas == 1 || cas == 2) && metrique != nullptr)
  {
    Tableau<Enum_variable_metrique> plus(5);
    plus(1) = iM0; plus(2) = iMt; plus(3) = iMtdt; plus(4) = igiH_0; plus(5) = igijHH_0;
    metrique->PlusInitVariables(plus);
  }
  // The passage matrices are needed for tensors and for the orthonormal frame only. A list with
  // just positions or numbers uses the shorter calls without them.
  const bool avec_passage = b_sig || b_eps || b_D || b_rep;
  Travail& tr = Trav();
  Mat_pleine& Aa0 = tr.Aa0;
  Mat_pleine& Aafin = tr.Aafin;
  Mat_pleine& Aa_t = tr.Aa_t;
  if (avec_passage)
  {
    Dimensionne(Aa0, n_s);
    Dimensionne(Aafin, n_s);
    Dimensionne(Aa_t, n_s);
  }
  const BaseB *giB_0 = nullptr, *giB_t = nullptr, *giB_tdt = nullptr;
  const BaseH *giH_0 = nullptr, *giH_tdt = nullptr;
  const TenseurBB* gijBB_tdt = nullptr;
  const TenseurHH* gijHH_tdt = nullptr;
  if (cas == 1 || cas == 11 || cas == 2 || cas == 12)
  {
    Met_abstraite::InfoImp ex;
    if (cas == 1 || cas == 11)
      ex = avec_passage ? def.RemontImp(absolue, Aa0, Aafin) : def.RemontImp();
    else
      ex = avec_passage ? def.RemontExp_tdt(absolue, Aa0, Aafin) : def.RemontExp_tdt();
    giB_0 = ex.giB_0; giB_tdt = ex.giB_tdt; giH_0 = ex.giH_0; giH_tdt = ex.giH_tdt;
    gijBB_tdt = ex.gijBB_tdt; gijHH_tdt = ex.gijHH_tdt;
    // the implicit information has no base at t: the current one stands for it; the
    // explicit one has none to offer
    if (cas == 1 || cas == 11) giB_t = giB_tdt;
  }
  else
  {
    const Met_abstraite::Umat_cont ex = avec_passage ? def.Remont_et_metrique_0_t_tdtSansCalMet(absolue, Aa0, Aa_t, Aafin)
                                                     : def.Remont_et_metrique_0_t_tdtSansCalMet();
    giB_0 = ex.giB_0; giB_t = ex.giB_t; giB_tdt = ex.giB_tdt; giH_0 = ex.giH_0; giH_tdt = ex.giH_tdt;
    gijBB_tdt = ex.gijBB_tdt; gijHH_tdt = ex.gijHH_tdt;
  }
  Mat_pleine& Aafin_inv = tr.Aafin_inv;
  Mat_pleine& AafinT = tr.AafinT;
  Mat_pleine& Aa0T = tr.Aa0T;
  // The local frame needs both forms: the inverse carries contravariant stress components, the
  // transposes carry covariant strain components on the current or the initial base. In absolute
  // axes these matrices may hold an earlier call's values, which Porte_BB does not read.
  if (avec_passage && !absolue)
  {
    Dimensionne(Aafin_inv, n_s);
    Aafin.Inverse(Aafin_inv);
    AafinT = Aafin.Transpose();
    Aa0T = Aa0.Transpose();
  }

  // 4. frames
  if (c.rep_ortho != nullptr)
  {
    Tab_Grandeur_Coordonnee& t = *c.rep_ortho;
    auto vec = [&](int a) -> Coordonnee& { return t.Element(a).ConteneurCoordonnee(); };
    // For a surface in space each frame vector is a combination of the natural base, weighted by a
    // column of Aafin. With g1 = (2,0,0), g2 = (0,4,0) and diagonal weights 0.5 and 0.25, the
    // vectors are (1,0,0) and (0,1,0), and their cross product gives (0,0,1).
    if (!absolue && n_e == 3 && n_t == 2 && t.Taille() >= 3)
    {
      for (int a = 1; a <= 2; ++a)
      {
        Coordonnee& v = vec(a);
        if (v.Dimension() != n_e) v.Change_dim(n_e);
        v.Zero();
        for (int i = 1; i <= 2; ++i)
          for (int k = 1; k <= n_e; ++k) v(k) += Aafin(i, a) * (*giB_tdt)(i)(k);
      }
      vec(3) = Util::ProdVec_coor(vec(1), vec(2));
    }
    else if (!absolue && n_e >= 2 && n_t == 1)
    {
      Coordonnee& v = vec(1);
      if (v.Dimension() != n_e) v.Change_dim(n_e);
      for (int k = 1; k <= n_e; ++k) v(k) = Aafin(1, 1) * (*giB_tdt)(1)(k);
    }
    else
      for (int a = 1; a <= t.Taille() && a <= n_e; ++a)
      {
        Coordonnee& v = vec(a);
        if (v.Dimension() != n_e) v.Change_dim(n_e);
        v.Zero();
        v(a) = 1.;
      }
  }
  auto base_naturelle = [&](Tab_Grandeur_Coordonnee* t, bool duale) {
    if (t == nullptr) return;
    // Only n_t natural vectors exist, so for a membrane in 3D the third vector of the table stays
    // zero.
    for (int i = 1; i <= n_t && i <= t->Taille(); ++i)
    {
      Coordonnee& v = t->Element(i).ConteneurCoordonnee();
      if (v.Dimension() != n_e) v.Change_dim(n_e);
      for (int k = 1; k <= n_e; ++k) v(k) = duale ? (*giH_tdt)(i)(k) : (*giB_tdt)(i)(k);
    }
  };
  base_naturelle(c.rep_H, true);
  base_naturelle(c.rep_B, false);

  // 5. stress
  UHH sig_tmp;
  UHB sigHB;
  if (b_sig)
  {
    // Invariants or principal values may be requested without the stress itself; a temporary then
    // takes the place of the caller's tensor.
    TenseurHH* sig = c.sig;
    if (sig == nullptr)
    {
      sig_tmp.reset(NevezTenseurHH(n_s));
      sig = sig_tmp.get();
    }
    if (absolue)
    {
      // in space, a plane point's stress across its plane is added along its normal
      if (sig->Dimension() == n_s)
      {
        pt.SigHH_const().BaseAbsolue(*sig, *giB_tdt);
        ResultatsPtiMeca::Ajoute_hors_plan(*sig, *giB_tdt, Sig33_pti(iteg));
      }
      else
      {
        UHH tmp(NevezTenseurHH(n_s));
        pt.SigHH_const().BaseAbsolue(*tmp, *giB_tdt);
        ResultatsPtiMeca::Ajoute_hors_plan(*tmp, *giB_tdt, Sig33_pti(iteg));
        sig->Affectation_trans_dimension(*tmp, true);
        // a plane point of dimension 2: the stress across its plane lies along z
        if (n_e == 2 && sig->Dimension() == 3) sig->Coor(3, 3) = Sig33_pti(iteg);
      }
    }
    else
    {
      // Sizes may differ here too, so the components are copied or extended before the change of
      // base, which works in place.
      if (sig->Dimension() == n_t) *sig = pt.SigHH_const();
      else sig->Affectation_trans_dimension(pt.SigHH_const(), true);
      sig->ChBase(Aafin_inv);
    }
    // The mixed form is made from the point's own components and metric, not from the output
    // tensor, so principal values and invariants do not depend on the chosen frame.
    sigHB.reset(NevezTenseurHB(n_t));
    *sigHB = pt.SigHH_const() * (*gijBB_tdt);
  }

  // 6. strains
  UBB eps_tmp;
  UHB epsHB;
  // True when at least one named measure is wanted; the current strain and its increment need no
  // recomputation and do not count here.
  const bool mesures = c.alm || c.gl || c.log || c.alm_tot || c.gl_tot || c.log_tot;
  if (b_eps)
  {
    if (c.delta != nullptr) Porte_BB(absolue, pt.DeltaEpsBB_const(), *c.delta, *giH_tdt, AafinT);
    epsHB.reset(NevezTenseurHB(n_t));
    *epsHB = (*gijHH_tdt) * pt.EpsBB_const();
    TenseurBB* eps = c.eps;
    if (eps == nullptr)
    {
      eps_tmp.reset(NevezTenseurBB(n_s));
      eps = eps_tmp.get();
    }
    if (absolue && n_e == 2 && eps->Dimension() == 3)
    {
      // a plane point of dimension 2: the strain across its plane lies along z
      UBB plan(NevezTenseurBB(n_s));
      Porte_BB(absolue, pt.EpsBB_const(), *plan, *giH_tdt, AafinT);
      eps->Affectation_trans_dimension(*plan, true);
      double e33 = 0.;
      Eps33_pti(iteg, e33);
      eps->Coor(3, 3) = e33;
    }
    else
    {
      Porte_BB(absolue, pt.EpsBB_const(), *eps, *giH_tdt, AafinT);
      // in space, a plane point's strain across its plane is added along its normal
      double e33 = 0.;
      if (absolue && Eps33_pti(iteg, e33)) ResultatsPtiMeca::Ajoute_hors_plan(*eps, *giB_tdt, e33);
    }
    if (mesures)
    {
      // Work tensor on the natural base of the point, refilled by each recomputation and then
      // carried to the output frame. At TEMPS_0 the strain is zero by definition and the strain
      // computer is not called.
      UBB nat(NevezTenseurBB(n_t));
      auto cal = [&]() {
        if (temps == TEMPS_0) nat->Inita(0.);
        else def.Cal_deformation(temps, *nat);
      };
      // recomputed at temps, expressed on the current (or the initial) base
      auto recalcule = [&](TenseurBB* res, bool initiale) {
        // A null target means that the measure was not requested, so the costly recomputation is
        // skipped.
        if (res == nullptr) return;
        cal();
        Porte_BB(absolue, *nat, *res, initiale ? *giH_0 : *giH_tdt, initiale ? Aa0T : AafinT);
      };
      // the strain across the plane that a plane-stress law solves, in measure m, added to res
      // (already carried): its 33 in dimension 2, along the normal of giB in space
      auto hors_plan = [&](TenseurBB* res, MesureHorsPlan::Mesure m, const BaseB& giB) {
        double e33 = 0.;
        // In the local frame nothing is added: the strain across the plane appears only in
        // absolute axes.
        if (res == nullptr || !absolue || !Eps33_pti(iteg, e33, m)) return;
        if (n_e == 2)
        {
          if (res->Dimension() == 3) res->Coor(3, 3) = e33;
        }
        else
          ResultatsPtiMeca::Ajoute_hors_plan(*res, giB, e33);
      };
      const Enum_type_deformation mesure = def.Type_de_deformation();
      // Recorded before any change of measure, so that the destructor knows what to put back.
      remise.mesure = mesure;
      switch (mesure)
      {
        // the strain of the beams and plates is Almansi's on the natural base of their point
        case DEFORMATION_POUTRE_PLAQUE_STANDART:
        case DEFORMATION_STANDART:
          // Green-Lagrange and Almansi share the same covariant components; only the base that
          // carries them differs. For a line whose length goes from 1 to 1.2, the component is
          // (1.44 - 1) / 2 = 0.22: on the initial base it stays 0.22, on the current one it
          // becomes 0.22 / 1.44, about 0.153.
          if (c.gl != nullptr) Porte_BB(absolue, pt.EpsBB_const(), *c.gl, *giH_0, Aa0T);
          if (c.alm != nullptr) Porte_BB(absolue, pt.EpsBB_const(), *c.alm, *giH_tdt, AafinT);
          recalcule(c.alm_tot, false);
          recalcule(c.gl_tot, true);
          if (c.log || c.log_tot)
          {
            // Raised before the change, so the measure is restored even if the recomputation
            // throws. For beams and plates the line after the recomputation returns to the
            // standard measure, and the destructor then puts their own back.
            remise.remet_mesure = true;
            def.Change_type_de_deformation(DEFORMATION_LOGARITHMIQUE);
            recalcule(c.log, false);
            recalcule(c.log_tot, false);
            def.Change_type_de_deformation(DEFORMATION_STANDART);
          }
          break;
        case DEFORMATION_LOGARITHMIQUE:
          if (c.log != nullptr) Porte_BB(absolue, pt.EpsBB_const(), *c.log, *giH_tdt, AafinT);
          recalcule(c.log_tot, false);
          // The element computes logarithmic strains here, so the other measures require a passage
          // through the standard one. A single recomputation serves both Almansi and
          // Green-Lagrange, which differ only by their base.
          if (c.alm || c.gl || c.alm_tot || c.gl_tot)
          {
            remise.remet_mesure = true;
            def.Change_type_de_deformation(DEFORMATION_STANDART);
            if (c.alm || c.gl)
            {
              cal();
              if (c.alm != nullptr) Porte_BB(absolue, *nat, *c.alm, *giH_tdt, AafinT);
              if (c.gl != nullptr) Porte_BB(absolue, *nat, *c.gl, *giH_0, Aa0T);
            }
            recalcule(c.alm_tot, false);
            recalcule(c.gl_tot, true);
            def.Change_type_de_deformation(DEFORMATION_LOGARITHMIQUE);
          }
          break;
        default:
          std::cout << "\n cas de deformation non encore implante en sortie de visualisation "
                    << Nom_type_deformation(mesure) << "  affichage donc errone des valeurs !!!";
      }
      MesureHorsPlan::Mesure propre = MesureHorsPlan::ALMANSI;
      // The strain across the plane is added last, since Porte_BB writes the whole target and
      // would erase it. A measure with no across-plane counterpart is refused by De and nothing is
      // added. The total measures are not completed here.
      if (MesureHorsPlan::De(mesure, propre))
      {
        // Green-Lagrange stands on the initial base, across the initial plane
        hors_plan(c.gl, MesureHorsPlan::GREEN_LAGRANGE, *giB_0);
        hors_plan(c.alm, MesureHorsPlan::ALMANSI, *giB_tdt);
        hors_plan(c.log, MesureHorsPlan::LOGARITHMIQUE, *giB_tdt);
      }
    }
  }

  // 7. strain rate
  UBB D_tmp;
  UHB DHB;
  if (b_D)
  {
    TenseurBB* D = c.D;
    if (D == nullptr)
    {
      D_tmp.reset(NevezTenseurBB(n_s));
      D = D_tmp.get();
    }
    // Carried like the strain, on the current base; the mixed form that follows serves the
    // principal rates and the invariants.
    Porte_BB(absolue, pt.DepsBB_const(), *D, *giH_tdt, AafinT);
    DHB.reset(NevezTenseurHB(n_t));
    *DHB = (*gijHH_tdt) * pt.DepsBB_const();
  }

  // 8, 9, 14. principal values and directions, invariants
  Coordonnee lsig, leps, lD;
  // Without a container from the caller the values go to a local one, which the von Mises and
  // Tresca step reads later.
  if (vp_sig && sigHB)
    Principales(*sigHB, c.sig_pr ? *c.sig_pr : lsig, c.dir_sig, *giB_tdt, *giH_tdt, n_s, "contrainte ", 5, cas);
  // a plane state whose law holds the stress across the plane: that stress is the third
  // principal one (e3 is a principal direction), as von Mises and Tresca take it
  if (c.sig_pr != nullptr && sigHB && sigHB->Dimension() == 2)
  {
    if (c.sig_pr->Dimension() != 3) c.sig_pr->Change_dim(3);
    (*c.sig_pr)(3) = Sig33_pti(iteg);
  }
  if (vp_eps && epsHB)
    Principales(*epsHB, c.def_pr ? *c.def_pr : leps, c.dir_eps, *giB_tdt, *giH_tdt, n_s, "deformation", 6, cas);
  // a plane-stress state: the strain across the plane is the third principal one
  double e33_pr = 0.;
  // The third value is set only if the law really gives this strain; otherwise the container keeps
  // the size Principales gave it.
  if (c.def_pr != nullptr && epsHB && epsHB->Dimension() == 2 && Eps33_pti(iteg, e33_pr))
  {
    if (c.def_pr->Dimension() != 3) c.def_pr->Change_dim(3);
    (*c.def_pr)(3) = e33_pr;
  }
  if (vp_D && DHB)
    Principales(*DHB, c.vit_pr ? *c.vit_pr : lD, c.dir_D, *giB_tdt, *giH_tdt, n_s, "vitesse de deformation", 6, cas);
  // a plane point's invariants are those of its 3D state, the components across its plane
  // included
  if (sigHB && (c.sph_sig || c.q_sig || c.cos_sig)) Invariants_deviateur(*sigHB, Sig33_pti(iteg), c.sph_sig, c.q_sig, c.cos_sig);
  double e33_inv = 0.;
  // The law is questioned only when a strain invariant is wanted. If it has no such strain,
  // e33_inv stays 0 and the flag can be ignored.
  if (epsHB && (c.sph_eps || c.q_eps || c.cos_eps)) Eps33_pti(iteg, e33_inv);
  if (epsHB) Invariants_deviateur(*epsHB, e33_inv, c.sph_eps, c.q_eps, c.cos_eps);
  if (DHB) Invariants_deviateur(*DHB, pt.Deps33_const(), c.sph_D, c.q_D, c.cos_D);

  // 10. positions and kinematics
  if (c.pos != nullptr) *c.pos = def.Position_tdt();
  if (c.pos_t != nullptr) *c.pos_t = def.Position_t();
  if (c.pos_0 != nullptr) *c.pos_0 = def.Position_0();
  // Counted from the initial position at time 0, not from the position at t.
  if (c.depl != nullptr)
  {
    *c.depl = def.Position_tdt();
    *c.depl -= def.Position_0();
  }
  if (c.vit != nullptr) *c.vit = def.VitesseM_tdt();
  if (c.acc != nullptr) *c.acc = def.AccelerationM_tdt();

  // 11. normals
  if (c.nn != nullptr && !Normale(giB_tdt, *c.nn))
  {
    if (niveau > 0)
    {
      std::cout << "\n *** attention il ne s'agit pas d'un element 2D," << " le vecteur normal ne sera pas disponible";
      if (niveau > 2) std::cout << "\n element: " << Num_elt_const() << " pti " << iteg << "\n ElemMeca::Valeurs_Tensorielles(... ";
    }
    std::cout << std::endl;
  }
  // The bases at t and at time 0 are treated alike; a missing or unsuitable base leaves the vector
  // as it was and gives a warning, without stopping the run.
  for (int k = 0; k < 2; ++k)
  {
    Coordonnee* N = (k == 0) ? c.nn_t : c.nn_0;
    if (N != nullptr && !Normale((k == 0) ? giB_t : giB_0, *N))
    {
      if (niveau > 0)
      {
        std::cout << "\n *** attention il ne s'agit pas d'une metrique 2D 2D," << " le vecteur normal ne sera pas correctement calcule";
        if (niveau > 2) std::cout << "\n ElemMeca::Valeurs_Tensorielles(... ";
      }
      std::cout << std::endl;
    }
  }

  // 12. von Mises and Tresca
  const Coordonnee& ps = c.sig_pr ? *c.sig_pr : lsig;
  const double s33 = (c.mises != nullptr || c.tresca != nullptr) && sigHB ? Sig33_pti(iteg) : 0.;
  if (c.mises != nullptr && sigHB) *c.mises = ResultatsPtiMeca::Mises(ps, s33);
  if (c.tresca != nullptr && sigHB) *c.tresca = ResultatsPtiMeca::Tresca(ps, s33);

  // 13. error values
  if (c.err != nullptr)
  {
    // Without a stored error the target keeps its value, and a message appears only above print
    // level 4.
    if (erreur_sig != nullptr) *c.err = *erreur_sig;
    else if (niveau > 4) std::cout << "\n pas encore de ddl erreur dans l'element " << lieu;
  }
  if (c.err_rel != nullptr)
  {
    if (erreur_sig_relative != nullptr) *c.err_rel = *erreur_sig_relative;
    else if (niveau > 4) std::cout << "\n pas encore de ddl erreur relative dans l'element " << lieu;
  }

  // 15. equivalent strains
  const Tableau<double>& equi = pt.Deformation_equi_const();
  if (c.equi != nullptr && equi.Taille() >= 1) *c.equi = equi(1);
  if (c.duale != nullptr && equi.Taille() >= 2) *c.duale = equi(2);
  if (c.duale_maxi != nullptr && equi.Taille() >= 3) *c.duale_maxi = equi(3);
}

// ==================================================================== values at any point

void ElemMeca::Valeurs_Tensorielles_interpoler_ou_calculer(bool absolue, Enum_dure, List_io<TypeQuelconque>& liste,
                                                           Deformation& def, const Met_abstraite::Impli* impli,
                                                           const Met_abstraite::Expli_t_tdt* expli_tdt,
                                                           const Met_abstraite::Expli* expli)
{
  // Serves a point that need not be an integration point: positions, velocities, normals and
  // frames come from the strain computer and the metric given by the caller. def is used as it
  // stands, so it must already be placed on the wanted point. Stress and strain requests fall to
  // the default case, since no stored state is read here.
  const char* const lieu = "\n ElemMeca::Valeurs_Tensorielles_interpoler_ou_calculer(....";
  struct Liberation
  {
    ~Liberation() { LibereTenseur(); }
  } liberation;
  // 1. the metric given: current time t+dt (implicit, explicit at t+dt) or t
  const BaseB *giB_0 = nullptr, *giB_t = nullptr, *giB = nullptr;
  const BaseH *giH_0 = nullptr, *giH = nullptr;
  // The first metric that is not null wins, in the order implicit, explicit at t+dt, explicit at
  // t.
  if (impli != nullptr)
  {
    giB_0 = impli->giB_0; giB_t = impli->giB_t; giB = impli->giB_tdt; giH_0 = impli->giH_0; giH = impli->giH_tdt;
  }
  else if (expli_tdt != nullptr)
  {
    giB_0 = expli_tdt->giB_0; giB_t = expli_tdt->giB_t; giB = expli_tdt->giB_tdt; giH_0 = expli_tdt->giH_0;
    giH = expli_tdt->giH_tdt;
  }
  else if (expli != nullptr)
  {
    // For an evaluation at t the base at t is also the current one, so the current normal and the
    // normal at t are equal.
    giB_0 = expli->giB_0; giB_t = expli->giB_t; giB = expli->giB_t; giH_0 = expli->giH_0; giH = expli->giH_t;
  }
  else
  {
    std::cout << "\n *** cas non prevu : aucune metrique transmise "
              << "\n ElemMeca::Valeurs_Tensorielles_interpoler_ou_calculer(..." << std::endl;
    Sortie(1);
  }
  const int n_e = ParaGlob::Dimension();
  // No integration point supplies the dimension here, so it is taken from the number of base
  // vectors: 2 for a surface, 1 for a line.
  const int n_t = giB->NbVecteur();
  const int niveau = ParaGlob::NiveauImpression();
  for (TypeQuelconque& q : liste)
  {
    bool ok = true;
    switch (q.EnuTypeQuelconque().EnumTQ())
    {
      case POSITION_GEOMETRIQUE: { Coordonnee* v = Coor(q); ok = v; if (ok) *v = def.Position_tdt(); break; }
      case POSITION_GEOMETRIQUE_t: { Coordonnee* v = Coor(q); ok = v; if (ok) *v = def.Position_t(); break; }
      case POSITION_GEOMETRIQUE_t0: { Coordonnee* v = Coor(q); ok = v; if (ok) *v = def.Position_0(); break; }
      case DEPLACEMENT:
      {
        Coordonnee* v = Coor(q);
        ok = v;
        if (ok) { *v = def.Position_tdt(); *v -= def.Position_0(); }
        break;
      }
      case VITESSE: { Coordonnee* v = Coor(q); ok = v; if (ok) *v = def.VitesseM_tdt(); break; }
      case ACCELERATION: { Coordonnee* v = Coor(q); ok = v; if (ok) *v = def.AccelerationM_tdt(); break; }
      case NUM_ELEMENT: { int* v = Entier(q); ok = v; if (ok) *v = Num_elt_const(); break; }
      case NUM_MAIL_ELEM: { int* v = Entier(q); ok = v; if (ok) *v = Num_maillage(); break; }
      case NN_SURF:
      case NN_SURF_t:
      case NN_SURF_t0:
      {
        Coordonnee* v = Coor(q);
        ok = v;
        const EnumTypeQuelconque e = q.EnuTypeQuelconque().EnumTQ();
        // The same case serves three times; the name of the quantity selects the current base, the
        // one at t or the initial one.
        const BaseB* b = (e == NN_SURF) ? giB : (e == NN_SURF_t) ? giB_t : giB_0;
        if (ok && !Normale(b, *v))
        {
          if (niveau > 0)
          {
            std::cout << "\n *** attention il ne s'agit pas d'une metrique 2D 2D," << " le vecteur normal ne sera pas correctement calcule";
            if (niveau > 2) std::cout << "\n ElemMeca::Valeurs_Tensorielles_interpoler_ou_calculer(... ";
          }
          std::cout << std::endl;
        }
        break;
      }
      case REPERE_LOCAL_H:
      case REPERE_LOCAL_B:
      {
        Tab_Grandeur_Coordonnee* t = Table(q);
        ok = t;
        const bool duale = q.EnuTypeQuelconque().EnumTQ() == REPERE_LOCAL_H;
        // ok is part of the loop condition because t is null when the container has the wrong
        // type.
        for (int i = 1; ok && i <= n_t && i <= t->Taille(); ++i)
        {
          Coordonnee& v = t->Element(i).ConteneurCoordonnee();
          if (v.Dimension() != n_e) v.Change_dim(n_e);
          for (int k = 1; k <= n_e; ++k) v(k) = duale ? (*giH)(i)(k) : (*giB)(i)(k);
        }
        break;
      }
      case REPERE_LOCAL_ORTHO:
      {
        Tab_Grandeur_Coordonnee* t = Table(q);
        ok = t;
        // Leaves the switch before t is used; the entry is then reported by the test that follows.
        if (!ok) break;
        auto vec = [&](int a) -> Coordonnee& {
          Coordonnee& v = t->Element(a).ConteneurCoordonnee();
          if (v.Dimension() != n_e) v.Change_dim(n_e);
          return v;
        };
        // The frame follows the element only for a surface or a line in space and in local output;
        // the surface also needs room for a third vector. Every other request receives the global
        // axes.
        if (!absolue && ((n_e == 3 && n_t == 2 && t->Taille() >= 3) || (n_e >= 2 && n_t == 1)))
        {
          Mat_pleine Aa0(n_t, n_t, 0.), Aafin(n_t, n_t, 0.);
          // The passage matrix is built on the spot from the bases supplied, and only Aafin is
          // used afterwards, to combine the current base vectors.
          def.BasePassage(absolue, *giB_0, *giB, *giH_0, *giH, Aa0, Aafin);
          for (int a = 1; a <= n_t; ++a)
          {
            Coordonnee& v = vec(a);
            v.Zero();
            for (int i = 1; i <= n_t; ++i)
              for (int k = 1; k <= n_e; ++k) v(k) += Aafin(i, a) * (*giB)(i)(k);
          }
          // The third vector is the cross product of the first two, so it must be formed once both
          // are complete.
          if (n_t == 2) vec(3) = Util::ProdVec_coor(vec(1), vec(2));
        }
        else
          for (int a = 1; a <= t->Taille() && a <= n_e; ++a)
          {
            Coordonnee& v = vec(a);
            v.Zero();
            v(a) = 1.;
          }
        break;
      }
      default: ok = false;
    }
    if (!ok) Non_traite(q, lieu);
  }
}
