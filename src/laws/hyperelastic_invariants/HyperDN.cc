/*
 * Computes the stress of three-dimensional hyperelastic laws whose potential depends on Ieps, V
 * and II, with its variations per degree of freedom or per strain component. Each of the three
 * computations obtains the invariants, checks V, asks the concrete law for the potential and its
 * derivatives, checks those, turns them into coefficients a0, a1, a2 and assembles the stress in
 * mixed components before raising an index. Contrainte leaves the squared strain and the mixed
 * stress in members that Variation_contrainte reads, so it must run first for the same point.
 * These work members are shared by successive calls, so one object handles one point at a time.
 * Unusable values leave through ErrNonConvergence_loiDeComportement.
 */
#include "laws/hyperelastic_invariants/HyperDN.h"

#include <cmath>
#include <iostream>

#include "enums/Enum_comp.h"
#include "frame/Verif.h"
#include "geometry/Vecteur.h"
#include "kinematics/Met_abstraite.h"
#include "nodes/DdlElement.h"
#include "points/EnergieMeca.h"
#include "tensors/ordre2/NevezTenseur.h"
#include "tensors/ordre2/Tenseur.h"
#include "tensors/ordre2/Tenseur3BB.h"
#include "tensors/ordre2/Tenseur3HB.h"
#include "tensors/ordre2/Tenseur_ns3BB.h"
#include "tensors/ordre2/Tenseur_ns3HH.h"
#include "tensors/ordre4/TenseurQ.h"

namespace {

// Gives the tensor temporaries back on every exit of a computation.
class LiberationTenseursHDN
{
 public:
  // quatre asks for the fourth-order temporaries to be given back too; only Calcul_dsigma_deps
  // passes true. Being a local object, it also acts when a check throws.
  explicit LiberationTenseursHDN(bool quatre) : quatre_(quatre) {}
  ~LiberationTenseursHDN()
  {
    LibereTenseur();
    if (quatre_)
      LibereTenseurQ();
  }
  // Not copyable: a copy would give the temporaries back a second time, possibly while the
  // computation still uses them.
  LiberationTenseursHDN(const LiberationTenseursHDN&) = delete;
  LiberationTenseursHDN& operator=(const LiberationTenseursHDN&) = delete;

 private:
  bool quatre_;
};

// 3 x 3 components, row i column j from 0.
struct MatHDN
{
  double m[3][3];
};

// Reads through a(i, j) counted from 1 into a plain array counted from 0. The products that follow
// then work on local copies, so a result may be written into a tensor that was one of the
// operands.
template <class T>
MatHDN LitHDN(const T& a)
{
  MatHDN r;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) r.m[i][j] = a(i + 1, j + 1);
  return r;
}

MatHDN ProduitHDN(const MatHDN& a, const MatHDN& b)
{
  // The result is a separate local, so a and b may be the same matrix, as in the square of the
  // strain.
  MatHDN r;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      r.m[i][j] = a.m[i][0] * b.m[0][j] + a.m[i][1] * b.m[1][j] + a.m[i][2] * b.m[2][j];
  return r;
}

// Writes the nine components independently, as a mixed tensor needs: eps_i^j generally differs
// from eps_j^i once the metric is not the identity.
template <class T>
void EcritHDN(const MatHDN& a, T& res)
{
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) res.Coor(i + 1, j + 1) = a.m[i][j];
}

// Symmetric storage: the mean of each off-diagonal pair.
template <class T>
void EcritSymHDN(const MatHDN& a, T& res)
{
  for (int i = 0; i < 3; ++i)
  {
    res.Coor(i + 1, i + 1) = a.m[i][i];
    // Only the lower triangle is written, the storage serving both positions. A pair 2.0 and 2.2
    // is stored as 2.1, which evens out the rounding of the products.
    for (int j = 0; j < i; ++j) res.Coor(i + 1, j + 1) = 0.5 * (a.m[i][j] + a.m[j][i]);
  }
}

