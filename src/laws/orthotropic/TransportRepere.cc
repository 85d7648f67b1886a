/*
 * Turns a stored material frame into two change-of-basis matrices for the current metric, then
 * uses them to move tensors between the natural basis and that frame. Calcul comes first: it
 * projects the frame on an initial base, norms the result with the metric of t+dt and inverts the
 * outcome. The conversions, derivatives and printing read back the members it leaves, so they
 * describe the point of the latest Calcul. A missing or degenerate frame stops the run there.
 */
#include "laws/orthotropic/TransportRepere.h"

#include <cmath>
#include <iostream>

#include "frame/ConstMath.h"
#include "frame/Sortie.h"
#include "frame/Verif.h"
#include "geometry/BaseB.h"
#include "geometry/BaseH.h"
#include "laws/framework/Loi_comp_abstraite.h"
#include "laws/orthotropic/MatricesOrtho.h"
#include "laws/orthotropic/RepereAnisotrope.h"
#include "tensors/ordre2/TenseurBB.h"
#include "tensors/ordre2/TenseurHH.h"

namespace {

// The first n vectors of a frame in absolute components, rows of v (zero beyond the
// base's dimension); false when one is missing or of dimension above 3.
template <class Base>
bool Vecteurs_repere(const Base& b, int n, double v[3][3])
{
  const int d = b.Dimension();
  // Extra vectors in the base are ignored. After a false return v must not be read, as it may be
  // untouched or only partly filled.
  if (b.NbVecteur() < n || d < 1 || d > 3)
    return false;
  for (int a = 0; a < 3; ++a)
    for (int k = 0; k < 3; ++k) v[a][k] = 0.;
  for (int a = 0; a < n; ++a)
  {
    const double* c = b.Composantes(a + 1, d);
    if (c == nullptr)
      return false;
    for (int k = 0; k < d; ++k) v[a][k] = c[k];
  }
  return true;
}

// |O_1|, |O_2| and |O_1 x O_2| above pasmalpetit, every component finite.
bool Repere_sain(const double o[3][3])
{
  for (int a = 0; a < 3; ++a)
    for (int k = 0; k < 3; ++k)
      if (!std::isfinite(o[a][k]))
        return false;
  auto norme = [](const double* x) { return std::sqrt(x[0] * x[0] + x[1] * x[1] + x[2] * x[2]); };
  // A null cross product catches parallel vectors of good length, such as (1, 0, 0) and (2, 0, 0).
  // A third vector is only tested for finiteness here; Calcul refuses a null or coplanar one
  // through its norm or the determinant.
  const double p[3] = {o[0][1] * o[1][2] - o[0][2] * o[1][1], o[0][2] * o[1][0] - o[0][0] * o[1][2],
                       o[0][0] * o[1][1] - o[0][1] * o[1][0]};
  return norme(o[0]) > ConstMath::pasmalpetit && norme(o[1]) > ConstMath::pasmalpetit &&
         norme(p) > ConstMath::pasmalpetit;
}

// r[a][j] = O_a . base(j) for a, j < n.
template <class Base>
bool Projections(const double o[3][3], const Base* base, int n, double r[3][3])
{
  double g[3][3];
  if (base == nullptr || !Vecteurs_repere(*base, n, g))
    return false;
  // The sum covers three absolute components even when n = 2, so the part of O_a normal to both
  // base vectors drops out.
  for (int a = 0; a < 3; ++a)
    for (int j = 0; j < 3; ++j) r[a][j] = (a < n && j < n) ? o[a][0] * g[j][0] + o[a][1] * g[j][1] + o[a][2] * g[j][2] : 0.;
  return true;
}

}  // namespace

bool TransportRepere::Absolus(const BaseB& b, int n, M3& v) { return Vecteurs_repere(b, n, v); }
bool TransportRepere::Absolus(const BaseH& b, int n, M3& v) { return Vecteurs_repere(b, n, v); }

