/*
 * Builds what a plane-stress orthotropic law needs in order to be called on its own, without a
 * finite element. PointMemb turns two pairs of base vectors into metrics, strains and their
 * derivatives, and exposes them through pointer tables and kinematic structures wired once in its
 * constructor; later updates rewrite the pointed-to objects in place. DonneesOrtho2D reads the law
 * and Attache2D gives its point record a frame. Sigma2D, DSigma2D and DSigmaDeps2D then hand the
 * law and the point to the kvtest helpers and return the two moduli and the energies.
 */
#ifndef ORTHO2DESSAI_H
#define ORTHO2DESSAI_H

// What the plane-stress orthotropic law tests share: a point of a membrane in 3D space
// (two base vectors of three Cartesian components; degree of freedom 3(a-1)+c is component
// c of the current g_a), a law read from a block through the registry, a frame attached to
// a point record.

#include <array>
#include <cmath>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "AppelsLoiEssai.h"
#include "FichierCourbes.h"
#include "KvTestSupport.h"
#include "blocks/Bloc.h"
#include "containers/Tableau.h"
#include "functions/courbes/LesCourbes1D.h"
#include "functions/fonctions_nD/LesFonctions_nD.h"
#include "geometry/BaseB.h"
#include "geometry/BaseH.h"
#include "geometry/Coordonnee.h"
#include "geometry/Vecteur.h"
#include "kinematics/Met_abstraite.h"
#include "laws/framework/LesLoisDeComp.h"
#include "laws/orthotropic/Loi_ortho2D_C_entrainee.h"
#include "nodes/DdlElement.h"
#include "points/EnergieMeca.h"
#include "tensors/ordre2/Tenseur2BB.h"
#include "tensors/ordre2/Tenseur2HH.h"
#include "tensors/ordre4/Tenseur2HHHH.h"