// Inverse of a symmetric positive matrix by cofactors.
MatHDN InverseHDN(const MatHDN& a)
{
  // The c terms are already the transposed cofactors, so dividing by the determinant finishes the
  // inverse. For diag(1, 1, 0.8), det = 0.8 and the diagonal becomes 0.8/0.8, 0.8/0.8, 1/0.8 = 1,
  // 1, 1.25. The determinant is not tested: the matrix must be invertible.
  const double (&m)[3][3] = a.m;
  MatHDN c;
  c.m[0][0] = m[1][1] * m[2][2] - m[1][2] * m[2][1];
  c.m[0][1] = m[0][2] * m[2][1] - m[0][1] * m[2][2];
  c.m[0][2] = m[0][1] * m[1][2] - m[0][2] * m[1][1];
  c.m[1][0] = m[1][2] * m[2][0] - m[1][0] * m[2][2];
  c.m[1][1] = m[0][0] * m[2][2] - m[0][2] * m[2][0];
  c.m[1][2] = m[0][2] * m[1][0] - m[0][0] * m[1][2];
  c.m[2][0] = m[1][0] * m[2][1] - m[1][1] * m[2][0];
  c.m[2][1] = m[0][1] * m[2][0] - m[0][0] * m[2][1];
  c.m[2][2] = m[0][0] * m[1][1] - m[0][1] * m[1][0];
  const double det = m[0][0] * c.m[0][0] + m[0][1] * c.m[1][0] + m[0][2] * c.m[2][0];
  // The row is taken by reference so that the division changes c itself.
  for (auto& l : c.m)
    for (double& x : l) x /= det;
  return c;
}

}  // namespace

// ------------------------------------------------------------------ point record

template <class HH, class BB, class BH, class HB, class NHH, class NBB>
Loi_comp_abstraite::SaveResul& HyperDN<HH, BB, BH, HB, NHH, NBB>::SaveResulHyperDN::operator=(const SaveResul& a)
{
  // Copies jacobien_0 alone; a record of another type throws std::bad_cast.
  jacobien_0 = dynamic_cast<const SaveResulHyperDN&>(a).jacobien_0;
  return *this;
}

template <class HH, class BB, class BH, class HB, class NHH, class NBB>
void HyperDN<HH, BB, BH, HB, NHH, NBB>::SaveResulHyperDN::Affiche() const
{
  std::cout << "\n SaveResulHyperDN: jacobien_0= " << jacobien_0 << " ";
}

// ------------------------------------------------------------------ construction

template <class HH, class BB, class BH, class HB, class NHH, class NBB>
HyperDN<HH, BB, BH, HB, NHH, NBB>::HyperDN(Enum_comp id_compor, Enum_categorie_loi_comp id_categorie, int dimension_loi)
    : Loi_comp_abstraite(id_compor, id_categorie, dimension_loi)
{
}

template <class HH, class BB, class BH, class HB, class NHH, class NBB>
HyperDN<HH, BB, BH, HB, NHH, NBB>::HyperDN(const std::string& nom, Enum_categorie_loi_comp id_categorie,
                                           int dimension_loi)
    : Loi_comp_abstraite(nom, id_categorie, dimension_loi)
{
}

// Only the base part is copied. The work tensors and tables hold nothing to carry over, since each
// computation refills those it reads.
template <class HH, class BB, class BH, class HB, class NHH, class NBB>
HyperDN<HH, BB, BH, HB, NHH, NBB>::HyperDN(const HyperDN& a) : Loi_comp_abstraite(a)
{
}

// ------------------------------------------------------------------ coefficients

template <class HH, class BB, class BH, class HB, class NHH, class NBB>
void HyperDN<HH, BB, BH, HB, NHH, NBB>::Alpha(double jacobien_0, double V, double Ieps, double EV, double EII,
                                              double EIeps, double& a0, double& a1, double& a2) const
{
  const double h = 1. / (jacobien_0 * V);
  a0 = h * (EV * V + EIeps - (Ieps / 3.) * EII);
  a1 = h * ((1. + 2. * Ieps / 3.) * EII - 2. * EIeps);
  a2 = -2. * h * EII;
}

