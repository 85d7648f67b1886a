// Result records of the metric: construction, re-pointing, conversions and values written
// back into the pointees.

#include "kinematics/Met_abstraite.h"

#include <iostream>

#include "frame/Sortie.h"
#include "geometry/BaseB.h"
#include "geometry/BaseH.h"
#include "kinematics/MatSpectre.h"
#include "tensors/ordre2/TenseurBB.h"
#include "tensors/ordre2/TenseurHH.h"

// ---------------------------------------------------------------------------- Expli

Met_abstraite::Expli::Expli(BaseB* a1, BaseH* a2, BaseB* a3, BaseH* a4, TenseurBB* a5,
                            TenseurHH* a6, TenseurBB* a7, TenseurHH* a8, TenseurBB* a9,
                            TenseurBB* a10, Tableau<TenseurBB*>* a11, double* a12, double* a13)
{
  // The constructor goes through the re-pointing method, so the positional order of the arguments
  // is written once and a new record and a re-pointed one are set alike.
  Mise_a_jour_grandeur(a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13);
}

// Only addresses change hands here: no base, tensor or Jacobian is copied, so the pointees must
// stay alive as long as the record is read. The arguments are matched by position, and neighbours
// such as a12 (time t) and a13 (time 0) share a type, so swapping them would still compile.
void Met_abstraite::Expli::Mise_a_jour_grandeur(BaseB* a1, BaseH* a2, BaseB* a3, BaseH* a4,
                                                TenseurBB* a5, TenseurHH* a6, TenseurBB* a7,
                                                TenseurHH* a8, TenseurBB* a9, TenseurBB* a10,
                                                Tableau<TenseurBB*>* a11, double* a12, double* a13)
{
  giB_0 = a1; giH_0 = a2; giB_t = a3; giH_t = a4; gijBB_0 = a5; gijHH_0 = a6; gijBB_t = a7;
  gijHH_t = a8; gradVmoyBB_t = a9; gradVBB_t = a10; d_gijBB_t = a11; jacobien_t = a12;
  jacobien_0 = a13;
}

// Gives the wider record the same containers for times 0 and t. The tdt fields of the result are
// not assigned and stay as its default constructor leaves them; gradVBB_t and d_gijBB_t are not
// passed on, so a caller needing them must keep the source record.
Met_abstraite::Expli_t_tdt Met_abstraite::Expli::T_dans_tdt() const
{
  Expli_t_tdt r;
  r.giB_0 = giB_0; r.giH_0 = giH_0; r.giB_t = giB_t; r.giH_t = giH_t;
  r.gijBB_0 = gijBB_0; r.gijHH_0 = gijHH_0; r.gijBB_t = gijBB_t; r.gijHH_t = gijHH_t;
  r.gradVmoyBB_t = gradVmoyBB_t; r.jacobien_t = jacobien_t; r.jacobien_0 = jacobien_0;
  return r;
}

// Unlike Mise_a_jour_grandeur, this writes values through the stored pointers, so whoever shares
// those containers sees the change. The five time 0 pointers are dereferenced without a test and
// must be set beforehand.
void Met_abstraite::Expli::Recup_grandeur_0(const BaseB& gB, const BaseH& gH, const TenseurBB& gBB,
                                            const TenseurHH& gHH, double J)
{
  *giB_0 = gB; *giH_0 = gH; *gijBB_0 = gBB; *gijHH_0 = gHH; *jacobien_0 = J;
}

// ---------------------------------------------------------------------------- Expli_t_tdt

Met_abstraite::Expli_t_tdt::Expli_t_tdt(BaseB* a1, BaseH* a2, BaseB* a3, BaseH* a4, BaseB* a5,
                                        BaseH* a6, TenseurBB* a7, TenseurHH* a8, TenseurBB* a9,
                                        TenseurHH* a10, TenseurBB* a11, TenseurHH* a12,
                                        TenseurBB* a13, TenseurBB* a14, TenseurBB* a15,
                                        Tableau<TenseurBB*>* a16, double* a17, double* a18,
                                        double* a19)
{
  Mise_a_jour_grandeur(a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16,
                       a17, a18, a19);
}

