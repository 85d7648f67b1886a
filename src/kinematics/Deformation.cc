/*
 * Computes the strain at an integration point from the metric of the element, and keeps the metric
 * of that point at time 0, at t and at t+dt in small records that can also be written to and read
 * from a restart text. A driver such as Cal_implicit has the metric computed from the nodes; the
 * matching Suite_ method then brings back the metric at 0 and t from the point's record, forms
 * strain, increment, rate and equivalent strains, and stores the new state. The metric's
 * containers are working memory that serves one point after another, so what must last goes into
 * the record. Before calling a driver that produces strains, attach the saved data and choose the
 * point with ChangeNumInteg. Once a step is accepted TdtversT makes its end state the next start
 * state, while TversTdt goes back to the state at t.
 */
#include "kinematics/Deformation.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iostream>
#include <memory>
#include <string>
#include <typeinfo>

#include "Resolin/Mat_pleine.h"
#include "containers/Double2.h"
#include "containers/RecyclageMemoire.h"
#include "containers/Tableau2.h"
#include "nodes/Noeud.h"
#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/Util_chaines.h"
#include "frame/VariablesTemps.h"
#include "frame/Verif.h"
#include "geometry/Vecteur.h"
#include "kinematics/MatSpectre.h"
#include "kinematics/MetAxisymetrique3D.h"
#include "tensors/ordre2/NevezTenseur.h"
#include "tensors/ordre2/Tenseur.h"
#include "tensors/ordre2/TenseurBB.h"
#include "tensors/ordre2/TenseurBH.h"
#include "tensors/ordre2/TenseurHH.h"
#include "tensors/ordre2/TenseurOutils.h"

// ---------------------------------------------------------------- Stmet

Deformation::Stmet::Stmet(int d, int n) : dim(static_cast<short>(d)), nbvec(static_cast<short>(n))
{
  // The test reads the int arguments, not the members already narrowed to short. Two vectors in
  // dimension 3, a surface in space, are accepted; three vectors in dimension 2 are refused
  // because d >= n fails.
  KV_VERIF(n >= 1 && n <= 3 && d >= n && d <= 3,
           "\n erreur: metrique stockee de " << n << " vecteurs de dimension " << d << " impossible"
                                              << "\n Deformation::Stmet::Stmet(int dim, int nbvec)\n");
}

const double Deformation::Stmet::zeros[9] = {};

// Copies what the source holds and no more: the block of dual quantities is taken only when the
// source's state says it is in use, and the gradient block only when it exists. A source whose
// dual quantities are formed on demand is copied through gB and gBB, from which the copy forms
// them again.
Deformation::Stmet::Stmet(const Stmet& a)
  : dim(a.dim), nbvec(a.nbvec), etat_duales(a.etat_duales), jacobien(a.jacobien)
{
  std::copy(a.gB, a.gB + 9, gB);
  std::copy(a.gBB, a.gBB + 6, gBB);
  if (a.etat_duales == DUALES_GARDEES) std::copy(a.duales, a.duales + nb_duales, Duales_gardees());
  if (a.gradients)
  {
    gradients.reset(new double[18]);
    std::copy(a.gradients.get(), a.gradients.get() + 18, gradients.get());
  }
}

// Takes over the source's two blocks without allocating. A source that kept its dual quantities no
// longer has a block, so its state falls back to DUALES_NULLES and it reads them as zeros; leaving
// DUALES_GARDEES would make Duales_stockees return a null pointer. A source in the formed state
// stays valid, since its gB and gBB are still there.
Deformation::Stmet::Stmet(Stmet&& a) noexcept
  : dim(a.dim), nbvec(a.nbvec), etat_duales(a.etat_duales), jacobien(a.jacobien), duales(a.duales),
    gradients(std::move(a.gradients))
{
  std::copy(a.gB, a.gB + 9, gB);
  std::copy(a.gBB, a.gBB + 6, gBB);
  a.duales = nullptr;
  if (a.etat_duales == DUALES_GARDEES) a.etat_duales = DUALES_NULLES;
}

Deformation::Stmet& Deformation::Stmet::operator=(Stmet&& a) noexcept
{
  // Without this test a self-move would give back the block and then go on using its address.
  if (this == &a) return *this;
  // The block goes back with the same byte count as the one given to Prend in Duales_gardees; the
  // two expressions must change together.
  RecyclageMemoire::Rend(duales, nb_duales * sizeof(double));
  dim = a.dim;
  nbvec = a.nbvec;
  etat_duales = a.etat_duales;
  jacobien = a.jacobien;
  std::copy(a.gB, a.gB + 9, gB);
  std::copy(a.gBB, a.gBB + 6, gBB);
  duales = a.duales;
  gradients = std::move(a.gradients);
  a.duales = nullptr;
  if (a.etat_duales == DUALES_GARDEES) a.etat_duales = DUALES_NULLES;
  return *this;
}

Deformation::Stmet::~Stmet() { RecyclageMemoire::Rend(duales, nb_duales * sizeof(double)); }

// Gives the block of dual quantities, made and zeroed on the first call and reused afterwards with
// its contents intact. It doesn't change etat_duales: the caller fills the block and then sets the
// state. Layout: the six g^ij first (11, 22, 33, 21, 32, 31), then the three dual vectors of three
// components from index 6.
double* Deformation::Stmet::Duales_gardees()
{
  if (duales == nullptr)
  {
    duales = static_cast<double*>(RecyclageMemoire::Prend(nb_duales * sizeof(double)));
    std::fill(duales, duales + nb_duales, 0.);
  }
  return duales;
}

// Forms the dual quantities of a 3D base: t[0..5] receives the inverse of g_ij, then each dual
// vector is the sum of g^ab g_b. With g_1 = (2,0,0) and the other two unit axes, g_11 = 4, so g^11
// = 0.25 and the first dual vector is (0.5,0,0). Returns false when g_ij can't be inverted, in
// which case t must not be used.
bool Deformation::Stmet::Forme_duales(const double* b, const double* tBB, double (&t)[nb_duales])
{
  // the inverse and the products of Metrique3D, in its order
  if (!TenseurOutils::InverseSym3(tBB, t)) return false;
  const double h11 = t[0], h22 = t[1], h33 = t[2], h21 = t[3], h32 = t[4], h31 = t[5];
  const Double2 a0 = Charge2(b), a1 = Charge2(b + 3), a2 = Charge2(b + 6);
  const double c0 = b[2], c1 = b[5], c2 = b[8];
  // The sums start from an explicit zero because 0. + (-0.) is +0. where -0. alone would keep its
  // sign. Prend_duales compares the result bit by bit with the metric's own values, so dropping
  // this zero or reordering the terms could make equal values look different.
  const Double2 z = {0., 0.};
  double* ph = t + 6;
  Range2(ph, ((z + Double2{h11, h11} * a0) + Double2{h21, h21} * a1) + Double2{h31, h31} * a2);
  ph[2] = ((0. + h11 * c0) + h21 * c1) + h31 * c2;
  Range2(ph + 3, ((z + Double2{h21, h21} * a0) + Double2{h22, h22} * a1) + Double2{h32, h32} * a2);
  ph[5] = ((0. + h21 * c0) + h22 * c1) + h32 * c2;
  Range2(ph + 6, ((z + Double2{h31, h31} * a0) + Double2{h32, h32} * a1) + Double2{h33, h33} * a2);
  ph[8] = ((0. + h31 * c0) + h32 * c1) + h33 * c2;
  return true;
}

// Returns the dual quantities wherever they are: the record's own block, or t after filling it.
// The pointer is therefore valid only while both the record and the caller's t live, and t is left
// unwritten when the block is in use.
const double* Deformation::Stmet::Duales_stockees(double (&t)[nb_duales]) const
{
  switch (etat_duales)
  {
    case DUALES_GARDEES: return duales;
    case DUALES_FORMEES:
      // formed once already from these very values: they invert
      Forme_duales(gB, gBB, t);
      return t;
    default: std::fill(t, t + nb_duales, 0.); return t;
  }
}

// Stores the dual quantities in the cheapest form that gives back the same bits: nothing if they
// can be formed again from gB and gBB, nothing if they are all +0., otherwise the block. gB and
// gBB must already hold the values that go with d, since the trial computation reads them.
void Deformation::Stmet::Prend_duales(const double (&d)[nb_duales])
{
  if (nbvec == 3 && dim == 3)
  {
    double f[nb_duales];
    // The comparison is on bytes, not on values: a difference in the last digit, or -0. against
    // +0., sends the values to the block. What is read back later is thus exactly what was given.
    if (Forme_duales(gB, gBB, f) && std::memcmp(f, d, sizeof f) == 0)
    {
      etat_duales = DUALES_FORMEES;
      return;
    }
  }
  // zeros (no bit set) read back as such
  std::uint64_t bits = 0;
  // The bit patterns are joined with OR, so a single set bit anywhere shows up. A -0. has its sign
  // bit set and so doesn't count as zero, although it compares equal to 0.
  for (int k = 0; k < nb_duales; k++)
  {
    std::uint64_t b;
    std::memcpy(&b, d + k, sizeof b);
    bits |= b;
  }
  if (bits == 0)
  {
    etat_duales = DUALES_NULLES;
    return;
  }
  std::copy(d, d + nb_duales, Duales_gardees());
  etat_duales = DUALES_GARDEES;
}

// Writes the dual quantities out into the block, whatever form they had. Any method that changes
// gB or gBB on its own must call it first: in the formed state the dual quantities depend on those
// two arrays and would silently change with them.
void Deformation::Stmet::Garde_duales()
{
  if (etat_duales == DUALES_GARDEES) return;
  double t[nb_duales];
  const double* d = Duales_stockees(t);
  std::copy(d, d + nb_duales, Duales_gardees());
  etat_duales = DUALES_GARDEES;
}

// Unlike the move, this keeps the blocks the target already has and refills them, so repeated
// assignments between records don't allocate again. A dual block not needed by the new state stays
// attached but is not read.
Deformation::Stmet& Deformation::Stmet::operator=(const Stmet& a)
{
  if (this == &a)
    return *this;
  dim = a.dim;
  nbvec = a.nbvec;
  jacobien = a.jacobien;
  std::copy(a.gB, a.gB + 9, gB);
  std::copy(a.gBB, a.gBB + 6, gBB);
  if (a.etat_duales == DUALES_GARDEES) std::copy(a.duales, a.duales + nb_duales, Duales_gardees());
  // The state is set after the block has been filled, so DUALES_GARDEES goes with a block that
  // exists and holds the source's values.
  etat_duales = a.etat_duales;
  // A source without gradients stands for zero gradients: an existing block is cleared rather than
  // freed, and a missing one stays missing.
  if (a.gradients)
  {
    Cree_gradients();
    std::copy(a.gradients.get(), a.gradients.get() + 18, gradients.get());
  }
  else if (gradients)
    std::fill(gradients.get(), gradients.get() + 18, 0.);
  return *this;
}