void TransportRepere::Affiche(std::ostream& sort, const RepereAnisotrope& rep, const BaseH* giH_0, const BaseB* giB,
                              const BaseH* giH, bool initiaux, bool avec_alpha) const
{
  auto vecteur = [&](const char* titre, int a, const double* v, int d, const char* fin = "): ") {
    sort << titre << a + 1 << fin;
    for (int k = 0; k < d; ++k) sort << " " << v[k];
  };
  double o[3][3], gH0[3][3], gB[3][3], gH[3][3], op[3][3];
  // A base that is absent or unreadable only loses the lines that need it; the matrices at the end
  // are printed regardless.
  const bool avec_o = initiaux && rep.OH() != nullptr && Vecteurs_repere(*rep.OH(), n, o);
  const bool avec_gH0 = initiaux && giH_0 != nullptr && Vecteurs_repere(*giH_0, n, gH0);
  const bool avec_gB = giB != nullptr && Vecteurs_repere(*giB, n, gB);
  const bool avec_gH = giH != nullptr && Vecteurs_repere(*giH, n, gH);
  const bool avec_op = Vecteurs_repere(rep.Op_Htdt(), n, op);
  const int d = (giB != nullptr) ? giB->Dimension() : n;
  for (int a = 0; a < n; ++a)
  {
    if (avec_o)
      vecteur("\n  O_H(", a, o[a], 3);
    if (avec_gH0)
      vecteur("\n giH_0(", a, gH0[a], 3);
    if (avec_op)
      vecteur("\n  Op_H(", a, op[a], n);
    if (avec_alpha)
      vecteur("\n  alpha_H(", a, alpha[a], n);
    if (avec_gB)
      vecteur("\n giB_tdt(", a, gB[a], d);
    if (avec_gH)
      vecteur("\n giH_tdt(", a, gH[a], d);
    if (avec_gB)
    {
      double x[3] = {0., 0., 0.};
      for (int l = 0; l < n; ++l)
        for (int k = 0; k < 3; ++k) x[k] += beta[a][l] * gB[l][k];
      vecteur("\n op_H(", a, x, d, "):  en absolu ");
    }
  }
  double bt[3][3], gt[3][3];
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
    {
      bt[i][j] = beta[j][i];
      gt[i][j] = gamma[j][i];
    }
  MatricesOrtho::Affiche(sort, "\n beta: ", beta, n);
  MatricesOrtho::Affiche(sort, "\n beta_transpose: ", bt, n);
  MatricesOrtho::Affiche(sort, "\n gamma: ", gamma, n);
  MatricesOrtho::Affiche(sort, "\n gamma_transpose: ", gt, n);
}

void TransportRepere::Affiche_variation(std::ostream& sort, const M3& dbeta, const M3& dgamma) const
{
  double dbt[3][3];
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) dbt[i][j] = dbeta[j][i];
  MatricesOrtho::Affiche(sort, "\n d_beta: ", dbeta, n);
  MatricesOrtho::Affiche(sort, "\n d_beta_transpose: ", dbt, n);
  MatricesOrtho::Affiche(sort, "\n d_gamma: ", dgamma, n);
}

void TransportRepere::Affiche_deformation(std::ostream& sort, const Titres_deformation& t, const M3& eps_B,
                                          const M3& eps_nat, const M3& eps_p, const M3& g_B, const M3& g_H,
                                          const BaseH* giH) const
{
  double v[3][3];
  if (t.BB != nullptr)
    MatricesOrtho::Affiche(sort, t.BB, eps_B, n);
  if (t.absolu != nullptr && giH != nullptr && Vecteurs_repere(*giH, n, v))
    MatricesOrtho::Affiche_absolu(sort, t.absolu, eps_B, v, n);
  if (t.nat != nullptr)
    MatricesOrtho::Affiche(sort, t.nat, eps_nat, n);
  if (t.repere != nullptr)
    MatricesOrtho::Affiche(sort, t.repere, eps_p, n);
  if (t.gijHH != nullptr)
    MatricesOrtho::Affiche(sort, t.gijHH, g_H, n);
  double r[3][3], d[3][3];
  // Round trip for the reader: eps_p goes back through beta, then g_B lowers both indices, so the
  // results can be compared with eps_nat and eps_B.
  VersNaturel(eps_p, r);
  MatricesOrtho::Affiche(sort, "\n retour dans la base g^i de eps^{ij} :", r, n);
  MatricesOrtho::Prod3(g_B, r, g_B, d, n);
  MatricesOrtho::Affiche(sort, "\n def eps_ij :", d, n);
}

TransportRepere::TransportRepere()
{
  // With identity matrices and unit lengths, both conversions return their input unchanged until
  // the first Calcul.
  for (int i = 0; i < 3; ++i)
  {
    norme[i] = 1.;
    for (int j = 0; j < 3; ++j) alpha[i][j] = beta[i][j] = gamma[i][j] = (i == j) ? 1. : 0.;
  }
}

