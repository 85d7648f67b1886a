// Critical step of the volume kinds against the highest frequency of small regular meshes:
// the stiffness and the lumped mass of each element assembled over shared nodes, the
// largest eigenvalue of M^-1 K by Jacobi rotations, and the smallest element bound
// Long_arrete_mini_sur_c compared with the central-difference limit 2 / omega_max.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "HexaEssai.h"
#include "PentaEssai.h"
#include "PulsationMaxEssai.h"
#include "SolideEssai.h"
#include "TetraEssai.h"
#include "blocks/Bloc.h"
#include "elements/solid/ElemSolide.h"
#include "frame/ConstMath.h"
#include "laws/elastic/Loi_iso_elas3D.h"

namespace pascritique {

constexpr double rho = 7.8e-3, E = 2.1e5;

enum Decoupage { CUBES, TETRAS_KUHN, PRISMES };

struct GenreVolume
{
  std::string nom;
  Enum_geom geom;
  Enum_interpol interpol;
  std::string variante;
  Decoupage decoupage;
  int n;  // cells per side of the box (n x n x 1)
};

std::vector<GenreVolume> Genres_volume()
{
  std::vector<GenreVolume> v;
  for (const hexatest::Genre& g : hexatest::Genres_constructibles())
    v.push_back({g.nom, HEXAEDRE, g.interpol, g.variante, CUBES, g.nbne == 8 ? 3 : 2});
  for (const tetratest::Genre& g : tetratest::Genres())
    v.push_back({g.nom, TETRAEDRE, g.interpol, g.variante, TETRAS_KUHN, g.nbne == 4 ? 2 : 1});
  for (const pentatest::Genre& g : pentatest::Genres())
    v.push_back({g.nom, PENTAEDRE, g.interpol, g.variante, PRISMES, g.nbne == 6 ? 2 : 1});
  return v;
}

// Affine maps x = x0 + J xi from the reference element onto the pieces of a cell of side h
// with lower corner c (positive Jacobian).
struct Affine
{
  std::array<double, 3> x0;
  std::array<std::array<double, 3>, 3> J;  // J[i][k] = d x_i / d xi_k
};

std::vector<Affine> Morceaux(Decoupage d, const std::array<double, 3>& c, double h)
{
  std::vector<Affine> m;
  if (d == CUBES)
  {
    Affine a{{c[0] + 0.5 * h, c[1] + 0.5 * h, c[2] + 0.5 * h}, {}};
    for (int i = 0; i < 3; i++) a.J[i][i] = 0.5 * h;
    m.push_back(a);
  }
  else if (d == TETRAS_KUHN)
  {
    // six tetrahedra around the diagonal from c to c + (h, h, h), the same in every cell
    int p[3] = {0, 1, 2};
    do
    {
      double v1[3] = {0., 0., 0.}, v2[3], v3[3] = {h, h, h};
      v1[p[0]] = h;
      std::copy(v1, v1 + 3, v2);
      v2[p[1]] = h;
      Affine a{{c[0], c[1], c[2]}, {}};
      for (int i = 0; i < 3; i++)
      {
        a.J[i][0] = v1[i];
        a.J[i][1] = v2[i];
        a.J[i][2] = v3[i];
      }
      if (solidetest::Det(a.J) < 0.)
        for (int i = 0; i < 3; i++) std::swap(a.J[i][1], a.J[i][2]);
      m.push_back(a);
    } while (std::next_permutation(p, p + 3));
  }
  else
  {
    // two prisms along z, the cell's diagonal x + y = const shared by its two triangles
    Affine a{{c[0], c[1], c[2] + 0.5 * h}, {}};
    a.J[0][0] = h;
    a.J[1][1] = h;
    a.J[2][2] = 0.5 * h;
    m.push_back(a);
    Affine b{{c[0] + h, c[1] + h, c[2] + 0.5 * h}, {}};
    b.J[0][0] = -h;
    b.J[1][1] = -h;
    b.J[2][2] = 0.5 * h;
    m.push_back(b);
  }
  return m;
}

// A law whose bulk modulus is said unknown: the elements take the default ratio.
class HookeSansCompressibilite : public Loi_iso_elas3D
{
 public:
  HookeSansCompressibilite(double e, double nu) : Loi_iso_elas3D(e, nu) {}
  bool Compressibilite_equivalente_connue() const override { return false; }
};

// A regular mesh of n x n x 1 cells of side h of one kind, on nodes shared by position.
struct Maillage
{
  std::vector<std::unique_ptr<Noeud>> noeuds;
  std::vector<std::unique_ptr<ElemSolide>> elements;
  std::unique_ptr<Loi_iso_elas3D> loi;
  ParaAlgoControle pa;

