// Integration loops of the mechanical element: implicit residual and tangent, explicit
// residual, buckling matrices, bulk viscosity.
//
// Once warm, a loop allocates nothing per integration point: the law writes into the
// point's tensors, the work vectors and tensors are kept from one call to the next, and
// the tensor temporaries are released once per element evaluation, on every exit path.

#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <iostream>
#include <vector>

#include "control/ParaAlgoControle.h"
#include "containers/Double2.h"
#include "elements/ElemMeca.h"
#include "elements/ElemMeca_loi_gardee.h"
#include "points/LesPtIntegMecaInterne.h"
#include "enums/Enum_comp.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/Util_chaines.h"
#include "frame/VariablesTemps.h"
#include "frame/Verif.h"
#include "geometry/BaseB.h"
#include "geometry/Vecteur.h"
#include "laws/framework/VariationsMetrique.h"
#include "elements/NoyauImpliciteDense.h"
#include "nodes/DdlElement.h"
#include "nodes/Noeud.h"
#include "Resolin/Mat_pleine.h"
#include "tensors/ordre2/NevezTenseur.h"
#include "tensors/ordre2/Tenseur.h"
#include "tensors/ordre2/TenseurBB.h"
#include "tensors/ordre2/TenseurBH.h"
#include "tensors/ordre2/TenseurHH.h"

namespace {
// a^ij b_ij of two symmetric 3D tensors from their stored components (11, 22, 33, 12, 23, 13),
// the off-diagonal components of a already doubled (a2): doubling is exact, so the sum is
// that of the plain form a0 b0 + a1 b1 + a2 b2 + 2 (a3 b3 + a4 b4 + a5 b5) to the last bit.
inline double Contraction_sym3_double(const double* a2, const double* b)
{
  return a2[0] * b[0] + a2[1] * b[1] + a2[2] * b[2] + (a2[3] * b[3] + a2[4] * b[4] + a2[5] * b[5]);
}

// a2 = a with its off-diagonal components doubled.
inline void Copie_double(const double* a, double* a2)
{
  a2[0] = a[0]; a2[1] = a[1]; a2[2] = a[2];
  a2[3] = 2. * a[3]; a2[4] = 2. * a[4]; a2[5] = 2. * a[5];
}


// R(k) -= (sigma : d eps_k) p for the unknowns k = 3 r + i (from 0) of the nodes: with Almansi's
// strain in 3D, d eps_ab = 1/2 (dphi(a, r) g_b^i + dphi(b, r) g_a^i), so that, sigma being
// symmetric, sigma : d eps_k = sum_a dphi(a, r) S(a, i) with S(a, i) = sigma^ab g_b^i, formed
// once per point (with p) instead of the full contraction for each unknown.
void Forces_explicites_directes(const double* sig, const Mat_pleine& dphi, const BaseB& giB, int nbne, double p,
                                Vecteur& R)
{
  // the base vectors g_b: components 1 and 2 side by side, then component 3
  Double2 g01[3];
  double g2[3];
  const double* pg[3];
  if (giB.Composantes3D(pg))
    for (int b = 0; b < 3; b++)
    {
      g01[b] = Charge2(pg[b]);
      g2[b] = pg[b][2];
    }
  else
    for (int b = 0; b < 3; b++)
    {
      g01[b] = Double2{giB(b + 1)(1), giB(b + 1)(2)};
      g2[b] = giB(b + 1)(3);
    }
  // sig: stored components (11, 22, 33, 12, 23, 13)
  const double s[3][3] = {{sig[0], sig[3], sig[5]}, {sig[3], sig[1], sig[4]}, {sig[5], sig[4], sig[2]}};
  // S(a, i) p, each lane as the scalar p ((s_a0 g_0^i + s_a1 g_1^i) + s_a2 g_2^i)
  const Double2 p2 = Repete2(p);
  Double2 S01[3];
  double S2[3];
  for (int a = 0; a < 3; a++)
  {
    S01[a] = p2 * (Repete2(s[a][0]) * g01[0] + Repete2(s[a][1]) * g01[1] + Repete2(s[a][2]) * g01[2]);
    S2[a] = p * (s[a][0] * g2[0] + s[a][1] * g2[1] + s[a][2] * g2[2]);
  }
  double* res = R.Pointeur_vect();
  // the three unknowns of one node from its shape derivatives d0, d1, d2
  const auto un_noeud = [&](double* rr, double d0, double d1, double d2) {
    Range2(rr, Charge2(rr) - (Repete2(d0) * S01[0] + Repete2(d1) * S01[1] + Repete2(d2) * S01[2]));
    rr[2] -= d0 * S2[0] + d1 * S2[1] + d2 * S2[2];
  };
  // (the matrix's own sizes and rows, without the virtual calls)
  if (dphi.Mat_pleine::Nb_ligne() < 3 || dphi.Mat_pleine::Nb_colonne() < nbne)
  {
    // no rows to read side by side: node by node
    for (int r = 0; r < nbne; r++) un_noeud(res + 3 * r, dphi(1, r + 1), dphi(2, r + 1), dphi(3, r + 1));
    return;
  }
  const double* l[3];
  Mat_pleine& m = const_cast<Mat_pleine&>(dphi);  // row views, only read
  for (int a = 0; a < 3; a++) l[a] = m(a + 1).Pointeur_vect();
  // the nodes go by pairs r, r + 1, a lane each: the forces along i of the two, then their
  // six unknowns, side by side in the residual
  Double2 Sr[3][3];
  for (int a = 0; a < 3; a++)
  {
    Sr[a][0] = Repete2(S01[a][0]);
    Sr[a][1] = Repete2(S01[a][1]);
    Sr[a][2] = Repete2(S2[a]);
  }
  int r = 0;
  for (; r + 1 < nbne; r += 2)
  {
    const Double2 d0 = Charge2(l[0] + r), d1 = Charge2(l[1] + r), d2 = Charge2(l[2] + r);
    const Double2 f0 = d0 * Sr[0][0] + d1 * Sr[1][0] + d2 * Sr[2][0];
    const Double2 f1 = d0 * Sr[0][1] + d1 * Sr[1][1] + d2 * Sr[2][1];
    const Double2 f2 = d0 * Sr[0][2] + d1 * Sr[1][2] + d2 * Sr[2][2];
    double* rr = res + 3 * r;
    Range2(rr, Charge2(rr) - Double2{f0[0], f1[0]});
    Range2(rr + 2, Charge2(rr + 2) - Double2{f2[0], f0[1]});
    Range2(rr + 4, Charge2(rr + 4) - Double2{f1[1], f2[1]});
  }
  if (r < nbne) un_noeud(res + 3 * r, l[0][r], l[1][r], l[2][r]);
}

// The common case of ElemMeca::Verif_jacobien, which it accepts without a word: a finite
// positive Jacobian whose ratio to the initial one stays within maxi (no bound when maxi <= 1).
inline bool Jacobien_admis(double J, double J0, double maxi)
{
  if (!(J > 0.) || !std::isfinite(J)) return false;
  if (!(maxi > 1.0)) return true;
  const double rapport = (J > J0) ? J / J0 : J0 / J;
  return !(rapport > maxi);
}

// The strain's explicit drivers without variations, and with the reduced restore of the
// metric at 0 and t, for the length of one element loop.
class ModesExplicites
{
 public:
  ModesExplicites(Deformation& d, bool sans_variations, bool restauration_reduite) : def(d)
  {
    def.Explicite_sans_variations(sans_variations);
    def.Explicite_restauration_reduite(restauration_reduite);
  }
  ~ModesExplicites()
  {
    def.Explicite_sans_variations(false);
    def.Explicite_restauration_reduite(false);
  }
  ModesExplicites(const ModesExplicites&) = delete;
  ModesExplicites& operator=(const ModesExplicites&) = delete;

