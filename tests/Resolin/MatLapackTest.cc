// Storage kinds of MatLapack against a dense Mat_pleine holding the same entries:
// accesses, rows and columns, products, transpose, arithmetic, printed and text forms.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "KvTestSupport.h"
#include "MatricesEssai.h"
#include "Resolin/MatDiag.h"
#include "Resolin/MatLapack.h"
#include "Resolin/Mat_pleine.h"

namespace {

// One storage kind, n x m (m is the band width lb for the band kinds), and the entry
// (i, j) it holds: 0 outside the band, A(i,j) = A(j,i) for the symmetric kinds.
struct Sorte
{
  const char* nom;
  Enum_matrice type;
  int n, m;
  int h;  // half band width (-1: no band)
  bool sym;
  // Builds the matrix with all its slots at 0. The band constructor takes the width before the
  // order, so m comes before n there. RECTANGLE_LAPACK is reached from an empty matrix through
  // Change_taille, which is also the kind a default constructed MatLapack has.
  MatLapack Fabrique() const
  {
    switch (type)
    {
      case CARREE_LAPACK: return MatLapack(n, m, false, 0., GAUSS, RIEN_PRECONDITIONNEMENT);
      case CARREE_SYMETRIQUE_LAPACK: return MatLapack(n, m, true, 0., RIEN_TYPE_RESOLUTION_MATRI, RIEN_PRECONDITIONNEMENT);
      case RECTANGLE_LAPACK:
      {
        MatLapack a;
        a.Change_taille(n, m, 0.);
        return a;
      }
      default: return MatLapack(type, m, n, false, 0., RIEN_TYPE_RESOLUTION_MATRI, RIEN_PRECONDITIONNEMENT);
    }
  }
  // Number of columns of the matrix represented. A band kind keeps its width in m, so its columns
  // are counted by n: 9 for bande_symetrique, not 3.
  int Colonnes() const { return (h >= 0) ? n : m; }
  // i and j are by-value copies, so the swap stays local and makes both triangles read the upper
  // one. Valeur(2,1) is 1.77 for a non-symmetric kind, but a symmetric kind computes Valeur(1,2) =
  // 1 + 0.5 - 0.5 + 0.02 = 1.02 for both places. The 10 added on the diagonal sets it apart from
  // its neighbours.
  double Valeur(int i, int j) const
  {
    if (h >= 0 && std::abs(i - j) > h) return 0.;
    if (sym && i > j) std::swap(i, j);
    return 1. + 0.5 * i - 0.25 * j + 0.01 * i * j + ((i == j) ? 10. : 0.);
  }
  template <class M>
  void Remplit(M& a) const
  {
    // Positions outside the band are skipped because a writable access to them stops the run. In
    // the symmetric kinds a slot off the diagonal is written twice, with the same value since
    // Valeur gives the same number for (i,j) and (j,i).
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= Colonnes(); ++j)
        if (h < 0 || std::abs(i - j) <= h) a(i, j) = Valeur(i, j);
  }
  Mat_pleine Dense() const
  {
    // Starts from zeros, so what Remplit skips outside the band is a true 0 in the reference.
    Mat_pleine d(n, Colonnes(), 0.);
    Remplit(d);
    return d;
  }
};

// TextFormReadsBackAndRefusesAnotherKind picks entries 0 and 2 by position, so these must stay two
// different kinds, with CARREE_LAPACK at 0.
const Sorte sortes[] = {
    {"carree", CARREE_LAPACK, 5, 5, -1, false},
    {"rectangle", RECTANGLE_LAPACK, 4, 6, -1, false},
    {"symetrique", CARREE_SYMETRIQUE_LAPACK, 5, 5, -1, true},
    {"bande_symetrique", BANDE_SYMETRIQUE_LAPACK, 9, 3, 2, true},        // kd = 2
    {"bande_non_symetrique", BANDE_NON_SYMETRIQUE_LAPACK, 9, 5, 2, false},  // kl = ku = 2
};

void AttendProche(const Vecteur& a, const Vecteur& b, const std::string& quoi)
{
  // A size mismatch leaves this helper before the loop reads past the shorter vector. The ASSERT
  // ends the helper only: the calling test goes on with its next check.
  ASSERT_EQ(a.Taille(), b.Taille()) << quoi;
  for (int i = 1; i <= a.Taille(); ++i) EXPECT_NEAR(a(i), b(i), 1e-12) << quoi << " component " << i;
}

class MatLapackSortes : public ::testing::TestWithParam<Sorte>
{
 protected:
  MatLapackSortes() : s(GetParam()), a(s.Fabrique()), d(s.Dense()) { s.Remplit(a); }
  // s must stay declared before a and d: members are initialised in the order of declaration, and
  // both matrices are built from s.
  Sorte s;
  MatLapack a;
  Mat_pleine d;
};

