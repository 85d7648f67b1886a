// Properties every accepted (element, node count, rule) must have: rule, shape functions,
// extrapolation tables, faces and edges, boundary point.

#include <cmath>
#include <memory>
#include <set>

#include <gtest/gtest.h>

#include "CasElements.h"

using namespace cas_ref;

namespace {

// Takes ownership of the raw pointer from the closure, so each element is freed at the end of its
// loop iteration, even when an ASSERT leaves the test early.
std::unique_ptr<ElemGeomC0> Fait(const Cas& c) { return std::unique_ptr<ElemGeomC0>(c.construit()); }

// A field linear in the reference coordinates, and one with the bilinear and trilinear
// terms that the 8-point blocks of the hexahedra also carry.
double Lineaire(const Coordonnee& X)
{
  double f = 1.5;
  // The coefficients differ in size and sign, so swapped coordinates change the result: (1, 0)
  // gives 3.5 and (0, 1) gives -1.5.
  const double coef[3] = {2., -3., 0.5};
  for (int i = 1; i <= X.Dimension(); ++i)
    f += coef[i - 1] * X(i);
  return f;
}
// Reads X(3), so it is fit for 3D points only; the table sets champ_axial for wedges alone.
double Axial(const Coordonnee& X) { return 1.5 + 0.75 * X(3); }
double Trilineaire(const Coordonnee& X)
{
  return Lineaire(X) + 0.7 * X(1) * X(2) - 1.1 * X(2) * X(3) + 0.4 * X(1) * X(3) + 1.3 * X(1) * X(2) * X(3);
}

// Pads a point with zeros up to three coordinates, so that the cross products below also serve
// plane elements.
Coordonnee Vers3(const Coordonnee& a)
{
  // An int argument sets the dimension, whereas a double such as Coordonnee(0.) gives the
  // coordinate of a 1D point. Coordinates beyond those of a keep their initial value, which must
  // be 0 for the padding to hold.
  Coordonnee r(3);
  for (int i = 1; i <= a.Dimension(); ++i)
    r(i) = a(i);
  return r;
}

// Cross product. Swapping the arguments flips the sign, and the orientation checks on faces depend
// on it.
Coordonnee Vectoriel(const Coordonnee& a, const Coordonnee& b)
{
  return Coordonnee(a(2) * b(3) - a(3) * b(2), a(3) * b(1) - a(1) * b(3), a(1) * b(2) - a(2) * b(1));
}

}  // namespace

TEST(TableElements, TablesSizedByTheRule)
{
  for (const Cas& c : TousLesCas())
  {
    SCOPED_TRACE(c.nom);
    auto e = Fait(c);
    const int nbi = e->Nbi();
    // A failed ASSERT leaves the whole test, so the remaining cases go unchecked; a failed EXPECT
    // only records the failure and goes on.
    ASSERT_GT(nbi, 0);
    EXPECT_EQ(e->TaWi().Taille(), nbi);
    EXPECT_EQ(e->TaPhi().Taille(), nbi);
    EXPECT_EQ(e->TaDphi().Taille(), nbi);
    EXPECT_EQ(e->Dimension(), Dim(c.domaine));
    EXPECT_EQ(e->PtelemRef().Taille(), e->Nbne());
    for (int i = 1; i <= nbi; ++i)
    {
      EXPECT_EQ(e->CoorPtInteg(i).Dimension(), e->Dimension());
      EXPECT_EQ(e->Phi(i).Taille(), e->Nbne());
      // Derivatives are stored with one row per coordinate and one column per node, hence the (a,
      // r) indexing in the tests below.
      EXPECT_EQ(e->TaDphi()(i).Nb_ligne(), e->Dimension());
      EXPECT_EQ(e->TaDphi()(i).Nb_colonne(), e->Nbne());
    }
  }
}

