/*
 * Defines the segment [-1, 1] with 2, 3 or 4 nodes and supplies the one-dimensional integration
 * rules, of Gauss or Gauss-Lobatto type, that GeomQuadrangle also builds on. Rules are stored as
 * upper halves and mirrored when needed; the Lobatto set is assembled once and shared by all
 * segments. The constructor must choose the rule first, since the values, first and second
 * derivatives and extrapolation tables all refer to its points. Later evaluations reuse Valeurs
 * and Derivees and write into member buffers.
 */
#include "reference_elements/GeomSeg.h"

#include <cmath>
#include <iostream>

#include "frame/ConstMath.h"
#include "geometry/Sqr.h"
#include "frame/Sortie.h"

namespace {

// Gauss-Legendre rules: upper half of each rule, abscissa then weight, from the
// centre outwards (the centre first for an odd rule).
struct DemiRegle
{
  int n;
  int nb;               // number of pairs given
  const double* val;    // nb pairs (abscissa, weight)
};

// The listed weights add up to 1, half the length of the segment, because the mirrored half
// supplies the rest. This gives a quick check after editing an even rule.
const double gl6[] = {0.238619186083197, 0.467913934572691, 0.661209386466265, 0.360761573048139,
                      0.932469514203152, 0.17132449237917};
// In an odd rule the centre is not doubled: 0.41796 + 2 * (0.38183 + 0.27971 + 0.12948) = 2.
const double gl7[] = {0., 0.417959183673469, 0.405845151377397, 0.381830050505119, 0.741531185599394,
                      0.279705391489277, 0.949107912342759, 0.12948496616887};
const double gl8[] = {0.1834346424956498, 0.362683783378362, 0.525532409916329, 0.31370664587788727,
                      0.7966664774136267, 0.22238103445337448, 0.9602898564975363, 0.10122853629037626};
const double gl10[] = {0.14887433898163122, 0.29552422471475287, 0.4333953941292472, 0.26926671930999635,
                       0.6794095682990244, 0.21908636251598204, 0.8650633666889845, 0.1494513491505806,
                       0.9739065285171717, 0.06667134430868814};
const double gl12[] = {0.1252334085114689, 0.24914704581340277, 0.3678314989981802, 0.2334925365383548,
                       0.5873179542866175, 0.20316742672306592, 0.7699026741943047, 0.16007832854334622,
                       0.9041172563704749, 0.10693932599531843, 0.9815606342467192, 0.04717533638651183};
const double gl14[] = {0.10805494870734367, 0.2152638534631578, 0.31911236892788974, 0.2051984637212956,
                       0.5152486363581541, 0.18553839747793782, 0.6872929048116855, 0.15720316715819355,
                       0.827201315069765, 0.12151857068790319, 0.9284348836635735, 0.08015808715976021,
                       0.9862838086968123, 0.03511946033175186};
const double gl16[] = {0.09501250983763744, 0.1894506104550685, 0.2816035507792589, 0.18260341504492358,
                       0.45801677765722737, 0.16915651939500254, 0.6178762444026438, 0.14959598881657674,
                       0.755404408355003, 0.12462897125553388, 0.8656312023878318, 0.09515851168249279,
                       0.9445750230732326, 0.062253523938647894, 0.9894009349916499, 0.027152459411754096};

// Gauss-Lobatto rules: inner points of the upper half, abscissa then weight, from the
// centre outwards; the end point 1 and its weight are added when the rule is built.
const double lo4[] = {0.447213595499958, 0.8333333333333334};
// The end weights are not listed, so they must be added in a check: 0.71111 + 2 * 0.54444 + 2 *
// 0.1 = 2.
const double lo5[] = {0., 0.7111111111111111, 0.6546536707079772, 0.5444444444444444};
const double lo6[] = {0.2852315164806451, 0.5548583770354862, 0.7650553239294655, 0.3784749562978474};
const double lo7[] = {0., 0.4876190476190476, 0.4688487934707141, 0.4317453812098623, 0.8302238962785669,
                      0.276826047361568};
const double lo8[] = {0.2092992179024789, 0.4124587946587041, 0.5917001814331432, 0.3411226924835035,
                      0.871740148509607, 0.2107042271435098};
const double lo9[] = {0., 0.3715192743764172, 0.3631174638261781, 0.3464285109730465, 0.6771862795107376,
                      0.2745387125001594, 0.8997579954114603, 0.1654953615608145};
const double lo10[] = {0.165278957666387, 0.3275397611838975, 0.4779249498104443, 0.2920426836796842,
                       0.7387738651055066, 0.2248893420631201, 0.919533908166459, 0.133305990851084};
const double lo11[] = {0., 0.3002175954556907, 0.2957581355869391, 0.2868791247790082, 0.5652353269962073,
                       0.2480481042640294, 0.7844834736631412, 0.1871698817802869, 0.9340014304080602,
                       0.1096122732670316};
const double lo12[] = {0.1365529328549276, 0.2714052409106961, 0.3995309409653499, 0.2512756031992004,
                       0.6328761530318588, 0.2125084177610267, 0.8192793216440097, 0.1579747055643515,
                       0.944899272222882, 0.09168451741322353};
const double lo13[] = {0., 0.2519308493334467, 0.24928693010624, 0.2440157903066762, 0.4829098210913346,
                       0.220767793566111, 0.6861884690817684, 0.1836468652035536, 0.8463475646518546,
                       0.1349819266896224, 0.9533098466421709, 0.07780168674687256};
const double lo14[] = {0.1163318688837039, 0.2316127944684571, 0.3427240133427127, 0.2191262530097713,
                       0.5506394029286509, 0.1948261493734101, 0.7288685990913161, 0.1600218517629651,
                       0.8678010538303477, 0.1165866558987275, 0.9599350452672649, 0.06683728449778241};
const double lo15[] = {0., 0.2170481163488157, 0.2153539553637941, 0.2119735859268208, 0.4206380547136734,
                       0.1969872359646122, 0.6062532054698444, 0.1727896472536003, 0.7635196899518153,
                       0.140511699802427, 0.8850820442229764, 0.1016600703256791, 0.9652459265038381,
                       0.05802989302866641};
const double lo16[] = {0.1013262735219495, 0.2019583081782299, 0.2998304689007628, 0.193690023825204,
                       0.486059421887132, 0.1774919133917017, 0.6523887028825278, 0.1540269808071386,
                       0.7920082918617235, 0.124255382132585, 0.8992005330935808, 0.08939369732589475,
                       0.969568046270173, 0.05085036100571246};

// Writes the symmetric rule of n points from its upper half (centre first when n is odd).
void Symetrise(int n, const double* val, int nb, Tableau<double>& x, Tableau<double>& w)
{
  // The number of pairs nb must equal (n + 1) / 2; fewer would leave entries unset and more would
  // index past the end.
  x.Change_taille(n);
  w.Change_taille(n);
  // For n = 5 the first given point is number 3, the centre; for n = 4 it is also number 3, the
  // first one right of the centre. Since the pairs go outwards, the finished abscissas are in
  // increasing order.
  const int debut = (n % 2 == 1) ? (n + 1) / 2 : n / 2 + 1;  // first point given
  for (int k = 0; k < nb; ++k)
  {
    const int i = debut + k;
    x(i) = val[2 * k];
    w(i) = val[2 * k + 1];
    // For the centre of an odd rule the mirrored index is i itself, so the entry is simply
    // rewritten with minus zero and the same weight.
    x(n + 1 - i) = -val[2 * k];
    w(n + 1 - i) = val[2 * k + 1];
  }
}

// Complete Gauss-Lobatto rules from 2 to 16 points. The rule of n points sits in slot n - 1, which
// is why there are 15 slots and why readers subtract one.
struct ReglesLobatto
{
  Tableau<Tableau<double> > ksi;
  Tableau<Tableau<double> > wi;
  ReglesLobatto() : ksi(15), wi(15)
  {
    // Indexed directly by the number of points; the null entries are for sizes below 4, which the
    // loop handles without a table.
    const double* interieurs[17] = {nullptr, nullptr, nullptr, nullptr, lo4,  lo5,  lo6,  lo7, lo8,
                                    lo9,     lo10,    lo11,    lo12,    lo13, lo14, lo15, lo16};
    for (int n = 2; n <= 16; ++n)
    {
      Tableau<double>& x = ksi(n - 1);
      Tableau<double>& w = wi(n - 1);
      x.Change_taille(n);
      w.Change_taille(n);
      // The end weight follows 2 / (n (n - 1)) in all three branches: 1 for two points, 1/3 for
      // three, 0.1 for five.
      double w_bout;
      if (n == 2)
        w_bout = 1.;
      else if (n == 3)
        w_bout = 1. / 3.;
      else
        w_bout = 2.0 / ((n - 1) * n);
      if (n == 3)
      {
        x(2) = 0.;
        w(2) = 4. / 3.;
      }
      else if (n > 3)
      {
        // Matches the pair count that Symetrise needs for n - 2 inner points: n = 7 leaves 5 inner
        // points and 3 pairs, n = 8 leaves 6 and also 3 pairs.
        const int nb = (n - 1) / 2;  // inner points of the upper half, centre included
        Tableau<double> xi, wi_int;
        Symetrise(n - 2, interieurs[n], nb, xi, wi_int);
        for (int i = 1; i <= n - 2; ++i)
        {
          // Shifted by one place to leave the first and last entries to the ends of the segment.
          x(i + 1) = xi(i);
          w(i + 1) = wi_int(i);
        }
      }
      x(1) = -1.;
      x(n) = 1.;
      w(1) = w(n) = w_bout;
    }
  }
};

const ReglesLobatto& Lobatto()
{
  // Built at the first call and kept until the program ends, so the references handed out by
  // ksi_gl and wi_gl remain valid. Being local to the function, it is also ready if another static
  // object asks for it during start-up.
  static const ReglesLobatto regles;
  return regles;
}

void Message_nbi(int nbi, bool lobatto)
{
  if (lobatto)
    std::cout << "\n erreur le nombre de point d'integration de Gauss-Lobatto demande :";
  else
    std::cout << "\n erreur le nombre de point d'integration demande :";
  std::cout << nbi << " n'est" << " pas implante " << "\nGeomSeg::GeomSeg(int nbi,int nbne)";
  Sortie(1);
}

}  // namespace