 private:
  Deformation& def;
};

// Work of one point evaluation, kept between calls (one evaluation at a time): the doubled
// stress variations (6 x nddl), then sigma : d2 eps (nddl x nddl), then the packed base
// variations and their products with sigma (2 x 9 nddl).
double* Variations_travail(int nddl)
{
  static Vecteur travail;
  const int taille = 6 * nddl + nddl * nddl + 18 * nddl;
  if (travail.Taille() < taille) travail.Change_taille(taille);
  return travail.Pointeur_vect();
}

// Packs the base variations dg_a/dq_k, k = 1..nddl, into D: the 3 x 3 components of k at
// 9 (k - 1), vector a at 3 a. False when a base variation is not three vectors of dimension 3.
bool Variations_base_3D(const Tableau<BaseB>& d_giB, int nddl, double* D)
{
  if (d_giB.Taille() != nddl) return false;
  for (int k = 0; k < nddl; k++)
  {
    const BaseB& b = d_giB(k + 1);
    if (b.NbVecteur() != 3) return false;
    for (int a = 0; a < 3; a++)
    {
      const double* v = b.Composantes(a + 1, 3);
      if (v == nullptr) return false;
      for (int i = 0; i < 3; i++) D[9 * k + 3 * a + i] = v[i];
    }
  }
  return true;
}

// Component i (0 to 2) along which the three vectors of the packed variation Dk lie (the
// variation of one coordinate of one node has its vectors along that coordinate), or -1.
int Direction_unique(const double* Dk)
{
  int i_seul = -1;
  for (int i = 0; i < 3; i++)
    if (Dk[i] != 0. || Dk[3 + i] != 0. || Dk[6 + i] != 0.)
    {
      if (i_seul >= 0) return -1;
      i_seul = i;
    }
  return i_seul < 0 ? 0 : i_seul;
}

// Same bits (a -0 differs from a +0: the products below would differ in the sign of a zero).
inline bool Memes_bits(double a, double b)
{
  std::uint64_t x, y;
  std::memcpy(&x, &a, sizeof x);
  std::memcpy(&y, &b, sizeof y);
  return x == y;
}

// Products of the classes of Raideur_geometrique_3D (nddl x nddl at most), kept between calls.
double* Produits_classes_travail(int nddl)
{
  static std::vector<double> g;
  if (g.size() < static_cast<size_t>(nddl) * nddl) g.resize(static_cast<size_t>(nddl) * nddl);
  return g.data();
}

// geom(k, l) = sigma : d2 eps(k, l) for the strain variations of the kinematics,
// d2 eps_ab(k, l) = (dg_a/dq_k . dg_b/dq_l + dg_b/dq_k . dg_a/dq_l) / 2, computed from the
// packed base variations D: with sigma symmetric, sigma^ab dg_a/dq_k . dg_b/dq_l. H (9 nddl)
// and dir (3 nddl) are work: sigma^ab dg_a/dq_k and the direction of each k. When k and l
// each lie along one direction, the terms off it are exact zeros and are skipped: the
// same sum. geom is nddl x nddl, by rows, symmetric; the entry (k, l), l <= k, is the
// sum of H of k times D of l.
// When every k lies along one direction, the variations whose components along their
// direction are the same (the three coordinates of one node) form a class: H along the
// direction and the sums above depend on the classes only, and are computed once per
// class and per pair of classes, with the same operands in the same order.
void Raideur_geometrique_3D(const double* sig, const double* D, int nddl, double* H, int* dir, double* geom)
{
  // sig: stored components (11, 22, 33, 12, 23, 13)
  const double s[3][3] = {{sig[0], sig[3], sig[5]}, {sig[3], sig[1], sig[4]}, {sig[5], sig[4], sig[2]}};
  int* classe = dir + nddl;     // class of each k
  int* premier = classe + nddl;  // first k of each class
  int nb = 0;
  bool par_classes = true;
  for (int k = 0; k < nddl && par_classes; k++)
  {
    const double* Dk = D + 9 * k;
    const int i = dir[k] = Direction_unique(Dk);
    if (i < 0)
    {
      par_classes = false;
      break;
    }
    int c = 0;
    for (; c < nb; c++)
    {
      const double* Dp = D + 9 * premier[c];
      const int j = dir[premier[c]];
      if (Memes_bits(Dp[j], Dk[i]) && Memes_bits(Dp[3 + j], Dk[3 + i]) && Memes_bits(Dp[6 + j], Dk[6 + i])) break;
    }
    if (c == nb) premier[nb++] = k;
    classe[k] = c;
  }
  if (par_classes)
  {
    double* G = Produits_classes_travail(nddl);
    for (int c = 0; c < nb; c++)
    {
      const int k = premier[c], i = dir[k];
      const double* Dk = D + 9 * k;
      double* Hk = H + 9 * k;
      for (int b = 0; b < 3; b++) Hk[3 * b + i] = s[0][b] * Dk[i] + s[1][b] * Dk[3 + i] + s[2][b] * Dk[6 + i];
    }
    for (int c = 0; c < nb; c++)
    {
      const int k = premier[c], i = dir[k];
      const double* Hk = H + 9 * k;
      for (int e = 0; e < nb; e++)
      {
        const int l = premier[e], j = dir[l];
        const double* Dl = D + 9 * l;
        G[c * nb + e] = Hk[i] * Dl[j] + Hk[3 + i] * Dl[3 + j] + Hk[6 + i] * Dl[6 + j];
      }
    }
    for (int k = 0; k < nddl; k++)
    {
      const double* Gk = G + classe[k] * nb;
      double* gk = geom + k * nddl;
      for (int l = 0; l <= k; l++)
      {
        const double g = dir[l] == dir[k] ? Gk[classe[l]] : 0.;
        gk[l] = g;
        geom[l * nddl + k] = g;
      }
    }
    return;
  }
  for (int k = 0; k < nddl; k++)
  {
    const double* Dk = D + 9 * k;
    double* Hk = H + 9 * k;
    for (int b = 0; b < 3; b++)
      for (int i = 0; i < 3; i++) Hk[3 * b + i] = s[0][b] * Dk[i] + s[1][b] * Dk[3 + i] + s[2][b] * Dk[6 + i];
    dir[k] = Direction_unique(Dk);
  }
  for (int k = 0; k < nddl; k++)
  {
    const double* Hk = H + 9 * k;
    for (int l = 0; l <= k; l++)
    {
      const double* Dl = D + 9 * l;
      double g = 0.;
      if (dir[k] >= 0 && dir[l] >= 0)
      {
        const int i = dir[k];
        if (dir[l] == i) g = Hk[i] * Dl[i] + Hk[3 + i] * Dl[3 + i] + Hk[6 + i] * Dl[6 + i];
      }
      else
        for (int j = 0; j < 9; j++) g += Hk[j] * Dl[j];
      geom[k * nddl + l] = g;
      geom[l * nddl + k] = g;
    }
  }
}

// Directions and classes of the base variations (see Raideur_geometrique_3D), kept
// between calls.
int* Directions_travail(int nddl)
{
  static std::vector<int> dir;
  if (static_cast<int>(dir.size()) < 3 * nddl) dir.resize(3 * static_cast<size_t>(nddl));
  return dir.data();
}

// True when the stress, every strain variation and every stress variation are stored as
// symmetric 3D tensors and the tangent has nddl columns: the loop may then run on the
// stored components.
bool Contributions_3D(const TenseurHH& sigHH, const Tableau<TenseurBB*>& d_epsBB, const Tableau<TenseurHH*>& d_sigHH,
                      int nddl, const Mat_pleine& K)
{
  if (sigHH.Dimension() != 3 || K.Nb_colonne() != nddl) return false;
  for (int k = 1; k <= nddl; k++)
    if (d_epsBB(k)->Dimension() != 3 || d_sigHH(k)->Dimension() != 3) return false;
  return true;
}
}  // namespace

