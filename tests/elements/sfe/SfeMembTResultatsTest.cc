// Results and geometric queries of the SFE shells on a computed patch: thickness
// quantities, curvature tensor, principal curvatures and directions, local frame, point
// positions and numbering, faces and edges, normals, bounding box.

#include <cmath>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "KvTestSupport.h"
#include "SfePatchEssai.h"
#include "quantities/Grandeur_Tenseur.h"
#include "quantities/Grandeur_geometrie.h"
#include "quantities/Grandeur_scalaire.h"
#include "quantities/Tab_Grandeur_proprietaire.h"
#include "quantities/Tab_Grandeur_scalaire.h"
#include "quantities/TypeQuelconque.h"
#include "tensors/ordre2/Tenseur2BB.h"

using namespace sfepatch;

namespace {

// The shell's curvature quantities at one point.
struct Courbures
{
  double B[3][3] = {};   // curvature tensor in the local frame (1-based, 2 x 2)
  double k[3] = {};      // principal curvatures
  Coordonnee d[3];       // principal directions
  Coordonnee r[4];       // local frame
  bool actifs = false;   // the four quantities came back active
};

Courbures Demande(SfeMembT& el, int iteg)
{
  List_io<TypeQuelconque> li;
  li.push_back(TypeQuelconque(TENSEUR_COURBURE, SIG11, Grandeur_TenseurBB(Tenseur2BB())));
  li.push_back(TypeQuelconque(COURBURES_PRINCIPALES, SIG11, Tab_Grandeur_scalaire_double(Tableau<double>(2, 0.))));
  li.push_back(TypeQuelconque(DIRECTIONS_PRINC_COURBURE, SIG11, Tab_Grandeur_Coordonnee(Coordonnee(3), 2)));
  li.push_back(TypeQuelconque(REPERE_LOCAL_ORTHO, SIG11, Tab_Grandeur_Coordonnee(Coordonnee(3), 3)));
  el.Grandeur_particuliere(false, li, iteg);
  Courbures c;
  c.actifs = true;
  for (TypeQuelconque& q : li) {
    c.actifs = c.actifs && q.Activite();
    TypeQuelconque::Grandeur* g = q.Grandeur_pointee();
    switch (q.EnuTypeQuelconque().EnumTQ()) {
      case TENSEUR_COURBURE: {
        const TenseurBB& t = static_cast<Grandeur_TenseurBB*>(g)->RefConteneurTenseur();
        for (int i = 1; i <= 2; i++)
          for (int j = 1; j <= 2; j++) c.B[i][j] = t(i, j);
        break;
      }
      case COURBURES_PRINCIPALES:
        for (int i = 1; i <= 2; i++) c.k[i] = (*static_cast<Tab_Grandeur_scalaire_double*>(g))(i);
        break;
      case DIRECTIONS_PRINC_COURBURE:
        for (int i = 1; i <= 2; i++) c.d[i] = static_cast<Tab_Grandeur_Coordonnee*>(g)->Element(i).ConteneurCoordonnee();
        break;
      case REPERE_LOCAL_ORTHO:
        for (int i = 1; i <= 3; i++) c.r[i] = static_cast<Tab_Grandeur_Coordonnee*>(g)->Element(i).ConteneurCoordonnee();
        break;
      default: break;
    }
  }
  return c;
}

double Scal(const Coordonnee& a, const Coordonnee& b) { return a(1) * b(1) + a(2) * b(2) + a(3) * b(3); }

// Curvature along the unit tangent vectors u and v, from the tensor in the local frame.
double Courbure_entre(const Courbures& c, const Coordonnee& u, const Coordonnee& v)
{
  double s = 0.;
  for (int i = 1; i <= 2; i++)
    for (int j = 1; j <= 2; j++) s += c.B[i][j] * Scal(u, c.r[i]) * Scal(v, c.r[j]);
  return s;
}

// Eigenvalues (largest first) of the curvature b_ab = (2 c1, c3; c3, 2 c2) of the surface of
// Positions against the metric of the facet base a_1 = (1, 0, 0), a_2 = (s, 1 + s, 0).
void Courbures_exactes(double c1, double c2, double c3, double s, double& k1, double& k2)
{
  const double a11 = 1., a12 = s, a22 = s * s + (1. + s) * (1. + s);
  const double det = a11 * a22 - a12 * a12;
  const double h11 = a22 / det, h12 = -a12 / det, h22 = a11 / det;
  const double b11 = 2. * c1, b12 = c3, b22 = 2. * c2;
  // mixed b_a^c = b_ab a^bc
  const double m11 = b11 * h11 + b12 * h12, m12 = b11 * h12 + b12 * h22;
  const double m21 = b12 * h11 + b22 * h12, m22 = b12 * h12 + b22 * h22;
  const double tr = m11 + m22, dt = m11 * m22 - m12 * m21;
  const double r = std::sqrt(tr * tr / 4. - dt);
  k1 = tr / 2. + r;
  k2 = tr / 2. - r;
}

}  // namespace