const Tableau<Tableau<double> >& GeomSeg::ksi_gl() { return Lobatto().ksi; }
const Tableau<Tableau<double> >& GeomSeg::wi_gl() { return Lobatto().wi; }

GeomSeg::GeomSeg(int nbi, int nbn, Enum_type_pt_integ type_pt)
  : ElemGeomC0(1, nbi, nbn, 0, 1, SEGMENT, RIEN_INTERPOL, type_pt), tabD2phi(nbi)
{
  // The zeros are final for the 2-node segment, whose functions are linear; the 3 and 4-node cases
  // overwrite them further down.
  for (int i = 1; i <= nbi; ++i)
    tabD2phi(i).Initialise(1, nbne, 0.);
  // The segment is its own edge 1; this pointer is not owned, so the destructor has nothing to
  // delete.
  seg(1) = this;
  NONS(1).Change_taille(nbne);
  for (int r = 1; r <= nbne; ++r)
    NONS(1)(r) = r;
  if (nbne < 2 || nbne > 4)
  {
    std::cout << "\n erreur le nombre de noeud demande :" << nbne << " n'est" << " pas implante "
              << "\nGeomSeg::GeomSeg(int nbi,int nbne)";
    Sortie(1);
  }
  // Reversed travel: a 4-node segment gets 4, 3, 2, 1.
  for (int r = 1; r <= nbne; ++r)
    INVCONNEC(r) = nbne + 1 - r;
  IND.Change_taille(1);
  IND(1) = nbne;

  // integration rule
  if (type_pti == PTI_GAUSS)
  {
    Tableau<double> x, w;
    // The accepted Gauss sizes are 1 to 8, then 10, 12, 14 and 16. Calcul_extrapol has its own
    // list of sizes, so a new rule has to be added in both places.
    switch (nbi)
    {
      case 1:
        x = Tableau<double>(1, 0.);
        w = Tableau<double>(1, 2.);
        break;
      case 2:
      {
        // One pair is enough: 1 / sqrt(3) with weight 1, and the mirror gives the other point.
        const double v[] = {0.5773502691896258, 1.};
        Symetrise(2, v, 1, x, w);
        break;
      }
      case 3:
      {
        const double v[] = {0., 8. / 9., 0.7745966692414834, 5. / 9.};
        Symetrise(3, v, 2, x, w);
        break;
      }
      case 4:
      {
        // The closed form has two roots; the one with minus c is the inner abscissa, 0.340, and
        // goes with the larger weight 0.652. The outer one, 0.861, has weight 0.348.
        const double c = 2. * std::sqrt(6. / 5.);
        const double d = std::sqrt(30.) / 36.;
        const double v[] = {std::sqrt((3. - c) / 7.), 0.5 + d, std::sqrt((3. + c) / 7.), 0.5 - d};
        Symetrise(4, v, 2, x, w);
        break;
      }
      case 5:
      {
        // Here s = 0.5976, so the inner pair is 0.5385 with weight 0.4786 and the outer pair
        // 0.9062 with weight 0.2369. Together with the centre weight 128/225 the rule sums to 2.
        const double s = std::sqrt(5. / 14.);
        const double v[] = {0., 128. / 225., std::sqrt(5. - 4. * s) / 3., 161. / 450. + 13. / (180. * s),
                            std::sqrt(5. + 4. * s) / 3., 161. / 450. - 13. / (180. * s)};
        Symetrise(5, v, 3, x, w);
        break;
      }
      case 6: Symetrise(6, gl6, 3, x, w); break;
      case 7: Symetrise(7, gl7, 4, x, w); break;
      case 8: Symetrise(8, gl8, 4, x, w); break;
      case 10: Symetrise(10, gl10, 5, x, w); break;
      case 12: Symetrise(12, gl12, 6, x, w); break;
      case 14: Symetrise(14, gl14, 7, x, w); break;
      case 16: Symetrise(16, gl16, 8, x, w); break;
      default: Message_nbi(nbi, false);
    }
    for (int i = 1; i <= nbi; ++i)
    {
      KSI(i) = x(i);
      WI(i) = w(i);
    }
  }
  else if (type_pti == PTI_GAUSS_LOBATTO)
  {
    // The range must be checked before the tables are read, because slots exist only for 2 to 16
    // points.
    if (nbi < 2 || nbi > 16)
      Message_nbi(nbi, true);
    for (int i = 1; i <= nbi; ++i)
    {
      KSI(i) = ksi_gl()(nbi - 1)(i);
      WI(i) = wi_gl()(nbi - 1)(i);
    }
  }

  // interpolation, values at the points, nodes
  switch (nbne)
  {
    case 2: id_interpol = LINEAIRE; break;
    case 3: id_interpol = QUADRACOMPL; break;
    default: id_interpol = CUBIQUE; break;
  }
  for (int i = 1; i <= nbi; ++i)
  {
    // Taken from the rule just stored, which is why this loop cannot move above it.
    const double xi = KSI(i);
    Valeurs(xi, tabPhi(i));
    Derivees(xi, tabDphi(i));
    Mat_pleine& d2 = tabD2phi(i);
    if (nbne == 3)
    {
      // Second derivatives of the quadratic functions are constant, so the point does not enter;
      // they sum to zero as the functions sum to 1.
      d2(1, 1) = 1.;
      d2(1, 2) = -2.;
      d2(1, 3) = 1.;
    }
    else if (nbne == 4)
    {
      // Obtained by differentiating the 4-node expressions of Derivees once more: (1 + 18 xi - 27
      // xi^2) / 16 gives (18 - 54 xi) / 16.
      d2(1, 1) = (18. - 54. * xi) / 16.;
      d2(1, 2) = (162. * xi - 18.) / 16.;
      d2(1, 3) = (-18. - 162. * xi) / 16.;
      d2(1, 4) = (18. + 54. * xi) / 16.;
    }
  }
  // Evenly spaced nodes: for three nodes the formula gives -1, 0 and 1. The factor 2. makes the
  // division a floating-point one.
  for (int r = 1; r <= nbne; ++r)
    ptelem(r) = Coordonnee(-1. + 2. * (r - 1) / (nbne - 1));
  if (nbne == 4)
  {
    // Replaces the inner coordinates by directly computed thirds, free of the rounding of the sum
    // above.
    ptelem(2)(1) = -1. / 3.;
    ptelem(3)(1) = 1. / 3.;
  }
  // Comes last because it works from the integration points and the node count set before.
  Calcul_extrapol(nbi);
}

