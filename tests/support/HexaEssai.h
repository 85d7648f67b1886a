#ifndef HEXAESSAI_H
#define HEXAESSAI_H

// One hexahedron element of any kind, made by the factory on nodes of its own, with a 3D
// Hooke law, moved at t+dt by a homogeneous deformation or node by node; and the closed
// forms that go with it (Cauchy stress of the Hooke law from the Almansi strain).

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "Resolin/Mat_pleine.h"
#include "control/ParaAlgoControle.h"
#include "points/PtIntegMecaInterne.h"
#include "elements/solid/Hexaedres.h"
#include "frame/ParaGlob.h"
#include "geometry/Coordonnee.h"
#include "geometry/Vecteur.h"
#include "laws/elastic/Loi_iso_elas3D.h"
#include "nodes/Ddl.h"
#include "nodes/Noeud.h"
#include "reference_elements/ElemGeomC0.h"
#include "tensors/ordre2/Tenseur.h"

namespace hexatest {

using M3 = std::array<std::array<double, 3>, 3>;

inline M3 Identite()
{
  M3 a{};
  for (int i = 0; i < 3; i++) a[i][i] = 1.;
  return a;
}
inline M3 Produit(const M3& a, const M3& b)
{
  M3 c{};
  for (int i = 0; i < 3; i++)
    for (int j = 0; j < 3; j++)
      for (int k = 0; k < 3; k++) c[i][j] += a[i][k] * b[k][j];
  return c;
}
inline M3 Transpose(const M3& a)
{
  M3 c{};
  for (int i = 0; i < 3; i++)
    for (int j = 0; j < 3; j++) c[i][j] = a[j][i];
  return c;
}
inline M3 Inverse(const M3& a)
{
  M3 c{};
  const double det = a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) -
                     a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
                     a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
  for (int i = 0; i < 3; i++)
    for (int j = 0; j < 3; j++) {
      const int i1 = (j + 1) % 3, i2 = (j + 2) % 3, j1 = (i + 1) % 3, j2 = (i + 2) % 3;
      c[i][j] = (a[i1][j1] * a[i2][j2] - a[i1][j2] * a[i2][j1]) / det;
    }
  return c;
}

// Cauchy stress of the Hooke law (E, nu) for the homogeneous deformation gradient F:
// lambda tr(e) I + 2 mu e, e = (I - (F F^T)^-1) / 2 the Almansi strain.
inline M3 Contrainte_Hooke(const M3& F, double E, double nu)
{
  const M3 Binv = Inverse(Produit(F, Transpose(F)));
  M3 e{};
  double tr = 0.;
  for (int i = 0; i < 3; i++)
    for (int j = 0; j < 3; j++) {
      e[i][j] = 0.5 * ((i == j ? 1. : 0.) - Binv[i][j]);
      if (i == j) tr += e[i][j];
    }
  const double lambda = E * nu / ((1. + nu) * (1. - 2. * nu)), mu = E / (2. * (1. + nu));
  M3 s{};
  for (int i = 0; i < 3; i++)
    for (int j = 0; j < 3; j++) s[i][j] = 2. * mu * e[i][j] + (i == j ? lambda * tr : 0.);
  return s;
}

// Initial positions from the reference coordinates: the unit cube; a distorted body (no
// face plane, no edge straight for the quadratic kinds); a prism along X1 of
// parallelogram section (area 0.972) whose faces xi1 = +-1 are the planes X1 = 0, 1 and
// whose sides contain the direction X1, curved inside along X1.
inline Coordonnee Cube(const Coordonnee& p) { return Coordonnee(0.5 * (p(1) + 1.), 0.5 * (p(2) + 1.), 0.5 * (p(3) + 1.)); }
inline Coordonnee Distordu(const Coordonnee& p)
{
  return Coordonnee(0.5 * (p(1) + 1.) + 0.06 * (1. - p(1) * p(1)) * p(2) * p(3) + 0.03 * p(2) * p(3),
                    0.5 * (p(2) + 1.) + 0.1 * p(3) + 0.05 * p(1) + 0.02 * p(1) * p(3),
                    0.5 * (p(3) + 1.) + 0.07 * p(1) * p(2));
}
inline Coordonnee Prisme(const Coordonnee& p)
{
  return Coordonnee(0.5 * (p(1) + 1.) + 0.06 * (1. - p(1) * p(1)) * p(2) * p(3), 0.5 * (p(2) + 1.) + 0.1 * p(3),
                    0.5 * (p(3) + 1.) + 0.07 * p(2));
}
constexpr double aire_section_prisme = 4. * (0.25 - 0.1 * 0.07);