namespace {

// Releases the tensor temporaries when the evaluation ends, whichever way it ends.
struct LiberationTenseursInteg
{
  LiberationTenseursInteg() = default;
  LiberationTenseursInteg(const LiberationTenseursInteg&) = delete;
  LiberationTenseursInteg& operator=(const LiberationTenseursInteg&) = delete;
  ~LiberationTenseursInteg() { LibereTenseur(); }
};

// Work vector of the Jacobian variations, kept between calls (one evaluation at a time).
Vecteur& D_jacobien_travail(int nddl)
{
  static Vecteur d_jacobien;
  if (d_jacobien.Taille() != nddl) d_jacobien.Change_taille(nddl);
  return d_jacobien;
}

// The unit variations of a metric of dimension dim (2 or 3) handed to the law by the dense
// kernel, created on first use, never freed (as the other work tensors: the tensors' pools
// may be gone at exit).
VariationsMetrique& Variations_metrique_travail(int dim)
{
  static VariationsMetrique* six = new VariationsMetrique(3);
  static VariationsMetrique* trois = new VariationsMetrique(2);
  return dim == 2 ? *trois : *six;
}

// Mixed work tensor of dimension n (1 to 3), created on first use, never freed.
TenseurBH& Mixte_travail(int n)
{
  static TenseurBH* travail[4] = {nullptr, nullptr, nullptr, nullptr};
  if (travail[n] == nullptr) travail[n] = NevezTenseurBH(n);
  return *travail[n];
}

}  // namespace

// ---------------------------------------------------------------- shared pieces

void ElemMeca::Signale_metrique_singuliere(int i) const
{
  if (ParaGlob::NiveauImpression() > 0)
    std::cout << "\n l'element " << num_elt << " du maillage " << num_maillage << " est ecrase au point d'integration "
              << i << " : il ne peut pas etre calcule dans cet etat" << std::endl;
  throw ErrJacobienNegatif_ElemMeca();
}

void ElemMeca::Signale_erreur_loi(int i, bool inconnue) const
{
  if (inconnue)
    std::cout << "\n erreur inconnue de loi de comportement, element= " << num_elt << " point d'integration= " << i
              << std::endl;
  else
    std::cout << "\n erreur de loi de comportement element= " << num_elt << " point d'integration= " << i
              << std::endl;
}

bool ElemMeca::Verif_jacobien(int i, double J, double J0, const BaseB* giB_0, const BaseB* giB_tdt,
                              const ParaAlgoControle& pa) const
{
  const int cas = pa.JabobienNegatif();
  const bool fini = std::isfinite(J);
  if (!fini)
  {
    std::cout << "\n **********  attention on a trouve un jacobien infini ou nan !! = (" << J << ")********* "
              << std::endl;
    if (cas == 2) throw ErrJacobienNegatif_ElemMeca();
  }
  if (!fini || J <= 0.)
  {
    if (ParaGlob::NiveauImpression() > 0)
      std::cout << "\n **********  attention on a trouve un jacobien  negatif!! (" << J << ")********* "
                << std::endl;
    if (cas == 1)
    {
      std::cout << "\n on annulle sa contribution. Element nb: " << num_elt << " nb d'integ : " << i;
      return false;
    }
    if (cas == 2) throw ErrJacobienNegatif_ElemMeca();
  }
  const double maxi = pa.MaxiVarJacobien();
  if (maxi > 1.0 && fini)
  {
    const double aJ = std::fabs(J);
    const double rapport = (aJ > J0) ? aJ / J0 : J0 / aJ;
    if (rapport > maxi)
    {
      if (ParaGlob::NiveauImpression() > 5)
      {
        for (int n = 1; n <= tab_noeud.Taille(); n++) tab_noeud(n)->Affiche(0);
        std::cout << "\n gi_0: ";
        if (giB_0) giB_0->Affiche();
        std::cout << "\n gi_tdt: ";
        if (giB_tdt) giB_tdt->Affiche();
      }
      if (ParaGlob::NiveauImpression() > 2)
        std::cout << "\n ***  attention la variation maximal du jacobien est atteinte  !! *** "
                  << "\n ele= " << num_elt << " nbi=  " << i << " jacobien= " << J << " jacobien_0= " << J0
                  << std::endl;
      throw ErrVarJacobienMini_ElemMeca();
    }
  }
  return true;
}

void ElemMeca::Compte_pti_ecartes(int ecartes, int nbint)
{
  ecartes_derniere_eval = ecartes;
  if (ecartes == 0) return;
  if (ecartes > nb_pti_ecartes_max) nb_pti_ecartes_max = ecartes;
  nb_pti_evalues = nbint;
  ++nb_eval_pti_ecartes;
  if (ecartes < nbint) return;
  // nothing of the element is left: computing without it would silently give another
  // structure; the step is refused, naming the element
  if (ParaGlob::Francais())
    std::cout << "\n *** erreur: l'element " << num_elt << " du maillage " << num_maillage
              << " a un jacobien negatif ou nul en tous ses " << nbint
              << " points d'integration : il est entierement retourne ou ecrase et ne peut pas etre calcule"
              << std::endl;
  else
    std::cout << "\n *** error: the element " << num_elt << " of the mesh " << num_maillage
              << " has a negative or zero Jacobian at all its " << nbint
              << " integration points: it is wholly inverted or crushed and cannot be computed" << std::endl;
  throw ErrJacobienNegatif_ElemMeca();
}

void ElemMeca::Prepare_sig_bulk()
{
  const TenseurHH& sig_t = (*lesPtIntegMeca)(1).SigHH_t_const();
  if (sig_bulkHH != nullptr && sig_bulkHH->Dimension() != sig_t.Dimension())
  {
    delete sig_bulkHH;
    sig_bulkHH = nullptr;
  }
  if (sig_bulkHH == nullptr) sig_bulkHH = NevezTenseurHH(sig_t);
}