GeomSeg::GeomSeg(const GeomSeg& a)
  : ElemGeomC0(a), tabD2phi(a.tabD2phi), phi_M(a.phi_M), dphi_M(a.dphi_M)
{
  // Edge 1 must designate the copy itself, otherwise it would point into a and dangle after a is
  // destroyed.
  seg(1) = this;
}

GeomSeg::~GeomSeg() = default;

ElemGeomC0* GeomSeg::newElemGeomC0(ElemGeomC0*) { return new GeomSeg(*this); }

void GeomSeg::Valeurs(double xi, Vecteur& phi) const
{
  // Requires phi to have nbne entries. Each function is 1 at its own node and 0 at the others:
  // with 4 nodes and xi = -1, phi(1) = -2 * (-8) / 16 = 1, and the factor 1 - x2 cancels phi(2)
  // and phi(3).
  switch (nbne)
  {
    case 2:
      phi(1) = (1. - xi) * 0.5;
      phi(2) = (1. + xi) * 0.5;
      break;
    case 3:
      phi(1) = xi * (xi - 1.) * 0.5;
      phi(2) = 1. - xi * xi;
      phi(3) = xi * (xi + 1.) * 0.5;
      break;
    default:
    {
      const double x2 = xi * xi;
      phi(1) = -(1. - xi) * (1. - 9. * x2) / 16.;
      phi(2) = 9. * (1. - x2) * (1. - 3. * xi) / 16.;
      phi(3) = 9. * (1. - x2) * (1. + 3. * xi) / 16.;
      phi(4) = -(1. + xi) * (1. - 9. * x2) / 16.;
    }
  }
}