// The twelve kinds, in registration order.
struct Genre
{
  const char* nom;
  Enum_interpol interpol;
  const char* variante;
  int nbne;
  int nbi;
};
inline const std::vector<Genre>& Genres()
{
  static const std::vector<Genre> g = {
      {"Hexa", LINEAIRE, "", 8, 8},
      {"Hexa_cm1pti", LINEAIRE, "_cm1pti", 8, 1},
      {"Hexa_cm27pti", LINEAIRE, "_cm27pti", 8, 27},
      {"Hexa_cm64pti", LINEAIRE, "_cm64pti", 8, 64},
      {"HexaQ", QUADRATIQUE, "", 20, 8},
      {"HexaQ_cm1pti", QUADRATIQUE, "_cm1pti", 20, 1},
      {"HexaQ_cm27pti", QUADRATIQUE, "_cm27pti", 20, 27},
      {"HexaQ_cm64pti", QUADRATIQUE, "_cm64pti", 20, 64},
      {"HexaQComp", QUADRACOMPL, "", 27, 8},
      {"HexaQComp_cm1pti", QUADRACOMPL, "_cm1pti", 27, 1},
      {"HexaQComp_cm27pti", QUADRACOMPL, "_cm27pti", 27, 27},
      {"HexaQComp_cm64pti", QUADRACOMPL, "_cm64pti", 27, 64},
  };
  return g;
}

// The kinds that can be built: the 20-node reference element has no extrapolation for
// 64 points, so HexaQ_cm64pti stops at its first full construction.
inline const std::vector<Genre>& Genres_constructibles()
{
  static const std::vector<Genre> g = [] {
    std::vector<Genre> v;
    for (const Genre& x : Genres())
      if (std::string(x.nom) != "HexaQ_cm64pti") v.push_back(x);
    return v;
  }();
  return g;
}

// A 3D problem for the life of the test program.
inline void Dimension3()
{
  static std::unique_ptr<ParaGlob> para;
  if (ParaGlob::param == nullptr) para = std::make_unique<ParaGlob>(3);
}

// A new default-built object of kind g of Genres() (the kind's prototype when it is the
// first of its kind).
inline Element* NouveauPrototype(int g)
{
  switch (g) {
    case 0: return new Hexa;
    case 1: return new Hexa_cm1pti;
    case 2: return new Hexa_cm27pti;
    case 3: return new Hexa_cm64pti;
    case 4: return new HexaQ;
    case 5: return new HexaQ_cm1pti;
    case 6: return new HexaQ_cm27pti;
    case 7: return new HexaQ_cm64pti;
    case 8: return new HexaQComp;
    case 9: return new HexaQComp_cm1pti;
    case 10: return new HexaQComp_cm27pti;
    default: return new HexaQComp_cm64pti;
  }
}

// One prototype of every kind, built first as the program does (the first object of a
// guarded kind holds no data), in the order of Genres(); kept until the end of the test
// program.
inline std::vector<std::unique_ptr<Element>>& Prototypes()
{
  Dimension3();
  static std::vector<std::unique_ptr<Element>> protos;
  if (!protos.empty()) return protos;
  for (int g = 0; g < 12; ++g) protos.emplace_back(NouveauPrototype(g));
  return protos;
}