TEST(TableElements, WeightsAddUpToTheMeasure)
{
  for (const Cas& c : TousLesCas())
  {
    SCOPED_TRACE(c.nom);
    auto e = Fait(c);
    double s = 0.;
    for (int i = 1; i <= e->Nbi(); ++i)
      s += e->Wi(i);
    // This is the constant monomial with a single tolerance for all domains, and it includes the
    // point, which the monomial test skips.
    EXPECT_NEAR(s, Mesure(c.domaine), 1e-12);
  }
}

TEST(TableElements, RulesIntegrateMonomialsToTheirDegree)
{
  for (const Cas& c : TousLesCas())
  {
    if (c.domaine == D_POINT)
      continue;
    SCOPED_TRACE(c.nom);
    auto e = Fait(c);
    const int d = Dim(c.domaine);
    const bool total = (c.domaine == D_SEG || c.domaine == D_TRI || c.domaine == D_TETRA || c.domaine == D_PENTA);
    // Highest exponent of x3. A wedge has its own degree along the axis: with 18 points, a + b
    // goes up to 4 and k up to 5 independently.
    const int mc = (d == 3) ? (c.domaine == D_PENTA ? c.degre_axe : c.degre) : 0;
    const int mb = (d >= 2) ? c.degre : 0;
    int nb_monomes = 0;
    for (int a = 0; a <= c.degre; ++a)
      for (int b = 0; b <= mb; ++b)
        for (int k = 0; k <= mc; ++k)
        {
          // Total-degree rules drop the mixed terms beyond their degree: a triangle rule of degree
          // 2 is tested on 6 monomials, whereas a quadrangle rule of degree 3 per variable is
          // tested on all 16.
          if (total && c.domaine != D_PENTA && a + b + k > c.degre)
            continue;
          if (c.domaine == D_PENTA && a + b > c.degre)
            continue;
          double s = 0.;
          for (int i = 1; i <= e->Nbi(); ++i)
          {
            const Coordonnee& P = e->CoorPtInteg(i);
            // std::pow(0., 0) is 1, so points with a zero coordinate still count fully when the
            // exponent is 0.
            double m = std::pow(P(1), a);
            if (d >= 2)
              m *= std::pow(P(2), b);
            if (d == 3)
              m *= std::pow(P(3), k);
            s += e->Wi(i) * m;
          }
          EXPECT_NEAR(s, IntegraleMonome(c.domaine, a, b, k), c.tol_exact)
              << "monomial " << a << " " << b << " " << k;
          ++nb_monomes;
        }
    // Guards against a pass without any check, which a negative degree in the table would cause by
    // leaving the loops empty.
    EXPECT_GT(nb_monomes, 0);
  }
}

// Compares the values held per integration point with a direct evaluation at the same coordinates,
// so tables and functions cannot drift apart.
TEST(TableElements, ShapeFunctionsAtThePointsAreThoseOfPhiPoint)
{
  for (const Cas& c : TousLesCas())
  {
    SCOPED_TRACE(c.nom);
    auto e = Fait(c);
    for (int i = 1; i <= e->Nbi(); ++i)
    {
      const Vecteur phi = e->Phi_point(e->CoorPtInteg(i));
      const Mat_pleine dphi = e->Dphi_point(e->CoorPtInteg(i));
      for (int r = 1; r <= e->Nbne(); ++r)
      {
        EXPECT_NEAR(e->Phi(i)(r), phi(r), 1e-14) << "point " << i << " node " << r;
        for (int a = 1; a <= e->Dimension(); ++a)
          EXPECT_NEAR(e->TaDphi()(i)(a, r), dphi(a, r), 1e-14) << "point " << i << " node " << r;
      }
    }
  }
}

