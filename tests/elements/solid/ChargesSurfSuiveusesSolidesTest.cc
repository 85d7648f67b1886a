// Following surface force (PRESSDIR) on the faces of every hexahedron, pentahedron and
// tetrahedron kind: given along the initial outward normal it is the pressure of the same
// magnitude, residual and load stiffness; under a large rigid rotation it turns with the
// face, keeping its magnitude, while a force of fixed direction does not; its load
// stiffness is minus the derivative of its residual on a distorted body; on the initial
// body it is the given force per unit area, whatever the size and shape of the face.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "HexaEssai.h"
#include "PentaEssai.h"
#include "TetraEssai.h"
#include "elements/LesChargeExtSurElement.h"
#include "elements/solid/ElemSolide.h"

namespace chargesuiv_solides {

using hexatest::M3;

struct GenreSolide
{
  const char* nom;
  Enum_geom geometrie;
  Enum_interpol interpol;
  const char* variante;
};

const std::vector<GenreSolide>& Genres_solides()
{
  static const std::vector<GenreSolide> g = [] {
    std::vector<GenreSolide> v;
    for (const hexatest::Genre& x : hexatest::Genres_constructibles())
      v.push_back({x.nom, HEXAEDRE, x.interpol, x.variante});
    for (const pentatest::Genre& x : pentatest::Genres()) v.push_back({x.nom, PENTAEDRE, x.interpol, x.variante});
    for (const tetratest::Genre& x : tetratest::Genres()) v.push_back({x.nom, TETRAEDRE, x.interpol, x.variante});
    return v;
  }();
  return g;
}

std::string NomGenreSolide(const ::testing::TestParamInfo<GenreSolide>& info) { return info.param.nom; }

// Initial positions from the reference coordinates: an affine image (plane faces) and the
// same bent (no face plane).
const M3 A_affine = {{{1.1, 0.2, -0.1}, {0.05, 0.9, 0.15}, {-0.1, 0.1, 1.2}}};
Coordonnee Image_affine(const Coordonnee& p)
{
  Coordonnee x(0.2, -0.3, 0.1);
  for (int i = 0; i < 3; i++)
    for (int j = 0; j < 3; j++) x(i + 1) += A_affine[i][j] * p(j + 1);
  return x;
}
Coordonnee Image_courbee(const Coordonnee& p)
{
  Coordonnee x = Image_affine(p);
  x(1) += 0.07 * p(2) * p(3) + 0.04 * p(1) * p(1);
  x(2) += -0.05 * p(1) * p(3);
  x(3) += 0.06 * p(1) * p(2) - 0.03 * p(2) * p(2);
  return x;
}

// The affine image at half and twice its size, and a frustum of it (plane faces, straight
// edges, the side faces trapezia whose natural base changes from point to point).
Coordonnee Image_demi(const Coordonnee& p) { return 0.5 * Image_affine(p); }
Coordonnee Image_double(const Coordonnee& p) { return 2. * Image_affine(p); }
Coordonnee Image_tronc(const Coordonnee& p)
{
  const double r = 1. - 0.3 * p(3);
  return Image_affine(Coordonnee(r * p(1), r * p(2), p(3)));
}

// A homogeneous deformation with stretch, shear and rotation.
const M3 F_essai = {{{1.10, 0.20, -0.05}, {0.05, 0.95, 0.10}, {-0.10, 0.08, 1.05}}};

// Rotation of angle a about the unit axis n (Rodrigues).
M3 Rotation(const Coordonnee& n, double a)
{
  const double c = std::cos(a), s = std::sin(a);
  const double K[3][3] = {{0., -n(3), n(2)}, {n(3), 0., -n(1)}, {-n(2), n(1), 0.}};
  M3 R{};
  for (int i = 0; i < 3; i++)
    for (int j = 0; j < 3; j++) {
      double kk = 0.;
      for (int k = 0; k < 3; k++) kk += K[i][k] * K[k][j];
      R[i][j] = (i == j ? 1. : 0.) + s * K[i][j] + (1. - c) * kk;
    }
  return R;
}

Coordonnee Applique(const M3& F, const Coordonnee& X)
{
  Coordonnee x(3);
  for (int i = 0; i < 3; i++)
    for (int j = 0; j < 3; j++) x(i + 1) += F[i][j] * X(j + 1);
  return x;
}

// One element of a kind from the factory on nodes of its own, at 0 and t on the initial
// positions.
struct Solide1
{
  std::vector<std::unique_ptr<Noeud>> noeuds;
  std::unique_ptr<ElemSolide> el;
  hexatest::Hooke loi;
  ParaAlgoControle pa;