void TransportRepere::Calcul(const RepereAnisotrope& rep, int type_transport, const BaseH* giH_0,
                             const BaseB* giB_0, const TenseurBB& gijBB, const TenseurHH& gijHH, BaseH& Op_H,
                             const Loi_comp_abstraite& loi, const char* calcul)
{
  const bool contravariant = (type_transport == 0);
  // The metric, not the record, decides how many frame vectors are used; the other members' loops
  // rely on this n until the next call.
  n = (gijBB.Dimension() == 2) ? 2 : 3;
  double o[3][3];
  const bool present = contravariant ? (rep.OH() != nullptr && Vecteurs_repere(*rep.OH(), n, o))
                                     : (rep.OB() != nullptr && Vecteurs_repere(*rep.OB(), n, o));
  if (!present)
  {
    std::cout << "\n  *** erreur, le repere d'anisotropie n'est pas defini "
              << "on ne peut pas continuer "
              << "\n"
              << calcul;
    Sortie(1);
  }
  // Code after a call to this lambda relies on Sortie(1) not returning, since it divides by the
  // length or determinant just refused.
  auto degenere = [&]() {
    std::cout << "\n *** erreur, le repere d'anisotropie du point est degenere (vecteur nul, vecteurs "
              << "paralleles ou composantes non finies), on ne peut pas continuer ";
    loi.Signature_pti_encours(std::cout);
    std::cout << "\n" << calcul;
    Sortie(1);
  };
  if (!Repere_sain(o))
    degenere();
  bool ok = contravariant ? Projections(o, giH_0, n, alpha) : Projections(o, giB_0, n, alpha);
  KV_VERIF(ok, "\n *** erreur, la base naturelle initiale du point manque pour le transport du repere "
                   << "d'anisotropie " << "\n" << calcul);
  // the carried vectors, normed with the metric at t+dt
  for (int a = 0; a < 3; ++a)
    for (int j = 0; j < 3; ++j) beta[a][j] = gamma[a][j] = 0.;
  for (int a = 0; a < n; ++a)
  {
    // The metric must match the index position of alpha. Contravariant example: alpha = (1, 0, 0)
    // with g_11 = 4 gives n2 = 4, na = 2 and beta(1, 1) = 0.5.
    double n2 = 0.;
    for (int i = 0; i < n; ++i)
      for (int j = 0; j < n; ++j)
        n2 += alpha[a][i] * alpha[a][j] * (contravariant ? gijBB(i + 1, j + 1) : gijHH(i + 1, j + 1));
    const double na = std::sqrt(n2);
    // The negated comparison also refuses NaN, which sqrt returns for a negative n2; a plain na <=
    // pasmalpetit would let it through.
    if (!(na > ConstMath::pasmalpetit) || !std::isfinite(na))
      degenere();
    norme[a] = na;
    if (contravariant)
    {
      for (int j = 0; j < n; ++j) beta[a][j] = alpha[a][j] / na;
    }
    else
    {
      // Here alpha is normed in place, while the contravariant branch keeps it raw. Variation and
      // Derivee_eps divide by norme cubed, so they need the raw form.
      for (int j = 0; j < n; ++j) alpha[a][j] /= na;
      for (int i = 0; i < n; ++i)
      {
        // The same stretch in covariant form: alpha = 1 and g^11 = 0.25 give na = 0.5, alpha
        // becomes 2, and raising it yields 0.5 again.
        double s = 0.;
        for (int j = 0; j < n; ++j) s += gijHH(i + 1, j + 1) * alpha[a][j];
        beta[a][i] = s;
      }
    }
  }
  if (Op_H.Dimension() != n || Op_H.NbVecteur() != n)
    Op_H = BaseH(n, n);
  for (int a = 0; a < n; ++a)
  {
    double* c = Op_H.Composantes(a + 1, n);
    for (int j = 0; j < n; ++j) c[j] = beta[a][j];
  }
  const M3& b = beta;
  if (n == 2)
  {
    // gamma = (beta^T)^-1 of a 2 x 2
    const double det = b[0][0] * b[1][1] - b[0][1] * b[1][0];
    if (!(std::fabs(det) > ConstMath::pasmalpetit) || !std::isfinite(det))
      degenere();
    // The off-diagonal indices follow the transpose. For beta with rows (1, 0) and (1, 1), det = 1
    // and gamma has rows (1, -1) and (0, 1), so beta^T gamma is the identity.
    gamma[0][0] = b[1][1] / det;
    gamma[1][1] = b[0][0] / det;
    gamma[0][1] = -b[1][0] / det;
    gamma[1][0] = -b[0][1] / det;
    return;
  }
  // gamma = (beta^T)^-1 = (beta^-1)^T: gamma(a, j) = cof(j, a) / det with cof of beta^T
  const double det = b[0][0] * (b[1][1] * b[2][2] - b[1][2] * b[2][1]) -
                     b[0][1] * (b[1][0] * b[2][2] - b[1][2] * b[2][0]) +
                     b[0][2] * (b[1][0] * b[2][1] - b[1][1] * b[2][0]);
  if (!(std::fabs(det) > ConstMath::pasmalpetit) || !std::isfinite(det))
    degenere();
  // inverse of beta: inv[i][j] = cofactor(j, i) / det; gamma = inv^T
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
    {
      // Cyclic indices already carry the cofactor's sign, so no alternating factor appears. For i
      // = 0, j = 1 the numerator is b[2][1] * b[0][2] - b[2][2] * b[0][1].
      const int i1 = (j + 1) % 3, i2 = (j + 2) % 3, j1 = (i + 1) % 3, j2 = (i + 2) % 3;
      const double inv_ij = (b[i1][j1] * b[i2][j2] - b[i1][j2] * b[i2][j1]) / det;
      gamma[j][i] = inv_ij;
    }
}