// Makes the block of two gradients of nine components, the mean velocity gradient from index 0 and
// the velocity gradient from index 9. The trailing () zeroes it, so when one gradient is stored
// first the other reads as zero.
void Deformation::Stmet::Cree_gradients()
{
  if (!gradients)
    gradients.reset(new double[18]());
}

// Indices count from 1 and the upper bounds come from the caller: vectors by dimension for a base,
// vectors by vectors for a tensor. The test on nbvec refuses a record that has not been sized.
void Deformation::Stmet::Verifie(int a, int b, int na, int nb, const char* quoi) const
{
  KV_VERIF(nbvec > 0 && a >= 1 && a <= na && b >= 1 && b <= nb,
           "\n erreur: composante (" << a << "," << b << ") de " << quoi << " inexistante dans la metrique stockee"
                                     << "\n Deformation::Stmet\n");
}

double Deformation::Stmet::GiB(int a, int i) const
{
  Verifie(a, i, nbvec, dim, "giB");
  // Rows are three apart even in dimension 2 or 1. Component 3 of vector 2 is at 3 * 1 + 3 - 1 =
  // 5; in the dual block the same component is six places further, at 11.
  return gB[3 * (a - 1) + i - 1];
}
double Deformation::Stmet::GiH(int a, int i) const
{
  Verifie(a, i, nbvec, dim, "giH");
  double t[nb_duales];
  return Duales_stockees(t)[6 + 3 * (a - 1) + i - 1];
}
double Deformation::Stmet::GijBB(int a, int b) const
{
  Verifie(a, b, nbvec, nbvec, "gijBB");
  return StockageTenseur::Composante(nbvec, gBB, a - 1, b - 1);
}
double Deformation::Stmet::GijHH(int a, int b) const
{
  Verifie(a, b, nbvec, nbvec, "gijHH");
  double t[nb_duales];
  return StockageTenseur::Composante(nbvec, Duales_stockees(t), a - 1, b - 1);
}
double Deformation::Stmet::GradVmoyBB(int a, int b) const
{
  Verifie(a, b, nbvec, nbvec, "gradVmoyBB");
  // A negative size selects the general storage of a tensor, with its full set of components, and
  // a positive one the symmetric storage. A velocity gradient is not symmetric, hence -nbvec here
  // and nbvec for g_ij.
  return StockageTenseur::Composante(-nbvec, GradVmoyBB_stocke(), a - 1, b - 1);
}
double Deformation::Stmet::GradVBB(int a, int b) const
{
  Verifie(a, b, nbvec, nbvec, "gradVBB");
  return StockageTenseur::Composante(-nbvec, GradVBB_stocke(), a - 1, b - 1);
}

namespace {
// Sizes of a base against a stored metric: stops with the message of the operation.
template <class Base>
void VerifieBase(const Base& b, int dim, int nbvec, const char* op)
{
  // A base may hold more vectors than the record, the extra ones being ignored by the copy, but
  // the dimension has to match exactly.
  KV_VERIF(b.NbVecteur() >= nbvec && b.Dimension() == dim,
           "\n erreur: base de " << b.NbVecteur() << " vecteurs de dimension " << b.Dimension()
                                 << " pour une metrique stockee de " << nbvec << " vecteurs de dimension " << dim
                                 << "\n Deformation::Stmet::" << op << "\n");
}
}  // namespace

namespace {
// The nine components of three 3D vectors into v (vector a at 3 a); all read before any
// is written.
inline void Copie3Vecteurs(const double* p0, const double* p1, const double* p2, double* v)
{
  const Double2 a01 = Charge2(p0), b01 = Charge2(p1), c01 = Charge2(p2);
  const double a2 = p0[2], b2 = p1[2], c2 = p2[2];
  Range2(v, a01); v[2] = a2;
  Range2(v + 3, b01); v[5] = b2;
  Range2(v + 6, c01); v[8] = c2;
}
// Nine consecutive components (a general 3D storage), all read before any is written.
inline void Copie9(const double* a, double* t)
{
  const Double2 x01 = Charge2(a), x23 = Charge2(a + 2), x45 = Charge2(a + 4), x67 = Charge2(a + 6);
  const double x8 = a[8];
  Range2(t, x01); Range2(t + 2, x23); Range2(t + 4, x45); Range2(t + 6, x67); t[8] = x8;
}
// The six components of a symmetric 3D storage.
inline void Copie6(const double* a, double* t)
{
  const Double2 x01 = Charge2(a), x23 = Charge2(a + 2), x45 = Charge2(a + 4);
  Range2(t, x01); Range2(t + 2, x23); Range2(t + 4, x45);
}
}  // namespace

// Replaces the two bases and leaves g_ij and g^ij alone. The record then holds its dual quantities
// explicitly, as nothing guarantees any longer that they follow from gB and gBB.
void Deformation::Stmet::Prend_bases(const BaseB& b, const BaseH& h)
{
  VerifieBase(b, dim, nbvec, "Prend_bases");
  VerifieBase(h, dim, nbvec, "Prend_bases");
  // the dual base alone: kept, with g^ij as it was
  Garde_duales();
  // The block exists at this point because Garde_duales has just put the record in the kept state.
  // That call must stay ahead of the writes to gB below.
  double* gH = duales + 6;
  if (nbvec == 3 && dim == 3)
  {
    // three vectors in 3D: plain copies when every vector has its 3 components
    const double* pb[3];
    const double* ph[3];
    // Composantes3D fills the arrays of row pointers and answers false when a vector can't be read
    // this way; the general copy below then does the work.
    if (b.Composantes3D(pb) && h.Composantes3D(ph))
    {
      Copie3Vecteurs(pb[0], pb[1], pb[2], gB);
      Copie3Vecteurs(ph[0], ph[1], ph[2], gH);
      return;
    }
  }
  StockageTenseur::VersStockageBase(b, nbvec, dim, gB);
  StockageTenseur::VersStockageBase(h, nbvec, dim, gH);
}

// The counterpart of Prend_bases for the two metric tensors. g_ij is overwritten only after the
// dual base has been written out, otherwise a dual base in formed state would be recomputed from
// the new g_ij.
void Deformation::Stmet::Prend_metriques(const TenseurBB& b, const TenseurHH& h)
{
  // g^ij alone: kept, with the dual base as it was
  Garde_duales();
  double* gHH = duales;
  if (nbvec == 3 && b.Dimension() == 3 && h.Dimension() == 3)
  {
    Copie6(b.t, gBB);
    Copie6(h.t, gHH);
    return;
  }
  StockageTenseur::VersStockage(b, nbvec, gBB);
  StockageTenseur::VersStockage(h, nbvec, gHH);
}

// Stores bases and metric tensors together, which lets Prend_duales see that the dual quantities
// follow from the rest and spare the block. Returns false with the record untouched when something
// is not three-dimensional; callers then use Prend_bases followed by Prend_metriques.
bool Deformation::Stmet::Prend_bases_et_metriques_3D(const BaseB& b, const BaseH& h, const TenseurBB& tBB,
                                                     const TenseurHH& tHH)
{
  if (nbvec != 3 || dim != 3 || b.Dimension() != 3 || h.Dimension() != 3 || tBB.Dimension() != 3 ||
      tHH.Dimension() != 3)
    return false;
  const double* pb[3];
  const double* ph[3];
  if (!b.Composantes3D(pb) || !h.Composantes3D(ph)) return false;
  // gB and gBB go in first because Prend_duales, called at the end, forms its trial values from
  // them.
  Copie3Vecteurs(pb[0], pb[1], pb[2], gB);
  Copie6(tBB.t, gBB);
  double d[nb_duales];
  Copie6(tHH.t, d);
  Copie3Vecteurs(ph[0], ph[1], ph[2], d + 6);
  Prend_duales(d);
  return true;
}

void Deformation::Stmet::Prend_gradVmoy(const TenseurBB& g) { Prend_gradient(g, 0); }
void Deformation::Stmet::Prend_gradV(const TenseurBB& g) { Prend_gradient(g, 9); }

void Deformation::Stmet::Prend_gradient(const TenseurBB& g, int debut)
{
  // Starting from zeros leaves the unused places of the nine at +0. for a record of one or two
  // vectors, so the test on the bits below isn't disturbed by leftovers.
  double lus[9] = {};
  const bool plein = nbvec == 3 && g.Dimension() == -3;  // the three rows as they are stored
  if (!plein) StockageTenseur::VersStockage(g, -nbvec, lus);
  const double* c = plein ? g.t : lus;
  // zeros into a record without its gradient block leave it without, as the restart reader
  // does: both read back as zeros (a +0. alone has no bit set, a signed zero is kept)
  if (!gradients)
  {
    std::uint64_t bits = 0;
    for (int k = 0; k < 9; k++)
    {
      std::uint64_t b;
      std::memcpy(&b, c + k, sizeof b);
      bits |= b;
    }
    if (bits == 0) return;
  }
  // From here the block exists, either from before or freshly zeroed. Zeros given to a record that
  // already has the block do get written, since they must replace the older gradient.
  Cree_gradients();
  Copie9(c, gradients.get() + debut);
}

namespace {

// The stored metric as objects of the base and tensor classes, for the restart text and
// the prints (which allocate; the computations never go through them).
struct ObjetsStmet
{
  explicit ObjetsStmet(const Deformation::Stmet& m)
    : giB(m.Dimension(), m.NbVecteur(), 0.), giH(m.Dimension(), m.NbVecteur(), 0.),
      gijBB(NevezTenseurBB(m.NbVecteur())), gijHH(NevezTenseurHH(m.NbVecteur())),
      gradVmoyBB(NevezTenseurBB(-m.NbVecteur())), gradVBB(NevezTenseurBB(-m.NbVecteur()))
  {
    // The local array t may be what duales points to, so the contents are moved into the tensor
    // objects before the constructor ends. The gradients use size -n, matching the general tensors
    // created with a negative dimension above.
    const int n = m.NbVecteur(), d = m.Dimension();
    double t[Deformation::Stmet::nb_duales];
    const double* duales = m.Duales_stockees(t);
    StockageTenseur::DeStockageBase(m.BaseB_stockee(), n, d, giB);
    StockageTenseur::DeStockageBase(duales + 6, n, d, giH);
    StockageTenseur::DeStockage(n, m.GijBB_stocke(), *gijBB);
    StockageTenseur::DeStockage(n, duales, *gijHH);
    StockageTenseur::DeStockage(-n, m.GradVmoyBB_stocke(), *gradVmoyBB);
    StockageTenseur::DeStockage(-n, m.GradVBB_stocke(), *gradVBB);
  }
  BaseB giB;
  BaseH giH;
  std::unique_ptr<TenseurBB> gijBB;
  std::unique_ptr<TenseurHH> gijHH;
  std::unique_ptr<TenseurBB> gradVmoyBB, gradVBB;
};

// The stored components of m, as the metric's write-back reads them; valid while m and t are.
Met_abstraite::Composantes_stockees Stockees(const Deformation::Stmet& m, double (&t)[Deformation::Stmet::nb_duales])
{
  // When the dual quantities are not kept in the record, d points into the caller's t. That is why
  // t is passed in rather than declared here, where it would vanish on return.
  const double* d = m.Duales_stockees(t);
  return {m.BaseB_stockee(), d + 6, m.GijBB_stocke(), d, m.Jacobien()};
}

void VerifiePlein(const Deformation::Stmet& m, const char* op)
{
  KV_VERIF(!m.Vide(), "\n erreur: metrique stockee vide\n " << op << "\n");
}

}  // namespace