// Kind g starts afresh, as in a new program: its prototype goes and, no element of the kind
// being left, the kind's data and first-computation flags with it; a new prototype follows.
inline void RepartDeZero(int g)
{
  Prototypes()[g].reset();
  Prototypes()[g].reset(NouveauPrototype(g));
}

// Hooke law of a given strain measure, which may fail once at a chosen call of its stress
// computation (counting from 1).
class Hooke : public Loi_iso_elas3D
{
 public:
  Hooke(double E, double nu, Enum_type_deformation type) : Loi_iso_elas3D(E, nu) { type_de_deformation = type; }
  void Calcul_DsigmaHH_tdt(TenseurHH& sigHH_t, TenseurBB& DepsBB, DdlElement& tab_ddl, BaseB& giB_t,
                           TenseurBB& gijBB_t, TenseurHH& gijHH_t, BaseB& giB_tdt, Tableau<BaseB>& d_giB_tdt,
                           BaseH& giH_tdt, Tableau<BaseH>& d_giH_tdt, TenseurBB& epsBB_tdt,
                           Tableau<TenseurBB*>& d_epsBB, TenseurBB& delta_epsBB, TenseurBB& gijBB_tdt,
                           TenseurHH& gijHH_tdt, Tableau<TenseurBB*>& d_gijBB_tdt, Tableau<TenseurHH*>& d_gijHH_tdt,
                           double& jacobien_0, double& jacobien, Vecteur& d_jacobien_tdt, TenseurHH& sigHH_tdt,
                           Tableau<TenseurHH*>& d_sigHH, EnergieMeca& energ, const EnergieMeca& energ_t,
                           double& module_compressibilite, double& module_cisaillement,
                           const Met_abstraite::Impli& ex) override
  {
    if (echec_a_l_appel > 0 && ++appels == echec_a_l_appel) {
      echec_a_l_appel = 0;
      throw ErrNonConvergence_loiDeComportement();
    }
    Loi_iso_elas3D::Calcul_DsigmaHH_tdt(sigHH_t, DepsBB, tab_ddl, giB_t, gijBB_t, gijHH_t, giB_tdt, d_giB_tdt,
                                        giH_tdt, d_giH_tdt, epsBB_tdt, d_epsBB, delta_epsBB, gijBB_tdt, gijHH_tdt,
                                        d_gijBB_tdt, d_gijHH_tdt, jacobien_0, jacobien, d_jacobien_tdt, sigHH_tdt,
                                        d_sigHH, energ, energ_t, module_compressibilite, module_cisaillement, ex);
  }
  int echec_a_l_appel = 0;  // 0: never fails
  int appels = 0;
};

constexpr double E_essai = 1000., nu_essai = 0.3;

// An element of kind g numbered num_elt, on new nodes (appended to noeuds) at the positions
// initial gives the reference nodes, at 0, t and t+dt (kept in X0), with the law given; null
// when the factory does not make a hexahedron.
inline std::unique_ptr<HexaMemb> Hexa_sur_noeuds(const Genre& g, Coordonnee (*initial)(const Coordonnee&),
                                                 int num_elt, Loi_comp_abstraite& loi,
                                                 std::vector<std::unique_ptr<Noeud>>& noeuds, Tableau<Coordonnee>& X0)
{
  Prototypes();
  Element* e = Element::Choix_element(1, num_elt, HEXAEDRE, g.interpol, MECA_SOLIDE_DEFORMABLE, g.variante);
  std::unique_ptr<HexaMemb> el(dynamic_cast<HexaMemb*>(e));
  if (el == nullptr) {
    delete e;
    return el;
  }
  const Tableau<Coordonnee>& ref = el->ElementGeometrique_const().PtelemRef();
  X0.Change_taille(ref.Taille());
  for (int r = 1; r <= ref.Taille(); r++) {
    X0(r) = initial(ref(r));
    Tableau<Ddl> ddl(3);
    for (int i = 1; i <= 3; i++) ddl(i) = Ddl(Enum_ddl(X1 + i - 1), X0(r)(i), LIBRE);
    noeuds.push_back(std::make_unique<Noeud>(r, X0(r), X0(r), X0(r), ddl, 1));
    el->Tab_noeud()(r) = noeuds.back().get();
  }
  el->ConstTabDdl();
  el->DefLoi(&loi);
  return el;
}