TEST(TableElements, PartitionOfUnityAndDerivativesAtRandomPoints)
{
  for (const Cas& c : TousLesCas())
  {
    SCOPED_TRACE(c.nom);
    auto e = Fait(c);
    // The seed restarts for each case, so the points drawn for one element do not depend on the
    // entries before it in the table.
    unsigned graine = 12345u;
    for (int k = 0; k < 10; ++k)
    {
      const Coordonnee M = PointAuHasard(c.domaine, graine);
      const Vecteur phi = e->Phi_point(M);
      const Mat_pleine dphi = e->Dphi_point(M);
      double s = 0.;
      for (int r = 1; r <= e->Nbne(); ++r)
        s += phi(r);
      EXPECT_NEAR(s, 1., 1e-13);
      // Since the functions sum to 1 everywhere, their derivatives must sum to 0 along each
      // coordinate.
      for (int a = 1; a <= e->Dimension(); ++a)
      {
        double sd = 0.;
        for (int r = 1; r <= e->Nbne(); ++r)
          sd += dphi(a, r);
        EXPECT_NEAR(sd, 0., 1e-12);
        if (c.domaine == D_POINT)
          continue;
        // derivatives against central differences of Phi_point
        const double h = 1e-6;
        // A central difference has an error of order h squared, about 1e-12, plus rounding of
        // about 1e-16 / h = 1e-10, so the 1e-7 below leaves a wide margin.
        Coordonnee Mp = M, Mm = M;
        Mp(a) += h;
        Mm(a) -= h;
        const Vecteur fp = e->Phi_point(Mp);
        const Vecteur fm = e->Phi_point(Mm);
        for (int r = 1; r <= e->Nbne(); ++r)
          EXPECT_NEAR(dphi(a, r), (fp(r) - fm(r)) / (2. * h), 1e-7) << "coordinate " << a << " node " << r;
      }
    }
  }
}

TEST(TableElements, KroneckerAtTheNodes)
{
  for (const Cas& c : TousLesCas())
  {
    SCOPED_TRACE(c.nom);
    auto e = Fait(c);
    for (int k = 1; k <= e->Nbne(); ++k)
    {
      // Function r must be 1 at node r and 0 at the others; this ties the order of the shape
      // functions to the node order of PtelemRef.
      const Vecteur& phi = e->Phi_point(e->PtelemRef()(k));
      for (int r = 1; r <= e->Nbne(); ++r)
        EXPECT_NEAR(phi(r), (r == k) ? 1. : 0., 1e-14) << "at node " << k << ", function " << r;
    }
  }
}

// Every list holds valid, distinct point numbers of the element's own rule, the
// coefficient table has one entry per point and is 0 off the list, the coefficients add
// up to 1, and every entry that is not a copy or a plain mean carries a linear field
// (trilinear for the 8-point blocks of the hexahedra) exactly to its node.
TEST(TableElements, ExtrapolationTables)
{
  for (const Cas& c : TousLesCas())
  {
    SCOPED_TRACE(c.nom);
    auto e = Fait(c);
    const int nbi = e->Nbi();
    // Only hexahedra with 8 points, or with 27 points and 27 nodes, are asked for a second method;
    // the others are checked on method 1.
    const int nb_methodes = (c.domaine == D_HEXA && (nbi == 8 || (nbi == 27 && e->Nbne() == 27))) ? 2 : 1;
    for (int n = 1; n <= nb_methodes; ++n)
    {
      const ElemGeomC0::ConteneurExtrapolation& ex = e->ExtrapolationNoeud(n);
      ASSERT_EQ(ex.tab.Taille(), e->Nbne());
      ASSERT_EQ(ex.indir.Taille(), e->Nbne());
      for (int r = 1; r <= e->Nbne(); ++r)
      {
        SCOPED_TRACE("method " + std::to_string(n) + " node " + std::to_string(r));
        // t is indexed by point number and l lists the points in use, so a coefficient is read as
        // t(l(j)), not t(j).
        const Tableau<double>& t = ex.tab(r);
        const Tableau<int>& l = ex.indir(r);
        ASSERT_EQ(t.Taille(), nbi);
        ASSERT_GE(l.Taille(), 1);
        std::set<int> vus;
        double somme = 0.;
        // Stays true when each coefficient equals 1 over the list length. A list of one point with
        // coefficient 1 is such a case: a plain copy.
        bool egaux = true;
        for (int j = 1; j <= l.Taille(); ++j)
        {
          ASSERT_GE(l(j), 1);
          ASSERT_LE(l(j), nbi);
          EXPECT_TRUE(vus.insert(l(j)).second) << "point " << l(j) << " listed twice";
          somme += t(l(j));
          if (std::fabs(t(l(j)) - 1. / l.Taille()) > 1e-14)
            egaux = false;
        }
        for (int p = 1; p <= nbi; ++p)
          if (vus.count(p) == 0)
          {
            // Exact comparison on purpose: a point off the list must hold a true 0, not a small
            // residue.
            EXPECT_EQ(t(p), 0.) << "point " << p;
          }
        EXPECT_NEAR(somme, 1., 1e-13);
        if (egaux)
          continue;  // a copy or a plain mean: the value at the mean position of its points
        const auto champ = (c.champ_axial ? Axial : Lineaire);
        // Applies the coefficients to the field values at the listed points, as an extrapolation
        // to node r would.
        double v = 0., vt = 0.;
        for (int j = 1; j <= l.Taille(); ++j)
        {
          v += t(l(j)) * champ(e->CoorPtInteg(l(j)));
          if (c.domaine == D_HEXA)
            vt += t(l(j)) * Trilineaire(e->CoorPtInteg(l(j)));
        }
        EXPECT_NEAR(v, champ(e->PtelemRef()(r)), 1e-12);
        // The cross terms need eight coefficients to be carried exactly, so vt is summed for all
        // hexahedron lists but compared only for those of 8 points.
        if (c.domaine == D_HEXA && l.Taille() == 8)
        {
          EXPECT_NEAR(vt, Trilineaire(e->PtelemRef()(r)), 1e-12);
        }
      }
    }
  }
}