// Writes label, the two bases, g_ij, g^ij, the two gradients and the jacobian, in the order in
// which operator >> reads them. The dual quantities and the gradients are written in full whatever
// their form in memory, so the text doesn't depend on the state of the record.
std::ostream& operator<<(std::ostream& s, const Deformation::Stmet& m)
{
  VerifiePlein(m, "operator << (ostream& , Deformation::Stmet&)");
  const ObjetsStmet o(m);
  s << " Stmet  " << " " << o.giB << " " << o.giH << " ";
  o.gijBB->Ecriture(s);
  o.gijHH->Ecriture(s);
  o.gradVmoyBB->Ecriture(s);
  o.gradVBB->Ecriture(s);
  s << m.jacobien << " ";
  return s;
}

// Reads into a record that already has its sizes: they are not taken from the text, but the bases
// read are checked against them. Objects of the tensor classes receive the values, which then go
// through the usual storing methods, so the dual quantities end in the same compact form as after
// a computation.
std::istream& operator>>(std::istream& s, Deformation::Stmet& m)
{
  std::string nom;
  s >> nom;
  if (nom != "Stmet")
  {
    std::cout << "\n erreur de lecture d'un Stmet, nom lu: " << nom
              << "\n operator >> (istream& , Deformation::Stmet&)\n";
    Sortie(1);
  }
  VerifiePlein(m, "operator >> (istream& , Deformation::Stmet&)");
  ObjetsStmet o(m);
  s >> o.giB >> o.giH;
  // the bases read must have the sizes of the record
  VerifieBase(o.giB, m.Dimension(), m.NbVecteur(), "operator >>");
  VerifieBase(o.giH, m.Dimension(), m.NbVecteur(), "operator >>");
  o.gijBB->Lecture(s);
  o.gijHH->Lecture(s);
  o.gradVmoyBB->Lecture(s);
  o.gradVBB->Lecture(s);
  s >> m.jacobien;
  if (!m.Prend_bases_et_metriques_3D(o.giB, o.giH, *o.gijBB, *o.gijHH))
  {
    m.Prend_bases(o.giB, o.giH);
    m.Prend_metriques(*o.gijBB, *o.gijHH);
  }
  // zero gradients read leave the record without its gradient block
  double lus[18] = {};
  StockageTenseur::VersStockage(*o.gradVmoyBB, -m.nbvec, lus);
  StockageTenseur::VersStockage(*o.gradVBB, -m.nbvec, lus + 9);
  // The sign test is needed because -0. != 0. is false: a negative zero would otherwise be lost.
  // If the record already has a gradient block, even plain zeros are copied so that old values
  // don't survive the reading.
  if (m.gradients || std::any_of(lus, lus + 18, [](double x) { return x != 0. || std::signbit(x); }))
  {
    m.Cree_gradients();
    std::copy(lus, lus + 18, m.gradients.get());
  }
  return s;
}

// ---------------------------------------------------------------- SaveDefResul

Deformation::SaveDefResul::SaveDefResul()
{
  std::cout << "\n **** erreur d'utilisation de constructeur "
            << "\n Deformation::SaveDefResul::SaveDefResul()";
  Sortie(1);
}

// Sizes the three records and the two strain rates on the metric's base, so later storing and
// reading find records of the right shape. No value is computed here; the first computation of the
// point fills them.
Deformation::SaveDefResul::SaveDefResul(const Met_abstraite& met)
  : meti_00(met.Dim_base(), met.Nbvec_base()), meti_t(met.Dim_base(), met.Nbvec_base()),
    meti_tdt(met.Dim_base(), met.Nbvec_base()), d_BB_t(NevezTenseurBB(met.Nbvec_base())),
    d_BB_tdt(NevezTenseurBB(met.Nbvec_base()))
{
}

Deformation::SaveDefResul::SaveDefResul(const SaveDefResul& a)
  : meti_00(a.meti_00), meti_t(a.meti_t), meti_tdt(a.meti_tdt),
    d_BB_t(a.d_BB_t), d_BB_tdt(a.d_BB_tdt), meti_t_de_reprise(a.meti_t_de_reprise)
{
}

Deformation::SaveDefResul& Deformation::SaveDefResul::operator=(const SaveDefResul& a)
{
  meti_00 = a.meti_00; meti_t = a.meti_t; meti_tdt = a.meti_tdt;
  d_BB_t = a.d_BB_t; d_BB_tdt = a.d_BB_tdt;
  meti_t_de_reprise = a.meti_t_de_reprise;
  return *this;
}

Deformation::SaveDefResul::~SaveDefResul() = default;

// Case 1 writes the records at 0 and t, case 2 the one at t only, both with the strain rate at t.
// The state at t+dt is never written. The labels are part of the format: Lecture_base_info steps
// over them or looks for them by name.
void Deformation::SaveDefResul::Ecriture_base_info(std::ostream& sort, int cas) const
{
  switch (cas)
  {
    case 1:
      sort << " SaveDefResul: " << " meti_00: " << meti_00 << " meti_t: " << meti_t << " "
           << " D_BB_t= ";
      d_BB_t->Ecriture(sort);
      sort << " ";
      break;
    case 2:
      // the metric the next step starts from: that of the last computation of the point,
      // which the nodes' positions at t need not give back (a contact that moved a node
      // after it, the last correction of the iterations)
      sort << " meti_t: " << meti_t << " D_BB_t= ";
      d_BB_t->Ecriture(sort);
      sort << " ";
      break;
    default:
      std::cout << "\n cas non considere !!: cas= " << cas
                << "\n   Deformation::SaveDefResul::Ecriture_base_info(...";
      Sortie(1);
  }
}

void Deformation::SaveDefResul::Lecture_base_info(std::istream& ent, int cas)
{
  switch (cas)
  {
    case 1:
    {
      std::string nom;
      ent >> nom;
      if (nom != "SaveDefResul:")
      {
        std::cout << "\n erreur de lecture d'entete de SaveDefResul, nom lue: " << nom
                  << "\n Deformation::SaveDefResul::Lecture_base_info (...";
        Sortie(1);
      }
      // The word variable swallows the labels in turn: meti_00:, then meti_t:, then D_BB_t=. They
      // are not compared, so a label added or removed in the writing must be matched here.
      ent >> nom >> meti_00 >> nom >> meti_t >> nom;
      d_BB_t->Lecture(ent);
      break;
    }
    case 2:
    {
      // absent from older records: the metric at t is then computed from the nodes; a word
      // that is the label misspelt stops the reading
      const std::streampos debut = ent.tellg();
      std::string nom;
      ent >> nom;
      if (ent && Mot_mal_ecrit(nom, "meti_t:"))
      {
        std::cout << "\n erreur de lecture de la metrique a t d'un point d'integration, on attendait : meti_t:"
                  << " alors que l'on a lu : " << nom << "\n Deformation::SaveDefResul::Lecture_base_info (...";
        Sortie(1);
      }
      if (!ent || nom != "meti_t:")
      {
        // The error state has to be cleared before going back: if the text ended here the failed
        // read has set it, and seekg does nothing on a stream in failure.
        ent.clear();
        ent.seekg(debut);
        meti_t_de_reprise = false;
        break;
      }
      ent >> meti_t >> nom;
      d_BB_t->Lecture(ent);
      if (!ent || nom != "D_BB_t=")
      {
        std::cout << "\n erreur de lecture de la metrique a t d'un point d'integration, chaine lue: " << nom
                  << "\n Deformation::SaveDefResul::Lecture_base_info (...";
        Sortie(1);
      }
      // the metric of the point the next step starts from, for every kind of record (the
      // facet metrics of an SFE record the nodes give again)
      meti_t_de_reprise = true;
      break;
    }
    default:
      std::cout << "\n cas non considere !!: cas= " << cas
                << "\n   Deformation::SaveDefResul::Lecture_base_info (...";
      Sortie(1);
  }
}

// Makes the state at the end of the step the start of the next one. The metric at t is now a
// computed one, so the restart mark is dropped.
void Deformation::SaveDefResul::TdtversT()
{
  meti_t = meti_tdt;
  *d_BB_t = *d_BB_tdt;
  meti_t_de_reprise = false;
}

// Undoes a step by putting the state at t back as the state at t+dt.
void Deformation::SaveDefResul::TversTdt()
{
  meti_tdt = meti_t;
  *d_BB_tdt = *d_BB_t;
  // a step given up is tried again from the nodes' metric, as a run that was not restarted
  // does
  meti_t_de_reprise = false;
}

// Stores the metric at 0 and, unless it was read from a restart, the metric at t, both from the
// metric's current containers. It must therefore run while those containers still hold this point,
// after a computation that has filled the parts at 0 and t.
void Deformation::SaveDefResul::MiseAJourGrandeurs_a_0(const Met_abstraite& met)
{
  const Met_abstraite::Expli_t_tdt& ex = met.Conteneur_Expli_tdt();
  if (!meti_00.Prend_bases_et_metriques_3D(*ex.giB_0, *ex.giH_0, *ex.gijBB_0, *ex.gijHH_0))
  {
    meti_00.Prend_bases(*ex.giB_0, *ex.giH_0);
    meti_00.Prend_metriques(*ex.gijBB_0, *ex.gijHH_0);
  }
  meti_00.Prend_jacobien(*ex.jacobien_0);
  // After a restart, the record read from the text is the reference for t. Returning here also
  // protects the strain rate read with it, which would otherwise be set to zero below.
  if (meti_t_de_reprise)
    return;
  if (!meti_t.Prend_bases_et_metriques_3D(*ex.giB_t, *ex.giH_t, *ex.gijBB_t, *ex.gijHH_t))
  {
    meti_t.Prend_bases(*ex.giB_t, *ex.giH_t);
    meti_t.Prend_metriques(*ex.gijBB_t, *ex.gijHH_t);
  }
  meti_t.Prend_jacobien(*ex.jacobien_t);
  d_BB_t->Inita(0.);
}