  Solide1(const GenreSolide& g, Coordonnee (*initial)(const Coordonnee&))
    : loi(hexatest::E_essai, hexatest::nu_essai, DEFORMATION_STANDART)
  {
    hexatest::Prototypes();
    pentatest::Prototypes();
    tetratest::Prototypes();
    Element* e = Element::Choix_element(1, 1, g.geometrie, g.interpol, MECA_SOLIDE_DEFORMABLE, g.variante);
    el.reset(dynamic_cast<ElemSolide*>(e));
    if (el == nullptr) {  // the caller checks el
      delete e;
      return;
    }
    const Tableau<Coordonnee>& ref = el->ElementGeometrique_const().PtelemRef();
    for (int r = 1; r <= ref.Taille(); r++) {
      noeuds.push_back(pentatest::Nouveau_noeud(r, initial(ref(r))));
      el->Tab_noeud()(r) = noeuds.back().get();
    }
    el->ConstTabDdl();
    el->DefLoi(&loi);
  }
  ~Solide1() { el.reset(); }

  // Positions at t+dt: F X0.
  void Deforme(const M3& F)
  {
    for (auto& n : noeuds) n->Change_coord2(Applique(F, n->Coord0()));
  }
  void Bouge(int r, int i, double h)
  {
    Coordonnee c = *noeuds[r - 1]->Coord2();
    c(i) += h;
    noeuds[r - 1]->Change_coord2(c);
  }
  const Tableau<int>& Noeuds_face(int f) const { return el->ElementGeometrique_const().Nonf()(f); }
  int Nb_faces() const { return el->ElementGeometrique_const().NbFe(); }

  // Initial outward unit normal of plane face f: the widest triangle of its nodes, turned
  // away from the element's centre.
  Coordonnee Normale0(int f) const
  {
    const Tableau<int>& nf = Noeuds_face(f);
    auto X = [&](int k) { return noeuds[nf(k) - 1]->Coord0(); };
    Coordonnee n(3);
    for (int j = 2; j <= nf.Taille(); j++)
      for (int k = j + 1; k <= nf.Taille(); k++) {
        const Coordonnee c = Util_vectoriel(X(j) - X(1), X(k) - X(1));
        if (c.Norme() > n.Norme()) n = c;
      }
    Coordonnee cf(3), ce(3);
    for (int k = 1; k <= nf.Taille(); k++) cf += X(k) / nf.Taille();
    for (const auto& nd : noeuds) ce += nd->Coord0() / static_cast<double>(noeuds.size());
    if (n * (cf - ce) < 0.) n = -n;
    return n / n.Norme();
  }

  // Initial area of plane face f with straight edges, from its corner nodes (the first
  // three or four of the face).
  double Aire0(int f) const
  {
    const Tableau<int>& nf = Noeuds_face(f);
    const int nc = (nf.Taille() == 3 || nf.Taille() == 6 || nf.Taille() == 7) ? 3 : 4;
    auto X = [&](int k) { return noeuds[nf(k) - 1]->Coord0(); };
    Coordonnee s(3);
    for (int k = 2; k < nc; k++) s += Util_vectoriel(X(k) - X(1), X(k + 1) - X(1));
    return 0.5 * s.Norme();
  }

  static Coordonnee Util_vectoriel(const Coordonnee& a, const Coordonnee& b)
  {
    return Coordonnee(a(2) * b(3) - a(3) * b(2), a(3) * b(1) - a(1) * b(3), a(1) * b(2) - a(2) * b(1));
  }
};

// Largest term of a - b relative to the largest term of b.
double Ecart_relatif(const Vecteur& a, const Vecteur& b)
{
  double e = 0., m = 0.;
  for (int i = 1; i <= b.Taille(); i++) {
    e = std::max(e, std::fabs(a(i) - b(i)));
    m = std::max(m, std::fabs(b(i)));
  }
  EXPECT_GT(m, 0.);
  EXPECT_EQ(a.Taille(), b.Taille());
  return e / m;
}
double Ecart_relatif(const Mat_pleine& a, const Mat_pleine& b)
{
  double e = 0., m = 0.;
  for (int i = 1; i <= b.Nb_ligne(); i++)
    for (int j = 1; j <= b.Nb_colonne(); j++) {
      e = std::max(e, std::fabs(a(i, j) - b(i, j)));
      m = std::max(m, std::fabs(b(i, j)));
    }
  EXPECT_GT(m, 0.);
  return e / m;
}

// The residual r with each node's three components turned by R.
Vecteur Tourne(const M3& R, const Vecteur& r)
{
  Vecteur t(r.Taille());
  for (int a = 0; 3 * a < r.Taille(); a++)
    for (int i = 0; i < 3; i++)
      for (int j = 0; j < 3; j++) t(3 * a + i + 1) += R[i][j] * r(3 * a + j + 1);
  return t;
}

// Sum of the nodes' forces of a face residual.
Coordonnee Resultante(const Vecteur& r)
{
  Coordonnee t(3);
  for (int a = 0; 3 * a < r.Taille(); a++)
    for (int i = 1; i <= 3; i++) t(i) += r(3 * a + i);
  return t;
}

class SurfSuiveuseParGenre : public ::testing::TestWithParam<GenreSolide>
{
};

INSTANTIATE_TEST_SUITE_P(Solides, SurfSuiveuseParGenre, ::testing::ValuesIn(Genres_solides()), NomGenreSolide);

}  // namespace chargesuiv_solides