void GeomSeg::Derivees(double xi, Mat_pleine& dphi) const
{
  // Fills a matrix that must already be 1 x nbne. In each case the entries sum to zero for any xi,
  // a useful check when changing a coefficient.
  switch (nbne)
  {
    case 2:
      dphi(1, 1) = -0.5;
      dphi(1, 2) = 0.5;
      break;
    case 3:
      dphi(1, 1) = xi - 0.5;
      dphi(1, 2) = -2. * xi;
      dphi(1, 3) = xi + 0.5;
      break;
    default:
    {
      const double x2 = xi * xi;
      dphi(1, 1) = (1. + 18. * xi - 27. * x2) / 16.;
      dphi(1, 2) = (81. * x2 - 18. * xi - 27.) / 16.;
      dphi(1, 3) = (27. - 18. * xi - 81. * x2) / 16.;
      dphi(1, 4) = (27. * x2 + 18. * xi - 1.) / 16.;
    }
  }
}

const Vecteur& GeomSeg::Phi_point(const Coordonnee& M)
{
  if (M.Dimension() != 1)
  {
    std::cout << "\n erreur la dimension des coordonnees locales :" << M.Dimension() << "n'est pas egale a 1 "
              << "\nGeomSeg::Phi(Coordonnee& M)";
    Sortie(1);
  }
  // Needed because the default branch of Valeurs would treat any other count as 4 nodes.
  if (nbne < 2 || nbne > 4)
  {
    std::cout << "\n erreur le nombre de noeud demande :" << nbne << "n'est pas implante "
              << "\nGeomSeg::Phi(Coordonnee& M)";
    Sortie(1);
  }
  phi_M.Change_taille(nbne);
  Valeurs(M(1), phi_M);
  return phi_M;
}