// Gives the same coefficients as Alpha and their variations. The brackets l0, l1, l2 are kept
// apart from h so that the product rule applies to each h l; a change to the formulas of Alpha
// must be repeated here, in the brackets and in their variations.
template <class HH, class BB, class BH, class HB, class NHH, class NBB>
void HyperDN<HH, BB, BH, HB, NHH, NBB>::Alpha_var(double jacobien_0, double V, const Tableau<double>& dV_,
                                                  double Ieps, const Tableau<double>& dIeps_,
                                                  const Tableau<double>& dII_, double EV, double EII, double EIeps,
                                                  double EVV, double EII2, double EIeps2, double EIIV,
                                                  double EIepsV, double EIepsII, double& a0, double& a1,
                                                  double& a2, Tableau<double>& da0_, Tableau<double>& da1_,
                                                  Tableau<double>& da2_) const
{
  const double h = 1. / (jacobien_0 * V);
  const double l0 = EV * V + EIeps - (Ieps / 3.) * EII;
  const double l1 = (1. + 2. * Ieps / 3.) * EII - 2. * EIeps;
  const double l2 = -2. * EII;
  a0 = h * l0;
  a1 = h * l1;
  a2 = h * l2;
  // dV_ sets the number of directions; the other tables must be at least as long, which
  // Dimensionne ensures.
  for (int i = 1; i <= dV_.Taille(); ++i)
  {
    const double dv = dV_(i), di = dIeps_(i), ds = dII_(i);
    // jacobien_0 is constant, so 1/J varies through V only. With jacobien_0 = 2, V = 0.5 and dv =
    // 0.1, h = 1 and dh = -0.2.
    const double dh = -h * h * jacobien_0 * dv;
    // Chain rule on the three first derivatives. Each mixed second derivative serves twice, EIIV
    // for instance in both dEV and dEII, which relies on the symmetry of second derivatives.
    const double dEV = EVV * dv + EIIV * ds + EIepsV * di;
    const double dEII = EIIV * dv + EII2 * ds + EIepsII * di;
    const double dEIeps = EIepsV * dv + EIepsII * ds + EIeps2 * di;
    // EV V and Ieps EII are products of varying quantities, so each gives two terms.
    const double dl0 = dEV * V + EV * dv + dEIeps - (di / 3.) * EII - (Ieps / 3.) * dEII;
    const double dl1 = (2. * di / 3.) * EII + (1. + 2. * Ieps / 3.) * dEII - 2. * dEIeps;
    const double dl2 = -2. * dEII;
    da0_(i) = dh * l0 + h * dl0;
    da1_(i) = dh * l1 + h * dl1;
    da2_(i) = dh * l2 + h * dl2;
  }
}

// ------------------------------------------------------------------ checks and pieces

template <class HH, class BB, class BH, class HB, class NHH, class NBB>
void HyperDN<HH, BB, BH, HB, NHH, NBB>::Verifie_V(double V, const char* ou)
{
  // Written as a test of the good case: a NaN fails V > 0, and isfinite removes an infinite ratio.
  // The exception is thrown before anything divides by V here.
  if (V > 0. && std::isfinite(V))
    return;
  std::cout << "\n erreur : le rapport de volume V= " << V << " n'est pas strictement positif et fini pour la loi "
            << Nom_comp(Id_comport());
  Signature_pti_encours(std::cout);
  std::cout << "\n " << ou << std::endl;
  throw ErrNonConvergence_loiDeComportement();
}

template <class HH, class BB, class BH, class HB, class NHH, class NBB>
void HyperDN<HH, BB, BH, HB, NHH, NBB>::Verifie_valeurs(const double* v, int n, const char* ou)
{
  // Stops at the first value that is not finite. The number printed counts from 1 in the order of
  // the caller's array, so value 2 is EV and value 3 is EII.
  for (int k = 0; k < n; ++k)
    if (!std::isfinite(v[k]))
    {
      std::cout << "\n erreur : le potentiel ou ses derivees ne sont pas finis (valeur " << k + 1 << " = " << v[k]
                << ") pour la loi " << Nom_comp(Id_comport());
      Signature_pti_encours(std::cout);
      std::cout << "\n " << ou << std::endl;
      throw ErrNonConvergence_loiDeComportement();
    }
}

template <class HH, class BB, class BH, class HB, class NHH, class NBB>
void HyperDN<HH, BB, BH, HB, NHH, NBB>::Contrainte(double a0, double a1, double a2, const TenseurHH& gijHH,
                                                   TenseurHH& sigHH)
{
  // Takes the mixed strain epsBH_pt, which the caller must have filled for this point.
  const MatHDN e = LitHDN(epsBH_pt);
  const MatHDN e2 = ProduitHDN(e, e);
  MatHDN s;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) s.m[i][j] = a1 * e.m[i][j] + a2 * e2.m[i][j] + (i == j ? a0 : 0.);
  // The squared strain and the mixed stress are kept for Variation_contrainte, which would
  // otherwise use those of the previous point.
  EcritHDN(e2, eps2BH_pt);
  EcritHDN(s, sigBH_pt);
  const MatHDN g = LitHDN(gijHH);
  // The product with g^ij on the left raises the lower index: sigma^ij = g^ik s_k^j.
  EcritSymHDN(ProduitHDN(g, s), sigHH);
}