using namespace chargesuiv_solides;

// Given as -p times the initial outward normal of a plane face, the following force is the
// pressure p: the same nodal forces at t, at t+dt and in the implicit form, the same load
// stiffness, on the body as it was and deformed.
TEST_P(SurfSuiveuseParGenre, NormaleEgalePression)
{
  Solide1 e(GetParam(), Image_affine);
  ASSERT_TRUE(e.el);
  e.Deforme(F_essai);
  const double p = 10.;
  for (int f = 1; f <= e.Nb_faces(); f++) {
    const Coordonnee F0 = -p * e.Normale0(f);
    const std::string quoi = "face " + std::to_string(f);
    const Vecteur Pt = e.el->SM_charge_pression_E_t(p, nullptr, f, e.pa);
    EXPECT_LT(Ecart_relatif(e.el->SM_charge_presUniDir_E_t(F0, nullptr, f, e.pa), Pt), 1e-12) << quoi << " at t";
    const Vecteur Ptdt = e.el->SM_charge_pression_E_tdt(p, nullptr, f, e.pa);
    EXPECT_LT(Ecart_relatif(e.el->SM_charge_presUniDir_E_tdt(F0, nullptr, f, e.pa), Ptdt), 1e-12)
        << quoi << " at t+dt";
    const Element::ResRaid rp = e.el->SMR_charge_pression_I(p, nullptr, f, e.pa);
    const Vecteur Ri(*rp.res);
    const Mat_pleine Ki(*rp.raid);
    const Element::ResRaid rd = e.el->SMR_charge_presUniDir_I(F0, nullptr, f, e.pa);
    EXPECT_LT(Ecart_relatif(*rd.res, Ri), 1e-12) << quoi << " implicit";
    EXPECT_LT(Ecart_relatif(*rd.raid, Ki), 1e-12) << quoi << " load stiffness";
  }
}

// Under a rigid rotation of 100 degrees the following force turns with the face: each
// node's force is the rotated one of the initial body, in the explicit and implicit forms,
// as for the pressure, and each point's recorded force keeps the magnitude of F0; a force
// of fixed direction keeps its direction instead.
TEST_P(SurfSuiveuseParGenre, TourneAvecLaFace)
{
  Solide1 e(GetParam(), Image_courbee);
  ASSERT_TRUE(e.el);
  const Coordonnee axe = Coordonnee(1., 2., 2.) / 3.;
  const M3 R = Rotation(axe, 100. * M_PI / 180.);
  e.Deforme(R);
  const Coordonnee F0(0.3, -1.2, 0.7);
  for (int f = 1; f <= e.Nb_faces(); f++) {
    const std::string quoi = "face " + std::to_string(f);
    const Vecteur tourne = Tourne(R, e.el->SM_charge_presUniDir_E_t(F0, nullptr, f, e.pa));
    EXPECT_LT(Ecart_relatif(e.el->SM_charge_presUniDir_E_tdt(F0, nullptr, f, e.pa), tourne), 1e-12)
        << quoi << " at t+dt";
    EXPECT_LT(Ecart_relatif(*e.el->SMR_charge_presUniDir_I(F0, nullptr, f, e.pa).res, tourne), 1e-12)
        << quoi << " implicit";
    const Tableau<Coordonnee>& enreg = (*e.el->Charges_ext_stockees().LesPressDir())(f);
    ASSERT_GT(enreg.Taille(), 0) << quoi;
    for (int k = 1; k <= enreg.Taille(); k++)
      EXPECT_NEAR(enreg(k).Norme(), F0.Norme(), 1e-12) << quoi << " point " << k;
    const Vecteur pres = Tourne(R, e.el->SM_charge_pression_E_t(2.5, nullptr, f, e.pa));
    EXPECT_LT(Ecart_relatif(*e.el->SMR_charge_pression_I(2.5, nullptr, f, e.pa).res, pres), 1e-12)
        << quoi << " pressure";
    const Vecteur fixe = e.el->SM_charge_surfacique_E_t(F0, nullptr, f, e.pa);
    EXPECT_LT(Ecart_relatif(*e.el->SMR_charge_surfacique_I(F0, nullptr, f, e.pa).res, fixe), 1e-12)
        << quoi << " fixed direction";
    EXPECT_GT(Ecart_relatif(fixe, Tourne(R, fixe)), 0.5) << quoi << " fixed direction";
  }
}

