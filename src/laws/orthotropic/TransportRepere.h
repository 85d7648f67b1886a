#ifndef TRANSPORTREPERE_H
#define TRANSPORTREPERE_H

// The material frame carried to t+dt at one integration point, and the change-of-basis
// matrices between it and the natural basis, as the anisotropic laws compute them at the
// start of each stress computation.
//
// Contravariant transport: alpha(a)^j = O_a . g^j(0) is carried unchanged; norme(a) =
// |alpha(a)| with the metric at t+dt; Op_H(a) = alpha(a) / norme(a). Covariant transport:
// alpha(a)_j = O_a . g_j(0), normed with g^ij, raised by g^ij into Op_H(a). Then
// beta(a, j) = Op_H(a)^j (O'_a = beta(a, j) g_j), gamma = inverse of beta^T (O'^a =
// gamma(a, j) g^j). A contravariant tensor has frame components gamma A gamma^T and comes
// back as beta^T A' beta.
//
// The frame has three vectors, or two in the surface of a membrane or shell when the metric
// is two-dimensional: then only the leading 2 x 2 blocks of the arrays are used (the base
// of the initial natural vectors has two vectors of the problem space).
//
// This is scratch: one object serves every point of a law, each computation overwrites it
// and reads it back within the same call. Plain 3 x 3 arrays (0-based): nothing allocated.

#include <iosfwd>

class BaseB;
class BaseH;
class Loi_comp_abstraite;
class RepereAnisotrope;
class TenseurBB;
class TenseurHH;

class TransportRepere
{
 public:
  using M3 = double[3][3];
  // d(.)/d eps_kl of a 3 x 3 matrix: [i][j][k][l].
  using M3x3 = double[3][3][3][3];

  TransportRepere();

  // Carries the frame of rep to t+dt with the initial natural bases (absolute
  // components) and the metric at t+dt, writes Op_H (n vectors of dimension n, n the
  // dimension of the metric) and forms
  // beta and gamma. A point whose record holds no frame of the kind the transport needs
  // stops the run ("repere d'anisotropie n'est pas defini", then calcul, the line naming
  // the computation); so does a frame with a null, parallel or non-finite vector, or one
  // the metric turns degenerate, the message naming the element and the point of loi.
  void Calcul(const RepereAnisotrope& rep, int type_transport, const BaseH* giH_0, const BaseB* giB_0,
              const TenseurBB& gijBB, const TenseurHH& gijHH, BaseH& Op_H, const Loi_comp_abstraite& loi,
              const char* calcul);

  // Ap = gamma A gamma^T (natural contravariant components to the carried frame).
  void VersRepere(const M3& A, M3& Ap) const;
  // A = beta^T Ap beta (back to the natural basis).
  void VersNaturel(const M3& Ap, M3& A) const;
  // Variation of beta and gamma for a variation dg of the covariant metric
  // (contravariant transport): s_a = alpha(a) dg alpha(a), d beta(a, j) = -0.5
  // alpha(a)^j s_a / norme(a)^3, d gamma = -gamma (d beta)^T gamma.
  void Variation(const M3& dg, M3& dbeta, M3& dgamma) const;
  // The same with respect to the covariant strain (dg_kl = 2 d eps_kl).
  void Derivee_eps(M3x3& dbeta, M3x3& dgamma) const;

  // Diagnostics of the last computation (printing changes nothing): for each frame vector a,
  // with initiaux the initial one "\n  O_H(" a "): " (contravariant frames) and g^a(0)
  // "\n giH_0(" a "): "; the carried one "\n  Op_H(" a "): ", with alpha
  // "\n  alpha_H(" a "): "; the natural vectors of t+dt "\n giB_tdt(" a "): " and
  // "\n giH_tdt(" a "): " and the carried vector in absolute components
  // "\n op_H(" a "):  en absolu " (those given); then "\n beta: ", "\n beta_transpose: ",
  // "\n gamma: " and "\n gamma_transpose: ".
  void Affiche(std::ostream& sort, const RepereAnisotrope& rep, const BaseH* giH_0, const BaseB* giB,
               const BaseH* giH, bool initiaux, bool alpha) const;
  // "\n d_beta: ", "\n d_beta_transpose: ", "\n d_gamma: " and the matrices.
  void Affiche_variation(std::ostream& sort, const M3& dbeta, const M3& dgamma) const;
  // Labels of the strain diagnostics; a null one is not printed.
  struct Titres_deformation
  {
    const char* BB;      // eps_ij
    const char* absolu;  // eps in absolute components (on the dual base of t+dt)
    const char* nat;     // eps^ij
    const char* repere;  // eps'^ab
    const char* gijHH;   // g^ij
  };
  // The strain of a computation: eps_B (covariant), eps_nat (natural contravariant), eps_p
  // (frame), with the metric g_B, g_H and the dual base giH of t+dt (null: no absolute
  // form); then eps_p brought back "\n retour dans la base g^i de eps^{ij} :" and lowered
  // "\n def eps_ij :".
  void Affiche_deformation(std::ostream& sort, const Titres_deformation& t, const M3& eps_B, const M3& eps_nat,
                           const M3& eps_p, const M3& g_B, const M3& g_H, const BaseH* giH) const;
  // Absolute components (rows) of the first n vectors of a base; false when there are fewer
  // or their dimension is above 3.
  static bool Absolus(const BaseB& b, int n, M3& v);
  static bool Absolus(const BaseH& b, int n, M3& v);

  // The matrices of the last computation, valid until the next one.
  const M3& Beta() const { return beta; }
  const M3& Gamma() const { return gamma; }
  const M3& Alpha() const { return alpha; }
  const double* Norme() const { return norme; }
  // Number of frame vectors of the last computation (3, or 2 on a surface).
  int Dim() const { return n; }

 private:
  M3 alpha;      // row a: the components of O_a on the initial natural basis (normed when covariant)
  double norme[3];  // length of alpha(a) at t+dt
  M3 beta;       // row a: Op_H(a)
  M3 gamma;      // inverse of beta^T
  int n = 3;     // number of frame vectors in use
};

#endif