// One element of a kind on nodes of its own, at 0 and t on the initial positions.
struct Element1
{
  std::vector<std::unique_ptr<Noeud>> noeuds;
  std::unique_ptr<HexaMemb> el;
  Hooke loi;
  ParaAlgoControle pa;
  Tableau<Coordonnee> X0;

  Element1(const Genre& g, Coordonnee (*initial)(const Coordonnee&),
           Enum_type_deformation type = DEFORMATION_STANDART, int num_elt = 1)
    : loi(E_essai, nu_essai, type)
  {
    el = Hexa_sur_noeuds(g, initial, num_elt, loi, noeuds, X0);  // the caller checks el
  }
  ~Element1() { el.reset(); }

  // Positions at t+dt: F X0.
  void Deforme(const M3& F)
  {
    for (int r = 1; r <= X0.Taille(); r++) {
      Coordonnee x(3);
      for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++) x(i + 1) += F[i][j] * X0(r)(j + 1);
      noeuds[r - 1]->Change_coord2(x);
    }
  }
  // Moves coordinate i of node r at t+dt by h.
  void Bouge(int r, int i, double h)
  {
    Coordonnee c = *noeuds[r - 1]->Coord2();
    c(i) += h;
    noeuds[r - 1]->Change_coord2(c);
  }
  // Natural base at t+dt at point p of the main rule: g_a = sum_r dphi_r/dxi_a x_r.
  M3 Base_tdt(int p) const
  {
    const Mat_pleine& dphi = el->ElementGeometrique_const().TaDphi()(p);
    M3 g{};  // g[a][k]: component k of g_a
    for (int r = 1; r <= X0.Taille(); r++) {
      const Coordonnee& x = *noeuds[r - 1]->Coord2();
      for (int a = 0; a < 3; a++)
        for (int k = 0; k < 3; k++) g[a][k] += dphi(a + 1, r) * x(k + 1);
    }
    return g;
  }
  // Cauchy stress at point p in global axes: sigma^ab g_a g_b.
  M3 Contrainte(int p) const
  {
    const M3 g = Base_tdt(p);
    const TenseurHH& s = el->Pt_integ_meca()(p).SigHH_const();
    M3 c{};
    for (int a = 0; a < 3; a++)
      for (int b = 0; b < 3; b++)
        for (int k = 0; k < 3; k++)
          for (int l = 0; l < 3; l++) c[k][l] += s(a + 1, b + 1) * g[a][k] * g[b][l];
    return c;
  }
};

// Largest gap between the tangent and central differences of the residual, relative to the
// largest tangent term.
inline double EcartTangente(Element1& e, const M3& F)
{
  e.Deforme(F);
  const Element::ResRaid rr = e.el->Calcul_implicit(e.pa);
  const Mat_pleine K(*rr.raid);
  const int n = K.Nb_ligne();
  const double h = 1e-6;
  double ecart = 0., maxi = 0.;
  for (int r = 1; r <= n / 3; r++)
    for (int i = 1; i <= 3; i++) {
      const int l = 3 * (r - 1) + i;
      e.Bouge(r, i, h);
      const Vecteur Rp(*e.el->Calcul_implicit(e.pa).res);
      e.Bouge(r, i, -2. * h);
      const Vecteur Rm(*e.el->Calcul_implicit(e.pa).res);
      e.Bouge(r, i, h);
      for (int k = 1; k <= n; k++) {
        const double df = -(Rp(k) - Rm(k)) / (2. * h);  // residual = minus internal forces
        ecart = std::max(ecart, std::fabs(df - K(k, l)));
        maxi = std::max(maxi, std::fabs(K(k, l)));
      }
    }
  return ecart / maxi;
}

}  // namespace hexatest

#endif