const Mat_pleine& GeomSeg::Dphi_point(const Coordonnee& M)
{
  if (M.Dimension() != 1)
  {
    std::cout << "\n erreur la dimension des coordonnees locales :" << M.Dimension() << "n'est pas egale a 1 "
              << "\nGeomSeg::Dphi(Coordonnee& M)";
    Sortie(1);
  }
  if (nbne < 2 || nbne > 4)
  {
    std::cout << "\n erreur le nombre de noeud demande :" << nbne << "n'est pas implante "
              << "\nGeomSeg::Dphi(Coordonnee& M)";
    Sortie(1);
  }
  // The buffer is reallocated only on a change of shape; Derivees writes all its entries, so
  // nothing has to be reset.
  if (dphi_M.Nb_ligne() != 1 || dphi_M.Nb_colonne() != nbne)
    dphi_M.Initialise(1, nbne, 0.);
  Derivees(M(1), dphi_M);
  return dphi_M;
}

// Both ends belong to the segment, and no tolerance is applied.
bool GeomSeg::Interieur(const Coordonnee& M) { return Dabs(M(1)) <= 1.; }

Coordonnee GeomSeg::Maxi_Coor_dans_directionGM(const Coordonnee& M)
{
  // Dividing by the absolute value keeps the sign and moves the point to an end: -0.25 becomes -1.
  // Close to 0 the side is undetermined, so M comes back as it is.
  const double x = Dabs(M(1));
  if (x <= ConstMath::petit)
    return M;
  return M / x;
}