  Maillage(const GenreVolume& g, double h, double nu, bool K_connu = true)
  {
    hexatest::Prototypes();
    tetratest::Prototypes();
    pentatest::Prototypes();
    loi.reset(K_connu ? new Loi_iso_elas3D(E, nu) : new HookeSansCompressibilite(E, nu));
    std::map<std::tuple<long, long, long>, Noeud*> par_position;
    for (int i = 0; i < g.n; i++)
      for (int j = 0; j < g.n; j++)
        for (const Affine& a : Morceaux(g.decoupage, {i * h, j * h, 0.}, h))
        {
          const int num = static_cast<int>(elements.size()) + 1;
          Element* e = Element::Choix_element(1, num, g.geom, g.interpol, MECA_SOLIDE_DEFORMABLE, g.variante);
          std::unique_ptr<ElemSolide> el(dynamic_cast<ElemSolide*>(e));
          if (el == nullptr)
          {
            delete e;
            return;
          }
          const Tableau<Coordonnee>& ref = el->ElementGeometrique_const().PtelemRef();
          for (int r = 1; r <= ref.Taille(); r++)
          {
            Coordonnee x(3);
            for (int k = 0; k < 3; k++)
            {
              x(k + 1) = a.x0[k];
              for (int l = 0; l < 3; l++) x(k + 1) += a.J[k][l] * ref(r)(l + 1);
            }
            const auto cle = std::make_tuple(std::lround(x(1) * 1e6 / h), std::lround(x(2) * 1e6 / h),
                                             std::lround(x(3) * 1e6 / h));
            Noeud*& n = par_position[cle];
            if (n == nullptr)
            {
              Tableau<Ddl> ddl(3);
              for (int k = 1; k <= 3; k++) ddl(k) = Ddl(Enum_ddl(X1 + k - 1), x(k), LIBRE);
              noeuds.push_back(std::make_unique<Noeud>(static_cast<int>(noeuds.size()) + 1, x, x, x, ddl, 1));
              n = noeuds.back().get();
            }
            el->Tab_noeud()(r) = n;
          }
          el->ConstTabDdl();
          el->DefLoi(loi.get());
          BlocGen b(1, 1);
          b.Change_nom(1, "masse_volumique");
          b.Change_val(1, rho);
          if (el->Complete(b, nullptr) != el.get()) return;
          elements.push_back(std::move(el));
        }
  }
  ~Maillage() { elements.clear(); }

  // Largest eigenvalue of M^-1 K (assembled stiffness, lumped mass of type masse), the
  // smallest eigenvalue relative to it into mini_relatif.
  double Omega2_max(Enum_calcul_masse masse, double& mini_relatif)
  {
    const int n = 3 * static_cast<int>(noeuds.size());
    std::vector<double> K(static_cast<size_t>(n) * n, 0.), M(n, 0.);
    for (auto& el : elements)
    {
      const Mat_pleine Ke(*el->Calcul_implicit(pa).raid);
      const Mat_pleine Me(*el->CalculMatriceMasse(masse));
      const Tableau<Noeud*>& tn = el->Tab_noeud();
      std::vector<int> cx;
      for (int r = 1; r <= tn.Taille(); r++) cx.push_back(tn(r)->Num_noeud() - 1);
      pulsationtest::Ajoute_element(K, M, n, 3, Ke, Me, cx);
    }
    return pulsationtest::Omega2_max(K, M, n, mini_relatif);
  }