// The kind has not computed yet: no result can be given (a kind no other test computes).
TEST(SfeResultats, AvantToutCalcul)
{
  sfepatch::Patch<TriaSfe3_cm12pti> p(Positions());
  List_io<Ddl_enum_etendu> li;
  li.push_back(Ddl_enum_etendu(X1));
  KV_EXPECT_STOP(p.el->Valeur_a_diff_temps(false, TEMPS_tdt, li, 1),
                 "\n warning: les grandeurs ne sont pas calculees : il faudrait au moins un pas de calcul");
  KV_EXPECT_STOP(Demande(*p.el, 1), "pour inialiser les conteneurs des tenseurs  resultats ");
}

// The thickness quantities exist with an element thickness only: the initial one is given,
// the final one stays inactive.
TEST(SfeResultats, EpaisseursOffertes)
{
  sfepatch::Patch<TriaSfe1> p(Positions(), 0.1);
  sfepatch::Patch<TriaSfe3_3D> q(Positions(), 0.1, 2);
  auto compte = [](const List_io<TypeQuelconque>& li) {
    int n = 0;
    for (const TypeQuelconque& t : li) {
      const EnumTypeQuelconque e = t.EnuTypeQuelconque().EnumTQ();
      if (e == EPAISSEUR_MOY_INITIALE || e == EPAISSEUR_MOY_FINALE) n++;
    }
    return n;
  };
  EXPECT_EQ(compte(p.el->Les_types_particuliers_internes(false)), 2);
  EXPECT_EQ(compte(q.el->Les_types_particuliers_internes(false)), 0);
  p.el->Calcul_implicit(p.pa);
  List_io<TypeQuelconque> li;
  li.push_back(TypeQuelconque(EPAISSEUR_MOY_INITIALE, SIG11, Grandeur_scalaire_double(0.)));
  li.push_back(TypeQuelconque(EPAISSEUR_MOY_FINALE, SIG11, Grandeur_scalaire_double(0.)));
  p.el->Grandeur_particuliere(false, li, 1);
  EXPECT_TRUE(li.front().Activite());
  EXPECT_EQ(*static_cast<Grandeur_scalaire_double*>(li.front().Grandeur_pointee())->ConteneurDouble(), 0.1);
  EXPECT_FALSE(li.back().Activite());
}

TEST(SfeResultats, PlaqueSansCourbure)
{
  sfepatch::Patch<TriaSfe1> p(Positions(), 0.1);
  p.el->Calcul_implicit(p.pa);
  for (int iteg = 1; iteg <= 2; iteg++) {
    const Courbures c = Demande(*p.el, iteg);
    EXPECT_TRUE(c.actifs);
    for (int i = 1; i <= 2; i++) {
      EXPECT_NEAR(c.k[i], 0., 1e-12);
      for (int j = 1; j <= 2; j++) EXPECT_NEAR(c.B[i][j], 0., 1e-12);
    }
    EXPECT_NEAR(std::fabs(c.r[3](3)), 1., 1e-12);
  }
}