// Stores the end state of the point: bases, metric tensors, gradients, jacobian and the strain
// rate just computed. The drivers call it at the end of their work, once DepsBB is final.
void Deformation::SaveDefResul::MiseAJourGrandeurs_a_tdt(const Met_abstraite& met,
                                                         const TenseurBB& DepsBB)
{
  const Met_abstraite::Expli_t_tdt& ex = met.Conteneur_Expli_tdt();
  if (!meti_tdt.Prend_bases_et_metriques_3D(*ex.giB_tdt, *ex.giH_tdt, *ex.gijBB_tdt, *ex.gijHH_tdt))
  {
    meti_tdt.Prend_bases(*ex.giB_tdt, *ex.giH_tdt);
    meti_tdt.Prend_metriques(*ex.gijBB_tdt, *ex.gijHH_tdt);
  }
  // A null pointer means that the metric has no such gradient for this computation; what the
  // record held for it is then left as it was.
  if (ex.gradVmoyBB_tdt != nullptr) meti_tdt.Prend_gradVmoy(*ex.gradVmoyBB_tdt);
  if (ex.gradVBB_tdt != nullptr) meti_tdt.Prend_gradV(*ex.gradVBB_tdt);
  meti_tdt.Prend_jacobien(*ex.jacobien_tdt);
  TenseurBB& d = *d_BB_tdt;
  // Dimension 3 means symmetric 3D storage on both sides, six numbers to copy. Other shapes go
  // through the tensor's own assignment.
  if (d.Dimension() == 3 && DepsBB.Dimension() == 3)
    Copie6(DepsBB.t, d.t);
  else
    d = DepsBB;
}

void Deformation::SaveDefResul::Affiche() const
{
  std::cout << "\n meti_00: ";
  meti_00.Affiche();
  std::cout << " meti_t: ";
  meti_t.Affiche();
  std::cout << " meti_tdt ";
  meti_tdt.Affiche();
  std::cout << " " << " D_BB_t= ";
  d_BB_t->Ecriture(std::cout);
  std::cout << " D_BB_tdt= ";
  d_BB_tdt->Ecriture(std::cout);
  std::cout << " ";
}

void Deformation::SaveDefResul::Affiche(std::ostream& sort) const
{
  sort << "\n meti_00: " << meti_00 << " meti_t " << meti_t << " meti_tdt " << meti_tdt << " "
       << " D_BB_t= ";
  d_BB_t->Ecriture(sort);
  sort << " D_BB_tdt= ";
  d_BB_tdt->Ecriture(sort);
  sort << " ";
}

void Deformation::Stmet::Affiche() const
{
  VerifiePlein(*this, "Deformation::Stmet::Affiche()");
  const ObjetsStmet o(*this);
  std::cout << "\n scockage_metrique: " << "giB: " << o.giB << " giH: " << o.giH << " gijBB: ";
  o.gijBB->Ecriture(std::cout);
  std::cout << " gijHH: ";
  o.gijHH->Ecriture(std::cout);
  std::cout << " gradVmoyBB: ";
  o.gradVmoyBB->Ecriture(std::cout);
  std::cout << " gradVBB: ";
  o.gradVBB->Ecriture(std::cout);
  std::cout << " jacobien: " << jacobien;
}

void Deformation::AfficheDataSpecif(std::ostream& sort, const SaveDefResul* a) const
{
  a->Affiche(sort);
}

// ---------------------------------------------------------------- Deformation

int Deformation::nombre_d_instance_deformation = 0;
int Deformation::indic_VerifCal_implicit = 0;

Deformation::UtilIndexDeformation::UtilIndexDeformation() : ii(6), jj(6)
{
  // The six pairs of different indices among three, mirrored two by two: positions 1 and 2 are
  // (1,2) and (2,1), 3 and 4 are (1,3) and (3,1), 5 and 6 are (2,3) and (3,2).
  const int a[6] = {1, 2, 1, 3, 2, 3}, b[6] = {2, 1, 3, 1, 3, 2};
  for (int k = 1; k <= 6; k++) { ii(k) = a[k - 1]; jj(k) = b[k - 1]; }
}

const Deformation::UtilIndexDeformation& Deformation::ccdex()
{
  // Built once, on the first call, then shared by all callers; the initialisation of a function's
  // static is done once even with several threads.
  static const UtilIndexDeformation c;
  return c;
}

// Keeps the addresses of the metric and of the tables, not copies, so these must outlive the
// object. The number of nodes is the size of the first shape function vector: tPhi needs at least
// one integration point. Point 1 is selected at the start and no saved data is attached, which
// Verif_saveDefResul catches if a driver is called too early.
Deformation::Deformation(Met_abstraite& met, Tableau<Noeud*>& tabn, const Tableau<Mat_pleine>& tDphi,
                         const Tableau<Vecteur>& tPhi, Enum_type_deformation type)
  : metrique(&met), tabnoeud(&tabn), tabDphi(&tDphi), tabPhi(&tPhi), nbNoeud(tPhi(1).Taille()),
    numInteg(1), numInteg_prec(0), type_deformation(type), saveDefResul(nullptr),
    d_B_BH(nullptr), d_valPropre(nullptr), projection_BH(nullptr),
    d_projection_BH(nullptr), etat_dim_log(0)
{
  nombre_d_instance_deformation++;
}

Deformation::Deformation()
  : metrique(nullptr), tabnoeud(nullptr), tabDphi(nullptr), tabPhi(nullptr), nbNoeud(0), numInteg(1),
    numInteg_prec(0), type_deformation(DEFORMATION_STANDART), saveDefResul(nullptr),
    d_B_BH(nullptr), d_valPropre(nullptr), projection_BH(nullptr), d_projection_BH(nullptr),
    etat_dim_log(0)
{
  std::cout << "\nErreur : le constructeur par defaut ne doit pa etre utilise !\n"
            << "Deformation::Deformation () \n";
  Sortie(1);
}

// The copy works on the same metric and tables but starts without saved data, since those belong
// to a point and must be attached separately. The assignment operator differs here: it takes the
// source's pointer.
Deformation::Deformation(const Deformation& a)
  : metrique(a.metrique), tabnoeud(a.tabnoeud), tabDphi(a.tabDphi), tabPhi(a.tabPhi), nbNoeud(a.nbNoeud),
    numInteg(a.numInteg), numInteg_prec(a.numInteg_prec), type_deformation(a.type_deformation),
    saveDefResul(nullptr), B_BH(a.B_BH),
    d_B_BH(a.d_B_BH), valPropre(a.valPropre), d_valPropre(a.d_valPropre),
    projection_BH(a.projection_BH), d_projection_BH(a.d_projection_BH), etat_dim_log(a.etat_dim_log)
{
  nombre_d_instance_deformation++;
}

Deformation& Deformation::operator=(const Deformation& a)
{
  if (this == &a) return *this;
  metrique = a.metrique;
  tabnoeud = a.tabnoeud;
  tabDphi = a.tabDphi;
  tabPhi = a.tabPhi;
  nbNoeud = a.nbNoeud;
  type_deformation = a.type_deformation;
  numInteg = a.numInteg;
  saveDefResul = a.saveDefResul;
  // the state of the shared metric's containers at 0 and t goes with it
  metrique_0_t_partielle = a.metrique_0_t_partielle;
  // each object owns its mixed work tensor; the sizing state goes with the work data, so
  // that a sized object never keeps a state that no longer matches its tables
  B_BH = a.B_BH;
  d_B_BH = a.d_B_BH;
  valPropre.Change_dim(a.valPropre.Dimension());
  valPropre = a.valPropre;
  d_valPropre = a.d_valPropre;
  projection_BH = a.projection_BH;
  d_projection_BH = a.d_projection_BH;
  etat_dim_log = a.etat_dim_log;
  return *this;
}

// Copies this object for another element of the same kind, with its own node table. The caller
// owns the result; unique_ptr holds it meanwhile, so it is freed if changing the table throws.
Deformation* Deformation::Nevez_deformation(Tableau<Noeud*>& tab) const
{
  std::unique_ptr<Deformation> nouveau(new Deformation(*this));
  nouveau->PointeurTableauNoeud(tab);
  return nouveau.release();
}

void Deformation::ListeGrandeurs_particulieres(bool, List_io<TypeQuelconque>&) const {}

void Deformation::Grandeur_particuliere(bool, List_io<TypeQuelconque>&) const {}

// The new table must have as many nodes as the old one, because nbNoeud and the shape function
// tables stay as they are and are used with it in the computations.
void Deformation::PointeurTableauNoeud(Tableau<Noeud*>& tabn)
{
  if (tabn.Taille() != tabnoeud->Taille())
  {
    std::cout << "\n erreur de re-affectation de tableau de noeud dans la deformation ! "
              << " ancien nombre de noeud: " << tabnoeud->Taille() << " nouveau nombre: " << tabn.Taille()
              << "\n  Deformation::PointeurTableauNoeud(..";
    Sortie(1);
  }
  tabnoeud = &tabn;
}

void Deformation::Affiche() const
{
  std::cout << "\n -- deformation: --- " << "\n nb noeud concerne = " << nbNoeud
            << " numInteg= " << numInteg;
  if (tabnoeud != nullptr)
  {
    std::cout << "\n -- information concernant les noeuds: \n";
    for (int i = 1; i <= tabnoeud->Taille(); i++) (*tabnoeud)(i)->Affiche(0);
  }
  if (metrique != nullptr)
  {
    std::cout << "\n -- information concernant la metrique actuelle au pti --";
    metrique->Affiche();
  }
  std::cout << std::flush;
}

namespace {
// Out of line, so that the point selection keeps a short entry.
__attribute__((noinline, cold)) void PointHorsDomaine(int ni, int n)
{
  std::cout << "\n erreur, point d'integration " << ni << " hors de 1.." << n
            << "\n Deformation::ChangeNumInteg(..\n";
  Sortie(1);
}
}  // namespace

// Points count from 1 up to the number of shape function vectors. The same number also indexes the
// table of derivatives, so both tables must have one entry per point. The previous choice is
// remembered in numInteg_prec.
void Deformation::ChangeNumInteg(int ni)
{
  if (ni < 1 || ni > tabPhi->Taille()) PointHorsDomaine(ni, tabPhi->Taille());
  numInteg_prec = numInteg;
  numInteg = ni;
}

namespace {
bool MesureModifiable(Enum_type_deformation t)
{
  return t == DEFORMATION_STANDART || t == DEFORMATION_LOGARITHMIQUE || t == DEF_CUMUL_CORROTATIONNEL
         || t == DEF_CUMUL_ROTATION_PROPRE || t == DEFORMATION_CUMU_LOGARITHMIQUE;
}
} // namespace