// The Jacobians arrive in the order tdt, t, 0, the reverse of the bases and metrics, which go 0,
// t, tdt. All three are plain double pointers, so the compiler cannot notice an exchange.
void Met_abstraite::Expli_t_tdt::Mise_a_jour_grandeur(
    BaseB* a1, BaseH* a2, BaseB* a3, BaseH* a4, BaseB* a5, BaseH* a6, TenseurBB* a7,
    TenseurHH* a8, TenseurBB* a9, TenseurHH* a10, TenseurBB* a11, TenseurHH* a12, TenseurBB* a13,
    TenseurBB* a14, TenseurBB* a15, Tableau<TenseurBB*>* a16, double* a17, double* a18,
    double* a19)
{
  giB_0 = a1; giH_0 = a2; giB_t = a3; giH_t = a4; giB_tdt = a5; giH_tdt = a6; gijBB_0 = a7;
  gijHH_0 = a8; gijBB_t = a9; gijHH_t = a10; gijBB_tdt = a11; gijHH_tdt = a12;
  gradVmoyBB_t = a13; gradVmoyBB_tdt = a14; gradVBB_tdt = a15; d_gijBB_tdt = a16;
  jacobien_tdt = a17; jacobien_t = a18; jacobien_0 = a19;
}

// Presents the end of the step as the current time, for code that only knows an Expli. The result
// still points to the tdt containers, so writing through its t fields changes the tdt values; the
// source's own t pointers are left out.
Met_abstraite::Expli Met_abstraite::Expli_t_tdt::Tdt_dans_t() const
{
  Expli r;
  r.giB_0 = giB_0; r.giH_0 = giH_0; r.gijBB_0 = gijBB_0; r.gijHH_0 = gijHH_0;
  r.jacobien_0 = jacobien_0;
  // If jacobien_t points to 1.1 and jacobien_tdt to 1.2, r.jacobien_t reads 1.2 afterwards. The
  // same shift applies to the bases, the metrics and the gradients.
  r.giB_t = giB_tdt; r.giH_t = giH_tdt; r.gijBB_t = gijBB_tdt; r.gijHH_t = gijHH_tdt;
  r.gradVmoyBB_t = gradVmoyBB_tdt; r.gradVBB_t = gradVBB_tdt; r.d_gijBB_t = d_gijBB_tdt;
  r.jacobien_t = jacobien_tdt;
  return r;
}

// Re-points the caller's record and returns that same object, so nothing is allocated and the call
// can be chained. The metric variation d_gijBB_tdt has no place in Umat_cont and is dropped.
Met_abstraite::Umat_cont& Met_abstraite::Expli_t_tdt::Recup_Umat_cont(Umat_cont& u) const
{
  u.Mise_a_jour_grandeur(giB_0, giH_0, giB_t, giH_t, giB_tdt, giH_tdt, gijBB_0, gijHH_0, gijBB_t,
                         gijHH_t, gijBB_tdt, gijHH_tdt, gradVmoyBB_t, gradVmoyBB_tdt, gradVBB_tdt,
                         jacobien_tdt, jacobien_t, jacobien_0);
  return u;
}

// ---------------------------------------------------------------------------- Impli

Met_abstraite::Impli::Impli(BaseB* a1, BaseH* a2, BaseB* a3, BaseH* a4, BaseB* a5,
                            Tableau<BaseB>* a6, BaseH* a7, Tableau<BaseH>* a8, TenseurBB* a9,
                            TenseurHH* a10, TenseurBB* a11, TenseurHH* a12, TenseurBB* a13,
                            TenseurHH* a14, TenseurBB* a15, TenseurBB* a16, TenseurBB* a17,
                            Tableau<TenseurBB*>* a18, Tableau2<TenseurBB*>* a19,
                            Tableau<TenseurHH*>* a20, double* a21, double* a22, double* a23,
                            Vecteur* a24, Tableau<TenseurBB*>* a25, Tableau<TenseurBB*>* a26,
                            Tableau<TenseurBB*>* a27, Tableau<TenseurBB*>* a28)
{
  Mise_a_jour_grandeur(a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16,
                       a17, a18, a19, a20, a21, a22, a23, a24, a25, a26, a27, a28);
}