template <class HH, class BB, class BH, class HB, class NHH, class NBB>
void HyperDN<HH, BB, BH, HB, NHH, NBB>::Variation_contrainte(const TablesVar& t, int i, double a1, double a2,
                                                             const TenseurHH& gijHH, const TenseurHH* dgHH,
                                                             TenseurHH& dsigHH)
{
  // Differentiates the stress of Contrainte along direction i. a0 is not a parameter because it
  // multiplies the identity, whose variation is zero; only its own variation da0 enters.
  const MatHDN e = LitHDN(epsBH_pt), e2 = LitHDN(eps2BH_pt), de = LitHDN(t.d_epsBH(i));
  // Both products are needed: d(e^2) = de e + e de, and the two matrices do not commute in
  // general.
  const MatHDN dee = ProduitHDN(de, e), ede = ProduitHDN(e, de);
  MatHDN ds;
  for (int a = 0; a < 3; ++a)
    for (int b = 0; b < 3; ++b)
      ds.m[a][b] = t.da1(i) * e.m[a][b] + t.da2(i) * e2.m[a][b] + a1 * de.m[a][b] +
                   a2 * (dee.m[a][b] + ede.m[a][b]) + (a == b ? t.da0(i) : 0.);
  MatHDN r = ProduitHDN(LitHDN(gijHH), ds);
  // The second half of d(g s) = g ds + dg s. A null dgHH means a metric that does not vary, as in
  // an orthonormal frame, and the term drops out.
  if (dgHH != nullptr)
  {
    const MatHDN p = ProduitHDN(LitHDN(*dgHH), LitHDN(sigBH_pt));
    for (int a = 0; a < 3; ++a)
      for (int b = 0; b < 3; ++b) r.m[a][b] += p.m[a][b];
  }
  EcritSymHDN(r, dsigHH);
}

template <class HH, class BB, class BH, class HB, class NHH, class NBB>
void HyperDN<HH, BB, BH, HB, NHH, NBB>::TablesVar::Dimensionne(int n)
{
  // n is the number of directions, the degrees of freedom in one use and the six strain components
  // in the other. All tables are sized together because Alpha_var loops on the size of dV only.
  for (Tableau<double>* t : {&dIeps, &dV, &dII, &da0, &da1, &da2}) t->Change_taille(n);
  d_epsBH.Change_taille(n);
}

// ------------------------------------------------------------------ computations

template <class HH, class BB, class BH, class HB, class NHH, class NBB>
void HyperDN<HH, BB, BH, HB, NHH, NBB>::Calcul_SigmaHH(TenseurHH&, TenseurBB&, DdlElement& tab_ddl, TenseurBB&,
                                                       TenseurHH&, BaseB&, BaseH&, TenseurBB& epsBB_tdt, TenseurBB&,
                                                       TenseurBB& gijBB_tdt, TenseurHH& gijHH_tdt,
                                                       Tableau<TenseurBB*>& d_gijBB, double& jacobien_0,
                                                       double& jacobien, TenseurHH& sigHH_tdt, EnergieMeca& energ,
                                                       const EnergieMeca&, double&, double&,
                                                       const Met_abstraite::Expli_t_tdt&)
{
  LiberationTenseursHDN liberation(false);
  if (tab_ddl.NbDdl() != d_gijBB.Taille())
    KV_ARRET("\nErreur : le nb de ddl est != de la taille de d_gijBB_  !\n"
             << " HyperDN::Calcul_SigmaHH\n");
  const char* ou = "HyperDN::Calcul_SigmaHH(...";
  double Ieps, V, II;
  // Besides the three invariants this fills epsBH_pt, the strain that Contrainte reads below.
  Invariants(epsBB_tdt, gijBB_tdt, gijHH_tdt, jacobien_0, jacobien, Ieps, V, II, epsBH_pt);
  Verifie_V(V, ou);
  double P[4];  // E, EV, EII, EIeps
  Potentiel(jacobien_0, Ieps, V, II, P[0], P[1], P[2], P[3]);
  // Both checks come before Contrainte, so a refused point leaves sigHH_tdt and energ as they were
  // received.
  Verifie_valeurs(P, 4, ou);
  double a0, a1, a2;
  Alpha(jacobien_0, V, Ieps, P[1], P[2], P[3], a0, a1, a2);
  Contrainte(a0, a1, a2, gijHH_tdt, sigHH_tdt);
  energ.Inita(0.);
  // E is brought to the current volume by the same 1/J as the stress coefficients: E = 6,
  // jacobien_0 = 2 and V = 1.5 give 6/3 = 2.
  energ.ChangeEnergieElastique(P[0] / (jacobien_0 * V));
}