void Deformation::Change_type_de_deformation(Enum_type_deformation type)
{
  if (!MesureModifiable(type))
  {
    std::cout << "\nErreur : valeur incorrecte du nouvrau type Enum_type_deformation !"
              << "\n type actuelle: " << Nom_type_deformation(type_deformation)
              << " type demande: " << Nom_type_deformation(type)
              << "Deformation::Change_type_de_deformation(...) \n";
    Sortie(1);
  }
  // The type asked for has passed the check above, but it is taken only if the current type is
  // itself one of the changeable ones. Otherwise the object keeps its type and the call returns
  // without a message.
  if (MesureModifiable(type_deformation)) type_deformation = type;
}

double Deformation::TempsCourant()
{
  const VariablesTemps* temps = ParaGlob::Variables_de_temps();
  return (temps != nullptr) ? temps->TempsCourant() : 0.;
}

void Deformation::Recup_0_sauvegarde()
{
  double t0[Stmet::nb_duales];
  metrique->Recup_grandeur_0(Stockees(saveDefResul->Meti_00(), t0));
}

// Length of the current time step, or 0 when no time variables exist. The callers compare its size
// with trespetit before dividing by it, so 0 leads to their branch for a missing time step.
double Deformation::Deltat()
{
  const VariablesTemps* temps = ParaGlob::Variables_de_temps();
  return (temps != nullptr) ? temps->IncreTempsCourant() : 0.;
}

namespace {

// (2/3)(A.g : A.g - tr(A.g)^2/3) of n x n components, the size known to the compiler.
template <int n> double QEquivalentMatrices(const double (&a)[3][3], const double (&g)[3][3])
{
  double ag[3][3] = {};
  for (int i = 0; i < n; i++)
    for (int j = 0; j < n; j++)
    {
      double s = 0.;
      for (int k = 0; k < n; k++) s += a[i][k] * g[k][j];
      ag[i][j] = s;
    }
  double tr = ag[0][0], dd = 0.;
  for (int i = 1; i < n; i++) tr += ag[i][i];
  for (int i = 0; i < n; i++)
    for (int k = 0; k < n; k++) dd += ag[i][k] * ag[k][i];
  // With A.g = diag(1, -0.5, -0.5), a stretch at constant volume, dd = 1.5 and tr = 0, so q = 1
  // and the equivalent value is 1. A pure change of volume, diag(1, 1, 1), gives 3 - 9/3 = 0. The
  // divisor is 3 for smaller n too: the directions left out count as zero.
  return (2. / 3.) * (dd - tr * tr / 3.);
}

// The same for A and g both symmetric of dimension 3, from their storage (11, 22, 33, 21,
// 32, 31), with the operations of QEquivalentMatrices<3> in the same order.
inline double QEquivalentSym3(const double* a, const double* g)
{
  const double a00 = a[0], a11 = a[1], a22 = a[2], a10 = a[3], a21 = a[4], a20 = a[5];
  const double g00 = g[0], g11 = g[1], g22 = g[2], g10 = g[3], g21 = g[4], g20 = g[5];
  // This leading zero plays the part of s = 0. and dd = 0. in the loops: it turns a -0. first term
  // into +0., so both versions agree to the last bit.
  const double z = 0.;
  const double m00 = z + a00 * g00 + a10 * g10 + a20 * g20;
  const double m01 = z + a00 * g10 + a10 * g11 + a20 * g21;
  const double m02 = z + a00 * g20 + a10 * g21 + a20 * g22;
  const double m10 = z + a10 * g00 + a11 * g10 + a21 * g20;
  const double m11 = z + a10 * g10 + a11 * g11 + a21 * g21;
  const double m12 = z + a10 * g20 + a11 * g21 + a21 * g22;
  const double m20 = z + a20 * g00 + a21 * g10 + a22 * g20;
  const double m21 = z + a20 * g10 + a21 * g11 + a22 * g21;
  const double m22 = z + a20 * g20 + a21 * g21 + a22 * g22;
  const double tr = m00 + m11 + m22;
  const double dd = z + m00 * m00 + m01 * m10 + m02 * m20 + m10 * m01 + m11 * m11 + m12 * m21
                    + m20 * m02 + m21 * m12 + m22 * m22;
  return (2. / 3.) * (dd - tr * tr / 3.);
}

// QEquivalentSym3 of a and of b at once: a in the first lane of each pair, b in the
// second, every operation of each lane that of the single computation but the leading
// zero terms, dropped: they only turn a -0 sum into +0, and the m only reach q through
// products summed after m00 * m00, which is never -0, so q keeps every bit.
// The pairs are given: component k of a and of b in c[k], in the order of the storage.
__attribute__((always_inline)) inline void QEquivalentSym3Paire(const Double2 (&c)[6], const double* g, double& qa,
                                                                double& qb)
{
  // The components of A come in already paired, while those of g are repeated in both lanes
  // because the two tensors are measured with the same metric.
  const Double2 a00 = c[0], a11 = c[1], a22 = c[2], a10 = c[3], a21 = c[4], a20 = c[5];
  const Double2 g00 = {g[0], g[0]}, g11 = {g[1], g[1]}, g22 = {g[2], g[2]};
  const Double2 g10 = {g[3], g[3]}, g21 = {g[4], g[4]}, g20 = {g[5], g[5]};
  const Double2 m00 = a00 * g00 + a10 * g10 + a20 * g20;
  const Double2 m01 = a00 * g10 + a10 * g11 + a20 * g21;
  const Double2 m02 = a00 * g20 + a10 * g21 + a20 * g22;
  const Double2 m10 = a10 * g00 + a11 * g10 + a21 * g20;
  const Double2 m11 = a10 * g10 + a11 * g11 + a21 * g21;
  const Double2 m12 = a10 * g20 + a11 * g21 + a21 * g22;
  const Double2 m20 = a20 * g00 + a21 * g10 + a22 * g20;
  const Double2 m21 = a20 * g10 + a21 * g11 + a22 * g21;
  const Double2 m22 = a20 * g20 + a21 * g21 + a22 * g22;
  const Double2 tr = m00 + m11 + m22;
  const Double2 dd = m00 * m00 + m01 * m10 + m02 * m20 + m10 * m01 + m11 * m11 + m12 * m21
                   + m20 * m02 + m21 * m12 + m22 * m22;
  const Double2 deux_tiers = {2. / 3., 2. / 3.}, trois = {3., 3.};
  const Double2 q = deux_tiers * (dd - tr * tr / trois);
  qa = q[0];
  qb = q[1];
}

inline void QEquivalentSym3Paire(const double* a, const double* b, const double* g, double& qa, double& qb)
{
  const Double2 c[6] = {{a[0], b[0]}, {a[1], b[1]}, {a[2], b[2]}, {a[3], b[3]}, {a[4], b[4]}, {a[5], b[5]}};
  QEquivalentSym3Paire(c, g, qa, qb);
}

// q = (2/3)(A.g && A.g - tr(A.g)^2/3), the square of the equivalent value, from the
// components in place; the tensor operators for mixed dimensions.
double QEquivalent(const TenseurBB& A, const TenseurHH& gijHH)
{
  // The quickest case, with both tensors in symmetric 3D storage. It works directly on the stored
  // components, without tables or allocation.
  if (A.Dimension() == 3 && gijHH.Dimension() == 3) return QEquivalentSym3(A.t, gijHH.t);
  // The sign of a dimension only tells the storage, symmetric or general, so sizes are compared
  // without it. Dimensions 3 and -3 can thus be combined below, once both tensors have been read
  // into full matrices.
  const int n = std::abs(A.Dimension());
  if (n != std::abs(gijHH.Dimension()))
  {
    // Sizes differ, for example a surface tensor against a 3D one: the product is left to the
    // tensor operators, with a result tensor that is allocated here and deleted before returning.
    TenseurBH* Ag = NevezTenseurBH(A.Dimension());
    *Ag = A * gijHH;
    const double tr = Ag->Trace();
    const double q = (2. / 3.) * (((*Ag) && (*Ag)) - tr * tr / 3.);
    delete Ag;
    return q;
  }
  double a[3][3] = {}, g[3][3] = {};
  StockageTenseur::Lire(A.Dimension(), A.t, a);
  StockageTenseur::Lire(gijHH.Dimension(), gijHH.t, g);
  switch (n)
  {
    case 3: return QEquivalentMatrices<3>(a, g);
    case 2: return QEquivalentMatrices<2>(a, g);
    default: return QEquivalentMatrices<1>(a, g);
  }
}

// The root of a q that is not positive or zero: 0, with a message when it is not round-off.
__attribute__((noinline, cold)) double RacineNegatif(double q, const char* debut)
{
  // A tiny negative value is ordinary rounding of dd - tr * tr / 3, where two close numbers are
  // subtracted, and passes silently. A NaN also arrives here, as q >= 0. is false for it, and it
  // leaves as 0 without a message because the comparison with trespetit fails as well.
  if (std::fabs(q) >= ConstMath::trespetit && ParaGlob::NiveauImpression() > 0)
  {
    std::cout << debut << q << ") la racine -> nan! " << " on met a 0, mais ce n'est pas normal !! ";
    if (ParaGlob::NiveauImpression() > 5) std::cout << "\n Deformation::Cal_implicit(.." << std::endl;
  }
  return 0.;
}

// Root of q; a negative q is taken as 0, with a message when it is not round-off.
inline double Racine(double q, const char* debut)
{
  if (q >= 0.) return std::sqrt(q);
  return RacineNegatif(q, debut);
}

} // namespace

double Deformation::Equivalent(const TenseurBB& A, const TenseurHH& gijHH)
{
  const double q = QEquivalent(A, gijHH);
  // Takes a negative q as 0 without a word, unlike Racine, which reports a value too large to be
  // rounding.
  return (q > 0.) ? std::sqrt(q) : 0.;
}

namespace {

// The four equivalent strains from the squares of those of the increment and of the strain.
__attribute__((always_inline)) inline void EquivalentsDepuis(const Tableau<double>& def_equi_t, double q_delta,
                                                             double q_eps, Tableau<double>& def_equi)
{
  // Entry 4 is the equivalent strain of the increment, 1 the sum over the steps, 2 that of the
  // current strain and 3 its largest value so far. Entry 4 comes first as entry 1 uses it. With
  // old values 0.10 in (1) and 0.08 in (3), q_delta = 0.0004 and q_eps = 0.0049 give 0.02, 0.12,
  // 0.07, and (3) stays 0.08.
  def_equi(4) = Racine(q_delta, "\n erreur calcul def equi: delta_def_equi2 est negatif (");
  def_equi(1) = def_equi_t(1) + def_equi(4);
  def_equi(2) = Racine(q_eps, "\n erreur calcul def equi: sqr(def_dual_mises est negatif) (");
  // the largest is kept whatever the caller's table held
  def_equi(3) = (def_equi(2) > def_equi_t(3)) ? def_equi(2) : def_equi_t(3);
}

}  // namespace