// Prompts at a print level above 9, and only when standard input is a terminal (a batch
// run never waits); the end of input answers "n".
bool ElemMeca::Demande_affichage(const char* question)
{
  if (ParaGlob::NiveauImpression() <= 9) return false;
  if (!isatty(STDIN_FILENO)) return false;
  std::cout << question << std::flush;
  const std::string rep = lect_return_defaut(false, "n");
  return rep == "0" || rep == "o";
}

void ElemMeca::Affiche_raideur_residu(const char* entete, bool avec_raideur) const
{
  std::cout << entete << num_elt << ", maillage= " << num_maillage;
  if (avec_raideur)
  {
    std::cout << "\n raideur: ";
    raideur->Affiche();
  }
  std::cout << "\n second membre: ";
  residu->Affiche();
}

// ---------------------------------------------------------------- implicit loop

bool ElemMeca::noyau_dense = true;
bool ElemMeca::tangente_demandee = true;
long ElemMeca::tangentes_formees = 0;

bool ElemMeca::Geometrie_dense_possible(int nddl) const
{
  return noyau_dense && pt_StabMembBiel == nullptr && dilatation == 0 && somme_d_jacobien == nullptr &&
         deformation != nullptr && deformation->Sans_variations_possible(nddl) &&
         deformation->Dim_base_metrique() == 3 && NoyauImpliciteDense::Prend(nddl / 3);
}

bool ElemMeca::Noyau_dense_possible(int nddl) const
{
  if (!(noyau_dense && pt_StabMembBiel == nullptr && dilatation == 0 && loiComp != nullptr &&
        loiComp->Tangente_par_metrique() && deformation != nullptr))
    return false;
  // the plane and membrane kernels also give the sums of the thickness's variation
  switch (deformation->Disposition_variations(nddl))
  {
    case Deformation::Disposition::solide: return somme_d_jacobien == nullptr && NoyauImpliciteDense::Prend(nddl / 3);
    case Deformation::Disposition::plan: return NoyauImpliciteDense::Prend(nddl / 2);
    case Deformation::Disposition::membrane: return NoyauImpliciteDense::Prend(nddl / 3);
    case Deformation::Disposition::axisymetrique:
      return somme_d_jacobien == nullptr && NoyauImpliciteDense::Prend(nddl / 2);
    default: return false;
  }
}

bool ElemMeca::Passe_implicite_reproductible() const
{
  if (loiComp == nullptr || loiComp->Id_comport() != ISOELAS || loiTP != nullptr || bulk_viscosity != 0 ||
      type_stabHourglass != STABHOURGLASS_NON_DEFINIE || pt_StabMembBiel != nullptr || deformation == nullptr)
    return false;
  const int nddl = TableauDdl().NbDdl();
  return Noyau_dense_possible(nddl) &&
         deformation->Disposition_variations(nddl) == Deformation::Disposition::solide;
}