TEST_P(MatLapackSortes, EntriesMatchTheDenseMatrix)
{
  // The const reference selects the reading operator(), which gives 0 outside the band. The
  // writable one would stop there, and the loops below visit every position.
  const MatLapack& c = a;
  EXPECT_EQ(c.Type_matrice(), s.type);
  EXPECT_EQ(c.Nb_ligne(), s.n);
  // For a band kind Nb_colonne() is the band width, 3 or 5 here, and not the order 9.
  EXPECT_EQ(c.Nb_colonne(), s.m);
  for (int i = 1; i <= s.n; ++i)
    for (int j = 1; j <= s.Colonnes(); ++j) EXPECT_EQ(c(i, j), d(i, j)) << i << "," << j;
  // a copy keeps a working map of its kind
  const MatLapack copie(a);
  // The caller owns the matrix NouvelElement returns; the unique_ptr frees it. Reading it through
  // the abstract type checks the virtual access as well.
  std::unique_ptr<Mat_abstraite> nouveau(a.NouvelElement());
  for (int i = 1; i <= s.n; ++i)
    for (int j = 1; j <= s.Colonnes(); ++j)
    {
      EXPECT_EQ(copie(i, j), d(i, j));
      EXPECT_EQ(static_cast<const Mat_abstraite&>(*nouveau)(i, j), d(i, j));
    }
  EXPECT_TRUE(copie == a);
  EXPECT_EQ(a.Symetrie(), s.sym ? 1 : 0);
}

TEST_P(MatLapackSortes, RowsAndColumnsMatchTheDenseMatrix)
{
  for (int i = 1; i <= s.n; ++i)
  {
    AttendProche(a.Ligne(i), d.Ligne(i), "Ligne");
    // The vector has one component per column here and one per row in the loop on the columns. The
    // 4 x 6 rectangle tells the two apart: 6 and then 4.
    const Vecteur v = Essai(s.Colonnes());
    EXPECT_NEAR(a.Prod_Ligne_vec(i, v), d.Prod_Ligne_vec(i, v), 1e-12);
  }
  for (int j = 1; j <= s.Colonnes(); ++j)
  {
    AttendProche(a.Colonne(j), d.Colonne(j), "Colonne");
    const Vecteur v = Essai(s.n);
    EXPECT_NEAR(a.Prod_vec_col(j, v), d.Prod_vec_col(j, v), 1e-12);
  }
  // the storage's own layout gives back the row and the column
  if (s.type != CARREE_SYMETRIQUE_LAPACK)
  {
    MatLapack b(a);
    // Zeroing b first means that it can equal a again only if the replaced rows bring back the
    // entries; the same is done before the columns.
    b.Initialise(0.);
    for (int i = 1; i <= s.n; ++i) b.RemplaceLigneSpe(i, a.LigneSpe(i));
    EXPECT_TRUE(b == a);
    b.Initialise(0.);
    for (int j = 1; j <= s.Colonnes(); ++j) b.RemplaceColonneSpe(j, a.ColonneSpe(j));
    EXPECT_TRUE(b == a);
  }
  else
  {
    // The packed kind has LigneSpe and ColonneSpe but no way to write their result back, so both
    // replacements must stop.
    KV_EXPECT_STOP(a.RemplaceLigneSpe(1, a.LigneSpe(1)), "non implante \n MatLapack::RemplaceLigneSpe(.. ");
    KV_EXPECT_STOP(a.RemplaceColonneSpe(1, a.ColonneSpe(1)), "non implante \n MatLapack::RemplaceColonneSpe (.. ");
  }
  // rows and columns set to a value
  a.MetValLigne(2, 7.);
  // The order matters at (2,3), which belongs to both: row 2 puts 7 there, then column 3 leaves
  // -1. The dense matrix below is changed in the same order.
  a.MetValColonne(3, -1.);
  d.MetValLigne(2, 7.);
  d.MetValColonne(3, -1.);
  const MatLapack& c = a;
  for (int i = 1; i <= s.n; ++i)
    for (int j = 1; j <= s.Colonnes(); ++j)
    {
      // The dense row 2 takes the value 7 over its full length, for instance at (2,5), where a
      // half width of 2 has no slot; such positions are not compared.
      if (s.h >= 0 && std::abs(i - j) > s.h) continue;
      // The dense matrix is right for the non-symmetric kinds. In a symmetric one, setting row 2
      // also sets column 2: (4,2) becomes 7 while the dense (4,2) keeps its old value. Row 3
      // follows column 3 in the same way and wins where they cross, so (3,2) is -1.
      double attendu = d(i, j);
      if (s.sym && (i == 2 || j == 2) && !(i == 3 || j == 3)) attendu = 7.;  // shared slots
      if (s.sym && (i == 3 || j == 3)) attendu = -1.;
      EXPECT_EQ(c(i, j), attendu) << i << "," << j;
    }
}

TEST_P(MatLapackSortes, ProductsMatchTheDenseMatrix)
{
  // x multiplies from the right and has one component per column; u multiplies from the left and
  // has one per row. For the rectangle that is 6 and 4.
  const Vecteur x = Essai(s.Colonnes()), u = Essai(s.n, 0.7);
  AttendProche(a.Prod_mat_vec(x), d.Prod_mat_vec(x), "Prod_mat_vec");
  Vecteur y(s.n, 123.);  // the old content does not count
  AttendProche(a.Prod_mat_vec(x, y), d.Prod_mat_vec(x), "Prod_mat_vec into y");
  AttendProche(a.Prod_vec_mat(u), d.Prod_vec_mat(u), "Prod_vec_mat");
  Vecteur r(s.Colonnes(), 55.);  // the old content does not count
  AttendProche(a.Prod_vec_mat(u, r), d.Prod_vec_mat(u), "Prod_vec_mat into r");
  EXPECT_NEAR(a.vectT_mat_vec(u, x), d.vectT_mat_vec(u, x), 1e-11);
}