// Each edge runs from a node through the nodes on it to another node, at the positions of
// its segment's own nodes; each face's nodes stand where its element's nodes map, the
// corners turning so that the normal points out; the face triangles cover the face.
TEST(TableElements, EdgesAndFaces)
{
  for (const Cas& c : TousLesCas())
  {
    if (c.domaine == D_POINT)
      continue;
    SCOPED_TRACE(c.nom);
    auto e = Fait(c);
    const Tableau<Coordonnee>& X = e->PtelemRef();
    ASSERT_EQ(e->NonS().Taille(), e->NbSe());
    for (int s = 1; s <= e->NbSe(); ++s)
    {
      const Tableau<int>& nn = e->NonS()(s);
      ElemGeomC0* seg = e->ElemSeg(s);
      ASSERT_NE(seg, nullptr);
      ASSERT_EQ(seg->Nbne(), nn.Taille()) << "edge " << s;
      const Coordonnee& A = X(nn(1));
      const Coordonnee& B = X(nn(nn.Taille()));
      for (int k = 1; k <= nn.Taille(); ++k)
      {
        // Maps xi from [-1, 1] to a fraction of the edge: -1 gives A, 0 the middle, 1 gives B. The
        // segment's first and last nodes must therefore sit at -1 and 1.
        const double xi = seg->PtelemRef()(k)(1);
        const Coordonnee attendu = A + (B - A) * ((xi + 1.) * 0.5);
        EXPECT_LT((X(nn(k)) - attendu).Norme(), 1e-14) << "edge " << s << " node " << k;
      }
    }
    if (e->Dimension() < 2)
      continue;
    ASSERT_EQ(e->Nonf().Taille(), e->NbFe());
    const Coordonnee G = Vers3(Centre(c.domaine));
    for (int f = 1; f <= e->NbFe(); ++f)
    {
      SCOPED_TRACE("face " + std::to_string(f));
      const Tableau<int>& nn = e->Nonf()(f);
      ElemGeomC0* fa = e->ElemFace(f);
      ASSERT_NE(fa, nullptr);
      ASSERT_EQ(fa->Nbne(), nn.Taille());
      const bool quad = fa->TypeGeometrie() == QUADRANGLE;
      // The corners come first in a face's numbering, before any other nodes. For a triangle C4
      // merely repeats C3 and is not used.
      const Coordonnee C1 = Vers3(X(nn(1))), C2 = Vers3(X(nn(2))), C3 = Vers3(X(nn(3)));
      const Coordonnee C4 = quad ? Vers3(X(nn(4))) : C3;
      for (int k = 1; k <= nn.Taille(); ++k)
      {
        const Coordonnee& R = fa->PtelemRef()(k);
        Coordonnee attendu(3);
        if (quad)
        {
          const double u = R(1), v = R(2);
          // Bilinear map of the four corners: u = v = -1 gives C1 and u = v = 1 gives C3. The
          // triangle branch does the same with C1 as origin.
          attendu = C1 * ((1 - u) * (1 - v) / 4.) + C2 * ((1 + u) * (1 - v) / 4.) + C3 * ((1 + u) * (1 + v) / 4.) +
                    C4 * ((1 - u) * (1 + v) / 4.);
        }
        else
          attendu = C1 + (C2 - C1) * R(1) + (C3 - C1) * R(2);
        EXPECT_LT((Vers3(X(nn(k))) - attendu).Norme(), 1e-14) << "face node " << k;
      }
      // outward corners (3D), and the face triangles cover the face
      Coordonnee Cf(3);
      for (int k = 1; k <= (quad ? 4 : 3); ++k)
        Cf += Vers3(X(nn(k)));
      Cf = Cf / (quad ? 4. : 3.);
      // With corners (-1,-1,1), (1,-1,1), (1,1,1), (-1,1,1) this is (2,0,0) x (0,2,0) = (0,0,4).
      // From the centre to the middle of that face runs (0,0,1), so the product below is 4 and the
      // normal points out.
      const Coordonnee normale = Vectoriel(C2 - C1, (quad ? C4 : C3) - C1);
      // In 2D the face is the element itself and has no outer side to test.
      if (e->Dimension() == 3)
      {
        EXPECT_GT(normale * (Cf - G), 0.);
      }
      double aire_tri = 0.;
      // The triangles are given in the element's node numbers, not in the face's local ones, which
      // is why they index X directly.
      const Tableau<Tableau<int> >& tl = e->Trian_lin()(f);
      ASSERT_GT(tl.Taille(), 0);
      for (int t = 1; t <= tl.Taille(); ++t)
      {
        ASSERT_EQ(tl(t).Taille(), 3);
        for (int k = 1; k <= 3; ++k)
        {
          EXPECT_GE(nn.Contient(tl(t)(k)), 1) << "triangle " << t << " leaves the face";
        }
        const Coordonnee P1 = Vers3(X(tl(t)(1))), P2 = Vers3(X(tl(t)(2))), P3 = Vers3(X(tl(t)(3)));
        const Coordonnee nt = Vectoriel(P2 - P1, P3 - P1);
        EXPECT_GT(nt * normale, 0.) << "triangle " << t << " turns the wrong way";
        aire_tri += nt.Norme() * 0.5;
      }
      // Half the cross product of the diagonals: for a square of side 2 they are (2,2,0) and
      // (-2,2,0), which gives 8 / 2 = 4. As the triangles all turn the same way, a missing or
      // repeated one shows up in the sum.
      const double aire = quad ? (Vectoriel(C3 - C1, C4 - C2)).Norme() * 0.5 : normale.Norme() * 0.5;
      EXPECT_NEAR(aire_tri, aire, 1e-13);
    }
  }
}