// On a quadratic surface whose facet base is not orthogonal, at the two thickness points
// (off the mid-surface): the local frame is orthonormal with its third vector along the
// normal, the principal curvatures are those of the surface (largest first), the
// principal directions are unit tangent vectors, orthogonal, along which the curvature
// tensor gives the principal curvatures and no cross term.
TEST(SfeResultats, CourburesEtDirectionsPrincipales)
{
  const double c1 = 0.3, c2 = -0.2, c3 = 0.25, s = 0.4;
  double k1 = 0., k2 = 0.;
  Courbures_exactes(c1, c2, c3, s, k1, k2);
  sfepatch::Patch<TriaSfe3> p(Positions(c1, c2, c3, s), 0.2);
  p.el->Calcul_implicit(p.pa);
  for (int iteg = 1; iteg <= 2; iteg++) {
    SCOPED_TRACE(iteg);
    const Courbures c = Demande(*p.el, iteg);
    ASSERT_TRUE(c.actifs);
    for (int i = 1; i <= 3; i++)
      for (int j = 1; j <= 3; j++) EXPECT_NEAR(Scal(c.r[i], c.r[j]), i == j ? 1. : 0., 1e-12) << i << j;
    EXPECT_NEAR(std::fabs(c.r[3](3)), 1., 1e-12);  // the facet lies in z = 0
    EXPECT_NEAR(c.k[1], k1, 1e-10);
    EXPECT_NEAR(c.k[2], k2, 1e-10);
    EXPECT_NEAR(c.B[1][2], c.B[2][1], 1e-14);
    EXPECT_NEAR(c.B[1][1] + c.B[2][2], k1 + k2, 1e-10);
    for (int i = 1; i <= 2; i++) {
      EXPECT_NEAR(c.d[i].Norme(), 1., 1e-12);
      EXPECT_NEAR(Scal(c.d[i], c.r[3]), 0., 1e-12);
      EXPECT_NEAR(Courbure_entre(c, c.d[i], c.d[i]), c.k[i], 1e-10);
    }
    EXPECT_NEAR(Scal(c.d[1], c.d[2]), 0., 1e-12);
    EXPECT_NEAR(Courbure_entre(c, c.d[1], c.d[2]), 0., 1e-10);
  }
}

// After an implicit step the point values come from the implicit metric.
TEST(SfeResultats, ValeursAuxPoints)
{
  sfepatch::Patch<TriaSfe1> p(Positions(), 0.1);
  p.el->Calcul_implicit(p.pa);
  List_io<Ddl_enum_etendu> li;
  li.push_back(Ddl_enum_etendu(X1));
  li.push_back(Ddl_enum_etendu(X3));
  for (int iteg = 1; iteg <= 2; iteg++) {
    bool erreur = false;
    const Coordonnee M = p.el->CoordPtInteg(TEMPS_tdt, X1, iteg, erreur);
    const Tableau<double> v = p.el->Valeur_a_diff_temps(true, TEMPS_tdt, li, iteg);
    ASSERT_EQ(v.Taille(), 2);
    EXPECT_NEAR(v(1), M(1), 1e-12);
    EXPECT_NEAR(v(2), M(3), 1e-12);
  }
}

// 3 surface points x 5 thickness points, thickness index fastest: number n is surface
// point (n - 1) / 5 + 1 at the height KSI((n - 1) % 5 + 1) h / 2; numbers outside 1..15 set
// the error flag; the nearest point to the position of n is n.
TEST(SfeResultats, NumerotationDesPoints)
{
  const double h = 0.1;
  sfepatch::Patch<TriaSfe3_3D> p(Positions(), h);
  EXPECT_EQ(p.el->NbPtIntegSurface(SIG11), 3);
  EXPECT_EQ(p.el->NbPtIntegEpaiss(SIG11), 5);
  EXPECT_EQ(p.el->NbPtIntegSurface(ERREUR), 3);
  EXPECT_EQ(p.el->NbPtIntegEpaiss(ERREUR), 2);
  EXPECT_EQ(p.el->ElementGeometrieSurface(X1), &p.el->ElementGeometrique_const());
  EXPECT_NE(p.el->ElementGeometrieEpaiss(ERREUR), p.el->ElementGeometrieEpaiss(X1));
  for (int n : {0, 16}) {
    bool erreur = false;
    const Coordonnee M = p.el->CoordPtInteg(TEMPS_0, X1, n, erreur);
    EXPECT_TRUE(erreur) << n;
    EXPECT_EQ(M.Dimension(), 0);
  }
  for (int n = 1; n <= 15; n++) {
    bool erreur = false;
    const Coordonnee M = p.el->CoordPtInteg(TEMPS_0, X1, n, erreur);
    EXPECT_FALSE(erreur);
    const int s = (n - 1) / 5 + 1, e = (n - 1) % 5 + 1;
    const Coordonnee base = p.el->CoordPtInteg(TEMPS_0, X1, (s - 1) * 5 + 3, erreur);  // mid-surface
    EXPECT_NEAR(M(1), base(1), 1e-14) << n;
    EXPECT_NEAR(M(2), base(2), 1e-14) << n;
    EXPECT_NEAR(std::fabs(M(3)), std::fabs(p.el->KSI(e)) * h / 2., 1e-14) << n;
    EXPECT_EQ(p.el->PointLePlusPres(TEMPS_0, X1, M), n);
  }
  // positions of the error set
  bool erreur = false;
  p.el->CoordPtInteg(TEMPS_t, ERREUR, 6, erreur);
  EXPECT_FALSE(erreur);
  p.el->CoordPtInteg(TEMPS_t, ERREUR, 7, erreur);
  EXPECT_TRUE(erreur);
}