template <class HH, class BB, class BH, class HB, class NHH, class NBB>
void HyperDN<HH, BB, BH, HB, NHH, NBB>::Calcul_DsigmaHH_tdt(
    TenseurHH&, TenseurBB&, DdlElement& tab_ddl, BaseB&, TenseurBB&, TenseurHH&, BaseB&, Tableau<BaseB>&, BaseH&,
    Tableau<BaseH>&, TenseurBB& epsBB_tdt, Tableau<TenseurBB*>& d_epsBB, TenseurBB&, TenseurBB& gijBB_tdt,
    TenseurHH& gijHH_tdt, Tableau<TenseurBB*>& d_gijBB_tdt, Tableau<TenseurHH*>& d_gijHH_tdt, double& jacobien_0,
    double& jacobien, Vecteur& d_jacobien_tdt, TenseurHH& sigHH_tdt, Tableau<TenseurHH*>& d_sigHH,
    EnergieMeca& energ, const EnergieMeca&, double&, double&, const Met_abstraite::Impli&)
{
  LiberationTenseursHDN liberation(false);
  const int nbddl = d_gijBB_tdt.Taille();
  if (tab_ddl.NbDdl() != nbddl)
    KV_ARRET("\nErreur : le nb de ddl est != de la taille de d_gijBB_t  !\n"
             << " HyperDN::Calcul_DsigmaHH_tdt\n");
  // The other tables may be longer than nbddl but not shorter, since the loop on the degrees of
  // freedom indexes them up to nbddl.
  KV_VERIF(d_epsBB.Taille() >= nbddl && d_gijHH_tdt.Taille() >= nbddl && d_sigHH.Taille() >= nbddl &&
               d_jacobien_tdt.Taille() >= nbddl,
           "\nErreur : les tableaux de variations sont plus courts que le nombre de ddl "
               << nbddl << "\n HyperDN::Calcul_DsigmaHH_tdt\n");
  const char* ou = "HyperDN::Calcul_DsigmaHH_tdt(...";
  TablesVar& t = var_ddl;
  t.Dimensionne(nbddl);
  double Ieps, V, II;
  // the variations of the strain the element gives (half the metric's with Almansi alone)
  Invariants_et_var(epsBB_tdt, gijBB_tdt, d_epsBB, gijHH_tdt, d_gijHH_tdt, jacobien_0, jacobien,
                    d_jacobien_tdt, Ieps, t.dIeps, V, t.dV, II, t.dII, epsBH_pt, t.d_epsBH);
  Verifie_V(V, ou);
  double P[10];  // E, EV, EII, EIeps, EVV, EII2, EIeps2, EIIV, EIepsV, EIepsII
  Potentiel_et_var(jacobien_0, Ieps, V, II, P[0], P[1], P[2], P[3], P[4], P[5], P[6], P[7], P[8], P[9]);
  Verifie_valeurs(P, 10, ou);
  double a0, a1, a2;
  // P[1] to P[9] follow the parameter order of Alpha_var exactly. Being all doubles, two values
  // exchanged would compile and give a wrong tangent without any message.
  Alpha_var(jacobien_0, V, t.dV, Ieps, t.dIeps, t.dII, P[1], P[2], P[3], P[4], P[5], P[6], P[7], P[8], P[9], a0, a1,
            a2, t.da0, t.da1, t.da2);
  Contrainte(a0, a1, a2, gijHH_tdt, sigHH_tdt);
  // Runs after Contrainte, whose stored square and mixed stress it uses. d_sigHH(i) is
  // dereferenced, so it must point to an allocated tensor.
  for (int i = 1; i <= nbddl; ++i) Variation_contrainte(t, i, a1, a2, gijHH_tdt, d_gijHH_tdt(i), *d_sigHH(i));
  energ.Inita(0.);
  energ.ChangeEnergieElastique(P[0] / (jacobien_0 * V));
}