TEST(TableElements, ReversedNumberingIsAnInvolution)
{
  for (const Cas& c : TousLesCas())
  {
    SCOPED_TRACE(c.nom);
    auto e = Fait(c);
    const Tableau<int>& inv = e->InvConnec();
    ASSERT_EQ(inv.Taille(), e->Nbne());
    int total = 0;
    for (int r = 1; r <= e->Nbne(); ++r)
    {
      // The bounds are asserted first because inv(r) is used as an index just below.
      ASSERT_GE(inv(r), 1);
      ASSERT_LE(inv(r), e->Nbne());
      // If 2 goes to 3, then 3 must go back to 2. This also rules out two nodes sharing one image.
      EXPECT_EQ(inv(inv(r)), r);
    }
    for (int k = 1; k <= e->Ind().Taille(); ++k)
      total += e->Ind()(k);
    EXPECT_EQ(total, e->Nbne());
  }
}

// The boundary point lies on the half-line from the centre through M, just inside and
// just outside the element on either side of it.
TEST(TableElements, BoundaryPointLeavesTheElementAlongTheDirection)
{
  for (const Cas& c : TousLesCas())
  {
    if (c.domaine == D_POINT)
      continue;
    SCOPED_TRACE(c.nom);
    auto e = Fait(c);
    const Coordonnee G = Centre(c.domaine);
    unsigned graine = 777u;
    for (int k = 0; k < 20; ++k)
    {
      const Coordonnee M = PointAuHasard(c.domaine, graine);
      // Too close to the centre, M gives no reliable direction.
      if ((M - G).Norme() < 1e-3)
        continue;
      const Coordonnee R = e->Maxi_Coor_dans_directionGM(M);
      const Coordonnee u = M - G, v = R - G;
      // The dot product equals the product of the norms only when u and v point the same way; an
      // opposite v gives a negative value. A zero v would pass here, but the two checks below
      // would then contradict each other on the same point.
      EXPECT_NEAR(u * v, u.Norme() * v.Norme(), 1e-12) << "not on the half-line";
      EXPECT_TRUE(e->Interieur(G + v * (1. - 1e-9)));
      EXPECT_FALSE(e->Interieur(G + v * (1. + 1e-9)));
    }
    // at the centre, the centre itself
    const Coordonnee Rg = e->Maxi_Coor_dans_directionGM(G);
    // There is no direction to follow here. A NaN from dividing by a zero length would fail too,
    // since comparisons with NaN are false.
    EXPECT_LT((Rg - G).Norme(), 1e-15);
  }
}