TEST_P(MatLapackSortes, TransposeMatchesTheDenseMatrix)
{
  const MatLapack t = a.Transpose();
  const Mat_pleine dt = d.Transpose();
  // A band matrix keeps its order and its width when transposed, while the full kinds exchange
  // their sizes: the 4 x 6 rectangle gives 6 rows.
  ASSERT_EQ(t.Nb_ligne(), s.h >= 0 ? s.n : s.m);
  for (int i = 1; i <= dt.Nb_ligne(); ++i)
    for (int j = 1; j <= dt.Nb_colonne(); ++j) EXPECT_EQ(t(i, j), dt(i, j)) << i << "," << j;
  const bool pleine = s.type == CARREE_LAPACK || s.type == RECTANGLE_LAPACK;
  // The transpose of a full matrix is typed CARREE_LAPACK even when it is not square, as for the
  // rectangle. The other kinds keep their type.
  EXPECT_EQ(t.Type_matrice(), pleine ? CARREE_LAPACK : s.type);
}

TEST_P(MatLapackSortes, ArithmeticSlotBySlot)
{
  const MatLapack& c = a;
  const MatLapack deux = a + a, zero = a - a, moins = -a, trois = a * 3.;
  MatLapack b(a);
  b *= 2.;
  // Doubling a double and taking one half away again are exact operations, so these comparisons
  // need no tolerance.
  EXPECT_TRUE(b == deux);
  b -= a;
  EXPECT_TRUE(b == a);
  b += a;
  EXPECT_TRUE(b == deux);
  for (int i = 1; i <= s.n; ++i)
    for (int j = 1; j <= s.Colonnes(); ++j)
    {
      EXPECT_EQ(zero(i, j), 0.);
      EXPECT_EQ(moins(i, j), -c(i, j));
      EXPECT_DOUBLE_EQ(trois(i, j), 3. * c(i, j));
    }
  // assignment and transfer into another storage
  MatLapack e(s.Fabrique());
  // The casts send the assignment through the operator of the abstract type, the path taken by
  // code that knows only Mat_abstraite. Both sides have the same kind and sizes, which the
  // assignment requires.
  static_cast<Mat_abstraite&>(e) = static_cast<const Mat_abstraite&>(a);
  EXPECT_TRUE(e == a);
  // The 9 shows whether the transfer writes the zeros outside the band too: a position it left out
  // would still hold 9.
  Mat_pleine p(s.n, s.Colonnes(), 9.);
  a.Transfert_vers_mat(p);
  for (int i = 1; i <= s.n; ++i)
    for (int j = 1; j <= s.Colonnes(); ++j) EXPECT_EQ(p(i, j), d(i, j));
  // a diagonal matrix changes the n diagonal entries
  if (s.n == s.Colonnes())
  {
    MatDiag diag(s.n, 0.);
    for (int i = 1; i <= s.n; ++i) diag(i, i) = i;
    b = a;
    // Through the abstract form a MatDiag is accepted although its type differs from that of b; b
    // then loses i on diagonal entry i, and the addition below restores it.
    b -= static_cast<const Mat_abstraite&>(diag);
    for (int i = 1; i <= s.n; ++i) EXPECT_DOUBLE_EQ(b(i, i), c(i, i) - i);
    b += static_cast<const Mat_abstraite&>(diag);
    EXPECT_TRUE(b == a);
  }
}

TEST_P(MatLapackSortes, TextFormReadsBackAndRefusesAnotherKind)
{
  std::ostringstream sortie;
  sortie << a;
  // rfind with a start of 0 can match only at the beginning, so this is a prefix test. For the
  // first kind the text must start with "MatLapack_NxM 5 5 CARREE_LAPACK valeurs= ".
  EXPECT_EQ(sortie.str().rfind("MatLapack_NxM " + std::to_string(s.n) + " " + std::to_string(s.m) + " " +
                                   Nom_matrice(s.type) + " valeurs= ",
                               0),
            0u);
  // read into an empty matrix of the same kind: it takes the sizes read
  MatLapack lu = s.Fabrique();
  // Gives lu sizes other than those of a, so the reading has to resize it. The general band takes
  // 3 because its width must be odd; 2 would be refused.
  lu.Change_taille(s.type == BANDE_NON_SYMETRIQUE_LAPACK ? 3 : 2, s.type == BANDE_NON_SYMETRIQUE_LAPACK ? 3 : 2, 0.);
  std::istringstream entree(sortie.str());
  entree >> lu;
  EXPECT_TRUE(lu == a);
  // Any kind but the one written will do: the packed one for CARREE_LAPACK, and CARREE_LAPACK for
  // all the others.
  MatLapack autre = (s.type == CARREE_LAPACK) ? sortes[2].Fabrique() : sortes[0].Fabrique();
  std::istringstream entree2(sortie.str());
  KV_EXPECT_STOP(entree2 >> autre, "\n erreur en lecture du type de la matrice on attendait ");
}

// nom becomes the end of each test's name, so it may hold letters, digits and underscores only,
// and must be unique in the table.
INSTANTIATE_TEST_SUITE_P(Sortes, MatLapackSortes, ::testing::ValuesIn(sortes),
                         [](const ::testing::TestParamInfo<Sorte>& i) { return std::string(i.param.nom); });

// Position of each slot in the storage, read from the text form.
std::vector<double> Cases(const MatLapack& a)
{
  // The lambda writes the matrix to a string which the input stream copies, so nothing refers to
  // the temporary output stream afterwards.
  std::istringstream s([&] {
    std::ostringstream o;
    o << a;
    return o.str();
  }());
  std::string mot;
  int n, m;
  // Skips the header: the leading word, the two sizes, the name of the kind and "valeurs=". What
  // follows is read as numbers until the text ends.
  s >> mot >> n >> m >> mot >> mot;
  std::vector<double> v;
  double x;
  while (s >> x) v.push_back(x);
  return v;
}