TEST(SfeResultats, FacesEtAretes)
{
  sfepatch::Patch<TriaSfe1> p(Positions());
  EXPECT_TRUE(p.el->SurfExiste(1));
  EXPECT_FALSE(p.el->SurfExiste(2));
  for (int n = 0; n <= 4; n++) EXPECT_EQ(p.el->AreteExiste(n), n >= 1 && n <= 3) << n;
}

// At a vertex, the unit normal of the own triangle; at an outer node of the patch, none.
TEST(SfeResultats, NormaleAuxNoeuds)
{
  sfepatch::Patch<TriaSfe1> p(Positions(0.3, 0.2, 0.1, 0.4));
  for (Enum_dure t : {TEMPS_0, TEMPS_t, TEMPS_tdt}) {
    Coordonnee N;
    EXPECT_EQ(p.el->CalculNormale_noeud(t, *p.tab(2), N), 1);
    ASSERT_EQ(N.Dimension(), 3);
    EXPECT_NEAR(N(3), 1., 1e-14);
    Coordonnee M(1., 2., 3.);
    EXPECT_EQ(p.el->CalculNormale_noeud(t, *p.tab(5), M), 2);
    EXPECT_EQ(M.Dimension(), 0);
  }
  Noeud autre(40, Coordonnee(0., 0., 0.), 1);
  Coordonnee N;
  KV_EXPECT_STOP(p.el->CalculNormale_noeud(TEMPS_0, autre, N),
                 "\n *** erreur le noeud demande num= 40 du maillage 1 ne fait pas parti de l'element 1");
  KV_EXPECT_STOP(p.el->CalculNormale_noeud(static_cast<Enum_dure>(7), *p.tab(1), N),
                 "\nErreur : valeur incorrecte du  temps demande = ");
}

// Thickness 2, pre-localisation factor 1.05 and no added size: the nodes' box widened by
// (2 / 2) (1.05 - 1) on every side.
TEST(SfeResultats, BoiteEncombrement)
{
  sfepatch::Patch<TriaSfe1> p(Positions(0.3, 0.2, 0.1), 2.);
  const DeuxCoordonnees base = p.el->Element::Boite_encombre_element(TEMPS_0);
  const DeuxCoordonnees b = p.el->Boite_encombre_element(TEMPS_0);
  for (int i = 1; i <= 3; i++) {
    EXPECT_NEAR(b.Premier()(i), base.Premier()(i) - 0.05, 1e-14);
    EXPECT_NEAR(b.Second()(i), base.Second()(i) + 0.05, 1e-14);
  }
  // nodal thickness: the largest EPAIS of the own nodes at t+dt
  sfepatch::Patch<TriaSfe3_3D> q(Positions(), 2., 2);
  q.tab(2)->Change_val_tdt(EPAIS, 4.);
  const DeuxCoordonnees qbase = q.el->Element::Boite_encombre_element(TEMPS_0);
  const DeuxCoordonnees qb = q.el->Boite_encombre_element(TEMPS_0);
  EXPECT_NEAR(qb.Second()(1), qbase.Second()(1) + 0.1, 1e-14);
}

TEST(SfeResultats, PointPhysiqueIndisponible)
{
  sfepatch::Patch<TriaSfe1> p(Positions());
  Coordonnee theta(0.2, 0.2), M;
  Tableau<Coordonnee> tab(2);
  KV_EXPECT_STOP(p.el->Point_physique(theta, M, TEMPS_0), "\n Coordonnee & SfeMembT::Point_physique(...");
  KV_EXPECT_STOP(p.el->Point_physique(theta, tab), "\n void SfeMembT::Point_physique(...");
}