TEST(TableElements, CopiesOwnTheirFacesAndEdges)
{
  for (const Cas& c : TousLesCas())
  {
    SCOPED_TRACE(c.nom);
    auto e = Fait(c);
    std::unique_ptr<ElemGeomC0> copie(e->newElemGeomC0(nullptr));
    for (int s = 1; s <= e->NbSe(); ++s)
    {
      // Different addresses show that the copy does not share its edge elements with the source;
      // the node counts show that they are of the same kind.
      EXPECT_NE(copie->ElemSeg(s), e->ElemSeg(s));
      EXPECT_EQ(copie->ElemSeg(s)->Nbne(), e->ElemSeg(s)->Nbne());
    }
    for (int f = 1; f <= e->NbFe(); ++f)
    {
      EXPECT_NE(copie->ElemFace(f), e->ElemFace(f));
      EXPECT_EQ(copie->ElemFace(f)->Nbne(), e->ElemFace(f)->Nbne());
    }
    e.reset();  // the copy outlives its source
    // The bounds now come from copie because e is null. Evaluating the edges and faces makes the
    // test read their data after the source has been destroyed.
    for (int s = 1; s <= copie->NbSe(); ++s)
      EXPECT_EQ(copie->ElemSeg(s)->Phi_point(copie->ElemSeg(s)->CoorPtInteg(1)).Taille(),
                copie->ElemSeg(s)->Nbne());
    for (int f = 1; f <= copie->NbFe(); ++f)
      EXPECT_GT(copie->ElemFace(f)->Nbi(), 0);
    // Last, the copy's own point table and shape functions must still work together.
    double s = 0.;
    const Vecteur& phi = copie->Phi_point(copie->CoorPtInteg(1));
    for (int r = 1; r <= copie->Nbne(); ++r)
      s += phi(r);
    EXPECT_NEAR(s, 1., 1e-13);
  }
}