namespace {

using V3m = std::array<double, 3>;
using Base2 = std::array<V3m, 2>;  // two vectors of 3D space
using M2 = std::array<std::array<double, 2>, 2>;
using M3c = std::array<std::array<double, 3>, 3>;

// The moduli of the template.
const char* const bloc_gabarit_2D = "E1= 100000 E2= 50000 E3= 20000 nu12= 0.2 nu13= 0.3 nu23= 0.1 G12= 20000\n";

inline double Scal(const V3m& a, const V3m& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
// Metric b_i . b_j of the two vectors: it holds their lengths and angle but not the orientation of
// the membrane in space.
inline M2 Gram2(const Base2& b)
{
  M2 r;
  for (int i = 0; i < 2; ++i)
    for (int j = 0; j < 2; ++j) r[i][j] = Scal(b[i], b[j]);
  return r;
}
inline M2 Inverse2(const M2& a)
{
  // The matrix must be regular: two parallel base vectors give d = 0 and terms that are not
  // finite.
  const double d = a[0][0] * a[1][1] - a[0][1] * a[1][0];
  return {{{a[1][1] / d, -a[0][1] / d}, {-a[1][0] / d, a[0][0] / d}}};
}
inline double Det2(const M2& a) { return a[0][0] * a[1][1] - a[0][1] * a[1][0]; }

class PointMemb
{
 public:
  static constexpr int NDDL = 6;
  PointMemb(const Base2& G_, const Base2& g_) : ddl(2, 3), G(G_), g(g_)
  {
    // The tables count from 1 and the arrays behind them from 0, so entry r points to element r -
    // 1.
    for (int r = 1; r <= NDDL; ++r)
    {
      d_gijBB(r) = &d_gBB[r - 1];
      d_gijHH(r) = &d_gHH[r - 1];
      d_epsBB(r) = &d_eps[r - 1];
      d_sigHH(r) = &d_sig[r - 1];
    }
    const M2 GH = Inverse2(Gram2(G));
    for (int a = 1; a <= 2; ++a)
      for (int k = 1; k <= 3; ++k)
      {
        giB_0.CoordoB(a)(k) = G[a - 1][k - 1];
        // Dual vectors G^a = G^ab G_b, which stay in the membrane plane. They are set only here,
        // because Bouge moves g and leaves G alone.
        giH_0.CoordoH(a)(k) = GH[a - 1][0] * G[0][k - 1] + GH[a - 1][1] * G[1][k - 1];
      }
    for (Met_abstraite::Impli* e : {&ex})
    {
      e->giB_0 = &giB_0;
      e->giH_0 = &giH_0;
      e->gijBB_tdt = &gijBB;
      e->gijHH_tdt = &gijHH;
      e->d_gijBB_tdt = &d_gijBB;
      e->d_gijHH_tdt = &d_gijHH;
      e->jacobien_0 = &jacobien_0;
      e->jacobien_tdt = &jacobien;
    }
    // The explicit and Umat structures share the members used by ex, so one Calcul refreshes all
    // three; they get no derivative tables here.
    ex_expli.giB_0 = ex_umat.giB_0 = &giB_0;
    ex_expli.giH_0 = ex_umat.giH_0 = &giH_0;
    ex_expli.gijBB_tdt = ex_umat.gijBB_tdt = &gijBB;
    ex_expli.gijHH_tdt = ex_umat.gijHH_tdt = &gijHH;
    ex_expli.jacobien_0 = ex_umat.jacobien_0 = &jacobien_0;
    ex_expli.jacobien_tdt = ex_umat.jacobien_tdt = &jacobien;
    Calcul();
  }
  // The tables and structures hold addresses of this object's own members; a memberwise copy would
  // still point into the source object.
  PointMemb(const PointMemb&) = delete;
  PointMemb& operator=(const PointMemb&) = delete;

  void Bouge(int r, double h)
  {
    // r runs from 1 to 6: r = 5 gives g[1][1], the y component of the second vector. Moves add up,
    // so going back takes a call with -h.
    g[(r - 1) / 3][(r - 1) % 3] += h;
    Calcul();
  }
  void Calcul()
  {
    const M2 gB = Gram2(g), GB = Gram2(G), gH = Inverse2(gB);
    for (int i = 1; i <= 2; ++i)
      for (int j = 1; j <= i; ++j)
      {
        gijBB.Coor(i, j) = gB[i - 1][j - 1];
        gijHH.Coor(i, j) = gH[i - 1][j - 1];
        // Half the change of metric: a unit vector stretched to 1.01 gives 0.5 * (1.0201 - 1) =
        // 0.01005.
        epsBB.Coor(i, j) = 0.5 * (gB[i - 1][j - 1] - GB[i - 1][j - 1]);
        // The increment equals the total strain, as if the point went from G to g in a single
        // step.
        delta_epsBB.Coor(i, j) = epsBB(i, j);
      }
    for (int a = 0; a < 2; ++a)
      for (int c = 0; c < 3; ++c)
      {
        const int r = 3 * a + c;
        M2 dgB{};
        // Product rule on g_i . g_j: only the terms holding g_a vary, and for i = j = a both do,
        // giving 2 g_a[c].
        for (int i = 0; i < 2; ++i)
          for (int j = 0; j < 2; ++j) dgB[i][j] = (i == a ? g[j][c] : 0.) + (j == a ? g[i][c] : 0.);
        M2 dgH{};
        for (int i = 0; i < 2; ++i)
          for (int j = 0; j < 2; ++j)
            for (int k = 0; k < 2; ++k)
              for (int l = 0; l < 2; ++l) dgH[i][j] -= gH[i][k] * dgB[k][l] * gH[l][j];
        for (int i = 1; i <= 2; ++i)
          for (int j = 1; j <= i; ++j)
          {
            d_gBB[r].Coor(i, j) = dgB[i - 1][j - 1];
            d_gHH[r].Coor(i, j) = dgH[i - 1][j - 1];
            // G does not depend on the degrees of freedom, so only half of dgB remains.
            d_eps[r].Coor(i, j) = 0.5 * dgB[i - 1][j - 1];
          }
      }
    // The root of the Gram determinant is the area spanned by the two vectors: lengths 2 and 3 at
    // a right angle give sqrt(4 * 9) = 6.
    jacobien_0 = std::sqrt(Det2(GB));
    jacobien = std::sqrt(Det2(gB));
  }
  // Sets the strain eps and the metric G_ij + 2 eps_ij with it (the bases are left).
  void Deformation(const M2& eps)
  {
    // eps must be symmetric, since epsBB takes only its lower triangle while the metric uses every
    // term. The derivative tables and delta_epsBB keep the values of the last Calcul, and a later
    // Bouge rebuilds everything from g, dropping the imposed strain.
    const M2 GB = Gram2(G);
    M2 gB;
    for (int i = 0; i < 2; ++i)
      for (int j = 0; j < 2; ++j) gB[i][j] = GB[i][j] + 2. * eps[i][j];
    const M2 gH = Inverse2(gB);
    for (int i = 1; i <= 2; ++i)
      for (int j = 1; j <= i; ++j)
      {
        epsBB.Coor(i, j) = eps[i - 1][j - 1];
        gijBB.Coor(i, j) = gB[i - 1][j - 1];
        gijHH.Coor(i, j) = gH[i - 1][j - 1];
      }
    jacobien = std::sqrt(Det2(gB));
  }
  // Cartesian components of a contravariant tensor: sum of A^ij g_i (x) g_j.
  M3c Cartesien(const TenseurHH& A) const
  {
    // The current g is used, so after Deformation the result still refers to the bases in place
    // before it.
    M3c r{};
    for (int i = 0; i < 2; ++i)
      for (int j = 0; j < 2; ++j)
        for (int p = 0; p < 3; ++p)
          for (int q = 0; q < 3; ++q) r[p][q] += A(i + 1, j + 1) * g[i][p] * g[j][q];
    return r;
  }

  DdlElement ddl;
  Base2 G, g;
  Tenseur2BB gijBB, epsBB, delta_epsBB, DepsBB, gijBB_t;
  Tenseur2HH gijHH, sigHH, sigHH_t, gijHH_t;
  std::array<Tenseur2BB, NDDL> d_gBB, d_eps;
  std::array<Tenseur2HH, NDDL> d_gHH, d_sig;
  Tableau<TenseurBB*> d_gijBB{NDDL}, d_epsBB{NDDL};
  Tableau<TenseurHH*> d_gijHH{NDDL}, d_sigHH{NDDL};
  BaseB giB{3, 2}, giB_t{3, 2}, giB_0{3, 2};
  BaseH giH{3, 2}, giH_0{3, 2};
  Tableau<BaseB> d_giB;
  Tableau<BaseH> d_giH;
  Vecteur d_jacobien{NDDL};
  double jacobien_0 = 1., jacobien = 1.;
  Met_abstraite::Impli ex;
  Met_abstraite::Expli_t_tdt ex_expli;
  Met_abstraite::Umat_cont ex_umat;
};

// A law read by the registry from "materiaux" "m ORTHOELA2D_C" then the block.
struct DonneesOrtho2D
{
  explicit DonneesOrtho2D(const std::string& bloc)
      : f("les_fonctions_nD\n"
          "f_E2 FONCTION_EXPRESSION_LITTERALE_nD\n  un_argument= TEMP\n  fct= 50000+TEMP\n"
          "fin_parametres_fonction_expression_litterale_\n"
          "materiaux\nm ORTHOELA2D_C\n" +
          bloc + "suite\n")
  {
    // The functions are read before the law so that a block can name f_E2, which gives 50100 at
    // TEMP = 100.
    kvtest::CaptureCout([&] { fonctions.Lecture(*f.lecteur); });
    while (f.lecteur->ligne_filtree.find("ORTHOELA2D_C") == std::string::npos) f.lecteur->NouvelleDonnee();
    // The loop stops on the line naming the law; one more read moves to the first line of its
    // block.
    f.lecteur->NouvelleDonnee();
  }
  std::unique_ptr<Loi_ortho2D_C_entrainee> Loi(bool silence = true)
  {
    auto o = std::make_unique<Loi_ortho2D_C_entrainee>();
    if (silence)
      kvtest::CaptureCout([&] { o->LectureDonneesParticulieres(f.lecteur.get(), courbes, fonctions); });
    else
      o->LectureDonneesParticulieres(f.lecteur.get(), courbes, fonctions);
    return o;
  }
  FichierCourbes f;
  LesCourbes1D courbes;
  // Holds the address of courbes, which must therefore stay declared before it.
  LesFonctions_nD fonctions{&courbes};
};

inline std::unique_ptr<Loi_ortho2D_C_entrainee> LoiOrtho2D(const std::string& bloc, bool silence = true)
{
  // The reader, curves and functions end with d on return; a test that needs them beside the law
  // keeps its own DonneesOrtho2D.
  DonneesOrtho2D d(bloc);
  return d.Loi(silence);
}

// The frame block of frame name nom and the vectors o1, o2 (a third one, their product).
inline void Attache2D(SaveResulLoi_ortho2D_C_entrainee& s, const Loi_ortho2D_C_entrainee& loi, const V3m& o1,
                      const V3m& o2, const std::string& nom = "repere1")
{
  BlocGen bloc(5, 0);
  bloc.Change_nom(1, "repere_anisotropie_");
  bloc.Change_nom(2, nom);
  bloc.Change_nom(3, "orthonorme_");
  bloc.Change_nom(4, "par_fonction_nD_");
  bloc.Change_nom(5, "f6");
  Tableau<Coordonnee> v(3, Coordonnee(3));
  v(1) = Coordonnee(o1[0], o1[1], o1[2]);
  v(2) = Coordonnee(o2[0], o2[1], o2[2]);
  // The cross product is a unit normal only if o1 and o2 are orthonormal: x and y give (0, 0, 1).
  v(3) = Coordonnee(o1[1] * o2[2] - o1[2] * o2[1], o1[2] * o2[0] - o1[0] * o2[2], o1[0] * o2[1] - o1[1] * o2[0]);
  s.Complete_SaveResul(bloc, v, &loi);
}

struct Res2D
{
  double K = 0., G = 0.;
  EnergieMeca energ;
};

inline Res2D Sigma2D(Loi_ortho2D_C_entrainee& loi, PointMemb& p, TenseurHH& sig)
{
  Res2D r;
  kvtest::SigmaLoi(loi, p, sig, r.energ, r.K, r.G);
  return r;
}

inline Res2D DSigma2D(Loi_ortho2D_C_entrainee& loi, PointMemb& p)
{
  Res2D r;
  kvtest::DSigmaLoi(loi, p, r.energ, r.K, r.G);
  return r;
}

inline Res2D DSigmaDeps2D(Loi_ortho2D_C_entrainee& loi, PointMemb& p, TenseurHH& sig, TenseurHHHH& D)
{
  Res2D r;
  kvtest::DSigmaDepsLoi(loi, p, sig, D, r.energ, r.K, r.G);
  return r;
}

// Its metric is the identity, so as a reference base it gives jacobien_0 = 1 and dual vectors
// equal to the base vectors.
const Base2 plan_xy = {{{1., 0., 0.}, {0., 1., 0.}}};

}  // namespace

#endif