TEST(MatLapack, StorageLayoutsAreLapacks)
{
  // general band: lb = 5, order 10: kl = ku = 2, lda = 7, 70 slots
  MatLapack gb(BANDE_NON_SYMETRIQUE_LAPACK, 5, 10, false, 0., GAUSS, RIEN_PRECONDITIONNEMENT);
  gb(3, 1) = 31.;
  gb(1, 3) = 13.;
  std::vector<double> c = Cases(gb);
  ASSERT_EQ(c.size(), 70u);
  // Entry (i,j) sits in row kl + ku + 1 + i - j of column j, columns of lda slots one after
  // another. (3,1) is in row 5 + 2 = 7 of column 1, slot 7; (1,3) is in row 5 - 2 = 3 of column 3,
  // slot 2 * 7 + 3 = 17.
  EXPECT_EQ(c[7 - 1], 31.);
  EXPECT_EQ(c[17 - 1], 13.);
  // symmetric band: lb = 3, kd = 2; A(2,4) and A(4,2) share slot 10
  MatLapack pb(BANDE_SYMETRIQUE_LAPACK, 3, 10, false, 0., CHOLESKY, RIEN_PRECONDITIONNEMENT);
  pb(4, 2) = 42.;
  c = Cases(pb);
  ASSERT_EQ(c.size(), 30u);
  // The upper triangle is the one stored, in row kd + 1 + i - j. (4,2) is taken as (2,4): row 1 of
  // column 4, after three columns of 3 slots, hence slot 10.
  EXPECT_EQ(c[10 - 1], 42.);
  EXPECT_EQ(static_cast<const MatLapack&>(pb)(2, 4), 42.);
  // packed 4 x 4: 10 slots, A(2,3) = A(3,2) at slot 5
  MatLapack pp(4, 4, true, 0., CHOLESKY, RIEN_PRECONDITIONNEMENT);
  pp(3, 2) = 32.;
  c = Cases(pp);
  ASSERT_EQ(c.size(), 10u);
  // Packed by columns of the upper triangle, (i,j) with i <= j is at i + j (j - 1) / 2. (3,2) is
  // taken as (2,3), at 2 + 3 = 5.
  EXPECT_EQ(c[5 - 1], 32.);
  EXPECT_EQ(pp.Type_resolution(), CHOLESKY);
  EXPECT_EQ(gb.Place(), 2 * (10 + 4) * 5);
  EXPECT_EQ(pb.Place(), 30);
  EXPECT_EQ(pp.Place(), 10);
}

// Existe tells whether the position itself is stored, not whether it can be read. The symmetric
// kinds store the upper triangle, so (3,1) does not exist there although reading it gives the
// value of (1,3).
TEST(MatLapack, StoredPositions)
{
  const MatLapack pp(4, 4, true, 0., CHOLESKY, RIEN_PRECONDITIONNEMENT);
  const MatLapack pb(BANDE_SYMETRIQUE_LAPACK, 3, 10, false, 0., CHOLESKY, RIEN_PRECONDITIONNEMENT);
  const MatLapack gb(BANDE_NON_SYMETRIQUE_LAPACK, 5, 10, false, 0., GAUSS, RIEN_PRECONDITIONNEMENT);
  const MatLapack ge(3, 3, false, 0., GAUSS, RIEN_PRECONDITIONNEMENT);
  struct
  {
    // A reference, so the table copies no matrix; the matrices declared above outlive it.
    const MatLapack& a;
    int i, j;
    bool existe;
  } cas[] = {{pp, 1, 3, true},  {pp, 3, 1, false}, {pb, 1, 3, true},  {pb, 3, 1, false}, {pb, 1, 5, false},
             {gb, 3, 1, true},  {gb, 1, 3, true},  {gb, 1, 4, false}, {ge, 3, 1, true}};
  for (const auto& c : cas) EXPECT_EQ(c.a.Existe(c.i, c.j), c.existe) << Nom_matrice(c.a.Type_matrice()) << c.i << c.j;
  // outside the band a read gives 0
  EXPECT_EQ(gb(1, 5), 0.);
  EXPECT_EQ(pb(1, 5), 0.);
}