void Deformation::Equivalents(const Tableau<double>& def_equi_t, const TenseurBB& epsBB,
                              const TenseurBB& delta_epsBB, const TenseurHH& gijHH,
                              Tableau<double>& def_equi)
{
  // When the three tensors are symmetric 3D, both values come from one pass over pairs, with the
  // same bits as two separate computations. Other shapes are handled one tensor at a time.
  double q_delta, q_eps;
  if (delta_epsBB.Dimension() == 3 && epsBB.Dimension() == 3 && gijHH.Dimension() == 3)
  {
    QEquivalentSym3Paire(delta_epsBB.t, epsBB.t, gijHH.t, q_delta, q_eps);
  }
  else
  {
    q_delta = QEquivalent(delta_epsBB, gijHH);
    q_eps = QEquivalent(epsBB, gijHH);
  }
  EquivalentsDepuis(def_equi_t, q_delta, q_eps, def_equi);
}

// Returns the value of premier_calcul to go on with. After a restart, the first computation stores
// the metric at 0 and continues as if it weren't the first: the strain methods then bring back the
// record at t, and the callers don't store the start state again. In the other cases the argument
// comes back unchanged.
bool Deformation::Metrique_t_de_reprise(bool premier_calcul)
{
  if (!premier_calcul || !saveDefResul->Metrique_t_de_reprise())
    return premier_calcul;
  // the metric at 0 from the nodes, that at t the record's: the strains then start from
  // both as in the run the record was saved from
  saveDefResul->MiseAJourGrandeurs_a_0(*metrique);
  return false;
}

// Refills the metric's parts at 0 and t from the point's record. It is needed on computations
// after the first, when the containers may hold the values of another point.
void Deformation::Recup_0_t_sauvegarde()
{
  metrique_0_t_partielle = false;
  const Stmet& mt = saveDefResul->Meti_t();
  // Two separate arrays, as the dual quantities at 0 and at t may both have to be formed and are
  // used together in the same call.
  double t0[Stmet::nb_duales], tt[Stmet::nb_duales];
  metrique->Recup_grandeur_0_t(Stockees(saveDefResul->Meti_00(), t0), Stockees(mt, tt), mt.GradVmoyBB_stocke());
}

void Deformation::Verif_saveDefResul(const char* driver) const
{
  if (saveDefResul == nullptr)
  {
    std::cout << "\n erreur, pas de donnees sauvegardees attachees au point " << numInteg
              << "\n Deformation::" << driver << "(... \n";
    Sortie(1);
  }
}

void Deformation::Mesure_non_traitee(const char* driver) const
{
  std::cout << "\nErreur : type de deformation ( " << Nom_type_deformation(type_deformation)
            << " ) non traite !\n" << "Deformation::" << driver << "(... \n";
  Sortie(1);
}

// ---------------------------------------------------------------- strain after the metric

void Deformation::Suite_implicit(const char* driver, bool cumulees, const Met_abstraite::Impli& ex,
                                 const Tableau<double>& def_equi_t, TenseurBB& epsBB,
                                 Tableau<TenseurBB*>& d_epsBB, Tableau<double>& def_equi, TenseurBB& DepsBB,
                                 TenseurBB& delta_epsBB, bool premier_calcul)
{
  // Shared end of the implicit drivers. The order matters: the restart case is settled first, the
  // strains come before the equivalent strains that read them, and the state is stored last, when
  // the rate is known and the containers still hold this point.
  premier_calcul = Metrique_t_de_reprise(premier_calcul);
  switch (type_deformation)
  {
    case DEFORMATION_STANDART:
      Cal_implicit_Almansi(false, epsBB, d_epsBB, DepsBB, delta_epsBB, premier_calcul, ex);
      break;
    case DEFORMATION_LOGARITHMIQUE:
      Cal_implicit_Logarithmique(false, epsBB, d_epsBB, DepsBB, delta_epsBB, premier_calcul, ex);
      break;
    case DEF_CUMUL_CORROTATIONNEL:
    case DEF_CUMUL_ROTATION_PROPRE:
    case DEFORMATION_CUMU_LOGARITHMIQUE:
      // The cumulated measures are accepted for Cal_implicit and stop the run for Cal_flambe_lin,
      // which passes false.
      if (cumulees)
        Cal_implicit_def_cumule(false, epsBB, d_epsBB, DepsBB, delta_epsBB, premier_calcul, ex);
      else
        Mesure_non_traitee(driver);
      break;
    default: Mesure_non_traitee(driver);
  }
  Equivalents(def_equi_t, epsBB, delta_epsBB, *ex.gijHH_tdt, def_equi);
  // The start state is stored once, on a true first computation. After a restart premier_calcul
  // has become false above, and the metric at 0 is already in the record.
  if (premier_calcul) saveDefResul->MiseAJourGrandeurs_a_0(*metrique);
  saveDefResul->MiseAJourGrandeurs_a_tdt(*metrique, DepsBB);
  LibereTenseur();
}

namespace {
typedef long long Entiers2 __attribute__((vector_size(16)));  // lane choices of a shuffle

// Almansi's strain, its increment and its rate from the symmetric 3D storages of g_ij at
// t+dt (g), 0 (g0) and t (gt), deltat not zero: written into eps, delta and D, and kept in
// e and de by pairs of components.
__attribute__((always_inline)) inline void Almansi_sym3(const double* g, const double* g0, const double* gt,
                                                        double deltat, double* eps, double* delta, double* D,
                                                        Double2 (&e)[3], Double2 (&de)[3])
{
  for (int k = 0; k < 3; k++)
  {
    // The six components go two at a time: 11 and 22, then 33 and 21, then 32 and 31. If g_11 is 1
    // at time 0, 1.21 at t and 1.44 at t+dt, the strain is 0.22 and the increment 0.115; with
    // deltat = 0.5 the rate is 0.23.
    const Double2 gk = {g[2 * k], g[2 * k + 1]};
    const Double2 g0k = {g0[2 * k], g0[2 * k + 1]};
    const Double2 gtk = {gt[2 * k], gt[2 * k + 1]};
    e[k] = (gk - g0k) * 0.5;
    de[k] = (gk - gtk) * 0.5;
  }
  // Results are written in a second loop, after all the metric components have been read, so an
  // output that shares storage with an input can't spoil it.
  for (int k = 0; k < 3; k++)
  {
    const Double2 Dk = de[k] / deltat;
    Range2(eps + 2 * k, e[k]);
    Range2(delta + 2 * k, de[k]);
    Range2(D + 2 * k, Dk);
  }
}
}  // namespace

__attribute__((always_inline)) inline bool Deformation::Almansi_explicite_3D(
    const Met_abstraite::Expli_t_tdt& ex, const Tableau<double>& def_equi_t, TenseurBB& epsBB,
    Tableau<TenseurBB*>& d_epsBB, Tableau<double>& def_equi, TenseurBB& DepsBB, TenseurBB& delta_epsBB,
    bool premier_calcul)
{
  const TenseurBB& gijBB_0 = *ex.gijBB_0;
  const TenseurBB& gijBB_t = *ex.gijBB_t;
  const TenseurBB& gijBB_tdt = *ex.gijBB_tdt;
  const TenseurHH& gijHH_tdt = *ex.gijHH_tdt;
  // Everything that can refuse this path is tested before the first write. On false the outputs
  // and the metric are untouched, and the caller can start again with the general method.
  if (epsBB.Dimension() != 3 || delta_epsBB.Dimension() != 3 || DepsBB.Dimension() != 3 ||
      gijBB_0.Dimension() != 3 || gijBB_t.Dimension() != 3 || gijBB_tdt.Dimension() != 3 ||
      gijHH_tdt.Dimension() != 3)
    return false;
  const double deltat = Deltat();
  // Written as a negation so that a NaN time step is refused too. Without a usable time step, the
  // general method takes the rate from the record.
  if (!(std::fabs(deltat) >= ConstMath::trespetit)) return false;
  const double* g0 = gijBB_0.t;
  const double* gt = gijBB_t.t;
  if (!premier_calcul)
  {
    const Stmet& m0 = saveDefResul->Meti_00();
    const Stmet& mt = saveDefResul->Meti_t();
    // The reduced way reads g_ij at 0 and t directly in the record and restores only the jacobian
    // at 0. The rest of the metric's containers at 0 and t may then belong to another point, which
    // metrique_0_t_partielle records; Recup_0_t_sauvegarde makes them whole and clears the mark.
    if (expli_restauration_reduite && m0.NbVecteur() == 3 && mt.NbVecteur() == 3)
    {
      // g_ij at 0 and t read where they are stored, in the storage order of the tensors
      g0 = m0.GijBB_stocke();
      gt = mt.GijBB_stocke();
      metrique->Prend_jacobien_0(m0.Jacobien());
      metrique_0_t_partielle = true;
    }
    else
      Recup_0_t_sauvegarde();
  }
  else
    metrique_0_t_partielle = false;
  // the operations of Almansi_tdt and of Equivalents, the components kept in registers
  Double2 e[3], de[3];
  // In the full restoring case g0 and gt were taken before the restore, so this relies on the
  // metric refilling its tensors in place.
  Almansi_sym3(gijBB_tdt.t, g0, gt, deltat, epsBB.t, delta_epsBB.t, DepsBB.t, e, de);
  for (int i = 1; i <= d_epsBB.Taille(); i++) StockageTenseur::Fois(*d_epsBB(i), 0.5, *(*ex.d_gijBB_tdt)(i));
  // increment in the first lane, strain in the second
  Double2 c[6];
  for (int k = 0; k < 3; k++)
  {
    // Regroups the pairs from two components of one tensor to one component of two tensors. For k
    // = 1, de holds (33, 21) of the increment and e the same of the strain; c[2] becomes 33 of
    // both and c[3] 21 of both, as QEquivalentSym3Paire expects.
    c[2 * k] = __builtin_shuffle(de[k], e[k], Entiers2{0, 2});
    c[2 * k + 1] = __builtin_shuffle(de[k], e[k], Entiers2{1, 3});
  }
  double q_delta, q_eps;
  QEquivalentSym3Paire(c, gijHH_tdt.t, q_delta, q_eps);
  EquivalentsDepuis(def_equi_t, q_delta, q_eps, def_equi);
  return true;
}