// Each variation of a base sits right after its base (a6 after a5, a8 after a7), while those of
// the gradients are grouped at the end. Arguments a25 to a28 have one type and alternate t and
// tdt, so only their position tells them apart.
void Met_abstraite::Impli::Mise_a_jour_grandeur(
    BaseB* a1, BaseH* a2, BaseB* a3, BaseH* a4, BaseB* a5, Tableau<BaseB>* a6, BaseH* a7,
    Tableau<BaseH>* a8, TenseurBB* a9, TenseurHH* a10, TenseurBB* a11, TenseurHH* a12,
    TenseurBB* a13, TenseurHH* a14, TenseurBB* a15, TenseurBB* a16, TenseurBB* a17,
    Tableau<TenseurBB*>* a18, Tableau2<TenseurBB*>* a19, Tableau<TenseurHH*>* a20, double* a21,
    double* a22, double* a23, Vecteur* a24, Tableau<TenseurBB*>* a25, Tableau<TenseurBB*>* a26,
    Tableau<TenseurBB*>* a27, Tableau<TenseurBB*>* a28)
{
  giB_0 = a1; giH_0 = a2; giB_t = a3; giH_t = a4; giB_tdt = a5; d_giB_tdt = a6; giH_tdt = a7;
  d_giH_tdt = a8; gijBB_0 = a9; gijHH_0 = a10; gijBB_t = a11; gijHH_t = a12; gijBB_tdt = a13;
  gijHH_tdt = a14; gradVmoyBB_t = a15; gradVmoyBB_tdt = a16; gradVBB_tdt = a17;
  d_gijBB_tdt = a18; d2_gijBB_tdt = a19; d_gijHH_tdt = a20; jacobien_tdt = a21;
  jacobien_t = a22; jacobien_0 = a23; d_jacobien_tdt = a24; d_gradVmoyBB_t = a25;
  d_gradVmoyBB_tdt = a26; d_gradVBB_t = a27; d_gradVBB_tdt = a28;
}

// Passes the same eighteen pointers as the Expli_t_tdt version and leaves out the variations. A
// change in the argument order of Umat_cont has to be carried into both.
Met_abstraite::Umat_cont& Met_abstraite::Impli::Recup_Umat_cont(Umat_cont& u) const
{
  u.Mise_a_jour_grandeur(giB_0, giH_0, giB_t, giH_t, giB_tdt, giH_tdt, gijBB_0, gijHH_0, gijBB_t,
                         gijHH_t, gijBB_tdt, gijHH_tdt, gradVmoyBB_t, gradVmoyBB_tdt, gradVBB_tdt,
                         jacobien_tdt, jacobien_t, jacobien_0);
  return u;
}

// Overwrites the pointees of times 0 and t and leaves those of tdt alone. Only the mean gradient
// may be absent; the other pointers are dereferenced directly. Note that Jt comes before J0,
// although the bases and metrics start with time 0.
void Met_abstraite::Impli::Recup_grandeur_0_t(const BaseB& gB0, const BaseH& gH0, const BaseB& gBt,
                                              const BaseH& gHt, const TenseurBB& gBB0,
                                              const TenseurHH& gHH0, const TenseurBB& gBBt,
                                              const TenseurHH& gHHt, const TenseurBB& gradVmoyt,
                                              double Jt, double J0)
{
  *giB_0 = gB0; *giH_0 = gH0; *giB_t = gBt; *giH_t = gHt;
  *gijBB_0 = gBB0; *gijHH_0 = gHH0; *gijBB_t = gBBt; *gijHH_t = gHHt;
  // The point's own mean velocity gradient, not that of the last point computed.
  if (gradVmoyBB_t != nullptr) *gradVmoyBB_t = gradVmoyt;
  *jacobien_t = Jt; *jacobien_0 = J0;
}