TEST(MatLapack, OutOfRangeAccessesAreRefused)
{
  MatLapack ge(2, 3, false, 0., GAUSS, RIEN_PRECONDITIONNEMENT);
  MatLapack gb(BANDE_NON_SYMETRIQUE_LAPACK, 5, 10, false, 0., GAUSS, RIEN_PRECONDITIONNEMENT);
  MatLapack pb(BANDE_SYMETRIQUE_LAPACK, 3, 10, false, 0., CHOLESKY, RIEN_PRECONDITIONNEMENT);
  // The const references reach the reading operator(), which has its own checks and its own
  // message.
  const MatLapack &cge = ge, &cgb = gb;
  KV_EXPECT_STOP(ge(3, 1) = 1., "\n erreur l'indice en i; 3 est  impossible  car nb_ligne de la matrice = 2");
  KV_EXPECT_STOP(ge(1, 4) = 1., "\n erreur l'indice en j; 4 est  impossible  car nb_col de la matrice = 3");
  KV_EXPECT_STOP(ge(0, 1) = 1., "erreur d acces aux composantes d une matrice rectangulaire");
  KV_EXPECT_STOP(cge(1, 0), "\n erreur l'indice en j; 0 est  impossible ");
  KV_EXPECT_STOP(cge(3, 1), " car nb_ligne de la matrice = 2\n MatLapack::operator () ( int i, int j) const ");
  // Writing outside the band must stop, having no slot to refer to, whereas reading the same (1,5)
  // gives 0.
  KV_EXPECT_STOP(gb(1, 5) = 1., "indice hors borne (1,5), lb = 2, condition inacceptable: i<1 || abs(i-j)=4 >= lb ");
  KV_EXPECT_STOP(gb(0, 1) = 1., "indice hors borne (0,1)");
  // (10,11) is only one diagonal away from the main one, so the band test lets it through and the
  // order of the matrix has to be checked separately.
  KV_EXPECT_STOP(gb(10, 11) = 1., " second indice hors borne j = 11 dim = 10");
  // a row beyond the order within the band is refused as well
  KV_EXPECT_STOP(gb(11, 10) = 1., " premier indice hors borne i = 11 dim = 10");
  KV_EXPECT_STOP(pb(11, 10) = 1., " premier indice hors borne i = 11 dim = 10");
  KV_EXPECT_STOP(cgb(11, 10), "\n erreur l'indice en i; 11 est  impossible ");
  KV_EXPECT_STOP(cgb(1, 11), " second indice hors borne j = 11 dim = 10\nMatLapack::operator () ( int i, int j) const");
}

TEST(MatLapack, ConstructionAndResizing)
{
  // A general band has as many diagonals below as above the main one, so its width is 2 h + 1; 4
  // fits no h.
  KV_EXPECT_STOP(MatLapack(BANDE_NON_SYMETRIQUE_LAPACK, 4, 10, false, 0., GAUSS, RIEN_PRECONDITIONNEMENT),
                 " largeur de bande =  4 devrait etre un nombre impair \n MatLapack::MatLapack (... ");
  // This constructor, which takes the kind first, is for the bands; CARREE_LAPACK is built by the
  // one taking rows, columns and the symmetry flag.
  KV_EXPECT_STOP(MatLapack(CARREE_LAPACK, 3, 10, false, 0., GAUSS, RIEN_PRECONDITIONNEMENT),
                 "\n **** erreur: mauvais choix de matrice: CARREE_LAPACK\n MatLapack::MatLapack (Enum_matrice enu_mat,...");
  KV_EXPECT_STOP(MatLapack(BANDE_SYMETRIQUE_LAPACK, 3, -1, false, 0., GAUSS, RIEN_PRECONDITIONNEMENT),
                 " LB =  3 dim = -1");
  MatLapack gb(BANDE_NON_SYMETRIQUE_LAPACK, 5, 10, false, 1., GAUSS, RIEN_PRECONDITIONNEMENT);
  KV_EXPECT_STOP(gb.Change_taille(10, 4, 0.), "devrait etre un nombre impair \n MatLapack::Change_taille(... ");
  // Change_taille takes the order and then the width, the reverse of the band constructor.
  gb.Change_taille(6, 3, 2.);
  EXPECT_EQ(gb.Nb_ligne(), 6);
  EXPECT_EQ(gb.Nb_colonne(), 3);
  EXPECT_EQ(Cases(gb).size(), 4u * 6u);  // lda = 2 + 1 + 1
  EXPECT_EQ(static_cast<const MatLapack&>(gb)(2, 3), 2.);
  // the solver type follows the kind
  std::string sortie = kvtest::CaptureCout([] {
    const MatLapack b(BANDE_NON_SYMETRIQUE_LAPACK, 3, 4, false, 0., CHOLESKY, RIEN_PRECONDITIONNEMENT);
    EXPECT_EQ(b.Type_resolution(), GAUSS);
  });
  EXPECT_EQ(sortie, "\n ** attention, le type de resolution par defaut avec BANDE_NON_SYMETRIQUE_LAPACK  est GAUSS ");
  MatLapack pb(BANDE_SYMETRIQUE_LAPACK, 3, 4, false, 0., RIEN_TYPE_RESOLUTION_MATRI, RIEN_PRECONDITIONNEMENT);
  EXPECT_EQ(pb.Type_resolution(), CHOLESKY);
  // GAUSS is refused for a symmetric band without stopping the run: the choice goes back to
  // CHOLESKY. An iterative method such as CONJUG_GRAD, asked for below, is accepted as it is.
  sortie = kvtest::CaptureCout([&] { pb.Change_Choix_resolution(GAUSS, DIAGONAL); });
  EXPECT_EQ(sortie, "\n ** attention le type de resolution GAUSS n'est pas possible avec la matrice "
                    "BANDE_SYMETRIQUE_LAPACK on change en la valeur par defaut : CHOLESKY  ");
  EXPECT_EQ(pb.Type_resolution(), CHOLESKY);
  pb.Change_Choix_resolution(CONJUG_GRAD, DIAGONAL);
  EXPECT_EQ(pb.Type_resolution(), CONJUG_GRAD);
  EXPECT_EQ(pb.Type_preconditionnement(), DIAGONAL);
  const MatLapack vide;
  EXPECT_EQ(vide.Type_matrice(), RECTANGLE_LAPACK);
  EXPECT_EQ(vide.Type_resolution(), GAUSS);
  EXPECT_EQ(vide.Nb_ligne(), 0);
}