__attribute__((always_inline)) inline void Deformation::Suite_explicit_tdt_corps(
    const Met_abstraite::Expli_t_tdt& ex, const Tableau<double>& def_equi_t, TenseurBB& epsBB,
    Tableau<TenseurBB*>& d_epsBB, Tableau<double>& def_equi, TenseurBB& DepsBB, TenseurBB& delta_epsBB,
    bool premier_calcul)
{
  premier_calcul = Metrique_t_de_reprise(premier_calcul);
  // The fast method is tried only for the standard measure, and when it returns true it has
  // already computed the equivalent strains. That is why the call to Equivalents sits inside this
  // block.
  if (type_deformation != DEFORMATION_STANDART ||
      !Almansi_explicite_3D(ex, def_equi_t, epsBB, d_epsBB, def_equi, DepsBB, delta_epsBB, premier_calcul))
  {
    switch (type_deformation)
    {
      case DEFORMATION_STANDART:
        Cal_explicit_Almansi_tdt(false, epsBB, d_epsBB, DepsBB, delta_epsBB, premier_calcul, ex);
        break;
      case DEFORMATION_LOGARITHMIQUE:
        Cal_explicit_logarithmique_tdt(false, epsBB, d_epsBB, DepsBB, delta_epsBB, premier_calcul, ex);
        break;
      default: Mesure_non_traitee("Cal_explicit_tdt");
    }
    Equivalents(def_equi_t, epsBB, delta_epsBB, *ex.gijHH_tdt, def_equi);
  }
  if (premier_calcul) saveDefResul->MiseAJourGrandeurs_a_0(*metrique);
  saveDefResul->MiseAJourGrandeurs_a_tdt(*metrique, DepsBB);
  LibereTenseur();
}

void Deformation::Suite_explicit_tdt(const Met_abstraite::Expli_t_tdt& ex, const Tableau<double>& def_equi_t,
                                     TenseurBB& epsBB, Tableau<TenseurBB*>& d_epsBB, Tableau<double>& def_equi,
                                     TenseurBB& DepsBB, TenseurBB& delta_epsBB, bool premier_calcul)
{
  Suite_explicit_tdt_corps(ex, def_equi_t, epsBB, d_epsBB, def_equi, DepsBB, delta_epsBB, premier_calcul);
}

void Deformation::Suite_explicit_t(const Met_abstraite::Expli& ex, const Tableau<double>& def_equi_t,
                                   TenseurBB& epsBB, Tableau<TenseurBB*>& d_epsBB, Tableau<double>& def_equi,
                                   TenseurBB& DepsBB, TenseurBB& delta_epsBB, bool premier_calcul)
{
  // Works with the metric at t only, so the equivalent strains use g^ij at t. The cumulated
  // measures are not accepted here and stop the run.
  switch (type_deformation)
  {
    case DEFORMATION_STANDART:
      Cal_explicit_Almansi(false, epsBB, d_epsBB, DepsBB, delta_epsBB, premier_calcul, ex);
      break;
    case DEFORMATION_LOGARITHMIQUE:
      Cal_explicit_Logarithmique(false, epsBB, d_epsBB, DepsBB, delta_epsBB, premier_calcul, ex);
      break;
    default: Mesure_non_traitee("Cal_explicit");
  }
  Equivalents(def_equi_t, epsBB, delta_epsBB, *ex.gijHH_t, def_equi);
  // only the metric at 0 and t exists here: the saved state at t+dt is not touched
  if (premier_calcul) saveDefResul->MiseAJourGrandeurs_a_0(*metrique);
  LibereTenseur();
}

// ---------------------------------------------------------------- drivers

const Met_abstraite::Impli& Deformation::Cal_implicit(
    const Tableau<double>& def_equi_t, TenseurBB& epsBB, Tableau<TenseurBB*>& d_epsBB,
    Tableau<double>& def_equi, TenseurBB& DepsBB, TenseurBB& delta_epsBB, bool premier_calcul)
{
  // Checked before the metric is computed because Suite_implicit uses the record without testing
  // the pointer again. The result is a reference to the metric's own container, so its contents
  // change with the next computation, including one for another point.
  Verif_saveDefResul("Cal_implicit");
  const Met_abstraite::Impli& ex = metrique->Cal_implicit(
      *tabnoeud, false, (*tabDphi)(numInteg), nbNoeud, (*tabPhi)(numInteg), premier_calcul, true);
  Suite_implicit("Cal_implicit", true, ex, def_equi_t, epsBB, d_epsBB, def_equi, DepsBB, delta_epsBB,
                 premier_calcul);
  return ex;
}

const Met_abstraite::Impli& Deformation::Cal_flambe_lin(
    const Tableau<double>& def_equi_t, TenseurBB& epsBB, Tableau<TenseurBB*>& d_epsBB,
    Tableau<double>& def_equi, TenseurBB& DepsBB, TenseurBB& delta_epsBB, bool premier_calcul)
{
  Verif_saveDefResul("Cal_flambe_lin");
  const Met_abstraite::Impli& ex = metrique->Cal_flambe_lin(
      *tabnoeud, false, (*tabDphi)(numInteg), nbNoeud, (*tabPhi)(numInteg), premier_calcul);
  Suite_implicit("Cal_flambe_lin", false, ex, def_equi_t, epsBB, d_epsBB, def_equi, DepsBB, delta_epsBB,
                 premier_calcul);
  return ex;
}

namespace {

// The metric's variation switch for the length of one call.
class MetriqueSansVariations
{
 public:
  // Reads the current setting before changing it. The destructor puts that setting back rather
  // than a fixed value, so the switch is right again even if the call is left by an exception or
  // was made inside another such call.
  MetriqueSansVariations(Met_abstraite& m, bool oui) : met(m), avant(m.Explicite_sans_variations())
  {
    met.Explicite_sans_variations(oui);
  }
  ~MetriqueSansVariations() { met.Explicite_sans_variations(avant); }
  MetriqueSansVariations(const MetriqueSansVariations&) = delete;
  MetriqueSansVariations& operator=(const MetriqueSansVariations&) = delete;

 private:
  Met_abstraite& met;
  bool avant;
};

// The strains' table when the variations are left out: nothing is written.
Tableau<TenseurBB*>& Sans_variations_d_eps()
{
  // One empty table shared by all calls. The loops on variations run up to its size, hence zero
  // times; it must stay empty.
  static Tableau<TenseurBB*> vide;
  return vide;
}

}  // namespace

const Met_abstraite::Impli& Deformation::Cal_implicit_sans_variations(
    const Tableau<double>& def_equi_t, TenseurBB& epsBB, Tableau<double>& def_equi, TenseurBB& DepsBB,
    TenseurBB& delta_epsBB, bool premier_calcul)
{
  // Same path as Cal_implicit with the last argument of the metric's computation set to false and
  // an empty table in place of the variations, so no variation of the strain is written.
  Verif_saveDefResul("Cal_implicit");
  const Met_abstraite::Impli& ex = metrique->Cal_implicit(
      *tabnoeud, false, (*tabDphi)(numInteg), nbNoeud, (*tabPhi)(numInteg), premier_calcul, false);
  Suite_implicit("Cal_implicit", true, ex, def_equi_t, epsBB, Sans_variations_d_eps(), def_equi, DepsBB,
                 delta_epsBB, premier_calcul);
  return ex;
}

bool Deformation::Sans_variations_possible(int nddl) const
{
  // typeid asks for these exact classes: a derived deformation or metric may change the
  // computation, so it is refused even though it would pass a dynamic_cast.
  if (typeid(*this) != typeid(Deformation) || metrique == nullptr || typeid(*metrique) != typeid(Met_abstraite) ||
      type_deformation != DEFORMATION_STANDART)
    return false;
  const int dim = metrique->Dim_base();
  // As many base vectors as dimensions and one unknown per node and direction: 8 nodes in 3D need
  // nddl = 24. An additional unknown, or a surface in space, gives false.
  return (dim == 3 || dim == 2) && metrique->Nbvec_base() == dim && nddl == dim * nbNoeud;
}

Deformation::Disposition Deformation::Disposition_variations(int nddl) const
{
  // Tells the caller which regular pattern the strain variations follow, or aucune when no such
  // pattern can be relied on. As above, derived classes are left out by comparing exact types.
  if (typeid(*this) != typeid(Deformation) || metrique == nullptr || type_deformation != DEFORMATION_STANDART)
    return Disposition::aucune;
  const int dim = metrique->Dim_base(), nbvec = metrique->Nbvec_base();
  // Tested before the general metric, because the count of unknowns differs: the base is
  // three-dimensional but a node has only two unknowns, so 4 nodes give 8 and not 12.
  if (typeid(*metrique) == typeid(MetAxisymetrique3D))
    return dim == 3 && nbvec == 3 && nddl == 2 * nbNoeud ? Disposition::axisymetrique : Disposition::aucune;
  if (typeid(*metrique) != typeid(Met_abstraite) || nddl != dim * nbNoeud) return Disposition::aucune;
  if (dim == 3 && nbvec == 3) return Disposition::solide;
  if (dim == 2 && nbvec == 2) return Disposition::plan;
  // Two base vectors in space: 3 nodes give nddl = 9, three displacements per node.
  if (dim == 3 && nbvec == 2) return Disposition::membrane;
  return Disposition::aucune;
}

const Mat_pleine& Deformation::Dphi_courant() const { return (*tabDphi)(numInteg); }
const Vecteur& Deformation::Phi_courant() const { return (*tabPhi)(numInteg); }

const Met_abstraite::Expli_t_tdt& Deformation::Cal_explicit_tdt(
    const Tableau<double>& def_equi_t, TenseurBB& epsBB, Tableau<TenseurBB*>& d_epsBB,
    Tableau<double>& def_equi, TenseurBB& DepsBB, TenseurBB& delta_epsBB, bool premier_calcul)
{
  Verif_saveDefResul("Cal_explicit_tdt");
  // This object must stay alive to the end of the method, as its destructor puts the metric's
  // switch back. When variations are switched off, the caller's d_epsBB is not written and keeps
  // its old contents.
  const MetriqueSansVariations sans(*metrique, expli_sans_variations);
  const Met_abstraite::Expli_t_tdt& ex = metrique->Cal_explicit_tdt(
      *tabnoeud, false, (*tabDphi)(numInteg), nbNoeud, (*tabPhi)(numInteg), premier_calcul);
  Suite_explicit_tdt_corps(ex, def_equi_t, epsBB, expli_sans_variations ? Sans_variations_d_eps() : d_epsBB,
                           def_equi, DepsBB, delta_epsBB, premier_calcul);
  return ex;
}

const Met_abstraite::Expli& Deformation::Cal_explicit_t(
    const Tableau<double>& def_equi_t, TenseurBB& epsBB, Tableau<TenseurBB*>& d_epsBB,
    Tableau<double>& def_equi, TenseurBB& DepsBB, TenseurBB& delta_epsBB, bool premier_calcul)
{
  Verif_saveDefResul("Cal_explicit");
  // As in Cal_explicit_tdt, the setting lasts until the return.
  const MetriqueSansVariations sans(*metrique, expli_sans_variations);
  const Met_abstraite::Expli& ex = metrique->Cal_explicit_t(
      *tabnoeud, false, (*tabDphi)(numInteg), nbNoeud, (*tabPhi)(numInteg), premier_calcul);
  Suite_explicit_t(ex, def_equi_t, epsBB, expli_sans_variations ? Sans_variations_d_eps() : d_epsBB, def_equi,
                   DepsBB, delta_epsBB, premier_calcul);
  return ex;
}