// ---------------------------------------------------------------------------- Umat_cont

Met_abstraite::Umat_cont::Umat_cont(BaseB* a1, BaseH* a2, BaseB* a3, BaseH* a4, BaseB* a5,
                                    BaseH* a6, TenseurBB* a7, TenseurHH* a8, TenseurBB* a9,
                                    TenseurHH* a10, TenseurBB* a11, TenseurHH* a12,
                                    TenseurBB* a13, TenseurBB* a14, TenseurBB* a15, double* a16,
                                    double* a17, double* a18)
{
  Mise_a_jour_grandeur(a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16,
                       a17, a18);
}

void Met_abstraite::Umat_cont::Mise_a_jour_grandeur(
    BaseB* a1, BaseH* a2, BaseB* a3, BaseH* a4, BaseB* a5, BaseH* a6, TenseurBB* a7,
    TenseurHH* a8, TenseurBB* a9, TenseurHH* a10, TenseurBB* a11, TenseurHH* a12, TenseurBB* a13,
    TenseurBB* a14, TenseurBB* a15, double* a16, double* a17, double* a18)
{
  giB_0 = a1; giH_0 = a2; giB_t = a3; giH_t = a4; giB_tdt = a5; giH_tdt = a6; gijBB_0 = a7;
  gijHH_0 = a8; gijBB_t = a9; gijHH_t = a10; gijBB_tdt = a11; gijHH_tdt = a12;
  gradVmoyBB_t = a13; gradVmoyBB_tdt = a14; gradVBB_tdt = a15; jacobien_tdt = a16;
  jacobien_t = a17; jacobien_0 = a18;
}

// ---------------------------------------------------------------------------- small records

void Met_abstraite::Dynamiq::Mise_a_jour_grandeur(BaseB* a1, BaseB* a2, TenseurBB* a3,
                                                  TenseurBB* a4, double* a5, double* a6)
{
  // This record holds times 0 and tdt only, with covariant quantities and no contravariant ones;
  // the tdt Jacobian comes before the initial one.
  giB_0 = a1; giB_tdt = a2; gijBB_0 = a3; gijBB_tdt = a4; jacobien_tdt = a5; jacobien_0 = a6;
}

void Met_abstraite::gijHH_0_et_giH_0::Mise_a_jour_grandeur(BaseH* a1, TenseurHH* a2)
{
  // The base is the first argument, although the type's name puts the tensor first.
  giH_0 = a1; gijHH_0 = a2;
}

void Met_abstraite::InfoImp::Mise_a_jour_grandeur(Coordonnee* a1, Coordonnee* a2, BaseB* a3,
                                                  BaseB* a4, BaseH* a5, BaseH* a6,
                                                  TenseurHH* a7, TenseurBB* a8, TenseurBB* a9,
                                                  TenseurHH* a10)
{
  // The metrics do not follow the 0 then tdt order of the points and bases: tdt comes first (a7,
  // a8), then time 0 (a9, a10), and the variance order turns round as well.
  M0 = a1; Mtdt = a2; giB_0 = a3; giB_tdt = a4; giH_0 = a5; giH_tdt = a6; gijHH_tdt = a7;
  gijBB_tdt = a8; gijBB_0 = a9; gijHH_0 = a10;
}

void Met_abstraite::InfoExp_t::Mise_a_jour_grandeur(Coordonnee* a1, Coordonnee* a2, BaseB* a3,
                                                    BaseB* a4, BaseH* a5, BaseH* a6,
                                                    TenseurHH* a7, TenseurBB* a8, TenseurBB* a9,
                                                    TenseurHH* a10)
{
  // Same argument layout as InfoImp, with time t in place of tdt, so a7 and a8 are the metrics at
  // t and a9 and a10 those at 0.
  M0 = a1; Mt = a2; giB_0 = a3; giB_t = a4; giH_0 = a5; giH_t = a6; gijHH_t = a7;
  gijBB_t = a8; gijBB_0 = a9; gijHH_0 = a10;
}