TEST(MatLapack, ArithmeticRefusals)
{
  MatLapack ge(3, 3, false, 1., GAUSS, RIEN_PRECONDITIONNEMENT), g2(2, 2, false, 1., GAUSS, RIEN_PRECONDITIONNEMENT);
  MatLapack pp(3, 3, true, 1., CHOLESKY, RIEN_PRECONDITIONNEMENT);
  KV_EXPECT_STOP(ge += pp, " les matrices sont de types différents CARREE_LAPACK  CARREE_SYMETRIQUE_LAPACK\n"
                           "MatLapack::operator+= (const MatLapack& )");
  KV_EXPECT_STOP(ge -= g2, "Erreur : dimensions des matrices non egales\nMatLapack::OPERATOR-= (const MatLapack& )\n");
  // The assignment does not resize its target: a 2 x 2 matrix cannot go into a 3 x 3 one, even of
  // the same kind.
  KV_EXPECT_STOP(ge = g2, " nb ligne= 3  2 nb colonne= 3 2\nMatLapack::operator = ( const MatLapack & )");
  KV_EXPECT_STOP(static_cast<Mat_abstraite&>(ge) = static_cast<const Mat_abstraite&>(pp),
                 " les matrices sont de types différents CARREE_LAPACK  CARREE_SYMETRIQUE_LAPACK");
  KV_EXPECT_STOP(ge + g2, " nb_ligne= 3 2 nb_colonne= 3 2 MatLapack::OPERATOR+ (const MatLapack& )\n");
  KV_EXPECT_STOP(pp * pp, "non implante \n MatLapack::Colonne (.. ");
  Mat_pleine p(3, 3, 0.);
  // A dense matrix of the right size is refused: the abstract += takes a MatDiag or a MatLapack,
  // not every kind of matrix.
  KV_EXPECT_STOP(ge += static_cast<const Mat_abstraite&>(p), "MatLapack::operator+= (const Mat_abstraite& b)");
  MatDiag diag(2, 0.);
  KV_EXPECT_STOP(ge -= static_cast<const Mat_abstraite&>(diag),
                 " les matrices ont un nombre de ligne différent 3  2\nMatLapack::operator-= (const Mat_abstraite& b)");
}

// A mass of the elements' band added to a stiffness widened by contact elements, in both
// band kinds and through both forms of the operators: the narrower band is added on its
// diagonals, as the dense sum; a wider one, or another order, still stops.
TEST(MatLapack, ANarrowerBandIsAddedOnItsDiagonals)
{
  const int n = 8;
  struct Bandes
  {
    Enum_matrice type;
    int large, etroite;  // widths lb: kd + 1 for the symmetric kind, 2 h + 1 otherwise
    int h_large, h_etroite;
    bool sym;
  };
  const Bandes cas[] = {{BANDE_SYMETRIQUE_LAPACK, 4, 2, 3, 1, true},
                        {BANDE_SYMETRIQUE_LAPACK, 3, 1, 2, 0, true},
                        {BANDE_NON_SYMETRIQUE_LAPACK, 7, 3, 3, 1, false},
                        {BANDE_NON_SYMETRIQUE_LAPACK, 5, 1, 2, 0, false}};
  for (const Bandes& c : cas)
  {
    const std::string nom = std::string(Nom_matrice(c.type)) + " " + std::to_string(c.large) + " + "
                            + std::to_string(c.etroite);
    MatLapack large(c.type, c.large, n, false, 0., RIEN_TYPE_RESOLUTION_MATRI, RIEN_PRECONDITIONNEMENT);
    MatLapack etroite(c.type, c.etroite, n, false, 0., RIEN_TYPE_RESOLUTION_MATRI, RIEN_PRECONDITIONNEMENT);
    Mat_pleine somme(n, n, 0.), difference(n, n, 0.);
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= n; ++j)
      {
        // One triangle is enough for a symmetric kind, both triangles sharing their slots; the
        // dense sums are mirrored by hand below.
        if (c.sym && i > j) continue;
        const int e = std::abs(i - j);
        // The values vary with i and j so that an entry added to the wrong diagonal or column
        // shows. At (1,2), l = 1.12 and m = 2.9, so the sum is 4.02.
        const double l = (e <= c.h_large) ? 1. + 0.1 * i + 0.01 * j : 0.;
        const double m = (e <= c.h_etroite) ? 3. - 0.2 * i + 0.05 * j : 0.;
        if (e <= c.h_large) large(i, j) = l;
        if (e <= c.h_etroite) etroite(i, j) = m;
        somme(i, j) = l + m;
        difference(i, j) = l - m;
        if (c.sym)
        {
          somme(j, i) = l + m;
          difference(j, i) = l - m;
        }
      }
    MatLapack plus(large), moins(large), plus_abstrait(large), moins_abstrait(large);
    // The two storages cannot be added slot by slot. With widths 4 and 2 in the symmetric kind,
    // the main diagonal is in row 4 of the wide storage and in row 2 of the narrow one, so each
    // diagonal has to be shifted to its place.
    plus += etroite;
    moins -= etroite;
    plus_abstrait += static_cast<const Mat_abstraite&>(etroite);
    moins_abstrait -= static_cast<const Mat_abstraite&>(etroite);
    // Read through const references, since the loops also visit positions outside the band, where
    // the writable access stops.
    const MatLapack& p = plus;
    const MatLapack& m = moins;
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= n; ++j)
      {
        // Exact equality holds because both sides come from one addition of the same two doubles.
        EXPECT_EQ(p(i, j), somme(i, j)) << nom << " (" << i << "," << j << ")";
        EXPECT_EQ(m(i, j), difference(i, j)) << nom << " (" << i << "," << j << ")";
      }
    EXPECT_TRUE(plus_abstrait == plus) << nom;
    EXPECT_TRUE(moins_abstrait == moins) << nom;
    // The other way round, the outer diagonals of the wide matrix would have no slot in the narrow
    // one.
    KV_EXPECT_STOP(etroite += large, "Erreur : dimensions des matrices non egales\nMatLapack::OPERATOR+= (const MatLapack& )\n");
    // Keeps the narrow width, which is acceptable, so that only the order, 7 against 8, can cause
    // the stop.
    MatLapack autre_ordre(c.type, c.etroite, n - 1, false, 0., RIEN_TYPE_RESOLUTION_MATRI, RIEN_PRECONDITIONNEMENT);
    KV_EXPECT_STOP(large -= autre_ordre, "Erreur : dimensions des matrices non egales\nMatLapack::OPERATOR-= (const MatLapack& )\n");
  }
}