template <class HH, class BB, class BH, class HB, class NHH, class NBB>
void HyperDN<HH, BB, BH, HB, NHH, NBB>::Calcul_dsigma_deps(bool en_base_orthonormee, TenseurHH&, TenseurBB&,
                                                           TenseurBB& epsBB_tdt, TenseurBB&, double& jacobien_0,
                                                           double& jacobien, TenseurHH& sigHH_tdt,
                                                           TenseurHHHH& d_sigma_deps, EnergieMeca& energ,
                                                           const EnergieMeca&, double&, double&,
                                                           const Met_abstraite::Umat_cont& ex)
{
  LiberationTenseursHDN liberation(true);
  KV_VERIF(epsBB_tdt.Dimension() == 3, "\nErreur : la dimension devrait etre 3 !\n"
                                           << " HyperDN::Calcul_dsigma_deps\n");
  // The metric is required only in the natural basis; in an orthonormal frame it may be null, as
  // it is then never dereferenced.
  KV_VERIF(en_base_orthonormee || ex.gijHH_tdt != nullptr,
           "\nErreur : la metrique a t+dt manque pour un calcul en base naturelle !\n"
               << " HyperDN::Calcul_dsigma_deps\n");
  const char* ou = "HyperDN::Calcul_dsigma_deps(...";
  // the metric of the frame: the identity in an orthonormal frame
  if (en_base_orthonormee)
    EcritSymHDN(LitHDN(IdBH3()), gHH_id);
  const TenseurHH& g = en_base_orthonormee ? static_cast<const TenseurHH&>(gHH_id) : *ex.gijHH_tdt;
  const MatHDN gm = LitHDN(g);
  // The strain is lowered-raised here, eps_i^j = eps_ik g^kj, and the invariants are computed in
  // place rather than through Invariants, so that both kinds of frame share the same lines.
  const MatHDN em = ProduitHDN(LitHDN(epsBB_tdt), gm);
  EcritHDN(em, epsBH_pt);
  const double Ieps = em.m[0][0] + em.m[1][1] + em.m[2][2];
  // Deviator, then half the trace of its square. For a strain diag(0.3, 0, 0) in an orthonormal
  // frame: Ieps = 0.3, dev = diag(0.2, -0.1, -0.1), II = 0.5 (0.04 + 0.01 + 0.01) = 0.03.
  MatHDN dev = em;
  for (int a = 0; a < 3; ++a) dev.m[a][a] -= Ieps / 3.;
  const MatHDN dev2 = ProduitHDN(dev, dev);
  const double II = 0.5 * (dev2.m[0][0] + dev2.m[1][1] + dev2.m[2][2]);
  // A zero jacobien_0 gives an infinite or undefined ratio, which Verifie_V refuses on the next
  // line.
  const double V = jacobien / jacobien_0;
  Verifie_V(V, ou);

  // the six directions kl of the strain, symmetric: E = (e_k (x) e_l + e_l (x) e_k) / 2
  static const int kk[6] = {0, 1, 2, 1, 2, 2}, ll[6] = {0, 1, 2, 0, 1, 0};
  TablesVar& t = var_eps;
  t.Dimensionne(6);
  // dV / d eps: V G^-1 (G = I - 2 eps) in the orthonormal frame, V g^-1 in the natural one
  MatHDN dVde;
  if (en_base_orthonormee)
  {
    MatHDN Gm;
    for (int a = 0; a < 3; ++a)
      for (int b = 0; b < 3; ++b) Gm.m[a][b] = (a == b ? 1. : 0.) - 2. * epsBB_tdt(a + 1, b + 1);
    // Holds for principal strains below 0.5, where I - 2 eps is positive. A principal strain of
    // 0.1 gives 1/0.8 = 1.25 in its direction.
    dVde = InverseHDN(Gm);
  }
  else
    dVde = gm;
  for (int d = 0; d < 6; ++d)
  {
    const int k = kk[d], l = ll[d];
    MatHDN E{};
    // The additions need the zero start of E{}. With k = l the two halves meet on one diagonal
    // term and give 1; otherwise each of the two symmetric positions receives 0.5.
    E.m[k][l] += 0.5;
    E.m[l][k] += 0.5;
    // d eps^._. = E g + eps dg, with dg^ij = -(g E g)^ij * 2 in the natural frame
    MatHDN de = ProduitHDN(E, gm);
    // The metric follows the strain, d g_kl = 2 d eps_kl, so its inverse varies by -2 g E g. The
    // matrix dg below holds g E g alone, and the factor -2 enters in the subtraction.
    if (!en_base_orthonormee)
    {
      const MatHDN dg = ProduitHDN(ProduitHDN(gm, E), gm);
      const MatHDN edg = ProduitHDN(LitHDN(epsBB_tdt), dg);
      for (int a = 0; a < 3; ++a)
        for (int b = 0; b < 3; ++b) de.m[a][b] -= 2. * edg.m[a][b];
    }
    EcritHDN(de, t.d_epsBH(d + 1));
    const double di = de.m[0][0] + de.m[1][1] + de.m[2][2];
    MatHDN ddev = de;
    for (int a = 0; a < 3; ++a) ddev.m[a][a] -= di / 3.;
    const MatHDN p = ProduitHDN(dev, ddev);
    t.dIeps(d + 1) = di;
    // d(tr(dev^2)/2) = tr(dev ddev): the two orders of the product have the same trace, which
    // cancels the half.
    t.dII(d + 1) = p.m[0][0] + p.m[1][1] + p.m[2][2];
    // Projects the derivative of V on the symmetric direction E, hence the mean of the kl and lk
    // terms.
    t.dV(d + 1) = V * 0.5 * (dVde.m[k][l] + dVde.m[l][k]);
  }
  // The potential receives copies, so the constants Ieps and V that Alpha_var uses next stay those
  // of the point.
  double Ieps_ = Ieps, V_ = V, II_ = II;
  double P[10];
  Potentiel_et_var(jacobien_0, Ieps_, V_, II_, P[0], P[1], P[2], P[3], P[4], P[5], P[6], P[7], P[8], P[9]);
  Verifie_valeurs(P, 10, ou);
  double a0, a1, a2;
  Alpha_var(jacobien_0, V, t.dV, Ieps, t.dIeps, t.dII, P[1], P[2], P[3], P[4], P[5], P[6], P[7], P[8], P[9], a0, a1,
            a2, t.da0, t.da1, t.da2);
  Contrainte(a0, a1, a2, g, sigHH_tdt);
  // A second pass is needed because the variations of the coefficients and the stored stress exist
  // only after Alpha_var and Contrainte, which themselves need the whole first pass.
  for (int d = 0; d < 6; ++d)
  {
    const int k = kk[d], l = ll[d];
    const TenseurHH* dg = nullptr;
    if (!en_base_orthonormee)
    {
      MatHDN E{};
      E.m[k][l] += 0.5;
      E.m[l][k] += 0.5;
      MatHDN dgm = ProduitHDN(ProduitHDN(gm, E), gm);
      for (auto& r : dgm.m)
        for (double& x : r) x *= -2.;
      EcritSymHDN(dgm, dgHH_dir);
      // dg points to the member dgHH_dir, overwritten at each direction, so it is good only for
      // the call that follows.
      dg = &dgHH_dir;
    }
    Variation_contrainte(t, d + 1, a1, a2, g, dg, travHH);
    // The variation along E fills columns kl and lk alike. For d eps_12 = d eps_21 = 0.01 the
    // strain change is 0.02 E, and contracting the two equal columns T gives 0.01 T + 0.01 T, the
    // same 0.02 T.
    for (int i = 1; i <= 3; ++i)
      for (int j = 1; j <= 3; ++j)
      {
        d_sigma_deps.Change(i, j, k + 1, l + 1, travHH(i, j));
        if (k != l)
          d_sigma_deps.Change(i, j, l + 1, k + 1, travHH(i, j));
      }
  }
  energ.Inita(0.);
  energ.ChangeEnergieElastique(P[0] / (jacobien_0 * V));
}

// The template bodies are in this source, so a set of tensor types links only if instantiated
// here. The 3 x 3 loops tie such a set to dimension 3.
template class HyperDN<Tenseur3HH, Tenseur3BB, Tenseur3BH, Tenseur3HB, Tenseur_ns3HH, Tenseur_ns3BB>;