bool ElemMeca::Cal_implicit(DdlElement& tab_ddl, Tableau<TenseurBB*>& d_epsBB,
                            Tableau<Tableau2<TenseurBB*> >& d2_epsBB, Tableau<TenseurHH*>& d_sigHH, int nbint,
                            const Vecteur& poids, const ParaAlgoControle& pa, bool cald_Dvirtuelle)
{
  LiberationTenseursInteg liberation;
  const int nddl = tab_ddl.NbDdl();
  Vecteur& R = *residu;
  Mat_pleine& K = *raideur;
  volume = 0.;
  energie_totale.Initialisation_differenciee(energie_totale_t);
  E_el_bulk = E_el_bulk_t;
  P_el_bulk = 0.;
  if (bulk_viscosity != 0) Prepare_sig_bulk();
  Init_Integ_vol_et_temps();
  Mise_a_jour_A_calculer_force_stab();
  const bool loi_nulle = Loi_rien(loiComp->Id_comport());
  Vecteur& d_jacobien = D_jacobien_travail(nddl);
  const Met_abstraite::Impli* ex_dernier = nullptr;
  // the metric at 0 and t does not change within an increment: once stored at every point
  // it is restored from the points' records
  const bool avec_records = nbint > 0 && tab_save_def.Taille() >= nbint && tab_save_def(1) != nullptr;
  const bool premier = premier_calcul_loi && !(metrique_0_t_stockee && avec_records);

  // a law whose tangent goes through the metric, with Almansi's strain in 3D, in a plane, on
  // a membrane or an axisymmetric section: the law answers for the six (three) variations of
  // the metric and the dense kernel forms the element's terms
  // (the kernel needs no second variation of the strain: none is computed, whatever asked)
  const bool par_metrique = !loi_nulle && Noyau_dense_possible(nddl) && R.Taille() == nddl &&
                            K.Nb_ligne() == nddl && K.Nb_colonne() == nddl;
  const Deformation::Disposition disposition =
      par_metrique ? deformation->Disposition_variations(nddl) : Deformation::Disposition::aucune;
  // a metric of two vectors (plane, membrane) or the axisymmetric one
  const bool plan = disposition == Deformation::Disposition::plan || disposition == Deformation::Disposition::membrane;
  const bool axi = disposition == Deformation::Disposition::axisymetrique;
  VariationsMetrique* six = par_metrique ? &Variations_metrique_travail(plan ? 2 : 3) : nullptr;
  double* lignes_K[3 * NoyauImpliciteDense::nbne_max];
  if (par_metrique)
    for (int k = 0; k < nddl; k++) lignes_K[k] = K(k + 1).Pointeur_vect();
  else
    Prepare_d2_epsBB();
  // the kernel's rows, none for the residual alone
  const bool tangente = tangente_demandee || !par_metrique;
  double* const* const K_noyau = tangente ? lignes_K : nullptr;
  if (tangente) ++tangentes_formees;

  int ecartes = 0;  // points dropped for their Jacobian
  for (int i = 1; i <= nbint; i++)
  {
    deformation->ChangeNumInteg(i);
    deformation->Mise_a_jour_data_specif(tab_save_def(i));
    PtIntegMecaInterne& ptInteg = (*lesPtIntegMeca)(i);
    TenseurHH& sigHH = ptInteg.SigHH();
    const TenseurBB& DepsBB = ptInteg.DepsBB_const();
    EnergieMeca& energ = tab_energ(i);
    const EnergieMeca& energ_t = tab_energ_t(i);
    CompThermoPhysiqueAbstraite::SaveResul* saveTP = loiTP ? tab_save_loi_TP(i) : nullptr;
    Indique_pti_Umat(i);
    double jacobien = 0.;
    const Met_abstraite::Impli* ex = nullptr;
    Loi_gardee(
        i,
        [&] {
          if (six != nullptr)
            ex = &loiComp->Cal_implicit_metrique(tab_save_loi(i), *deformation, ptInteg, *six, jacobien, saveTP, loiTP,
                                                 false, energ, energ_t, premier);
          else
            ex = &loiComp->Cal_implicit(tab_save_loi(i), *deformation, tab_ddl, ptInteg, d_epsBB, jacobien,
                                        d_jacobien, d_sigHH, pa, saveTP, loiTP, dilatation != 0, energ, energ_t,
                                        premier);
        },
        [] {});
    ex_dernier = ex;
    if (cald_Dvirtuelle && six == nullptr) deformation->Cal_var_def_virtuelle(false, d2_epsBB(i));
    if (somme_d_jacobien != nullptr && somme_d_trace_sig != nullptr)
    {
      // the point's own trace variation, when its thickness follows it
      const bool epaisseur = somme_d_epaisseur != nullptr && trace_sig_pti != nullptr;
      if (epaisseur) *trace_sig_pti = *somme_d_trace_sig;
      if (plan)
        Sommes_trace_plan(*ex, sigHH, *six, nddl);
      else
        Somme_variations_trace(*ex, sigHH, d_sigHH, d_jacobien, nddl);
      if (epaisseur)
      {
        Vecteur& dH = *somme_d_epaisseur;
        double h0 = 0.;
        const Vecteur* dr = Variation_epaisseur_pti(i, h0);
        if (dr != nullptr && dr->Taille() == nddl)
          for (int l = 1; l <= nddl; l++) dH(l) += h0 * (*dr)(l);
        else
        {
          const double p = Pente_epaisseur_pti(i);
          const Vecteur& dS = *somme_d_trace_sig;
          const Vecteur& avant = *trace_sig_pti;
          for (int l = 1; l <= nddl; l++) dH(l) += p * (dS(l) - avant(l));
        }
      }
    }

    DeuxDoubles q;
    if (bulk_viscosity != 0) q = ModifContrainteBulk(TEMPS_tdt, *ex->gijHH_tdt, sigHH, DepsBB, *sig_bulkHH);

    const double J0 = *ex->jacobien_0;
    if (!Verif_jacobien(i, jacobien, J0, ex->giB_0, ex->giB_tdt, pa))
      ++ecartes;
    else
    {
      const double w = poids(i);
      const double p = jacobien * w;
      Calcul_Integ_vol_et_temps(1, p, i);
      volume += p;
      ptInteg.Volume_pti() = p;
      if (!loi_nulle)
      {
        energie_totale.Ajout_differenciee(energ, energ_t, p);
        E_el_bulk += p * q.un;
        P_el_bulk += p * q.deux;
        static const Tableau2<TenseurBB*> aucune;  // the kernels read no second variation
        const Tableau2<TenseurBB*>& d2 = six == nullptr ? d2_epsBB(i) : aucune;
        const double wJ = w * jacobien;
        if (plan)
          Point_plan(*ex, sigHH, *six, w, jacobien, nddl, K_noyau);
        else if (axi)
          Point_axi(*ex, sigHH, *six, w, jacobien, nddl, K_noyau);
        else if (six != nullptr)
        {
          const Mat_pleine& dphi = deformation->Dphi_courant();
          Mat_pleine& m = const_cast<Mat_pleine&>(dphi);  // row views, only read
          const double* lignes_dphi[3] = {m(1).Pointeur_vect(), m(2).Pointeur_vect(), m(3).Pointeur_vect()};
          const double* g[3];
          ex->giB_tdt->Composantes3D(g);
          const double* dsig_dg[6];
          for (int c = 0; c < 6; c++) dsig_dg[c] = six->Contrainte(c);
          NoyauImpliciteDense::Point(nddl / 3, lignes_dphi, g, sigHH.t, dsig_dg, w, jacobien, R.Pointeur_vect(),
                                     K_noyau);
        }
        else if (Contributions_3D(sigHH, d_epsBB, d_sigHH, nddl, K))
        {
          // residual and tangent on the stored components: sigma and the stress variations
          // are copied once per point with their off-diagonal terms doubled
          // dsig2 holds the six components by rows of nddl (component c of variation l at
          // c nddl + l), so that the loop over l below runs on contiguous arrays
          double* dsig2 = Variations_travail(nddl);
          for (int l = 0; l < nddl; l++)
          {
            double c2[6];
            Copie_double(d_sigHH(l + 1)->t, c2);
            for (int c = 0; c < 6; c++) dsig2[c * nddl + l] = c2[c];
          }
          const double* ds0 = dsig2;
          const double* ds1 = dsig2 + nddl;
          const double* ds2 = dsig2 + 2 * nddl;
          const double* ds3 = dsig2 + 3 * nddl;
          const double* ds4 = dsig2 + 4 * nddl;
          const double* ds5 = dsig2 + 5 * nddl;
          double s2[6];
          Copie_double(sigHH.t, s2);
          const double* dj = d_jacobien.Pointeur_vect();
          // sigma : d2 eps, symmetric in (k, l); the second variations of the strain are half
          // those of the metric, so they come from the base variations when these are at hand
          // (a few hundred bytes, against one tensor per pair)
          double* geom = dsig2 + 6 * nddl;
          double* D = geom + nddl * nddl;
          if (ex->d_giB_tdt != nullptr && Variations_base_3D(*ex->d_giB_tdt, nddl, D))
            Raideur_geometrique_3D(sigHH.t, D, nddl, D + 9 * nddl, Directions_travail(nddl), geom);
          else
            for (int k = 1; k <= nddl; k++)
              for (int l = 1; l <= k; l++)
              {
                const TenseurBB& d2kl = *d2(k, l);
                const double g = d2kl.Dimension() == 3 ? Contraction_sym3_double(s2, d2kl.t) : (sigHH && d2kl);
                geom[(k - 1) * nddl + (l - 1)] = g;
                geom[(l - 1) * nddl + (k - 1)] = g;
              }
          for (int k = 1; k <= nddl; k++)
          {
            const TenseurBB& dk = *d_epsBB(k);
            const double sig_dk = sigHH && dk;
            R(k) -= sig_dk * p;
            const double wsig_dk = w * sig_dk;
            const double e0 = dk.t[0], e1 = dk.t[1], e2 = dk.t[2], e3 = dk.t[3], e4 = dk.t[4], e5 = dk.t[5];
            const double* geom_k = geom + (k - 1) * nddl;
            double* Kk = K(k).Pointeur_vect();
            // the sum of Contraction_sym3_double, in its order
            for (int l = 0; l < nddl; l++)
              Kk[l] += wJ * ((ds0[l] * e0 + ds1[l] * e1 + ds2[l] * e2 + (ds3[l] * e3 + ds4[l] * e4 + ds5[l] * e5)) +
                             geom_k[l]) +
                       dj[l] * wsig_dk;
          }
        }
        else
          for (int k = 1; k <= nddl; k++)
          {
            const TenseurBB& dk = *d_epsBB(k);
            const double sig_dk = sigHH && dk;
            R(k) -= sig_dk * p;
            const double wsig_dk = w * sig_dk;
            for (int l = 1; l <= nddl; l++)
              K(k, l) += wJ * ((*d_sigHH(l) && dk) + (sigHH && *d2(k, l))) + d_jacobien(l) * wsig_dk;
          }
        if (pt_StabMembBiel != nullptr && !Stab_Aa_calculer()) Cal_implicit_StabMembBiel(i, *ex, nbint, w, nullptr);
      }
    }
    // the stored stress stays the law's
    if (bulk_viscosity != 0) sigHH -= *sig_bulkHH;
  }
  if (premier_calcul_loi && avec_records) metrique_0_t_stockee = true;
  Compte_pti_ecartes(ecartes, nbint);

  if (Demande_affichage("\n Raideur et second membre locaux: ? (o/n) "))
    Affiche_raideur_residu("\n Raideur et second membre locaux: elem= ", true);
  if (type_stabHourglass != STABHOURGLASS_NON_DEFINIE) Cal_implicit_hourglass(pa);
  if (pt_StabMembBiel != nullptr && ex_dernier != nullptr)
    Cal_implicit_StabMembBiel(Stab_Aa_calculer() ? 0 : -1, *ex_dernier, nbint, volume, nullptr);
  if ((type_stabHourglass != STABHOURGLASS_NON_DEFINIE || pt_StabMembBiel != nullptr) &&
      Demande_affichage("\n apres stabilisation: Raideur et second membre locaux: ? (o/n) "))
    Affiche_raideur_residu("\n Raideur et second membre locaux: elem= ", true);
  return cald_Dvirtuelle && six == nullptr;
}