TEST(MatLapack, ProductOfFullMatrices)
{
  MatLapack a(2, 3, false, 0., GAUSS, RIEN_PRECONDITIONNEMENT), b(3, 4, false, 0., GAUSS, RIEN_PRECONDITIONNEMENT);
  Mat_pleine da(2, 3), db(3, 4);
  for (int i = 1; i <= 2; ++i)
    for (int j = 1; j <= 3; ++j) a(i, j) = da(i, j) = i + 2. * j;
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 4; ++j) b(i, j) = db(i, j) = i * j - 1.5;
  // Row 1 of a is 3, 5, 7 and column 1 of b is -0.5, 0.5, 1.5, so c(1,1) = -1.5 + 2.5 + 10.5 =
  // 11.5. The 2 x 4 result is typed CARREE_LAPACK and comes without a solver type.
  const MatLapack c = a * b;
  const Mat_pleine dc = da * db;
  EXPECT_EQ(c.Type_matrice(), CARREE_LAPACK);
  EXPECT_EQ(c.Type_resolution(), RIEN_TYPE_RESOLUTION_MATRI);
  ASSERT_EQ(c.Nb_ligne(), 2);
  ASSERT_EQ(c.Nb_colonne(), 4);
  for (int i = 1; i <= 2; ++i)
    for (int j = 1; j <= 4; ++j) EXPECT_DOUBLE_EQ(c(i, j), dc(i, j));
  // b has 4 columns and a has 2 rows, so the product exists in one order only.
  KV_EXPECT_STOP(b * a, " doit etre egale au nombre de ligne de la seconde alors qu'ici on a respectivement: 4 2\n");
}

TEST(MatLapack, BandRowsAndProductsAfterInitialise)
{
  MatLapack gb(BANDE_NON_SYMETRIQUE_LAPACK, 5, 10, false, 0., GAUSS, RIEN_PRECONDITIONNEMENT);
  for (int i = 1; i <= 10; ++i)
    for (int j = std::max(1, i - 2); j <= std::min(10, i + 2); ++j) gb(i, j) = 1. + i - 0.3 * j;
  // Ligne gives the row over the full order: row 1 has its stored entries in columns 1 to 3 and
  // zeros after them.
  const Vecteur l = gb.Ligne(1);
  ASSERT_EQ(l.Taille(), 10);
  for (int j = 4; j <= 10; ++j) EXPECT_EQ(l(j), 0.);
  // reserved rows set by Initialise are not part of the product
  for (double x : {0., 2.5})
  {
    // The first pass keeps the entries filled above. In the second, Initialise puts 2.5 in all the
    // slots, also in those the layout reserves beside the band; a product that read them would
    // differ from the sum over the band below.
    if (x != 0.) gb.Initialise(x);
    const Vecteur v = Essai(10);
    const Vecteur y = gb.Prod_mat_vec(v);
    const MatLapack& c = gb;
    for (int i = 1; i <= 10; ++i)
    {
      double s = 0.;
      for (int j = std::max(1, i - 2); j <= std::min(10, i + 2); ++j) s += c(i, j) * v(j);
      EXPECT_NEAR(y(i), s, 1e-12);
    }
  }
  // row 4 of a symmetric band with lb = 3 in its own layout
  MatLapack pb(BANDE_SYMETRIQUE_LAPACK, 3, 8, false, 0., CHOLESKY, RIEN_PRECONDITIONNEMENT);
  pb(4, 6) = 46.;
  pb(4, 4) = 44.;
  pb(4, 2) = 42.;
  const Vecteur spe = pb.LigneSpe(4);
  // The row's own layout has 2 lb - 1 = 5 places, from the highest column down: place 1 is column
  // 6, place 3 the diagonal, place 5 column 2. The entry of column 2 is found through its mirror
  // (2,4).
  ASSERT_EQ(spe.Taille(), 5);
  EXPECT_EQ(spe(1), 46.);
  EXPECT_EQ(spe(3), 44.);
  EXPECT_EQ(spe(5), 42.);
  KV_EXPECT_STOP(pb.RemplaceColonneSpe(4, Vecteur(3)), " dim vecteur = 3 au lieu de 5\nvoid MatLapack::RemplaceColonne(int j,Vecteur & v)");
  KV_EXPECT_STOP(pb.Ligne_set(1), "\n erreur methode non implante \n MatLapack::Ligne_set(int i)");
  // a row set to 0 in the packed kind clears the column as well
  MatLapack pp(4, 4, true, 1., CHOLESKY, RIEN_PRECONDITIONNEMENT);
  pp.MetValLigne(2, 0.);
  const Vecteur col = pp.Colonne(2);
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(col(i), 0.);
}