// On a bent body moved at t+dt, the load stiffness of the following force on every face is
// minus the central differences of its residual.
TEST_P(SurfSuiveuseParGenre, RaideurEgaleDifferencesFinies)
{
  Solide1 e(GetParam(), Image_courbee);
  ASSERT_TRUE(e.el);
  e.Deforme(F_essai);
  const Coordonnee F0(0.3, -1.2, 0.7);
  const double h = 1e-6;
  for (int f = 1; f <= e.Nb_faces(); f++) {
    const Tableau<int>& nf = e.Noeuds_face(f);
    auto calcul = [&] { return e.el->SMR_charge_presUniDir_I(F0, nullptr, f, e.pa); };
    const Mat_pleine K(*calcul().raid);
    ASSERT_EQ(K.Nb_colonne(), 3 * nf.Taille());
    Mat_pleine D(K.Nb_ligne(), K.Nb_colonne());
    for (int k = 1; k <= nf.Taille(); k++)
      for (int i = 1; i <= 3; i++) {
        e.Bouge(nf(k), i, h);
        const Vecteur Rp(*calcul().res);
        e.Bouge(nf(k), i, -2. * h);
        const Vecteur Rm(*calcul().res);
        e.Bouge(nf(k), i, h);
        for (int l = 1; l <= K.Nb_ligne(); l++) D(l, 3 * (k - 1) + i) = -(Rp(l) - Rm(l)) / (2. * h);
      }
    EXPECT_LT(Ecart_relatif(K, D), 1e-6) << "face " << f;
  }
}

// On the initial body the following force is the given one, per unit initial area: every
// point of every face records F0 and the face's resultant is F0 times its area, in the
// explicit and implicit forms, at two sizes and on a frustum; after a rigid quarter turn,
// both are turned by it.
TEST_P(SurfSuiveuseParGenre, ForceDonneeSurLaFaceInitiale)
{
  struct Forme
  {
    const char* nom;
    Coordonnee (*initial)(const Coordonnee&);
  };
  const Forme formes[] = {{"demi", Image_demi}, {"double", Image_double}, {"tronc", Image_tronc}};
  const Coordonnee F0(0.6, -0.3, -1.2);
  const M3 R = Rotation(Coordonnee(1., 2., 2.) / 3., M_PI / 2.);
  const Coordonnee RF0 = Applique(R, F0);
  for (const Forme& forme : formes) {
    // the quadratic tetrahedra's frustum would bend their slanted face
    if (GetParam().geometrie == TETRAEDRE && forme.initial == Image_tronc) continue;
    Solide1 e(GetParam(), forme.initial);
    ASSERT_TRUE(e.el);
    for (int f = 1; f <= e.Nb_faces(); f++) {
      const std::string quoi = std::string(forme.nom) + " face " + std::to_string(f);
      const double aire = e.Aire0(f);
      const double tol = 1e-10 * F0.Norme() * aire;
      auto verifie = [&](const Vecteur& r, const Coordonnee& F, const char* forme_calc) {
        const Coordonnee s = Resultante(r);
        for (int i = 1; i <= 3; i++) EXPECT_NEAR(s(i), F(i) * aire, tol) << quoi << " " << forme_calc << " " << i;
        const Tableau<Coordonnee>& enreg = (*e.el->Charges_ext_stockees().LesPressDir())(f);
        ASSERT_GT(enreg.Taille(), 0) << quoi;
        for (int k = 1; k <= enreg.Taille(); k++)
          for (int i = 1; i <= 3; i++)
            EXPECT_NEAR(enreg(k)(i), F(i), 1e-12) << quoi << " " << forme_calc << " point " << k;
      };
      verifie(e.el->SM_charge_presUniDir_E_t(F0, nullptr, f, e.pa), F0, "t");
      verifie(e.el->SM_charge_presUniDir_E_tdt(F0, nullptr, f, e.pa), F0, "t+dt");
      verifie(*e.el->SMR_charge_presUniDir_I(F0, nullptr, f, e.pa).res, F0, "implicit");
      e.Deforme(R);
      verifie(e.el->SM_charge_presUniDir_E_tdt(F0, nullptr, f, e.pa), RF0, "turned t+dt");
      verifie(*e.el->SMR_charge_presUniDir_I(F0, nullptr, f, e.pa).res, RF0, "turned implicit");
      e.Deforme(M3{{{1., 0., 0.}, {0., 1., 0.}, {0., 0., 1.}}});
    }
  }
}