void Met_abstraite::Info0_t_tdt::Mise_a_jour_grandeur(Coordonnee* a1, Coordonnee* a2,
                                                      Coordonnee* a3, BaseB* a4, BaseB* a5,
                                                      BaseB* a6, BaseH* a7, BaseH* a8, BaseH* a9)
{
  // Within each group of three the order is 0, t, tdt; the members of a group share a type, so a
  // shifted argument would go unnoticed.
  M0 = a1; Mt = a2; Mtdt = a3; giB_0 = a4; giB_t = a5; giB_tdt = a6; giH_0 = a7; giH_t = a8;
  giH_tdt = a9;
}

// ---------------------------------------------------------------------------- values written back

namespace {

// A base of the metric from stored components; another size stops.
template <class Base>
void BaseDeStockage(const double* v, int nbvec, int dim, Base* b, const char* op)
{
  // The null test comes first because the call dereferences b. A missing base and a refused size
  // end in the same message, which gives the expected sizes and, through op, the calling method.
  if (b == nullptr || !StockageTenseur::DeStockageBase(v, nbvec, dim, *b))
  {
    std::cout << "\n erreur: la base de la metrique n'a pas " << nbvec << " vecteurs de dimension " << dim
              << "\n Met_abstraite::" << op << "\n";
    Sortie(1);
  }
}

// The three vectors of a 3D base, when each has its 3 components.
template <class Base>
bool Vecteurs3D(Base* b, double* p[3])
{
  // The pointers in p may be used only when this returns true; with a null base they are not
  // touched at all.
  return b != nullptr && b->Composantes3D(p);
}

// v (vector a at 3 a) into the three vectors p.
inline void Ecrit3Vecteurs(const double* v, double* const p[3])
{
  // For a = 1 the components v[3], v[4] and v[5] go to p[1][0], p[1][1] and p[1][2]. The vectors
  // need not be contiguous in the base, hence one pointer for each.
  for (int a = 0; a < 3; a++)
  {
    const double x = v[3 * a], y = v[3 * a + 1], z = v[3 * a + 2];
    double* q = p[a];
    q[0] = x; q[1] = y; q[2] = z;
  }
}

// The nine components of a general 3D storage, all read before any is written.
inline void Ecrit9(const double* v, double* t)
{
  // The local copy keeps the result right even if v and t overlap. With t = v + 1, a direct loop
  // would store v[0] into v[1], then read it back and spread it over all nine places.
  double x[9];
  for (int k = 0; k < 9; k++) x[k] = v[k];
  for (int k = 0; k < 9; k++) t[k] = x[k];
}

// Six components suffice for a symmetric 3D tensor. They are copied without reordering, so the
// record must already use the tensor's storage order, and all are read before the first store.
inline void Ecrit6(const double* v, double* t)
{
  const double x0 = v[0], x1 = v[1], x2 = v[2], x3 = v[3], x4 = v[4], x5 = v[5];
  t[0] = x0; t[1] = x1; t[2] = x2; t[3] = x3; t[4] = x4; t[5] = x5;
}

// The containers of one time of a metric of three vectors in 3D, as plain components:
// false when a container is missing or has not the storage of the record.
struct Cibles3D
{
  // These are views into the metric's containers, not copies. They are meaningful only after Prend
  // has returned true, and a later Prend replaces them.
  double* pB[3];
  double* pH[3];
  double* gBB;
  double* gHH;
  bool Prend(BaseB* gB, BaseH* gH, TenseurBB* tBB, TenseurHH* tHH)
  {
    // Null tensors are ruled out before Dimension() is called on them. A dimension of 3 denotes
    // the six-component symmetric storage; a general tensor answers -3, holds nine components and
    // is refused here, since Ecrit copies six.
    if (!Vecteurs3D(gB, pB) || !Vecteurs3D(gH, pH) || tBB == nullptr || tHH == nullptr ||
        tBB->Dimension() != 3 || tHH->Dimension() != 3)
      return false;
    gBB = tBB->t;
    gHH = tHH->t;
    return true;
  }
  // Does no check of its own and relies on a successful Prend. The Jacobian is not written here:
  // it is a member of the metric, which the callers set themselves.
  __attribute__((always_inline)) void Ecrit(const Met_abstraite::Composantes_stockees& c) const
  {
    Ecrit3Vecteurs(c.giB, pB);
    Ecrit3Vecteurs(c.giH, pH);
    Ecrit6(c.gijBB, gBB);
    Ecrit6(c.gijHH, gHH);
  }
};

}  // namespace