// A free edge (its outer slot repeats the facing vertex) under a tangent condition: the
// curvature computed for the element reads the element's own condition, and lifting the
// condition gives back the curvature of the free edge.
TEST(SfeResultats, ConditionDeTangenteLueParLaCourbure)
{
  std::vector<Coordonnee> X = Positions(0.3, -0.2, 0.25);
  sfepatch::Patch<TriaSfe3> p(X, 0.1);
  // edge 2 (vertices 2 and 3) has no neighbour: slot 4 holds vertex 1
  p.el->Tab_noeud()(4) = p.tab(1);
  p.el->Calcul_implicit(p.pa);
  const Courbures libre = Demande(*p.el, 1);
  p.el->DefCondLim(TANGENTE_CL, Coordonnee3(0.3, 0.3, 1.), 2);
  const Courbures tangente = Demande(*p.el, 1);
  double ecart = 0.;
  for (int i = 1; i <= 2; i++)
    for (int j = 1; j <= 2; j++) ecart += std::fabs(tangente.B[i][j] - libre.B[i][j]);
  EXPECT_GT(ecart, 1e-3);
  // another element of the kind on the same patch is not under the condition
  sfepatch::Patch<TriaSfe3> q(X, 0.1, 2);
  q.el->Tab_noeud()(4) = q.tab(1);
  const Courbures autre = Demande(*q.el, 1);
  p.el->DefCondLim(RIEN_TYPE_CL, Coordonnee3(), 2);
  const Courbures levee = Demande(*p.el, 1);
  for (int i = 1; i <= 2; i++)
    for (int j = 1; j <= 2; j++) {
      EXPECT_NEAR(levee.B[i][j], libre.B[i][j], 1e-12);
      EXPECT_NEAR(autre.B[i][j], libre.B[i][j], 1e-12);
    }
}

// The typed point values of the mechanical elements on a shell point: its position at t+dt
// is the one the point queries give.
TEST(SfeResultats, ValeursTensorielles)
{
  sfepatch::Patch<TriaSfe1> p(Positions(0.3, -0.2, 0.25), 0.1);
  p.el->Calcul_implicit(p.pa);
  List_io<TypeQuelconque> li = p.el->Les_type_evolues_internes(true);
  ASSERT_FALSE(li.empty());
  for (int iteg = 1; iteg <= 2; iteg++) {
    kvtest::CaptureCout([&] { p.el->ValTensorielle_a_diff_temps(true, TEMPS_tdt, li, iteg); });
    bool erreur = false;
    const Coordonnee M = p.el->CoordPtInteg(TEMPS_tdt, X1, iteg, erreur);
    bool vu = false;
    for (TypeQuelconque& q : li)
      if (q.EnuTypeQuelconque().EnumTQ() == POSITION_GEOMETRIQUE) {
        const Coordonnee& P = static_cast<Grandeur_coordonnee*>(q.Grandeur_pointee())->ConteneurCoordonnee();
        for (int i = 1; i <= 3; i++) EXPECT_NEAR(P(i), M(i), 1e-12) << iteg << " " << i;
        vu = true;
      }
    EXPECT_TRUE(vu);
  }
}

// A kind that has only computed explicit residuals at t+dt (a kind no other test computes)
// gives its results through the explicit metric: the same curvatures.
TEST(SfeResultats, ApresCalculExplicite)
{
  const double c1 = 0.3, c2 = -0.2, c3 = 0.25, s = 0.4;
  double k1 = 0., k2 = 0.;
  Courbures_exactes(c1, c2, c3, s, k1, k2);
  sfepatch::Patch<TriaSfe3_cm7pti> p(Positions(c1, c2, c3, s), 0.2);
  p.el->CalculResidu_tdt(p.pa);
  for (int iteg : {1, 7}) {
    const Courbures c = Demande(*p.el, iteg);
    ASSERT_TRUE(c.actifs);
    EXPECT_NEAR(c.k[1], k1, 1e-10);
    EXPECT_NEAR(c.k[2], k2, 1e-10);
    EXPECT_NEAR(Courbure_entre(c, c.d[1], c.d[1]), k1, 1e-10);
  }
}