// Each node takes a pair of neighbouring points (line through them) or copies the point
// at its place; Gauss-Lobatto end points lie on the end nodes.
void GeomSeg::Calcul_extrapol(int nbi)
{
  const auto paire = [](int a, int b) {
    Tableau<int> t(2);
    t(1) = a;
    t(2) = b;
    return t;
  };
  if (type_pti == PTI_GAUSS)
  {
    // One point gives no slope, so its value is used for all nodes.
    if (nbi == 1)
    {
      for (int r = 1; r <= nbne; ++r)
        Extrapol_copie(1, r, 1);
      return;
    }
    // The only possible pair serves all nodes, including the middle ones.
    if (nbi == 2)
    {
      for (int r = 1; r <= nbne; ++r)
        Extrapol_simplexe(1, r, paire(1, 2));
      return;
    }
    // Number of the left point of the pair used for node 2; node 3 uses the mirrored pair. With 8
    // points k = 3, so node 2 at -1/3 lies between points 3 and 4, at -0.526 and -0.183, and node
    // 3 uses points 5 and 6.
    int k;  // pair of the inner nodes of the 4-node segment
    switch (nbi)
    {
      case 3: case 4: case 5: k = 1; break;
      case 6: k = 2; break;
      case 7: case 8: k = 3; break;
      case 10: k = 4; break;
      case 12: k = 5; break;
      case 14: case 16: k = 6; break;
      default:
        std::cout << "\n erreur le nombre de point d'integration demande :" << nbi << "n'est pas implante "
                  << "\nGeomSeg::Calcul_extrapol(..";
        Sortie(1);
    }
    if (nbne < 2 || nbne > 4)
    {
      std::cout << "\n erreur le nombre de noeud demande :" << nbne << "n'est pas implante "
                << "\nGeomSeg::Calcul_extrapol(..";
      Sortie(1);
    }
    // End nodes lie beyond the outermost Gauss points, so their values are extrapolated from the
    // two nearest points.
    Extrapol_simplexe(1, 1, paire(1, 2));
    Extrapol_simplexe(1, nbne, paire(nbi - 1, nbi));
    if (nbne == 3)
    {
      // An odd rule has a point exactly on the middle node, number 4 out of 7; an even one has two
      // points around it, 4 and 5 out of 8.
      if (nbi % 2 == 1)
        Extrapol_copie(1, 2, (nbi + 1) / 2);
      else
        Extrapol_simplexe(1, 2, paire(nbi / 2, nbi / 2 + 1));
    }
    else if (nbne == 4)
    {
      Extrapol_simplexe(1, 2, paire(k, k + 1));
      Extrapol_simplexe(1, 3, paire(nbi - k, nbi - k + 1));
    }
    return;
  }
  if (type_pti == PTI_GAUSS_LOBATTO)
  {
    // Only end nodes have a rule here, so a Gauss-Lobatto segment with 3 or 4 nodes is refused
    // during construction.
    if (nbne != 2)
    {
      std::cout << "\n erreur le nombre de noeud demande :" << nbne
                << "n'est pas implante pour le type de point d'integration gauss lobatto"
                << "\nGeomSeg::Calcul_extrapol(..";
      Sortie(1);
    }
    Extrapol_copie(1, 1, 1);
    Extrapol_copie(1, 2, nbi);
  }
}