const Met_abstraite::Impli* Deformation::Cal_jacobien_tdt()
{
  // A null result means that this shortcut isn't available, for instance for a derived class, so
  // the caller has to test the pointer.
  if (typeid(*this) != typeid(Deformation) || metrique == nullptr) return nullptr;
  return metrique->Cal_jacobien_tdt(*tabnoeud, (*tabDphi)(numInteg), nbNoeud, (*tabPhi)(numInteg));
}

const BaseB* Deformation::Base_t_3D()
{
  if (typeid(*this) != typeid(Deformation) || metrique == nullptr) return nullptr;
  return metrique->Base_t_3D(*tabnoeud, (*tabDphi)(numInteg), nbNoeud);
}

const Met_abstraite::Expli& Deformation::Cal_explicit_t(bool premier_calcul)
{
  // Computes the metric alone: no strain is formed and nothing is stored, so this overload, like
  // the next two, works without saved data attached.
  return metrique->Cal_explicit_t(*tabnoeud, false, (*tabDphi)(numInteg), nbNoeud, (*tabPhi)(numInteg),
                                  premier_calcul);
}

const Met_abstraite::Expli_t_tdt& Deformation::Cal_explicit_tdt(bool premier_calcul)
{
  return metrique->Cal_explicit_tdt(*tabnoeud, false, (*tabDphi)(numInteg), nbNoeud,
                                    (*tabPhi)(numInteg), premier_calcul);
}

const Met_abstraite::Impli& Deformation::Cal_implicit(bool premier_calcul, bool avec_D)
{
  return metrique->Cal_implicit(*tabnoeud, false, (*tabDphi)(numInteg), nbNoeud, (*tabPhi)(numInteg),
                                premier_calcul, avec_D);
}

const Met_abstraite::Dynamiq& Deformation::Cal_matMass()
{
  return metrique->Cal_pourMatMass(*tabnoeud, (*tabDphi)(numInteg), nbNoeud, (*tabPhi)(numInteg));
}

void Deformation::Cal_var_def_virtuelle(bool avec_var_giB, Tableau2<TenseurBB*>& d2_epsBB)
{
  const Tableau2<TenseurBB*>& d2g =
      metrique->CalVar2GijBBtdt(avec_var_giB, (*tabDphi)(numInteg), nbNoeud, (*tabPhi)(numInteg));
  // The second variation of the strain is half that of g_ij and doesn't depend on the order of i
  // and j. The lower triangle is computed and copied to the mirrored place: with 24 unknowns, 300
  // products instead of 576. d2_epsBB has to be square.
  for (int i = 1; i <= d2_epsBB.Taille1(); i++)
    for (int j = 1; j <= i; j++)
    {
      StockageTenseur::Fois(*d2_epsBB(i, j), 0.5, *d2g(i, j));
      *d2_epsBB(j, i) = *d2_epsBB(i, j);
    }
}

void Deformation::Cal_deformation(Enum_dure temps, TenseurBB& epsBB)
{
  // Works from the metric already held in the containers and doesn't recompute or restore it: the
  // metric of the wanted point and time must have been computed just before.
  switch (type_deformation)
  {
    case DEFORMATION_STANDART: Cal_Almansi_auTemps(temps, epsBB); break;
    case DEFORMATION_LOGARITHMIQUE: Cal_logarithmique_auTemps(temps, epsBB); break;
    case DEF_CUMUL_CORROTATIONNEL:
    case DEF_CUMUL_ROTATION_PROPRE:
    case DEFORMATION_CUMU_LOGARITHMIQUE: Cal_def_cumule_auTemps(temps, epsBB); break;
    default: Mesure_non_traitee("Cal_deformation ");
  }
}

void Deformation::Cal_Almansi_auTemps(Enum_dure temps, TenseurBB& epsBB)
{
  switch (temps)
  {
    case TEMPS_t:
    {
      // Half of g_ij at t minus g_ij at 0. At time 0 this difference has no meaning, so that
      // request ends in the default branch, which stops.
      const Met_abstraite::InfoExp_t& ex = metrique->Recup_InfoExp_t();
      StockageTenseur::EcartFois(epsBB, 0.5, *ex.gijBB_t, *ex.gijBB_0);
      break;
    }
    case TEMPS_tdt:
    {
      const Met_abstraite::InfoExp_tdt& ex = metrique->Recup_InfoExp_tdt();
      StockageTenseur::EcartFois(epsBB, 0.5, *ex.gijBB_tdt, *ex.gijBB_0);
      break;
    }
    default:
      std::cout << "\n erreur: on demande la def a t=0 , elle n'est pas calculee ! ";
      if (ParaGlob::NiveauImpression() > 0) std::cout << "\n Deformation::Cal_Almansi_auTemps (.. ";
      std::cout << std::endl;
      Sortie(1);
  }
}

void Deformation::Almansi_tdt(TenseurBB& epsBB, Tableau<TenseurBB*>& d_epsBB, TenseurBB& DepsBB,
                              TenseurBB& delta_epsBB, bool premier_calcul, const TenseurBB& gijBB_0,
                              const TenseurBB& gijBB_t, const TenseurBB& gijBB_tdt,
                              const Tableau<TenseurBB*>& d_gijBB_tdt)
{
  const double deltat = Deltat();
  // The references gijBB_0 and gijBB_t lead into the metric's containers, so the restore must come
  // before they are read. On a first computation the metric has just been computed from the nodes
  // and nothing is restored.
  if (!premier_calcul) Recup_0_t_sauvegarde();
  if (epsBB.Dimension() == 3 && delta_epsBB.Dimension() == 3 && DepsBB.Dimension() == 3 &&
      gijBB_0.Dimension() == 3 && gijBB_t.Dimension() == 3 && gijBB_tdt.Dimension() == 3 &&
      std::fabs(deltat) >= ConstMath::trespetit)
  {
    // symmetric 3D: the six components read once, in registers
    Double2 e[3], de[3];
    Almansi_sym3(gijBB_tdt.t, gijBB_0.t, gijBB_t.t, deltat, epsBB.t, delta_epsBB.t, DepsBB.t, e, de);
    for (int i = 1; i <= d_epsBB.Taille(); i++) StockageTenseur::Fois(*d_epsBB(i), 0.5, *d_gijBB_tdt(i));
    return;
  }
  StockageTenseur::EcartFois(epsBB, 0.5, gijBB_tdt, gijBB_0);
  StockageTenseur::EcartFois(delta_epsBB, 0.5, gijBB_tdt, gijBB_t);
  // A time step close to zero would make the division blow up, so the rate last stored at t is
  // used instead. The strain and its increment don't need the time step and are computed either
  // way.
  if (std::fabs(deltat) >= ConstMath::trespetit)
    StockageTenseur::Divise(DepsBB, delta_epsBB, deltat);
  else
    DepsBB = saveDefResul->D_BB_t();
  for (int i = 1; i <= d_epsBB.Taille(); i++) StockageTenseur::Fois(*d_epsBB(i), 0.5, *d_gijBB_tdt(i));
}

const Met_abstraite::Impli& Deformation::Cal_implicit_Almansi(
    bool, TenseurBB& epsBB, Tableau<TenseurBB*>& d_epsBB, TenseurBB& DepsBB,
    TenseurBB& delta_epsBB, bool premier_calcul, const Met_abstraite::Impli& ex)
{
  Almansi_tdt(epsBB, d_epsBB, DepsBB, delta_epsBB, premier_calcul, *ex.gijBB_0, *ex.gijBB_t, *ex.gijBB_tdt,
              *ex.d_gijBB_tdt);
  return ex;
}

const Met_abstraite::Expli_t_tdt& Deformation::Cal_explicit_Almansi_tdt(
    bool, TenseurBB& epsBB, Tableau<TenseurBB*>& d_epsBB, TenseurBB& DepsBB,
    TenseurBB& delta_epsBB, bool premier_calcul, const Met_abstraite::Expli_t_tdt& ex)
{
  Almansi_tdt(epsBB, d_epsBB, DepsBB, delta_epsBB, premier_calcul, *ex.gijBB_0, *ex.gijBB_t, *ex.gijBB_tdt,
              *ex.d_gijBB_tdt);
  return ex;
}

const Met_abstraite::Expli& Deformation::Cal_explicit_Almansi(
    bool, TenseurBB& epsBB, Tableau<TenseurBB*>& d_epsBB, TenseurBB& DepsBB,
    TenseurBB& delta_epsBB, bool premier_calcul, const Met_abstraite::Expli& ex)
{
  // There is no metric at t+dt here, so the increment is estimated by assuming that the strain
  // grew evenly from time 0.
  const double deltat = Deltat();
  const double temps = TempsCourant();
  // Only the metric at 0 is brought back: the one at t is what has just been computed, and
  // restoring it would overwrite it.
  if (!premier_calcul) Recup_0_sauvegarde();
  StockageTenseur::EcartFois(epsBB, 0.5, *ex.gijBB_t, *ex.gijBB_0);
  if (std::fabs(temps) > ConstMath::trespetit)
  {
    if (std::fabs(deltat) >= ConstMath::trespetit)
    {
      // With a strain of 0.02 reached at time 4 and a step of 1, the increment is 0.02 * 1/4 =
      // 0.005 and the rate 0.005.
      StockageTenseur::Fois(delta_epsBB, deltat / temps, epsBB);
      StockageTenseur::Divise(DepsBB, delta_epsBB, deltat);
    }
    else
    {
      // Without a time step the whole strain counts as the increment and is spread over the
      // elapsed time: 0.02 at time 4 gives the same rate of 0.005.
      delta_epsBB = epsBB;
      StockageTenseur::Divise(DepsBB, delta_epsBB, temps);
    }
  }
  else
  {
    // At time zero there is nothing to spread: the increment is zero and the rate is the stored
    // one.
    delta_epsBB.Inita(0.);
    DepsBB = saveDefResul->D_BB_t();
  }
  const Tableau<TenseurBB*>& d_gij = *ex.d_gijBB_t;
  for (int i = 1; i <= d_epsBB.Taille(); i++) StockageTenseur::Fois(*d_epsBB(i), 0.5, *d_gij(i));
  return ex;
}

const Met_abstraite::Impli& Deformation::Cal_implicit_def_cumule(
    bool, TenseurBB&, Tableau<TenseurBB*>&, TenseurBB&, TenseurBB&, bool premier_calcul,
    const Met_abstraite::Impli& ex)
{
  if (!premier_calcul) Recup_0_t_sauvegarde();
  return ex;
}

void Deformation::Cal_def_cumule_auTemps(Enum_dure, TenseurBB&)
{
  std::cout << "\n methode pas encore implante (dommage!) "
            << "\n Deformation::Cal_def_cumule_auTemps (..";
  Sortie(1);
}