namespace {

// Rows of the current shape derivatives and the two vectors at t+dt of a plane or membrane
// metric, of dimension dim.
void Plan_point(const Deformation& def, const Met_abstraite::Impli& ex, int dim, const double* dphi[2],
                const double* g[2])
{
  Mat_pleine& m = const_cast<Mat_pleine&>(def.Dphi_courant());  // row views, only read
  dphi[0] = m(1).Pointeur_vect();
  dphi[1] = m(2).Pointeur_vect();
  g[0] = ex.giB_tdt->Composantes(1, dim);
  g[1] = ex.giB_tdt->Composantes(2, dim);
  if (g[0] == nullptr || g[1] == nullptr) KV_ARRET("\n erreur: base a t+dt non plane\n ElemMeca::Cal_implicit");
}

}  // namespace

void ElemMeca::Point_plan(const Met_abstraite::Impli& ex, const TenseurHH& sigHH, const VariationsMetrique& trois,
                          double w, double jacobien, int nddl, double* const* lignes_K)
{
  const double* dphi[2];
  const double* g[2];
  const int dim = deformation->Dim_base_metrique();
  Plan_point(*deformation, ex, dim, dphi, g);
  const double* dsig_dg[3] = {trois.Contrainte(0), trois.Contrainte(1), trois.Contrainte(2)};
  if (dim == 3)
    NoyauImpliciteDense::Point_membrane(nddl / 3, dphi, g, sigHH.t, dsig_dg, w, jacobien, residu->Pointeur_vect(),
                                        lignes_K);
  else
    NoyauImpliciteDense::Point_plan(nddl / 2, dphi, g, sigHH.t, dsig_dg, w, jacobien, residu->Pointeur_vect(),
                                    lignes_K);
}

void ElemMeca::Point_axi(const Met_abstraite::Impli& ex, const TenseurHH& sigHH, const VariationsMetrique& six,
                         double w, double jacobien, int nddl, double* const* lignes_K)
{
  Mat_pleine& m = const_cast<Mat_pleine&>(deformation->Dphi_courant());  // row views, only read
  const double* dphi[2] = {m(1).Pointeur_vect(), m(2).Pointeur_vect()};
  const double* g[3];
  if (!ex.giB_tdt->Composantes3D(g)) KV_ARRET("\n erreur: base a t+dt non 3D\n ElemMeca::Cal_implicit");
  const double* dsig_dg[6];
  for (int c = 0; c < 6; c++) dsig_dg[c] = six.Contrainte(c);
  const Vecteur& phi = deformation->Phi_courant();
  NoyauImpliciteDense::Point_axi(nddl / 2, dphi, phi.Pointeur_vect(), g, sigHH.t, dsig_dg, w, jacobien,
                                 residu->Pointeur_vect(), lignes_K);
}

void ElemMeca::Sommes_trace_plan(const Met_abstraite::Impli& ex, const TenseurHH& sigHH,
                                 const VariationsMetrique& trois, int nddl)
{
  const double* dphi[2];
  const double* g[2];
  const int dim = deformation->Dim_base_metrique();
  Plan_point(*deformation, ex, dim, dphi, g);
  const double* dsig_dg[3] = {trois.Contrainte(0), trois.Contrainte(1), trois.Contrainte(2)};
  if (dim == 3)
    NoyauImpliciteDense::Sommes_trace_membrane(nddl / 3, dphi, g, *ex.jacobien_tdt, ex.gijBB_tdt->t, sigHH.t,
                                               dsig_dg, somme_d_jacobien->Pointeur_vect(),
                                               somme_d_trace_sig->Pointeur_vect());
  else
    NoyauImpliciteDense::Sommes_trace_plan(nddl / 2, dphi, g, ex.gijBB_tdt->t, sigHH.t, dsig_dg,
                                           somme_d_jacobien->Pointeur_vect(), somme_d_trace_sig->Pointeur_vect());
}

void ElemMeca::Somme_variations_trace(const Met_abstraite::Impli& ex, const TenseurHH& sigHH,
                                      const Tableau<TenseurHH*>& d_sigHH, const Vecteur& d_jacobien, int nddl)
{
  const TenseurBB& gijBB = *ex.gijBB_tdt;
  const Tableau<TenseurBB*>& d_gijBB = *ex.d_gijBB_tdt;
  Vecteur& dJ = *somme_d_jacobien;
  Vecteur& dS = *somme_d_trace_sig;
  for (int l = 1; l <= nddl; l++)
  {
    dJ(l) += d_jacobien(l);
    dS(l) += (*d_sigHH(l) && gijBB) + (sigHH && *d_gijBB(l));
  }
}

// ---------------------------------------------------------------- explicit loop