  double Borne_elements()
  {
    double b = ConstMath::tresgrand;
    for (auto& el : elements) b = std::min(b, el->Long_arrete_mini_sur_c(TEMPS_0));
    return b;
  }
};

class PasCritiqueVolume : public ::testing::TestWithParam<std::tuple<GenreVolume, Enum_calcul_masse>>
{
};

std::string Nom(const ::testing::TestParamInfo<std::tuple<GenreVolume, Enum_calcul_masse>>& info)
{
  return std::get<0>(info.param).nom + (std::get<1>(info.param) == MASSE_DIAG_COEF_EGAUX ? "_egaux" : "_var");
}

INSTANTIATE_TEST_SUITE_P(Solides, PasCritiqueVolume,
                         ::testing::Combine(::testing::ValuesIn(Genres_volume()),
                                            ::testing::Values(MASSE_DIAG_COEF_EGAUX, MASSE_DIAG_COEF_VAR)),
                         Nom);

// The bound of the elements lies below the central-difference limit 2 / omega_max of the
// mesh and above 0.4 of it, for two Poisson's ratios and the two lumped masses.
TEST_P(PasCritiqueVolume, BorneSousLaLimiteDeStabilite)
{
  const GenreVolume& g = std::get<0>(GetParam());
  const Enum_calcul_masse masse = std::get<1>(GetParam());
  for (const double nu : {0.3, 0.45})
  {
    Maillage m(g, 10., nu);
    ASSERT_FALSE(m.elements.empty());
    double mini = 0.;
    const double limite = 2. / std::sqrt(m.Omega2_max(masse, mini));
    // the 12-point rule of the pentahedra leaves the stiffness indefinite (its smallest
    // eigenvalue down to -8e-2 of the largest); the others are semi-definite
    EXPECT_GT(mini, g.variante == "_cm12pti" ? -0.1 : -1e-9) << "stiffness not positive";
    const double ratio = m.Borne_elements() / limite;
    std::printf("   %s nu %.2f %s: bound / (2 / omega_max) = %.4f\n", g.nom.c_str(), nu,
                masse == MASSE_DIAG_COEF_EGAUX ? "MASSE_DIAG_COEF_EGAUX" : "MASSE_DIAG_COEF_VAR", ratio);
    EXPECT_LE(ratio, 1.) << g.nom << " nu " << nu;
    EXPECT_GT(ratio, 0.4) << g.nom << " nu " << nu;
  }
}

// A law that gives no bulk modulus: the bound is the one of nu = 0.3 whatever its own
// ratio, and a law of nu = 0.45 that gives it lowers the bound by the ratio of the
// dilatational speeds.
TEST(PasCritiqueVolumeLoi, SansCompressibiliteRatioParDefaut)
{
  const GenreVolume g = Genres_volume().front();
  Maillage connu3(g, 10., 0.3), inconnu45(g, 10., 0.45, false), connu45(g, 10., 0.45);
  const double b3 = connu3.Borne_elements(), b45i = inconnu45.Borne_elements(), b45 = connu45.Borne_elements();
  EXPECT_NEAR(b45i / b3, 1., 1e-12);
  auto vitesse = [](double nu) { return std::sqrt(E * (1. - nu) / ((1. + nu) * (1. - 2. * nu)) / rho); };
  EXPECT_NEAR(b45 / b3, vitesse(0.3) / vitesse(0.45), 1e-12);
  EXPECT_NEAR(b3, 10. / (std::sqrt(3.) * vitesse(0.3)), 1e-12 * b3);
}

}  // namespace pascritique