TEST(MatLapack, SizeChecksOfTheProducts)
{
  const MatLapack ge(2, 3, false, 1., GAUSS, RIEN_PRECONDITIONNEMENT);
  const MatLapack gb(BANDE_NON_SYMETRIQUE_LAPACK, 3, 4, false, 1., GAUSS, RIEN_PRECONDITIONNEMENT);
  Vecteur y;
  KV_EXPECT_STOP(ge.Prod_mat_vec(Vecteur(2), y), " \n Prod_mat_vec, tailleligneMatrice = 3 taillevecteur = 2");
  // The vector is checked against the order 4. A length of 3, which is what Nb_colonne() gives for
  // this band, is refused.
  KV_EXPECT_STOP(gb.Prod_mat_vec(Vecteur(3), y), " \n   Prod_mat_vec, tailleligneMatrice = 4 taillevecteur = 3");
  KV_EXPECT_STOP(ge.Prod_vec_mat(Vecteur(3), y), "erreur de taille, la dimension du vecteur: 3 devrait etre identique "
                                                 "au nombre de ligne de la matrice= 2 ");
  KV_EXPECT_STOP(ge.Prod_Ligne_vec(1, Vecteur(2)), " tailleligneMatrice = 3 taillevecteur = 2");
  KV_EXPECT_STOP(ge.Prod_vec_col(1, Vecteur(3)), " tailleColMatrice = 2 taillevecteur = 3");
  // The first vector has the right length, 2 for the rows; the second should have 3, so the
  // message names that one.
  KV_EXPECT_STOP(ge.vectT_mat_vec(Vecteur(2), Vecteur(2)), "erreur de taille, la dimension de (vec2)= 2");
  KV_EXPECT_STOP(MatLapack().Transpose(), "NxM= 0x0 est nulle, la transposee n'a pas de sens ici ");
}

TEST(MatLapack, PrintedForms)
{
  MatLapack ge(2, 2, false, 0., GAUSS, RIEN_PRECONDITIONNEMENT);
  ge(1, 1) = 1.;
  ge(1, 2) = 2.;
  ge(2, 1) = 3.;
  ge(2, 2) = 4.5;
  EXPECT_EQ(kvtest::CaptureCout([&] { ge.Affiche(); }),
            "\tNombre de lignes : 2\n\tNombre de colonnes : 2\n"
            "Ligne 1 :\t{\t1\t2\t}\nLigne 2 :\t{\t3\t4.5\t}\n\n");
  MatLapack pb(BANDE_SYMETRIQUE_LAPACK, 2, 2, false, 0., CHOLESKY, RIEN_PRECONDITIONNEMENT);
  pb(1, 1) = 1.;
  pb(1, 2) = 2.;
  pb(2, 2) = 3.;
  // The width printed is that of the whole band, 2 lb - 1 = 3 for lb = 2. Both triangles are
  // shown, (2,1) being read from the slot of (1,2).
  EXPECT_EQ(kvtest::CaptureCout([&] { pb.Affiche(); }),
            "\n affichage d une matrice bande symetrique de largeur= 3 dimension= 2\n"
            " i= 1 j= 1 *               1\n i= 1 j= 2 *               2\n"
            " i= 2 j= 1 *               2\n i= 2 j= 2 *               3\n\n");
  MatLapack gb(BANDE_NON_SYMETRIQUE_LAPACK, 3, 3, false, 1., GAUSS, RIEN_PRECONDITIONNEMENT);
  // The arguments are first, last and step for the rows, then for the columns: a step of 2 shows
  // columns 1 and 3. Dots stand for places outside the band, here (1,3) and (3,1).
  EXPECT_EQ(kvtest::CaptureCout([&] { gb.Affiche1(1, 3, 1, 1, 3, 2); }),
            "\n affichage d une matrice bande non symetrique de largeur= 3 dimension= 3\n"
            "           col     1  col     3  \n"
            "lig    1 *           1...........\n"
            "lig    2 *           1          1\n"
            "lig    3 * ...........          1\n\n");
  // The last argument is the width of a printed column. Below 7 only the heading and the message
  // appear; 7, used next, is the smallest accepted.
  EXPECT_EQ(kvtest::CaptureCout([&] { gb.Affiche2(1, 3, 1, 1, 3, 1, 6); }),
            "\n affichage d une matrice bande de largeur= 3 dimension= 3\n dimension des colonnes trop faible (<7 ! ) \n");
  EXPECT_EQ(kvtest::CaptureCout([&] { gb.Affiche2(1, 1, 1, 1, 2, 1, 7); }),
            "\n affichage d une matrice bande de largeur= 3 dimension= 3\n"
            "                col  1 col  2 \nli   1*       1      1\n\n");
  // the full kinds print through the common form
  EXPECT_EQ(kvtest::CaptureCout([&] { ge.Affiche1(1, 2, 1, 1, 2, 1); }),
            kvtest::CaptureCout([&] { Mat_pleine d(2, 2); d(1, 1) = 1.; d(1, 2) = 2.; d(2, 1) = 3.; d(2, 2) = 4.5;
                                      // The qualified name bypasses the virtual call and runs the
                                      // printer of Mat_abstraite itself, whatever Mat_pleine may
                                      // redefine.
                                      static_cast<const Mat_abstraite&>(d).Mat_abstraite::Affiche1(1, 2, 1, 1, 2, 1); }));
}

}  // namespace