void ElemMeca::Cal_explicit(DdlElement& tab_ddl, Tableau<TenseurBB*>& d_epsBB, int nbint, const Vecteur& poids,
                            const ParaAlgoControle& pa, bool atdt)
{
  const bool reference = Reference_stab_explicite(pa);
  LiberationTenseursInteg liberation;
  const int nddl = tab_ddl.NbDdl();
  Vecteur& R = *residu;
  if (reference) R.Zero();
  volume = 0.;
  energie_totale.Initialisation_differenciee(energie_totale_t);
  E_el_bulk = E_el_bulk_t;
  P_el_bulk = 0.;
  if (bulk_viscosity != 0) Prepare_sig_bulk();
  Init_Integ_vol_et_temps();
  Mise_a_jour_A_calculer_force_stab();
  const bool loi_nulle = Loi_rien(loiComp->Id_comport());
  // the record of the metric at the point: the law's at t+dt, referenced (it lives in the
  // kinematics until the next point) when only the Jacobian check and the forces read it;
  // else a copy, as for the record at t (the membrane stabilisation reads the last one
  // after the loop)
  const Met_abstraite::Expli_t_tdt* ex_point = nullptr;
  Met_abstraite::Expli_t_tdt ex;
  bool ex_existe = false;
  // as in the implicit loop: the metric at 0 and t, once stored at every point, is restored
  // from the points' records for the rest of the increment
  const bool avec_records = nbint > 0 && tab_save_def.Taille() >= nbint && tab_save_def(1) != nullptr;
  const bool premier = premier_calcul_loi && !(metrique_0_t_stockee && avec_records);
  // a law that reads neither the metric's variations nor the strain's: the forces are then
  // formed from the shape derivatives and the base, and the drivers leave the variations out
  const bool direct = !loi_nulle && loiComp->Explicite_sans_variations() && dilatation == 0 &&
                      pt_StabMembBiel == nullptr && nbint > 0 && d_epsBB.Taille() == nddl &&
                      (*lesPtIntegMeca)(1).SigHH_const().Dimension() == 3 &&
                      deformation->Sans_variations_possible(nddl);
  // the law reads nothing of the metric at 0 and t but the Jacobian at 0, nor does the loop
  // (out of the rejected Jacobian's report, which completes it first): the rest is restored
  // once, after the last point, so that the metric ends as the full restores leave it
  const bool restauration_reduite = direct && atdt && loiComp->Explicite_metrique_tdt_seule() &&
                                    bulk_viscosity == 0 && type_stabHourglass == STABHOURGLASS_NON_DEFINIE;
  const ModesExplicites modes(*deformation, direct, restauration_reduite);
  const Enum_comp id_loi = loiComp->Id_comport();
  const bool via_umat = id_loi == LOI_VIA_UMAT || id_loi == LOI_VIA_UMAT_CP;
  // the point tables hold every point of the loop: they are read from their first element,
  // without an index check per access
  const bool tables_pleines = nbint > 0 && tab_save_def.Taille() >= nbint && lesPtIntegMeca->NbPti() >= nbint &&
                              tab_energ.Taille() >= nbint && tab_energ_t.Taille() >= nbint &&
                              tab_save_loi.Taille() >= nbint;
  Deformation::SaveDefResul* const* save_def_1 = tables_pleines ? &tab_save_def(1) : nullptr;
  PtIntegMecaInterne* pti_1 = tables_pleines ? &(*lesPtIntegMeca)(1) : nullptr;
  EnergieMeca* energ_1 = tables_pleines ? &tab_energ(1) : nullptr;
  const EnergieMeca* energ_t_1 = tables_pleines ? &tab_energ_t(1) : nullptr;
  Loi_comp_abstraite::SaveResul* const* save_loi_1 = tables_pleines ? &tab_save_loi(1) : nullptr;
  const double* poids_1 = poids.Taille() >= nbint ? poids.Pointeur_vect() : nullptr;
  const double maxi_var_jacobien = pa.MaxiVarJacobien();
  const bool avec_integrales = integ_vol_typeQuel.get() != nullptr || integ_vol_t_typeQuel.get() != nullptr;

  int ecartes = 0;  // points dropped for their Jacobian
  const Met_abstraite::Noeuds_tdt_figes noeuds_figes(atdt ? metrique : nullptr, tab_noeud);
  for (int i = 1; i <= nbint; i++)
  {
    deformation->ChangeNumInteg(i);
    deformation->Mise_a_jour_data_specif(tables_pleines ? save_def_1[i - 1] : tab_save_def(i));
    PtIntegMecaInterne& ptInteg = tables_pleines ? pti_1[i - 1] : (*lesPtIntegMeca)(i);
    TenseurHH& sigHH = ptInteg.SigHH();
    const TenseurBB& DepsBB = ptInteg.DepsBB_const();
    EnergieMeca& energ = tables_pleines ? energ_1[i - 1] : tab_energ(i);
    const EnergieMeca& energ_t = tables_pleines ? energ_t_1[i - 1] : tab_energ_t(i);
    CompThermoPhysiqueAbstraite::SaveResul* saveTP = loiTP ? tab_save_loi_TP(i) : nullptr;
    if (via_umat) Indique_pti_Umat(i);
    double jacobien = 0.;
    DeuxDoubles q;
    Loi_gardee(
        i,
        [&] {
          Loi_comp_abstraite::SaveResul* save_loi = tables_pleines ? save_loi_1[i - 1] : tab_save_loi(i);
          if (atdt)
          {
            ex_point = &loiComp->Cal_explicit_tdt(save_loi, *deformation, tab_ddl, ptInteg, d_epsBB, jacobien, saveTP,
                                                  loiTP, dilatation != 0, energ, energ_t, premier);
            if (pt_StabMembBiel != nullptr || bulk_viscosity != 0)
            {
              ex = *ex_point;
              ex_point = &ex;
            }
          }
          else
          {
            ex = loiComp->Cal_explicit_t(save_loi, *deformation, tab_ddl, ptInteg, d_epsBB, jacobien, saveTP,
                                         loiTP, dilatation != 0, energ, energ_t, premier)
                     .T_dans_tdt();
            ex_point = &ex;
          }
          ex_existe = true;
          if (bulk_viscosity != 0)
          {
            if (atdt)
              q = ModifContrainteBulk(TEMPS_tdt, *ex_point->gijHH_tdt, sigHH, DepsBB, *sig_bulkHH);
            else
              q = ModifContrainteBulk(TEMPS_t, *ex_point->gijHH_t, sigHH, DepsBB, *sig_bulkHH);
          }
        },
        [&] { deformation->Complete_metrique_0_t(); });  // the metric left whole

    const double J0 = *ex_point->jacobien_0;
    const BaseB* giB_fin = atdt ? ex_point->giB_tdt : ex_point->giB_t;
    bool admis = Jacobien_admis(jacobien, J0, maxi_var_jacobien);
    if (!admis)
    {
      // the report reads the base at 0
      deformation->Complete_metrique_0_t();
      admis = Verif_jacobien(i, jacobien, J0, ex_point->giB_0, giB_fin, pa);
    }
    if (!admis)
      ++ecartes;
    else
    {
      const double w = poids_1 != nullptr ? poids_1[i - 1] : poids(i);
      const double p = jacobien * w;
      if (avec_integrales) Calcul_Integ_vol_et_temps(2, p, i);
      energie_totale.Ajout_differenciee(energ, energ_t, p);
      volume += p;
      ptInteg.Volume_pti() = p;
      if (!loi_nulle)
      {
        E_el_bulk += p * q.un;
        P_el_bulk += p * q.deux;
        if (direct)
          Forces_explicites_directes(sigHH.t, deformation->Dphi_courant(), *giB_fin, nddl / 3, p, R);
        else
          for (int k = 1; k <= nddl; k++) R(k) -= (sigHH && *d_epsBB(k)) * p;
        if (pt_StabMembBiel != nullptr && !Stab_Aa_calculer()) Cal_explicit_StabMembBiel(i, ex, nbint, w, nullptr);
      }
    }
    if (bulk_viscosity != 0) sigHH -= *sig_bulkHH;
  }
  if (restauration_reduite) deformation->Complete_metrique_0_t();
  if (premier_calcul_loi && avec_records) metrique_0_t_stockee = true;

  Compte_pti_ecartes(ecartes, nbint);
  if (Demande_affichage("\n Second membre local: ? (o/n) "))
    Affiche_raideur_residu("\n Second membre local: elem= ", false);
  if (type_stabHourglass != STABHOURGLASS_NON_DEFINIE) Cal_explicit_hourglass(atdt, pa);
  if (pt_StabMembBiel != nullptr && ex_existe) Cal_explicit_StabMembBiel(-1, ex, nbint, volume, nullptr);
  if ((type_stabHourglass != STABHOURGLASS_NON_DEFINIE || pt_StabMembBiel != nullptr) &&
      Demande_affichage("\n apres stabilisation: Second membre local: ? (o/n) "))
    Affiche_raideur_residu("\n Second membre local: elem= ", false);
}