void TransportRepere::VersRepere(const M3& A, M3& Ap) const
{
  // A is fully read into t before Ap is written, so both may be the same array. With gamma =
  // diag(2, 1, 1), a component A^11 = 1 becomes 4.
  double t[3][3];
  for (int a = 0; a < n; ++a)
    for (int j = 0; j < n; ++j)
    {
      double s = 0.;
      for (int k = 0; k < n; ++k) s += gamma[a][k] * A[k][j];
      t[a][j] = s;
    }
  for (int a = 0; a < n; ++a)
    for (int b = 0; b < n; ++b)
    {
      double s = 0.;
      for (int k = 0; k < n; ++k) s += t[a][k] * gamma[b][k];
      Ap[a][b] = s;
    }
}

void TransportRepere::VersNaturel(const M3& Ap, M3& A) const
{
  // This undoes VersRepere because beta^T gamma is the identity: with beta(1, 1) = 0.5, the 4
  // comes back as 0.5 * 4 * 0.5 = 1.
  double t[3][3];  // t = beta^T Ap
  for (int i = 0; i < n; ++i)
    for (int b = 0; b < n; ++b)
    {
      double s = 0.;
      for (int k = 0; k < n; ++k) s += beta[k][i] * Ap[k][b];
      t[i][b] = s;
    }
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j)
    {
      double s = 0.;
      for (int k = 0; k < n; ++k) s += t[i][k] * beta[k][j];
      A[i][j] = s;
    }
}

void TransportRepere::Variation(const M3& dg, M3& dbeta, M3& dgamma) const
{
  for (int a = 0; a < n; ++a)
  {
    // Differentiates alpha / sqrt(alpha g alpha) with alpha held fixed. For alpha = (2, 0, 0),
    // norme = 2 and dg_11 = 0.1, s = 0.4, c = -0.025 and d beta(1, 1) = -0.05.
    double s = 0.;
    for (int k = 0; k < n; ++k)
      for (int l = 0; l < n; ++l) s += alpha[a][k] * alpha[a][l] * dg[k][l];
    const double c = -0.5 * s / (norme[a] * norme[a] * norme[a]);
    for (int j = 0; j < n; ++j) dbeta[a][j] = c * alpha[a][j];
  }
  // d gamma(i, j) = -sum_mq gamma(i, q) d beta(m, q) gamma(m, j)
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j)
    {
      // Follows from differentiating gamma beta^T = identity. The sum over m needs the rows of all
      // frame vectors, so dbeta must be complete first.
      double s = 0.;
      for (int m = 0; m < n; ++m)
        for (int q = 0; q < n; ++q) s += gamma[i][q] * dbeta[m][q] * gamma[m][j];
      dgamma[i][j] = -s;
    }
}

void TransportRepere::Derivee_eps(M3x3& dbeta, M3x3& dgamma) const
{
  for (int a = 0; a < n; ++a)
  {
    // The factor is -1 instead of -0.5 because dg = 2 d eps. Entries kl and lk are equal but
    // separate, so a contraction must sum over both.
    const double c = -1. / (norme[a] * norme[a] * norme[a]);
    for (int j = 0; j < n; ++j)
      for (int k = 0; k < n; ++k)
        for (int l = 0; l < n; ++l) dbeta[a][j][k][l] = c * alpha[a][j] * alpha[a][k] * alpha[a][l];
  }
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j)
      for (int k = 0; k < n; ++k)
        for (int l = 0; l < n; ++l)
        {
          double s = 0.;
          for (int m = 0; m < n; ++m)
            for (int q = 0; q < n; ++q) s += gamma[i][q] * dbeta[m][q][k][l] * gamma[m][j];
          dgamma[i][j][k][l] = -s;
        }
}