void Met_abstraite::Recup_grandeur_0(const Composantes_stockees& c0)
{
  Cibles3D c;
  // The size tests come first, so Prend is tried only for three vectors in 3D. A surface in space
  // (nbvec_base = 2, dim_base = 3) goes straight to the general branch, and the pointers of c are
  // never read.
  if (nbvec_base == 3 && dim_base == 3 && c.Prend(giB_0.get(), giH_0.get(), gijBB_0.get(), gijHH_0.get()))
    c.Ecrit(c0);
  else
  {
    BaseDeStockage(c0.giB, nbvec_base, dim_base, giB_0.get(), "Recup_grandeur_0");
    BaseDeStockage(c0.giH, nbvec_base, dim_base, giH_0.get(), "Recup_grandeur_0");
    // The sign of the first argument selects the kind of tensor: nbvec_base for a symmetric metric
    // here, -nbvec_base for the general gradient in Recup_grandeur_0_t, so 2 against -2 for two
    // vectors.
    StockageTenseur::DeStockage(nbvec_base, c0.gijBB, *gijBB_0);
    StockageTenseur::DeStockage(nbvec_base, c0.gijHH, *gijHH_0);
  }
  jacobien_0 = c0.jacobien;
}

// Restores times 0 and t together from stored components. A null gradVmoy_t is accepted and leaves
// the metric's mean gradient as it was; tdt quantities are not touched.
void Met_abstraite::Recup_grandeur_0_t(const Composantes_stockees& c0, const Composantes_stockees& ct,
                                       const double* gradVmoy_t)
{
  // each time written as soon as its containers are found, so that no pointer is kept
  // across the other time's checks (a fall back rewrites the same values)
  Cibles3D c;
  // The comma operator orders the work: time 0 is written only once its own Prend has succeeded,
  // then the same c is refilled with the containers of time t, and only that second result decides
  // the branch.
  if (nbvec_base == 3 && dim_base == 3 && c.Prend(giB_0.get(), giH_0.get(), gijBB_0.get(), gijHH_0.get()) &&
      (c.Ecrit(c0), c.Prend(giB_t.get(), giH_t.get(), gijBB_t.get(), gijHH_t.get())))
  {
    // This branch does not go through Recup_grandeur_0, so it has to set the initial Jacobian
    // itself.
    jacobien_0 = c0.jacobien;
    c.Ecrit(ct);
  }
  else
  {
    Recup_grandeur_0(c0);
    BaseDeStockage(ct.giB, nbvec_base, dim_base, giB_t.get(), "Recup_grandeur_0_t");
    BaseDeStockage(ct.giH, nbvec_base, dim_base, giH_t.get(), "Recup_grandeur_0_t");
    StockageTenseur::DeStockage(nbvec_base, ct.gijBB, *gijBB_t);
    StockageTenseur::DeStockage(nbvec_base, ct.gijHH, *gijHH_t);
  }
  // the point's own mean velocity gradient, not that of the last point computed
  if (gradVmoy_t != nullptr && gradVmoyBB_t != nullptr)
  {
    // A velocity gradient need not be symmetric, hence the nine-component copy when the tensor
    // reports -3. Other sizes take the general call with the negated number of vectors.
    if (nbvec_base == 3 && gradVmoyBB_t->Dimension() == -3)
      Ecrit9(gradVmoy_t, gradVmoyBB_t->t);
    else
      StockageTenseur::DeStockage(-nbvec_base, gradVmoy_t, *gradVmoyBB_t);
  }
  jacobien_t = ct.jacobien;
}