// ---------------------------------------------------------------- buckling

bool ElemMeca::Cal_matGeom_Init(Mat_pleine& matGeom, Mat_pleine& matInit, DdlElement& tab_ddl,
                                Tableau<TenseurBB*>& d_epsBB, Tableau<Tableau2<TenseurBB*> >& d2_epsBB,
                                Tableau<TenseurHH*>& d_sigHH, int nbint, const Vecteur& poids,
                                const ParaAlgoControle& pa, bool cald_Dvirtuelle, bool geometrie_dense)
{
  const int nddl = tab_ddl.NbDdl();
  // a law answering through the metric: both terms on the dense kernel
  if (geometrie_dense && Flambage_dense_possible(nddl) && matGeom.Nb_ligne() == nddl && matGeom.Nb_colonne() == nddl &&
      matInit.Nb_ligne() == nddl && matInit.Nb_colonne() == nddl)
  {
    Cal_matGeom_Init_dense(matGeom, matInit, nbint, poids);
    return false;
  }
  LiberationTenseursInteg liberation;
  volume = 0.;
  Vecteur& d_jacobien = D_jacobien_travail(nddl);
  // a solid with Almansi's strain: the geometric term from the shape derivatives, without
  // the second variations of the strain
  const bool dense = geometrie_dense && Geometrie_dense_possible(nddl) && matGeom.Nb_ligne() == nddl &&
                     matGeom.Nb_colonne() == nddl;
  double* lignes_G[3 * NoyauImpliciteDense::nbne_max];
  if (dense)
    for (int k = 0; k < nddl; k++) lignes_G[k] = matGeom(k + 1).Pointeur_vect();
  else
    Prepare_d2_epsBB();
  for (int i = 1; i <= nbint; i++)
  {
    deformation->ChangeNumInteg(i);
    deformation->Mise_a_jour_data_specif(tab_save_def(i));
    PtIntegMecaInterne& ptInteg = (*lesPtIntegMeca)(i);
    const TenseurHH& sigHH = ptInteg.SigHH_const();
    CompThermoPhysiqueAbstraite::SaveResul* saveTP = loiTP ? tab_save_loi_TP(i) : nullptr;
    Indique_pti_Umat(i);
    double jacobien = 0.;
    Loi_gardee(
        i,
        [&] {
          loiComp->Cal_flamb_lin(tab_save_loi(i), *deformation, tab_ddl, ptInteg, d_epsBB, jacobien, d_jacobien,
                                 d_sigHH, pa, saveTP, loiTP, dilatation != 0, tab_energ(i), tab_energ_t(i),
                                 premier_calcul_loi);
        },
        [] {});
    const bool dense_ici = dense && sigHH.Dimension() == 3;
    if (dense && !dense_ici)
    {
      Prepare_d2_epsBB();
      deformation->Cal_var_def_virtuelle(false, d2_epsBB(i));
    }
    else if (cald_Dvirtuelle && !dense)
      deformation->Cal_var_def_virtuelle(false, d2_epsBB(i));
    const double p = jacobien * poids(i);
    volume += p;
    ptInteg.Volume_pti() = p;
    if (dense_ici)
    {
      const Mat_pleine& dphi = deformation->Dphi_courant();
      Mat_pleine& m = const_cast<Mat_pleine&>(dphi);  // row views, only read
      const double* lignes_dphi[3] = {m(1).Pointeur_vect(), m(2).Pointeur_vect(), m(3).Pointeur_vect()};
      NoyauImpliciteDense::Geometrique(nddl / 3, lignes_dphi, sigHH.t, p, lignes_G);
    }
    static const Tableau2<TenseurBB*> aucune;  // the dense geometric term reads none
    const Tableau2<TenseurBB*>& d2 = dense_ici ? aucune : d2_epsBB(i);
    if (Contributions_3D(sigHH, d_epsBB, d_sigHH, nddl, matInit))
    {
      // the same contractions, on the components, without the virtual calls
      const double* s = sigHH.t;
      for (int k = 1; k <= nddl; k++)
      {
        const double* ek = d_epsBB(k)->t;
        double* ligne_init = matInit(k).Pointeur_vect();
        for (int l = 1; l <= nddl; l++) ligne_init[l - 1] += Contraction_sym3(d_sigHH(l)->t, ek) * p;
        if (dense_ici) continue;
        double* ligne_geom = matGeom(k).Pointeur_vect();
        for (int l = 1; l <= nddl; l++)
        {
          const TenseurBB& d2kl = *d2(k, l);
          ligne_geom[l - 1] += (d2kl.Dimension() == 3 ? Contraction_sym3(s, d2kl.t) : (sigHH && d2kl)) * p;
        }
      }
      continue;
    }
    for (int k = 1; k <= nddl; k++)
    {
      const TenseurBB& dk = *d_epsBB(k);
      for (int l = 1; l <= nddl; l++)
      {
        matInit(k, l) += (*d_sigHH(l) && dk) * p;
        if (!dense_ici) matGeom(k, l) += (sigHH && *d2(k, l)) * p;
      }
    }
  }
  return !dense;
}

// ---------------------------------------------------------------- bulk viscosity

DeuxDoubles ElemMeca::ModifContrainteBulk(Enum_dure temps, const TenseurHH& gijHH, TenseurHH& sigHH,
                                          const TenseurBB& DepsBB, TenseurHH& sig_bulk)
{
  const int dim = DepsBB.Dimension() < 0 ? -DepsBB.Dimension() : DepsBB.Dimension();
  TenseurBH& D_BH = Mixte_travail(dim);
  DepsBB.Multiplie(D_BH, gijHH);
  const double trD = D_BH.Trace();
  DeuxDoubles res;
  if (bulk_viscosity == 2 || trD < 0.)
  {
    const double l = LongueurGeometrique_mini(1);
    const double c = std::sqrt(Calcul_maxi_E_qui(temps) / masse_volumique);
    const double q = (c_carreBulk * l * trD * trD - c_traceBulk * c * trD) * masse_volumique * l;
    // sig_bulk = -q g^ij
    sig_bulk.Inita(0.);
    sig_bulk.Somme(sig_bulk, gijHH);
    sig_bulk *= -q;
    sigHH += sig_bulk;
    const double dt = ParaGlob::Variables_de_temps()->IncreTempsCourant();
    res = DeuxDoubles(-q * trD * dt, -q * trD);
  }
  else
    sig_bulk.Inita(0.);
  return res;
}
